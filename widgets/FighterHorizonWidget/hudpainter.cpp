/*
 * Turns one state snapshot into a layered drawing: sky and ground go down first, the moving
 * symbols over them, and the tapes and number boxes last, so a later element covers an earlier
 * one. Elements that turn with the roll move the painter's origin to the middle of the area and
 * rotate there, while the others compute absolute positions from the area's edges or centre. Sizes
 * are mostly fractions of the area, so the display scales with it. One pixels-per-degree value
 * ties the horizon, the ladder and the flight path marker to the same vertical scale. Colours take
 * their opacity from the dimmer.
 */
#include "hudpainter.h"

#include <widgets/StargateRingMenu/ringgeometry.h>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <tuple>

namespace {

// Every element starts from the painter state it found and leaves it so.
class SavedState
{
public:
    // Saving here and restoring in the destructor keeps save and restore paired on early returns
    // too, such as the one in paintTape for a value that is not finite.
    explicit SavedState(QPainter &painter)
        : m_painter(painter)
    {
        m_painter.save();
    }
    ~SavedState() { m_painter.restore(); }

private:
    QPainter &m_painter;
};

// Tick loops count in whole steps: a huge or odd reading then costs a few
// ticks at most, never a loop whose increment is lost in rounding.
constexpr int maxTicks = 400;

} // namespace

// The painter and the state are held by reference and must outlive this object; the area and the
// font are copies.
HudPainter::HudPainter(QPainter &painter, const HudState &state, const QRectF &area, const QFont &font)
    : m_painter(painter)
    , m_state(state)
    , m_area(area)
    , m_font(font)
{
}

void HudPainter::paint()
{
    // Set outside any SavedState, so these hints stay on the caller's painter after painting ends.
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paintHorizon();
    if (m_state.showPitchLadder)
        paintPitchLadder();
    if (m_state.showRollScale)
        paintRollScale();
    if (m_state.showHeadingTape)
        paintHeadingTape();
    if (m_state.showSlipSkid)
        paintSlipSkid();
    paintBoresight();
    if (m_state.showFPM)
        paintFlightPathMarker();
    if (m_state.showFlightDirector)
        paintFlightDirector();
    paintTapes();
    paintBoxes();
}

// Channels run from 0 to 1. The dimmer becomes the alpha, so it must lie in 0 to 1 as well, the
// range QColor accepts.
QColor HudPainter::dimmed(double red, double green, double blue) const
{
    return QColor::fromRgbF(float(red), float(green), float(blue), float(m_state.dimmer01));
}

QColor HudPainter::symbolColour() const
{
    return m_state.hudGreenTheme ? dimmed(0.3, 1.0, 0.3) : dimmed(1.0, 1.0, 1.0);
}

QColor HudPainter::accentColour() const
{
    return m_state.hudGreenTheme ? dimmed(0.6, 1.0, 0.6) : dimmed(0.3, 0.8, 1.0);
}

QColor HudPainter::warningColour() const
{
    return dimmed(1.0, 0.25, 0.25);
}

// The alpha counts from 0 to 255 and is scaled by the dimmer: 160 at a dimmer of 0.5 gives 80.
QColor HudPainter::readoutBlack(int alpha) const
{
    return QColor(0, 0, 0, int(m_state.dimmer01 * alpha));
}

