#pragma once

#include <QHashFunctions>

// One tile of the web-map tiling: 2^z x 2^z tiles, x counted from 0 at 180°
// west, y from 0 at the northern edge.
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

// Web Mercator tile arithmetic. Latitudes are limited to the projection's
// range and indices to the tiles of their zoom, so no caller can name a tile
// that does not exist.
namespace TileMath {

inline constexpr double maxLatitude = 85.05112877980659;
// The deepest zoom whose tile indices still fit an int.
inline constexpr int maxZoom = 30;

// 2^z, for z limited to [0, maxZoom].
int tileCount(int z);
int clampZoom(int z);
bool exists(const TileKey &key);

// Column of a longitude taken modulo 360°, so 180° is column 0; 0 when the
// longitude is not finite.
int wrappedColumn(double longitude, int z);
// Column of a longitude limited to [-180°, 180°], so 180° is the last column;
// 0 when the longitude is not finite.
int clampedColumn(double longitude, int z);
// Row of a latitude limited to the projection's range; 0 when not finite.
int row(double latitude, int z);

TileEdges edges(const TileKey &key);

} // namespace TileMath
