#pragma once

#include "quickmapitembase.h"
#include <geokit/geokit_global.h>

#include <QColor>
#include <QGeoCoordinate>
#include <QList>
#include <QPointF>
#include <QVariantList>

namespace geokit {

class GeoShapeRotation;
class QuickMapLineProperties;

// A shape drawn on the map from an outline of coordinates: filled and
// bordered when closed, a line when open, with smooth edges. The item covers
// the shape's bounding box, north up, turned with the map's bearing;
// neighbouring coordinates are joined the short way round, across the
// antimeridian when that is shorter. Its geometry is made for the outline and
// the zoom level: a pan or a turn of the map only moves and turns the item,
// and only a new outline, line width or zoom level makes it again.
class GEOKIT_EXPORT QuickMapShapeItem : public QuickMapItemBase
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~QuickMapShapeItem() override;

    // A path as QML and C++ give it: coordinates, or maps with "latitude",
    // "longitude" and "altitude"; other values read as invalid coordinates.
    static QList<QGeoCoordinate> coordinatesOf(const QVariantList &path);
    static QVariantList variantsOf(const QList<QGeoCoordinate> &path);

protected:
    explicit QuickMapShapeItem(bool closed, QQuickItem *parent = nullptr);

    virtual QList<QGeoCoordinate> outline() const = 0;
    // Subclasses call it when what outline() gives has changed.
    void outlineChanged();

    QColor fillColor() const { return m_fillColor; }
    // False, and nothing done, when the colour is the one already in use.
    bool setFillColor(const QColor &color);
    QuickMapLineProperties *lineProperties() const { return m_line; }

    void updateMapGeometry() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // Makes the shape's points in pixels of the zoom level, from the
    // outline's north-west corner.
    void makeGeometry(double zoomLevel);
    // Moves and turns the item for the map's view.
    void place(const QuickMap &map);

    const bool m_closed;
    QColor m_fillColor = Qt::transparent;
    QuickMapLineProperties *m_line;
    GeoShapeRotation *m_rotation;
    QList<QPointF> m_points;
    bool m_pointsChanged = true;
    bool m_outlineChanged = true;
    // The zoom level the points were made for; NaN before they are.
    double m_geometryZoom;
    // The outline's north-west corner and the middle of its width, in
    // Mercator units (x unwrapped), and the margin of the item around it in
    // pixels.
    QPointF m_origin;
    double m_middleX = 0;
    double m_margin = 0;
};

} // namespace geokit
