/*
 * Turns outlines into separate triangles, three points each, with no index list. Input is first
 * stripped of repeated and non-finite points, because later steps divide by the length of a
 * segment. The smooth variants start from the plain fill or stroke at coverage 1 and add quads and
 * wedges that fall to coverage 0 on their outer side. Points and coverage grow together, one value
 * for each point.
 */
#include "geoshapetessellator.h"

#include <cmath>

namespace geokit {

namespace {

// The sign tells the turn from a to b, and parallel vectors give zero: (1, 0) and (0, 1) give 1,
// swapped they give -1.
double cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Multiplying by the orientation lets one test serve both windings. A point on an edge or a corner
// gives a zero and does not count as inside, so a vertex that merely touches the triangle does not
// block an ear.
bool strictlyInside(const QPointF &p, const QPointF &a, const QPointF &b, const QPointF &c, double orientation)
{
    return cross(b - a, p - a) * orientation > 0 && cross(c - b, p - b) * orientation > 0
           && cross(a - c, p - c) * orientation > 0;
}

// Closed A, A, B, C, A becomes A, B, C. Removing one point at the end is enough, since the loop
// has already merged neighbours that are equal.
QList<QPointF> withoutRepeats(const QList<QPointF> &points, bool closed)
{
    QList<QPointF> out;
    out.reserve(points.size());
    for (const QPointF &p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        if (out.isEmpty() || out.last() != p)
            out.append(p);
    }
    if (closed && out.size() > 1 && out.first() == out.last())
        out.removeLast();
    return out;
}

// The two points must differ, as their distance is the divisor. From (0, 0) to (4, 0) the result
// is (0, 1).
QPointF unitNormal(const QPointF &from, const QPointF &to)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return QPointF(-d.y(), d.x()) / length;
}

// A quad from an inner edge at full coverage to an outer edge at none.
void addFringe(GeoShapeTessellator::Mesh &mesh, const QPointF &innerA, const QPointF &innerB, const QPointF &outerA,
               const QPointF &outerB, float peak)
{
    mesh.points << innerA << innerB << outerB << innerA << outerB << outerA;
    mesh.coverage << peak << peak << 0.0f << peak << 0.0f << 0.0f;
}

} // namespace

QList<QPointF> GeoShapeTessellator::fill(const QList<QPointF> &polygon)
{
    const QList<QPointF> p = withoutRepeats(polygon, true);
    QList<QPointF> triangles;
    const qsizetype n = p.size();
    if (n < 3)
        return triangles;

    double area = 0;
    // The sum is twice the signed area: the square (0, 0), (2, 0), (2, 2), (0, 2) gives 8. Only
    // its sign and whether it is zero matter here.
    for (qsizetype i = 0; i < n; ++i)
        area += cross(p.at(i), p.at((i + 1) % n));
    if (area == 0)
        return triangles;
    const double orientation = area > 0 ? 1.0 : -1.0;

    // Ear clipping: a convex corner with no other vertex inside its triangle
    // is cut off, until a triangle remains.
    QList<qsizetype> ring(n);
    for (qsizetype i = 0; i < n; ++i)
        ring[i] = i;
    // Each ear removes one corner, so n corners give at most n - 2 triangles: 5 corners, 9 points.
    triangles.reserve((n - 2) * 3);
    qsizetype i = 0;
    qsizetype misses = 0;
    while (ring.size() > 3) {
        const qsizetype m = ring.size();
        i %= m;
        // These refer to points in p, which does not change, so they stay valid when ring loses an
        // entry.
        const QPointF &a = p.at(ring.at((i + m - 1) % m));
        const QPointF &b = p.at(ring.at(i));
        const QPointF &c = p.at(ring.at((i + 1) % m));
        const double turn = cross(b - a, c - b);
        bool ear = false;
        if (turn == 0) {
            // A straight corner adds no area: drop it.
            ring.removeAt(i);
            misses = 0;
            continue;
        }
        // Only a corner that turns the same way as the whole outline is convex and can be an ear.
        if (turn * orientation > 0) {
            ear = true;
            for (qsizetype j = 0; j < m && ear; ++j) {
                if (j == i || j == (i + m - 1) % m || j == (i + 1) % m)
                    continue;
                ear = !strictlyInside(p.at(ring.at(j)), a, b, c, orientation);
            }
        }
        if (ear) {
            triangles << a << b << c;
            ring.removeAt(i);
            misses = 0;
            continue;
        }
        // Each cut resets misses, so a count above m means that every corner of the present ring
        // was tried in vain.
        if (++misses > m) {
            // No ear left: the outline crosses itself. What remains is
            // covered by a fan.
            for (qsizetype k = 1; k + 1 < m; ++k)
                triangles << p.at(ring.at(0)) << p.at(ring.at(k)) << p.at(ring.at(k + 1));
            return triangles;
        }
        ++i;
    }
    // The last three may lie on a line once straight corners are gone.
    if (cross(p.at(ring.at(1)) - p.at(ring.at(0)), p.at(ring.at(2)) - p.at(ring.at(1))) != 0)
        triangles << p.at(ring.at(0)) << p.at(ring.at(1)) << p.at(ring.at(2));
    return triangles;
}

