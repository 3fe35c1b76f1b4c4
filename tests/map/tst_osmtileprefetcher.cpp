// Prefetching the tiles of an area from a local tile server: street-map and
// terrain tiles stored under the names the map and the elevation cache read,
// progress, failures that count as done, a run cancelled or replaced while
// its answers are on their way, and the terrain token kept out of the logs.
#include "hostiletileserver.h"
#include "logcapture.h"
#include "resourcemeter.h"
#include "terraintiles.h"

#include <geokit/mapping/tilegrid.h>
#include <map/tiles/elevationtiledcache.h>
#include <map/tiles/osmtileprefetcher.h>
#include <map/tiles/terrainrgbprovider.h>

#include <portpeer.h>

#include <QBuffer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_OsmTilePrefetcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fullRun();
    void failuresCountAsDone_data();
    void failuresCountAsDone();
    void elevationOnly();
    void planning_data();
    void planning();
    void cancelledTilesAreNeverSent();
    void terrainProviderAnswersAtOnce();
    void progressDialog();
    void answersOfAnEarlierRunAreNotCounted();
    void hostileServersCostLittle_data();
    void hostileServersCostLittle();

private:
    struct Tile
    {
        int z, x, y;
    };
    // The tiles of the test area at zooms 10 and 11, served by the server.
    QList<Tile> areaTiles() const;
    void serve(const Tile &t);
    QByteArray mapBytes(const Tile &t) const;
    QByteArray terrainBytes(const Tile &t) const;
    QString served(const QString &relative) const { return m_served.filePath(relative); }
    QString mapServed(const Tile &t) const { return served(QStringLiteral("%1/%2/%3.png").arg(t.z).arg(t.x).arg(t.y)); }
    QString terrainServed(const Tile &t) const
    {
        return served(QStringLiteral("v4/mapbox.terrain-rgb/%1/%2/%3.pngraw").arg(t.z).arg(t.x).arg(t.y));
    }
    QString cache() const { return m_cache->path(); }
    // The request lines the server printed, waiting for at least atLeast.
    QStringList requestsSeen(int atLeast = 0);
    QStringList prefetch(OsmTilePrefetcher &prefetcher, bool wait = true);

    QTemporaryDir m_served;
    std::unique_ptr<QTemporaryDir> m_cache;
    PortPeer m_server;
    QString m_host;
    HostileTileServer m_hostile;
};

// Around Toulouse: two columns and one row at zoom 10, more at zoom 11.
static constexpr double lonMin = 1.40, latMin = 43.58, lonMax = 1.48, latMax = 43.62;
static const char token[] = "s3cr3t/token+x";

void tst_OsmTilePrefetcher::initTestCase()
{
    QVERIFY(m_served.isValid());
    QVERIFY(m_hostile.start(1.0));
}

// A server of its own for each test, so that no request of one test is
// still on its way to the log when the next one reads it.
void tst_OsmTilePrefetcher::init()
{
    m_cache = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cache->isValid());
    QDir(m_served.path()).removeRecursively();
    QDir().mkpath(m_served.path());
    QVERIFY(m_server.startScript(QStringLiteral(TILE_SERVER), {m_served.path()}));
    m_host = m_server.url();

    QSettings settings;
    settings.setValue(QStringLiteral("map/tiles/server"), m_host);
    settings.setValue(QStringLiteral("map/tiles/contact"), QStringLiteral("ops@example.org"));
    settings.setValue(QStringLiteral("map/tiles/referer"), QStringLiteral("https://example.org/orvanta"));
    settings.setValue(QStringLiteral("map/terrain/server"), m_host);
    settings.setValue(QStringLiteral("map/terrain/token"), QLatin1String(token));
}

void tst_OsmTilePrefetcher::cleanup()
{
    m_server.stop();
}

QList<tst_OsmTilePrefetcher::Tile> tst_OsmTilePrefetcher::areaTiles() const
{
    QList<Tile> tiles;
    for (int z = 10; z <= 11; ++z)
        for (int x = TileGrid::column(lonMin, z); x <= TileGrid::column(lonMax, z); ++x)
            for (int y = TileGrid::row(latMax, z); y <= TileGrid::row(latMin, z); ++y)
                tiles.append({z, x, y});
    return tiles;
}

