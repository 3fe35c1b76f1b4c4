/*
 * Exposes one HudState as a set of Qt properties and repaints from it. Getters read a field of
 * m_state directly, while setters are public slots, so a data source can be connected to them
 * without glue code. Notify signals are grouped: roll, pitch and yaw have their own, and the other
 * properties share one signal per group. A new property needs a field in HudState, a getter, a
 * setter built on store or setAttitude, and a place in one of these groups.
 */
#pragma once

#include "hudstate.h"

#include <QWidget>

// A painted flight head-up display over the video: horizon and pitch ladder,
// roll scale, heading tape, slip ball, boresight, flight-path marker, flight
// director, speed, altitude and vertical-speed tapes, angle of attack and
// load factor. Everything it shows arrives through its properties.
class FighterHorizonWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double rollDeg READ rollDeg WRITE setRollDeg NOTIFY rollDegChanged)
    Q_PROPERTY(double pitchDeg READ pitchDeg WRITE setPitchDeg NOTIFY pitchDegChanged)
    Q_PROPERTY(double yawDeg READ yawDeg WRITE setYawDeg NOTIFY yawDegChanged)
    Q_PROPERTY(bool showPitchLadder READ showPitchLadder WRITE setShowPitchLadder NOTIFY visualsChanged)
    Q_PROPERTY(bool showRollScale READ showRollScale WRITE setShowRollScale NOTIFY visualsChanged)
    Q_PROPERTY(bool showHeadingTape READ showHeadingTape WRITE setShowHeadingTape NOTIFY visualsChanged)
    Q_PROPERTY(bool showSlipSkid READ showSlipSkid WRITE setShowSlipSkid NOTIFY visualsChanged)
    Q_PROPERTY(bool showFPM READ showFPM WRITE setShowFPM NOTIFY visualsChanged)
    Q_PROPERTY(bool showFlightDirector READ showFlightDirector WRITE setShowFlightDirector NOTIFY visualsChanged)
    Q_PROPERTY(double fdPitchCmdDeg READ fdPitchCmdDeg WRITE setFdPitchCmdDeg NOTIFY flightDirectorChanged)
    Q_PROPERTY(double fdRollCmdDeg READ fdRollCmdDeg WRITE setFdRollCmdDeg NOTIFY flightDirectorChanged)
    Q_PROPERTY(double fpaPitchDeg READ fpaPitchDeg WRITE setFpaPitchDeg NOTIFY fpmChanged)
    Q_PROPERTY(double fpaYawOffsetDeg READ fpaYawOffsetDeg WRITE setFpaYawOffsetDeg NOTIFY fpmChanged)
    Q_PROPERTY(double airspeedKts READ airspeedKts WRITE setAirspeedKts NOTIFY tapesChanged)
    Q_PROPERTY(double altitudeFt READ altitudeFt WRITE setAltitudeFt NOTIFY tapesChanged)
    Q_PROPERTY(double vsiFpm READ vsiFpm WRITE setVsiFpm NOTIFY tapesChanged)
    Q_PROPERTY(double aoaDeg READ aoaDeg WRITE setAoaDeg NOTIFY miscChanged)
    Q_PROPERTY(double gLoad READ gLoad WRITE setGLoad NOTIFY miscChanged)
    Q_PROPERTY(double spdBugKts READ spdBugKts WRITE setSpdBugKts NOTIFY tapesChanged)
    Q_PROPERTY(double altBugFt READ altBugFt WRITE setAltBugFt NOTIFY tapesChanged)
    Q_PROPERTY(double hdgBugDeg READ hdgBugDeg WRITE setHdgBugDeg NOTIFY visualsChanged)
    Q_PROPERTY(double pxPerDeg READ pxPerDeg WRITE setPxPerDeg NOTIFY scaleChanged)
    Q_PROPERTY(double maxPitchShownDeg READ maxPitchShownDeg WRITE setMaxPitchShownDeg NOTIFY scaleChanged)
    Q_PROPERTY(bool hudGreenTheme READ hudGreenTheme WRITE setHudGreenTheme NOTIFY paletteChanged)
    Q_PROPERTY(double dimmer01 READ dimmer01 WRITE setDimmer01 NOTIFY paletteChanged)

