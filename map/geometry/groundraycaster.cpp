/*
 * Finds where a ray meets the terrain. cast works in Earth-centred vectors: it crosses the ray
 * with a sphere in closed form, then halves the stretch between the carrier and that crossing
 * until the height above the terrain is small. earthCentred and geographic convert between the two
 * kinds of position, and the elevation cache supplies the terrain heights for both the search and
 * the result.
 */
#include "groundraycaster.h"

#include "camerageometry.h"

#include <map/tiles/elevationtiledcache.h>

#include <cmath>

namespace {

// R squared: the sphere the ray is first crossed with.
constexpr double earthRadiusSquared = 4.0589641e13;
// Height given to a position that has no latitude or longitude; being large and positive, it makes
// the search treat the position as above ground.
constexpr double noGroundBelow = 1e9;
constexpr double degrees = 180.0 / M_PI;
constexpr double radians = M_PI / 180.0;

QVector3D earthCentred(double latitude, double longitude, double altitude)
{
    const double phi = latitude * radians;
    const double lambda = longitude * radians;
    const double r = GroundRaycaster::earthRadius + altitude;
    return QVector3D(float(r * std::cos(phi) * std::cos(lambda)), float(r * std::cos(phi) * std::sin(lambda)),
                     float(r * std::sin(phi)));
}

struct Geographic
{
    bool valid = false;
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
};

Geographic geographic(const QVector3D &p)
{
    const double x = p.x();
    const double y = p.y();
    const double z = p.z();
    const double d = std::sqrt(x * x + y * y + z * z);
    // Near the Earth's centre the angles mean nothing; the negated test rejects NaN too.
    if (!(d > 1))
        return {};
    return {true, std::asin(z / d) * degrees, std::atan2(y, x) * degrees, d - GroundRaycaster::earthRadius};
}

// Rebuilds the local east, north and up axes in Earth-centred terms and sums them by the
// components of local. At latitude 0, longitude 0, east is +y, north is +z and up is +x.
QVector3D earthDirection(const QVector3D &local, double latitude, double longitude)
{
    const double phi = latitude * radians;
    const double lambda = longitude * radians;
    const QVector3D e(float(-std::sin(lambda)), float(std::cos(lambda)), 0.0f);
    const QVector3D n(float(-std::sin(phi) * std::cos(lambda)), float(-std::sin(phi) * std::sin(lambda)),
                      float(std::cos(phi)));
    const QVector3D u(float(std::cos(phi) * std::cos(lambda)), float(std::cos(phi) * std::sin(lambda)),
                      float(std::sin(phi)));
    return local.x() * e + local.y() * n + local.z() * u;
}

double dot(const QVector3D &a, const QVector3D &b)
{
    // Widened before multiplying: near 4e13 neighbouring floats lie about 4 million apart, which
    // would swamp the difference of squares in cast.
    return double(a.x()) * b.x() + double(a.y()) * b.y() + double(a.z()) * b.z();
}

QVector3D along(const QVector3D &origin, const QVector3D &direction, double t)
{
    return origin + float(t) * direction;
}

} // namespace

GroundRaycaster::GroundRaycaster(ElevationTiledCache *terrain)
    : m_terrain(terrain)
{
}

int GroundRaycaster::terrainAt(double latitude, double longitude) const
{
    return ElevationTiledCache::wholeMetres(m_terrain->elevationAt(QGeoCoordinate(latitude, longitude)));
}

double GroundRaycaster::groundLevel(double latitude, double longitude) const
{
    const int terrain = terrainAt(latitude, longitude);
    return terrain == ElevationTiledCache::unknownWholeMetres ? 0 : terrain;
}

double GroundRaycaster::heightAboveGround(const QVector3D &position) const
{
    const Geographic g = geographic(position);
    if (!g.valid)
        return noGroundBelow;
    return g.altitude - groundLevel(g.latitude, g.longitude);
}

RayHit GroundRaycaster::cast(const QGeoCoordinate &origin, const QVector3D &direction) const
{
    if (!origin.isValid())
        return {};
    const QVector3D o = earthCentred(origin.latitude(), origin.longitude(), origin.altitude());
    const QVector3D d = CameraGeometry::normalised(earthDirection(direction, origin.latitude(), origin.longitude()));

    // Solves t² + bt + c = 0 with c = |o|² - R²; the leading coefficient is 1 because d has unit
    // length.
    const double b = 2.0 * dot(d, o);
    const double disc = b * b - 4.0 * (dot(o, o) - earthRadiusSquared);
    // Negative when the ray's line passes beside the sphere, NaN when the origin has no altitude;
    // both miss.
    if (!(disc >= 0))
        return {};
    const double t1 = (-b - std::sqrt(disc)) / 2.0;
    const double t2 = (std::sqrt(disc) - b) / 2.0;
    double ts;
    // From outside the sphere the smaller root is the near side. A carrier below sphere level, as
    // over a depression, lies inside it and has one positive root.
    if (t1 > 0 && t2 > 0)
        ts = std::min(t1, t2);
    else if (t1 > 0)
        ts = t1;
    else if (t2 > 0)
        ts = t2;
    else
        return {};

    const auto h = [&](double t) { return heightAboveGround(along(o, d, t)); };
    // The carrier's own height is taken from its coordinate, not from the
    // single-precision position, so that a carrier exactly on the ground
    // misses; so does one without altitude (a NaN height).
    if (!(origin.altitude() - groundLevel(origin.latitude(), origin.longitude()) > 0))
        return {};

    if (h(ts) > 0.5) {
        // The terrain lies below the sphere there: the sphere point stands for
        // the ground unless the ray still runs above the terrain a little further.
        if (h(1.05 * ts) > 0) {
            // Altitude and ground elevation are reported as 0, the sphere's level, not the
            // terrain's.
            const Geographic g = geographic(along(o, d, ts));
            return {true, QGeoCoordinate(g.latitude, g.longitude, 0), ts, 0};
        }
        // Moves the far end of the search to where the ray is at or below the terrain; a crossing
        // at 2000 m becomes 2100 m.
        ts *= 1.05;
    }

    double lo = 0;
    double hi = ts;
    // The last round sees a bracket of ts / 2^23, so a ts of up to 8,388,608 m reaches the
    // one-metre test.
    for (int round = 0; round < 24; ++round) {
        const double mid = (lo + hi) / 2;
        const double hm = h(mid);
        // Either limit ends the search: within 3 m of the terrain in height, or a bracket of at
        // most 1 m along the ray.
        if (std::abs(hm) <= 3 || hi - lo <= 1) {
            const Geographic g = geographic(along(o, d, mid));
            if (!g.valid)
                return {};
            const int terrain = terrainAt(g.latitude, g.longitude);
            // Without a terrain height the point keeps the ray's own altitude; otherwise it is put
            // on the terrain, removing the height error the search allows.
            if (terrain == ElevationTiledCache::unknownWholeMetres)
                return {true, QGeoCoordinate(g.latitude, g.longitude, g.altitude), mid, terrain};
            return {true, QGeoCoordinate(g.latitude, g.longitude, terrain), mid, terrain};
        }
        if (hm > 0)
            lo = mid;
        else
            hi = mid;
    }
    return {};
}