QByteArray tst_OsmTilePrefetcher::mapBytes(const Tile &t) const
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(t.x % 256, t.y % 256, t.z * 10));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray tst_OsmTilePrefetcher::terrainBytes(const Tile &t) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TerrainTiles::tile(4, [&](int, int) { return 100.0 * t.z + t.x % 10; }).save(&buffer, "PNG");
    return bytes;
}

void tst_OsmTilePrefetcher::serve(const Tile &t)
{
    for (const auto &[path, bytes] :
         {std::pair {mapServed(t), mapBytes(t)}, std::pair {terrainServed(t), terrainBytes(t)}}) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

QStringList tst_OsmTilePrefetcher::requestsSeen(int atLeast)
{
    return m_server.waitLines(atLeast);
}

QStringList tst_OsmTilePrefetcher::prefetch(OsmTilePrefetcher &prefetcher, bool wait)
{
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);
    const QStringList files = prefetcher.prefetchArea(lonMin, latMin, lonMax, latMax, 10, 11);
    if (wait && finished.isEmpty() && !finished.wait(20000))
        qWarning("the prefetch did not finish");
    return files;
}

static QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_OsmTilePrefetcher::fullRun()
{
    const QList<Tile> tiles = areaTiles();
    QVERIFY(tiles.size() >= 5);
    for (const Tile &t : tiles)
        serve(t);

    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    prefetcher.setElevationEnabled(true);
    prefetcher.setMapId(3);
    QCOMPARE(prefetcher.mapboxToken(), QLatin1String(token));
    QSignalSpy progress(&prefetcher, &OsmTilePrefetcher::progress);
    QSignalSpy elevation(&prefetcher, &OsmTilePrefetcher::elevationProgress);
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);
    LogCapture log;

    const QStringList files = prefetch(prefetcher);
    QCOMPARE(finished.size(), 1);
    // Every path of the area, the street map's then the terrain's of each tile.
    QCOMPARE(files.size(), 2 * tiles.size());
    for (int i = 0; i < tiles.size(); ++i) {
        const Tile &t = tiles[i];
        QCOMPARE(files[2 * i], OsmTilePrefetcher::mapTilePath(cache(), 3, t.z, t.x, t.y));
        QCOMPARE(files[2 * i + 1], ElevationTiledCache::tilePath(cache(), {t.z, t.x, t.y}));
        QCOMPARE(contents(files[2 * i]), mapBytes(t));
        QCOMPARE(contents(files[2 * i + 1]), terrainBytes(t));
    }
    const int n = int(tiles.size());
    QCOMPARE(progress.first(), QVariantList({0, n}));
    QCOMPARE(progress.last(), QVariantList({n, n}));
    QCOMPARE(progress.size(), n + 1);
    QCOMPARE(elevation.first(), QVariantList({0, n}));
    QCOMPARE(elevation.last(), QVariantList({n, n}));

    // The requests: street-map tiles with the two headers, terrain tiles with
    // the token in the query.
    const QStringList requests = requestsSeen(2 * n);
    QCOMPARE(requests.size(), 2 * n);
    const Tile &first = tiles.first();
    QVERIFY(requests.contains(QStringLiteral("GET /%1/%2/%3.png UA=VuVOZAvezed/1.2 (contact: ops@example.org) "
                                             "REFERER=https://example.org/orvanta")
                                  .arg(first.z)
                                  .arg(first.x)
                                  .arg(first.y)));
    const QString terrainRequest =
        QStringLiteral("/v4/mapbox.terrain-rgb/%1/%2/%3.pngraw").arg(first.z).arg(first.x).arg(first.y)
        + QStringLiteral("?access_token=s3cr3t%2Ftoken%2Bx ");
    QVERIFY2(requests.filter(terrainRequest).size() == 1, qPrintable(requests.join('\n')));
    QVERIFY(!log.messages().join('\n').contains(QStringLiteral("s3cr3t")));

    // The elevation cache reads what was fetched.
    ElevationTiledCache terrain(cache());
    terrain.prefetch(11, lonMin, latMin, lonMax, latMax);
    const double metres = terrain.elevationAt(QGeoCoordinate(43.6, 1.44));
    QCOMPARE(metres, 1100.0 + TileGrid::wrappedColumn(1.44, 11) % 10);

    // All on disk now: the same area ends at once and sends nothing.
    progress.clear();
    elevation.clear();
    QCOMPARE(prefetcher.prefetchArea(lonMin, latMin, lonMax, latMax, 10, 11), files);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(progress, QList<QVariantList>({{0, 0}}));
    QCOMPARE(elevation, QList<QVariantList>({{0, 0}}));

    // A further run fetches only what is missing; nothing of the previous
    // run was ever requested.
    QVERIFY(QFile::remove(files[0]));
    prefetch(prefetcher);
    QCOMPARE(finished.size(), 3);
    QCOMPARE(requestsSeen(1).size(), 1);
}

