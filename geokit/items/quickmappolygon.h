/*
 * Offers the closed path shape to QML as MapPolygon with a fill colour and a border; the base
 * classes hold the path and do the drawing.
 */
#pragma once

#include "quickmappathitem.h"
#include <geokit/geokit_global.h>

namespace geokit {

// A filled polygon on the map.
class GEOKIT_EXPORT QuickMapPolygon : public QuickMapPathItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapPolygon)
    Q_MOC_INCLUDE("quickmaplineproperties.h")
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(geokit::QuickMapLineProperties *border READ border CONSTANT)

public:
    explicit QuickMapPolygon(QQuickItem *parent = nullptr);
    ~QuickMapPolygon() override;

    QColor color() const { return fillColor(); }
    void setColor(const QColor &color);
    // CONSTANT, as QML sets the width and colour on this object and cannot put another in its
    // place.
    QuickMapLineProperties *border() const { return lineProperties(); }

Q_SIGNALS:
    void colorChanged(const QColor &color);
};

} // namespace geokit
