/*
 * Converts between coordinates, Mercator positions and item positions, and lists the tiles a
 * viewport touches. A coordinate goes through coordinateToMercator() and then
 * mercatorToItemPosition(), which shifts, scales and turns it; the way back undoes these steps in
 * reverse. setCameraData() derives the centre, the scale and the bearing's sine and cosine once,
 * and the conversions read those stored values, so they must change together. tileSlots() picks
 * tiles from the turned viewport but gives unturned squares, to be drawn through
 * bearingTransform().
 */
#include "geoprojection.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace geokit {

namespace {

// Beyond this many tiles a viewport is not drawn tile by tile: it cannot
// happen with tiles at least 256 pixels wide on any real screen.
constexpr qsizetype maximumTileSlots = 16384;

// Brings x into the one world from 0 to 1. floor() rounds towards minus infinity, so negative
// values wrap too: -0.25 becomes 0.75 and 1.25 becomes 0.25.
double wrapUnit(double x)
{
    return x - std::floor(x);
}

} // namespace

QPointF GeoProjection::coordinateToMercator(const QGeoCoordinate &coordinate)
{
    // The poles lie at infinity in Mercator, so the latitude is held to where y reaches 0 or 1: a
    // coordinate at 90 degrees north lands on the top edge.
    const double latitude = std::clamp(coordinate.latitude(), -maximumLatitude, maximumLatitude);
    const double x = wrapUnit((coordinate.longitude() + 180.0) / 360.0);
    const double phi = qDegreesToRadians(latitude);
    const double y = (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / M_PI) / 2.0;
    return {x, y};
}

QGeoCoordinate GeoProjection::mercatorToCoordinate(const QPointF &mercator)
{
    const double longitude = wrapUnit(mercator.x()) * 360.0 - 180.0;
    const double latitude = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * mercator.y()))));
    return QGeoCoordinate(latitude, longitude);
}

double GeoProjection::worldSize(double zoomLevel)
{
    return tileSize * std::exp2(zoomLevel);
}

void GeoProjection::setCameraData(const GeoCameraData &camera)
{
    m_camera = camera;
    m_centerMercator = coordinateToMercator(camera.center());
    m_scale = worldSize(camera.zoomLevel());
    const double bearing = qDegreesToRadians(camera.bearing());
    m_cos = std::cos(bearing);
    m_sin = std::sin(bearing);
}

void GeoProjection::setViewportSize(const QSizeF &size)
{
    m_viewportSize = size;
}

QPointF GeoProjection::mercatorToItemPosition(const QPointF &mercator, bool wrap) const
{
    double dx = mercator.x() - m_centerMercator.x();
    // Takes away the nearest whole number of worlds, leaving -0.5 to 0.5. With the centre at 0.05
    // and a point at 0.95, dx is 0.9 and becomes -0.1: the point shows just west of the centre,
    // across the antimeridian.
    if (wrap)
        dx -= std::floor(dx + 0.5);
    dx *= m_scale;
    const double dy = (mercator.y() - m_centerMercator.y()) * m_scale;
    // Turns by minus the bearing: at bearing 90 a point 10 pixels east of the centre lands 10
    // pixels above it.
    return {m_viewportSize.width() / 2.0 + dx * m_cos + dy * m_sin,
            m_viewportSize.height() / 2.0 - dx * m_sin + dy * m_cos};
}

QPointF GeoProjection::itemPositionToMercator(const QPointF &position) const
{
    const double px = position.x() - m_viewportSize.width() / 2.0;
    const double py = position.y() - m_viewportSize.height() / 2.0;
    // The inverse of the turn in mercatorToItemPosition(): the sine terms must keep opposite signs
    // in the two.
    const double dx = px * m_cos - py * m_sin;
    const double dy = px * m_sin + py * m_cos;
    return {m_centerMercator.x() + dx / m_scale, m_centerMercator.y() + dy / m_scale};
}

bool GeoProjection::insideViewport(const QPointF &position) const
{
    // The edges belong to the viewport, give or take the rounding of a
    // conversion there and back.
    constexpr double slack = 1e-6;
    return position.x() >= -slack && position.x() <= m_viewportSize.width() + slack && position.y() >= -slack
           && position.y() <= m_viewportSize.height() + slack;
}

QPointF GeoProjection::coordinateToItemPosition(const QGeoCoordinate &coordinate, bool clipToViewport) const
{
    const QPointF nowhere(qQNaN(), qQNaN());
    if (!coordinate.isValid())
        return nowhere;
    const QPointF position = mercatorToItemPosition(coordinateToMercator(coordinate));
    if (clipToViewport && !insideViewport(position))
        return nowhere;
    return position;
}

QGeoCoordinate GeoProjection::itemPositionToCoordinate(const QPointF &position, bool clipToViewport) const
{
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return {};
    if (clipToViewport && !insideViewport(position))
        return {};
    return mercatorToCoordinate(itemPositionToMercator(position));
}