void tst_OsmTilePrefetcher::failuresCountAsDone_data()
{
    QTest::addColumn<QString>("fault");

    QTest::newRow("street-map tile missing upstream") << "map404";
    QTest::newRow("street-map tile of zero bytes") << "mapEmpty";
    QTest::newRow("terrain tile missing upstream") << "terrain404";
    QTest::newRow("terrain tile of zero bytes") << "terrainEmpty";
    QTest::newRow("no terrain token") << "noToken";
}

void tst_OsmTilePrefetcher::failuresCountAsDone()
{
    QFETCH(QString, fault);

    const QList<Tile> tiles = areaTiles();
    for (const Tile &t : tiles)
        serve(t);
    const Tile broken = tiles[1];
    if (fault == "map404")
        QVERIFY(QFile::remove(mapServed(broken)));
    else if (fault == "mapEmpty")
        QVERIFY(QFile::resize(mapServed(broken), 0));
    else if (fault == "terrain404")
        QVERIFY(QFile::remove(terrainServed(broken)));
    else if (fault == "terrainEmpty")
        QVERIFY(QFile::resize(terrainServed(broken), 0));

    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    prefetcher.setElevationEnabled(true);
    if (fault == "noToken")
        prefetcher.setMapboxToken(QString());
    QSignalSpy progress(&prefetcher, &OsmTilePrefetcher::progress);
    QSignalSpy elevation(&prefetcher, &OsmTilePrefetcher::elevationProgress);
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);
    LogCapture log;
    prefetch(prefetcher);

    // The run ends, every tile counted, whatever failed.
    QCOMPARE(finished.size(), 1);
    const int n = int(tiles.size());
    QCOMPARE(progress.last(), QVariantList({n, n}));
    QCOMPARE(elevation.last(), QVariantList({n, n}));
    const bool mapFault = fault.startsWith("map");
    QCOMPARE(QFile::exists(OsmTilePrefetcher::mapTilePath(cache(), 1, broken.z, broken.x, broken.y)), !mapFault);
    const bool terrainStored = QFile::exists(ElevationTiledCache::tilePath(cache(), {broken.z, broken.x, broken.y}));
    QCOMPARE(terrainStored, mapFault);
    const QStringList warnings = log.messages(QtWarningMsg);
    if (fault == "noToken") {
        QCOMPARE(warnings.count(QStringLiteral("Missing Mapbox access token")), n);
        QVERIFY(requestsSeen().filter(QStringLiteral("terrain-rgb")).isEmpty());
    } else if (!mapFault) {
        QCOMPARE(warnings.size(), 1);
    }
    // The token never reaches a log line, not even through Qt's error texts.
    QVERIFY2(!log.messages().join('\n').contains(QStringLiteral("s3cr3t")), qPrintable(log.messages().join('\n')));
}

void tst_OsmTilePrefetcher::elevationOnly()
{
    const QList<Tile> tiles = areaTiles();
    for (const Tile &t : tiles) {
        serve(t);
        // The street map is already in the cache.
        QDir().mkpath(cache());
        QFile file(OsmTilePrefetcher::mapTilePath(cache(), 1, t.z, t.x, t.y));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mapBytes(t));
    }
    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    prefetcher.setElevationEnabled(true);
    QSignalSpy progress(&prefetcher, &OsmTilePrefetcher::progress);
    QSignalSpy elevation(&prefetcher, &OsmTilePrefetcher::elevationProgress);
    prefetch(prefetcher);
    QCOMPARE(progress, QList<QVariantList>({{0, 0}}));
    QCOMPARE(elevation.last(), QVariantList({int(tiles.size()), int(tiles.size())}));
    const QStringList requests = requestsSeen(int(tiles.size()));
    QCOMPARE(requests.size(), tiles.size());
    QCOMPARE(requests.filter(QStringLiteral("/v4/mapbox.terrain-rgb/")).size(), tiles.size());
}

