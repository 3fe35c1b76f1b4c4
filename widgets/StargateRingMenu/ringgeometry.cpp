#include "ringgeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

RingGeometry::RingGeometry(const Layout &layout)
    : m_itemCount(layout.itemCount)
    , m_startAngle(layout.startAngle)
    , m_sweepAngle(layout.sweepAngle)
    , m_step(layout.sweepAngle / std::max(layout.itemCount, 1))
    , m_direction(layout.clockwise ? -1.0 : 1.0)
    , m_clockwise(layout.clockwise)
{
    // The outline is drawn on the outer circle: the ring keeps its width
    // inside the widget. The centre is a whole pixel, the same for the
    // painting and the hit test.
    const int inset = std::max(layout.borderWidth, 0);
    const QRect inner = layout.rect.adjusted(inset, inset, -inset, -inset);
    m_centre = QPointF(inner.x() + inner.width() / 2, inner.y() + inner.height() / 2);
    const int side = std::max(std::min(inner.width(), inner.height()), 0);
    m_outer = side / 2.0;
    m_inner = std::max(m_outer - layout.ringThickness, 8.0);
}

QPointF RingGeometry::pointAt(double angle, double radius) const
{
    const double radians = qDegreesToRadians(angle);
    return {m_centre.x() + std::cos(radians) * radius, m_centre.y() - std::sin(radians) * radius};
}

int RingGeometry::hitTest(const QPoint &point) const
{
    if (m_itemCount <= 0)
        return -1;
    const double dx = point.x() - m_centre.x();
    const double dy = point.y() - m_centre.y();
    const double distance = std::hypot(dx, dy);
    if (distance < m_inner || distance > m_outer)
        return -1;

    double relative = fold360(fold360(qRadiansToDegrees(std::atan2(-dy, dx))) - m_startAngle);
    if (m_clockwise)
        relative = fold360(360.0 - relative);
    // An empty sweep has no segment to hit (and no step to divide by); an
    // angle that is not a number hits nothing either.
    if (!(relative <= m_sweepAngle) || !(m_step > 0.0))
        return -1;
    return std::min(static_cast<int>(relative / m_step), m_itemCount - 1);
}

double RingGeometry::fold360(double angle)
{
    double folded = std::fmod(angle, 360.0);
    if (folded < 0.0)
        folded += 360.0;
    // fmod of a tiny negative value plus 360 rounds to 360 itself.
    if (folded >= 360.0)
        folded -= 360.0;
    return folded;
}

double RingGeometry::upright(double angle)
{
    double folded = std::fmod(angle, 360.0);
    if (folded < -180.0)
        folded += 360.0;
    if (folded >= 180.0)
        folded -= 360.0;
    if (folded > 90.0)
        folded -= 180.0;
    else if (folded < -90.0)
        folded += 180.0;
    return folded;
}

QRectF RingGeometry::square(double radius) const
{
    return {m_centre.x() - radius, m_centre.y() - radius, 2.0 * radius, 2.0 * radius};
}
