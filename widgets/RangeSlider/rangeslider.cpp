/*
 * Lets the user pick a lower and an upper value with two handles on one track. Mouse positions
 * become values in dragTo() and values become positions in xOf(); both rest on the same geometry,
 * derived from the handle radius, and must stay inverse to each other. Throughout, minimum <=
 * lower <= upper <= maximum is kept by setRange() and the two value setters, which also emit the
 * signals and ask for a repaint. Painting goes from back to front: background, track, selected
 * range, ticks, then the handles.
 */
#include "rangeslider.h"

#include <widgets/SliderPaint/sliderpaint.h>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using SliderPaint::sameValue;
using SliderPaint::scaledAlpha;

namespace {

// Two faint round-capped lines inside a rounded bar, a light one under its top
// edge and a dark one over its bottom edge, that give it a bevel.
void paintBevel(QPainter &painter, const QRectF &bar, double radius, int lightAlpha, int darkAlpha)
{
    const QRectF inset = bar.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath clip;
    clip.addRoundedRect(inset, radius, radius);
    // Saved so that the clip does not reach what is painted afterwards.
    painter.save();
    painter.setClipPath(clip);
    painter.setBrush(Qt::NoBrush);
    // The lines start and end half the bar's height in, where its round caps meet the straight
    // edge.
    const double left = bar.left() + bar.height() / 2;
    const double right = bar.right() - bar.height() / 2;
    painter.setPen(QPen(QColor(255, 255, 255, lightAlpha), 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left, bar.top() + 0.8), QPointF(right, bar.top() + 0.8));
    painter.setPen(QPen(QColor(0, 0, 0, darkAlpha), 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(left, bar.bottom() - 0.8), QPointF(right, bar.bottom() - 0.8));
    painter.restore();
}

} // namespace

RangeSlider::RangeSlider(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(120, 34);
    setAttribute(Qt::WA_StyledBackground);
    // Without mouse tracking, move events would come only while a button is held, and hovering
    // would go unnoticed.
    setAttribute(Qt::WA_MouseTracking);
}

QSize RangeSlider::sizeHint() const
{
    return {180, 38};
}

void RangeSlider::setRange(double min, double max)
{
    const double oldLower = m_lower;
    const double oldUpper = m_upper;
    // Bounds given in reverse are put in order: setMinimum(150) with a maximum of 100 yields the
    // range 100 to 150.
    m_minimum = std::min(min, max);
    m_maximum = std::max(min, max);
    m_lower = std::clamp(m_lower, m_minimum, m_maximum);
    m_upper = std::clamp(m_upper, m_minimum, m_maximum);
    if (m_lower > m_upper)
        std::swap(m_lower, m_upper);
    // The signals go out after both values are settled, so a listener sees a consistent state.
    // Narrowing 0 to 100 down to 30 to 60 with values 20 and 80 moves them to 30 and 60 and
    // reports both.
    Q_EMIT rangeChanged();
    if (!sameValue(oldLower, m_lower))
        Q_EMIT lowerValueChanged(m_lower);
    if (!sameValue(oldUpper, m_upper))
        Q_EMIT upperValueChanged(m_upper);
    update();
}

void RangeSlider::setMinimum(double v)
{
    setRange(v, m_maximum);
}

void RangeSlider::setMaximum(double v)
{
    setRange(m_minimum, v);
}

void RangeSlider::setLowerValue(double v)
{
    // The other value is the limit, so the handles can meet but not cross: with an upper value of
    // 60, asking for 70 gives 60.
    v = std::clamp(v, m_minimum, m_upper);
    if (sameValue(v, m_lower))
        return;
    m_lower = v;
    Q_EMIT lowerValueChanged(v);
    update();
}

void RangeSlider::setUpperValue(double v)
{
    v = std::clamp(v, m_lower, m_maximum);
    if (sameValue(v, m_upper))
        return;
    m_upper = v;
    Q_EMIT upperValueChanged(v);
    update();
}

void RangeSlider::setTrackColor(QColor c)
{
    m_trackColor = c;
    changeStyle();
}

void RangeSlider::setRangeColor(QColor c)
{
    m_rangeColor = c;
    changeStyle();
}

void RangeSlider::setHandleColor(QColor c)
{
    m_handleColor = c;
    changeStyle();
}

void RangeSlider::setTickColor(QColor c)
{
    m_tickColor = c;
    changeStyle();
}

void RangeSlider::setDrawTicks(bool on)
{
    m_drawTicks = on;
    changeStyle();
}

void RangeSlider::setTickCount(int count)
{
    // Fewer than two ticks would leave the ends of the scale unmarked.
    m_tickCount = count < 3 ? 2 : count;
    changeStyle();
}

// Shared end of the appearance setters; it emits and repaints even if the new setting equals the
// old one.
void RangeSlider::changeStyle()
{
    update();
    Q_EMIT styleChanged();
}

int RangeSlider::handleRadius() const
{
    // A height of 34 gives 13 and a height of 38 or more gives 14; the lower limit keeps the
    // handle large enough to grab.
    return std::clamp(height() / 2 - 4, 8, 14);
}

int RangeSlider::trackStart() const
{
    // The radius plus 4 pixels leaves room for a handle standing at the end of the track. At 180
    // by 38 the track runs from 18 to 162, 144 pixels long.
    return handleRadius() + 4;
}

int RangeSlider::trackLength() const
{
    return width() - 2 * handleRadius() - 8;
}

int RangeSlider::trackThickness() const
{
    const int t = int(std::round(0.45 * handleRadius()));
    // A radius of 14 gives 6; rounded results below 5 become 4.
    return t < 5 ? 4 : t;
}

QRect RangeSlider::trackRect() const
{
    const int t = trackThickness();
    return {trackStart(), height() / 2 - t / 2, trackLength(), t};
}

int RangeSlider::xOf(double v) const
{
    // The tiny divisor avoids dividing by zero when the range is empty; both handles then sit at
    // the track's start. On the 144 pixel track, 25 out of 0 to 100 lies at 18 + 36 = 54.
    const double fraction = (std::clamp(v, m_minimum, m_maximum) - m_minimum) / std::max(m_maximum - m_minimum, 1e-12);
    return trackStart() + int(std::round(fraction * trackLength()));
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    const double px = event->position().x();
    const int a = xOf(m_lower);
    const int b = xOf(m_upper);
    const int r = handleRadius();
    // A press outside the pair takes the handle on that side. This matters when both stand on the
    // same spot: only the lower one can move left from there, and only the upper one right.
    if (px < a) {
        m_active = Handle::Lower;
    } else if (px > b) {
        m_active = Handle::Upper;
    } else {
        // Between the handles, one under the pointer is taken first, the lower one on a tie.
        // Elsewhere the nearer one comes: with handles at 50 and 150, a press at 90 takes the
        // lower, and one at exactly 100 takes the upper.
        const double toLower = std::abs(px - a);
        const double toUpper = std::abs(px - b);
        if (toLower <= r && toLower <= toUpper)
            m_active = Handle::Lower;
        else if (toUpper <= r)
            m_active = Handle::Upper;
        else if (toLower != toUpper)
            m_active = toLower < toUpper ? Handle::Lower : Handle::Upper;
        else
            m_active = px >= (a + b) / 2.0 ? Handle::Upper : Handle::Lower;
    }
    setCursor(Qt::PointingHandCursor);
    // Treated as a first drag step, so the chosen handle jumps to the pointer without waiting for
    // a movement.
    mouseMoveEvent(event);
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_active == Handle::None) {
        hoverAt(event->position());
        return;
    }
    dragTo(event->position().x());
}