void tst_OsmTilePrefetcher::planning_data()
{
    QTest::addColumn<QList<double>>("area"); // lonMin, latMin, lonMax, latMax, zMin, zMax
    QTest::addColumn<QStringList>("tiles");  // z/x/y

    QTest::newRow("longitudes in the wrong order")
        << QList<double> {1.48, 43.58, 1.40, 43.62, 10, 10}
        << QStringList {"10/515/373", "10/515/374", "10/516/373", "10/516/374"};
    QTest::newRow("zooms in the wrong order") << QList<double> {1.40, 43.58, 1.48, 43.62, 11, 10} << QStringList {};
    // Nothing exists beyond the projection: the edge rows and columns stand in.
    QTest::newRow("up to the pole and the antimeridian")
        << QList<double> {170, 80, 180, 90, 2, 2} << QStringList {"2/3/0"};
    QTest::newRow("the whole world at zoom 1")
        << QList<double> {-200, -90, 200, 90, 1, 1} << QStringList {"1/0/0", "1/0/1", "1/1/0", "1/1/1"};
    QTest::newRow("no negative zoom") << QList<double> {0, 0, 0, 0, -2, 0} << QStringList {"0/0/0"};
    QTest::newRow("a bound that is no number") << QList<double> {qQNaN(), 0, 1, 1, 3, 3} << QStringList {};
}

void tst_OsmTilePrefetcher::planning()
{
    QFETCH(QList<double>, area);
    QFETCH(QStringList, tiles);

    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);
    const QStringList files = prefetcher.prefetchArea(area[0], area[1], area[2], area[3], int(area[4]), int(area[5]));
    prefetcher.cancel();
    QStringList expected;
    for (const QString &tile : tiles) {
        const QStringList zxy = tile.split('/');
        expected.append(OsmTilePrefetcher::mapTilePath(cache(), 1, zxy[0].toInt(), zxy[1].toInt(), zxy[2].toInt()));
    }
    QCOMPARE(files, expected);
    QCOMPARE(finished.size(), tiles.isEmpty() ? 1 : 0);
}

void tst_OsmTilePrefetcher::cancelledTilesAreNeverSent()
{
    for (const Tile &t : areaTiles())
        serve(t);
    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);
    prefetcher.prefetchArea(lonMin, latMin, lonMax, latMax, 10, 11);
    prefetcher.cancel();
    QVERIFY(finished.isEmpty());

    // A later run of one tile: it is the only request the server ever sees.
    const Tile t = areaTiles().first();
    prefetcher.prefetchArea(lonMin, latMin, lonMin, latMin, 10, 10);
    QVERIFY(finished.wait(20000));
    QCOMPARE(requestsSeen(1), QStringList({QStringLiteral("GET /%1/%2/%3.png UA=VuVOZAvezed/1.2 (contact: "
                                                          "ops@example.org) REFERER=https://example.org/orvanta")
                                               .arg(t.z)
                                               .arg(t.x)
                                               .arg(TileGrid::row(latMin, 10))}));
}

void tst_OsmTilePrefetcher::terrainProviderAnswersAtOnce()
{
    QVERIFY(TerrainTiles::writeFlat(cache(), 5, 16, 11, 42));
    TerrainRgbProvider provider(QString(), cache());
    QSignalSpy ready(&provider, &TerrainRgbProvider::tileReady);
    QSignalSpy failed(&provider, &TerrainRgbProvider::errorOccurred);

    // On disk: ready at once, without a token and without a request.
    provider.requestTile(5, 16, 11);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first(), QVariantList({5, 16, 11}));

    // A tile that cannot exist is never asked for.
    TerrainRgbProvider withToken(QStringLiteral("abc"), cache());
    QSignalSpy refused(&withToken, &TerrainRgbProvider::errorOccurred);
    withToken.requestTile(3, 8, 0);
    withToken.requestTile(-1, 0, 0);
    QCOMPARE(refused.size(), 2);

    provider.requestTile(5, 17, 11);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("Missing Mapbox access token"));
    QVERIFY(requestsSeen().isEmpty());
}

