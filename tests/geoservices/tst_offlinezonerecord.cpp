/*
 * Pins down how OfflineZoneRecord reads a stored JSON document, writes it back and answers
 * questions about its tiles. Reading goes through fromJson, which turns odd or missing values into
 * defaults instead of failing; toJson writes the cleaned form, and roundTrip ties the two
 * together. The tileRangeAt and isUsable tests skip JSON and fill a record directly through
 * zoneAt.
 */
#include <geoservices/offline/offlinezonerecord.h>

#include <QGeoCoordinate>
#include <QJsonDocument>
#include <QTest>

#include <cmath>

// addColumn and QFETCH carry values through the meta-type system, so TileRange is registered with
// it here. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TileGrid::TileRange)

namespace TileGrid {
// QCOMPARE finds this overload by argument-dependent lookup, which is why it sits in the namespace
// of TileRange; elsewhere a failure would print no values. The returned buffer is allocated with
// new[] and the test framework frees it.
char *toString(const TileRange &range)
{
    return QTest::toString(
        QStringLiteral("x %1..%2 y %3..%4").arg(range.minX).arg(range.maxX).arg(range.minY).arg(range.maxY));
}
} // namespace TileGrid

namespace {

// Text that does not parse, or is not an object, gives an empty object. A typo in a literal
// therefore shows up as default values, not as a parse error.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Sets only the map, zoom and bounds; the counts, lists, id and name keep their defaults, which
// writtenForm relies on for the keys it expects to be absent.
OfflineZoneRecord zoneAt(int zoom, int minX, int maxX, int minY, int maxY)
{
    OfflineZoneRecord zone;
    zone.map = QStringLiteral("standard");
    zone.zoom = zoom;
    zone.minX = minX;
    zone.maxX = maxX;
    zone.minY = minY;
    zone.maxY = maxY;
    return zone;
}

} // namespace

// The class holds no state: each test builds its own record, so the order of the slots does not
// matter.
class tst_OfflineZoneRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyDocument();
    void tolerantNumbers_data();
    void tolerantNumbers();
    void elevationFollowsItsCounts_data();
    void elevationFollowsItsCounts();
    void mapTrimmedAndLowered();
    void levelsReadAsWholeNumbers();
    void ringPointsOffTheGlobeDropped();
    void writtenForm();
    void roundTrip();
    void tileRangeAt_data();
    void tileRangeAt();
    void usable_data();
    void usable();
};

// The id comes from the argument, not from the document, and is kept as given, blanks included.
// What the document lacks reads as zero, false or empty.
void tst_OfflineZoneRecord::emptyDocument()
{
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(QStringLiteral(" z1 "), QJsonObject());
    QCOMPARE(zone.id, QStringLiteral(" z1 "));
    QVERIFY(zone.map.isEmpty());
    QCOMPARE(zone.zoom, 0);
    QCOMPARE(zone.minX, 0);
    QCOMPARE(zone.maxX, 0);
    QCOMPARE(zone.minY, 0);
    QCOMPARE(zone.maxY, 0);
    QCOMPARE(zone.tileCount, 0);
    QCOMPARE(zone.sizeBytes, 0);
    QCOMPARE(zone.tileCountElevation, 0);
    QCOMPARE(zone.sizeElevation, 0);
    QVERIFY(!zone.withElevation);
    QVERIFY(zone.levels.isEmpty());
    QVERIFY(zone.ring.isEmpty());
}

