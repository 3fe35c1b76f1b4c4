// The map controller's state: initial values, the assign-if-changed rule of
// every property, the order of the signals that follow a write, mission
// requests, the viewport prefetch and terrain heights.
#include "terraintiles.h"

#include <map/geocoder.h>
#include <map/mapcontroller.h>
#include <map/tiles/elevationtiledcache.h>
#include <support/mapstorefolder.h>

#include <QDir>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <limits>

// Drives a fresh MapController in each test and compares its values and signals with fixed
// expectations. Two kinds of listener are used: QSignalSpy for how often a signal came and with
// which arguments, and record(), which puts several signals in one log so that their order can be
// compared. Slots ending in _data supply the rows of the slot named before that ending. Terrain
// tiles on disk would carry state from one row to the next, so init() deletes them first.
class tst_MapController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void initialState();
    void everyPropertyNotifiesOnlyChanges();
    void tilePortSetsTileUrl();
    void positionSignals();
    void mapCentreSignals();
    void missionRequests_data();
    void missionRequests();
    void viewportPrefetchesOnce();
    void terrainHeights_data();
    void terrainHeights();
    void emptyAddressDoesNothing();
};

// Appends name to log on every emission of signal.
template<typename... Args>
static void record(MapController *map, void (MapController::*signal)(Args...), const char *name, QStringList *log)
{
    // The lambda keeps the two pointers, not copies, so log and the text behind name must stay
    // alive while signals can arrive. Passing map as the context object ends the connection with
    // it. The call is direct, so the log shows the order in which listeners were reached.
    QObject::connect(map, signal, map, [log, name](Args...) { log->append(QLatin1String(name)); });
}

// The smallest int marks a missing height, because 0 would read as real ground at sea level.
static constexpr int unknownElevation = std::numeric_limits<int>::min();

void tst_MapController::init()
{
    // Qt Test calls init() before each row as well as each test, so a tile written for one row of
    // terrainHeights() is gone before the "unknown" row runs.
    QDir(ElevationTiledCache::defaultFolder()).removeRecursively();
}

void tst_MapController::initialState()
{
    MapController map;
    QCOMPARE(map.status(), MapController::Idle);
    QCOMPARE(map.pathColor(), QColor("blue"));
    QCOMPARE(map.mapCenter(), QGeoCoordinate(43.6, 1.44));
    QVERIFY(!map.mousePos().isValid());
    QVERIFY(!map.geoTracking().isValid());
    QVERIFY(!map.gpsPosition().isValid());
    QCOMPARE(map.zoomLevel(), 6.0);
    QCOMPARE(map.currentMap(), QStringLiteral("satellite"));
    // The port and the URL are separate properties that must agree from the start;
    // tilePortSetsTileUrl() checks that they still do after a write.
    QCOMPARE(map.tileServerPort(), 8085);
    QCOMPARE(map.tileUrl(), QStringLiteral("http://127.0.0.1:8085"));
    QCOMPARE(map.heading(), 45.0);
    QCOMPARE(map.pitch(), 0.0);
    QCOMPARE(map.roll(), 10.0);
    QCOMPARE(map.cameraFov(), 60.0);
    QCOMPARE(map.cameraPan(), 0.0);
    QCOMPARE(map.cameraTilt(), 90.0);
    QCOMPARE(map.imageAspect(), 1.77);
    QCOMPARE(map.footprintSegments(), 50);
    QVERIFY(map.trackedPath().isEmpty());
    QVERIFY(map.cameraFootprintPoly().isEmpty());
    QVERIFY(map.carIcon().isEmpty());

    QVERIFY(map.vmtiModel());
    // Being a child of the controller, the model is deleted with it.
    QCOMPARE(map.vmtiModel()->parent(), &map);
    QCOMPARE(map.vmtiModel()->rowCount(), 0);
    // A constant property has no notify signal, so QML bindings read it once: the pointer must
    // stay the same for the controller's whole life.
    QVERIFY(map.metaObject()->property(map.metaObject()->indexOfProperty("vmtiModel")).isConstant());

    // The plug-in's store is the operator's, in the user's data folder.
    QCOMPARE(map.storageRoot(), MapStoreFolder::path());
    // The added slash makes the match end at a folder boundary; without it a sibling folder whose
    // name merely begins the same way would pass.
    QVERIFY(map.storageRoot().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + '/'));

    // The terrain tiles' folder is made at once.
    QVERIFY(QDir(ElevationTiledCache::defaultFolder()).exists());
    QVERIFY(ElevationTiledCache::defaultFolder().endsWith(QStringLiteral("/QtLocation/5.8/tiles/osm")));
}

