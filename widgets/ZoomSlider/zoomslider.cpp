/*
 * Mouse, wheel, setValue() and device reports all end in applyValue(), whose flags decide whether
 * a change is announced as a command and whether the quiet timer restarts. A report is applied at
 * once when the slider is idle; otherwise it is parked in m_pending until the timer runs out or a
 * drag ends without a change. During a drag, changes only set m_moved, and zoomChanged() waits for
 * the release.
 */
#include "zoomslider.h"

#include "zoomsegments.h"
#include "zoomslidergeometry.h"
#include "zoomsliderpainter.h"

#include <widgets/SliderPaint/sliderpaint.h>

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ZoomSlider::ZoomSlider(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(20, 150);
    setAttribute(Qt::WA_StyledBackground);
    // Without tracking, move events arrive only while a button is held, and hoverAt() would never
    // see a plain hover.
    setAttribute(Qt::WA_MouseTracking);
    // Each start() begins the second anew, so the quiet period counts from the latest command.
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(1000);
    connect(&m_quietTimer, &QTimer::timeout, this, &ZoomSlider::quietTimeout);
}

QSize ZoomSlider::sizeHint() const
{
    return {48, 200};
}

void ZoomSlider::setRange(double a, double b)
{
    Segment segment;
    // The bounds may come in either order: setRange(63, 0) gives one segment 0..63 that snaps to
    // whole numbers.
    segment.min = std::min(a, b);
    segment.max = std::max(a, b);
    segment.step = 1.0;
    setSegments({segment});
}

void ZoomSlider::setSegments(const QList<Segment> &segments)
{
    m_segments.clear();
    for (const Segment &segment : segments) {
        // A segment with max below min is dropped; one of zero width is kept.
        if (segment.max >= segment.min)
            m_segments.append(segment);
    }
    // Indices such as m_activeSegment refer to this sorted list, not to the caller's order.
    // Sorting also makes first() hold the overall minimum, which is read below; segments with
    // equal min keep the caller's order.
    std::stable_sort(m_segments.begin(), m_segments.end(),
                     [](const Segment &a, const Segment &b) { return a.min < b.min; });
    if (m_segments.isEmpty()) {
        m_minimum = 0;
        m_maximum = 1;
        m_activeSegment = -1;
    } else {
        m_minimum = m_segments.first().min;
        m_maximum = m_segments.first().max;
        // The last segment need not reach highest, as the sort looks at min alone: with 0..100 and
        // 10..20 the maximum comes from the first.
        for (const Segment &segment : std::as_const(m_segments))
            m_maximum = std::max(m_maximum, segment.max);
        m_activeSegment = ZoomSegments::segmentOf(m_segments, m_value);
        // A value that no segment holds falls back to the lowest allowed one. No signal is emitted
        // from this method.
        if (m_activeSegment < 0) {
            m_value = m_minimum;
            m_activeSegment = ZoomSegments::segmentOf(m_segments, m_value);
        }
    }
    update();
}

void ZoomSlider::setValue(double v)
{
    // During a drag the change is not announced here; m_moved makes the release announce it.
    const bool changed = applyValue(v, !m_dragging, true);
    if (m_dragging && changed)
        m_moved = true;
}

void ZoomSlider::setMinimum(double v)
{
    m_minimum = v;
    // The lower bound is applied last, so it wins if the new minimum lies above the maximum. The
    // segments are left as they are.
    m_value = std::max(std::min(m_value, m_maximum), v);
    update();
}

void ZoomSlider::setMaximum(double v)
{
    m_maximum = v;
    m_value = std::max(std::min(m_value, v), m_minimum);
    update();
}

bool ZoomSlider::applyValue(double x, bool emitZoom, bool restartTimer)
{
    x = std::max(std::min(x, m_maximum), m_minimum);
    const int segment = ZoomSegments::segmentOf(m_segments, x);
    // A value in a gap between segments, or with no segments at all, is only clamped and keeps the
    // index -1.
    if (segment >= 0)
        x = ZoomSegments::snapValue(x, m_segments.at(segment));
    // The segment is compared too, since a change of segments can move an unchanged value to
    // another index. The false result tells the drag code that nothing happened.
    if (SliderPaint::sameValue(m_value, x) && segment == m_activeSegment)
        return false;
    const int previous = m_activeSegment;
    // Both fields are set before the first signal, so a slot that reads value() or activeSegment()
    // sees the new state.
    m_value = x;
    m_activeSegment = segment;
    Q_EMIT valueChanged();
    if (emitZoom)
        Q_EMIT zoomChanged(m_value);
    if (segment != previous)
        Q_EMIT activeSegmentChanged(segment);
    // Drag steps pass emitZoom as false, so they do not start the timer even with restartTimer
    // set; the release starts it.
    if (emitZoom && restartTimer)
        m_quietTimer.start();
    update();
    return true;
}

