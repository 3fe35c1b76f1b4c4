/*
 * Traces the outline of the camera image on the ground. compute casts a ray through each image
 * corner, then walks the four edges; where the two ends of an edge disagree on hitting the ground,
 * edgeBoundary searches for the crossing, which goes into both lists.
 */
#include "camerafootprint.h"

#include "camerageometry.h"
#include "groundraycaster.h"

#include <array>

namespace {

// Points closer than this to the previous one add nothing to a drawn line.
constexpr double samePointMetres = 0.5;

void appendDistinct(QList<QGeoCoordinate> &list, const QGeoCoordinate &point)
{
    // The negated comparison also keeps the point when the distance is NaN.
    if (list.isEmpty() || !(list.last().distanceTo(point) <= samePointMetres))
        list.append(point);
}

// The last ground point before the edge from ds to de leaves the ground (or
// the first after it meets it), searched by halving the edge.
RayHit edgeBoundary(const GroundRaycaster &raycaster, const QGeoCoordinate &origin, const QVector3D &ds,
                    const QVector3D &de)
{
    // A blend of two unit vectors is shorter than 1, so it is scaled back to unit length.
    const auto dir = [&](double t) {
        const QVector3D d = float(1 - t) * ds + float(t) * de;
        const float length = d.length();
        return length > 0 ? d / length : d;
    };
    const bool atStart = raycaster.cast(origin, dir(0)).hit;
    if (atStart == raycaster.cast(origin, dir(1)).hit)
        return {};

    // Keeps the latest midpoint that hit; if none does, it stays a miss and compute adds nothing
    // for this edge.
    RayHit boundary;
    double lo = 0;
    double hi = 1;
    // Ten halvings leave 1/1024 of the edge, under 0.001, so the loop stops there.
    for (int round = 0; round < 12; ++round) {
        const double mid = (lo + hi) / 2;
        const RayHit hit = raycaster.cast(origin, dir(mid));
        if (hit.hit)
            boundary = hit;
        if (hit.hit == atStart)
            lo = mid;
        else
            hi = mid;
        if (hi - lo < 0.001)
            break;
    }
    return boundary;
}

} // namespace

CameraFootprint CameraFootprint::compute(const GroundRaycaster &raycaster, const QGeoCoordinate &origin,
                                         const CameraAxes &axes)
{
    // Bottom-left, bottom-right, top-right, top-left.
    const std::array<QVector3D, 4> corners = {axes.direction(-1, 1), axes.direction(1, 1), axes.direction(1, -1),
                                              axes.direction(-1, -1)};
    std::array<RayHit, 4> hits;
    for (int i = 0; i < 4; ++i)
        hits[i] = raycaster.cast(origin, corners[i]);

    CameraFootprint footprint;
    for (int s = 0; s < 4; ++s) {
        const int e = (s + 1) % 4;
        if (hits[s].hit && hits[s].point.isValid())
            appendDistinct(footprint.polygon, hits[s].point);
        // With both bottom corners on the ground and both top ones in the sky, the polygon becomes
        // bottom-left, bottom-right, right crossing, left crossing.
        if (hits[s].hit != hits[e].hit) {
            const RayHit boundary = edgeBoundary(raycaster, origin, corners[s], corners[e]);
            if (boundary.hit) {
                appendDistinct(footprint.horizon, boundary.point);
                appendDistinct(footprint.polygon, boundary.point);
            }
        }
    }
    return footprint;
}
