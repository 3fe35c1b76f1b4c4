// Offline zones downloaded from a local tile server, exported into an
// archive and imported into another store, with the faults of the network,
// of the archive and of the disk.
#include <geoservices/mapdatabase.h>
#include <geoservices/offline/offlinezonerecord.h>
#include <geoservices/offline/pirrakarchive.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tesseraqmlbridge.h>
#include <geoservices/tilestore.h>

#include "logcapture.h"
#include "scratchdisk.h"
#include "tileserverpeer.h"

#include <testfiles.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGeoCoordinate>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The bridge files its zones in this table; the tests write and read its rows directly, so stored
// results are checked without going through the bridge.
const QString zonesTable = QStringLiteral("offline_zones");

// A box around Paris: zooms 0..2 give one tile each (2/2/1 at the top).
QVariantMap paris(int zoom, const QString &map = QStringLiteral("local"))
{
    // The zoom is the top level, and the plan covers every level from 0 up to it. With the id left
    // empty the bridge makes one of 32 characters; a caller that wants its own id inserts it, as
    // tilesOnDiskNeedNoRequest does with "mine".
    return {{"name", "Paris"}, {"map", map},     {"zoom", zoom},   {"lonMin", 2.0},
            {"lonMax", 2.5},   {"latMin", 48.5}, {"latMax", 49.0}, {"id", QString()}};
}

// Every tile file under ROOT by its path relative to ROOT, with its bytes.
QMap<QString, QByteArray> tilesUnder(const QString &root)
{
    // Relative keys such as "local/1/0/0.png" let two stores under different roots be compared as
    // equal maps. Only *.png files are listed, so a leftover ".part" file does not show up here.
    QMap<QString, QByteArray> tiles;
    QDirIterator it(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tiles.insert(QDir(root).relativeFilePath(path), TestFiles::read(path));
    }
    return tiles;
}

} // namespace

// Each test gets a new store but shares one server and one served folder, which is never emptied
// between tests. The database, the map list and the tiles root are process-wide, so a test that
// points them elsewhere must put them back with useFreshRoots() before its own directory or disk
// goes away.
class tst_OfflineDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test calls this before every test function and before each data row, so the rows of
    // importRefusals() do not see each other's tiles.
    void init();

    void downloadsWithProgress();
    void tilesOnDiskNeedNoRequest();
    void partialZoneOnA404();
    void failedTerrainLayerIsCountedApart();
    void stalledTileTimesOut();
    void unknownLayersStoreNothingAndKeepAbsorbedZones();
    void absorbsOverlappingZoneOnceStored();
    void destroyedBridgeDropsItsDownloads();
    void exportThenImportGivesTheSameTiles();
    void unnamedZoneKeepsItsLabelThroughAnArchive();
    void importRefusals_data();
    void importRefusals();
    void importOnAFullDiskLeavesTheStore();
    void downloadOnAFullDiskCountsOnlyWholeTiles();
    void downloadSweepsWhatACrashLeft();

private:
    void useFreshRoots();
    // Serves the tiles of the plan of ZONE from the server's folder, one
    // distinct image each, under "tiles/{z}/{x}/{y}.png"; returns how many.
    int serveTilesOf(const QVariantMap &plan, const QString &folder = QStringLiteral("tiles"));
    QString importArchive(const QList<PirrakZoneEntry> &zones);
    QuobbaDb *db() const { return QuobbaDb::instance(); }

    TileServerPeer m_server;
    QTemporaryDir m_served;
    // Working directory of the whole run, so a relative path lands in a temporary folder. It also
    // holds the archive of the full disk import, which must not take room on the small disk.
    QTemporaryDir m_cwd;
    // Held by pointer so that a test can move it out and keep an archive alive while
    // useFreshRoots() builds the next store.
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_OfflineDownload::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_cwd.path()));
    QVERIFY(m_server.start(m_served.path()));
}

void tst_OfflineDownload::init()
{
    useFreshRoots();
}

void tst_OfflineDownload::useFreshRoots()
{
    // The assignment deletes the previous directory with its store and tiles, unless a test has
    // moved it out first.
    m_root = std::make_unique<QTemporaryDir>();
    // The database root and the tiles root are two separate settings. Both must move together, or
    // zones would be stored in one place and their tiles looked up in another.
    QVERIFY(db()->setStorageRoot(m_root->filePath(QStringLiteral("store"))));
    TileStore::setTilesRoot(m_root->filePath(QStringLiteral("store/maps")));
    // The maps are rows of the database, so they have to be written again after the storage root
    // changes. The upserts follow the seeding so that the local server's addresses are the ones
    // that remain.
    MapDatabase::instance()->seedBuiltinMaps();
    QVERIFY(MapDatabase::instance()->upsertMap(QStringLiteral("local"), m_server.url("/tiles/{z}/{x}/{y}.png")));
    QVERIFY(MapDatabase::instance()->upsertMap(QStringLiteral("elevation"), m_server.url("/dem/{z}/{x}/{y}.png")));
    // Taking the requests empties the server's list, so what an earlier test asked for is not
    // counted in the next one.
    m_server.takeRequests();
}

