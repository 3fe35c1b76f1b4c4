/*
 * Checks the triangles that polygons and lines are turned into, both plain ones and those with a
 * coverage value at each corner for soft edges. A result is a flat list in which every three
 * points form a triangle. The helpers measure such a list by area and by probing single points, so
 * the tests do not depend on how a shape was cut up or in which order the triangles come.
 */
#include <geokit/items/geoshapetessellator.h>

#include <QPolygonF>
#include <QTest>

#include <cmath>

using geokit::GeoShapeTessellator;

namespace {

// Half the cross product of two sides. The absolute value makes the result the same for either
// winding.
double triangleArea(const QPointF &a, const QPointF &b, const QPointF &c)
{
    return std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2.0;
}

// Adds up the cross products of neighbouring corners, with the modulo joining the last to the
// first. For the 10 x 10 square the sum is 200 and the area 100. Repeated corners and a repeated
// closing point add nothing.
double polygonArea(const QList<QPointF> &p)
{
    double area = 0;
    for (qsizetype i = 0; i < p.size(); ++i)
        area += p.at(i).x() * p.at((i + 1) % p.size()).y() - p.at((i + 1) % p.size()).x() * p.at(i).y();
    return std::abs(area) / 2.0;
}

// Joins the point to the corners of each triangle. Inside or on the border the three small areas
// add up to the whole, while outside they add up to more.
bool covered(const QList<QPointF> &triangles, const QPointF &point)
{
    for (qsizetype i = 0; i + 2 < triangles.size(); i += 3) {
        const QPointF &a = triangles.at(i);
        const QPointF &b = triangles.at(i + 1);
        const QPointF &c = triangles.at(i + 2);
        const double whole = triangleArea(a, b, c);
        // Without the first condition, a triangle without area would seem to hold any point on its
        // own line.
        if (whole > 0
            && std::abs(triangleArea(point, b, c) + triangleArea(a, point, c) + triangleArea(a, b, point) - whole)
                   < 1e-9)
            return true;
    }
    return false;
}

// The coverage at a point: the most that any triangle holding it gives there,
// from the coverage of its corners; -1 where no triangle holds it.
double coverageAt(const GeoShapeTessellator::Mesh &mesh, const QPointF &point)
{
    double best = -1;
    for (qsizetype i = 0; i + 2 < mesh.points.size(); i += 3) {
        const QPointF &a = mesh.points.at(i);
        const QPointF &b = mesh.points.at(i + 1);
        const QPointF &c = mesh.points.at(i + 2);
        const double whole = triangleArea(a, b, c);
        // Besides holding nothing, a triangle without area would make the divisions below divide
        // by zero.
        if (whole <= 0)
            continue;
        // The share of each corner is the area of the small triangle opposite to it. Halfway along
        // a side between corners with coverage 1 and 0 the shares are 0.5, 0.5 and 0, which gives
        // 0.5.
        const double wa = triangleArea(point, b, c) / whole;
        const double wb = triangleArea(a, point, c) / whole;
        const double wc = triangleArea(a, b, point) / whole;
        if (std::abs(wa + wb + wc - 1) > 1e-9)
            continue;
        best = std::max(best, wa * mesh.coverage.at(i) + wb * mesh.coverage.at(i + 1) + wc * mesh.coverage.at(i + 2));
    }
    return best;
}

} // namespace

// The fill and stroke tests look at bare point lists, the smooth ones at meshes whose coverage
// list runs parallel to the points.
class tst_GeoShapeTessellator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fill_data();
    void fill();
    void fillDegenerate();
    void stroke();
    void smoothStroke_data();
    void smoothStroke();
    void smoothFill_data();
    void smoothFill();
};

