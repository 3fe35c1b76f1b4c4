/*
 * Converts between geographic positions and the columns and rows of a grid with 2^z tiles per
 * side, rows counted from the north. Positions first become fractions of the world, which
 * indexAt() turns into an index; the edge functions go the other way. A zoom out of range is
 * clamped in these conversions, but exists() and onGrid() reject it.
 */
#include "tilegrid.h"

#include "geoprojection.h"

#include <QGeoCoordinate>
#include <QPointF>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>

using geokit::GeoProjection;

namespace TileGrid {

namespace {

// The index of a position given as a fraction of the world, on the grid.
int indexAt(double fraction, int z)
{
    const qint64 last = qint64(tilesPerSide(z)) - 1;
    if (std::isnan(fraction))
        return 0;
    const double scaled = std::ldexp(fraction, clampZoom(z));
    if (scaled <= 0.0)
        return 0;
    // The far edge of the world belongs to the last tile: at z 3 a fraction of 1.0 scales to 8 and
    // is cut to 7.
    return int(std::min(qint64(scaled), last));
}

} // namespace

bool isSupportedZoom(int z)
{
    return z >= 0 && z <= maximumZoom;
}

int clampZoom(int z)
{
    return std::clamp(z, 0, maximumZoom);
}

int tilesPerSide(int z)
{
    return 1 << clampZoom(z);
}

bool exists(const TileKey &key)
{
    if (!isSupportedZoom(key.z))
        return false;
    const int n = tilesPerSide(key.z);
    return key.x >= 0 && key.x < n && key.y >= 0 && key.y < n;
}

int column(double longitude, int z)
{
    // Stops at the antimeridian where wrappedColumn() goes round: at z 2, longitude 190 gives
    // column 3 here and column 0 there.
    const double onWorld = std::clamp(longitude, -180.0, 180.0);
    return indexAt((onWorld + 180.0) / 360.0, z);
}

int wrappedColumn(double longitude, int z)
{
    if (!std::isfinite(longitude))
        return 0;
    // fmod() keeps the sign of its input, hence the correction: -190 gives -10, then 350, which is
    // column 3 at z 2.
    double east = std::fmod(longitude + 180.0, 360.0);
    if (east < 0)
        east += 360.0;
    return indexAt(east / 360.0, z);
}

int row(double latitude, int z)
{
    if (std::isnan(latitude))
        return 0;
    // Mercator runs to infinity at the poles, so latitudes beyond the limit fall in the first or
    // last row.
    const double onProjection = std::clamp(latitude, -GeoProjection::maximumLatitude, GeoProjection::maximumLatitude);
    return indexAt(GeoProjection::coordinateToMercator(QGeoCoordinate(onProjection, 0.0)).y(), z);
}

TileRange onGrid(qint64 minX, qint64 maxX, qint64 minY, qint64 maxY, int z)
{
    if (!isSupportedZoom(z))
        return {};
    const qint64 last = qint64(tilesPerSide(z)) - 1;
    const qint64 west = std::max<qint64>(minX, 0);
    const qint64 east = std::min(maxX, last);
    const qint64 north = std::max<qint64>(minY, 0);
    const qint64 south = std::min(maxY, last);
    // The range lies wholly off the grid.
    if (west > east || north > south)
        return {};
    return {int(west), int(east), int(north), int(south)};
}

TileRange onGrid(const TileRange &range, int z)
{
    return onGrid(range.minX, range.maxX, range.minY, range.maxY, z);
}

qint64 tileCount(const TileRange &range)
{
    if (range.isEmpty())
        return 0;
    // Both ends belong to the range, so columns 2 to 5 count as 4.
    qint64 count = 0;
    // Only a range far off the grid can pass 2^63; it counts as the most.
    if (qMulOverflow(qint64(range.maxX) - range.minX + 1, qint64(range.maxY) - range.minY + 1, &count))
        return std::numeric_limits<qint64>::max();
    return count;
}

double westEdge(qint64 x, int z)
{
    const int zoom = clampZoom(z);
    // An x equal to the number of tiles is allowed and gives the world's east edge, 180. At z 2, x
    // 3 gives 0.75 * 360 - 180 = 90.
    return std::ldexp(double(std::clamp<qint64>(x, 0, tilesPerSide(zoom))), -zoom) * 360.0 - 180.0;
}

double northEdge(qint64 y, int z)
{
    const int zoom = clampZoom(z);
    const double fraction = std::ldexp(double(std::clamp<qint64>(y, 0, tilesPerSide(zoom))), -zoom);
    return GeoProjection::mercatorToCoordinate(QPointF(0.5, fraction)).latitude();
}

TileEdges edges(const TileKey &key)
{
    TileEdges e;
    e.west = westEdge(key.x, key.z);
    // The east edge is the next column's west edge, so neighbours meet exactly; widening first
    // keeps the + 1 from overflowing.
    e.east = westEdge(qint64(key.x) + 1, key.z);
    e.north = northEdge(key.y, key.z);
    e.south = northEdge(qint64(key.y) + 1, key.z);
    return e;
}

} // namespace TileGrid
