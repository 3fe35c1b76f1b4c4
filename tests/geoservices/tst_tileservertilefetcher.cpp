/*
 * Runs the tile fetcher against a local test server and checks what each reply reports, what ends
 * up in the tile store and which requests go out. initTestCase() writes the served tiles and
 * starts the server once, and init() gives each test a new storage root, map table and engine.
 * Most tests call fetch(), which returns a reply either already finished (store hit or early
 * failure) or still waiting for the event loop. The server's request log outlives a single test
 * and is emptied by takeRequests(), so init() drains it last. The data-driven tests at the end
 * check URL building and format detection without any transfer.
 */
#include <geoservices/mapdatabase.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tileservermappingmanagerengine.h>
#include <geoservices/tileservertiledmapreply.h>
#include <geoservices/tileservertilefetcher.h>
#include <geoservices/tilestore.h>

#include "logcapture.h"
#include "tileserverpeer.h"

#include <testfiles.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using geokit::GeoTiledMapReply;
using geokit::GeoTileSpec;

namespace {

// Goes into the "secret" map's URL as a query value. It is distinctive enough that a plain
// substring search finds it in an error, a log line or a request.
const QString secret = QStringLiteral("SECRETVALUE1234");

// One tile of each format, under ".png" names as the servers give them.
struct ServedTile
{
    // Serves as the key into m_tileBytes, as the format to encode and as the name the reply must
    // report. It must therefore match the reply's spelling: "jpg", not "jpeg".
    QString format;
    int x;
    int y;
    QColor color;
};
// Together these fill zoom level 1, where x and y run from 0 to 1. Several tests count on 0/0
// being the png and 1/1 the webp, so moving a tile here changes what they expect.
const QList<ServedTile> servedTiles = {
    {"png", 0, 0, QColor(200, 40, 40)},
    {"jpg", 0, 1, QColor(40, 160, 40)},
    {"gif", 1, 0, QColor(40, 40, 200)},
    {"webp", 1, 1, QColor(200, 160, 40)},
};

} // namespace

// Qt Test runs init() and cleanup() around each data row as well as around each plain test, so no
// row finds tiles that an earlier row stored.
class tst_TileServerTileFetcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void downloadStoreAndHit_data();
    void downloadStoreAndHit();
    void notAnImageIsNotStored();
    void notFound();
    void redirectIsFollowed();
    void stalledTransferTimesOut_data();
    void stalledTransferTimesOut();
    void emptyBody();
    void storeFileThatCannotServe();
    void storeFileOfAnotherFormat();
    void failuresBeforeAnyRequest_data();
    void failuresBeforeAnyRequest();
    void withoutEngine();
    void secretStaysOutOfErrors();
    void abortPendingDownload();
    void remoteModeLeavesTheStoreAlone();
    void throughTheFetcherQueue();
    void buildTileUrl_data();
    void buildTileUrl();
    void detectImageFormat_data();
    void detectImageFormat();

private:
    std::unique_ptr<TileServerMappingManagerEngine> makeEngine(const QVariantMap &extra = {});
    int mapId(const QString &style) const;
    TileServerTiledMapReply *fetch(const QString &map, int z, int x, int y);
    QString storeFile(const QString &map, int z, int x, int y) const;

    // The folder the server serves from. It is declared before m_server so that it is destroyed
    // after it.
    QTemporaryDir m_served;
    QHash<QString, QByteArray> m_tileBytes;
    TileServerPeer m_server;
    // Replaced by init(), which also deletes the previous test's folder. It is declared before
    // m_engine, so the engine goes first at destruction.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TileServerMappingManagerEngine> m_engine;
};