// The two fields follow different rules: zoom is rounded, so 6.6 gives 7, while a count loses its
// fraction, so 12.9 gives 12. Both accept numeric text and true, and both fall back to 0 for what
// they cannot read.
void tst_OfflineZoneRecord::tolerantNumbers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<qint64>("tileCount");

    QTest::newRow("numbers") << QByteArray(R"({"zoom": 7, "tileCount": 12})") << 7 << qint64(12);
    QTest::newRow("zoom as text") << QByteArray(R"({"zoom": "7"})") << 7 << qint64(0);
    QTest::newRow("zoom rounded") << QByteArray(R"({"zoom": 6.6})") << 7 << qint64(0);
    QTest::newRow("zoom true") << QByteArray(R"({"zoom": true})") << 1 << qint64(0);
    QTest::newRow("zoom not a number") << QByteArray(R"({"zoom": "seven"})") << 0 << qint64(0);
    QTest::newRow("zoom an array") << QByteArray(R"({"zoom": [7]})") << 0 << qint64(0);
    QTest::newRow("count as text") << QByteArray(R"({"tileCount": "12"})") << 0 << qint64(12);
    QTest::newRow("count as text with blanks") << QByteArray(R"({"tileCount": " 12 "})") << 0 << qint64(12);
    // Text counts as a whole or not at all: the leading 12 is not picked out.
    QTest::newRow("count with letters") << QByteArray(R"({"tileCount": "12abc"})") << 0 << qint64(0);
    QTest::newRow("count truncated") << QByteArray(R"({"tileCount": 12.9})") << 0 << qint64(12);
    QTest::newRow("count true") << QByteArray(R"({"tileCount": true})") << 0 << qint64(1);
    // A negative count is kept as stored, not raised to 0.
    QTest::newRow("count negative") << QByteArray(R"({"tileCount": -5})") << 0 << qint64(-5);
    QTest::newRow("count null") << QByteArray(R"({"tileCount": null})") << 0 << qint64(0);
    // Out of range is held at the largest qint64, because converting such a double directly is
    // undefined.
    QTest::newRow("count beyond 64 bits")
        << QByteArray(R"({"tileCount": 1e30})") << 0 << std::numeric_limits<qint64>::max();
    // This is 2^53 + 1, the first whole number a double cannot hold. Reading the text by way of a
    // double would give 9007199254740992.
    QTest::newRow("count large text") << QByteArray(R"({"tileCount": "9007199254740993"})") << 0
                                      << qint64(9007199254740993LL);
}

void tst_OfflineZoneRecord::tolerantNumbers()
{
    QFETCH(QByteArray, json);
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(QStringLiteral("z"), parse(json.constData()));
    QTEST(zone.zoom, "zoom");
    QTEST(zone.tileCount, "tileCount");
}

// The flag is true if it is stored as true or if either elevation figure is above zero, so a
// stored false gives way to counts that contradict it.
void tst_OfflineZoneRecord::elevationFollowsItsCounts_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("withElevation");

    QTest::newRow("flag false, elevation tiles")
        << QByteArray(R"({"withElevation": false, "tileCountElevation": 3})") << true;
    // The document has no flag here at all; the bytes alone are enough.
    QTest::newRow("flag false, elevation bytes") << QByteArray(R"({"sizeElevation": 10})") << true;
    QTest::newRow("flag true, no counts") << QByteArray(R"({"withElevation": true})") << true;
    // The flag is stricter than the numbers: only a JSON boolean counts, not its text.
    QTest::newRow("flag as text") << QByteArray(R"({"withElevation": "true"})") << false;
    QTest::newRow("nothing") << QByteArray(R"({"tileCount": 5})") << false;
}

void tst_OfflineZoneRecord::elevationFollowsItsCounts()
{
    QFETCH(QByteArray, json);
    QTEST(OfflineZoneRecord::fromJson(QStringLiteral("z"), parse(json.constData())).withElevation, "withElevation");
}

void tst_OfflineZoneRecord::mapTrimmedAndLowered()
{
    // The raw string hands the backslash and t to the JSON parser, which turns them into a tab.
    // Trimming therefore has to cover tabs as well as spaces.
    QCOMPARE(OfflineZoneRecord::fromJson("z", parse(R"({"map": "  SatEllite \t"})")).map, QStringLiteral("satellite"));
    // A number is not turned into the text "5". The map is left empty, which isUsable refuses.
    QVERIFY(OfflineZoneRecord::fromJson("z", parse(R"({"map": 5})")).map.isEmpty());
}

