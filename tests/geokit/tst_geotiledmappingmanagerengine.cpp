/*
 * Exercises the tile engine together with its maps: which tiles are asked for and in which order,
 * when requests are shared, aborted or retried, and how decoded tiles are cached and drawn. A test
 * plug-in supplies the engine and a fetcher that records requests and aborts, and it can hold its
 * replies back until told to finish them. Tests create maps on that engine, move them, and compare
 * the fetcher's records with the sets of visible tiles. Requests and decoded tiles arrive through
 * the event loop, so those checks wait, while aborts are checked at once.
 */
#include "hostiletileserver.h"
#include "resourcemeter.h"
#include "testplugins.h"

#include <geokit/mapping/geoprojection.h>
#include <geokit/mapping/geotiledmap.h>
#include <geokit/mapping/geotiledmappingmanagerengine.h>
#include <geokit/mapping/geotilefetcher.h>
#include <geokit/providers/geoserviceprovider.h>

#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace geokit;

namespace {

// Owns all that an engine needs to live. The maps made from it are declared after it in the tests,
// so they are destroyed before the engine.
struct TestEngine
{
    // Must stay the first member. Members are set up in order, and the provider looks for its
    // plug-in as it is constructed, so the library path has to be there by then. It is also
    // removed last.
    GeoPluginFolder folder {{"geokittestprovider1"}};
    std::unique_ptr<GeoServiceProvider> provider;
    GeoTiledMappingManagerEngine *engine = nullptr;

    explicit TestEngine(const QVariantMap &parameters)
        : provider(std::make_unique<GeoServiceProvider>(QStringLiteral("geokittest"), parameters))
    {
        // Stays null if the provider has no mapping engine or one of another kind, and the other
        // methods use it without a check.
        engine = qobject_cast<GeoTiledMappingManagerEngine *>(provider->mappingEngine());
    }

    // The fetcher is reached only as a QObject, through names in strings. If a property were
    // renamed, the compiler would not notice: the lists would come back empty and the count as 0.
    QObject *fetcher() const { return engine->tileFetcher(); }
    QStringList requests() const { return fetcher()->property("requests").toStringList(); }
    QStringList aborted() const { return fetcher()->property("aborted").toStringList(); }
    int pending() const { return fetcher()->property("pendingCount").toInt(); }
    // Lets all held replies finish and returns how many there were. The count stays 0 if the call
    // cannot be made.
    int finishPending() const
    {
        int count = 0;
        QMetaObject::invokeMethod(fetcher(), "finishPending", Q_RETURN_ARG(int, count));
        return count;
    }

    // The caller owns the map. The viewport is 640 x 480 unless a test changes it, so a view
    // reaches 320 pixels to each side of its centre and 240 up and down.
    std::unique_ptr<GeoTiledMap> map(const QGeoCoordinate &center, double zoom, int mapType = 0)
    {
        std::unique_ptr<GeoTiledMap> map(static_cast<GeoTiledMap *>(engine->createMap()));
        map->setActiveMapType(engine->supportedMapTypes().at(mapType));
        map->setViewportSize(QSizeF(640, 480));
        look(*map, center, zoom);
        return map;
    }

    // Replaces the whole camera, so anything other than centre and zoom goes back to its default.
    static void look(GeoTiledMap &map, const QGeoCoordinate &center, double zoom)
    {
        GeoCameraData camera;
        camera.setCenter(center);
        camera.setZoomLevel(zoom);
        map.setCameraData(camera);
    }
};

// True once every visible tile is drawn from its own image and not from a parent's. An empty list
// counts as false. Otherwise a wait on this would end before anything had arrived.
bool allExact(const GeoTiledMap &map)
{
    const QList<GeoTiledMap::TileDraw> draws = map.tileDraws();
    if (draws.isEmpty())
        return false;
    for (const GeoTiledMap::TileDraw &draw : draws) {
        if (draw.spec.zoom() != map.tileZoomLevel() || draw.image.isNull())
            return false;
    }
    // With as many draws as visible tiles, no tile is missing.
    return draws.size() == map.visibleTiles().size();
}

} // namespace

class tst_GeoTiledMappingManagerEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoMapsAskForATileOnce();
    void tilesAbortedOnPanAway();
    void parentTileWhileLoading();
    void cacheIsBoundedInBytes();
    void failedTilesRetriedBoundedly_data();
    void failedTilesRetriedBoundedly();
    void tilesDecodedByFormatName_data();
    void tilesDecodedByFormatName();
    void imageBombIsNoTile();
    void centreTilesAskedForFirst();
    void replacedMapTypesFetchedAgain_data();
    void replacedMapTypesFetchedAgain();
    void cacheSizedFromTheViewport();
    void engineGoesWhileTilesDecode();
};

