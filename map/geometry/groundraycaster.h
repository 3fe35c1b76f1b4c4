#pragma once

#include <QGeoCoordinate>
#include <QVector3D>

class ElevationTiledCache;

// Where a ray from the carrier meets the ground.
struct RayHit
{
    bool hit = false;
    QGeoCoordinate point;
    double distance = 0;     // metres along the ray
    int groundElevation = 0; // whole metres; ElevationTiledCache::unknownWholeMetres when unknown
};

// Casts rays onto the ground: a sphere of the Earth's mean radius raised by
// the terrain heights of the elevation cache. Earth-centred positions are
// single precision (about half a metre at the surface); ray parameters and
// distances are doubles.
class GroundRaycaster
{
public:
    static constexpr double earthRadius = 6371000.0;

    explicit GroundRaycaster(ElevationTiledCache *terrain);

    // direction is in the East-North-Up frame at origin. An origin without
    // altitude, or at or under the ground, misses.
    RayHit cast(const QGeoCoordinate &origin, const QVector3D &direction) const;

private:
    // Height above the terrain, an unknown terrain height counting as 0.
    double heightAboveGround(const QVector3D &position) const;
    double groundLevel(double latitude, double longitude) const;
    int terrainAt(double latitude, double longitude) const;

    ElevationTiledCache *m_terrain;
};