// Levels are read more strictly than the record's own zoom. An element that is not an object is
// dropped, which leaves three of four, but a bad number inside an object becomes 0 and the level
// stays: the text "7", the fractions 2.5 and 6.6, and 3e10, which no int holds. The stored tiles
// value of 8 is not carried over.
void tst_OfflineZoneRecord::levelsReadAsWholeNumbers()
{
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson("z", parse(R"({"levels": [
        {"zoom": 5, "minX": 1, "maxX": 2, "minY": 3, "maxY": 4, "tiles": 8},
        "not a level",
        {"zoom": "7", "minX": 2.5, "maxX": 3e10},
        {"zoom": 6.6}
    ]})"));
    QCOMPARE(zone.levels.size(), 3);
    QCOMPARE(zone.levels.at(0).toMap(), zoneLevelRange(5, {1, 2, 3, 4}));
    QCOMPARE(zone.levels.at(1).toMap(), zoneLevelRange(0, {0, 0, 0, 0}));
    QCOMPARE(zone.levels.at(2).toMap(), zoneLevelRange(0, {0, 0, 0, 0}));
}

// Four of the eight elements survive. A latitude of 91, a longitude of 181, a lone number and a
// text are dropped, while the limits -90 and -180 themselves are accepted. An altitude that is
// absent or null reads as 0.
void tst_OfflineZoneRecord::ringPointsOffTheGlobeDropped()
{
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson("z", parse(R"({"ring": [
        [91, 0], [0, 181], [10], "text", [10, 20], [10, 20, null], [-90, -180, 35.5], ["a", "b"]
    ]})"));
    QCOMPARE(zone.ring.size(), 4);
    QCOMPARE(zone.ring.at(0).value<QGeoCoordinate>(), QGeoCoordinate(10, 20, 0));
    QCOMPARE(zone.ring.at(1).value<QGeoCoordinate>(), QGeoCoordinate(10, 20, 0));
    QCOMPARE(zone.ring.at(2).value<QGeoCoordinate>(), QGeoCoordinate(-90, -180, 35.5));
    // Non-numbers read as 0: a point at the origin, still on the globe.
    QCOMPARE(zone.ring.at(3).value<QGeoCoordinate>(), QGeoCoordinate(0, 0, 0));
}

// Empty lists leave no key in the document, whereas withElevation is written even when false. The
// id is left out because fromJson gets it as a separate argument.
void tst_OfflineZoneRecord::writtenForm()
{
    OfflineZoneRecord zone = zoneAt(10, 100, 101, 200, 200);
    zone.id = QStringLiteral("never written");
    // Too large for 32 bits but still exact in a double, so a count narrowed to int on the way out
    // would show.
    zone.tileCount = (qint64(1) << 40) + 1;
    QJsonObject doc = zone.toJson();
    QVERIFY(!doc.contains("levels"));
    QVERIFY(!doc.contains("ring"));
    QVERIFY(!doc.contains("id"));
    // A zone without the operator's name is written as before names were kept.
    QVERIFY(!doc.contains("name"));
    QCOMPARE(doc.value("map").toString(), QStringLiteral("standard"));
    QCOMPARE(doc.value("zoom").toInteger(), 10);
    QCOMPARE(doc.value("tileCount").toDouble(), double((qint64(1) << 40) + 1));
    QCOMPARE(doc.value("withElevation"), QJsonValue(false));

    // Only the first element is written, and without its tiles key; the empty map and the text are
    // dropped.
    zone.levels = {QVariantMap {{"zoom", 5}, {"minX", 1}, {"maxX", 2}, {"minY", 3}, {"maxY", 4}, {"tiles", 8}},
                   QVariantMap(), QStringLiteral("not a level")};
    // The first point is a plain map without altitude and is written with 0. The second is a
    // QGeoCoordinate without altitude, which holds NaN, and JSON has no NaN, so null is written.
    // Latitude 95 and the text are dropped.
    zone.ring = {QVariantMap {{"latitude", 48.1}, {"longitude", 11.5}}, QVariant::fromValue(QGeoCoordinate(48.1, 11.5)),
                 QVariant::fromValue(QGeoCoordinate(95, 11.5)), QStringLiteral("not a point")};
    doc = zone.toJson();
    // QJsonObject keeps its keys sorted, so the compact text can be compared as it stands.
    QCOMPARE(QJsonDocument(doc.value("levels").toArray()).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"maxX":2,"maxY":4,"minX":1,"minY":3,"zoom":5}])"));
    QCOMPARE(QJsonDocument(doc.value("ring").toArray()).toJson(QJsonDocument::Compact),
             QByteArray("[[48.1,11.5,0],[48.1,11.5,null]]"));

    // A list whose every element is dropped still leaves its key.
    zone.ring = {QStringLiteral("not a point")};
    QCOMPARE(zone.toJson().value("ring"), QJsonValue(QJsonArray()));
}

