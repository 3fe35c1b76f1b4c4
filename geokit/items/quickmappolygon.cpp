/*
 * A closed path item that emits its colour signal only when setFillColor() reports a change.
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
        Q_EMIT colorChanged(color);
}

} // namespace geokit
