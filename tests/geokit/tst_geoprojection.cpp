/*
 * Checks the projection between geographic coordinates, the unit square of the Mercator world,
 * viewport pixels and map tiles. The data tables feed fixed expected values into the static
 * Mercator functions, while the pixel and tile tests build a projection from a camera and a
 * viewport size through one helper. Most pixel checks go there and back, so an error in either
 * direction shows as a drift. The tile tests compare the placed slots with an independent sampling
 * of viewport pixels, and they rely on the pixel-to-Mercator direction being right.
 */
#include <geokit/mapping/geoprojection.h>

#include <QGeoRectangle>
#include <QSet>
#include <QTest>

#include <cmath>

using geokit::GeoCameraData;
using geokit::GeoProjection;

namespace {

// Builds a projection ready to use: both the camera and the viewport size are set before it is
// returned. With the default size the middle of the viewport is (400, 300), a number that several
// tests below rely on.
GeoProjection projection(const QGeoCoordinate &center, double zoom, double bearing, QSizeF size = {800, 600})
{
    GeoCameraData camera;
    camera.setCenter(center);
    camera.setZoomLevel(zoom);
    camera.setBearing(bearing);
    GeoProjection p;
    p.setCameraData(camera);
    p.setViewportSize(size);
    return p;
}

// Both parts must be NaN. That is how a position that does not exist is told apart from a real
// one, since any finite pixel, even a negative one, can be a valid answer with clipping off.
bool isNaNPoint(const QPointF &p)
{
    return std::isnan(p.x()) && std::isnan(p.y());
}

} // namespace

// Each function ending in _data fills a table, and Qt Test runs the function of the same name once
// for each of its rows.
class tst_GeoProjection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mercator_data();
    void mercator();
    void roundTrip_data();
    void roundTrip();
    void bearingTurnsTheMap_data();
    void bearingTurnsTheMap();
    void worldWidth();
    void clip_data();
    void clip();
    void visibleRegion();
    void tileSlotsAtWholeZoom();
    void tileSlotsCoverTurnedViewport_data();
    void tileSlotsCoverTurnedViewport();
    void tileSlotsAcrossAntimeridian();
};

// The world is a unit square with (0, 0) in its north-west corner and y growing southwards. The
// column "back" differs from "coordinate" where the way there loses something: latitudes beyond
// the edge are held, and longitude 180 becomes x = 0, which reads back as -180.
void tst_GeoProjection::mercator_data()
{
    QTest::addColumn<QGeoCoordinate>("coordinate");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<QGeoCoordinate>("back");

    QTest::newRow("origin") << QGeoCoordinate(0, 0) << QPointF(0.5, 0.5) << QGeoCoordinate(0, 0);
    QTest::newRow("north-west corner") << QGeoCoordinate(85.05112878, -180) << QPointF(0, 0)
                                       << QGeoCoordinate(85.05112878, -180);
    // x is (90 + 180) / 360 = 0.75. y is 0.5 - ln(tan(67.5 degrees)) / (2 pi) = 0.5 - 0.140275,
    // about 0.359725.
    QTest::newRow("45 north 90 east") << QGeoCoordinate(45, 90) << QPointF(0.75, 0.35972503691520497)
                                      << QGeoCoordinate(45, 90);
    // Past the edge of the world the latitude is held at the edge.
    QTest::newRow("pole") << QGeoCoordinate(90, 0) << QPointF(0.5, 0) << QGeoCoordinate(85.05112878, 0);
    QTest::newRow("south pole") << QGeoCoordinate(-90, 10) << QPointF(190.0 / 360.0, 1)
                                << QGeoCoordinate(-85.05112878, 10);
    // 180 east is 180 west.
    QTest::newRow("antimeridian") << QGeoCoordinate(-30, 180)
                                  << QPointF(0, 0.5 - std::log(std::tan(M_PI / 4 - M_PI / 12)) / (2 * M_PI))
                                  << QGeoCoordinate(-30, -180);
}