int tst_OfflineDownload::serveTilesOf(const QVariantMap &plan, const QString &folder)
{
    // Counts the tiles of the plan that are available, not the files written: a tile already
    // served by an earlier test counts too. The result can therefore be compared with the planned
    // number in whatever order the tests run.
    int served = 0;
    const QVariantList levels = plan.value("levels").toList();
    for (const QVariant &element : levels) {
        const QVariantMap level = element.toMap();
        const int z = level.value("zoom").toInt();
        // The bounds of a level are inclusive: minX 2 and maxX 3 give two columns.
        for (int x = level.value("minX").toInt(); x <= level.value("maxX").toInt(); ++x) {
            for (int y = level.value("minY").toInt(); y <= level.value("maxY").toInt(); ++y) {
                const QString name = QStringLiteral("%1/%2/%3/%4.png").arg(folder).arg(z).arg(x).arg(y);
                // An existing file is kept as it is. The hue for 518/352 is (3626 + 352) % 360 =
                // 18, but hues repeat (0/7 and 1/0 both give 7) and ignore the zoom, so the name
                // goes into the image as well. A failed write returns -1, which no expected count
                // matches.
                if (!QFileInfo::exists(m_served.filePath(name))
                    && !TestFiles::write(m_served.filePath(name),
                                         makeTile("png", QColor::fromHsv((x * 7 + y) % 360, 200, 200), name)))
                    return -1;
                ++served;
            }
        }
    }
    return served;
}

// Writes the zones to an archive inside the current root and returns its path, or an empty string
// when writing fails. The file goes away with m_root.
QString tst_OfflineDownload::importArchive(const QList<PirrakZoneEntry> &zones)
{
    const QString path = m_root->filePath(QStringLiteral("in.pirrak"));
    QString error;
    if (!writePirrakArchive(zones, path, &error))
        return QString();
    return path;
}

void tst_OfflineDownload::downloadsWithProgress()
{
    TesseraQmlBridge bridge;
    const QVariantMap plan = bridge.planOfflineZone(paris(10), true);
    // Each layer has 26 tiles: nine at zoom 10, four at zoom 9, two at each of zooms 8 to 5 and
    // one at each of zooms 4 to 0. The terrain layer doubles that to 52.
    QCOMPARE(plan.value("tilesTotal").toInt(), 52);
    QCOMPARE(serveTilesOf(plan), 26);
    QCOMPARE(serveTilesOf(plan, QStringLiteral("dem")), 26);

    // The spies must exist before the start, because the started signal is emitted inside
    // startOfflineDownload() and would otherwise be missed.
    QSignalSpy started(&bridge, &TesseraQmlBridge::offlineDownloadStarted);
    QSignalSpy progress(&bridge, &TesseraQmlBridge::offlineDownloadProgress);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(10), true);
    QCOMPARE(id.size(), 32);
    QCOMPARE(started.size(), 1);
    QCOMPARE(bridge.activeDownloads().size(), 1);
    // Nothing is tried before the event loop runs.
    QCOMPARE(progress.size(), 0);

    // Waiting runs the event loop, and only then does the download begin to work.
    QVERIFY(finished.wait(30000));
    QVERIFY2(finished[0].at(1).toBool(), qPrintable(finished[0].at(2).toString()));
    QCOMPARE(finished[0], (QVariantList {id, true, QString()}));
    QVERIFY(bridge.activeDownloads().isEmpty());
    // The first step only sends requests (percent 0), then each of the 52
    // tiles moves the percent, the last one to 100.
    QCOMPARE(progress.size(), 53);
    QCOMPARE(progress.first().at(1).toInt(), 0);
    // One tile of 52 is 1.92 percent, and the percent is cut down to 1 rather than rounded to 2.
    QCOMPARE(progress.at(1).at(1).toInt(), 1);
    QCOMPARE(progress.last().at(1).toInt(), 100);
    QCOMPARE(progress.last().at(2).toInt(), 52);
    QCOMPARE(progress.last().at(3).toInt(), 52);
    QCOMPARE(progress.last().at(5).toBool(), true);

    const QStringList requests = m_server.takeRequests();
    // One request per tile: nothing is asked for twice.
    QCOMPARE(requests.size(), 52);
    QVERIFY(requests.first().contains(QStringLiteral(" UA=TesseraPlugin/1.0 ")));
    // The same coordinates are checked in both layers. The served images differ between "tiles"
    // and "dem", so layers stored under each other's name would be noticed, as would bytes altered
    // on the way to disk.
    QCOMPARE(TestFiles::read(TileStore::tileFilePath("local", 10, 518, 352)),
             TestFiles::read(m_served.filePath("tiles/10/518/352.png")));
    QCOMPARE(TestFiles::read(TileStore::tileFilePath("elevation", 10, 518, 352)),
             TestFiles::read(m_served.filePath("dem/10/518/352.png")));

    const QuobbaRow row = db()->row(zonesTable, id);
    QCOMPARE(row.doc.value("complete").toBool(), true);
    QCOMPARE(row.doc.value("tilesFailed").toInt(), 0);
    QCOMPARE(row.doc.value("tilesPlanned").toDouble(), 52.0);
    const OfflineZoneRecord zone = OfflineZoneRecord::fromJson(id, row.doc);
    // The name typed in the download form stays with the zone.
    QCOMPARE(zone.name, QStringLiteral("Paris"));
    QCOMPARE(zone.map, QStringLiteral("local"));
    QCOMPARE(zone.zoom, 10);
    // The two layers are counted apart in the zone, while tilesPlanned above covers both.
    QCOMPARE(zone.tileCount, 26);
    QCOMPARE(zone.tileCountElevation, 26);
    QVERIFY(zone.sizeBytes > 0);
    // Zooms 0 to 10 make eleven levels.
    QCOMPARE(zone.levels.size(), 11);
    QCOMPARE(bridge.offlineZones().size(), 1);
    QCOMPARE(bridge.offlineZones().at(0).toMap().value("name").toString(), QStringLiteral("Paris"));
}