void tst_OsmTilePrefetcher::progressDialog()
{
    const QList<Tile> tiles = areaTiles();
    for (const Tile &t : tiles)
        serve(t);
    QProgressDialog dialog;
    // Kept at its last value, for the test to read.
    dialog.setAutoReset(false);
    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    prefetcher.setProgressDialog(&dialog);
    QSignalSpy progress(&prefetcher, &OsmTilePrefetcher::progress);
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);

    // The dialog follows the street-map tiles and closes at the end.
    dialog.show();
    prefetch(prefetcher);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(dialog.maximum(), int(tiles.size()));
    QCOMPARE(dialog.value(), int(tiles.size()));
    QVERIFY(!dialog.isVisible());
    requestsSeen(int(tiles.size()));

    // Its cancel button cancels a run: the two tiles on their way are still
    // stored and counted, the rest is never asked for.
    for (const QString &file : QDir(cache()).entryList(QDir::Files))
        QVERIFY(QFile::remove(QDir(cache()).filePath(file)));
    QSettings().setValue(QStringLiteral("map/tiles/server"), m_host + QStringLiteral("/slow"));
    progress.clear();
    dialog.show();
    prefetcher.prefetchArea(lonMin, latMin, lonMax, latMax, 10, 11);
    QCOMPARE(requestsSeen(2).size(), 2);
    QPushButton *cancel = dialog.findChild<QPushButton *>();
    QVERIFY(cancel);
    cancel->click();
    QTRY_COMPARE_WITH_TIMEOUT(progress.size(), 3, 10000);
    QCOMPARE(progress.last(), QVariantList({2, int(tiles.size())}));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(QDir(cache()).entryList(QDir::Files).size(), 2);
    QVERIFY(requestsSeen().isEmpty());
}

void tst_OsmTilePrefetcher::answersOfAnEarlierRunAreNotCounted()
{
    const QList<Tile> tiles = areaTiles();
    for (const Tile &t : tiles)
        serve(t);
    QSettings().setValue(QStringLiteral("map/tiles/server"), m_host + QStringLiteral("/slow"));
    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    QSignalSpy progress(&prefetcher, &OsmTilePrefetcher::progress);
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);

    prefetcher.prefetchArea(lonMin, latMin, lonMax, latMax, 10, 10);
    // Wait until the first slow requests are on their way.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 10000);
    // A new run over nothing missing ends at once.
    prefetcher.prefetchArea(lonMin, latMin, lonMax, latMax, 0, -1);
    QCOMPARE(finished.size(), 1);
    const int progressBefore = int(progress.size());

    // The earlier run's two tiles on their way still land on disk, without a
    // word to the new run.
    for (const Tile &t : {tiles[0], tiles[1]}) {
        const QString path = OsmTilePrefetcher::mapTilePath(cache(), 1, t.z, t.x, t.y);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QCOMPARE(contents(path), mapBytes(t));
    }
    QCOMPARE(progress.size(), progressBefore);
    QCOMPARE(finished.size(), 1);
}

void tst_OsmTilePrefetcher::hostileServersCostLittle_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("endless bodies") << "endless";
    QTest::newRow("trickled bodies") << "trickle";
    QTest::newRow("image bombs") << "bomb";
    QTest::newRow("error pages") << "html";
}

// Street-map and terrain servers that never end a body, trickle it, send an
// image bomb or an error page: each transfer is held to a tile's size and to
// a deadline, nothing that is no tile is stored, and the run ends.
void tst_OsmTilePrefetcher::hostileServersCostLittle()
{
    QFETCH(QString, mode);
    QSettings settings;
    settings.setValue(QStringLiteral("map/tiles/server"), m_hostile.base(mode));
    settings.setValue(QStringLiteral("map/terrain/server"), m_hostile.base(mode));

    OsmTilePrefetcher prefetcher;
    prefetcher.setCachePath(cache());
    prefetcher.setElevationEnabled(true);
    prefetcher.setTransferDeadline(3000);
    QSignalSpy finished(&prefetcher, &OsmTilePrefetcher::finished);
    PeakMemory memory;
    StallMeter stall;
    stall.start();
    prefetcher.prefetchArea(lonMin, latMin, lonMax, latMax, 10, 11);
    QVERIFY(finished.wait(90000));
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("area prefetcher, %1").arg(mode));
    qInfo().noquote() << stall.report(QStringLiteral("area prefetcher, %1").arg(mode));
    QCOMPARE(QDir(cache()).entryList(QDir::Files), QStringList());
    QCOMPARE_LT(memory.peakGrowth(), 48 * 1024 * 1024);
    QCOMPARE_LT(stall.longestHoldMs(), 1500);
}

QTEST_MAIN(tst_OsmTilePrefetcher)
#include "tst_osmtileprefetcher.moc"