void tst_TileServerTileFetcher::initTestCase()
{
    for (const ServedTile &tile : servedTiles) {
        const QByteArray bytes = makeTile(tile.format, tile.color, tile.format);
        // A failure in initTestCase() makes Qt Test skip the test functions, so a format that
        // yields no bytes stops the run here with its name instead of turning later comparisons
        // into empty against empty.
        QVERIFY2(!bytes.isEmpty(), qPrintable(tile.format));
        m_tileBytes.insert(tile.format, bytes);
        QVERIFY(
            TestFiles::write(m_served.filePath(QStringLiteral("tiles/1/%1/%2.png").arg(tile.x).arg(tile.y)), bytes));
        // The same bytes again under another prefix. Only the engine with tilePath "remote" asks
        // for these, so the request path shows which of the two routes was taken.
        QVERIFY(
            TestFiles::write(m_served.filePath(QStringLiteral("remote/1/%1/%2.png").arg(tile.x).arg(tile.y)), bytes));
    }
    QVERIFY(m_server.start(m_served.path()));
}

void tst_TileServerTileFetcher::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QuobbaDb *db = QuobbaDb::instance();
    // The database object is a single shared instance, so it has to be pointed at the new folder
    // before the rows below are written.
    QVERIFY(db->setStorageRoot(m_root->path()));
    // The tiles root is shared state too. The "maps" folder chosen here is the one storeFile()
    // builds its paths on.
    TileStore::setTilesRoot(m_root->filePath(QStringLiteral("maps")));
    MapDatabase *maps = MapDatabase::instance();
    // The first part of each path picks the server's behaviour: a redirect, an HTML page, a
    // transfer that stalls, no answer, or an empty body. "secret" asks for a path with no tile
    // behind it, so that its URL turns up in an error.
    const QList<QPair<QString, QString>> definitions = {
        {"local", m_server.url("/tiles/{z}/{x}/{y}.png")},
        {"redirected", m_server.url("/redirect/tiles/{z}/{x}/{y}.png")},
        {"html", m_server.url("/html/{z}/{x}/{y}.png")},
        {"stall", m_server.url("/stall/{z}/{x}/{y}.png")},
        {"silent", m_server.url("/silent/{z}/{x}/{y}.png")},
        {"empty", m_server.url("/empty/{z}/{x}/{y}.png")},
        {"secret", m_server.url("/nothere/{z}/{x}/{y}.png?access_token=") + secret},
    };
    for (const auto &[name, url] : definitions)
        QVERIFY(maps->upsertMap(name, url));
    // Written past the catalogue's own check, as a hand-edited table would be.
    QVERIFY(db->upsert(QStringLiteral("maps"), QStringLiteral("filemap"),
                       {{"name", "filemap"}, {"url", "file:///etc/passwd?{z}{x}{y}"}}));
    // Built only after the storage root is set and the rows are written, since mapId() looks the
    // styles up in this engine's map types.
    m_engine = makeEngine();
    QVERIFY(m_engine);
    // Drops whatever earlier tests or the set-up left in the log. Tests that compare the whole log
    // or its size depend on this.
    m_server.takeRequests();
}

void tst_TileServerTileFetcher::cleanup()
{
    // The engine goes while its storage folder still exists; the next init() replaces that folder.
    m_engine.reset();
}

std::unique_ptr<TileServerMappingManagerEngine> tst_TileServerTileFetcher::makeEngine(const QVariantMap &extra)
{
    QVariantMap parameters {{"storageRoot", m_root->path()}, {"defaultMap", "local"}};
    // Inserting a map overwrites equal keys, so the caller's values win: passing defaultMap
    // "nourl" replaces "local", while storageRoot stays.
    parameters.insert(extra);
    return std::make_unique<TileServerMappingManagerEngine>(parameters, nullptr, nullptr);
}

// Finds the id by the "style" entry in the metadata, because ids belong to the engine and cannot
// be written down in a test.
int tst_TileServerTileFetcher::mapId(const QString &style) const
{
    for (const geokit::GeoMapType &type : m_engine->supportedMapTypes()) {
        if (type.metadata().value(QStringLiteral("style")).toString() == style)
            return type.mapId();
    }
    // No such style. fetch() does not check for this and passes -1 on as the map id.
    return -1;
}