// Two maps with the same view share each request, both while it is under way and when the answer
// arrives.
void tst_GeoTiledMappingManagerEngine::twoMapsAskForATileOnce()
{
    TestEngine test({{"replies", "pending"}});
    QVERIFY(test.engine);
    auto first = test.map(QGeoCoordinate(43.6, 1.44), 10);
    auto second = test.map(QGeoCoordinate(43.6, 1.44), 10);
    QSet<GeoTileSpec> wanted = first->visibleTiles();
    QCOMPARE(second->visibleTiles(), wanted);
    QTRY_COMPARE(test.pending(), wanted.size());

    // The second map moves by half a screen: only the tiles new to both are
    // asked for.
    TestEngine::look(*second, second->itemPositionToCoordinate(QPointF(640, 240)), 10);
    wanted.unite(second->visibleTiles());
    QTRY_COMPARE(test.pending(), wanted.size());
    const QStringList requests = test.requests();
    // A set drops repeats, so equal sizes mean that no tile was asked for twice.
    QCOMPARE(QSet<QString>(requests.cbegin(), requests.cend()).size(), requests.size());
    QCOMPARE(requests.size(), wanted.size());

    // One answer per tile serves both maps.
    QCOMPARE(test.finishPending(), wanted.size());
    // Decoded tiles reach each map in its own turn.
    QTRY_VERIFY(allExact(*first));
    QTRY_VERIFY(allExact(*second));
    QCOMPARE(test.requests().size(), wanted.size());
}

// Three maps make two groups of requests: home, wanted by two maps, and away, wanted by one. A
// reply may only be aborted when the last map that wants its tile lets go of it.
void tst_GeoTiledMappingManagerEngine::tilesAbortedOnPanAway()
{
    TestEngine test({{"replies", "pending"}});
    auto moving = test.map(QGeoCoordinate(43.6, 1.44), 12);
    auto staying = test.map(QGeoCoordinate(43.6, 1.44), 12);
    auto other = test.map(QGeoCoordinate(-33.9, 151.2), 12);
    const qsizetype home = staying->visibleTiles().size();
    const qsizetype away = other->visibleTiles().size();
    QTRY_COMPARE(test.pending(), home + away);

    // Tiles another map still shows are kept.
    TestEngine::look(*moving, QGeoCoordinate(60, 20), 12);
    const qsizetype moved = moving->visibleTiles().size();
    QTRY_COMPARE(test.requests().size(), home + away + moved);
    QVERIFY(test.aborted().isEmpty());

    // Once no map shows them, their pending replies are aborted, when a map
    // looks elsewhere or goes away.
    TestEngine::look(*staying, QGeoCoordinate(60, 20), 12);
    QCOMPARE(test.aborted().size(), home);
    other.reset();
    QCOMPARE(test.aborted().size(), home + away);
    QCOMPARE(test.pending(), moved);
    QCOMPARE(test.finishPending(), moved);
    QTRY_VERIFY(allExact(*moving));
    QVERIFY(allExact(*staying));
    // Neither the second pan nor the aborts caused any further request.
    QCOMPARE(test.requests().size(), home + away + moved);
}

void tst_GeoTiledMappingManagerEngine::parentTileWhileLoading()
{
    TestEngine test({{"replies", "pending"}});
    auto map = test.map(QGeoCoordinate(43.6, 1.44), 8);
    QTRY_VERIFY(test.pending() > 0);
    // Nothing is loaded at any level yet, so there is no parent tile to draw from either.
    QVERIFY(map->tileDraws().isEmpty());
    test.finishPending();
    QTRY_VERIFY(allExact(*map));

    // One level deeper, each tile is first drawn from the quarter of its
    // parent that it covers.
    TestEngine::look(*map, QGeoCoordinate(43.6, 1.44), 9.4);
    QCOMPARE(map->tileZoomLevel(), 9);
    const QList<GeoTiledMap::TileDraw> draws = map->tileDraws();
    QCOMPARE(draws.size(), map->visibleTiles().size());
    for (const GeoTiledMap::TileDraw &draw : draws) {
        QCOMPARE(draw.spec.zoom(), 8);
        // A parent tile of 256 x 256 pixels covers four tiles of the next level, each by 128 x 128
        // of its pixels.
        QCOMPARE(draw.source.size(), QSizeF(128, 128));
    }
    QTRY_VERIFY(test.pending() > 0);
    test.finishPending();
    QTRY_VERIFY(allExact(*map));
}