void ZoomSlider::writeValue(double value)
{
    if (value == m_value)
        return;
    const double before = m_value;
    // The raw value is stored first and onValueChanged() clamps it. With maximum and value both
    // 63, writing 80 ends at 63 again, so valueChanged() stays silent although zoomChanged(63) has
    // been emitted.
    m_value = value;
    onValueChanged(m_value);
    if (m_value != before)
        Q_EMIT valueChanged();
}

void ZoomSlider::onValueChanged(const double &value)
{
    // A value written by name is a command like any other, but it neither
    // snaps to the step nor changes the active segment.
    m_value = std::max(std::min(value, m_maximum), m_minimum);
    Q_EMIT zoomChanged(m_value);
    update();
}

void ZoomSlider::writeQuietValue(int value)
{
    if (value == m_quietValue)
        return;
    m_quietValue = value;
    Q_EMIT quietValueChanged();
    onQuietValueChanged(m_quietValue);
}

void ZoomSlider::onQuietValueChanged(const int &value)
{
    if (!m_dragging && !m_quietTimer.isActive()) {
        m_pending = false;
        // With emitZoom false the handle moves and valueChanged() fires, but no command goes back
        // to the device that sent the report.
        applyValue(value, false, false);
    } else {
        m_pending = true;
        // Only the latest report is kept; an earlier held one is overwritten.
        m_pendingValue = value;
    }
}

void ZoomSlider::quietTimeout()
{
    // If a drag is still running, the report stays pending and is settled by the release or by the
    // timer that the release starts.
    if (m_pending && !m_dragging) {
        m_pending = false;
        applyValue(m_pendingValue, false, false);
    }
    Q_EMIT quietValueChanged();
}

void ZoomSlider::writeMinimum(double value)
{
    if (value == m_minimum)
        return;
    m_minimum = value;
    Q_EMIT minimumChanged();
}

void ZoomSlider::writeMaximum(double value)
{
    if (value == m_maximum)
        return;
    m_maximum = value;
    Q_EMIT maximumChanged();
}

QString ZoomSlider::rangeColors() const
{
    QStringList names;
    // The form with alpha keeps transparency, and setRangeColors() can read the resulting list
    // back.
    for (const QColor &color : m_rangeColors)
        names.append(color.name(QColor::HexArgb));
    return names.join(QStringLiteral(", "));
}

void ZoomSlider::setRangeColors(const QString &names)
{
    QString text = names;
    // Semicolons and white space count as commas: "red; #00ff00 blue" becomes "red,,#00ff00,blue".
    // Empty parts are skipped and names QColor does not know are dropped.
    for (QChar &c : text) {
        if (c == QLatin1Char(';') || c.isSpace())
            c = QLatin1Char(',');
    }
    m_rangeColors.clear();
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QColor color(part.trimmed());
        if (color.isValid())
            m_rangeColors.append(color);
    }
    changeStyle();
}

void ZoomSlider::setHandleColor(QColor color)
{
    m_handleColor = color;
    changeStyle();
}

void ZoomSlider::setTickColor(QColor color)
{
    m_tickColor = color;
    changeStyle();
}

void ZoomSlider::setActiveRangeColor(QColor color)
{
    m_activeRangeColor = color;
    changeStyle();
}

void ZoomSlider::setDrawSegmentBackground(bool on)
{
    m_drawSegmentBackground = on;
    changeStyle();
}

void ZoomSlider::setDrawSegmentLabels(bool on)
{
    m_drawSegmentLabels = on;
    changeStyle();
}

void ZoomSlider::setMaxTicksPerSegment(int count)
{
    // Counts below 3, zero and negative ones included, become 2, as tickValues() divides by this
    // number.
    m_maxTicksPerSegment = count < 3 ? 2 : count;
    changeStyle();
}

void ZoomSlider::setPlusMinusVisible(bool on)
{
    m_plusMinusVisible = on;
    changeStyle();
}

