#pragma once

#include <geokit/geokit_global.h>
#include <geokit/providers/geocameradata.h>

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

namespace geokit {

// Web Mercator seen through a camera. Mercator positions run from 0 to 1 west
// to east and north to south; the world is 256 x 2^zoom pixels wide and ends
// at the latitudes +-85.05112878. Item positions are those of the map item:
// the camera's centre sits in the middle of the viewport and the map turns
// about it by the bearing. Positions are computed relative to the centre, so
// that they keep their precision at the deepest zoom levels.
class GEOKIT_EXPORT GeoProjection
{
public:
    static constexpr double maximumLatitude = 85.05112878;
    static constexpr double tileSize = 256.0;

    // A tile of the viewport: its column (not wrapped: columns left of the
    // antimeridian are negative or past the last one) and row at the tile
    // zoom level, and its square in item positions before the bearing turns
    // the map about the viewport's centre.
    struct TileSlot
    {
        int x = 0;
        int y = 0;
        QRectF rect;
    };

    static QPointF coordinateToMercator(const QGeoCoordinate &coordinate);
    static QGeoCoordinate mercatorToCoordinate(const QPointF &mercator);
    static double worldSize(double zoomLevel);

    GeoProjection() = default;

    void setCameraData(const GeoCameraData &camera);
    GeoCameraData cameraData() const { return m_camera; }
    void setViewportSize(const QSizeF &size);
    QSizeF viewportSize() const { return m_viewportSize; }

    QPointF centerMercator() const { return m_centerMercator; }

    // The item position of a Mercator position; with wrapping, that of the
    // copy of the world nearest to the centre.
    QPointF mercatorToItemPosition(const QPointF &mercator, bool wrap = true) const;
    // The Mercator position under an item position, x not wrapped.
    QPointF itemPositionToMercator(const QPointF &position) const;

    // With clipping, a position outside the viewport (edges included in it)
    // gives NaN coordinates, and an invalid coordinate.
    QPointF coordinateToItemPosition(const QGeoCoordinate &coordinate, bool clipToViewport = true) const;
    QGeoCoordinate itemPositionToCoordinate(const QPointF &position, bool clipToViewport = true) const;

    // The viewport's four corners, clockwise from the top left; invalid for an
    // empty viewport.
    QGeoPolygon visibleRegion() const;

    // The rotation of the map about the viewport's centre.
    QTransform bearingTransform() const;

    // The tiles of the tile zoom level that the viewport shows, in row order.
    QList<TileSlot> tileSlots(int tileZoom) const;

private:
    bool insideViewport(const QPointF &position) const;

    GeoCameraData m_camera;
    QSizeF m_viewportSize;
    QPointF m_centerMercator {0.5, 0.5};
    double m_scale = tileSize;
    double m_cos = 1.0;
    double m_sin = 0.0;
};

} // namespace geokit