// The first read cleans the document: the name is trimmed, the map lowered and the null altitude
// becomes 0. So the comparison is between two written forms, not with the stored text. From there
// on, reading and writing must change nothing.
void tst_OfflineZoneRecord::roundTrip()
{
    const QJsonObject stored = parse(
        R"({"name": " Zone Atlantique ", "map": "Topo", "zoom": 12, "minX": -3, "maxX": 4, "minY": 5, "maxY": 6,
        "tileCount": 9007199254740992, "sizeBytes": 3000000, "tileCountElevation": 0, "sizeElevation": 0,
        "withElevation": true, "complete": false,
        "levels": [{"zoom": 12, "minX": 1, "maxX": 2, "minY": 3, "maxY": 4}],
        "ring": [[48.5, 2.0, null], [49.0, 2.5, 12]]})");
    const OfflineZoneRecord first = OfflineZoneRecord::fromJson(QStringLiteral("a"), stored);
    const OfflineZoneRecord second = OfflineZoneRecord::fromJson(QStringLiteral("a"), first.toJson());
    QCOMPARE(second.toJson(), first.toJson());
    QCOMPARE(second.name, QStringLiteral("Zone Atlantique"));
    QCOMPARE(second.map, QStringLiteral("topo"));
    // Reading keeps a column that is off the grid; it is tileRangeAt that cuts to the grid.
    QCOMPARE(second.minX, -3);
    QCOMPARE(second.tileCount, qint64(1) << 53);
    QCOMPARE(second.levels, first.levels);
    QCOMPARE(second.ring, first.ring);
    QVERIFY(second.withElevation);
    // What the download adds beside the record is not the record's.
    QVERIFY(!first.toJson().contains("complete"));
}