// The caller owns the returned reply; the tests put it straight into a unique_ptr. Both casts are
// unchecked and rely on the engine using the tile server's own fetcher and reply classes.
TileServerTiledMapReply *tst_TileServerTileFetcher::fetch(const QString &map, int z, int x, int y)
{
    auto *fetcher = static_cast<TileServerTileFetcher *>(m_engine->tileFetcher());
    // Calls getTileImage() directly, past the request queue that throughTheFetcherQueue() covers,
    // so the test holds the reply itself and can look at it before the event loop runs.
    return static_cast<TileServerTiledMapReply *>(
        fetcher->getTileImage(GeoTileSpec(QStringLiteral("tessera"), mapId(map), z, x, y)));
}

QString tst_TileServerTileFetcher::storeFile(const QString &map, int z, int x, int y) const
{
    // Spelled out by hand instead of asking TileStore, so a change of layout makes the tests fail.
    // Tile 1/0/0 of "local" is maps/local/1/0/0.png, and the ending stays .png whatever the bytes
    // are.
    return m_root->filePath(QStringLiteral("maps/%1/%2/%3/%4.png").arg(map).arg(z).arg(x).arg(y));
}

void tst_TileServerTileFetcher::downloadStoreAndHit_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    for (const ServedTile &tile : servedTiles)
        QTest::newRow(qPrintable(tile.format)) << tile.format << tile.x << tile.y;
}

void tst_TileServerTileFetcher::downloadStoreAndHit()
{
    QFETCH(QString, format);
    QFETCH(int, x);
    QFETCH(int, y);
    const QByteArray bytes = m_tileBytes.value(format);

    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("local"), 1, x, y));
    // The store is empty for each row, so this must be a download, and that cannot finish before
    // the event loop runs.
    QVERIFY(!reply->isFinished());
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), GeoTiledMapReply::NoError);
    // Served names all end in .png, so the right answer for the jpg, gif and webp rows can only
    // come from the bytes.
    QCOMPARE(reply->mapImageFormat(), format);
    QCOMPARE(reply->mapImageData(), bytes);
    QVERIFY(!reply->isCached());
    QCOMPARE(TestFiles::read(storeFile(QStringLiteral("local"), 1, x, y)), bytes);
    // Comparing the whole list proves that exactly one request was made, with this user agent and
    // no referer. It also empties the log, so the check at the end sees only the second fetch.
    QCOMPARE(m_server.takeRequests(),
             QStringList {QStringLiteral("GET /tiles/1/%1/%2.png UA=TesseraPlugin/1.0 REFERER=").arg(x).arg(y)});

    // Next time from the store, finished before the call returns.
    std::unique_ptr<TileServerTiledMapReply> hit(fetch(QStringLiteral("local"), 1, x, y));
    QVERIFY(hit->isFinished());
    QVERIFY(hit->isCached());
    QCOMPARE(hit->error(), GeoTiledMapReply::NoError);
    QCOMPARE(hit->mapImageFormat(), format);
    QCOMPARE(hit->mapImageData(), bytes);
    QVERIFY(m_server.takeRequests().isEmpty());
}

void tst_TileServerTileFetcher::notAnImageIsNotStored()
{
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("html"), 1, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    // Handed on as it came (the map fails to decode it and tries again)...
    QCOMPARE(reply->error(), GeoTiledMapReply::NoError);
    // "png" is the fallback for bytes of no known format, not a sign that the page was taken for
    // an image.
    QCOMPARE(reply->mapImageFormat(), QStringLiteral("png"));
    QVERIFY(reply->mapImageData().startsWith("<html>"));
    // ... but never kept as the tile.
    QVERIFY(!QFile::exists(storeFile(QStringLiteral("html"), 1, 0, 0)));
}

