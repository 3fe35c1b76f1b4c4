// Tile servers that decide more than a tile server should, as processes on
// 127.0.0.1: one that never ends its body, one that trickles it a byte at a
// time, one that sends an image bomb and one that answers an error page with
// a success status. The map's fetcher, the offline download and the zone
// export each hold their transfers to a tile's size and to a deadline, keep
// only tile images, and the export can be stopped; the program's memory and
// its longest event-loop stall are measured in each case.
#include <geokit/mapping/tilelimits.h>
#include <geoservices/mapdatabase.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tesseraqmlbridge.h>
#include <geoservices/tileservermappingmanagerengine.h>
#include <geoservices/tileservertiledmapreply.h>
#include <geoservices/tileservertilefetcher.h>
#include <geoservices/tilestore.h>

#include "hostiletileserver.h"
#include "resourcemeter.h"
#include <testfiles.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using geokit::GeoTiledMapReply;
using geokit::GeoTileSpec;

namespace {

constexpr qint64 mebibyte = 1024 * 1024;
// What one hostile transfer may cost: a tile's size cap and what Qt keeps
// around a reply, with room for a busy machine.
constexpr qint64 memoryBound = 48 * mebibyte;
// The most processor time one turn of the event loop may take while the
// hostile peer is served.
constexpr qint64 stallBoundMs = 1500;
// The deadline the tests give a transfer, shorter than the program's.
constexpr int testDeadlineMs = 3000;

const QString zonesTable = QStringLiteral("offline_zones");

// A box around Paris: zooms 0..2 give one tile each.
QVariantMap paris(int zoom, const QString &map)
{
    return {{"name", "Paris"}, {"map", map},     {"zoom", zoom},   {"lonMin", 2.0},
            {"lonMax", 2.5},   {"latMin", 48.5}, {"latMax", 49.0}, {"id", QString()}};
}

} // namespace

class tst_HostileTiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fetcherHoldsEachTransfer_data();
    void fetcherHoldsEachTransfer();
    void storedNonTileIsFetchedAgain();
    void offlineDownloadKeepsOnlyTiles_data();
    void offlineDownloadKeepsOnlyTiles();
    void offlineDownloadFetchesStoredNonTilesAgain();
    void exportCanBeStopped();

private:
    TileServerTiledMapReply *fetch(const QString &map, int z, int x, int y);
    int mapId(const QString &style) const;

    HostileTileServer m_server;
    QTemporaryDir m_cwd;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TileServerMappingManagerEngine> m_engine;
};

void tst_HostileTiles::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_cwd.path()));
    QVERIFY(m_server.start(1.0));
}

void tst_HostileTiles::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QuobbaDb::instance()->setStorageRoot(m_root->filePath(QStringLiteral("store"))));
    TileStore::setTilesRoot(m_root->filePath(QStringLiteral("store/maps")));
    for (const QString mode : {"tile", "endless", "trickle", "bomb", "html"})
        QVERIFY(MapDatabase::instance()->upsertMap(mode, m_server.urlTemplate(mode)));
    m_engine = std::make_unique<TileServerMappingManagerEngine>(
        QVariantMap {{"storageRoot", m_root->filePath(QStringLiteral("store"))}, {"defaultMap", "tile"}}, nullptr,
        nullptr);
    static_cast<TileServerTileFetcher *>(m_engine->tileFetcher())->setTransferDeadline(testDeadlineMs);
}

void tst_HostileTiles::cleanup()
{
    m_engine.reset();
}

int tst_HostileTiles::mapId(const QString &style) const
{
    for (const geokit::GeoMapType &type : m_engine->supportedMapTypes()) {
        if (type.metadata().value(QStringLiteral("style")).toString() == style)
            return type.mapId();
    }
    return -1;
}