void tst_GeoTiledMappingManagerEngine::cacheIsBoundedInBytes()
{
    TestEngine test({});
    // Counts a decoded tile, 256 x 256 pixels of 4 bytes, which makes 262144 bytes, and not its
    // compressed size.
    const qint64 tileBytes = 256 * 256 * 4;
    // On (0, 0) at zoom 4 a view takes 4 columns by 2 rows, 8 tiles. Twelve tiles thus hold one
    // such view whole, but not two that lie apart.
    test.engine->setCacheByteLimit(12 * tileBytes);
    auto map = test.map(QGeoCoordinate(0, 0), 4);
    QTRY_VERIFY(allExact(*map));
    const QSet<GeoTileSpec> firstView = map->visibleTiles();
    const GeoTileSpec first = *firstView.cbegin();
    QVERIFY(!test.engine->getTileTexture(first).isNull());

    // Further views push the first one out of the cache.
    for (double longitude : {60.0, 120.0, 180.0}) {
        TestEngine::look(*map, QGeoCoordinate(0, longitude), 4);
        QTRY_VERIFY(allExact(*map));
        QCOMPARE_LE(test.engine->cacheByteSize(), 12 * tileBytes);
    }
    QVERIFY(test.engine->getTileTexture(first).isNull());
    // The tiles in view have to survive, whatever is pushed out to make room for them.
    for (const GeoTileSpec &spec : map->visibleTiles())
        QVERIFY(!test.engine->getTileTexture(spec).isNull());

    // Coming back asks for the evicted tiles again.
    const qsizetype asked = test.requests().size();
    TestEngine::look(*map, QGeoCoordinate(0, 0), 4);
    QTRY_VERIFY(allExact(*map));
    // How many tiles are asked for again depends on what was still cached, so only an increase is
    // required.
    QCOMPARE_GT(test.requests().size(), asked);

    test.engine->clearCache();
    QCOMPARE(test.engine->cacheByteSize(), 0);
    QVERIFY(test.engine->getTileTexture(first).isNull());
}

// "failures" is how many times each tile fails before it succeeds. The number of attempts is the
// smaller of failures and retry limit, plus one: 2 and 2 give 3, 10 and 0 give 1. A tile is shown
// if its failures do not exceed the limit.
void tst_GeoTiledMappingManagerEngine::failedTilesRetriedBoundedly_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("retryLimit");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<bool>("shown");

    QTest::newRow("succeeds on the last retry") << 2 << 2 << 3 << true;
    QTest::newRow("succeeds at once") << 0 << 2 << 1 << true;
    QTest::newRow("gives up") << 10 << 2 << 3 << false;
    QTest::newRow("no retries") << 10 << 0 << 1 << false;
}

void tst_GeoTiledMappingManagerEngine::failedTilesRetriedBoundedly()
{
    QFETCH(int, failures);
    QFETCH(int, retryLimit);
    QFETCH(int, attempts);
    QFETCH(bool, shown);

    TestEngine test({{"failures", failures}});
    // The limit, the delay and the spy are in place before the map is made, since the map is what
    // sets off the first requests.
    test.engine->setTileRetryLimit(retryLimit);
    test.engine->setTileRetryDelay(0);
    QSignalSpy errors(test.engine, &GeoTiledMappingManagerEngine::tileError);
    auto map = test.map(QGeoCoordinate(10, 10), 3);
    const int tiles = int(map->visibleTiles().size());
    QTRY_COMPARE(test.requests().size(), tiles * attempts);
    // Every failed attempt reports an error, not only the last one. Two failures within three
    // attempts give two errors for each tile, ten failures give three.
    QTRY_COMPARE(errors.size(), tiles * qMin(failures, attempts));
    if (shown)
        QTRY_VERIFY(allExact(*map));

    // With no delay, any further try would be under way within two turns of
    // the event loop (the retry, then the fetcher's queue).
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(test.requests().size(), tiles * attempts);
    if (!shown)
        QVERIFY(map->tileDraws().isEmpty());

    // A tile given up on gets a fresh set of tries once it comes back into
    // view.
    if (!shown) {
        // At zoom 3 this view shares no tile with the first, so all of the failed tiles go out of
        // view before they come back.
        TestEngine::look(*map, QGeoCoordinate(-60, -150), 3);
        TestEngine::look(*map, QGeoCoordinate(10, 10), 3);
        QTRY_COMPARE_GE(test.requests().size(), tiles * attempts + tiles);
    }
}