void tst_TileServerTileFetcher::notFound()
{
    // Only zoom level 1 is served, so any tile of level 7 gives a 404.
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("local"), 7, 1, 1));
    // The spies are attached before the event loop runs again, so they miss nothing the transfer
    // reports.
    QSignalSpy errors(reply.get(), &GeoTiledMapReply::errorOccurred);
    QSignalSpy finished(reply.get(), &GeoTiledMapReply::finished);
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), GeoTiledMapReply::CommunicationError);
    QVERIFY2(reply->errorString().contains(QStringLiteral("Not Found")), qPrintable(reply->errorString()));
    // Told once: the transfer's own end that follows changes nothing.
    QTest::qWait(100);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(reply->error(), GeoTiledMapReply::CommunicationError);
    QVERIFY(!QFile::exists(storeFile(QStringLiteral("local"), 7, 1, 1)));
}

void tst_TileServerTileFetcher::redirectIsFollowed()
{
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("redirected"), 1, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), GeoTiledMapReply::NoError);
    QCOMPARE(reply->mapImageData(), m_tileBytes.value(QStringLiteral("png")));
    // The tile is kept under the map that was asked for, not under the address the redirect led
    // to.
    QCOMPARE(TestFiles::read(storeFile(QStringLiteral("redirected"), 1, 0, 0)),
             m_tileBytes.value(QStringLiteral("png")));
    // One request for the redirect and one for the tile itself.
    QCOMPARE(m_server.takeRequests().size(), 2);
}

void tst_TileServerTileFetcher::stalledTransferTimesOut_data()
{
    QTest::addColumn<QString>("map");
    QTest::newRow("stalls in the body") << "stall";
    QTest::newRow("never answers") << "silent";
}

void tst_TileServerTileFetcher::stalledTransferTimesOut()
{
    QFETCH(QString, map);
    // Shortened before the fetch so that the test ends soon. The error text below repeats this
    // number, so the two must change together.
    static_cast<TileServerTileFetcher *>(m_engine->tileFetcher())->setTransferTimeout(1000);
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(map, 1, 0, 0));
    // The longer limit only bounds the wait; the fetcher's own timeout should end the transfer
    // well before it.
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 30000);
    QCOMPARE(reply->error(), GeoTiledMapReply::CommunicationError);
    QCOMPARE(reply->errorString(), QStringLiteral("Tile transfer timed out: no data for 1000 ms."));
    QVERIFY(!QFile::exists(storeFile(map, 1, 0, 0)));
}

void tst_TileServerTileFetcher::emptyBody()
{
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("empty"), 1, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    // An empty body is an error, unlike the HTML page in notAnImageIsNotStored(), which is handed
    // on with NoError.
    QCOMPARE(reply->error(), GeoTiledMapReply::CommunicationError);
    QCOMPARE(reply->errorString(), QStringLiteral("Empty tile payload."));
    QVERIFY(!QFile::exists(storeFile(QStringLiteral("empty"), 1, 0, 0)));
}

void tst_TileServerTileFetcher::storeFileThatCannotServe()
{
    // An empty store file is downloaded again and written over.
    const QString path = storeFile(QStringLiteral("local"), 1, 0, 0);
    QVERIFY(TestFiles::write(path, QByteArray()));
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("local"), 1, 0, 0));
    // Still unfinished, so the empty file did not count as a hit.
    QVERIFY(!reply->isFinished());
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QVERIFY(!reply->isCached());
    QCOMPARE(TestFiles::read(path), m_tileBytes.value(QStringLiteral("png")));
}

void tst_TileServerTileFetcher::storeFileOfAnotherFormat()
{
    const QByteArray jpeg = m_tileBytes.value(QStringLiteral("jpg"));
    // Level 5 is not on the server, so this tile can come only from the store. The file has a .png
    // name but holds a jpg.
    QVERIFY(TestFiles::write(storeFile(QStringLiteral("local"), 5, 3, 2), jpeg));
    std::unique_ptr<TileServerTiledMapReply> hit(fetch(QStringLiteral("local"), 5, 3, 2));
    QVERIFY(hit->isFinished());
    QCOMPARE(hit->mapImageFormat(), QStringLiteral("jpg"));
    QCOMPARE(hit->mapImageData(), jpeg);
}