// Walks the meta-object instead of a written list, so a new writable property is tested without
// new code here, provided the switch knows its type and the count at the end is raised.
void tst_MapController::everyPropertyNotifiesOnlyChanges()
{
    MapController map;
    const QMetaObject *meta = map.metaObject();
    int checked = 0;
    // Starting at the offset leaves out what QObject itself declares, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        // Earlier rounds have already written to this map, and one write can alter another
        // property, as the port does the URL. Deriving the new value from the one read now, not
        // from the default, keeps the two different.
        const QVariant current = property.read(&map);
        QVariant other;
        switch (current.metaType().id()) {
        case QMetaType::Double:
            // The step is far larger than any rounding tolerance, so a fuzzy comparison in a
            // setter still sees a change: a zoom of 6.0 becomes 7.5.
            other = current.toDouble() + 1.5;
            break;
        case QMetaType::Int:
            other = current.toInt() + 7;
            break;
        case QMetaType::Bool:
            other = !current.toBool();
            break;
        case QMetaType::QString:
            other = current.toString() + QStringLiteral("x");
            break;
        case QMetaType::QStringList:
            other = QStringList {QStringLiteral("osm"), QStringLiteral("satellite")};
            break;
        case QMetaType::QColor:
            other = QColor(Qt::red);
            break;
        case QMetaType::QUrl:
            other = QUrl(QStringLiteral("qrc:/icons/drone.png"));
            break;
        case QMetaType::QVariantList:
            other = QVariantList {QVariant::fromValue(QGeoCoordinate(1, 2)), QVariant::fromValue(QGeoCoordinate(3, 4))};
            break;
        // QGeoCoordinate and the status enum get their type ids at run time, so they cannot be
        // case labels and are compared here.
        default:
            if (current.metaType() == QMetaType::fromType<QGeoCoordinate>())
                other = QVariant::fromValue(QGeoCoordinate(10, 20, 30));
            else if (current.metaType() == QMetaType::fromType<MapController::MapStatus>())
                other = QVariant::fromValue(MapController::Loading);
            break;
        }
        // A property type without a branch above leaves other invalid; failing here with the
        // property's name is better than skipping it unnoticed.
        QVERIFY2(other.isValid(), property.name());
        QSignalSpy spy(&map, property.notifySignal());
        QVERIFY2(property.write(&map, other), property.name());
        QVERIFY2(spy.size() == 1, property.name());
        QCOMPARE(property.read(&map), other);
        QVERIFY(property.write(&map, other));
        QVERIFY2(spy.size() == 1, property.name());
        if (current.metaType().id() == QMetaType::Double) {
            // A NaN on either side is a change, every time.
            QVERIFY(property.write(&map, qQNaN()));
            QVERIFY(property.write(&map, qQNaN()));
            // One signal from the ordinary write plus one from each NaN. NaN is unequal even to
            // itself, so the second NaN counts as a change too.
            QVERIFY2(spy.size() == 3, property.name());
        }
        ++checked;
    }
    // Guards the loop itself: a property that lost its setter would be skipped above without
    // failing. Adjust the number when a writable property is added or removed.
    QCOMPARE(checked, 34);
}

void tst_MapController::tilePortSetsTileUrl()
{
    MapController map;
    QStringList log;
    record(&map, &MapController::tileServerPortChanged, "port", &log);
    record(&map, &MapController::tileUrlChanged, "url", &log);
    map.setTileServerPort(9000);
    QCOMPARE(map.tileUrl(), QStringLiteral("http://127.0.0.1:9000"));
    // The log pins the order: listeners hear of the new port before they hear of the new URL.
    QCOMPARE(log, QStringList({"port", "url"}));
    map.setTileServerPort(9000);
    QCOMPARE(log.size(), 2);
}