void tst_GeoShapeTessellator::fill_data()
{
    QTest::addColumn<QList<QPointF>>("polygon");

    const QList<QPointF> square {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    QTest::newRow("square") << square;
    QTest::newRow("square other winding") << QList<QPointF> {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // One corner comes twice in a row and the last point repeats the first. Neither may leave a
    // gap or add area.
    QTest::newRow("closed ring with repeats") << QList<QPointF> {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    QTest::newRow("L shape") << QList<QPointF> {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    // The points (5, 0) and (5, 10) lie on straight edges, where a corner cut off by itself would
    // give a triangle without area.
    QTest::newRow("straight corners") << QList<QPointF> {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}};
    QList<QPointF> star;
    for (int i = 0; i < 10; ++i) {
        // The radius alternates between 10 and 4 every 36 degrees, so every second corner points
        // inwards.
        const double r = i % 2 ? 4 : 10;
        star.append({r * std::cos(i * M_PI / 5), r * std::sin(i * M_PI / 5)});
    }
    QTest::newRow("star") << star;
    QList<QPointF> circle;
    for (int i = 0; i < 128; ++i)
        circle.append({100 * std::cos(i * M_PI / 64), 100 * std::sin(i * M_PI / 64)});
    QTest::newRow("circle") << circle;
    // Three teeth joined by a strip 2 high. A triangle laid across one of the two gaps would have
    // its middle outside the shape.
    QTest::newRow("comb") << QList<QPointF> {{0, 0}, {9, 0}, {9, 9}, {7, 9}, {7, 2}, {5, 2},
                                             {5, 9}, {3, 9}, {3, 2}, {1, 2}, {1, 9}, {0, 9}};
}

// Neither check is enough alone. Overlapping triangles can all lie inside but add up to too much
// area, and a triangle in the wrong place can make up for a gap elsewhere.
void tst_GeoShapeTessellator::fill()
{
    QFETCH(QList<QPointF>, polygon);
    const QList<QPointF> triangles = GeoShapeTessellator::fill(polygon);
    QCOMPARE(triangles.size() % 3, 0);

    // The triangles cover the polygon exactly: their areas add up to its
    // area, and each lies inside it.
    double area = 0;
    const QPolygonF shape(polygon);
    for (qsizetype i = 0; i < triangles.size(); i += 3) {
        area += triangleArea(triangles.at(i), triangles.at(i + 1), triangles.at(i + 2));
        const QPointF centroid = (triangles.at(i) + triangles.at(i + 1) + triangles.at(i + 2)) / 3.0;
        QVERIFY2(shape.containsPoint(centroid, Qt::OddEvenFill),
                 qPrintable(QStringLiteral("triangle %1 lies outside").arg(i / 3)));
    }
    QVERIFY2(std::abs(area - polygonArea(polygon)) < 1e-6 * polygonArea(polygon),
             qPrintable(QStringLiteral("%1 against %2").arg(area).arg(polygonArea(polygon))));
}

// Fewer than three points, points on one line and points that coincide enclose no area and give an
// empty list.
void tst_GeoShapeTessellator::fillDegenerate()
{
    QVERIFY(GeoShapeTessellator::fill({}).isEmpty());
    QVERIFY(GeoShapeTessellator::fill({{0, 0}, {1, 1}}).isEmpty());
    QVERIFY(GeoShapeTessellator::fill({{0, 0}, {1, 1}, {2, 2}}).isEmpty());
    QVERIFY(GeoShapeTessellator::fill({{0, 0}, {0, 0}, {0, 0}, {0, 0}}).isEmpty());
    // A bow tie crosses itself: it is still given triangles, and no crash.
    QCOMPARE(GeoShapeTessellator::fill({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).size() % 3, 0);
}

void tst_GeoShapeTessellator::stroke()
{
    // A straight line of width 4 covers a 4-pixel band along it and nothing
    // beyond.
    const QList<QPointF> straight = GeoShapeTessellator::stroke({{0, 0}, {100, 0}}, 4, false);
    double area = 0;
    for (qsizetype i = 0; i < straight.size(); i += 3)
        area += triangleArea(straight.at(i), straight.at(i + 1), straight.at(i + 2));
    // The area is exactly 100 x 4, so the line ends flat at its end points, with no caps, and no
    // part is covered twice.
    QVERIFY(std::abs(area - 400) < 1e-9);
    QVERIFY(covered(straight, {50, 1.9}));
    QVERIFY(!covered(straight, {50, 2.1}));

    // The outer side of a corner is filled; a closed line also joins its
    // ends.
    const QList<QPointF> corner = GeoShapeTessellator::stroke({{0, 0}, {100, 0}, {100, 100}}, 10, false);
    // With half a width of 5 the outer sides end at (100, -5) and (105, 0). The line between them
    // is x - y = 105: (102, -2) gives 104 and is covered, (104, -4) gives 108 and is not. A
    // pointed corner reaching (105, -5) would cover both.
    QVERIFY(covered(corner, {102, -2}));
    QVERIFY(!covered(corner, {104, -4}));
    const QList<QPointF> open = GeoShapeTessellator::stroke({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 6, false);
    const QList<QPointF> closed = GeoShapeTessellator::stroke({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 6, true);
    // (0, 50) lies on the edge from the last point back to the first, which only the closed line
    // has.
    QVERIFY(!covered(open, {0, 50}));
    QVERIFY(covered(closed, {0, 50}));
    // The first point of a closed line is a corner like the others, so its outer side has to be
    // filled too.
    QVERIFY(covered(closed, {-1, -1}));

    QVERIFY(GeoShapeTessellator::stroke({{0, 0}, {100, 0}}, 0, false).isEmpty());
    // Two equal points give the line no direction, and so no sides to draw.
    QVERIFY(GeoShapeTessellator::stroke({{5, 5}, {5, 5}}, 3, false).isEmpty());
}

// Coverage falls from 1 to 0 over the pixel centred on the line's edge. For width 4 the edge is at
// 2, so it is full up to 1.5, a half at 2, 0.1 at 2.4, and nothing remains past 2.5.
void tst_GeoShapeTessellator::smoothStroke_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<QPointF>>("profile"); // distance from the middle, coverage (-1: none)

    QTest::newRow("4 pixels") << 4.0 << QList<QPointF> {{0, 1}, {1.5, 1}, {2, 0.5}, {2.4, 0.1}, {2.6, -1}};
    QTest::newRow("1 pixel") << 1.0 << QList<QPointF> {{0, 1}, {0.5, 0.5}, {0.9, 0.1}, {1.1, -1}};
    // A line thinner than a pixel keeps the reach of a one pixel line but is fainter: its coverage
    // peaks at its width, 0.5, and fades to nothing at a distance of 1.
    QTest::newRow("half a pixel") << 0.5 << QList<QPointF> {{0, 0.5}, {0.5, 0.25}, {1.1, -1}};
}

void tst_GeoShapeTessellator::smoothStroke()
{
    QFETCH(double, width);
    QFETCH(QList<QPointF>, profile);

    for (const bool turned : {false, true}) {
        // Along x, or along a diagonal.
        const QPointF along = turned ? QPointF(M_SQRT1_2, M_SQRT1_2) : QPointF(1, 0);
        // The direction of the line turned by a quarter, with length 1 like it, so that multiples
        // of it are distances in pixels.
        const QPointF across(-along.y(), along.x());
        const GeoShapeTessellator::Mesh mesh = GeoShapeTessellator::smoothStroke({QPointF(0, 0), along * 100}, width,
                                                                                 false);
        QCOMPARE(mesh.points.size(), mesh.coverage.size());
        QCOMPARE(mesh.points.size() % 3, 0);
        for (const QPointF &sample : profile) {
            for (const double side : {1.0, -1.0}) {
                // Sampled halfway along the line, where its ends have no influence, and on both
                // sides.
                const double seen = coverageAt(mesh, along * 50 + across * (side * sample.x()));
                QVERIFY2(std::abs(seen - sample.y()) < 1e-6,
                         qPrintable(QStringLiteral("%1 px off the middle: %2").arg(sample.x()).arg(seen)));
            }
        }
        // Across the line, the coverage adds up to its width.
        double sum = 0;
        // Adds up thin slices 0.001 wide. The range of 3 to each side takes in the widest profile,
        // which ends at 2.5. Points without a triangle report -1 and are counted as 0.
        for (double d = -3; d <= 3; d += 0.001)
            sum += std::max(0.0, coverageAt(mesh, along * 50 + across * d)) * 0.001;
        QVERIFY2(std::abs(sum - width) < 0.01, qPrintable(QString::number(sum)));
    }

    // The outer side of a corner fades out as the sides do: its bevel runs
    // where x - y is 104.5, its fringe out to 105.5.
    const GeoShapeTessellator::Mesh corner = GeoShapeTessellator::smoothStroke({{0, 0}, {100, 0}, {100, 100}}, 10,
                                                                               false);
    // x - y is 104 here, before the fade begins. It is 105 at the next point, halfway through the
    // fade, and 106 at the last, beyond it.
    QCOMPARE(coverageAt(corner, {102, -2}), 1.0);
    QVERIFY(std::abs(coverageAt(corner, {102.5, -2.5}) - 0.5) < 1e-9);
    QCOMPARE(coverageAt(corner, {103, -3}), -1.0);
    QVERIFY(GeoShapeTessellator::smoothStroke({{0, 0}, {100, 0}}, 0, false).points.isEmpty());
}

// The fringe has to grow outwards whichever way the corners run. If the winding were ignored, one
// of the two rows would get its fringe inside the square.
void tst_GeoShapeTessellator::smoothFill_data()
{
    QTest::addColumn<QList<QPointF>>("square");
    QTest::newRow("one winding") << QList<QPointF> {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    QTest::newRow("the other") << QList<QPointF> {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
}

// Unlike a stroke, whose fade is centred on its edge, a fill stays whole up to its edge and fades
// entirely outside of it.
void tst_GeoShapeTessellator::smoothFill()
{
    QFETCH(QList<QPointF>, square);
    const GeoShapeTessellator::Mesh mesh = GeoShapeTessellator::smoothFill(square);
    QCOMPARE(mesh.points.size(), mesh.coverage.size());
    // Whole inside, fading over a pixel outside each edge and corner.
    QCOMPARE(coverageAt(mesh, {5, 5}), 1.0);
    QCOMPARE(coverageAt(mesh, {9.9, 0.1}), 1.0);
    for (const QPointF &outside : {QPointF(5, -0.5), QPointF(10.5, 5), QPointF(5, 10.5), QPointF(-0.5, 5)})
        QVERIFY(std::abs(coverageAt(mesh, outside) - 0.5) < 1e-9);
    QVERIFY(coverageAt(mesh, {-0.3, -0.3}) > 0);
    QCOMPARE(coverageAt(mesh, {5, -1.1}), -1.0);
    // The corner's fringe is cut off. Were it drawn out to a point at (-1, -1), it would hold this
    // place.
    QCOMPARE(coverageAt(mesh, {-0.8, -0.8}), -1.0);
    QVERIFY(GeoShapeTessellator::smoothFill({{0, 0}, {1, 1}}).points.isEmpty());
}

QTEST_GUILESS_MAIN(tst_GeoShapeTessellator)
#include "tst_geoshapetessellator.moc"