void RangeSlider::dragTo(double x)
{
    const int r = handleRadius();
    const int x0 = trackStart();
    const int right = width() - r - 4;
    // In a widget too narrow for a track, right falls below x0; the inner maximum keeps the
    // clamp's bounds in order, and the span below is held at 1 so the division stays valid.
    x = std::clamp(x, double(x0), double(std::max(x0, right)));
    int span = right - x0;
    if (span < 2)
        span = 1;
    // The inverse of xOf(): at x 54 on a track from 18 to 162, 36 / 144 of 0 to 100 is 25. The
    // setters then stop the handle at the other one.
    const double v = (x - x0) / span * (m_maximum - m_minimum) + m_minimum;
    if (m_active == Handle::Lower)
        setLowerValue(v);
    else
        setUpperValue(v);
}

void RangeSlider::hoverAt(QPointF pos)
{
    const int r = handleRadius();
    const int cy = height() / 2;
    // Two pixels beyond the handle's edge still count as on it. Where the handles overlap, the
    // lower one is reported because it is tested first.
    const auto near = [&](double x) { return std::hypot(pos.x() - x, pos.y() - cy) <= r + 2; };
    Zone zone = Zone::None;
    if (near(xOf(m_lower)))
        zone = Zone::Lower;
    else if (near(xOf(m_upper)))
        zone = Zone::Upper;
    else if (QRectF(trackRect()).adjusted(-2, -8, 2, 8).contains(pos))
        zone = Zone::Track;
    // Repaints only when the zone changes, not on each mouse move.
    if (zone != m_hover) {
        m_hover = zone;
        update();
    }
    if (zone == Zone::None)
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // From now on moves count as hovering again.
    m_active = Handle::None;
    if (rect().contains(event->position().toPoint()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void RangeSlider::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hover != Zone::None) {
        m_hover = Zone::None;
        update();
    }
    unsetCursor();
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SliderPaint::drawStyledBackground(painter, this);

    const bool enabled = isEnabled();
    paintTrack(painter, trackRect(), enabled);
    paintRange(painter, enabled);
    if (m_drawTicks && m_tickCount > 1)
        paintTicks(painter, enabled);

    const bool lowerLit = m_active == Handle::Lower || m_hover == Zone::Lower;
    const bool upperLit = m_active == Handle::Upper || m_hover == Zone::Upper;
    // The handle painted last covers the other where they overlap. The dragged one goes on top;
    // with no drag, the hovered lower one does.
    const bool lowerOnTop = m_active == Handle::Lower || (m_active == Handle::None && m_hover == Zone::Lower);
    if (lowerOnTop) {
        paintHandle(painter, xOf(m_upper), upperLit, enabled);
        paintHandle(painter, xOf(m_lower), lowerLit, enabled);
    } else {
        paintHandle(painter, xOf(m_lower), lowerLit, enabled);
        paintHandle(painter, xOf(m_upper), upperLit, enabled);
    }
}

void RangeSlider::paintTrack(QPainter &painter, const QRect &track, bool enabled) const
{
    const QColor color = enabled ? m_trackColor : scaledAlpha(m_trackColor, 0.45);
    const QRectF bar(track);
    const double radius = bar.height() / 2;
    SliderPaint::drawTrack(painter, bar, radius, color, 128, 135, enabled ? 110 : 70);
    paintBevel(painter, bar, radius, enabled ? 48 : 26, enabled ? 72 : 40);
}

void RangeSlider::paintRange(QPainter &painter, bool enabled) const
{
    const QColor color = enabled ? m_rangeColor : scaledAlpha(m_rangeColor, 0.45);
    const int t = trackThickness();
    const int a = xOf(m_lower);
    const int b = xOf(m_upper);
    // The bar runs from handle centre to handle centre, so the handles painted later hide its
    // ends.
    const QRectF bar(a, height() / 2 - t / 2, b - a, t);
    const double radius = t / 2.0;

    const bool lit = m_active != Handle::None || m_hover != Zone::None;
    painter.setPen(Qt::NoPen);
    // A halo three pixels wider than the bar on all sides, stronger during a drag or while the
    // pointer is on the slider's track or handles.
    painter.setBrush(scaledAlpha(color, lit ? 0.62 : 0.4));
    painter.drawRoundedRect(bar.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);

    QLinearGradient fill(bar.topLeft(), bar.topRight());
    fill.setColorAt(0.0, color.lighter(120));
    fill.setColorAt(0.5, color);
    fill.setColorAt(1.0, color.darker(120));
    painter.setBrush(fill);
    painter.drawRoundedRect(bar, radius, radius);

    QColor outline = color.darker(170);
    // Slightly more opaque than the fill but capped: a fill alpha of 100 gives 130, and 255 gives
    // 220.
    outline.setAlpha(std::min(color.alpha() + 30, 220));
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // With the handles together the bar has no width, and there is nothing to bevel.
    if (bar.width() > 1)
        paintBevel(painter, bar, radius, enabled ? 60 : 32, enabled ? 70 : 38);
}

void RangeSlider::paintTicks(QPainter &painter, bool enabled) const
{
    const QColor inRange = scaledAlpha(enabled ? m_rangeColor : scaledAlpha(m_rangeColor, 0.45), 0.85);
    const QColor outside = enabled ? m_tickColor : scaledAlpha(m_tickColor, 0.45);
    const int x0 = trackStart();
    const int length = trackLength();
    const int y0 = height() / 2 + trackThickness() / 2 + 4;
    const int a = xOf(m_lower);
    const int b = xOf(m_upper);
    for (int i = 0; i < m_tickCount; ++i) {
        // Dividing by one less than the count puts the last tick exactly on the track's end;
        // paintEvent() makes sure the divisor is not zero. Five ticks on a track from 18 to 162
        // fall at 18, 54, 90, 126 and 162.
        const int x = x0 + int(std::round(double(i) / (m_tickCount - 1) * length));
        const bool end = i == 0 || i == m_tickCount - 1;
        // Ticks directly under a handle's centre count as inside the range.
        painter.setPen(QPen(x >= a && x <= b ? inRange : outside, 1));
        painter.drawLine(QPointF(x, y0), QPointF(x, y0 + (end ? 6 : 4)));
    }
}

// Built up in layers, each partly covering the one before: glow, shadow, body, dark rim, accent
// ring, gloss, grip lines and centre dot. Reordering the calls changes the look.
void RangeSlider::paintHandle(QPainter &painter, int x, bool highlighted, bool enabled) const
{
    const QColor accent = enabled ? m_rangeColor : scaledAlpha(m_rangeColor, 0.45);
    const QColor body = enabled ? m_handleColor : scaledAlpha(m_handleColor, 0.55);
    const double r = handleRadius();
    const QPointF centre(x, height() / 2);

    if (highlighted)
        SliderPaint::drawGlow(painter, centre, r + 8, r + 6, scaledAlpha(accent, 0.35));
    SliderPaint::drawShadow(painter, centre + QPointF(0, 1), r + 8, r + 4, highlighted ? 80 : 65);

    QLinearGradient fill(centre - QPointF(0, r), centre + QPointF(0, r));
    fill.setColorAt(0.0, body.lighter(highlighted ? 138 : 124));
    fill.setColorAt(0.55, body);
    fill.setColorAt(1.0, body.darker(highlighted ? 132 : 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, r, r);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, !enabled ? 70 : highlighted ? 125 : 105), 1));
    painter.drawEllipse(centre, r - 0.5, r - 0.5);

    QColor ring = scaledAlpha(accent, highlighted ? 0.95 : 0.6);
    // Applied after the highlight, so a disabled handle keeps a faint ring even under the pointer.
    if (!enabled)
        ring.setAlpha(std::min(ring.alpha(), 60));
    painter.setPen(QPen(ring, highlighted ? 2 : 1));
    painter.drawEllipse(centre, r - 1.5, r - 1.5);

    // The highlight sits up and to the left, as if lit from there: with a radius of 14 its centre
    // is offset by -4.9 and -6.3.
    QRadialGradient gloss(centre + QPointF(-0.35 * r, -0.45 * r), 1.25 * r);
    gloss.setColorAt(0.0, QColor(255, 255, 255, highlighted ? 165 : 130));
    gloss.setColorAt(0.55, QColor(255, 255, 255, 38));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(centre, r - 2, r - 2);

    if (r > 7) {
        painter.setPen(QPen(QColor(0, 0, 0, !enabled ? 30 : highlighted ? 70 : 45), 1, Qt::SolidLine, Qt::RoundCap));
        for (const double dx : {-2.0, 2.0})
            painter.drawLine(centre + QPointF(dx, -0.33 * r), centre + QPointF(dx, 0.33 * r));
    }

    // Gives a dot of radius 1 for handles up to radius 9 and of radius 2 from 10 to 14.
    int dot = int(std::round(0.16 * r));
    if (dot < 2)
        dot = 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, enabled ? 55 : 35));
    painter.drawEllipse(centre, dot, dot);
}