void tst_OfflineZoneRecord::tileRangeAt_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<TileGrid::TileRange>("stored");
    QTest::addColumn<QVariantList>("levels");
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("found");
    QTest::addColumn<TileGrid::TileRange>("expected");

    const TileGrid::TileRange zone {100, 101, 200, 200};
    // Two levels deeper, each tile becomes 4 by 4: the lower bounds are 100 * 4 and 200 * 4, the
    // upper ones 101 * 4 + 3 = 407 and 200 * 4 + 3 = 803.
    QTest::newRow("deeper") << 10 << zone << QVariantList() << 12 << true << TileGrid::TileRange {400, 407, 800, 803};
    // One level up the bounds are halved and rounded down, so columns 100 and 101 share column 50.
    QTest::newRow("shallower") << 10 << zone << QVariantList() << 9 << true << TileGrid::TileRange {50, 50, 100, 100};
    QTest::newRow("own level") << 10 << zone << QVariantList() << 10 << true << zone;
    // The stored level beats the computed 50-50/100-100, and of two entries for the same level the
    // first one counts.
    QTest::newRow("stored level wins") << 10 << zone
                                       << QVariantList {zoneLevelRange(9, {7, 8, 9, 10}),
                                                        zoneLevelRange(9, {1, 1, 1, 1})}
                                       << 9 << true << TileGrid::TileRange {7, 8, 9, 10};
    // Stored levels are cut to the grid too: level 0 has one column, so maxX 5 becomes 0.
    QTest::newRow("level without zoom is level 0")
        << 10 << zone << QVariantList {QVariantMap {{"minX", 0}, {"maxX", 5}}} << 0 << true
        << TileGrid::TileRange {0, 0, 0, 0};
    QTest::newRow("no usable zoom") << -1 << zone << QVariantList() << 3 << false << TileGrid::TileRange();
    // A stored level answers even when the record's own zoom could not be scaled from.
    QTest::newRow("negative zoom, stored level") << -1 << zone << QVariantList {zoneLevelRange(3, {1, 2, 3, 4})} << 3
                                                 << true << TileGrid::TileRange {1, 2, 3, 4};
    // Off the grid: negative rows, the column past the last one.
    QTest::newRow("kept on the grid") << 2 << TileGrid::TileRange {3, 4, -1, 0} << QVariantList() << 2 << true
                                      << TileGrid::TileRange {3, 3, 0, 0};
    // Level 2 ends at column 3, so nothing is left of 4 to 9, yet the result is still true. True
    // means that the level is known, not that stored tiles lie on it.
    QTest::newRow("wholly off the grid") << 2 << TileGrid::TileRange {4, 9, 0, 0} << QVariantList() << 2 << true
                                         << TileGrid::TileRange();
    QTest::newRow("scaled bounds beyond 32 bits") << 0 << TileGrid::TileRange {0, 0, 0, 0} << QVariantList() << 30
                                                  << true << TileGrid::TileRange {0, (1 << 30) - 1, 0, (1 << 30) - 1};
    // A record zoom above 30 is refused even for a shallower level that the grid does have.
    QTest::newRow("zone past the deepest zoom") << 31 << zone << QVariantList() << 10 << false << TileGrid::TileRange();
    QTest::newRow("level past the deepest zoom")
        << 10 << zone << QVariantList() << 31 << false << TileGrid::TileRange();
}

void tst_OfflineZoneRecord::tileRangeAt()
{
    QFETCH(int, zoom);
    QFETCH(TileGrid::TileRange, stored);
    QFETCH(QVariantList, levels);
    QFETCH(int, z);
    QFETCH(TileGrid::TileRange, expected);

    OfflineZoneRecord zone = zoneAt(zoom, stored.minX, stored.maxX, stored.minY, stored.maxY);
    zone.levels = levels;
    // No row expects these values, so they show whether a refused call wrote to the range. For
    // such rows the expected column is not used.
    const TileGrid::TileRange untouched {-7, -7, -7, -7};
    TileGrid::TileRange range = untouched;
    const bool found = zone.tileRangeAt(z, &range);
    QTEST(found, "found");
    QCOMPARE(range, found ? expected : untouched);
}

void tst_OfflineZoneRecord::usable_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("usable");

    QTest::newRow("map and zoom") << "standard" << 12 << true;
    QTest::newRow("zoom 0") << "standard" << 0 << true;
    QTest::newRow("zoom 30") << "standard" << 30 << true;
    QTest::newRow("zoom 31") << "standard" << 31 << false;
    QTest::newRow("negative zoom") << "standard" << -1 << false;
    QTest::newRow("no map") << "" << 12 << false;
}

void tst_OfflineZoneRecord::usable()
{
    QFETCH(QString, map);
    QFETCH(int, zoom);
    // zoneAt always fills in "standard", so the row's map has to be set afterwards or the empty
    // one would never be tested.
    OfflineZoneRecord zone = zoneAt(zoom, 0, 0, 0, 0);
    zone.map = map;
    QTEST(zone.isUsable(), "usable");
}

QTEST_GUILESS_MAIN(tst_OfflineZoneRecord)
#include "tst_offlinezonerecord.moc"
