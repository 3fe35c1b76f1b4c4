/*
 * Checks buildOfflineZonePlan and recomputeZoneTotals by the QVariantMap each one leaves behind. A
 * box with a map name and a deepest zoom goes into the first, which answers with one tile range
 * per level from 0 down to that zoom plus tile and byte totals, or with an empty map when it
 * refuses the box. The second takes a plan whose levels were edited and brings its counts back in
 * line, in place. The helpers build the input, the expected levels and a short text form of the
 * result.
 */
#include <geoservices/offline/offlinezoneplan.h>
#include <geoservices/offline/offlinezonerecord.h>

#include <QGeoCoordinate>
#include <QTest>

#include <limits>

namespace {

// The arguments run west, east, south, north. The default map name has a capital, so a plan shows
// whether the name was lowered to "standard".
QVariantMap zone(double lonMin, double lonMax, double latMin, double latMax, int zoom,
                 const QString &map = QStringLiteral("Standard"))
{
    return {{"lonMin", lonMin}, {"lonMax", lonMax}, {"latMin", latMin},
            {"latMax", latMax}, {"zoom", zoom},     {"map", map}};
}

// Takes zoom and bounds from zoneLevelRange and adds the count that a plan's level carries. Both
// bounds are inclusive, hence the + 1: columns 517 to 519 by rows 351 to 353 are 3 * 3 = 9 tiles.
// The casts come before the subtraction so that the product is 64-bit too.
QVariantMap level(int zoom, int minX, int maxX, int minY, int maxY)
{
    QVariantMap expected = zoneLevelRange(zoom, {minX, maxX, minY, maxY});
    expected.insert("tiles", (qint64(maxX) - minX + 1) * (qint64(maxY) - minY + 1));
    return expected;
}

// The ranges of the plan's levels as "z:minX-maxX/minY-maxY".
QStringList ranges(const QVariantMap &plan)
{
    QStringList list;
    const QVariantList levels = plan.value("levels").toList();
    for (const QVariant &element : levels) {
        const QVariantMap l = element.toMap();
        // A missing key reads as 0, so a level without bounds would look like 0-0/0-0 here; only
        // comparing the whole maps tells the two apart.
        list.append(QStringLiteral("%1:%2-%3/%4-%5")
                        .arg(l.value("zoom").toInt())
                        .arg(l.value("minX").toInt())
                        .arg(l.value("maxX").toInt())
                        .arg(l.value("minY").toInt())
                        .arg(l.value("maxY").toInt()));
    }
    return list;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data runs
// before its namesake and fills the table whose rows that test is then called with, once per row.
class tst_OfflineZonePlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void withoutElevation();
    void zoomZero();
    void invalidZones_data();
    void invalidZones();
    void edgesKeptOnTheGrid_data();
    void edgesKeptOnTheGrid();
    void deepestZoomCountedIn64Bits();
    void keysItDoesNotOwnComeBack();
    void recomputeAfterWidening();
    void recomputeWithoutTopLevel();
};

// At zoom 10 the world is 1024 columns wide: longitude 2.0 falls at 182 / 360 * 1024 = 517.7 and
// 2.5 at 519.1, hence columns 517 to 519. Levels 0 to 4 hold one tile each, 5 to 8 two each, level
// 9 four and level 10 nine, which makes 26. The byte figures are 26 * 25600 for the map and 26 *
// 153600 for elevation.
void tst_OfflineZonePlan::workedExample()
{
    const QVariantMap plan = buildOfflineZonePlan(zone(2.0, 2.5, 48.5, 49.0, 10), true);
    QCOMPARE(plan.value("map").toString(), QStringLiteral("standard"));
    const QVariantList expected {
        level(0, 0, 0, 0, 0),         level(1, 1, 1, 0, 0),          level(2, 2, 2, 1, 1),
        level(3, 4, 4, 2, 2),         level(4, 8, 8, 5, 5),          level(5, 16, 16, 10, 11),
        level(6, 32, 32, 21, 22),     level(7, 64, 64, 43, 44),      level(8, 129, 129, 87, 88),
        level(9, 258, 259, 175, 176), level(10, 517, 519, 351, 353),
    };
    // A failure here names the level and its bounds as text; the comparison after it adds the tile
    // counts.
    QCOMPARE(ranges(plan), ranges({{"levels", expected}}));
    QCOMPARE(plan.value("levels").toList(), expected);
    QCOMPARE(plan.value("tilesMap").toLongLong(), 26);
    QCOMPARE(plan.value("tilesElevation").toLongLong(), 26);
    QCOMPARE(plan.value("tilesTotal").toLongLong(), 52);
    QCOMPARE(plan.value("bytesMap").toLongLong(), 665600);
    QCOMPARE(plan.value("bytesElevation").toLongLong(), 3993600);
    QCOMPARE(plan.value("bytesTotal").toLongLong(), 4659200);
    QCOMPARE(plan.value("tileMinX").toInt(), 517);
    QCOMPARE(plan.value("tileMaxX").toInt(), 519);
    QCOMPARE(plan.value("tileMinY").toInt(), 351);
    QCOMPARE(plan.value("tileMaxY").toInt(), 353);
    QCOMPARE(plan.value("withElevation"), QVariant(true));
    QCOMPARE(plan.value("progress"), QVariant(0));
    QCOMPARE(plan.value("tilesDone"), QVariant(0));
    QCOMPARE(plan.value("bytesDone"), QVariant(0));
    // The 64-bit keys are 64-bit in QML too.
    QCOMPARE(plan.value("tilesMap").metaType(), QMetaType::fromType<qint64>());
    // The toLongLong comparisons above would pass for a plain int as well, so the stored type
    // needs its own check.
    QCOMPARE(plan.value("levels").toList().first().toMap().value("tiles").metaType(), QMetaType::fromType<qint64>());
}

// Same box as workedExample. The map figures must not move, the elevation keys read 0, and the
// totals fall back to the map's share.
void tst_OfflineZonePlan::withoutElevation()
{
    const QVariantMap plan = buildOfflineZonePlan(zone(2.0, 2.5, 48.5, 49.0, 10), false);
    QCOMPARE(plan.value("tilesMap").toLongLong(), 26);
    QCOMPARE(plan.value("tilesElevation").toLongLong(), 0);
    QCOMPARE(plan.value("tilesTotal").toLongLong(), 26);
    QCOMPARE(plan.value("bytesElevation").toLongLong(), 0);
    QCOMPARE(plan.value("bytesTotal").toLongLong(), 665600);
    QCOMPARE(plan.value("withElevation"), QVariant(false));
}

// Level 0 is a single tile, so even a box 270 degrees wide counts one tile of 25600 bytes.
void tst_OfflineZonePlan::zoomZero()
{
    const QVariantMap plan = buildOfflineZonePlan(zone(-120.0, 150.0, -60.0, 70.0, 0), false);
    QCOMPARE(plan.value("levels").toList(), QVariantList {level(0, 0, 0, 0, 0)});
    QCOMPARE(plan.value("bytesMap").toLongLong(), 25600);
}

// Each row but the last spoils one thing in a box that is otherwise accepted. Equal edges are
// refused as well as inverted ones, and the zoom limits are probed one step outside 0 to 30.
void tst_OfflineZonePlan::invalidZones_data()
{
    QTest::addColumn<QVariantMap>("input");

    QTest::newRow("no width") << zone(2.0, 2.0, 48.5, 49.0, 10);
    QTest::newRow("inverted latitudes") << zone(2.0, 2.5, 49.0, 48.5, 10);
    QTest::newRow("negative zoom") << zone(2.0, 2.5, 48.5, 49.0, -1);
    QTest::newRow("zoom past 30") << zone(2.0, 2.5, 48.5, 49.0, 31);
    QTest::newRow("empty map") << zone(2.0, 2.5, 48.5, 49.0, 10, QString());
    QVariantMap noMap = zone(2.0, 2.5, 48.5, 49.0, 10);
    noMap.remove("map");
    QTest::newRow("no map") << noMap;
    // NaN compares false with everything, so a test such as lonMin >= lonMax alone would let it
    // through.
    QTest::newRow("not a number") << zone(std::numeric_limits<double>::quiet_NaN(), 2.5, 48.5, 49.0, 10);
    QTest::newRow("nothing") << QVariantMap();
}

void tst_OfflineZonePlan::invalidZones()
{
    QFETCH(QVariantMap, input);
    // A refusal is an empty map: not even the input's own keys are handed back.
    QVERIFY(buildOfflineZonePlan(input, true).isEmpty());
}

// At zoom 2 longitude 180 computes to column 4, one past the last column 3, so the edge has to be
// held at 3. Latitude 0 lies exactly between two rows and belongs to the southern one, row 2.
void tst_OfflineZonePlan::edgesKeptOnTheGrid_data()
{
    QTest::addColumn<QVariantMap>("input");
    QTest::addColumn<QStringList>("levels");

    // The eastern edge at exactly 180 stays in the last column.
    QTest::newRow("east edge at 180") << zone(170, 180, 0, 10, 2)
                                      << QStringList {"0:0-0/0-0", "1:1-1/0-1", "2:3-3/1-2"};
    // Beyond the projection's latitude the first row is the last one there is.
    QTest::newRow("north of 85.0511") << zone(0, 10, 80, 89, 3)
                                      << QStringList {"0:0-0/0-0", "1:1-1/0-0", "2:2-2/0-0", "3:4-4/0-0"};
    // Longitudes beyond 180 are cut off, not wrapped: wrapping -400 and 400 to -40 and 40 would
    // leave only columns 1 to 2 at zoom 2.
    QTest::newRow("the whole globe and more")
        << zone(-400, 400, -90, 90, 2) << QStringList {"0:0-0/0-0", "1:0-1/0-1", "2:0-3/0-3"};
    // Unlike NaN, infinite edges are accepted. Converting an infinite double to int is undefined,
    // so they have to be bounded first.
    QTest::newRow("infinite box") << zone(-qInf(), qInf(), -qInf(), qInf(), 1)
                                  << QStringList {"0:0-0/0-0", "1:0-1/0-1"};
}

void tst_OfflineZonePlan::edgesKeptOnTheGrid()
{
    QFETCH(QVariantMap, input);
    QTEST(ranges(buildOfflineZonePlan(input, false)), "levels");
}

// Level 30 is 2^30 columns by 2^30 rows, 2^60 tiles. Its highest column still fits an int, while
// the count does not.
void tst_OfflineZonePlan::deepestZoomCountedIn64Bits()
{
    const QVariantMap plan = buildOfflineZonePlan(zone(-180, 180, -90, 90, 30), true);
    const QVariantList levels = plan.value("levels").toList();
    QCOMPARE(levels.size(), 31);
    QCOMPARE(levels.last().toMap().value("tiles").toLongLong(), qint64(1) << 60);
    QCOMPARE(levels.last().toMap().value("maxX").toInt(), (1 << 30) - 1);
    // 1 + 4 + 16 + ... + 4^30
    const qint64 tiles = ((qint64(1) << 62) - 1) / 3;
    QCOMPARE(plan.value("tilesMap").toLongLong(), tiles);
    QCOMPARE(plan.value("tilesTotal").toLongLong(), 2 * tiles);
    // More bytes than 64 bits hold: the estimate says the most, not a wrapped
    // (negative) value.
    QCOMPARE(plan.value("bytesMap").toLongLong(), std::numeric_limits<qint64>::max());
    // Both parts are past the limit already, so adding them must stop at the maximum too.
    QCOMPARE(plan.value("bytesTotal").toLongLong(), std::numeric_limits<qint64>::max());
}

// Feeds in a map that looks like an earlier plan. Keys such as ring and name pass through, the
// progress counters restart at 0, and the stale tilesMap of 1000 gives way to 4, one tile for each
// of levels 0 to 3.
void tst_OfflineZonePlan::keysItDoesNotOwnComeBack()
{
    QVariantMap input = zone(2.0, 2.5, 48.5, 49.0, 3);
    const QVariantList ring {QVariant::fromValue(QGeoCoordinate(48.5, 2.0)),
                             QVariant::fromValue(QGeoCoordinate(49, 2.5))};
    input.insert({{"ring", ring},
                  {"name", "Paris"},
                  {"id", "abc"},
                  {"mapDisplay", "Standard"},
                  {"progress", 77},
                  {"tilesDone", 5},
                  {"bytesDone", 9},
                  {"tilesMap", 1000}});
    const QVariantMap plan = buildOfflineZonePlan(input, false);
    QCOMPARE(plan.value("ring").toList(), ring);
    QCOMPARE(plan.value("name").toString(), QStringLiteral("Paris"));
    QCOMPARE(plan.value("id").toString(), QStringLiteral("abc"));
    QCOMPARE(plan.value("mapDisplay").toString(), QStringLiteral("Standard"));
    QCOMPARE(plan.value("progress").toInt(), 0);
    QCOMPARE(plan.value("tilesDone").toInt(), 0);
    QCOMPARE(plan.value("bytesDone").toInt(), 0);
    QCOMPARE(plan.value("tilesMap").toLongLong(), 4);
    QCOMPARE(plan.value("zoom").toInt(), 3);
}

void tst_OfflineZonePlan::recomputeAfterWidening()
{
    QVariantMap plan = buildOfflineZonePlan(zone(2.0, 2.5, 48.5, 49.0, 10), true);
    QVariantList levels = plan.value("levels").toList();
    QVariantMap top = levels.last().toMap();
    top.insert("minX", 510);
    top.insert("maxY", 360);
    // The containers are values, so the changed level has to go back into the list and the list
    // into the plan. Its tiles key still says 9 until the totals are recomputed.
    levels.last() = top;
    plan.insert("levels", levels);
    plan.insert("progress", 40);

    recomputeZoneTotals(plan);
    // 10 columns by 10 rows at level 10; the other 17 tiles as before.
    QCOMPARE(plan.value("levels").toList().last().toMap().value("tiles").toLongLong(), 100);
    QCOMPARE(plan.value("tilesMap").toLongLong(), 117);
    QCOMPARE(plan.value("tilesElevation").toLongLong(), 117);
    QCOMPARE(plan.value("tilesTotal").toLongLong(), 234);
    QCOMPARE(plan.value("bytesMap").toLongLong(), 117 * 25600);
    QCOMPARE(plan.value("bytesTotal").toLongLong(), 117 * 25600 + 117 * 153600);
    QCOMPARE(plan.value("tileMinX").toInt(), 510);
    QCOMPARE(plan.value("tileMaxX").toInt(), 519);
    QCOMPARE(plan.value("tileMinY").toInt(), 351);
    QCOMPARE(plan.value("tileMaxY").toInt(), 360);
    // Recomputing keeps the progress, where building a plan resets it to 0.
    QCOMPARE(plan.value("progress").toInt(), 40);
    QCOMPARE(plan.value("map").toString(), QStringLiteral("standard"));
}

// No level matches the plan's zoom of 12, so the tile bounds are taken from the first level in the
// list.
void tst_OfflineZonePlan::recomputeWithoutTopLevel()
{
    QVariantMap plan {{"zoom", 12},
                      {"withElevation", false},
                      {"levels", QVariantList {zoneLevelRange(3, {1, 2, 3, 3}), zoneLevelRange(4, {-2, 40, 0, 0})}}};
    recomputeZoneTotals(plan);
    QCOMPARE(plan.value("tileMinX").toInt(), 1);
    QCOMPARE(plan.value("tileMaxX").toInt(), 2);
    QCOMPARE(plan.value("tileMinY").toInt(), 3);
    QCOMPARE(plan.value("tileMaxY").toInt(), 3);
    // The second level is kept on the grid of level 4: 16 columns.
    QCOMPARE(plan.value("levels").toList().at(1).toMap(), level(4, 0, 15, 0, 0));
    // Two tiles from level 3 plus the sixteen left of level 4.
    QCOMPARE(plan.value("tilesMap").toLongLong(), 18);
    QCOMPARE(plan.value("tilesElevation").toLongLong(), 0);

    // Without levels the map stays exactly as it was; no zero totals are added.
    QVariantMap empty {{"zoom", 3}};
    recomputeZoneTotals(empty);
    QCOMPARE(empty, (QVariantMap {{"zoom", 3}}));
}

QTEST_GUILESS_MAIN(tst_OfflineZonePlan)
#include "tst_offlinezoneplan.moc"
