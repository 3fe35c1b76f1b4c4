#include "testplugins.h"

#include <geokit/geoserviceprovider.h>
#include <geokit/geotiledmap.h>
#include <geokit/geotiledmappingmanagerengine.h>
#include <geokit/geotilefetcher.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace geokit;

namespace {

struct TestEngine {
    GeoPluginFolder folder {{"geokittestprovider1"}};
    std::unique_ptr<GeoServiceProvider> provider;
    GeoTiledMappingManagerEngine *engine = nullptr;

    explicit TestEngine(const QVariantMap &parameters)
        : provider(std::make_unique<GeoServiceProvider>(QStringLiteral("geokittest"), parameters))
    {
        engine = qobject_cast<GeoTiledMappingManagerEngine *>(provider->mappingEngine());
    }

    QObject *fetcher() const { return engine->tileFetcher(); }
    QStringList requests() const { return fetcher()->property("requests").toStringList(); }
    QStringList aborted() const { return fetcher()->property("aborted").toStringList(); }
    int pending() const { return fetcher()->property("pendingCount").toInt(); }
    int finishPending() const
    {
        int count = 0;
        QMetaObject::invokeMethod(fetcher(), "finishPending", Q_RETURN_ARG(int, count));
        return count;
    }

    std::unique_ptr<GeoTiledMap> map(const QGeoCoordinate &center, double zoom, int mapType = 0)
    {
        std::unique_ptr<GeoTiledMap> map(static_cast<GeoTiledMap *>(engine->createMap()));
        map->setActiveMapType(engine->supportedMapTypes().at(mapType));
        map->setViewportSize(QSizeF(640, 480));
        look(*map, center, zoom);
        return map;
    }

    static void look(GeoTiledMap &map, const QGeoCoordinate &center, double zoom)
    {
        GeoCameraData camera;
        camera.setCenter(center);
        camera.setZoomLevel(zoom);
        map.setCameraData(camera);
    }
};

bool allExact(const GeoTiledMap &map)
{
    const QList<GeoTiledMap::TileDraw> draws = map.tileDraws();
    if (draws.isEmpty())
        return false;
    for (const GeoTiledMap::TileDraw &draw : draws) {
        if (draw.spec.zoom() != map.tileZoomLevel() || draw.image.isNull())
            return false;
    }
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
};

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
    QCOMPARE(QSet<QString>(requests.cbegin(), requests.cend()).size(), requests.size());
    QCOMPARE(requests.size(), wanted.size());

    // One answer per tile serves both maps.
    QCOMPARE(test.finishPending(), wanted.size());
    QTRY_VERIFY(allExact(*first));
    QVERIFY(allExact(*second));
    QCOMPARE(test.requests().size(), wanted.size());
}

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
    QCOMPARE(test.requests().size(), home + away + moved);
}

void tst_GeoTiledMappingManagerEngine::parentTileWhileLoading()
{
    TestEngine test({{"replies", "pending"}});
    auto map = test.map(QGeoCoordinate(43.6, 1.44), 8);
    QTRY_VERIFY(test.pending() > 0);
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
        QCOMPARE(draw.source.size(), QSizeF(128, 128));
    }
    QTRY_VERIFY(test.pending() > 0);
    test.finishPending();
    QTRY_VERIFY(allExact(*map));
}

void tst_GeoTiledMappingManagerEngine::cacheIsBoundedInBytes()
{
    TestEngine test({});
    const qint64 tileBytes = 256 * 256 * 4;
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
    for (const GeoTileSpec &spec : map->visibleTiles())
        QVERIFY(!test.engine->getTileTexture(spec).isNull());

    // Coming back asks for the evicted tiles again.
    const qsizetype asked = test.requests().size();
    TestEngine::look(*map, QGeoCoordinate(0, 0), 4);
    QTRY_VERIFY(allExact(*map));
    QCOMPARE_GT(test.requests().size(), asked);

    test.engine->clearCache();
    QCOMPARE(test.engine->cacheByteSize(), 0);
    QVERIFY(test.engine->getTileTexture(first).isNull());
}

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
    test.engine->setTileRetryLimit(retryLimit);
    test.engine->setTileRetryDelay(0);
    QSignalSpy errors(test.engine, &GeoTiledMappingManagerEngine::tileError);
    auto map = test.map(QGeoCoordinate(10, 10), 3);
    const int tiles = int(map->visibleTiles().size());
    QTRY_COMPARE(test.requests().size(), tiles * attempts);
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
        TestEngine::look(*map, QGeoCoordinate(-60, -150), 3);
        TestEngine::look(*map, QGeoCoordinate(10, 10), 3);
        QTRY_COMPARE_GE(test.requests().size(), tiles * attempts + tiles);
    }
}

QTEST_MAIN(tst_GeoTiledMappingManagerEngine)
#include "tst_geotiledmappingmanagerengine.moc"