void tst_TileServerTileFetcher::failuresBeforeAnyRequest_data()
{
    QTest::addColumn<QString>("defaultMap");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("errorString");
    QTest::addColumn<bool>("storeFile");

    // Even with a store file: a map without upstream is not served.
    QTest::newRow("map without URL") << "nourl"
                                     << "nourl"
                                     << "Unknown map style." << true;
    // No store file is planted here, so the fetch gets as far as the URL, and a file: address must
    // be refused there.
    QTest::newRow("not a web URL") << "local"
                                   << "filemap"
                                   << "Invalid upstream URL." << false;
}

void tst_TileServerTileFetcher::failuresBeforeAnyRequest()
{
    QFETCH(QString, defaultMap);
    QFETCH(QString, map);
    QFETCH(QString, errorString);
    // This local hides the method of the same name, hence this->storeFile() below.
    QFETCH(bool, storeFile);

    // Replaces the engine from init(), because the default map is a constructor parameter.
    m_engine = makeEngine({{"defaultMap", defaultMap}});
    if (storeFile)
        QVERIFY(TestFiles::write(this->storeFile(map, 1, 0, 0), m_tileBytes.value(QStringLiteral("png"))));
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(map, 1, 0, 0));
    // Checked without waiting: these failures are complete when the call returns, and the log at
    // the end confirms that nothing was sent.
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), GeoTiledMapReply::CommunicationError);
    QCOMPARE(reply->errorString(), errorString);
    QVERIFY(m_server.takeRequests().isEmpty());
}

void tst_TileServerTileFetcher::withoutEngine()
{
    TileServerTileFetcher fetcher(nullptr);
    // Even without an engine the caller gets a reply object, already finished, and not a null
    // pointer.
    std::unique_ptr<GeoTiledMapReply> reply(fetcher.getTileImage(GeoTileSpec(QStringLiteral("tessera"), 1, 1, 0, 0)));
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), GeoTiledMapReply::UnknownError);
    QCOMPARE(reply->errorString(), QStringLiteral("Tile engine unavailable."));
}

void tst_TileServerTileFetcher::secretStaysOutOfErrors()
{
    // Must exist before the fetch so that it catches the messages written during the transfer.
    LogCapture log;
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("secret"), 1, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), GeoTiledMapReply::CommunicationError);
    // The masked parameter proves that the URL is in the message. Without this check, the next one
    // would also pass on a message with no URL at all.
    QVERIFY2(reply->errorString().contains(QStringLiteral("access_token=***")), qPrintable(reply->errorString()));
    QVERIFY(!reply->errorString().contains(secret));
    for (const QString &line : log.messages())
        QVERIFY2(!line.contains(secret), qPrintable(line));
    // The server did get it.
    QVERIFY(m_server.takeRequests().first().contains(secret));
}

void tst_TileServerTileFetcher::abortPendingDownload()
{
    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("stall"), 1, 0, 0));
    QSignalSpy aborted(reply.get(), &GeoTiledMapReply::aborted);
    QStringList seen;
    // takeRequests() empties the log on every poll, so the results are gathered in a list. Waiting
    // for the request makes sure that abort() hits a transfer already under way.
    QTRY_VERIFY_WITH_TIMEOUT((seen += m_server.takeRequests(), !seen.isEmpty()), 10000);
    reply->abort();
    QVERIFY(reply->isFinished());
    QCOMPARE(aborted.size(), 1);
    // An abort is not an error. The reply finishes with NoError and no data, and only the aborted
    // signal tells it from a success.
    QCOMPARE(reply->error(), GeoTiledMapReply::NoError);
    QVERIFY(reply->mapImageData().isEmpty());
    // Gives late events of the dropped transfer time to arrive before checking that nothing was
    // stored.
    QTest::qWait(100);
    QVERIFY(!QFile::exists(storeFile(QStringLiteral("stall"), 1, 0, 0)));
}

