/*
 * Feeds a head-up display from property setters. Each setter writes one field of m_state, emits a
 * notify signal and requests a repaint; paintEvent then hands the whole state to a HudPainter.
 * Roll, pitch and yaw go through setAttitude, which ignores unchanged values, and the remaining
 * setters go through store, which does not. The setters use update(), so several changes made in
 * one pass of the event loop normally end in a single repaint.
 */
#include "fighterhorizonwidget.h"

#include "hudpainter.h"

#include <QPainter>

#include <cmath>

FighterHorizonWidget::FighterHorizonWidget(QWidget *parent)
    : QWidget(parent)
{
    // Whatever lies beneath shows wherever the display paints nothing.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // The widget does not promise to fill every pixel, so Qt draws what lies beneath before
    // calling paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize FighterHorizonWidget::sizeHint() const
{
    return {800, 600};
}

QSize FighterHorizonWidget::minimumSizeHint() const
{
    return {480, 360};
}

// Takes the field by reference and the signal as a member pointer, so one body serves the three
// angles. Stopping on an equal value also ends the loop when two objects mirror each other's
// angle.
void FighterHorizonWidget::setAttitude(double &field, double value, void (FighterHorizonWidget::*signal)(double))
{
    // Exact comparison: NaN never equals itself, so it is always stored.
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*signal)(value);
    update();
}

// The definition can stay in this source file because its callers are all here. T is deduced from
// both field and value, so the two must have exactly the same type. As unchanged writes are
// announced too, a slot that always writes the same property back would recurse.
template<typename T>
void FighterHorizonWidget::store(T &field, T value, void (FighterHorizonWidget::*signal)())
{
    // These announce every write, changed or not.
    field = value;
    Q_EMIT(this->*signal)();
    update();
}

void FighterHorizonWidget::setRollDeg(double value)
{
    setAttitude(m_state.rollDeg, value, &FighterHorizonWidget::rollDegChanged);
}

void FighterHorizonWidget::setPitchDeg(double value)
{
    setAttitude(m_state.pitchDeg, value, &FighterHorizonWidget::pitchDegChanged);
}

void FighterHorizonWidget::setYawDeg(double value)
{
    setAttitude(m_state.yawDeg, value, &FighterHorizonWidget::yawDegChanged);
}

void FighterHorizonWidget::setShowPitchLadder(bool value)
{
    store(m_state.showPitchLadder, value, &FighterHorizonWidget::visualsChanged);
}

void FighterHorizonWidget::setShowRollScale(bool value)
{
    store(m_state.showRollScale, value, &FighterHorizonWidget::visualsChanged);
}

void FighterHorizonWidget::setShowHeadingTape(bool value)
{
    store(m_state.showHeadingTape, value, &FighterHorizonWidget::visualsChanged);
}

void FighterHorizonWidget::setShowSlipSkid(bool value)
{
    store(m_state.showSlipSkid, value, &FighterHorizonWidget::visualsChanged);
}

void FighterHorizonWidget::setShowFPM(bool value)
{
    store(m_state.showFPM, value, &FighterHorizonWidget::visualsChanged);
}

void FighterHorizonWidget::setShowFlightDirector(bool value)
{
    store(m_state.showFlightDirector, value, &FighterHorizonWidget::visualsChanged);
}

void FighterHorizonWidget::setFdPitchCmdDeg(double value)
{
    store(m_state.fdPitchCmdDeg, value, &FighterHorizonWidget::flightDirectorChanged);
}

void FighterHorizonWidget::setFdRollCmdDeg(double value)
{
    store(m_state.fdRollCmdDeg, value, &FighterHorizonWidget::flightDirectorChanged);
}

void FighterHorizonWidget::setFpaPitchDeg(double value)
{
    store(m_state.fpaPitchDeg, value, &FighterHorizonWidget::fpmChanged);
}

void FighterHorizonWidget::setFpaYawOffsetDeg(double value)
{
    store(m_state.fpaYawOffsetDeg, value, &FighterHorizonWidget::fpmChanged);
}

void FighterHorizonWidget::setAirspeedKts(double value)
{
    store(m_state.airspeedKts, value, &FighterHorizonWidget::tapesChanged);
}

void FighterHorizonWidget::setAltitudeFt(double value)
{
    store(m_state.altitudeFt, value, &FighterHorizonWidget::tapesChanged);
}

void FighterHorizonWidget::setVsiFpm(double value)
{
    store(m_state.vsiFpm, value, &FighterHorizonWidget::tapesChanged);
}

void FighterHorizonWidget::setAoaDeg(double value)
{
    store(m_state.aoaDeg, value, &FighterHorizonWidget::miscChanged);
}

void FighterHorizonWidget::setGLoad(double value)
{
    store(m_state.gLoad, value, &FighterHorizonWidget::miscChanged);
}

void FighterHorizonWidget::setSpdBugKts(double value)
{
    store(m_state.spdBugKts, value, &FighterHorizonWidget::tapesChanged);
}

void FighterHorizonWidget::setAltBugFt(double value)
{
    store(m_state.altBugFt, value, &FighterHorizonWidget::tapesChanged);
}

void FighterHorizonWidget::setHdgBugDeg(double value)
{
    // Announced through visualsChanged, unlike the speed and altitude bugs, which use
    // tapesChanged. The angle is stored as given, without wrapping.
    store(m_state.hdgBugDeg, value, &FighterHorizonWidget::visualsChanged);
}

void FighterHorizonWidget::setPxPerDeg(double value)
{
    // Below one pixel per degree (or NaN) the ladder would collapse.
    store(m_state.pxPerDeg, value > 1.0 ? value : 1.0, &FighterHorizonWidget::scaleChanged);
}

void FighterHorizonWidget::setMaxPitchShownDeg(double value)
{
    // Limited to 10 to 90 degrees: 5 is stored as 10 and 120 as 90. The signal goes out even when
    // the limit leaves the stored value as it was.
    store(m_state.maxPitchShownDeg, qBound(10.0, value, 90.0), &FighterHorizonWidget::scaleChanged);
}

void FighterHorizonWidget::setHudGreenTheme(bool value)
{
    store(m_state.hudGreenTheme, value, &FighterHorizonWidget::paletteChanged);
}

void FighterHorizonWidget::setDimmer01(double value)
{
    // Values outside 0 to 1 are pulled to the nearer end, so 1.5 becomes 1.0.
    store(m_state.dimmer01, qBound(0.0, value, 1.0), &FighterHorizonWidget::paletteChanged);
}

void FighterHorizonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The HudPainter is a temporary that lives for this one statement, so anything that must last
    // from one frame to the next belongs in m_state.
    HudPainter(painter, m_state, rect(), font()).paint();
}