// "writer" is the image format written into the file, "file" the name the store holds it under. An
// empty writer stands for content that is no image.
void tst_GeoTiledMappingManagerEngine::tilesDecodedByFormatName_data()
{
    QTest::addColumn<QByteArray>("writer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("decoded");

    QTest::newRow("webp") << QByteArray("webp") << "tile.webp" << true;
    // Qt writes no GIF: a file made once.
    QTest::newRow("gif") << QByteArray("fixture") << "tile.gif" << true;
    QTest::newRow("jpeg as jpg") << QByteArray("jpeg") << "tile.jpg" << true;
    QTest::newRow("png") << QByteArray("png") << "tile.png" << true;
    QTest::newRow("upper-case name") << QByteArray("png") << "tile.PNG" << true;
    // A store names every file .png, whatever it holds.
    QTest::newRow("jpeg named png") << QByteArray("jpeg") << "tile.png" << true;
    QTest::newRow("not an image") << QByteArray() << "tile.png" << false;
}

void tst_GeoTiledMappingManagerEngine::tilesDecodedByFormatName()
{
    QFETCH(QByteArray, writer);
    QFETCH(QString, file);
    QFETCH(bool, decoded);

    // One colour the lossy formats keep.
    const QColor colour(40, 120, 200);
    QTemporaryDir store;
    QFile out(store.filePath(file));
    QVERIFY(out.open(QIODevice::WriteOnly));
    if (writer.isEmpty()) {
        out.write("<html>Not found</html>");
    } else if (writer == "fixture") {
        // The fixture's pixels are compared with the same colour below, so a new file has to show
        // it too.
        QFile fixture(QStringLiteral(TEST_DATA_DIR "/") + file);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        out.write(fixture.readAll());
    } else {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(colour);
        QImageWriter imageWriter(&out, writer);
        QVERIFY2(imageWriter.write(image), qPrintable(imageWriter.errorString()));
    }
    // Closing writes out what is still buffered. The fetcher reads the file by its name and would
    // otherwise find it cut short.
    out.close();

    TestEngine test({{"store", store.path()}});
    // Without retries each tile reports exactly one error, which the count below depends on.
    test.engine->setTileRetryLimit(0);
    QSignalSpy errors(test.engine, &GeoTiledMappingManagerEngine::tileError);
    auto map = test.map(QGeoCoordinate(10, 10), 3);
    const qsizetype tiles = map->visibleTiles().size();
    if (!decoded) {
        QTRY_COMPARE(errors.size(), tiles);
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("The tile image could not be decoded."));
        QVERIFY(map->tileDraws().isEmpty());
        return;
    }
    QTRY_VERIFY(allExact(*map));
    QVERIFY(errors.isEmpty());
    for (const GeoTiledMap::TileDraw &draw : map->tileDraws()) {
        // The lossy formats shift colours a little, so each channel may be off by up to 7.
        const QColor seen = draw.image.pixelColor(128, 128);
        QVERIFY2(std::abs(seen.red() - colour.red()) < 8 && std::abs(seen.green() - colour.green()) < 8
                     && std::abs(seen.blue() - colour.blue()) < 8,
                 qPrintable(seen.name()));
    }
}

void tst_GeoTiledMappingManagerEngine::imageBombIsNoTile()
{
    // A 5600 x 5600 image, about 100 KB on the wire: every tile of the view
    // gets it. It is refused from its header on and never decoded, let alone
    // kept.
    QTemporaryDir store;
    QVERIFY(QFile::copy(HostileTileServer::bombFile(), store.filePath(QStringLiteral("tile.png"))));
    TestEngine test({{"store", store.path()}});
    test.engine->setTileRetryLimit(0);
    QSignalSpy errors(test.engine, &GeoTiledMappingManagerEngine::tileError);
    // Both meters are set up before the map, so that they take in the whole time in which the
    // tiles arrive and are refused.
    PeakMemory memory;
    StallMeter stall;
    stall.start();
    auto map = test.map(QGeoCoordinate(10, 10), 3);
    const qsizetype tiles = map->visibleTiles().size();
    // Each tile has reported its error by now, so the memory figure is read after all of them were
    // handled.
    QTRY_COMPARE(errors.size(), tiles);
    stall.stop();
    qInfo().noquote() << memory.report(QStringLiteral("%1 image bombs as tiles").arg(tiles));
    qInfo().noquote() << stall.report(QStringLiteral("%1 image bombs as tiles").arg(tiles));
    QCOMPARE(errors.first().at(1).toString(), QStringLiteral("The tile image could not be decoded."));
    QVERIFY(map->tileDraws().isEmpty());
    // A refused image takes up no room in the cache, not even as an empty entry with a size.
    QCOMPARE(test.engine->cacheByteSize(), 0);
    // A decoded bomb alone is 125 MB.
    QCOMPARE_LT(memory.peakGrowth(), 48 * 1024 * 1024);
}