void tst_TileServerTileFetcher::remoteModeLeavesTheStoreAlone()
{
    // These parameters switch the engine to remote mode, and tilePath "remote" makes it ask for
    // the second copy of the tiles.
    m_engine = makeEngine({{"serverUrl", m_server.url()}, {"tilePath", "remote"}, {"mapsEndpoint", "/none"}});
    QVERIFY(m_engine->remoteMode());
    // The planted file is a jpg while the server has a png at 1/0/0, so the bytes show where the
    // reply came from.
    const QByteArray stale = m_tileBytes.value(QStringLiteral("jpg"));
    QVERIFY(TestFiles::write(storeFile(QStringLiteral("local"), 1, 0, 0), stale));

    std::unique_ptr<TileServerTiledMapReply> reply(fetch(QStringLiteral("local"), 1, 0, 0));
    QVERIFY(!reply->isFinished());
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->mapImageData(), m_tileBytes.value(QStringLiteral("png")));
    QCOMPARE(TestFiles::read(storeFile(QStringLiteral("local"), 1, 0, 0)), stale);

    // This tile has no store file. The first fetch showed that an existing file is not
    // overwritten; this one shows that none is created.
    std::unique_ptr<TileServerTiledMapReply> other(fetch(QStringLiteral("local"), 1, 1, 1));
    QTRY_VERIFY_WITH_TIMEOUT(other->isFinished(), 10000);
    QCOMPARE(other->mapImageFormat(), QStringLiteral("webp"));
    QVERIFY(!QFile::exists(storeFile(QStringLiteral("local"), 1, 1, 1)));
    // Uses contains() because the log still holds the request for the first tile.
    QVERIFY(m_server.takeRequests().contains(QStringLiteral("GET /remote/1/1/1.png UA=TesseraPlugin/1.0 REFERER=")));
}

void tst_TileServerTileFetcher::throughTheFetcherQueue()
{
    auto *fetcher = m_engine->tileFetcher();
    QSignalSpy finished(fetcher, &geokit::GeoTileFetcher::tileFinished);
    QSignalSpy failed(fetcher, &geokit::GeoTileFetcher::tileError);
    QVERIFY(TestFiles::write(storeFile(QStringLiteral("local"), 1, 0, 0), m_tileBytes.value(QStringLiteral("png"))));
    // One tile for each outcome: a store hit, a download, and a tile the server does not have.
    const GeoTileSpec stored(QStringLiteral("tessera"), mapId(QStringLiteral("local")), 1, 0, 0);
    const GeoTileSpec downloaded(QStringLiteral("tessera"), mapId(QStringLiteral("local")), 1, 1, 1);
    const GeoTileSpec missing(QStringLiteral("tessera"), mapId(QStringLiteral("local")), 9, 9, 9);
    fetcher->updateTileRequests({stored, downloaded, missing}, {});

    // Waits for the sum of both signals, so an unexpected outcome shows up in the checks below and
    // not as a timeout.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size() + failed.size(), 3, 10000);
    QHash<GeoTileSpec, QString> formats;
    // Results are looked up by tile, because a store hit and a download need not arrive in the
    // order requested. Argument 0 is the tile and argument 2 the format.
    for (const QList<QVariant> &signal : std::as_const(finished))
        formats.insert(signal.at(0).value<GeoTileSpec>(), signal.at(2).toString());
    QCOMPARE(formats.value(stored), QStringLiteral("png"));
    QCOMPARE(formats.value(downloaded), QStringLiteral("webp"));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).value<GeoTileSpec>(), missing);
}