void tst_OfflineDownload::tilesOnDiskNeedNoRequest()
{
    TesseraQmlBridge bridge;
    const QVariantMap plan = bridge.planOfflineZone(paris(2), false);
    qint64 onDisk = 0;
    // The levels are listed from zoom 0 upwards, so the index is the zoom. With one tile per
    // level, the minimum corner is all there is to write.
    for (int z = 0; z <= 2; ++z) {
        const QVariantMap level = plan.value("levels").toList().at(z).toMap();
        const QByteArray tile = makeTile("png", QColor::fromHsv(40 * z, 200, 200), QString::number(z));
        onDisk += tile.size();
        QVERIFY(TestFiles::write(
            TileStore::tileFilePath("local", z, level.value("minX").toInt(), level.value("minY").toInt()), tile));
    }
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    QVariantMap zone = paris(2);
    // An id given by the caller is kept, and it comes back in the return value, in the finished
    // signal and as the row's key.
    zone.insert("id", "mine");
    QCOMPARE(bridge.startOfflineDownload(zone, false), QStringLiteral("mine"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0], (QVariantList {"mine", true, QString()}));
    // Success alone would prove little, since the server may still hold these tiles from another
    // test. The empty request list shows that the files on disk were used.
    QVERIFY(m_server.takeRequests().isEmpty());
    const OfflineZoneRecord stored = OfflineZoneRecord::fromJson("mine", db()->row(zonesTable, "mine").doc);
    QCOMPARE(stored.tileCount, 3);
    // The size is the sum of the file sizes, including tiles that were there before the download.
    QCOMPARE(stored.sizeBytes, onDisk);
}

void tst_OfflineDownload::partialZoneOnA404()
{
    TesseraQmlBridge bridge;
    const QVariantMap plan = bridge.planOfflineZone(paris(2), false);
    QCOMPARE(serveTilesOf(plan), 3);
    // Removed after serveTilesOf(), which would write it again. The next test that serves this
    // plan puts it back.
    QVERIFY(QFile::remove(m_served.filePath("tiles/1/1/0.png")));
    QSignalSpy progress(&bridge, &TesseraQmlBridge::offlineDownloadProgress);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(2), false);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0].at(1).toBool(), false);
    QVERIFY2(finished[0].at(2).toString().contains("Not Found"), qPrintable(finished[0].at(2).toString()));
    QCOMPARE(progress.last().at(1).toInt(), 100);
    // Progress counts the tiles tried, not those stored: two written and one refused make 3 of 3,
    // hence 100 percent on a download that did not succeed.
    QCOMPARE(progress.last().at(2).toInt(), 3);
    const QJsonObject doc = db()->row(zonesTable, id).doc;
    // A download that stored at least some tiles still leaves its zone, marked incomplete with the
    // number of failures. Compare stalledTileTimesOut(), where no tile arrives and no zone is
    // stored.
    QCOMPARE(doc.value("complete").toBool(), false);
    QCOMPARE(doc.value("tilesFailed").toInt(), 1);
    QCOMPARE(doc.value("tileCount").toInt(), 2);
}