QPen HudPainter::standardPen() const
{
    return QPen(symbolColour(), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Starts from the stored font each time, so sizes never build up from one element to the next.
// Font metrics must be taken after this call, or they measure the previous size.
void HudPainter::setPointSize(double size)
{
    QFont font = m_font;
    font.setPointSizeF(size);
    m_painter.setFont(font);
}

void HudPainter::paintHorizon()
{
    SavedState saved(m_painter);
    const double w = m_area.width();
    const double h = m_area.height();
    m_painter.translate(m_area.center());
    // Positive angles turn clockwise in QPainter, so the minus sign makes a positive roll lift the
    // right end of the horizon.
    m_painter.rotate(-m_state.rollDeg);
    // Screen y grows downwards: a pitch of 10 at 8 pixels per degree puts the horizon 80 pixels
    // below the centre.
    const double y0 = m_state.pxPerDeg * m_state.pitchDeg;
    // The green theme is meant for a bright video: no sky or ground over it.
    const double shown = m_state.hudGreenTheme ? 0.0 : m_state.dimmer01;

    // Reaches a full width to either side, so that turning it does not bare the corners. In an 800
    // by 600 area the corners lie 500 pixels from the centre, and the fill reaches 800.
    const QRectF sky(-w, y0 - 2 * h, 2 * w, 2 * h);
    // Runs upwards from the horizon, so stop 0 is the colour at the horizon line; the ground
    // gradient mirrors it downwards.
    QLinearGradient skyGradient(sky.bottomLeft(), sky.topLeft());
    skyGradient.setColorAt(0, QColor(40, 80, 200, int(shown * 200)));
    skyGradient.setColorAt(1, QColor(10, 30, 120, int(shown * 220)));
    m_painter.fillRect(sky, skyGradient);

    const QRectF ground(-w, y0, 2 * w, 2 * h);
    QLinearGradient groundGradient(ground.topLeft(), ground.bottomLeft());
    groundGradient.setColorAt(0, QColor(120, 70, 20, int(shown * 200)));
    groundGradient.setColorAt(1, QColor(70, 40, 10, int(shown * 220)));
    m_painter.fillRect(ground, groundGradient);

    // Drawn after both fills, and with the full dimmer, so the line remains when the green theme
    // makes sky and ground transparent.
    m_painter.setPen(standardPen());
    m_painter.drawLine(QPointF(-w, y0), QPointF(w, y0));
}

// Uses the same origin and rotation as paintHorizon, which is what keeps the zero rung on the
// horizon line. Change the two together.
void HudPainter::paintPitchLadder()
{
    SavedState saved(m_painter);
    const double w = m_area.width();
    const double h = m_area.height();
    m_painter.translate(m_area.center());
    m_painter.rotate(-m_state.rollDeg);
    m_painter.setPen(standardPen());
    setPointSize(std::max(0.025 * h, 10.0));
    const QFontMetricsF metrics(m_painter.font());
    const double g = 0.08 * w;
    const double l = 0.18 * w;
    // A limit of 45 gives floor(90 / 5) = 18, so the indices 0 to 18 draw 19 rungs from -45 to 45.
    // Rungs are counted from the negative limit, so the limit has to be a multiple of 5 for them
    // to fall on tens and on zero.
    const int rungs = int(std::floor(2.0 * m_state.maxPitchShownDeg / 5.0));
    for (int index = 0; index <= rungs; ++index) {
        const double e = -m_state.maxPitchShownDeg + 5.0 * index;
        // The rung equal to the pitch falls on the centre. With a pitch of 10 and 8 pixels per
        // degree, the rung for 20 lands at -80, above it.
        const double y = (m_state.pitchDeg - e) * m_state.pxPerDeg;
        if (std::abs(y) > 0.9 * h)
            continue;
        // Multiples of ten get long strokes and labels, the fives between them short ones. In an
        // area 400 wide the gap ends 32 pixels from the centre, long strokes at 72 and short ones
        // at 43.2. The tolerance absorbs rounding in the remainder.
        if (std::fmod(std::abs(e), 10.0) < 0.1) {
            m_painter.drawLine(QPointF(-l, y), QPointF(-g, y));
            m_painter.drawLine(QPointF(g, y), QPointF(l, y));
            if (std::abs(e) > 0.1) {
                const QString label = QString::number(int(e));
                // drawText takes the baseline, so the text is lowered by 0.4 of the ascent to sit
                // roughly level with its rung.
                const double baseline = y + metrics.ascent() / 2.5;
                m_painter.drawText(QPointF(-g - metrics.horizontalAdvance(label) - 6, baseline), label);
                m_painter.drawText(QPointF(g + 6, baseline), label);
            }
        } else {
            m_painter.drawLine(QPointF(-0.6 * l, y), QPointF(-g, y));
            m_painter.drawLine(QPointF(g, y), QPointF(0.6 * l, y));
        }
        // The zero rung has already been drawn as two unlabelled strokes; this line closes the gap
        // between them.
        if (std::abs(e) < 0.1)
            m_painter.drawLine(QPointF(-l, y), QPointF(l, y));
    }
}

void HudPainter::paintRollScale()
{
    SavedState saved(m_painter);
    m_painter.translate(m_area.center());
    const double r = 0.42 * std::min(m_area.width(), m_area.height());
    m_painter.setPen(standardPen());
    m_painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 30
    // over 120 degrees spans the top, 60 degrees to either side of vertical, which matches the
    // ticks below.
    m_painter.drawArc(QRectF(-r, -r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    for (int c = -60; c <= 60; c += 10) {
        // Each tick is turned from the upright position; without the inner save and restore the
        // angles would add up and also shift the pointer drawn afterwards.
        m_painter.save();
        m_painter.rotate(-c);
        // The remainder is 0 for negative multiples too, so -60, -30, 0, 30 and 60 get the long
        // tick.
        m_painter.drawLine(QPointF(0, -r), QPointF(0, -r + (c % 30 == 0 ? 18 : 10)));
        m_painter.restore();
    }
    // Only the pointer turns, the same way as the horizon; the arc and ticks stay fixed. This must
    // follow the tick loop, or the whole scale would roll.
    m_painter.rotate(-m_state.rollDeg);
    m_painter.setBrush(symbolColour());
    m_painter.drawPolygon(QPolygonF({QPointF(0, -r - 8), QPointF(-8, -r + 4), QPointF(8, -r + 4)}));
}

void HudPainter::paintHeadingTape()
{
    SavedState saved(m_painter);
    const double w = m_area.width();
    const double h = m_area.height();
    const QRectF box(m_area.left() + 0.2 * w, m_area.top() + 0.03 * h, 0.6 * w, 0.08 * h);
    m_painter.setPen(standardPen());
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(box);
    setPointSize(std::max(0.028 * h, 12.0));
    const QFontMetricsF metrics(m_painter.font());
    // At this scale half the box spans 0.075 degrees per pixel of its width, the factor used for
    // both tick limits: a box 400 wide shows 30 degrees to each side.
    constexpr double degreesPerPixel = 0.15;
    const double yaw = m_state.yawDeg;

    // Converting a NaN or infinite span to an int is undefined, so an unknown heading draws no
    // ticks.
    if (std::isfinite(yaw)) {
        // Rounding outwards to tens pins the ticks to headings instead of to the box. A yaw of 5
        // in a box 400 wide covers -25 to 35, which widens to -30 to 40: a count of 7, hence eight
        // candidate ticks.
        const double first = std::floor((yaw - 0.075 * box.width()) / 10.0) * 10.0;
        const double last = std::ceil((yaw + 0.075 * box.width()) / 10.0) * 10.0;
        const int count = std::min(maxTicks, int((last - first) / 10.0));
        for (int index = 0; index <= count; ++index) {
            const double t = first + 10.0 * index;
            // Ticks slide left as the yaw grows: with a yaw of 5, the tick for 0 stands about 33
            // pixels left of the middle.
            const double x = box.center().x() + (t - yaw) / degreesPerPixel;
            if (x < box.left() - 20 || x > box.right() + 20)
                continue;
            const bool major = std::fmod(std::abs(t), 30.0) < 0.001;
            m_painter.drawLine(QPointF(x, box.top()), QPointF(x, box.top() + (major ? 0.55 : 0.35) * box.height()));
            if (major) {
                // The tick value runs on below 0 and past 360, so it is folded for the label only,
                // while the position keeps the unfolded value. North is written 360, not 0.
                int label = int(std::round(RingGeometry::fold360(t)));
                if (label == 0)
                    label = 360;
                const QString text = QString::number(label);
                m_painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2.0, box.bottom() - 4), text);
            }
        }
    }

    // An unknown heading reads dashes rather than a made-up north.
    const QString readout = std::isfinite(yaw) ? QStringLiteral("%1°").arg(int(std::round(RingGeometry::fold360(yaw))))
                                               : QStringLiteral("---°");
    const double tw = metrics.horizontalAdvance(readout);
    const double fh = metrics.height();
    // Sits above the tape and reaches 4 pixels into it. Being filled after the ticks, it covers
    // the tops of those behind it.
    const QRectF readoutBox(box.center().x() - tw / 2 - 8, box.top() - fh - 6, tw + 16, fh + 10);
    m_painter.setBrush(readoutBlack(160));
    m_painter.drawRect(readoutBox);
    m_painter.drawText(QPointF(readoutBox.left() + 8, readoutBox.bottom() - 6), readout);

    // NaN means that no bug is set. Without a known yaw there is nothing to place the bug against.
    if (!std::isnan(m_state.hdgBugDeg) && std::isfinite(yaw)) {
        double d = m_state.hdgBugDeg - yaw;
        // Takes the shorter way round. A bug at 350 and a yaw of 10 differ by 340; one full turn
        // is subtracted, leaving -20, so the bug stands left of the middle.
        d -= std::round(d / 360.0) * 360.0;
        const double x = box.center().x() + d / degreesPerPixel;
        m_painter.setPen(QPen(accentColour(), 2));
        m_painter.setBrush(accentColour());
        m_painter.drawPolygon(
            QPolygonF({QPointF(x, box.top() - 10), QPointF(x - 8, box.top() + 2), QPointF(x + 8, box.top() + 2)}));
    }
}

void HudPainter::paintSlipSkid()
{
    SavedState saved(m_painter);
    const QPointF c = m_area.center();
    const QRectF slot(c.x() - 60, c.y() + 0.22 * m_area.height(), 120, 14);
    // The slot keeps the widget's text colour but follows the dimmer like
    // every other element, so a dimmer of 0 hides the whole display.
    QPen slotPen = m_painter.pen();
    QColor slotColour = slotPen.color();
    // Multiplied rather than replaced, so a text colour that is already translucent keeps its
    // relative opacity.
    slotColour.setAlphaF(slotColour.alphaF() * float(m_state.dimmer01));
    slotPen.setColor(slotColour);
    m_painter.setPen(slotPen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRoundedRect(slot, 6, 6);
    // Ten degrees move the ball 52 pixels; with its radius of 8 that reaches 60, half the slot, so
    // the ball stops at the end of the slot. Five degrees move it 26.
    const double slip = std::clamp(m_state.fpaYawOffsetDeg, -10.0, 10.0);
    const QPointF ball(slot.center().x() + 52.0 * slip / 10.0, slot.center().y());
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(symbolColour());
    m_painter.drawEllipse(ball, 8, 8);
}

// Fixed at the centre whatever the roll and pitch, as the reference the moving symbols are read
// against. The 8 pixels left open on each side keep the short vertical stroke distinct.
void HudPainter::paintBoresight()
{
    SavedState saved(m_painter);
    const QPointF c = m_area.center();
    const double w = m_area.width();
    m_painter.setPen(QPen(symbolColour(), 3, Qt::SolidLine, Qt::RoundCap));
    m_painter.drawLine(QPointF(c.x() - 0.1 * w, c.y()), QPointF(c.x() - 8, c.y()));
    m_painter.drawLine(QPointF(c.x() + 8, c.y()), QPointF(c.x() + 0.1 * w, c.y()));
    m_painter.drawLine(QPointF(c.x(), c.y() - 0.015 * w), QPointF(c.x(), c.y() + 0.015 * w));
}

void HudPainter::paintFlightPathMarker()
{
    SavedState saved(m_painter);
    const QPointF c = m_area.center();
    // Sideways the scale follows the area's width, vertically it is the ladder's. With a width of
    // 400 and 8 pixels per degree, a yaw offset of 5 moves the marker 9 pixels right and a pitch
    // of 3 moves it 24 up. The position is not turned by the roll.
    const QPointF p(c.x() + 0.0045 * m_area.width() * m_state.fpaYawOffsetDeg,
                    c.y() - m_state.pxPerDeg * m_state.fpaPitchDeg);
    m_painter.setPen(QPen(accentColour(), 2));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(p, 14, 14);
    // The strokes run from 0.3 to 1.8 times the circle's radius of 14, so they start inside the
    // circle. There is none below, which leaves the marker with wings and a fin.
    m_painter.drawLine(QPointF(p.x() - 25.2, p.y()), QPointF(p.x() - 4.2, p.y()));
    m_painter.drawLine(QPointF(p.x() + 4.2, p.y()), QPointF(p.x() + 25.2, p.y()));
    m_painter.drawLine(QPointF(p.x(), p.y() - 25.2), QPointF(p.x(), p.y() - 4.2));
}

// Both bars take the same offset and move as one cross, which is centred on the boresight when
// both commands are 0. Its colour ignores the theme but follows the dimmer.
void HudPainter::paintFlightDirector()
{
    SavedState saved(m_painter);
    const QPointF c = m_area.center();
    const double w = m_area.width();
    const double dx = -0.0045 * w * m_state.fdRollCmdDeg;
    const double dy = m_state.pxPerDeg * m_state.fdPitchCmdDeg;
    m_painter.setPen(QPen(QColor::fromRgbF(1.0f, 0.2f, 0.8f, float(m_state.dimmer01)), 3, Qt::SolidLine, Qt::RoundCap));
    m_painter.drawLine(QPointF(c.x() - 0.08 * w + dx, c.y() + dy), QPointF(c.x() + 0.08 * w + dx, c.y() + dy));
    m_painter.drawLine(QPointF(c.x() + dx, c.y() - 0.08 * w + dy), QPointF(c.x() + dx, c.y() + 0.08 * w + dy));
}

void HudPainter::paintTapes()
{
    SavedState saved(m_painter);
    const double w = m_area.width();
    const double h = m_area.height();
    m_painter.setPen(standardPen());
    // paintTape and paintVerticalSpeed set neither font nor pen before their first strokes and
    // text: they inherit both from here, so this must come before the calls.
    setPointSize(std::max(0.028 * h, 10.0));
    const QRectF speed(m_area.left() + 6, m_area.top() + 0.18 * h, 0.16 * w, 0.64 * h);
    const QRectF altitude(m_area.right() - 0.16 * w - 6, speed.top(), speed.width(), speed.height());
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(speed);
    // The values follow the field order of Tape. The final flag is true for speed, whose inner
    // edge is its right one, and false for altitude.
    paintTape({speed, m_state.airspeedKts, 10.0, QStringLiteral("KT"), m_state.spdBugKts, true});
    paintTape({altitude, m_state.altitudeFt, 100.0, QStringLiteral("FT"), m_state.altBugFt, false});
    paintVerticalSpeed(QRectF(altitude.left() - 0.06 * w, speed.top(), 0.05 * w, speed.height()));
}

void HudPainter::paintTape(const Tape &tape)
{
    SavedState saved(m_painter);
    const QRectF &t = tape.rect;
    const QFontMetricsF metrics(m_painter.font());
    const double fh = metrics.height();
    const QRectF box(t.left() + 2, t.center().y() - fh - 8, t.width() - 4, fh + 16);
    m_painter.setBrush(readoutBlack(160));
    m_painter.drawRect(box);
    // llround has no defined result for NaN or infinity, so such a value reads 0, and the return
    // below leaves out ticks and bug.
    const QString readout =
        QStringLiteral("%1 %2").arg(qint64(std::llround(std::isfinite(tape.value) ? tape.value : 0))).arg(tape.unit);
    m_painter.drawText(QPointF(box.center().x() - metrics.horizontalAdvance(readout) / 2, box.bottom() - 6), readout);
    if (!std::isfinite(tape.value))
        return;

    // One step takes 6 percent of the height. With a height of 400 and a step of 10 that is 24
    // pixels a step, so k is 2.4 pixels per unit and half the tape spans about 83 units.
    const double k = 0.06 * t.height() / tape.step;
    const double halfSpan = (t.height() / 2.0) / k;
    // Counts in whole steps from just below the visible range. A value of 250 in that example
    // starts at 166.7, hence unit 16, and the count of 18 ends at unit 34: ticks from 160 to 340
    // enclose the visible 166.7 to 333.3.
    const double firstUnit = std::floor((tape.value - halfSpan) / tape.step);
    const int count = std::min(maxTicks, int(std::ceil(2.0 * halfSpan / tape.step)) + 1);
    for (int index = 0; index <= count; ++index) {
        // Multiplied out from the index rather than summed up, so no error builds up along the
        // tape.
        const double u = (firstUnit + index) * tape.step;
        const double y = t.center().y() + (tape.value - u) * k;
        // Drops the surplus ticks at both ends and keeps the others 4 pixels inside the frame.
        if (y < t.top() + 4 || y > t.bottom() - 4)
            continue;
        // Every fifth step is labelled: each 50 units on the speed tape, each 500 on the altitude
        // tape.
        if (std::fmod(std::abs(u), 5.0 * tape.step) < 0.001) {
            m_painter.drawLine(QPointF(t.left() + 4, y), QPointF(t.right() - 4, y));
            const QString label = QString::number(qint64(std::llround(u)));
            const double x = tape.innerRight ? t.right() - 6 - metrics.horizontalAdvance(label) : t.left() + 6;
            m_painter.drawText(QPointF(x, y - 2), label);
        } else {
            m_painter.drawLine(QPointF(t.left() + 4, y), QPointF(t.left() + 0.55 * t.width(), y));
        }
    }

    if (std::isnan(tape.bug))
        return;
    // Uses the same mapping as the ticks, so the bug lines up with its value on the scale.
    const double yb = t.center().y() + (tape.value - tape.bug) * k;
    // The tip stands 2 pixels off the inner edge and points at the tape; the base lies 14 pixels
    // further towards the centre of the display.
    const double edge = tape.innerRight ? t.right() + 2 : t.left() - 2;
    const double back = tape.innerRight ? t.right() + 16 : t.left() - 16;
    m_painter.setPen(QPen(accentColour(), 2));
    m_painter.setBrush(accentColour());
    m_painter.drawPolygon(QPolygonF({QPointF(edge, yb), QPointF(back, yb - 8), QPointF(back, yb + 8)}));
}

void HudPainter::paintVerticalSpeed(const QRectF &scale)
{
    SavedState saved(m_painter);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(scale);
    // Fixed ticks, moving bar: the operator reads the climb at a glance.
    const double pixelsPerFpm = scale.height() / 4000.0;
    // The scale covers 4000 over its height, so the ticks for -2000 and 2000 fall exactly on the
    // edges and the 4 pixel margin drops them. At a height of 400, 500 is 50 pixels.
    for (int u = -2000; u <= 2000; u += 500) {
        const double y = scale.center().y() - u * pixelsPerFpm;
        if (y < scale.top() + 4 || y > scale.bottom() - 4)
            continue;
        if (u % 1000 == 0) {
            m_painter.drawLine(QPointF(scale.left() + 4, y), QPointF(scale.right() - 4, y));
            m_painter.drawText(QPointF(scale.left() + 6, y - 2), QStringLiteral("%1k").arg(u / 1000));
        } else {
            m_painter.drawLine(QPointF(scale.left() + 4, y), QPointF(scale.left() + 0.6 * scale.width(), y));
        }
    }
    if (!std::isfinite(m_state.vsiFpm))
        return;
    const double ym = scale.center().y() - m_state.vsiFpm * pixelsPerFpm;
    m_painter.fillRect(QRectF(scale.left(), ym - 2, scale.width(), 4), accentColour());
}

void HudPainter::paintBoxes()
{
    SavedState saved(m_painter);
    setPointSize(std::max(0.026 * m_area.height(), 10.0));
    const QFontMetricsF metrics(m_painter.font());
    const double fh = metrics.height();

    const QString aoa = QStringLiteral("AOA %1°").arg(m_state.aoaDeg, 0, 'f', 1);
    const QString load = QStringLiteral("%1 G").arg(m_state.gLoad, 0, 'f', 2);
    const double aoaWidth = metrics.horizontalAdvance(aoa);
    const double loadWidth = metrics.horizontalAdvance(load);
    // The text gets 7 pixels on each side. The offset of 24 on the right box less its padding of
    // 14 leaves the same 10 pixel margin as on the left.
    const QRectF aoaBox(m_area.left() + 10, m_area.bottom() - fh - 14, aoaWidth + 14, fh + 10);
    const QRectF loadBox(m_area.right() - loadWidth - 24, m_area.bottom() - fh - 14, loadWidth + 14, fh + 10);
    // The limits themselves still count as normal: 15.0 here, and 0.5 and 5.0 for the load. NaN
    // fails every comparison and so takes the normal colour.
    const QColor aoaColour = m_state.aoaDeg > 15.0 ? warningColour() : symbolColour();
    const QColor loadColour = m_state.gLoad > 5.0 || m_state.gLoad < 0.5 ? warningColour() : symbolColour();

    // Pairs each box with its text and colour so that both are drawn by the same steps; the pen
    // colours frame and text alike.
    for (const auto &[box, text, colour] :
         {std::tuple {aoaBox, aoa, aoaColour}, std::tuple {loadBox, load, loadColour}}) {
        m_painter.setPen(QPen(colour, 2));
        m_painter.setBrush(readoutBlack(140));
        m_painter.drawRect(box);
        m_painter.drawText(QPointF(box.left() + 7, box.bottom() - 7), text);
    }
}