QList<QPointF> GeoShapeTessellator::stroke(const QList<QPointF> &points, double width, bool closed)
{
    QList<QPointF> triangles;
    const QList<QPointF> p = withoutRepeats(points, closed);
    if (!(width > 0) || p.size() < 2)
        return triangles;
    const double half = width / 2.0;
    const qsizetype n = p.size();
    // Two points make one segment even when closed, since the way back would cover the same
    // ground. Four points make 4 segments closed and 3 open.
    const qsizetype segments = closed && n > 2 ? n : n - 1;

    // The offset from the centre line to one side, half the width long: for (0, 0) to (4, 0) and a
    // width of 2 it is (0, 1).
    auto normalOf = [&](qsizetype s) {
        const QPointF d = p.at((s + 1) % n) - p.at(s);
        const double length = std::hypot(d.x(), d.y());
        return QPointF(-d.y(), d.x()) * (half / length);
    };

    // Six points for the quad of a segment and three for a bevel.
    triangles.reserve(segments * 9);
    for (qsizetype s = 0; s < segments; ++s) {
        const QPointF &a = p.at(s);
        const QPointF &b = p.at((s + 1) % n);
        const QPointF normal = normalOf(s);
        triangles << a + normal << b + normal << b - normal;
        triangles << a + normal << b - normal << a - normal;
    }
    // Bevels fill the gap on the outer side of each corner.
    const bool ring = closed && n > 2;
    // The ends of an open line are not corners. With two points the range is 1 to 0 and the loop
    // does not run.
    const qsizetype firstCorner = ring ? 0 : 1;
    const qsizetype lastCorner = ring ? n - 1 : n - 2;
    for (qsizetype s = firstCorner; s <= lastCorner; ++s) {
        const qsizetype in = (s + n - 1) % n;
        const QPointF &corner = p.at(s);
        const double turn = cross(corner - p.at(in), p.at((s + 1) % n) - corner);
        if (turn == 0)
            continue;
        // For a positive turn the normals point to the inner side, so the bevel takes the opposite
        // one. With half = 1, the path (0, 0), (4, 0), (4, 4) has a turn of 16, and the bevel
        // spans (4, 0), (4, -1) and (5, 0).
        const double side = turn > 0 ? -1.0 : 1.0;
        triangles << corner << corner + normalOf(in) * side << corner + normalOf(s) * side;
    }
    return triangles;
}

GeoShapeTessellator::Mesh GeoShapeTessellator::smoothFill(const QList<QPointF> &polygon)
{
    Mesh mesh;
    mesh.points = fill(polygon);
    if (mesh.points.isEmpty())
        return mesh;
    mesh.coverage.fill(1.0f, mesh.points.size());

    // The triangles no longer tell which edges lie on the outline, so it is cleaned again the same
    // way. As fill gave triangles, there are at least three points and the area is not zero.
    const QList<QPointF> p = withoutRepeats(polygon, true);
    const qsizetype n = p.size();
    double area = 0;
    for (qsizetype i = 0; i < n; ++i)
        area += cross(p.at(i), p.at((i + 1) % n));
    // Outward is to the right of each edge when the outline turns left.
    const double outward = area > 0 ? -1.0 : 1.0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &a = p.at(i);
        const QPointF &b = p.at((i + 1) % n);
        const QPointF normal = unitNormal(a, b) * outward;
        addFringe(mesh, a, b, a + normal, b + normal, 1.0f);
        // A wedge closes the gap outside a convex corner.
        const QPointF &c = p.at((i + 2) % n);
        // At a reflex corner the fringes of the two edges overlap instead, and no wedge is needed.
        if (cross(b - a, c - b) * area > 0) {
            mesh.points << b << b + normal << b + unitNormal(b, c) * outward;
            mesh.coverage << 1.0f << 0.0f << 0.0f;
        }
    }
    return mesh;
}

GeoShapeTessellator::Mesh GeoShapeTessellator::smoothStroke(const QList<QPointF> &points, double width, bool closed)
{
    Mesh mesh;
    const QList<QPointF> p = withoutRepeats(points, closed);
    if (!(width > 0) || p.size() < 2)
        return mesh;
    // The core, at full coverage, is a pixel narrower than the line; each
    // fringe runs from its side to half a pixel past the line's.
    const double core = std::max(0.0, width - 1.0);
    // A width of 3 gives inner 1 and outer 2, so coverage is one half at 1.5, the line's true
    // side. A width of 0.4 gives inner 0, outer 1 and a peak of 0.4.
    const float peak = float(std::min(1.0, width));
    const double inner = core / 2.0;
    const double outer = inner + 1.0;
    // With a core of 0 stroke returns nothing, and the fringes alone draw the line from its centre
    // outwards.
    mesh.points = stroke(p, core, closed);
    mesh.coverage.fill(1.0f, mesh.points.size());

    const qsizetype n = p.size();
    const bool ring = closed && n > 2;
    const qsizetype segments = ring ? n : n - 1;
    for (qsizetype s = 0; s < segments; ++s) {
        const QPointF &a = p.at(s);
        const QPointF &b = p.at((s + 1) % n);
        const QPointF normal = unitNormal(a, b);
        for (const double side : {1.0, -1.0}) {
            const QPointF in = normal * (side * inner);
            const QPointF out = normal * (side * outer);
            addFringe(mesh, a + in, b + in, a + out, b + out, peak);
        }
    }
    // Outside each corner, the bevel's own fringe.
    const qsizetype firstCorner = ring ? 0 : 1;
    const qsizetype lastCorner = ring ? n - 1 : n - 2;
    for (qsizetype s = firstCorner; s <= lastCorner; ++s) {
        const QPointF &before = p.at((s + n - 1) % n);
        const QPointF &corner = p.at(s);
        const QPointF &after = p.at((s + 1) % n);
        const double turn = cross(corner - before, after - corner);
        if (turn == 0)
            continue;
        const double side = turn > 0 ? -1.0 : 1.0;
        const QPointF normalIn = unitNormal(before, corner) * side;
        const QPointF normalOut = unitNormal(corner, after) * side;
        addFringe(mesh, corner + normalIn * inner, corner + normalOut * inner, corner + normalIn * outer,
                  corner + normalOut * outer, peak);
    }
    return mesh;
}

} // namespace geokit
