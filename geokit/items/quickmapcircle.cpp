/*
 * Turns a centre and a radius into a ring of coordinates for the shape base class. The setters
 * ignore an equal value and call outlineChanged() before they emit their own signal; outline()
 * computes the points afresh at each call.
 */
#include "quickmapcircle.h"

#include <cmath>

namespace geokit {

namespace {
constexpr int circlePoints = 128;
}

QuickMapCircle::QuickMapCircle(QQuickItem *parent)
    : QuickMapShapeItem(true, parent)
{
}

QuickMapCircle::~QuickMapCircle() = default;

void QuickMapCircle::setCenter(const QGeoCoordinate &center)
{
    if (m_center == center)
        return;
    m_center = center;
    outlineChanged();
    Q_EMIT centerChanged(center);
}

void QuickMapCircle::setRadius(qreal radius)
{
    if (m_radius == radius)
        return;
    m_radius = radius;
    outlineChanged();
    Q_EMIT radiusChanged(radius);
}

void QuickMapCircle::setColor(const QColor &color)
{
    if (setFillColor(color))
        Q_EMIT colorChanged(color);
}

QList<QGeoCoordinate> QuickMapCircle::outline() const
{
    // !(m_radius > 0) also catches NaN, which a test for <= 0 would let through.
    if (!m_center.isValid() || !(m_radius > 0) || !std::isfinite(m_radius))
        return {};
    QList<QGeoCoordinate> points;
    points.reserve(circlePoints);
    // The step is 360 / 128 = 2.8125 degrees, so i = 32 lies at azimuth 90, due east. The first
    // point is not repeated at the end.
    for (int i = 0; i < circlePoints; ++i)
        points.append(m_center.atDistanceAndAzimuth(m_radius, 360.0 * i / circlePoints));
    return points;
}

} // namespace geokit