// Goes to Mercator and back in one run, so the second half works on the computed point and not on
// the expected one.
void tst_GeoProjection::mercator()
{
    QFETCH(QGeoCoordinate, coordinate);
    QFETCH(QPointF, expected);
    QFETCH(QGeoCoordinate, back);

    const QPointF m = GeoProjection::coordinateToMercator(coordinate);
    // Seventeen significant digits are enough to tell any two doubles apart, so a failure message
    // shows even the smallest deviation.
    QVERIFY2(std::abs(m.x() - expected.x()) < 1e-9, qPrintable(QString::number(m.x(), 'g', 17)));
    QVERIFY2(std::abs(m.y() - expected.y()) < 1e-8, qPrintable(QString::number(m.y(), 'g', 17)));
    const QGeoCoordinate c = GeoProjection::mercatorToCoordinate(m);
    QVERIFY(std::abs(c.latitude() - back.latitude()) < 1e-8);
    QVERIFY(std::abs(c.longitude() - back.longitude()) < 1e-8);
}

void tst_GeoProjection::roundTrip_data()
{
    QTest::addColumn<double>("bearing");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QGeoCoordinate>("center");

    // Two bearings, three zoom levels and three centres give 18 rows. At zoom 2.5 the world is 256
    // x 2^2.5, about 1448 pixels wide, more than the 1000 pixel diagonal of the viewport, so no
    // longitude is in view twice and each pixel has one coordinate to return to.
    for (double bearing : {0.0, 45.0}) {
        for (double zoom : {2.5, 15.0, 19.0}) {
            // The last centre lies a hair west of the antimeridian, so its viewport takes in
            // longitudes of both signs.
            for (const QGeoCoordinate &center :
                 {QGeoCoordinate(43.6, 1.44), QGeoCoordinate(-33.9, 151.2), QGeoCoordinate(0.0, 179.9999)}) {
                QTest::addRow("bearing %g zoom %g at %g,%g", bearing, zoom, center.latitude(), center.longitude())
                    << bearing << zoom << center;
            }
        }
    }
}

void tst_GeoProjection::roundTrip()
{
    QFETCH(double, bearing);
    QFETCH(double, zoom);
    QFETCH(QGeoCoordinate, center);
    const GeoProjection p = projection(center, zoom, bearing);

    // The centre sits in the middle of the viewport.
    const QPointF middle = p.coordinateToItemPosition(center);
    // A NaN position fails here as well, because every comparison with NaN is false.
    QVERIFY(std::abs(middle.x() - 400) < 1e-6 && std::abs(middle.y() - 300) < 1e-6);

    // Every sampled pixel comes back to itself through its coordinate, and
    // the coordinate through its pixel.
    for (double x = 0; x <= 800; x += 160) {
        for (double y = 0; y <= 600; y += 150) {
            // The samples include all four corners and points on the edges: x runs from 0 to 800
            // in steps of 160, y from 0 to 600 in steps of 150.
            const QGeoCoordinate c = p.itemPositionToCoordinate(QPointF(x, y));
            QVERIFY(c.isValid());
            const QPointF back = p.coordinateToItemPosition(c);
            QVERIFY2(std::abs(back.x() - x) < 1e-4 && std::abs(back.y() - y) < 1e-4,
                     qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(x).arg(y).arg(back.x()).arg(back.y())));
            const QGeoCoordinate again = p.itemPositionToCoordinate(back);
            QVERIFY(std::abs(again.latitude() - c.latitude()) < 1e-9);
            // On the antimeridian the same place may come back once as 180 and once as -180. A
            // difference of 360 degrees therefore counts as equal.
            QVERIFY(std::abs(again.longitude() - c.longitude()) < 1e-9
                    || std::abs(std::abs(again.longitude() - c.longitude()) - 360) < 1e-9);
        }
    }
}