void tst_GeoTiledMappingManagerEngine::centreTilesAskedForFirst()
{
    TestEngine test({{"replies", "pending"}});
    auto map = test.map(QGeoCoordinate(43.6, 1.44), 10);
    const qsizetype tiles = map->visibleTiles().size();
    QTRY_COMPARE(test.pending(), tiles);

    // Requests come as "map:z/x/y", each no further from the middle than
    // the one after it.
    const QPointF middle = GeoProjection::coordinateToMercator(map->cameraData().center()) * 1024.0;
    QList<double> distances;
    for (const QString &request : test.requests()) {
        // Cuts off everything up to the first slash. "1:10/516/373" leaves "516/373", which splits
        // into column and row.
        const QStringList xy = request.section(QLatin1Char('/'), 1).split(QLatin1Char('/'));
        // Measured to the middle of the tile, hence the halves. Tiles at the same distance may
        // come in either order.
        distances.append(QLineF(middle, QPointF(xy.at(0).toDouble() + 0.5, xy.at(1).toDouble() + 0.5)).length());
    }
    QCOMPARE(distances.size(), tiles);
    QVERIFY2(std::is_sorted(distances.cbegin(), distances.cend()), qPrintable(test.requests().join(' ')));
    // The first tile is the one that holds the centre. Its own middle is at most half a diagonal
    // away, 0.5 x 1.414, about 0.71 tiles.
    QCOMPARE_LT(distances.first(), 0.75);
}

void tst_GeoTiledMappingManagerEngine::replacedMapTypesFetchedAgain_data()
{
    QTest::addColumn<bool>("pending");
    QTest::newRow("tiles shown") << false;
    QTest::newRow("tiles on their way") << true;
}

// A tile is identified by its map id among other things. When an id comes to mean another map, the
// specs stay the same but their content is out of date, both in the cache and on its way.
void tst_GeoTiledMappingManagerEngine::replacedMapTypesFetchedAgain()
{
    QFETCH(bool, pending);
    TestEngine test(pending ? QVariantMap {{"replies", "pending"}} : QVariantMap {});
    auto map = test.map(QGeoCoordinate(43.6, 1.44), 6);
    QCOMPARE(map->activeMapType().mapId(), 1);
    const qsizetype tiles = map->visibleTiles().size();
    if (pending)
        QTRY_COMPARE(test.pending(), tiles);
    else
        QTRY_VERIFY(allExact(*map));
    // Kept from before the swap, to look the same tile up afterwards.
    const GeoTileSpec some = *map->visibleTiles().cbegin();

    // Map id 1 now stands for the plain map: whatever was fetched under it
    // is the grid's and goes.
    QSignalSpy replaced(test.engine, &GeoMappingManagerEngine::supportedMapTypesChanged);
    QVERIFY(QMetaObject::invokeMethod(test.engine, "swapMapTypes"));
    QCOMPARE(replaced.size(), 1);
    QVERIFY(test.engine->getTileTexture(some).isNull());
    if (pending) {
        // The old requests are aborted as part of the swap, while the new ones come through the
        // event loop and have to be waited for.
        QCOMPARE(test.aborted().size(), tiles);
        QTRY_COMPARE(test.pending(), tiles);
        test.finishPending();
    }
    // Each tile was asked for exactly twice, once under either meaning of the id.
    QTRY_COMPARE(test.requests().size(), 2 * tiles);
    QTRY_VERIFY(allExact(*map));
    // TestTileFetcher's colours of zoom level 6.
    const QColor plain = QColor::fromHsv((6 * 47) % 360, 200, 230);
    const QColor plainDark = QColor::fromHsv((6 * 47) % 360, 200, 150);
    for (const GeoTiledMap::TileDraw &draw : map->tileDraws()) {
        const QColor seen = draw.image.pixelColor(10, 10);
        QVERIFY2(seen.rgb() == plain.rgb() || seen.rgb() == plainDark.rgb(), qPrintable(seen.name()));
    }

    // The same map types once more change nothing.
    QMetaObject::invokeMethod(test.engine, "swapMapTypes");
    QCoreApplication::processEvents();
    QCOMPARE(test.requests().size(), 2 * tiles);
}

