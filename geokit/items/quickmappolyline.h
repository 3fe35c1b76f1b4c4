/*
 * Offers the open path shape to QML as MapPolyline; its look is set through line alone, as an open
 * shape is drawn without a fill.
 */
#pragma once

#include "quickmappathitem.h"
#include <geokit/geokit_global.h>

namespace geokit {

// A line through coordinates on the map.
class GEOKIT_EXPORT QuickMapPolyline : public QuickMapPathItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapPolyline)
    Q_MOC_INCLUDE("quickmaplineproperties.h")
    Q_PROPERTY(geokit::QuickMapLineProperties *line READ line CONSTANT)

public:
    explicit QuickMapPolyline(QQuickItem *parent = nullptr);
    ~QuickMapPolyline() override;

    QuickMapLineProperties *line() const { return lineProperties(); }
};

} // namespace geokit