void tst_GeoProjection::bearingTurnsTheMap_data()
{
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QPointF>("eastDirection");

    // Where a point due east of the centre shows, seen from the centre.
    QTest::newRow("north up") << 0.0 << QPointF(1, 0);
    // Item y grows downwards, so a point straight above the centre has the direction (0, -1). With
    // bearing 90 the east is at the top.
    QTest::newRow("east up") << 90.0 << QPointF(0, -1);
    QTest::newRow("south up") << 180.0 << QPointF(-1, 0);
    QTest::newRow("45") << 45.0 << QPointF(M_SQRT1_2, -M_SQRT1_2);
}

// Only the direction is compared. The offset from the centre is divided by its length, so the
// scale of the map, which worldWidth() checks, plays no part here.
void tst_GeoProjection::bearingTurnsTheMap()
{
    QFETCH(double, bearing);
    QFETCH(QPointF, eastDirection);
    const GeoProjection p = projection(QGeoCoordinate(0, 0), 4, bearing);
    // One degree at zoom 4 is 256 x 16 / 360, about 11.4 pixels, which is far enough from the
    // centre for a steady direction.
    const QPointF east = p.coordinateToItemPosition(QGeoCoordinate(0, 1), false) - QPointF(400, 300);
    const double length = std::hypot(east.x(), east.y());
    QVERIFY(std::abs(east.x() / length - eastDirection.x()) < 1e-9);
    QVERIFY(std::abs(east.y() / length - eastDirection.y()) < 1e-9);
}

void tst_GeoProjection::worldWidth()
{
    // 256 x 2^zoom pixels for 360 degrees, at any zoom.
    for (double zoom : {0.0, 3.0, 7.25, 15.0}) {
        const GeoProjection p = projection(QGeoCoordinate(0, 0), zoom, 0);
        // Clipping has to be off. At zoom 15 the 20 degrees span 8388608 / 18, about 466034
        // pixels, so both points lie far outside the 800 pixel viewport and would otherwise come
        // back as NaN.
        const QPointF west = p.coordinateToItemPosition(QGeoCoordinate(0, -10), false);
        const QPointF east = p.coordinateToItemPosition(QGeoCoordinate(0, 10), false);
        QCOMPARE_LT(std::abs((east.x() - west.x()) - 256 * std::exp2(zoom) * 20 / 360), 1e-6);
    }
}

void tst_GeoProjection::clip_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("inside");

    // The edges belong to the viewport: both opposite corners are inside, while half a pixel
    // beyond an edge is outside.
    QTest::newRow("middle") << QPointF(400, 300) << true;
    QTest::newRow("top-left corner") << QPointF(0, 0) << true;
    QTest::newRow("bottom-right corner") << QPointF(800, 600) << true;
    QTest::newRow("left of the left edge") << QPointF(-0.5, 300) << false;
    QTest::newRow("past the right edge") << QPointF(800.5, 300) << false;
    QTest::newRow("above") << QPointF(400, -1) << false;
    QTest::newRow("below") << QPointF(400, 601) << false;
}

// Takes each position to a coordinate and back, with clipping off and on. The bearing of 30
// degrees makes sure that clipping goes by the viewport's pixels and not by a box of latitudes and
// longitudes.
void tst_GeoProjection::clip()
{
    QFETCH(QPointF, position);
    QFETCH(bool, inside);
    const GeoProjection p = projection(QGeoCoordinate(48.85, 2.35), 12, 30);

    // Unclipped, a position outside the viewport still has a coordinate, which the way back below
    // needs as its input.
    const QGeoCoordinate unclipped = p.itemPositionToCoordinate(position, false);
    QVERIFY(unclipped.isValid());
    QCOMPARE(p.itemPositionToCoordinate(position, true).isValid(), inside);

    // The corners come back with a rounding error that may put them a hair outside, and the corner
    // rows still expect them to count as inside.
    const QPointF back = p.coordinateToItemPosition(unclipped, true);
    QCOMPARE(isNaNPoint(back), !inside);
    QVERIFY(!isNaNPoint(p.coordinateToItemPosition(unclipped, false)));

    // An invalid coordinate has no place, clipped or not.
    QVERIFY(isNaNPoint(p.coordinateToItemPosition(QGeoCoordinate(), false)));
    // One NaN part is enough to make the position unusable, even with clipping off.
    QVERIFY(!p.itemPositionToCoordinate(QPointF(qQNaN(), 1), false).isValid());
}