void tst_TileServerTileFetcher::buildTileUrl_data()
{
    QTest::addColumn<QString>("urlTemplate");
    QTest::addColumn<QString>("expected");

    QTest::newRow("positional") << "https://h/%1/%2/%3.png"
                                << "https://h/5/16/11.png";
    QTest::newRow("braces") << "https://h/{z}/{x}/{y}.png"
                            << "https://h/5/16/11.png";
    QTest::newRow("row before column") << "https://h/tile/{z}/{y}/{x}"
                                       << "https://h/tile/5/11/16";
    QTest::newRow("in the query") << "https://h/wmts?m={z}&c={x}&r={y}&f=image/png"
                                  << "https://h/wmts?m=5&c=16&r=11&f=image/png";
    // Values go to the lowest marker left, as with chained QString::arg() calls: 5 fills %1, then
    // 16 fills %3, although %3 alone would suggest the row. Nothing is left for 11, and the braces
    // stay as text.
    QTest::newRow("both kinds: only %N filled") << "https://h/%1/{x}/%3/{y}"
                                                << "https://h/5/{x}/16/{y}";
    QTest::newRow("subdomain marker left") << "https://{s}.h/{z}/{x}/{y}.png"
                                           << "https://{s}.h/5/16/11.png";
    QTest::newRow("repeated marker") << "https://h/{z}/{z}/{x}/{y}"
                                     << "https://h/5/5/16/11";
    QTest::newRow("base") << "https://h"
                          << "https://h/5/16/11.png";
    QTest::newRow("base with slash") << "https://h/"
                                     << "https://h/5/16/11.png";
    QTest::newRow("base with two slashes") << "https://h//"
                                           << "https://h//5/16/11.png";
}

void tst_TileServerTileFetcher::buildTileUrl()
{
    QFETCH(QString, urlTemplate);
    QFETCH(QString, expected);
    // Three different numbers, zoom 5, column 16 and row 11, so that any swap shows in the result.
    QCOMPARE(TileServerTileFetcher::buildTileUrl(urlTemplate, 5, 16, 11), expected);
}

void tst_TileServerTileFetcher::detectImageFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format");
    // The format is "png" both for real PNG data and as the fallback; this column tells the two
    // apart.
    QTest::addColumn<bool>("recognised");

    QTest::newRow("png") << QByteArray::fromHex("89504e470d0a1a0a0000") << "png" << true;
    QTest::newRow("jpeg") << QByteArray::fromHex("ffd8ffe0") << "jpg" << true;
    QTest::newRow("gif87") << QByteArray("GIF87a....") << "gif" << true;
    QTest::newRow("gif89") << QByteArray("GIF89a") << "gif" << true;
    // The length is given because the literal contains zero bytes, at the first of which
    // QByteArray would otherwise stop. It is 4 for RIFF, 4 for the size and 8 for "WEBPVP8 ".
    QTest::newRow("webp") << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << "webp" << true;
    // RIFF is a general container, so the first four bytes are not enough; the type at offset 8
    // decides.
    QTest::newRow("riff, not webp") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << "png" << false;
    QTest::newRow("short jpeg") << QByteArray::fromHex("ffd8") << "png" << false;
    QTest::newRow("short png") << QByteArray::fromHex("89504e47") << "png" << false;
    QTest::newRow("html") << QByteArray("<html></html>") << "png" << false;
    QTest::newRow("empty") << QByteArray() << "png" << false;
}

void tst_TileServerTileFetcher::detectImageFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(bool, recognised);
    QCOMPARE(TileServerTiledMapReply::detectImageFormat(bytes), format);
    QCOMPARE(!TileServerTiledMapReply::recognisedImageFormat(bytes).isEmpty(), recognised);
}

// Supplies main() and the application object whose event loop the transfers need. The .moc include
// after it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_TileServerTileFetcher)
#include "tst_tileservertilefetcher.moc"
