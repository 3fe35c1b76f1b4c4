/*
 * An open path item: its ends are not joined and nothing is filled.
 */
#include "quickmappolyline.h"

namespace geokit {

QuickMapPolyline::QuickMapPolyline(QQuickItem *parent)
    : QuickMapPathItem(false, parent)
{
}

QuickMapPolyline::~QuickMapPolyline() = default;

} // namespace geokit