// With bearing 0 the region is an upright box, so its bounding rectangle can be compared with the
// coordinates of two viewport corners. The order of the four corners in the polygon is left open.
void tst_GeoProjection::visibleRegion()
{
    GeoProjection p = projection(QGeoCoordinate(10, 20), 6, 0);
    const QGeoPolygon region = p.visibleRegion();
    QCOMPARE(region.size(), 4);
    const QGeoRectangle box = region.boundingGeoRectangle();
    const QGeoCoordinate topLeft = p.itemPositionToCoordinate(QPointF(0, 0));
    const QGeoCoordinate bottomRight = p.itemPositionToCoordinate(QPointF(800, 600));
    QVERIFY(std::abs(box.topLeft().latitude() - topLeft.latitude()) < 1e-9);
    QVERIFY(std::abs(box.topLeft().longitude() - topLeft.longitude()) < 1e-9);
    QVERIFY(std::abs(box.bottomRight().latitude() - bottomRight.latitude()) < 1e-9);
    QVERIFY(std::abs(box.bottomRight().longitude() - bottomRight.longitude()) < 1e-9);

    // A viewport without width shows nothing, and the answer is an invalid polygon rather than one
    // with four equal corners.
    p.setViewportSize(QSizeF(0, 600));
    QVERIFY(!p.visibleRegion().isValid());
}

void tst_GeoProjection::tileSlotsAtWholeZoom()
{
    // At zoom 1 the world is 512 pixels: a 512 x 512 viewport on (0, 0) holds
    // exactly the four tiles, each 256 pixels wide.
    const GeoProjection p = projection(QGeoCoordinate(0, 0), 1, 0, QSizeF(512, 512));
    const QList<GeoProjection::TileSlot> placed = p.tileSlots(1);
    // The viewport ends exactly where the world does. A neighbouring tile that merely touches its
    // edge must not be counted, or there would be more than four.
    QCOMPARE(placed.size(), 4);
    for (const GeoProjection::TileSlot &slot : placed)
        QCOMPARE(slot.rect, QRectF(slot.x * 256, slot.y * 256, 256, 256));

    // At zoom 1.5 the same tiles are drawn larger.
    const GeoProjection q = projection(QGeoCoordinate(0, 0), 1.5, 0, QSizeF(512, 512));
    // The tiles are still those of level 1, but the camera is half a level further in, so each is
    // 256 x 2^0.5, about 362 pixels wide.
    for (const GeoProjection::TileSlot &slot : q.tileSlots(1))
        QVERIFY(std::abs(slot.rect.width() - 256 * M_SQRT2) < 1e-9);
}

void tst_GeoProjection::tileSlotsCoverTurnedViewport_data()
{
    QTest::addColumn<double>("bearing");
    QTest::addColumn<double>("zoom");

    for (double bearing : {0.0, 30.0, 45.0, 90.0, 200.0})
        QTest::addRow("bearing %g", bearing) << bearing << 15.3;
}