void ZoomSlider::changeStyle()
{
    update();
    Q_EMIT styleChanged();
}

double ZoomSlider::valueAtY(double y) const
{
    return ZoomSliderGeometry(size(), m_plusMinusVisible, m_minimum, m_maximum).valueAt(y);
}

void ZoomSlider::step(int direction)
{
    const int segment = ZoomSegments::segmentOf(m_segments, m_value);
    if (segment < 0)
        return;
    const bool changed = applyValue(ZoomSegments::stepValue(m_value, m_segments.at(segment), direction), !m_dragging,
                                    true);
    // During a drag a step is announced with the drag's end.
    if (m_dragging && changed)
        m_moved = true;
}

namespace {

bool within(QPointF pos, QPoint centre, double radius)
{
    return std::hypot(pos.x() - centre.x(), pos.y() - centre.y()) <= radius;
}

} // namespace

void ZoomSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const ZoomSliderGeometry geometry(size(), m_plusMinusVisible, m_minimum, m_maximum);
    const QPointF pos = event->position();
    if (m_plusMinusVisible && within(pos, geometry.plusCentre, geometry.buttonRadius)) {
        step(+1);
    } else if (m_plusMinusVisible && within(pos, geometry.minusCentre, geometry.buttonRadius)) {
        step(-1);
    } else {
        // A press anywhere outside the two buttons starts a drag and moves the value to the
        // pointer at once, not only a press on the handle.
        m_dragging = true;
        // Assigned rather than only set, which clears what an earlier drag left. A press that
        // changes nothing is not a command.
        m_moved = applyValue(geometry.valueAt(pos.y()), false, true);
    }
    event->accept();
}

void ZoomSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        // m_moved is only ever set here, so dragging away and back to the start still counts as a
        // command on release.
        if (applyValue(valueAtY(event->position().y()), false, true))
            m_moved = true;
        event->accept();
        return;
    }
    hoverAt(event->position());
    QWidget::mouseMoveEvent(event);
}

void ZoomSlider::hoverAt(QPointF pos)
{
    const ZoomSliderGeometry geometry(size(), m_plusMinusVisible, m_minimum, m_maximum);
    Zone zone = Zone::None;
    // The hover areas are a little larger than the shapes and can overlap; the first match wins,
    // so the handle goes before the track.
    if (m_plusMinusVisible && within(pos, geometry.plusCentre, geometry.buttonRadius + 2))
        zone = Zone::Plus;
    else if (m_plusMinusVisible && within(pos, geometry.minusCentre, geometry.buttonRadius + 2))
        zone = Zone::Minus;
    else if (within(pos, QPoint(width() / 2, geometry.yOf(m_value)), geometry.handleRadius + 3))
        zone = Zone::Handle;
    else if (QRectF(geometry.track.adjusted(-6, -6, 6, 6)).contains(pos))
        zone = Zone::Track;
    // Moves arrive in quick succession, so a repaint is asked for only when the zone changes.
    if (zone != m_hover) {
        m_hover = zone;
        update();
    }
    if (zone == Zone::Handle)
        setCursor(Qt::SizeVerCursor);
    else if (zone != Zone::None)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void ZoomSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        // Cleared before the signal, so that a slot calling setValue() from zoomChanged() issues a
        // command of its own instead of adding to this drag.
        m_dragging = false;
        if (m_moved) {
            // The whole drag is one command: the device hears only where it
            // ended.
            Q_EMIT zoomChanged(m_value);
            m_quietTimer.start();
            m_moved = false;
        } else if (m_pending) {
            // The press changed nothing, so the report held back meanwhile is applied now without
            // waiting for the timer.
            m_pending = false;
            applyValue(m_pendingValue, false, false);
        }
    }
    event->accept();
}

void ZoomSlider::wheelEvent(QWheelEvent *event)
{
    // With no segment there is no step to take, so the event goes to the base class.
    if (ZoomSegments::segmentOf(m_segments, m_value) < 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One wheel event is one step, however large its delta.
    step(event->angleDelta().y() < 0 ? -1 : +1);
    event->accept();
}

void ZoomSlider::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hover != Zone::None) {
        m_hover = Zone::None;
        update();
    }
    unsetCursor();
}

void ZoomSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    SliderPaint::drawStyledBackground(painter, this);
    ZoomSliderPainter(*this, painter).paint();
}
