/*
 * Passes the polygon's colour on to the shared fill colour and signals only when it changed.
 */
#include "quickmappolygon.h"

namespace geokit {

QuickMapPolygon::QuickMapPolygon(QQuickItem *parent)
    : QuickMapPathItem(true, parent)
{
}

QuickMapPolygon::~QuickMapPolygon() = default;

void QuickMapPolygon::setColor(const QColor &color)
{
    if (setFillColor(color))
        emit colorChanged(color);
}

} // namespace geokit
