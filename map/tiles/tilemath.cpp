/*
 * Turns longitudes and latitudes into tile indices, and tile indices back into edges in degrees.
 * Each conversion takes the tile count of a limited zoom, computes a fraction of the map's width
 * or height, scales it by that count and floors it within the valid indices.
 */
#include "tilemath.h"

#include <algorithm>
#include <cmath>

namespace {

int limitIndex(double index, int n)
{
    // The limit is applied while the index is still a double, because casting a double beyond
    // int's range is undefined.
    return int(std::clamp(std::floor(index), 0.0, double(n - 1)));
}

double rowLatitude(int y, int n)
{
    return std::atan(std::sinh(M_PI - 2.0 * M_PI * y / n)) * 180.0 / M_PI;
}

} // namespace

int TileMath::clampZoom(int z)
{
    return std::clamp(z, 0, maxZoom);
}

int TileMath::tileCount(int z)
{
    return 1 << clampZoom(z);
}

bool TileMath::exists(const TileKey &key)
{
    if (key.z < 0 || key.z > maxZoom)
        return false;
    const int n = tileCount(key.z);
    return key.x >= 0 && key.x < n && key.y >= 0 && key.y < n;
}

int TileMath::wrappedColumn(double longitude, int z)
{
    if (!std::isfinite(longitude))
        return 0;
    // fmod keeps the sign of its first argument: -190 gives -10, which becomes 350, the column
    // position of 170° east.
    double e = std::fmod(longitude + 180.0, 360.0);
    if (e < 0)
        e += 360.0;
    const int n = tileCount(z);
    return limitIndex(e / 360.0 * n, n);
}

int TileMath::clampedColumn(double longitude, int z)
{
    if (!std::isfinite(longitude))
        return 0;
    const int n = tileCount(z);
    return limitIndex((std::clamp(longitude, -180.0, 180.0) + 180.0) / 360.0 * n, n);
}

int TileMath::row(double latitude, int z)
{
    if (!std::isfinite(latitude))
        return 0;
    const double phi = std::clamp(latitude, -maxLatitude, maxLatitude) * M_PI / 180.0;
    const int n = tileCount(z);
    // On the equator the logarithm is 0, so zoom 1 gives 0.5 * 2 = 1, the row just south of it.
    return limitIndex((1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / M_PI) * 0.5 * n, n);
}

TileEdges TileMath::edges(const TileKey &key)
{
    const int n = tileCount(key.z);
    TileEdges e;
    e.west = double(key.x) / n * 360.0 - 180.0;
    e.east = double(key.x + 1) / n * 360.0 - 180.0;
    e.north = rowLatitude(key.y, n);
    e.south = rowLatitude(key.y + 1, n);
    return e;
}