void tst_OfflineDownload::failedTerrainLayerIsCountedApart()
{
    // The map's server has every tile, the terrain layer's none: the end
    // says the map is whole and the terrain layer failed, tile by tile.
    QVERIFY(MapDatabase::instance()->upsertMap(QStringLiteral("elevation"), m_server.url("/nodem/{z}/{x}/{y}.png")));
    TesseraQmlBridge bridge;
    const QVariantMap plan = bridge.planOfflineZone(paris(2), true);
    QCOMPARE(serveTilesOf(plan), 3);
    QSignalSpy counts(&bridge, &TesseraQmlBridge::offlineDownloadCounts);
    QSignalSpy progress(&bridge, &TesseraQmlBridge::offlineDownloadProgress);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(2), true);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0].at(1).toBool(), false);
    // The tried tiles still reach 100 %; the counts tell them apart.
    QCOMPARE(progress.last().at(1).toInt(), 100);
    // There is one more counts signal than progress signals, so dropping or doubling either of
    // them shows up here.
    QCOMPARE(counts.size(), progress.size() + 1);
    QCOMPARE(counts.last().at(0).toString(), id);
    const QVariantMap end = counts.last().at(1).toMap();
    // The comparison is on the whole map, so a key added to the signal must be added here too. A
    // done count leaves out failures: for each layer, done plus failed gives the number planned, 3
    // + 0 and 0 + 3.
    QCOMPARE(end, (QVariantMap {{"tilesMap", 3},
                                {"tilesDoneMap", 3},
                                {"tilesFailedMap", 0},
                                {"tilesElevation", 3},
                                {"tilesDoneElevation", 0},
                                {"tilesFailedElevation", 3}}));
    const QJsonObject doc = db()->row(zonesTable, id).doc;
    QCOMPARE(doc.value("complete").toBool(), false);
    // The stored figure adds the failures of both layers, 0 + 3.
    QCOMPARE(doc.value("tilesFailed").toInt(), 3);
}

void tst_OfflineDownload::stalledTileTimesOut()
{
    QVERIFY(MapDatabase::instance()->upsertMap(QStringLiteral("stalling"), m_server.url("/stall/x/{z}/{x}/{y}.png")));
    TesseraQmlBridge bridge;
    // Set before the start so that the request is made with it. The zone at zoom 0 is a single
    // tile, so this one timeout ends the download well before the wait below runs out.
    bridge.setTileTransferTimeout(300);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(0, "stalling"), false);
    QVERIFY(!id.isEmpty());
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished[0].at(1).toBool(), false);
    QVERIFY(!finished[0].at(2).toString().isEmpty());
    QVERIFY(bridge.activeDownloads().isEmpty());
    // With no tile stored there is nothing to list, so no row is written for the zone.
    QVERIFY(db()->row(zonesTable, id).id.isEmpty());
}

void tst_OfflineDownload::unknownLayersStoreNothingAndKeepAbsorbedZones()
{
    // A stored zone the new download would absorb.
    QVERIFY(db()->upsert(
        zonesTable, "old",
        QJsonObject {{"map", "nowhere"}, {"zoom", 2}, {"minX", 2}, {"maxX", 2}, {"minY", 1}, {"maxY", 1}}));
    TesseraQmlBridge bridge;
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    QSignalSpy active(&bridge, &TesseraQmlBridge::activeDownloadsChanged);
    // The message below shows the map name trimmed and in lower case. That is also how it would
    // match the map of the stored zone "old", which covers the planned tile 2/2/1.
    const QString id = bridge.startOfflineDownload(paris(2, " NoWhere "), false);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0], (QVariantList {id, false, QStringLiteral("Unknown map layer 'nowhere'")}));
    QVERIFY(bridge.activeDownloads().isEmpty());
    // An overlapping zone is given up only once the merged one is stored, so a failed download
    // must leave it in place.
    QVERIFY(!db()->row(zonesTable, "old").id.isEmpty());

    // Takes the terrain layer away while the map itself stays known. The next useFreshRoots()
    // brings it back.
    QVERIFY(db()->remove(QStringLiteral("maps"), QStringLiteral("elevation")));
    // Cleared so that finished[0] below belongs to the second download.
    finished.clear();
    const QString second = bridge.startOfflineDownload(paris(2), true);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0].at(2).toString(), QStringLiteral("Elevation layer unavailable"));
    QVERIFY(db()->row(zonesTable, second).id.isEmpty());

    // No plan, no download.
    QVariantMap inverted = paris(2);
    // The east edge now lies west of the west edge, 1.0 against 2.0, so no plan can be made. This
    // is told at once by an empty id, whereas an unknown layer gives an id and fails later through
    // the finished signal.
    inverted.insert("lonMax", 1.0);
    QCOMPARE(bridge.startOfflineDownload(inverted, false), QString());
}

