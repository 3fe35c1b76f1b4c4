#pragma once

#include "geokit_global.h"

#include <QList>
#include <QPointF>

namespace geokit {

// Turns the outlines of map shapes into triangles (three points each) for the
// scene graph's geometry nodes.
class GEOKIT_EXPORT GeoShapeTessellator
{
public:
    // Triangles covering a simple polygon, convex or not, in either winding.
    // A polygon that crosses itself is covered as well as it can be.
    static QList<QPointF> fill(const QList<QPointF> &polygon);
    // Triangles covering a line of that width along the points, with bevelled
    // joins; a closed line also joins the last point to the first.
    static QList<QPointF> stroke(const QList<QPointF> &points, double width, bool closed);
};

} // namespace geokit