TileServerTiledMapReply *tst_HostileTiles::fetch(const QString &map, int z, int x, int y)
{
    auto *fetcher = static_cast<TileServerTileFetcher *>(m_engine->tileFetcher());
    return static_cast<TileServerTiledMapReply *>(
        fetcher->getTileImage(GeoTileSpec(QStringLiteral("tessera"), mapId(map), z, x, y)));
}

void tst_HostileTiles::fetcherHoldsEachTransfer_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("error");
    // A body without end is cut at a tile's size; one trickled a byte a
    // second at the deadline; an image bomb and an error page arrive whole
    // but are never kept, and the bomb is never decoded.
    QTest::newRow("endless body") << "endless"
                                  << "plus de 4194304 octets";
    QTest::newRow("trickled body") << "trickle"
                                   << "toujours pas finie après 3 s";
    QTest::newRow("image bomb") << "bomb" << QString();
    QTest::newRow("error page") << "html" << QString();
}

void tst_HostileTiles::fetcherHoldsEachTransfer()
{
    QFETCH(QString, map);
    QFETCH(QString, error);

    PeakMemory memory;
    StallMeter stall;
    stall.start();
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(map, 3, 4, 2));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 60000);
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("map fetcher, %1").arg(map));
    qInfo().noquote() << stall.report(QStringLiteral("map fetcher, %1").arg(map));

    if (error.isEmpty()) {
        QCOMPARE(reply->error(), GeoTiledMapReply::NoError);
        QVERIFY(!TileLimits::isTileImage(reply->mapImageData()));
    } else {
        QCOMPARE(reply->error(), GeoTiledMapReply::CommunicationError);
        QVERIFY2(reply->errorString().contains(error), qPrintable(reply->errorString()));
    }
    QVERIFY(!QFile::exists(TileStore::tileFilePath(map, 3, 4, 2)));
    QCOMPARE_LT(memory.peakGrowth(), memoryBound);
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);
}

void tst_HostileTiles::storedNonTileIsFetchedAgain()
{
    // An error page and an image bomb kept by an earlier version.
    QVERIFY(TestFiles::write(TileStore::tileFilePath("tile", 2, 1, 1), "<html><body>Quota exceeded</body></html>"));
    QVERIFY(TestFiles::write(TileStore::tileFilePath("tile", 2, 1, 2), TestFiles::read(HostileTileServer::bombFile())));
    for (const int y : {1, 2}) {
        std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("tile"), 2, 1, y));
        QVERIFY(!reply->isFinished());
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
        QCOMPARE(reply->error(), GeoTiledMapReply::NoError);
        QVERIFY(!reply->isCached());
        QVERIFY(TileLimits::isTileImage(reply->mapImageData()));
        QCOMPARE(TestFiles::read(TileStore::tileFilePath("tile", 2, 1, y)), reply->mapImageData());
    }
}

void tst_HostileTiles::offlineDownloadKeepsOnlyTiles_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("error");
    QTest::newRow("error pages") << "html"
                                 << "Not a tile image";
    QTest::newRow("image bombs") << "bomb"
                                 << "Not a tile image";
    QTest::newRow("endless bodies") << "endless"
                                    << "plus de 4194304 octets";
    QTest::newRow("trickled bodies") << "trickle"
                                     << "toujours pas finie après 3 s";
}

void tst_HostileTiles::offlineDownloadKeepsOnlyTiles()
{
    QFETCH(QString, map);
    QFETCH(QString, error);

    TesseraQmlBridge bridge;
    bridge.setTileTransferDeadline(testDeadlineMs);
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    PeakMemory memory;
    StallMeter stall;
    stall.start();
    const QString id = bridge.startOfflineDownload(paris(2, map), false);
    QVERIFY(!id.isEmpty());
    QVERIFY(finished.wait(60000));
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("offline download, %1").arg(map));
    qInfo().noquote() << stall.report(QStringLiteral("offline download, %1").arg(map));

    // Not one "tile" kept, and the download not called complete.
    QCOMPARE(finished[0].at(1).toBool(), false);
    QVERIFY2(finished[0].at(2).toString().contains(error), qPrintable(finished[0].at(2).toString()));
    QVERIFY(QDir(TileStore::tilesRoot() + QLatin1Char('/') + map).isEmpty());
    QVERIFY(QuobbaDb::instance()->row(zonesTable, id).id.isEmpty());
    QCOMPARE_LT(memory.peakGrowth(), memoryBound);
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);
}