// Checks the tile set from both sides: no viewport pixel without a tile, and no tile without a
// viewport pixel. Slots of level 15 at zoom 15.3 measure 256 x 2^0.3, about 315 pixels.
void tst_GeoProjection::tileSlotsCoverTurnedViewport()
{
    QFETCH(double, bearing);
    QFETCH(double, zoom);
    const QSizeF size(1920, 1080);
    const GeoProjection p = projection(QGeoCoordinate(43.6, 1.44), zoom, bearing, size);
    const QList<GeoProjection::TileSlot> placed = p.tileSlots(15);
    QSet<QPair<int, int>> tiles;
    for (const GeoProjection::TileSlot &slot : placed)
        tiles.insert({slot.x, slot.y});
    // The set drops duplicates, so equal sizes mean that no tile was placed twice.
    QCOMPARE(tiles.size(), placed.size());

    // Every pixel of the viewport lies on a tile of the set...
    const double n = std::exp2(15);
    QSet<QPair<int, int>> touched;
    for (double x = 0; x <= size.width(); x += 16) {
        for (double y = 0; y <= size.height(); y += 16) {
            // Level 15 has 2^15 = 32768 tiles along each axis. Scaling the unit square by that
            // number makes the whole part of a position its tile's column and row.
            const QPointF m = p.itemPositionToMercator(QPointF(x, y)) * n;
            const QPair<int, int> tile(int(std::floor(m.x())), int(std::floor(m.y())));
            QVERIFY2(tiles.contains(tile), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            touched.insert(tile);
        }
    }
    // ...and the set holds no tile the viewport misses: each is reached by
    // some pixel once the sampling is fine enough near the edges. The tiles
    // of a turned viewport's bounding box that lie outside it are left out.
    for (const GeoProjection::TileSlot &slot : placed) {
        bool reached = touched.contains({slot.x, slot.y});
        // A tile that the 16 pixel grid missed can only peep in at the border, being some 315
        // pixels across. So it is enough to walk the border pixel by pixel, first the top and
        // bottom edges, then the left and right ones.
        for (double x = 0; x <= size.width() && !reached; x += 1) {
            for (double y : {0.0, size.height()}) {
                const QPointF m = p.itemPositionToMercator(QPointF(x, y)) * n;
                reached = reached || (int(std::floor(m.x())) == slot.x && int(std::floor(m.y())) == slot.y);
            }
        }
        for (double y = 0; y <= size.height() && !reached; y += 1) {
            for (double x : {0.0, size.width()}) {
                const QPointF m = p.itemPositionToMercator(QPointF(x, y)) * n;
                reached = reached || (int(std::floor(m.x())) == slot.x && int(std::floor(m.y())) == slot.y);
            }
        }
        QVERIFY2(reached, qPrintable(QStringLiteral("tile %1,%2 is not in view").arg(slot.x).arg(slot.y)));
    }
}

// Columns are not wrapped at the end of the world. Level 3 has the columns 0 to 7, so column 8 is
// column 0 seen again past the antimeridian. The view reaches 400 / 256, about 1.56 tiles, to each
// side of its centre and so takes in both 7 and 8.
void tst_GeoProjection::tileSlotsAcrossAntimeridian()
{
    // Just west of the antimeridian the tiles east of it come after the last
    // column, placed right of it on screen.
    const GeoProjection p = projection(QGeoCoordinate(0, 179.9), 3, 0, QSizeF(800, 600));
    const QList<GeoProjection::TileSlot> placed = p.tileSlots(3);
    int maxX = -1;
    QRectF lastColumn;
    QRectF beyond;
    for (const GeoProjection::TileSlot &slot : placed) {
        maxX = std::max(maxX, slot.x);
        // Row 3 lies just north of the equator, on which the view is centred, so it is in view for
        // every column shown.
        if (slot.x == 7 && slot.y == 3)
            lastColumn = slot.rect;
        if (slot.x == 8 && slot.y == 3)
            beyond = slot.rect;
    }
    QCOMPARE_GE(maxX, 8);
    // A rectangle that is still null means its column was never placed. Without this check two
    // missing columns would compare as equal below.
    QVERIFY(!lastColumn.isNull() && !beyond.isNull());
    QCOMPARE(beyond.left(), lastColumn.right());
}

QTEST_GUILESS_MAIN(tst_GeoProjection)
#include "tst_geoprojection.moc"