QGeoPolygon GeoProjection::visibleRegion() const
{
    if (m_viewportSize.isEmpty())
        return {};
    const double w = m_viewportSize.width();
    const double h = m_viewportSize.height();
    // Corners north or south of the world still give latitudes, beyond maximumLatitude, since the
    // inverse formula has no limit there.
    return QGeoPolygon({itemPositionToCoordinate({0, 0}, false), itemPositionToCoordinate({w, 0}, false),
                        itemPositionToCoordinate({w, h}, false), itemPositionToCoordinate({0, h}, false)});
}

QTransform GeoProjection::bearingTransform() const
{
    const double cx = m_viewportSize.width() / 2.0;
    const double cy = m_viewportSize.height() / 2.0;
    QTransform transform;
    // QTransform applies the last call first: the centre moves to the origin, the turn happens
    // there, and the centre moves back.
    transform.translate(cx, cy);
    transform.rotate(-m_camera.bearing());
    transform.translate(-cx, -cy);
    return transform;
}

QList<GeoProjection::TileSlot> GeoProjection::tileSlots(int tileZoom) const
{
    QList<TileSlot> tiles;
    // Past level 30 the number of columns, 2^31 and up, would not fit an int.
    if (m_viewportSize.isEmpty() || tileZoom < 0 || tileZoom > 30)
        return tiles;

    const double n = std::exp2(tileZoom);
    const double w = m_viewportSize.width();
    const double h = m_viewportSize.height();
    const QPointF corners[4] = {itemPositionToMercator({0, 0}) * n, itemPositionToMercator({w, 0}) * n,
                                itemPositionToMercator({w, h}) * n, itemPositionToMercator({0, h}) * n};

    double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPointF &c : corners) {
        minX = std::min(minX, c.x());
        maxX = std::max(maxX, c.x());
        minY = std::min(minY, c.y());
        maxY = std::max(maxY, c.y());
    }
    const int lastRow = int(n) - 1;
    // Columns are left unclamped, as the world repeats sideways, while rows stop at its top and
    // bottom. The last index is ceil minus one, so that an edge right on a tile border adds no
    // tile: maxX 4.0 gives column 3, 4.2 gives 4.
    const int x0 = int(std::floor(minX));
    const int x1 = int(std::ceil(maxX)) - 1;
    const int y0 = std::max(0, int(std::floor(minY)));
    const int y1 = std::min(lastRow, int(std::ceil(maxY)) - 1);
    if (x1 < x0 || y1 < y0 || qsizetype(x1 - x0 + 1) * (y1 - y0 + 1) > maximumTileSlots)
        return tiles;

    // A turned viewport is a parallelogram in tile space: tiles of its
    // bounding box that lie wholly outside it are left out, by projecting
    // both shapes on the normals of its two edge directions.
    const bool turned = std::abs(m_sin) > 1e-9 && std::abs(m_cos) > 1e-9;
    QPointF axes[2];
    double quadMin[2] = {0, 0}, quadMax[2] = {0, 0};
    if (turned) {
        for (int k = 0; k < 2; ++k) {
            const QPointF edge = corners[k + 1] - corners[k];
            axes[k] = QPointF(-edge.y(), edge.x());
            quadMin[k] = quadMax[k] = QPointF::dotProduct(corners[0], axes[k]);
            for (const QPointF &c : corners) {
                const double d = QPointF::dotProduct(c, axes[k]);
                quadMin[k] = std::min(quadMin[k], d);
                quadMax[k] = std::max(quadMax[k], d);
            }
        }
    }

    // A tile's size in the item follows the camera's zoom, not just the tile level: tiles of level
    // 10 at zoom 10.5 are about 362 pixels wide.
    const double tilePixels = m_scale / n;
    // The item position of the world's north-west corner before the turn.
    const double cx = w / 2.0 - m_centerMercator.x() * m_scale;
    const double cy = h / 2.0 - m_centerMercator.y() * m_scale;
    tiles.reserve((x1 - x0 + 1) * (y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (turned) {
                bool separated = false;
                for (int k = 0; k < 2 && !separated; ++k) {
                    double tMin = 0, tMax = 0;
                    for (int corner = 0; corner < 4; ++corner) {
                        const QPointF p(x + (corner & 1), y + (corner >> 1));
                        const double d = QPointF::dotProduct(p, axes[k]);
                        tMin = corner == 0 ? d : std::min(tMin, d);
                        tMax = corner == 0 ? d : std::max(tMax, d);
                    }
                    // Tiles that merely touch the viewport's edge count as outside. The tolerance
                    // grows with the size of the projections, as their rounding error does.
                    const double epsilon = 1e-9 * (std::abs(quadMax[k]) + 1.0);
                    separated = tMax <= quadMin[k] + epsilon || tMin >= quadMax[k] - epsilon;
                }
                if (separated)
                    continue;
            }
            // Each edge is computed from the tile's own index, so
            // neighbouring tiles share their edges exactly.
            const QPointF topLeft(cx + x * tilePixels, cy + y * tilePixels);
            const QPointF bottomRight(cx + (x + 1) * tilePixels, cy + (y + 1) * tilePixels);
            tiles.append({x, y, QRectF(topLeft, bottomRight)});
        }
    }
    return tiles;
}

} // namespace geokit