void tst_OfflineDownload::absorbsOverlappingZoneOnceStored()
{
    // At zoom 2 the plan is 2/2/1; a zone at 2/3/1 touches it, one at 2/0/0
    // does not, one of another map never does.
    QVERIFY(
        db()->upsert(zonesTable, "touching",
                     QJsonObject {{"map", "local"}, {"zoom", 2}, {"minX", 2}, {"maxX", 3}, {"minY", 1}, {"maxY", 1}}));
    QVERIFY(
        db()->upsert(zonesTable, "apart",
                     QJsonObject {{"map", "local"}, {"zoom", 2}, {"minX", 0}, {"maxX", 0}, {"minY", 0}, {"maxY", 0}}));
    QVERIFY(
        db()->upsert(zonesTable, "other",
                     QJsonObject {{"map", "osm"}, {"zoom", 2}, {"minX", 2}, {"maxX", 2}, {"minY", 1}, {"maxY", 1}}));
    TesseraQmlBridge bridge;
    QSignalSpy started(&bridge, &TesseraQmlBridge::offlineDownloadStarted);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(2), false);
    // Readable without waiting, since the signal is emitted during the start. It carries the
    // widened plan, with its levels, in the form serveTilesOf() takes.
    const QVariantMap meta = started[0].at(1).toMap();
    QCOMPARE(meta.value("tileMaxX").toInt(), 3);
    // Columns 2 and 3 at zoom 2, plus one tile each at zooms 1 and 0, give 4 instead of the 3 of
    // the box alone.
    QCOMPARE(meta.value("tilesTotal").toInt(), 4);
    // The extra tile is known only after the start, so the files are served here, before the event
    // loop runs and the first request goes out.
    QVERIFY(serveTilesOf(meta) > 0);
    // Until the merged zone is stored, the absorbed one stays listed.
    QVERIFY(!db()->row(zonesTable, "touching").id.isEmpty());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished[0].at(1).toBool(), true);
    // The merged zone has taken this one's place, while the two zones that do not overlap it on
    // the same map are untouched.
    QVERIFY(db()->row(zonesTable, "touching").id.isEmpty());
    QVERIFY(!db()->row(zonesTable, "apart").id.isEmpty());
    QVERIFY(!db()->row(zonesTable, "other").id.isEmpty());
    QCOMPARE(OfflineZoneRecord::fromJson(id, db()->row(zonesTable, id).doc).maxX, 3);
}

void tst_OfflineDownload::destroyedBridgeDropsItsDownloads()
{
    QVERIFY(MapDatabase::instance()->upsertMap(QStringLiteral("silent"), m_server.url("/silent/{z}/{x}/{y}.png")));
    QString id;
    {
        // The inner scope destroys the bridge while its three requests are still unanswered.
        TesseraQmlBridge bridge;
        QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
        id = bridge.startOfflineDownload(paris(2, "silent"), false);
        QStringList requests;
        // takeRequests() empties the list at each call, so the requests are added up across polls.
        // Three is the full plan of zooms 0 to 2, so by then all of them are under way.
        QVERIFY(QTest::qWaitFor([&] { return (requests += m_server.takeRequests()).size() == 3; }, 10000));
        QCOMPARE(bridge.activeDownloads().size(), 1);
        QVERIFY2(finished.isEmpty(), qPrintable(finished.value(0).value(2).toString()));
    }
    // Replies deleted later must not reach a bridge that is gone.
    QTest::qWait(50);
    QVERIFY(db()->row(zonesTable, id).id.isEmpty());
}

void tst_OfflineDownload::exportThenImportGivesTheSameTiles()
{
    TesseraQmlBridge bridge;
    const QVariantMap plan = bridge.planOfflineZone(paris(4), true);
    QVERIFY(serveTilesOf(plan) > 0);
    QVERIFY(serveTilesOf(plan, QStringLiteral("dem")) > 0);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(4), true);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished[0].at(1).toBool(), true);
    // One tile gone from the store comes back from the server on export.
    QVERIFY(QFile::remove(TileStore::tileFilePath("local", 0, 0, 0)));
    const QMap<QString, QByteArray> served = tilesUnder(m_served.filePath("tiles"));

    const QString archivePath = m_root->filePath("zones.pirrak");
    // An id that matches no zone makes the export fail. The call below shows that spaces around a
    // known id are ignored.
    QVERIFY(!bridge.exportOfflineZones({QStringLiteral(" nope ")}, archivePath));
    QVERIFY(bridge.exportOfflineZones({QStringLiteral(" %1 ").arg(id)}, archivePath));
    QVERIFY(QFileInfo::exists(TileStore::tileFilePath("local", 0, 0, 0)));
    // Taken after the export, so it includes the tile fetched again. Zooms 0 to 4 have one tile
    // each, which gives five files per layer and ten in all, and the archive must hold the same
    // number.
    const QMap<QString, QByteArray> exported = tilesUnder(TileStore::tilesRoot());
    QList<PirrakZoneEntry> entries;
    QVERIFY(readPirrakArchive(archivePath, &entries, nullptr));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].name, QStringLiteral("Paris"));
    QCOMPARE(entries[0].maxZoom, 4);
    QCOMPARE(entries[0].tiles.size(), exported.size());

    // A fresh store takes the zone under a new id, with the same tile bytes.
    const std::unique_ptr<QTemporaryDir> previous = std::move(m_root);
    useFreshRoots();
    TesseraQmlBridge other;
    QSignalSpy zonesChanged(&other, &TesseraQmlBridge::offlineZonesChanged);
    QCOMPARE(other.importOfflineZones(archivePath, QString()), 1);
    // Listeners are told once for the import, not once per tile.
    QCOMPARE(zonesChanged.size(), 1);
    QCOMPARE(tilesUnder(TileStore::tilesRoot()), exported);
    QCOMPARE(exported.value("local/3/8/5.png"), served.value("3/8/5.png"));
    const QList<QuobbaRow> rows = db()->rows(zonesTable);
    QCOMPARE(rows.size(), 1);
    // The import does not reuse the id under which the zone was exported.
    QVERIFY(rows[0].id != id);
    QCOMPARE(rows[0].id.size(), 32);
    const OfflineZoneRecord imported = OfflineZoneRecord::fromJson(rows[0].id, rows[0].doc);
    QCOMPARE(imported.name, QStringLiteral("Paris"));
    QCOMPARE(imported.map, QStringLiteral("local"));
    QCOMPARE(imported.zoom, 4);
    // Half of the ten files belong to the map and half to the terrain layer.
    QCOMPARE(imported.tileCount, exported.size() / 2);
    QCOMPARE(imported.tileCountElevation, exported.size() / 2);
    QVERIFY(imported.withElevation);
}

