/*
 * Builds a closed shape from two corners. A new corner marks the outline as changed, while a new
 * colour goes through setFillColor() and leaves the geometry alone.
 */
#include "quickmaprectangle.h"

namespace geokit {

QuickMapRectangle::QuickMapRectangle(QQuickItem *parent)
    : QuickMapShapeItem(true, parent)
{
}

QuickMapRectangle::~QuickMapRectangle() = default;

void QuickMapRectangle::setTopLeft(const QGeoCoordinate &topLeft)
{
    if (m_topLeft == topLeft)
        return;
    m_topLeft = topLeft;
    outlineChanged();
    Q_EMIT topLeftChanged(topLeft);
}

void QuickMapRectangle::setBottomRight(const QGeoCoordinate &bottomRight)
{
    if (m_bottomRight == bottomRight)
        return;
    m_bottomRight = bottomRight;
    outlineChanged();
    Q_EMIT bottomRightChanged(bottomRight);
}

void QuickMapRectangle::setColor(const QColor &color)
{
    if (setFillColor(color))
        Q_EMIT colorChanged(color);
}

QList<QGeoCoordinate> QuickMapRectangle::outline() const
{
    // With no outline the base class empties the shape, so a half-set rectangle is not drawn.
    if (!m_topLeft.isValid() || !m_bottomRight.isValid())
        return {};
    // Corners (50, 10) and (40, 20) give (50, 10), (50, 20), (40, 20), (40, 10).
    return {m_topLeft, QGeoCoordinate(m_topLeft.latitude(), m_bottomRight.longitude()), m_bottomRight,
            QGeoCoordinate(m_bottomRight.latitude(), m_topLeft.longitude())};
}

} // namespace geokit
