/*
 * Turns the list set from QML into coordinates and back. The comparison comes after the
 * conversion, so an equal path neither remakes the shape nor emits.
 */
#include "quickmappathitem.h"

namespace geokit {

QuickMapPathItem::QuickMapPathItem(bool closed, QQuickItem *parent)
    : QuickMapShapeItem(closed, parent)
{
}

QuickMapPathItem::~QuickMapPathItem() = default;

QVariantList QuickMapPathItem::path() const
{
    return variantsOf(m_path);
}

void QuickMapPathItem::setPath(const QVariantList &path)
{
    const QList<QGeoCoordinate> coordinates = coordinatesOf(path);
    if (m_path == coordinates)
        return;
    m_path = coordinates;
    outlineChanged();
    Q_EMIT pathChanged();
}

} // namespace geokit
