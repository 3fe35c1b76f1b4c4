/*
 * Stores the line's path and schedules new geometry when the converted coordinates differ.
 */
#include "quickmappolyline.h"

namespace geokit {

QuickMapPolyline::QuickMapPolyline(QQuickItem *parent)
    : QuickMapShapeItem(false, parent)
{
}

QuickMapPolyline::~QuickMapPolyline() = default;

QVariantList QuickMapPolyline::path() const
{
    return variantsOf(m_path);
}

void QuickMapPolyline::setPath(const QVariantList &path)
{
    const QList<QGeoCoordinate> coordinates = coordinatesOf(path);
    if (m_path == coordinates)
        return;
    m_path = coordinates;
    // polish() runs its work before the next frame, so several path changes within one frame share
    // one pass.
    polish();
    emit pathChanged();
}

} // namespace geokit