void tst_MapController::positionSignals()
{
    MapController map;
    QStringList log;
    record(&map, &MapController::gpsPositionChanged, "position", &log);
    record(&map, &MapController::cameraFootprintPolyChanged, "footprint", &log);
    // Recorded to show its absence: the exact lists below contain no "horizon", so neither a move
    // nor a heading change may emit it.
    record(&map, &MapController::horizonLineChanged, "horizon", &log);
    record(&map, &MapController::xyPositionChanged, "xy", &log);
    record(&map, &MapController::altitudeChanged, "altitude", &log);
    QSignalSpy xy(&map, &MapController::xyPositionChanged);
    QSignalSpy altitude(&map, &MapController::altitudeChanged);

    // The footprint follows gpsPositionChanged through a connection made at
    // construction, so it is ready before any later listener hears of the
    // move. The first valid position is always published, after both.
    map.setGpsPosition(QGeoCoordinate(43.6, 1.44, 1000));
    // The polygon starts empty, so emptying it is no change and "footprint" appears once here,
    // against twice for the later moves.
    QCOMPARE(log, QStringList({"footprint", "position", "xy", "altitude"}));
    // The xy signals carry x first, that is longitude and then latitude, the reverse of
    // QGeoCoordinate's constructor. takeFirst() also empties the spy, so the next check reads the
    // next emission.
    QCOMPARE(xy.takeFirst(), QVariantList({1.44, 43.6}));
    QCOMPARE(altitude.takeFirst(), QVariantList({1000.0}));
    QVERIFY(!map.cameraFootprintPoly().isEmpty());

    // A new latitude only: the footprint is emptied and made again.
    log.clear();
    map.setGpsPosition(QGeoCoordinate(43.61, 1.44, 1000));
    QCOMPARE(log, QStringList({"footprint", "footprint", "position", "xy"}));
    QCOMPARE(xy.takeFirst(), QVariantList({1.44, 43.61}));

    log.clear();
    map.setGpsPosition(QGeoCoordinate(43.61, 1.44, 1200));
    // Latitude and longitude are as before, so "xy" stays out and "altitude" takes its place.
    QCOMPARE(log, QStringList({"footprint", "footprint", "position", "altitude"}));

    // The same position again: nothing at all.
    log.clear();
    map.setGpsPosition(QGeoCoordinate(43.61, 1.44, 1200));
    QVERIFY(log.isEmpty());

    // An attitude change recomputes the footprint only.
    map.setHeading(90);
    QCOMPARE(log, QStringList({"footprint", "footprint"}));
}

void tst_MapController::mapCentreSignals()
{
    MapController map;
    QStringList log;
    record(&map, &MapController::mapCenterChanged, "centre", &log);
    record(&map, &MapController::xyCenterChanged, "xy", &log);
    QSignalSpy xy(&map, &MapController::xyCenterChanged);
    map.setMapCenter(QGeoCoordinate(48.85, 2.35));
    QCOMPARE(log, QStringList({"centre", "xy"}));
    QCOMPARE(xy.takeFirst(), QVariantList({2.35, 48.85}));
    map.setMapCenter(QGeoCoordinate(48.85, 2.35));
    QCOMPARE(log.size(), 2);
}

// Adding and moving need the overlay, edit mode and a valid point together; selecting needs the
// overlay alone.
void tst_MapController::missionRequests_data()
{
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QGeoCoordinate>("point");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("selected");

    const QGeoCoordinate valid(43.6, 1.44);
    QTest::newRow("overlay and edit") << true << true << valid << true << true;
    QTest::newRow("overlay without edit") << true << false << valid << false << true;
    QTest::newRow("edit without overlay") << false << true << valid << false << false;
    QTest::newRow("neither") << false << false << valid << false << false;
    // Selection passes an index and no coordinate, so an invalid point stops the other two
    // requests but not this one.
    QTest::newRow("invalid point") << true << true << QGeoCoordinate() << false << true;
}

