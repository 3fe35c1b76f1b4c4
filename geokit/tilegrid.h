#pragma once

#include <QtGlobal>

// The Web Mercator tile grid of the store: at zoom z, 2^z columns growing
// eastwards from longitude -180 and 2^z rows growing southwards from the
// projection's northern edge. Every index handed out lies on the grid, so no
// zone ever names a tile that cannot exist, and every count is taken in 64
// bits (a whole level at the deepest zoom holds 2^60 tiles).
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

bool isSupportedZoom(int z);

// The column and row of the tile holding a point, the point first brought
// onto the grid (longitude within -180..180, latitude within the projection's
// +-85.0511 degrees). Z must be supported.
int column(double longitude, int z);
int row(double latitude, int z);

// The part of the range given (in 64 bits, so that scaled bounds never wrap)
// that lies on the grid at Z; empty when none does or Z is not supported.
TileRange onGrid(qint64 minX, qint64 maxX, qint64 minY, qint64 maxY, int z);
TileRange onGrid(const TileRange &range, int z);

// Tiles in the range: 0 for an empty one.
qint64 tileCount(const TileRange &range);

// Edges of a column or row in degrees: the west edge of column X, the north
// edge of row Y. The east edge of column x is westEdge(x + 1), the south edge
// of row y is northEdge(y + 1). An edge off the grid is taken as the grid's
// own edge on that side.
double westEdge(qint64 x, int z);
double northEdge(qint64 y, int z);

} // namespace TileGrid