public:
    explicit FighterHorizonWidget(QWidget *parent = nullptr);

    // The getters return what was stored, which can differ from what was passed in for the limited
    // properties: after setDimmer01(1.5), dimmer01() gives 1.0.
    double rollDeg() const { return m_state.rollDeg; }
    double pitchDeg() const { return m_state.pitchDeg; }
    double yawDeg() const { return m_state.yawDeg; }
    bool showPitchLadder() const { return m_state.showPitchLadder; }
    bool showRollScale() const { return m_state.showRollScale; }
    bool showHeadingTape() const { return m_state.showHeadingTape; }
    bool showSlipSkid() const { return m_state.showSlipSkid; }
    bool showFPM() const { return m_state.showFPM; }
    bool showFlightDirector() const { return m_state.showFlightDirector; }
    double fdPitchCmdDeg() const { return m_state.fdPitchCmdDeg; }
    double fdRollCmdDeg() const { return m_state.fdRollCmdDeg; }
    double fpaPitchDeg() const { return m_state.fpaPitchDeg; }
    double fpaYawOffsetDeg() const { return m_state.fpaYawOffsetDeg; }
    double airspeedKts() const { return m_state.airspeedKts; }
    double altitudeFt() const { return m_state.altitudeFt; }
    double vsiFpm() const { return m_state.vsiFpm; }
    double aoaDeg() const { return m_state.aoaDeg; }
    double gLoad() const { return m_state.gLoad; }
    double spdBugKts() const { return m_state.spdBugKts; }
    double altBugFt() const { return m_state.altBugFt; }
    double hdgBugDeg() const { return m_state.hdgBugDeg; }
    // Never below 1.0 once set, because the setter raises smaller values to that floor.
    double pxPerDeg() const { return m_state.pxPerDeg; }
    double maxPitchShownDeg() const { return m_state.maxPitchShownDeg; }
    bool hudGreenTheme() const { return m_state.hudGreenTheme; }
    double dimmer01() const { return m_state.dimmer01; }

    // Proposes 800x600, and minimumSizeHint gives 480x360, both 4:3. A layout uses these as
    // advice, and an explicit size set on the widget overrides them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The three attitude setters do nothing when the value is unchanged. The setters after them
    // emit their signal and request a repaint on every call, so a source that repeats the same
    // value at a high rate still causes work.
    void setRollDeg(double value);
    void setPitchDeg(double value);
    void setYawDeg(double value);
    void setShowPitchLadder(bool value);
    void setShowRollScale(bool value);
    void setShowHeadingTape(bool value);
    void setShowSlipSkid(bool value);
    void setShowFPM(bool value);
    void setShowFlightDirector(bool value);
    void setFdPitchCmdDeg(double value);
    void setFdRollCmdDeg(double value);
    void setFpaPitchDeg(double value);
    void setFpaYawOffsetDeg(double value);
    void setAirspeedKts(double value);
    void setAltitudeFt(double value);
    void setVsiFpm(double value);
    void setAoaDeg(double value);
    void setGLoad(double value);
    void setSpdBugKts(double value);
    void setAltBugFt(double value);
    void setHdgBugDeg(double value);
    // This setter and the next limit their argument before storing it, as does setDimmer01; the
    // others store the value as it comes.
    void setPxPerDeg(double value);
    void setMaxPitchShownDeg(double value);
    void setHudGreenTheme(bool value);
    void setDimmer01(double value);

Q_SIGNALS:
    // Carries the new angle, as the pitch and yaw signals do. The signals after those carry
    // nothing, so a listener reads the properties it needs.
    void rollDegChanged(double);
    void pitchDegChanged(double);
    void yawDegChanged(double);
    // Covers the six show flags and also the heading bug.
    void visualsChanged();
    void flightDirectorChanged();
    void fpmChanged();
    // Shared by airspeed, altitude, vertical speed and the speed and altitude bugs. A listener
    // cannot tell which of them was written.
    void tapesChanged();
    void miscChanged();
    // Sent for the green theme switch and for the dimmer.
    void paletteChanged();
    void scaleChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Stores, emits and repaints when the value differs. The signal is a pointer to a member that
    // takes a double, which is why the grouped signals without arguments cannot be used with it.
    void setAttitude(double &field, double value, void (FighterHorizonWidget::*signal)(double));
    // The counterpart for signals without arguments. It is defined in the source file and not
    // here, so a call from another source file would not link.
    template<typename T>
    void store(T &field, T value, void (FighterHorizonWidget::*signal)());

    // The single source for both the getters and the painting. Writing a field directly would skip
    // the signal and the repaint, so changes should go through the setters.
    HudState m_state;
};