void tst_HostileTiles::offlineDownloadFetchesStoredNonTilesAgain()
{
    TesseraQmlBridge bridge;
    const QVariantList levels = bridge.planOfflineZone(paris(2, "tile"), false).value("levels").toList();
    QCOMPARE(levels.size(), 3);
    // The error pages an earlier download stored in place of the zone's tiles.
    for (const QVariant &element : levels) {
        const QVariantMap level = element.toMap();
        QVERIFY(TestFiles::write(TileStore::tileFilePath("tile", level.value("zoom").toInt(),
                                                         level.value("minX").toInt(), level.value("minY").toInt()),
                                 "<html><body>Quota exceeded</body></html>"));
    }
    const int asked = int(m_server.requests().size());
    QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
    const QString id = bridge.startOfflineDownload(paris(2, "tile"), false);
    QVERIFY(finished.wait(30000));
    QVERIFY2(finished[0].at(1).toBool(), qPrintable(finished[0].at(2).toString()));
    QCOMPARE(m_server.requests().size(), asked + 3);
    for (const QVariant &element : levels) {
        const QVariantMap level = element.toMap();
        QVERIFY(TileLimits::isTileImageFile(TileStore::tileFilePath(
            "tile", level.value("zoom").toInt(), level.value("minX").toInt(), level.value("minY").toInt())));
    }
    QCOMPARE(QuobbaDb::instance()->row(zonesTable, id).doc.value("complete").toBool(), true);
}

void tst_HostileTiles::exportCanBeStopped()
{
    // A zone whose tiles are gone from the store, and a server that trickles
    // them: the export waits without holding the event loop, tells how far
    // it is, and stops when asked.
    const QString id = QStringLiteral("gone");
    TesseraQmlBridge bridge;
    QVariantMap plan = bridge.planOfflineZone(paris(6, "trickle"), false);
    plan.insert("id", id);
    for (const char *edge : {"minX", "maxX", "minY", "maxY"})
        plan.insert(edge, plan.value(QStringLiteral("tile") + QChar::fromLatin1(edge[0]).toUpper() + (edge + 1)));
    QVERIFY(bridge.setOfflineZones({plan}));
    QSignalSpy progress(&bridge, &TesseraQmlBridge::offlineExportProgress);
    // Stopped once the first downloads are under way, as the operator's
    // cancel button would.
    QTimer stopper;
    connect(&stopper, &QTimer::timeout, &bridge, [&] {
        if (m_server.requests().size() >= 2)
            bridge.cancelOfflineExport();
    });
    stopper.start(50);
    StallMeter stall;
    stall.start();
    QElapsedTimer clock;
    clock.start();
    const QString archive = m_root->filePath(QStringLiteral("zones.pirrak"));
    QVERIFY(!bridge.exportOfflineZones({id}, archive));
    stall.stop();
    qInfo().noquote() << stall.report(QStringLiteral("zone export stopped after %1 ms").arg(clock.elapsed()));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.first().at(0).toInt(), 0);
    QCOMPARE_GT(progress.first().at(1).toInt(), 1);
    QVERIFY(!QFile::exists(archive));
    QCOMPARE_LT(stall.longestHoldMs(), stallBoundMs);
    // Well before one trickled tile could end.
    QCOMPARE_LT(clock.elapsed(), 30000);
}

QTEST_GUILESS_MAIN(tst_HostileTiles)
#include "tst_hostiletiles.moc"