void tst_MapController::missionRequests()
{
    QFETCH(bool, overlay);
    QFETCH(bool, edit);
    QFETCH(QGeoCoordinate, point);
    QFETCH(bool, added);
    QFETCH(bool, selected);

    MapController map;
    map.setMissionOverlayEnabled(overlay);
    map.setMissionEditEnabled(edit);
    QSignalSpy add(&map, &MapController::missionPointAddRequested);
    QSignalSpy select(&map, &MapController::missionPointSelectRequested);
    QSignalSpy move(&map, &MapController::missionPointMoveRequested);
    const QVariantList trackBefore = map.trackedPath();

    map.missionAddPoint(point);
    map.missionSelectPoint(2);
    map.missionMovePoint(3, point);
    // The counts are compared before first() is called below, since first() on an empty list is
    // not allowed; a failed QCOMPARE leaves the function.
    QCOMPARE(add.size(), added ? 1 : 0);
    QCOMPARE(select.size(), selected ? 1 : 0);
    QCOMPARE(move.size(), added ? 1 : 0);
    if (added) {
        // Mission requests carry latitude before longitude, unlike the xy signals, and a move puts
        // the point's index in front.
        QCOMPARE(add.first(), QVariantList({43.6, 1.44}));
        QCOMPARE(move.first(), QVariantList({3, 43.6, 1.44}));
    }
    if (selected)
        QCOMPARE(select.first(), QVariantList({2}));
    // Only requests: the controller keeps no mission of its own.
    QCOMPARE(map.trackedPath(), trackBefore);
}

void tst_MapController::viewportPrefetchesOnce()
{
    MapController map;
    map.viewport(5, 1.0, 43.0, 2.0, 44.0);
    // The cache's zoom serves as the sign that a prefetch ran, because it takes over the zoom
    // given to viewport().
    QCOMPARE(map.elevationCache()->currentZoom(), 5);
    // The same bounds again: no prefetch, whatever the zoom says.
    map.viewport(7, 1.0, 43.0, 2.0, 44.0);
    QCOMPARE(map.elevationCache()->currentZoom(), 5);
    // One bound moves from 44.0 to 43.9, which is enough for a new prefetch, and zoom 7 now gets
    // through.
    map.viewport(7, 1.0, 43.0, 2.0, 43.9);
    QCOMPARE(map.elevationCache()->currentZoom(), 7);
}

void tst_MapController::terrainHeights_data()
{
    QTest::addColumn<double>("terrain");
    QTest::addColumn<int>("metres");

    QTest::newRow("known") << 123.4 << 123;
    // Truncation would give 87 here, while always rounding up would give 124 in the row before;
    // the two rows together leave rounding to the nearest.
    QTest::newRow("rounded to the nearest") << 87.6 << 88;
    QTest::newRow("unknown") << qQNaN() << unknownElevation;
}

void tst_MapController::terrainHeights()
{
    QFETCH(double, terrain);
    QFETCH(int, metres);

    // NaN in the row means that no tile is written. The tile has to be on disk before the height
    // is asked for.
    if (!qIsNaN(terrain))
        QVERIFY(TerrainTiles::writeFlat(ElevationTiledCache::defaultFolder(), 0, 0, 0, terrain));
    MapController map;
    const QGeoCoordinate point(43.6, 1.44);
    QCOMPARE(map.elevationAt(point), metres);
    // An invalid coordinate has no height even in the rows where a tile exists.
    QCOMPARE(map.elevationAt(QGeoCoordinate()), unknownElevation);

    QSignalSpy tracking(&map, &MapController::newGeoTracking);
    QSignalSpy removed(&map, &MapController::deleteGeoTracking);
    map.addGoeTracking(point);
    QCOMPARE(tracking.size(), 1);
    // The height travels as a double but is already in whole metres: terrain of 87.6 arrives as
    // 88.0, and unknown terrain as -2147483648.0.
    QCOMPARE(tracking.first(), QVariantList({43.6, 1.44, double(metres)}));
    map.removeGeaoTracking();
    QCOMPARE(removed.size(), 1);
    // Requests only: the tracking target itself is the caller's to write.
    QVERIFY(!map.geoTracking().isValid());
}

void tst_MapController::emptyAddressDoesNothing()
{
    MapController map;
    QSignalSpy status(&map, &MapController::statusChanged);
    map.setCurrentAddress(QString());
    QCOMPARE(map.status(), MapController::Idle);
    // Checked besides the value, because a status that left Idle and came back would look
    // unchanged to the line above.
    QCOMPARE(status.size(), 0);
    // Nor is a geocoder made for it.
    QVERIFY(!map.findChild<GeoCoder *>());
}

// This main creates a QCoreApplication, so the test needs no display. The moc output is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_MapController)
#include "tst_mapcontroller.moc"
