// Speed of the map layer on a full-screen map (1920 x 1080, 54 tiles) held,
// as the program holds its maps, in a QQuickWidget: the longest stall of the
// GUI thread while the map fills again from a tile store, frames per second
// while it pans against a plain scene of 54 Image items, the cost of one
// MapItemView model change at 1,000 items, and the tile-set work per camera
// change. Run on a display of that size:
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/tests/geokit/bench_geokit
#include "testplugins.h"

#include <geokit/mapping/geoprojection.h>
#include <geokit/mapping/geotiledmap.h>
#include <geokit/mapping/geotiledmappingmanagerengine.h>
#include <geokit/mapping/geotilefetcher.h>
#include <geokit/providers/geoserviceprovider.h>
#include <geokit/quick/quickmap.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>

using namespace geokit;

namespace {

const QSize screen(1920, 1080);
const QGeoCoordinate toulouse(43.6045, 1.4440);
constexpr int zoom = 15;
// The pan goes 8 pixels a frame, 240 frames one way, then back; a turn of the
// frame-rate measure 120 frames one way, then back.
constexpr int step = 8;
constexpr int stepsPerLeg = 240;
constexpr int turnSteps = 120;

// The processor time of the whole process, every thread included.
qint64 processCpuNow()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

GeoCameraData cameraAt(const QGeoCoordinate &center, double bearing = 0)
{
    GeoCameraData camera;
    camera.setCenter(center);
    camera.setZoomLevel(zoom);
    camera.setBearing(bearing);
    return camera;
}

// A centre near Toulouse where 1920 x 1080 pixels show 9 x 6 = 54 tiles: the
// left edge three quarters into a column, the top edge nine tenths into a row.
QGeoCoordinate fullCenter(const QGeoCoordinate &near = toulouse)
{
    const double n = std::exp2(zoom);
    const QPointF m = GeoProjection::coordinateToMercator(near) * n;
    const double left = std::floor(m.x()) + 0.75;
    const double top = std::floor(m.y()) + 0.9;
    return GeoProjection::mercatorToCoordinate(QPointF(left + screen.width() / 512.0, top + screen.height() / 512.0)
                                               / n);
}

// The tile store: 16 files of 256 x 256 pixels as tile servers send them,
// photographs (JPEG) and drawn streets with labels (PNG), each with enough
// detail to cost what a real tile costs to decode.
QString makeStore(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("store"));
    QDir().mkpath(path);
    QRandomGenerator random(1234);
    for (int i = 0; i < 16; ++i) {
        QImage image(256, 256, QImage::Format_RGB32);
        const bool photo = i % 2 == 0;
        if (photo) {
            // Fields, trees and roofs: noise at several scales.
            const int hue = int(random.bounded(60)) + 60;
            QImage coarse(32, 32, QImage::Format_RGB32);
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x)
                    coarse.setPixelColor(x, y,
                                         QColor::fromHsv((hue + int(random.bounded(40))) % 360,
                                                         60 + int(random.bounded(120)), 60 + int(random.bounded(140))));
            }
            image = coarse.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < 256; ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                for (int x = 0; x < 256; ++x) {
                    const int d = int(random.bounded(50)) - 25;
                    const QRgb p = line[x];
                    line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255),
                                   qBound(0, qBlue(p) + d, 255));
                }
            }
        } else {
            image.fill(QColor(0xf2, 0xef, 0xe9));
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int road = 0; road < 14; ++road) {
            QPainterPath path(QPointF(random.bounded(256.0), random.bounded(256.0)));
            for (int k = 0; k < 4; ++k)
                path.lineTo(random.bounded(256.0), random.bounded(256.0));
            const bool major = road < 4;
            painter.setPen(QPen(QColor(0xb0, 0xa0, 0x90), major ? 9 : 5, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(path);
            painter.setPen(
                QPen(major ? QColor(0xfc, 0xd6, 0xa4) : Qt::white, major ? 7 : 3, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(path);
        }
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        for (int label = 0; label < 6; ++label)
            painter.drawText(QPointF(random.bounded(200.0), 12 + random.bounded(240.0)),
                             QStringLiteral("Rue %1").arg(label * 17 + i));
        painter.end();
        image.save(QStringLiteral("%1/tile%2.%3").arg(path).arg(i, 2, 10, QLatin1Char('0')).arg(photo ? "jpg" : "png"),
                   photo ? "JPEG" : "PNG", photo ? 85 : -1);
    }
    return path;
}

QString storePath()
{
    static QTemporaryDir dir;
    static const QString path = makeStore(dir);
    return path;
}

bool allDrawn(const GeoTiledMap &map)
{
    const QList<GeoTiledMap::TileDraw> draws = map.tileDraws();
    for (const GeoTiledMap::TileDraw &draw : draws) {
        if (draw.spec.zoom() != map.tileZoomLevel())
            return false;
    }
    return !draws.isEmpty() && draws.size() == map.visibleTiles().size();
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

// The application, timing each event it delivers: the time spent drawing is
// that of the deliveries in which a frame of a scene is rendered, and those
// that bring the widgets' drawing to the screen.
class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        const qint64 start = m_clock.nsecsElapsed();
        const qint64 cpuStart = cpuNow();
        const int frames = m_frames;
        const bool result = QApplication::notify(receiver, event);
        if (frames != m_frames || event->type() == QEvent::UpdateRequest) {
            m_drawing += m_clock.nsecsElapsed() - start;
            m_drawingCpu += cpuNow() - cpuStart;
        }
        --m_depth;
        return result;
    }

    // The processor time of the calling thread: unlike the clock, it does
    // not count the time the thread waits for a processor on a busy machine.
    static qint64 cpuNow()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    // Counts the frames of a scene.
    void watchFrames(QQuickWindow *window)
    {
        QObject::connect(
            window, &QQuickWindow::beforeFrameBegin, window, [this] { m_frameStart = m_clock.nsecsElapsed(); },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::afterFrameEnd, window,
            [this] {
                ++m_frames;
                m_longestFrame = std::max(m_longestFrame, m_clock.nsecsElapsed() - m_frameStart);
            },
            Qt::DirectConnection);
    }

    qint64 now() const { return m_clock.nsecsElapsed(); }
    qint64 drawing() const { return m_drawing; }
    qint64 drawingCpu() const { return m_drawingCpu; }
    qint64 takeLongestFrame() { return std::exchange(m_longestFrame, 0); }

private:
    QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    int m_depth = 0;
    int m_frames = 0;
    qint64 m_frameStart = 0;
    qint64 m_drawing = 0;
    qint64 m_drawingCpu = 0;
    qint64 m_longestFrame = 0;
};

BenchApplication *benchApp()
{
    return static_cast<BenchApplication *>(QCoreApplication::instance());
}

// A QML scene in a QQuickWidget of its own, the size of the screen.
struct WidgetScene
{
    QQuickWidget widget;
    QQuickItem *root = nullptr;

    bool load(const QString &qml)
    {
        widget.setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget.resize(screen);
        QQmlComponent component(widget.engine());
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("file:///bench.qml")));
        root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            qWarning() << component.errors();
            return false;
        }
        widget.setContent(component.url(), &component, root);
        benchApp()->watchFrames(widget.quickWindow());
        widget.show();
        return true;
    }

    // Runs the event loop until one more frame is rendered.
    bool nextFrame(int timeoutMs = 5000)
    {
        QEventLoop loop;
        QObject::connect(widget.quickWindow(), &QQuickWindow::afterFrameEnd, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
        return loop.exec() == 0;
    }

    // Runs the event loop until the scene asks for no more frames; the time
    // of the last frame's end.
    qint64 settle()
    {
        qint64 last = benchApp()->now();
        while (nextFrame(500))
            last = benchApp()->now();
        return last;
    }
};