void tst_OfflineDownload::unnamedZoneKeepsItsLabelThroughAnArchive()
{
    // A zone stored before names were kept: the archive labels it by its id,
    // and the import does not take that label for a name.
    const QString id = QStringLiteral("0123456789abcdef0123456789abcdef");
    // The row has no "name" key, which is what sets this zone apart from those the bridge stores.
    QVERIFY(
        db()->upsert(zonesTable, id,
                     QJsonObject {{"map", "local"}, {"zoom", 0}, {"minX", 0}, {"maxX", 0}, {"minY", 0}, {"maxY", 0}}));
    // The zone's only tile is already on disk, so the export has nothing to fetch.
    QVERIFY(TestFiles::write(TileStore::tileFilePath("local", 0, 0, 0), makeTile("png", Qt::red)));
    TesseraQmlBridge bridge;
    const QString archivePath = m_root->filePath("unnamed.pirrak");
    QVERIFY(bridge.exportOfflineZones({id}, archivePath));
    QList<PirrakZoneEntry> entries;
    QVERIFY(readPirrakArchive(archivePath, &entries, nullptr));
    QCOMPARE(entries.size(), 1);
    // The label is the first twelve characters of the id, "0123456789ab".
    QCOMPARE(entries[0].name, id.left(12));

    const std::unique_ptr<QTemporaryDir> previous = std::move(m_root);
    useFreshRoots();
    TesseraQmlBridge other;
    QCOMPARE(other.importOfflineZones(archivePath, QString()), 1);
    const QList<QuobbaRow> rows = db()->rows(zonesTable);
    QCOMPARE(rows.size(), 1);
    // The key must be missing, not merely empty, both in the row and in the list given to the
    // interface.
    QVERIFY(!rows[0].doc.contains("name"));
    QVERIFY(!other.offlineZones().at(0).toMap().contains("name"));
}

void tst_OfflineDownload::importRefusals_data()
{
    QTest::addColumn<QString>("tileName");
    QTest::addColumn<QString>("mapName");
    // Tells whether the whole archive is turned down. False does not mean that the tile is stored:
    // the zoom 31 row imports its zone but leaves the tile out.
    QTest::addColumn<bool>("refused");

    QTest::newRow("layer climbing out") << "map_../../outside_z1_x0_y0.png" << QString() << true;
    QTest::newRow("layer with a folder") << "map_a/b_z1_x0_y0.png" << QString() << true;
    // This tile's name has no layer part, so the layer has to come from the zone's map name.
    QTest::newRow("map climbing out") << "z1_x0_y0.png"
                                      << "../outside" << true;
    QTest::newRow("zoom past the grid") << "map_local_z31_x0_y0.png" << QString() << false;
    QTest::newRow("plain tile") << "map_local_z1_x0_y0.png" << QString() << false;
}

