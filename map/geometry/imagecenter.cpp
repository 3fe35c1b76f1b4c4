/*
 * Works out the ground point at an image's centre from its four corners. fromCorners lays the
 * corners out on a flat east-north plane around their centroid, sorts them into named corners and
 * asks homographyCentre for the centre, which solve supports with an 8 by 8 linear system. If that
 * system has no solution, diagonalCrossing answers instead, and the result is carried back as a
 * distance and azimuth from the centroid.
 */
#include "imagecenter.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

using Vector8 = std::array<double, 8>;

// Solves A x = rhs by Gauss-Jordan elimination with partial pivoting.
std::optional<Vector8> solve(std::array<Vector8, 8> a, Vector8 rhs)
{
    // After each pass column col holds 1 on the diagonal and 0 elsewhere, so at the end rhs is the
    // solution itself.
    for (int col = 0; col < 8; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 8; ++r) {
            // The swap is needed from the first column on: the row for corner (0, 0) starts with 0
            // and could not be divided by.
            if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                pivot = r;
        }
        // No usable pivot means no unique solution. Four points all at (0, 0), for example, leave
        // the last two columns zero.
        if (std::abs(a[pivot][col]) < 1e-12)
            return std::nullopt;
        std::swap(a[pivot], a[col]);
        std::swap(rhs[pivot], rhs[col]);
        const double p = a[col][col];
        for (double &v : a[col])
            v /= p;
        rhs[col] /= p;
        for (int r = 0; r < 8; ++r) {
            // Copied, since the loop below overwrites a[r][col] while the factor is still in use.
            const double factor = a[r][col];
            if (r == col || std::abs(factor) < 1e-18)
                continue;
            for (int c = 0; c < 8; ++c)
                a[r][c] -= factor * a[col][c];
            rhs[r] -= factor * rhs[col];
        }
    }
    return rhs;
}

// Points are (east, north) in metres around the corners' centroid.
std::optional<QPointF> homographyCentre(const QPointF &tl, const QPointF &tr, const QPointF &br, const QPointF &bl)
{
    // Must stay in the same order as quad: v runs from the top edge to the bottom one.
    const std::array<QPointF, 4> square = {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)};
    const std::array<QPointF, 4> quad = {tl, tr, br, bl};
    std::array<Vector8, 8> a {};
    Vector8 rhs {};
    for (int i = 0; i < 4; ++i) {
        const double u = square[i].x();
        const double v = square[i].y();
        const double x = quad[i].x();
        const double y = quad[i].y();
        // From x = (k0 u + k1 v + k2) / (k6 u + k7 v + 1), multiplied out to be linear in k; the
        // ninth coefficient is fixed at 1. The row for y does the same with k3 to k5.
        a[i] = {u, v, 1, 0, 0, 0, -u * x, -v * x};
        rhs[i] = x;
        a[4 + i] = {0, 0, 0, u, v, 1, -u * y, -v * y};
        rhs[4 + i] = y;
    }
    const std::optional<Vector8> h = solve(a, rhs);
    if (!h)
        return std::nullopt;
    const Vector8 &k = *h;
    // The map evaluated at u = v = 0.5. For a parallelogram k6 and k7 are 0, so w is 1.
    const double w = 0.5 * k[6] + 0.5 * k[7] + 1;
    return QPointF((0.5 * k[0] + 0.5 * k[1] + k[2]) / w, (0.5 * k[3] + 0.5 * k[4] + k[5]) / w);
}

QPointF diagonalCrossing(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d)
{
    // Cross product of the two diagonals; near zero they are parallel or have no length, and the
    // middle of a and c is used.
    const double den = (d.y() - b.y()) * (c.x() - a.x()) - (d.x() - b.x()) * (c.y() - a.y());
    if (std::abs(den) < 1e-12)
        return (a + c) / 2;
    // Fraction of the way from a to c: for the square (0, 0), (2, 0), (2, 2), (0, 2) it is 4 / 8,
    // giving (1, 1).
    const double f = ((b.x() - a.x()) * (d.y() - b.y()) - (b.y() - a.y()) * (d.x() - b.x())) / den;
    return a + f * (c - a);
}

} // namespace

QGeoCoordinate ImageCenter::fromCorners(const QVariantList &corners)
{
    if (corners.size() != 4)
        return {};
    std::array<QGeoCoordinate, 4> geo;
    double latitude = 0;
    double longitude = 0;
    for (int i = 0; i < 4; ++i) {
        if (!corners[i].canConvert<QGeoCoordinate>())
            return {};
        geo[i] = corners[i].value<QGeoCoordinate>();
        if (!geo[i].isValid())
            return {};
        latitude += geo[i].latitude() / 4;
        longitude += geo[i].longitude() / 4;
    }
    const QGeoCoordinate centroid(latitude, longitude);

    std::array<QPointF, 4> local;
    for (int i = 0; i < 4; ++i) {
        const double d = centroid.distanceTo(geo[i]);
        const double alpha = centroid.azimuthTo(geo[i]) * M_PI / 180.0;
        // Azimuth runs clockwise from north, so sine gives east: 100 m at 90 degrees becomes (100,
        // 0).
        local[i] = QPointF(d * std::sin(alpha), d * std::cos(alpha));
    }
    // The northern two come first, then each pair is ordered west to east. Top and bottom here
    // mean north and south, not the image's own edges.
    std::sort(local.begin(), local.end(),
              [](const QPointF &p, const QPointF &q) { return p.y() != q.y() ? p.y() > q.y() : p.x() < q.x(); });
    const auto byEast = [](const QPointF &p, const QPointF &q) { return p.x() < q.x(); };
    std::sort(local.begin(), local.begin() + 2, byEast);
    std::sort(local.begin() + 2, local.end(), byEast);
    const QPointF &tl = local[0];
    const QPointF &tr = local[1];
    const QPointF &bl = local[2];
    const QPointF &br = local[3];

    const std::optional<QPointF> projected = homographyCentre(tl, tr, br, bl);
    const QPointF centre = projected ? *projected : diagonalCrossing(tl, tr, br, bl);
    // Taking east as the first argument of atan2 turns the offset back into an azimuth from north.
    return centroid.atDistanceAndAzimuth(std::hypot(centre.x(), centre.y()),
                                         std::atan2(centre.x(), centre.y()) * 180.0 / M_PI);
}