QString mapQml(const QGeoCoordinate &center)
{
    return QStringLiteral(R"(
import QtQuick
import GeoKit
Map {
    plugin: Plugin {
        name: "geokittest"
        PluginParameter { name: "store"; value: "%1" }
    }
    center { latitude: %2; longitude: %3 }
    zoomLevel: %4
})")
        .arg(storePath())
        .arg(center.latitude(), 0, 'g', 17)
        .arg(center.longitude(), 0, 'g', 17)
        .arg(zoom);
}

// Watches the GUI thread: a timer due every millisecond, and the longest time
// between two of its turns, whole ("stall") and less the drawing done in it
// ("work"), that time counted in processor time of the thread ("work_cpu"),
// and the longest frame.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_stall = m_work = m_workCpu = 0;
        benchApp()->takeLongestFrame();
        m_last = benchApp()->now();
        m_lastDrawing = benchApp()->drawing();
        m_lastCpu = BenchApplication::cpuNow();
        m_lastDrawingCpu = benchApp()->drawingCpu();
        m_timer.start();
    }
    void stop()
    {
        tick();
        m_timer.stop();
        m_frame = benchApp()->takeLongestFrame();
    }
    double stallMs() const { return m_stall / 1e6; }
    double workMs() const { return m_work / 1e6; }
    double workCpuMs() const { return m_workCpu / 1e6; }
    double frameMs() const { return m_frame / 1e6; }