void tst_OfflineDownload::importRefusals()
{
    QFETCH(QString, tileName);
    QFETCH(QString, mapName);
    QFETCH(bool, refused);
    PirrakZoneEntry zone;
    zone.maxZoom = 1;
    zone.mapName = mapName;
    // The ring is closed, its last point repeating the first. Three corners are enough for its
    // bounds to be the Paris box.
    zone.ring = {QVariant::fromValue(QGeoCoordinate(48.5, 2.0)), QVariant::fromValue(QGeoCoordinate(49.0, 2.0)),
                 QVariant::fromValue(QGeoCoordinate(49.0, 2.5)), QVariant::fromValue(QGeoCoordinate(48.5, 2.0))};
    const QByteArray png = makeTile("png", Qt::red);
    // The second tile has a valid name but its content is no image. It must be dropped on its own,
    // without making the import refuse the rest of the archive.
    zone.tiles = {{tileName, png}, {QStringLiteral("map_local_z1_x1_y0.png"), QByteArrayLiteral("<html>")}};
    LogCapture log;
    TesseraQmlBridge bridge;
    const int imported = bridge.importOfflineZones(importArchive({zone}), QString());
    QCOMPARE(imported, refused ? 0 : 1);
    QCOMPARE(log.contains("importOfflineZones refused"), refused);
    // In the first row, "../../outside" taken from the tiles root "store/maps" would lead to this
    // very folder.
    QVERIFY(!QFileInfo::exists(m_root->filePath("outside")));
    QVERIFY(!QFileInfo::exists(TileStore::tileFilePath("local", 1, 1, 0)));
    // Only the plain tile row leaves a file. In the others the tile is refused or left out, and
    // the "<html>" one is never stored.
    QCOMPARE(tilesUnder(TileStore::tilesRoot()).size(), tileName == "map_local_z1_x0_y0.png" ? 1 : 0);
}

