/*
 * Draws a value as an arc with a round handle and turns pointer positions back into values. Both
 * directions share one geometry: computeRing() fits the ring into the widget, the start angle
 * marks the minimum, and the value grows clockwise along the sweep. Painting goes from value to
 * fraction to angle, and the mouse goes from angle to share to setValue(), which limits, stores
 * and announces it. Setters emit only on a change and then ask for a repaint.
 */
#include "CircularSlider.h"

#include <widgets/StargateRingMenu/ringgeometry.h>

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

QPointF onCircle(const QPointF &centre, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    // Angles run counter-clockwise from three o'clock, as in drawArc(). Screen y grows downwards,
    // so the sine is subtracted: 90 degrees is the top.
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

} // namespace

CircularSlider::CircularSlider(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(150, 150);
    // Delivers hover events while no button is pressed, without mouse tracking; event() needs them
    // to highlight the handle.
    setAttribute(Qt::WA_Hover);
}

void CircularSlider::setMinimum(int mn)
{
    if (mn == m_minimum)
        return;
    m_minimum = mn;
    // The other bound gives way so that minimum <= maximum holds. From 0..10 with value 5, a
    // minimum of 20 makes all three 20; valueChanged is emitted first, then rangeChanged, with
    // both bounds already stored.
    if (m_maximum < mn)
        m_maximum = mn;
    if (m_value < mn) {
        m_value = mn;
        Q_EMIT valueChanged(m_value);
    }
    Q_EMIT rangeChanged(m_minimum, m_maximum);
    update();
}

void CircularSlider::setMaximum(int mx)
{
    if (mx == m_maximum)
        return;
    m_maximum = mx;
    if (m_minimum > mx)
        m_minimum = mx;
    if (m_value > mx) {
        m_value = mx;
        Q_EMIT valueChanged(m_value);
    }
    Q_EMIT rangeChanged(m_minimum, m_maximum);
    update();
}

void CircularSlider::setValue(int val)
{
    // qBound() needs ordered bounds, which the two range setters keep. Limiting before comparing
    // means that pushing past the end emits nothing more.
    val = qBound(m_minimum, val, m_maximum);
    if (val == m_value)
        return;
    m_value = val;
    Q_EMIT valueChanged(m_value);
    update();
}

void CircularSlider::setBackgroundColor(QColor color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    Q_EMIT backgroundColorChanged(color);
    update();
}

void CircularSlider::setForegroundColor(QColor color)
{
    if (color == m_foregroundColor)
        return;
    m_foregroundColor = color;
    Q_EMIT foregroundColorChanged(color);
    update();
}

void CircularSlider::setHandleColor(QColor color)
{
    if (color == m_handleColor)
        return;
    m_handleColor = color;
    Q_EMIT handleColorChanged(color);
    update();
}

void CircularSlider::setRingThickness(double t)
{
    if (qFuzzyCompare(t, m_ringThickness))
        return;
    m_ringThickness = t;
    Q_EMIT ringThicknessChanged(t);
    update();
}

void CircularSlider::setHandleRadius(double r)
{
    if (qFuzzyCompare(r, m_handleRadius))
        return;
    m_handleRadius = r;
    Q_EMIT handleRadiusChanged(r);
    update();
}

void CircularSlider::setProgressBarRadius(double radius)
{
    if (qFuzzyCompare(radius, m_progressBarRadius))
        return;
    m_progressBarRadius = radius;
    Q_EMIT progressBarRadiusChanged(radius);
    update();
}

void CircularSlider::setStartAngle(double deg)
{
    // Folded before the comparison, so that the new angle is compared in the form in which the old
    // one was stored.
    deg = RingGeometry::fold360(deg);
    if (qFuzzyCompare(deg, m_startAngle))
        return;
    m_startAngle = deg;
    Q_EMIT anglesChanged(m_startAngle, m_sweepAngle);
    update();
}

void CircularSlider::setSweepAngle(double deg)
{
    // At most one full turn: 400 becomes 360 and -10 becomes 0.
    deg = qBound(0.0, deg, 360.0);
    if (qFuzzyCompare(deg, m_sweepAngle))
        return;
    m_sweepAngle = deg;
    Q_EMIT anglesChanged(m_startAngle, m_sweepAngle);
    update();
}

void CircularSlider::setShowBaseRing(bool show)
{
    if (show == m_showBaseRing)
        return;
    m_showBaseRing = show;
    Q_EMIT showBaseRingChanged(show);
    update();
}

void CircularSlider::setHandleIcon(QIcon icon)
{
    // QIcon has no equality operator, so the cache keys are compared. Two icons loaded separately
    // from one file count as different.
    if (icon.cacheKey() == m_handleIcon.cacheKey())
        return;
    m_handleIcon = icon;
    Q_EMIT handleIconChanged();
    update();
}

void CircularSlider::setHandleHoverScaleFactor(double factor)
{
    if (qFuzzyCompare(factor, m_handleHoverScaleFactor))
        return;
    m_handleHoverScaleFactor = factor;
    Q_EMIT handleHoverScaleFactorChanged(factor);
    update();
}

bool CircularSlider::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        setHovered(onHandle(static_cast<QEnterEvent *>(event)->position()));
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        setHovered(onHandle(static_cast<QHoverEvent *>(event)->position()));
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        setHovered(false);
        break;
    default:
        break;
    }
    // The base class must still get the event, since it is what calls the mouse and paint
    // handlers.
    return QWidget::event(event);
}

void CircularSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pointer = event->position();
    // A press on the handle starts a drag and already applies the pointer, so the handle's centre
    // jumps to the pointer's angle.
    if (onHandle(pointer)) {
        m_dragging = true;
        applyPointer(pointer);
        return;
    }
    computeRing();
    const QPointF offset = pointer - m_ring.center();
    const double distance = std::hypot(offset.x(), offset.y());
    const double radius = m_ring.width() / 2.0;
    // Accepts the band that the ring's pen covers: with radius 60 and thickness 10, distances from
    // 55 to 65. Such a press sets the value once and starts no drag.
    if (distance >= radius - m_ringThickness / 2.0 && distance <= radius + m_ringThickness / 2.0)
        applyPointer(pointer);
}

void CircularSlider::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no single button, so the held ones are tested.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        applyPointer(event->position());
}

void CircularSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    // The value stays as it is; the repaint lets the handle return to its normal size.
    update();
}

void CircularSlider::paintEvent(QPaintEvent *)
{
    computeRing();
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!isEnabled())
        painter.setOpacity(0.5);

    // The radius only switches between round and flat ends; its amount does not affect the
    // drawing.
    const bool rounded = m_progressBarRadius > 0.0;
    const Qt::PenCapStyle cap = rounded ? Qt::RoundCap : Qt::FlatCap;
    const Qt::PenJoinStyle join = rounded ? Qt::RoundJoin : Qt::MiterJoin;
    // drawArc() counts in sixteenths of a degree, and a negative span runs clockwise: a sweep of
    // 270 becomes -4320.
    const int start = qRound(m_startAngle * 16.0);
    painter.setBrush(Qt::NoBrush);
    if (m_showBaseRing && m_sweepAngle > 0.0) {
        painter.setPen(QPen(m_backgroundColor, m_ringThickness, Qt::SolidLine, cap, join));
        painter.drawArc(m_ring, start, -qRound(m_sweepAngle * 16.0));
    }
    painter.setPen(QPen(m_foregroundColor, m_ringThickness, Qt::SolidLine, cap, join));
    painter.drawArc(m_ring, start, -qRound(fraction() * m_sweepAngle * 16.0));

    const QPointF handle = handleCentre();
    // The drag counts as well, so the handle stays enlarged when the pointer slips off it while
    // dragging.
    const double radius = m_handleRadius * (m_hovered || m_dragging ? m_handleHoverScaleFactor : 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_handleColor);
    painter.drawEllipse(handle, radius, radius);

    if (!m_handleIcon.isNull()) {
        const int side = int(2.0 * radius);
        const QPixmap pixmap = m_handleIcon.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
        // The icon's top points away from the ring's centre.
        painter.translate(handle);
        // At the top, 90 degrees, the icon is upright; at the right, 0 degrees, it is turned 90
        // clockwise.
        painter.rotate(90.0 - handleAngle());
        painter.drawPixmap(QRectF(-side / 2.0, -side / 2.0, side, side), pixmap, QRectF(pixmap.rect()));
    }
}

void CircularSlider::computeRing()
{
    const double side = qMin(width(), height());
    // Room for the handle, which sits on the ring and sticks out of it. In a widget of 200 by 150
    // with handle radius 10 and thickness 8 the margin is 12, so the ring starts at (37, 12) and
    // is 126 wide.
    const double margin = qMax(m_handleRadius, m_ringThickness) + 2.0;
    m_ring = QRectF((width() - side) * 0.5 + margin, (height() - side) * 0.5 + margin, side - 2.0 * margin,
                    side - 2.0 * margin);
}

double CircularSlider::fraction() const
{
    // An empty range would divide by zero; the handle then rests at the start angle.
    if (m_maximum <= m_minimum)
        return 0.0;
    return qBound(0.0, double(m_value - m_minimum) / double(m_maximum - m_minimum), 1.0);
}

double CircularSlider::handleAngle() const
{
    // Subtracting moves clockwise: start 90, sweep 60 and fraction 0.5 give 60 degrees.
    return RingGeometry::fold360(m_startAngle - fraction() * m_sweepAngle);
}

QPointF CircularSlider::handleCentre() const
{
    return onCircle(m_ring.center(), m_ring.width() / 2.0, handleAngle());
}

bool CircularSlider::onHandle(const QPointF &pointer)
{
    // The ring follows the size even when no paint has happened since a resize.
    computeRing();
    const QPointF offset = pointer - handleCentre();
    // Tested against the plain radius, so the enlarged look does not widen the area that reacts.
    return std::hypot(offset.x(), offset.y()) <= m_handleRadius;
}

void CircularSlider::applyPointer(const QPointF &pointer)
{
    const QPointF c = m_ring.center();
    // With y growing downwards atan2() yields a clockwise angle; the minus sign turns it into the
    // counter-clockwise kind used elsewhere. The ring must have been computed before.
    const double pointerAngle = RingGeometry::fold360(
        -qRadiansToDegrees(std::atan2(pointer.y() - c.y(), pointer.x() - c.x())));
    const double fromStart = RingGeometry::fold360(m_startAngle - pointerAngle);
    // An angle beyond the sweep counts as its end. Start 200 and pointer 110 are 90 degrees apart:
    // a sweep of 360 gives a share of 0.25, and a range of 0 to 10 gives 2.5, rounded to 3. A
    // sweep of zero gives the minimum.
    const double share = m_sweepAngle > 0.0 ? qMin(m_sweepAngle, fromStart) / m_sweepAngle : 0.0;
    setValue(int(std::round(double(m_maximum - m_minimum) * share + m_minimum)));
}

void CircularSlider::setHovered(bool hovered)
{
    // Hover moves come in quick succession, so only entering or leaving the handle repaints.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    update();
}