// The cache limit follows the maps: it is four times their visible tiles, or 64 MB if that is
// more. A limit set by hand or by parameter takes its place.
void tst_GeoTiledMappingManagerEngine::cacheSizedFromTheViewport()
{
    constexpr qint64 tileBytes = 256 * 256 * 4;
    {
        TestEngine test({});
        QCOMPARE(test.engine->cacheByteLimit(), 64 * 1024 * 1024);

        // Four screens of tiles of every map.
        auto map = test.map(QGeoCoordinate(43.6, 1.44), 12);
        map->setViewportSize(QSizeF(3840, 2160));
        auto second = test.map(QGeoCoordinate(0, 0), 12);
        second->setViewportSize(QSizeF(3840, 2160));
        const qsizetype tiles = map->visibleTiles().size() + second->visibleTiles().size();
        // 64 MB is the room of 256 tiles, so the views have to show more than 64 tiles together
        // for the computed limit to pass it. One of these screens alone shows at least 15 x 9 =
        // 135.
        QCOMPARE_GT(4 * tiles * tileBytes, 64 * 1024 * 1024);
        QCOMPARE(test.engine->cacheByteLimit(), 4 * tiles * tileBytes);
        // Destroying a map takes its share out of the limit at once.
        second.reset();
        QCOMPARE(test.engine->cacheByteLimit(), 4 * map->visibleTiles().size() * tileBytes);

        // A limit the provider sets holds whatever the maps show.
        test.engine->setCacheByteLimit(10 * tileBytes);
        // A larger view would raise a computed limit, so an unchanged value shows that the one set
        // by hand holds.
        map->setViewportSize(QSizeF(5000, 3000));
        QCOMPARE(test.engine->cacheByteLimit(), 10 * tileBytes);
    }

    // Or the provider's parameter.
    TestEngine given({{"memoryCacheBytes", 300'000'000}});
    auto third = given.map(QGeoCoordinate(0, 0), 12);
    third->setViewportSize(QSizeF(3840, 2160));
    // The view shows 16 x 10 tiles, for which the computed limit would be 167772160 bytes. The
    // parameter's value can thus not be met by chance.
    QCOMPARE(given.engine->cacheByteLimit(), 300'000'000);
}

// The engine is destroyed while its tiles may still be decoding in the background. The test passes
// if nothing reaches for the engine that is gone and a new one still gets its tiles.
void tst_GeoTiledMappingManagerEngine::engineGoesWhileTilesDecode()
{
    // Tiles that take their time to decode.
    QTemporaryDir store;
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    }
    QVERIFY(image.save(store.filePath(QStringLiteral("tile.png")), "PNG", 0));

    // A map the size of a large screen, gone with its engine as soon as
    // every tile was read: the decoding still under way finds no one to tell.
    {
        // The map is declared after the engine and so goes first, then the engine with its
        // provider and plug-in folder. The store outlives both, as it is declared outside the
        // block.
        TestEngine test({{"store", store.path()}});
        auto map = test.map(QGeoCoordinate(43.6, 1.44), 12);
        map->setViewportSize(QSizeF(3840, 2160));
        const qsizetype tiles = map->visibleTiles().size();
        QTRY_COMPARE(test.requests().size(), tiles);
    }

    // Decoding goes on in the same pool for the next engine.
    TestEngine next({{"store", store.path()}});
    auto map = next.map(QGeoCoordinate(43.6, 1.44), 12);
    QTRY_VERIFY(allExact(*map));
    // The pattern makes this pixel easy to tell: red 10 x 7 = 70, green 260 % 256 = 4, blue 10 x
    // 20 = 200.
    QCOMPARE(map->tileDraws().first().image.pixel(10, 20), image.pixel(10, 20));
}

QTEST_MAIN(tst_GeoTiledMappingManagerEngine)
#include "tst_geotiledmappingmanagerengine.moc"
