#pragma once

#include <geokit/geokit_global.h>

#include <QHashFunctions>
#include <QtGlobal>

// One tile of the Web Mercator grid: at zoom z, 2^z columns growing eastwards
// from longitude -180 and 2^z rows growing southwards from the projection's
// northern edge.
struct TileKey
{
    int z = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TileKey &, const TileKey &) = default;
};

inline size_t qHash(const TileKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.z, key.x, key.y);
}

// Edges of a tile, in degrees.
struct TileEdges
{
    double south = 0;
    double north = 0;
    double west = 0;
    double east = 0;
};

// Tile arithmetic on that grid, shared by the map's tile services and the
// tile plug-in's store. Every index handed out lies on the grid, so no caller
// ever names a tile that cannot exist, and every count is taken in 64 bits (a
// whole level at the deepest zoom holds 2^60 tiles).
namespace TileGrid {

// 2^z must fit a signed 32-bit index.
inline constexpr int maximumZoom = 30;

// An inclusive range of columns and rows at one zoom level; empty when a
// minimum lies past its maximum.
struct TileRange
{
    int minX = 0;
    int maxX = -1;
    int minY = 0;
    int maxY = -1;

    bool isEmpty() const { return minX > maxX || minY > maxY; }
    bool contains(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    bool operator==(const TileRange &) const = default;
};

GEOKIT_EXPORT bool isSupportedZoom(int z);
GEOKIT_EXPORT int clampZoom(int z);
// 2^z columns (and rows), Z first limited to the supported zooms.
GEOKIT_EXPORT int tilesPerSide(int z);
GEOKIT_EXPORT bool exists(const TileKey &key);

// The column and row of the tile holding a point, the point first brought
// onto the grid (longitude within -180..180, so 180 is the last column;
// latitude within the projection's +-85.0511 degrees) and Z limited to the
// supported zooms. A coordinate that is no number gives 0.
GEOKIT_EXPORT int column(double longitude, int z);
GEOKIT_EXPORT int row(double latitude, int z);
// The column of a longitude taken modulo 360, so 180 is column 0 again; 0
// when the longitude is not finite.
GEOKIT_EXPORT int wrappedColumn(double longitude, int z);

// The part of the range given (in 64 bits, so that scaled bounds never wrap)
// that lies on the grid at Z; empty when none does or Z is not supported.
GEOKIT_EXPORT TileRange onGrid(qint64 minX, qint64 maxX, qint64 minY, qint64 maxY, int z);
GEOKIT_EXPORT TileRange onGrid(const TileRange &range, int z);

// Tiles in the range: 0 for an empty one.
GEOKIT_EXPORT qint64 tileCount(const TileRange &range);

// Edges of a column or row in degrees: the west edge of column X, the north
// edge of row Y. The east edge of column x is westEdge(x + 1), the south edge
// of row y is northEdge(y + 1). An edge off the grid is taken as the grid's
// own edge on that side.
GEOKIT_EXPORT double westEdge(qint64 x, int z);
GEOKIT_EXPORT double northEdge(qint64 y, int z);
GEOKIT_EXPORT TileEdges edges(const TileKey &key);

} // namespace TileGrid
