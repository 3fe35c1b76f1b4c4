#include "quickmappolygon.h"

namespace geokit {

QuickMapPolygon::QuickMapPolygon(QQuickItem *parent)
    : QuickMapShapeItem(true, parent)
{
}

QuickMapPolygon::~QuickMapPolygon() = default;

QVariantList QuickMapPolygon::path() const
{
    return variantsOf(m_path);
}

void QuickMapPolygon::setPath(const QVariantList &path)
{
    const QList<QGeoCoordinate> coordinates = coordinatesOf(path);
    if (m_path == coordinates)
        return;
    m_path = coordinates;
    polish();
    emit pathChanged();
}

void QuickMapPolygon::setColor(const QColor &color)
{
    if (fillColor() == color)
        return;
    setFillColor(color);
    emit colorChanged(color);
}

} // namespace geokit