private:
    void tick()
    {
        const qint64 now = benchApp()->now();
        const qint64 drawing = benchApp()->drawing();
        const qint64 cpu = BenchApplication::cpuNow();
        const qint64 drawingCpu = benchApp()->drawingCpu();
        m_stall = std::max(m_stall, now - m_last);
        m_work = std::max(m_work, now - m_last - (drawing - m_lastDrawing));
        m_workCpu = std::max(m_workCpu, cpu - m_lastCpu - (drawingCpu - m_lastDrawingCpu));
        m_last = now;
        m_lastDrawing = drawing;
        m_lastCpu = cpu;
        m_lastDrawingCpu = drawingCpu;
    }

    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_lastDrawing = 0;
    qint64 m_lastCpu = 0;
    qint64 m_lastDrawingCpu = 0;
    qint64 m_stall = 0;
    qint64 m_work = 0;
    qint64 m_workCpu = 0;
    qint64 m_frame = 0;
};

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
        center = projection.itemPositionToCoordinate(QPointF(screen.width() / 2.0 + step, screen.height() / 2.0),
                                                     false);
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

// The map fills again from the tile store, with every tile decoded anew: its
// data cleared (arg 0), or a jump to a place never seen (arg 1). The time is
// that of the whole refill, until every tile is drawn and on screen. Over all
// refills: "stall_ms" is the longest the GUI thread went without a turn of
// its event loop, "work_ms" the same less the drawing of the screen in it,
// "work_cpu_ms" that in processor time of the GUI thread (what a busy machine
// does not inflate), "frame_ms" the longest frame; "still_frame_ms" is the longest frame of the
// map standing still, what drawing the screen costs without any tile work.
void refillStall(benchmark::State &state)
{
    const bool jump = state.range(0) == 1;
    WidgetScene scene;
    if (!scene.load(mapQml(fullCenter()))) {
        state.SkipWithError("the map did not load");
        return;
    }
    auto *map = qobject_cast<QuickMap *>(scene.root);
    auto *tiled = qobject_cast<GeoTiledMap *>(map->map());
    if (!waitUntil([&] { return allDrawn(*tiled); })) {
        state.SkipWithError("tiles did not arrive");
        return;
    }
    scene.settle();

    StallWatch watch;
    watch.start();
    for (int i = 0; i < 20; ++i) {
        map->update();
        scene.nextFrame();
    }
    watch.stop();
    const double stillFrame = watch.frameMs();
    const double stillStall = watch.stallMs();

    double stall = 0;
    double work = 0;
    double workCpu = 0;
    double frame = 0;
    int place = 0;
    for (auto _ : state) {
        const qint64 start = benchApp()->now();
        watch.start();
        if (jump) {
            // A tenth of a degree further each time: never in the cache.
            ++place;
            map->setCenter(fullCenter(QGeoCoordinate(toulouse.latitude() + 0.1 * place, toulouse.longitude())));
        } else {
            map->clearData();
        }
        const bool done = waitUntil([&] { return allDrawn(*tiled); });
        const double seconds = (scene.settle() - start) / 1e9;
        watch.stop();
        stall = std::max(stall, watch.stallMs());
        work = std::max(work, watch.workMs());
        workCpu = std::max(workCpu, watch.workCpuMs());
        frame = std::max(frame, watch.frameMs());
        if (!done) {
            qWarning() << "drawn" << tiled->tileDraws().size() << "of" << tiled->visibleTiles().size();
            state.SkipWithError("tiles did not arrive");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["tiles"] = double(tiled->visibleTiles().size());
    state.counters["stall_ms"] = stall;
    state.counters["work_ms"] = work;
    state.counters["work_cpu_ms"] = workCpu;
    state.counters["frame_ms"] = frame;
    state.counters["still_frame_ms"] = stillFrame;
    state.counters["still_stall_ms"] = stillStall;
}
BENCHMARK(refillStall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Frames per second of a full-screen pan, the map over tiles it holds, and a
// plain scene of 54 Image items moved the same way, in ten turns of 240
// frames each, one scene after the other: "map_fps" and "images_fps" are the
// medians of the turns, "ratio" the median of the turn-by-turn ratios.
// "cpu_ratio" is the median ratio of the processor time per frame of the
// whole process, the software renderer's threads included: on a busy
// machine, what the frame rate would be were the processors free.
void panFps(benchmark::State &state)
{
    WidgetScene mapScene;
    if (!mapScene.load(mapQml(fullCenter()))) {
        state.SkipWithError("the map did not load");
        return;
    }
    auto *map = qobject_cast<QuickMap *>(mapScene.root);
    auto *tiled = qobject_cast<GeoTiledMap *>(map->map());
    // Warm-up: the whole route once, waiting for every tile.
    for (int leg = 0; leg < 2; ++leg) {
        for (int i = 0; i < stepsPerLeg; ++i) {
            map->pan(leg ? -step : step, 0);
            if (!waitUntil([&] { return allDrawn(*tiled); })) {
                state.SkipWithError("tiles did not arrive");
                return;
            }
        }
    }
    mapScene.widget.hide();

    QString images;
    const QStringList files = QDir(storePath()).entryList(QDir::Files, QDir::Name);
    for (int i = 0; i < 54; ++i) {
        images += QStringLiteral("Image { x: %1; y: %2; width: 256; height: 256; source: \"file://%3/%4\" }\n")
                      .arg((i % 9) * 256 - 192)
                      .arg((i / 9) * 256 - 230)
                      .arg(storePath(), files.at(i % files.size()));
    }
    WidgetScene imageScene;
    if (!imageScene.load(
            QStringLiteral("import QtQuick\nItem {\n property alias grid: grid\n Item {\n id: grid\n%1 }\n}")
                .arg(images))) {
        state.SkipWithError("the image scene did not load");
        return;
    }
    QQuickItem *grid = imageScene.root->property("grid").value<QQuickItem *>();
    imageScene.widget.hide();

    // Frames of one turn: each frame on screen moves the scene for the next
    // one. Frames per second, and processor time per frame.
    auto framesPerSecond = [](WidgetScene &scene, const std::function<void(int)> &move) {
        scene.widget.show();
        scene.nextFrame();
        int frames = 0;
        QEventLoop loop;
        QObject::connect(
            scene.widget.quickWindow(), &QQuickWindow::afterFrameEnd, &loop,
            [&] {
                if (++frames == 2 * turnSteps) {
                    loop.quit();
                    return;
                }
                move(frames);
            },
            Qt::QueuedConnection);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        const qint64 cpu = processCpuNow();
        move(0);
        loop.exec();
        const std::pair<double, double> result {frames / (timer.nsecsElapsed() / 1e9),
                                                (processCpuNow() - cpu) / 1e9 / frames};
        scene.widget.hide();
        return result;
    };

    const qsizetype requests = tiled->tiledEngine()->tileFetcher()->property("requests").toStringList().size();
    QList<double> mapFps;
    QList<double> imageFps;
    QList<double> ratios;
    QList<double> cpuRatios;
    for (auto _ : state) {
        for (int turn = 0; turn < 10; ++turn) {
            const auto [mapRate, mapCpu] = framesPerSecond(
                mapScene, [map](int frame) { map->pan(frame < turnSteps ? step : -step, 0); });
            const auto [imageRate, imageCpu] = framesPerSecond(
                imageScene, [grid](int frame) { grid->setX(grid->x() + (frame < turnSteps ? -step : step)); });
            mapFps.append(mapRate);
            imageFps.append(imageRate);
            ratios.append(mapRate / imageRate);
            cpuRatios.append(imageCpu / mapCpu);
        }
    }
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    state.counters["map_fps"] = median(mapFps);
    state.counters["images_fps"] = median(imageFps);
    state.counters["ratio"] = median(ratios);
    state.counters["cpu_ratio"] = median(cpuRatios);
    if (tiled->tiledEngine()->tileFetcher()->property("requests").toStringList().size() != requests)
        state.SkipWithError("tiles were fetched during the measure: the pan was not all cached");
}
BENCHMARK(panFps)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

// A list the page's controller offers, as it offers its tracked path.
class PathSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)

public:
    QVariantList path() const { return m_path; }
    void setPath(const QVariantList &path)
    {
        m_path = path;
        Q_EMIT pathChanged();
    }

Q_SIGNALS:
    void pathChanged();

private:
    QVariantList m_path;
};

namespace {

// One change of a MapItemView's model at 1,000 items, as a page makes it: a
// waypoint added to or taken off a track (arg 0) or one waypoint moved (arg
// 1), in a list property of a C++ object; one row of a ListModel changed (arg
// 2); a waypoint added or taken off through a JavaScript array property of
// the page (arg 3), which converts the whole list to JavaScript and back.
void itemViewChange(benchmark::State &state)
{
    const int kind = int(state.range(0));
    QQuickView view;
    PathSource source;
    view.engine()->rootContext()->setContextProperty(QStringLiteral("source"), &source);
    QQmlComponent component(view.engine());
    component.setData(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    id: map
    plugin: Plugin { name: "geokittest" }
    width: 1920; height: 1080
    zoomLevel: 10
    property var track: []
    property int kind: 0
    ListModel { id: rows }
    function fill(points) {
        for (var i = 0; i < points.length; ++i)
            rows.append({ "lat": points[i].latitude, "lon": points[i].longitude })
    }
    function moveRow(row, point) { rows.set(row, { "lat": point.latitude, "lon": point.longitude }) }
    MapItemView {
        model: map.kind === 2 ? rows : map.kind === 3 ? map.track : source.path
        delegate: MapQuickItem {
            coordinate: map.kind === 2 ? QtPositioning.coordinate(model.lat, model.lon) : modelData
            anchorPoint.x: 14
            anchorPoint.y: 14
            sourceItem: Rectangle {
                width: 28; height: 28; radius: 14
                color: "#ffe08a"
                Text { anchors.centerIn: parent; text: index + 1 }
            }
        }
    }
})",
                      QUrl(QStringLiteral("file:///itemview.qml")));
    std::unique_ptr<QObject> map(component.create());
    if (!map) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QVariantList track;
    for (int i = 0; i < 1000; ++i)
        track.append(QVariant::fromValue(QGeoCoordinate(43 + i * 0.001, 1 + (i % 37) * 0.002)));
    map->setProperty("kind", kind);
    if (kind == 2)
        QMetaObject::invokeMethod(map.get(), "fill", Q_ARG(QVariant, track));
    else if (kind == 3)
        map->setProperty("track", track);
    else
        source.setPath(track);
    QVariantList longer = track;
    longer.append(QVariant::fromValue(QGeoCoordinate(44, 1.5)));
    QVariantList moved = track;
    moved[500] = QVariant::fromValue(QGeoCoordinate(43.5, 1.7));
    const QVariant movedPoint = QVariant::fromValue(QGeoCoordinate(43.5, 1.7));
    const QVariant backPoint = track.at(500);
    QCoreApplication::processEvents();

    qsizetype i = 0;
    for (auto _ : state) {
        const bool odd = i++ % 2;
        switch (kind) {
        case 0:
            source.setPath(odd ? track : longer);
            break;
        case 1:
            source.setPath(odd ? track : moved);
            break;
        case 2:
            QMetaObject::invokeMethod(map.get(), "moveRow", Q_ARG(QVariant, 500),
                                      Q_ARG(QVariant, odd ? backPoint : movedPoint));
            break;
        default:
            map->setProperty("track", odd ? track : longer);
            break;
        }
        state.PauseTiming();
        // Items taken off are deleted later: not part of the change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(itemViewChange)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    BenchApplication app(argc, argv);
    const GeoPluginFolder plugins({QStringLiteral("geokittestprovider1")});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_geokit.moc"
