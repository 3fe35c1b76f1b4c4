#pragma once

#include <geokit/geokit_global.h>

#include <QList>
#include <QPointF>

namespace geokit {

// Turns the outlines of map shapes into triangles (three points each) for the
// scene graph's geometry nodes.
class GEOKIT_EXPORT GeoShapeTessellator
{
public:
    // Triangles whose corners each carry a coverage from 0 to 1. Their edges
    // fade out over one pixel, which draws them smooth without multisampling.
    struct Mesh
    {
        QList<QPointF> points;
        QList<float> coverage;
    };

    // Triangles covering a simple polygon, convex or not, in either winding.
    // A polygon that crosses itself is covered as well as it can be.
    static QList<QPointF> fill(const QList<QPointF> &polygon);
    // Triangles covering a line of that width along the points, with bevelled
    // joins; a closed line also joins the last point to the first.
    static QList<QPointF> stroke(const QList<QPointF> &points, double width, bool closed);

    // The fill, with a fringe one pixel wide outside its outline.
    static Mesh smoothFill(const QList<QPointF> &polygon);
    // The line, its sides fading out over the last pixel on each side; a
    // line thinner than a pixel is drawn one pixel wide, as faint as it is
    // thin.
    static Mesh smoothStroke(const QList<QPointF> &points, double width, bool closed);
};

} // namespace geokit