void tst_OfflineDownload::importOnAFullDiskLeavesTheStore()
{
    ScratchDisk disk(1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    // Both the database and the tiles go onto the small disk, so the import has no other place to
    // write.
    const QString storeRoot = disk.path() + QStringLiteral("/store");
    QVERIFY(db()->setStorageRoot(storeRoot));
    TileStore::setTilesRoot(storeRoot + QStringLiteral("/maps"));
    const QByteArray before = makeTile("png", Qt::blue, "before");
    // This tile has the same coordinates as the first tile of the archive but other bytes, so an
    // overwrite would be seen.
    QVERIFY(TestFiles::write(TileStore::tileFilePath("local", 1, 0, 0), before));

    PirrakZoneEntry zone;
    zone.maxZoom = 1;
    zone.mapName = QStringLiteral("local");
    zone.ring = {QVariant::fromValue(QGeoCoordinate(48.5, 2.0)), QVariant::fromValue(QGeoCoordinate(49.0, 2.0)),
                 QVariant::fromValue(QGeoCoordinate(49.0, 2.5)), QVariant::fromValue(QGeoCoordinate(48.5, 2.0))};
    zone.tiles = {{QStringLiteral("map_local_z1_x0_y0.png"), makeTile("png", Qt::green, "after")}};
    // More than the disk holds.
    for (int i = 0; i < 64; ++i)
        zone.tiles.append({QStringLiteral("map_local_z6_x%1_y0.png").arg(i),
                           makeTile("png", Qt::green).append(QByteArray(64 * 1024, 'x'))});
    const QString archivePath = m_cwd.filePath("full.pirrak");
    QVERIFY(writePirrakArchive({zone}, archivePath, nullptr));

    LogCapture log;
    TesseraQmlBridge bridge;
    QCOMPARE(bridge.importOfflineZones(archivePath, QString()), 0);
    QVERIFY(log.contains("The disk is full"));
    // The import is all or nothing: the first tile would have fitted on the disk, yet the old one
    // keeps its bytes, no other tile is left behind and no zone is listed.
    QCOMPARE(TestFiles::read(TileStore::tileFilePath("local", 1, 0, 0)), before);
    QCOMPARE(tilesUnder(TileStore::tilesRoot()).size(), 1);
    QVERIFY(db()->rows(zonesTable).isEmpty());
    // The shared database and tiles root must leave the disk before it goes out of scope at the
    // end of the test.
    useFreshRoots();
}

// Tiles are flushed a batch at a time: on a disk that fills up part-way, what
// the zone and the counts say is stored is exactly what lies on disk, whole,
// and no temporary file of a batch is left among the tiles.
void tst_OfflineDownload::downloadOnAFullDiskCountsOnlyWholeTiles()
{
    ScratchDisk disk(1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString storeRoot = disk.path() + QStringLiteral("/store");
    QVERIFY(db()->setStorageRoot(storeRoot));
    TileStore::setTilesRoot(storeRoot + QStringLiteral("/maps"));
    TesseraQmlBridge bridge;
    const QVariantMap plan = bridge.planOfflineZone(paris(10), false);
    const int planned = plan.value("tilesTotal").toInt();
    QCOMPARE(planned, 26);
    // 26 tiles of 80 KiB each: twice what the disk holds.
    QVERIFY(serveTilesOf(plan, QStringLiteral("big")) == planned);
    QDirIterator served(m_served.filePath("big"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (served.hasNext()) {
        const QString path = served.next();
        // Padded after serveTilesOf() has written them, so the tiles stay images and only grow in
        // size.
        QVERIFY(TestFiles::write(path, TestFiles::read(path).append(QByteArray(80 * 1024, 'x'))));
    }
    // Written after the storage root has moved, because the maps are stored in the database and
    // the new one does not have this entry yet.
    QVERIFY(MapDatabase::instance()->upsertMap(QStringLiteral("big"), m_server.url("/big/{z}/{x}/{y}.png")));

    QSignalSpy counts(&bridge, &TesseraQmlBridge::offlineDownloadCounts);
    QSignalSpy progress(&bridge, &TesseraQmlBridge::offlineDownloadProgress);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(10, "big"), false);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished[0].at(1).toBool(), false);
    QCOMPARE(finished[0].at(2).toString(), QStringLiteral("Cannot write tile to disk"));
    // Tiles that could not be written still count as tried, so progress reaches all 26.
    QCOMPARE(progress.last().at(2).toInt(), planned);

    const QMap<QString, QByteArray> onDisk = tilesUnder(TileStore::tilesRoot());
    QVERIFY(!onDisk.isEmpty());
    // Some tiles must be stored and some not, or the counts below would not tell the two apart.
    QVERIFY(onDisk.size() < planned);
    qint64 bytes = 0;
    for (auto it = onDisk.cbegin(); it != onDisk.cend(); ++it) {
        // The map and the served folder are both called "big", so a key such as "big/0/0/0.png" is
        // a valid path on either side. Equal bytes show that no tile was cut short.
        QCOMPARE(it.value(), TestFiles::read(m_served.filePath(it.key())));
        bytes += it.value().size();
    }
    // Lists files of all kinds, unlike tilesUnder(), so a temporary file would be found.
    QDirIterator all(TileStore::tilesRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (all.hasNext())
        QVERIFY2(all.next().endsWith(QStringLiteral(".png")), qPrintable(all.filePath()));

    const QVariantMap last = counts.last().at(1).toMap();
    QCOMPARE(last.value("tilesDoneMap").toInt(), onDisk.size());
    // Stored and failed tiles add up to the 26 planned, in the signal and in the zone alike. A
    // tile may be counted as done only once it is really on disk.
    QCOMPARE(last.value("tilesFailedMap").toInt(), planned - onDisk.size());
    const QJsonObject doc = db()->row(zonesTable, id).doc;
    QCOMPARE(doc.value("complete").toBool(), false);
    QCOMPARE(doc.value("tileCount").toInt(), onDisk.size());
    QCOMPARE(doc.value("sizeBytes").toInteger(), bytes);
    QCOMPARE(doc.value("tilesFailed").toInt(), planned - onDisk.size());
    useFreshRoots();
}

void tst_OfflineDownload::downloadSweepsWhatACrashLeft()
{
    TesseraQmlBridge bridge;
    const QVariantMap plan = bridge.planOfflineZone(paris(2), false);
    QCOMPARE(serveTilesOf(plan), 3);
    const QVariantMap top = plan.value("levels").toList().at(2).toMap();
    const QString tile = TileStore::tileFilePath("local", 2, top.value("minX").toInt(), top.value("minY").toInt());
    // A tile being written has the tile's own name followed by six characters and ".part". The two
    // files beside the tile differ only in their age.
    const QString stale = tile + QStringLiteral(".Qx7b2Z.part");
    const QString fresh = tile + QStringLiteral(".Hk3m9W.part");
    // Another map's folder is not this download's to sweep.
    const QString otherMap = TileStore::tileFilePath("other", 2, 0, 0) + QStringLiteral(".Qx7b2Z.part");
    for (const QString &path : {stale, fresh, otherMap})
        QVERIFY(TestFiles::write(path, "half a tile"));
    for (const QString &path : {stale, otherMap}) {
        // Qt sets the time of a file only while it is open. The stale file and the one of the
        // other map are made two days old; the fresh one keeps the present time, as a file still
        // being written would.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime));
    }

    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    bridge.startOfflineDownload(paris(2), false);
    QVERIFY(finished.wait(10000));
    QVERIFY2(finished[0].at(1).toBool(), qPrintable(finished[0].at(2).toString()));
    QVERIFY(!QFileInfo::exists(stale));
    // Only old leftovers are swept, since a recent one may belong to a write that is still going
    // on.
    QVERIFY(QFileInfo::exists(fresh));
    QVERIFY(QFileInfo::exists(otherMap));
    // The folder name is the column and the file name the row, so this reads "tiles/2/2/1.png" on
    // the server's side. The leftovers did not get in the way of the real tile.
    QCOMPARE(TestFiles::read(tile), TestFiles::read(m_served.filePath("tiles/2/" + QFileInfo(tile).dir().dirName() + "/"
                                                                      + QFileInfo(tile).fileName())));
}

// Provides the application object that the event loop needs. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_OfflineDownload)
#include "tst_offlinedownload.moc"
