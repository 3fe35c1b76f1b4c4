// Speed of the map layer at a full-screen pan: tile-set work per camera
// change, and frames per second of the scene graph while the map pans over
// cached tiles. Run on a display (Xvfb: xvfb-run -a -s '-screen 0 1920x1080x24').
#include "testplugins.h"

#include <geokit/geoprojection.h>
#include <geokit/geoserviceprovider.h>
#include <geokit/geotiledmap.h>
#include <geokit/geotiledmappingmanagerengine.h>
#include <geokit/geotilefetcher.h>
#include <geokit/quickmap.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace geokit;

namespace {

const QSize screen(1920, 1080);
const QGeoCoordinate toulouse(43.6045, 1.4440);
constexpr double zoom = 15;
// The pan goes 8 pixels a frame, 240 frames one way, then back.
constexpr int step = 8;
constexpr int stepsPerLeg = 240;

GeoCameraData cameraAt(const QGeoCoordinate &center, double bearing = 0)
{
    GeoCameraData camera;
    camera.setCenter(center);
    camera.setZoomLevel(zoom);
    camera.setBearing(bearing);
    return camera;
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool allDrawn(const GeoTiledMap &map)
{
    for (const GeoTiledMap::TileDraw &draw : map.tileDraws()) {
        if (draw.spec.zoom() != map.tileZoomLevel())
            return false;
    }
    return map.tileDraws().size() == map.visibleTiles().size();
}

void tileSlots(benchmark::State &state)
{
    GeoProjection projection;
    projection.setViewportSize(screen);
    projection.setCameraData(cameraAt(toulouse, double(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(projection.tileSlots(15));
    state.counters["tiles"] = double(projection.tileSlots(15).size());
}
BENCHMARK(tileSlots)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

// A camera change of a map whose tiles are all cached: visible tiles,
// requests and cache look-ups.
void tileSetPerCameraChange(benchmark::State &state)
{
    GeoServiceProvider provider(QStringLiteral("geokittest"));
    auto *engine = qobject_cast<GeoTiledMappingManagerEngine *>(provider.mappingEngine());
    engine->setCacheByteLimit(512 * 1024 * 1024);
    std::unique_ptr<GeoTiledMap> map(static_cast<GeoTiledMap *>(engine->createMap()));
    map->setActiveMapType(engine->supportedMapTypes().first());
    map->setViewportSize(screen);
    const double bearing = double(state.range(0));

    QList<GeoCameraData> route;
    GeoProjection projection;
    projection.setViewportSize(screen);
    QGeoCoordinate center = toulouse;
    for (int i = 0; i < stepsPerLeg; ++i) {
        route.append(cameraAt(center, bearing));
        projection.setCameraData(route.last());
        center = projection.itemPositionToCoordinate(QPointF(screen.width() / 2.0 + step, screen.height() / 2.0), false);
    }
    for (const GeoCameraData &camera : std::as_const(route)) {
        map->setCameraData(camera);
        if (!waitUntil([&] { return allDrawn(*map); })) {
            state.SkipWithError("tiles did not arrive");
            return;
        }
    }
    qsizetype i = 0;
    for (auto _ : state) {
        // Back and forth along the cached route.
        const qsizetype leg = (i / route.size()) % 2;
        const qsizetype at = i % route.size();
        map->setCameraData(route.at(leg ? route.size() - 1 - at : at));
        ++i;
    }
    state.counters["tiles"] = double(map->visibleTiles().size());
}
BENCHMARK(tileSetPerCameraChange)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

// Frames of a full-screen map panning over cached tiles: each iteration pans
// by a few pixels and waits for the frame to be on screen.
void panFrames(benchmark::State &state)
{
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(screen);
    QQmlComponent component(view.engine());
    component.setData(QStringLiteral(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    center: QtPositioning.coordinate(%1, %2)
    zoomLevel: %3
    bearing: %4
})")
                          .arg(toulouse.latitude())
                          .arg(toulouse.longitude())
                          .arg(zoom)
                          .arg(state.range(0))
                          .toUtf8(),
                      QUrl());
    auto *map = qobject_cast<QuickMap *>(component.create());
    if (!map) {
        state.SkipWithError("the map did not load");
        return;
    }
    view.setContent(QUrl(), &component, map);
    view.show();
    auto *engine = qobject_cast<GeoTiledMappingManagerEngine *>(map->engine());
    engine->setCacheByteLimit(512 * 1024 * 1024);
    auto *tiled = qobject_cast<GeoTiledMap *>(map->map());

    QEventLoop frame;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &frame, &QEventLoop::quit);
    auto nextFrame = [&] {
        guard.start(5000);
        frame.exec();
    };

    // Warm-up: the whole route once, waiting for every tile.
    for (int leg = 0; leg < 2; ++leg) {
        for (int i = 0; i < stepsPerLeg; ++i) {
            map->pan(leg ? -step : step, 0);
            if (!waitUntil([&] { return allDrawn(*tiled); })) {
                state.SkipWithError("tiles did not arrive");
                return;
            }
            nextFrame();
        }
    }
    const qsizetype requests = engine->tileFetcher()->property("requests").toStringList().size();

    qsizetype i = 0;
    for (auto _ : state) {
        map->pan((i / stepsPerLeg) % 2 ? -step : step, 0);
        nextFrame();
        ++i;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["tiles"] = double(tiled->visibleTiles().size());
    if (engine->tileFetcher()->property("requests").toStringList().size() != requests)
        state.SkipWithError("tiles were fetched during the measure: the pan was not all cached");
}
BENCHMARK(panFrames)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(960);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const GeoPluginFolder plugins({QStringLiteral("geokittestprovider1")});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
