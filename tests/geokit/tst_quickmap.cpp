/*
 * Tests the QML map element, the items on it and the view that makes items from a model, all on
 * top of a test provider plug-in. Each test loads a QML scene into a window through Scene, reaches
 * the map and its items from C++, changes the camera, the items or the model, and compares
 * properties or the pixels of a grabbed frame. A grab also brings the layout up to date, so it
 * precedes checks on item positions. Where tiles matter, the provider's fetcher lists its requests
 * and can hold its answers back until told to finish. The plug-in folder is set up once, before
 * the first scene.
 */
#include "testplugins.h"

#include <geokit/items/quickmapitemview.h>
#include <geokit/items/quickmapquickitem.h>
#include <geokit/mapping/geoprojection.h>
#include <geokit/mapping/geotiledmap.h>
#include <geokit/mapping/geotiledmappingmanagerengine.h>
#include <geokit/mapping/geotilefetcher.h>
#include <geokit/quick/quickmap.h>

#include <QAbstractListModel>
#include <QGeoRectangle>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cmath>
#include <memory>

using geokit::QuickMap;

namespace {

// What a frame may take to show newly loaded tiles in software rendering, on
// a machine busy with other builds and tests.
constexpr int drawnMs = 30000;

// A QML scene in a window of its own.
struct Scene
{
    // The window owns the QML engine and the root item, so pointers from root(), map() and item()
    // are good only as long as this Scene lives.
    std::unique_ptr<QQuickView> view = std::make_unique<QQuickView>();

    // Makes the scene from source text. The root item takes the window's size, so a Map at the
    // root of a default scene is 800 by 600 pixels with its middle at (400, 300), numbers that
    // several tests count on.
    bool load(const QByteArray &qml, const QSize &size = {800, 600})
    {
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        QQmlComponent component(view->engine());
        // The URL names the scene in error messages and serves as the base for relative paths; no
        // such file is read.
        component.setData(qml, QUrl(QStringLiteral("file:///scene.qml")));
        return finish(component);
    }

    // Same as load(), for a scene kept in a file. A local file is loaded at once, so finish() can
    // create the objects without waiting for the component.
    bool loadFile(const QString &path)
    {
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(800, 600);
        QQmlComponent component(view->engine(), QUrl::fromLocalFile(path));
        return finish(component);
    }

    // The common end of both loaders. It gives false when the QML has errors, when its root isn't
    // a visual item, or when the window doesn't get onto the screen in time, so callers wrap it in
    // QVERIFY.
    bool finish(QQmlComponent &component)
    {
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            qWarning() << component.errors();
            return false;
        }
        view->setContent(component.url(), &component, root);
        view->show();
        // Pixels and requests for tiles depend on frames being drawn, so a test starts only once
        // the window is exposed.
        return QTest::qWaitForWindowExposed(view.get());
    }

    QQuickItem *root() const { return view->rootObject(); }
    // The map is either the root itself or a QuickMap somewhere below it; with several, the first
    // one found is returned.
    QuickMap *map() const
    {
        auto *map = qobject_cast<QuickMap *>(root());
        return map ? map : root()->findChild<QuickMap *>();
    }
    // Looks up by objectName and not by QML id, so a scene has to set objectName on what a test
    // wants to reach. The result is null if the name is missing or belongs to another type.
    template<typename T = QQuickItem>
    T *item(const char *name) const
    {
        return root()->findChild<T *>(QString::fromLatin1(name));
    }
    // Renders a frame and returns it. Pending layout is done on the way, which is why some tests
    // call this and drop the image.
    QImage grab() const { return view->grabWindow(); }

    // Null when the map's engine isn't a tiled one. The three helpers below use the result without
    // a check, so they need a scene with a tiled engine. They go through property and method
    // names, which spares this test the fetcher's own type.
    QObject *fetcher() const
    {
        auto *engine = qobject_cast<geokit::GeoTiledMappingManagerEngine *>(map()->engine());
        return engine ? engine->tileFetcher() : nullptr;
    }
    QStringList requests() const { return fetcher()->property("requests").toStringList(); }
    int pendingTiles() const { return fetcher()->property("pendingCount").toInt(); }
    void finishPending() const { QMetaObject::invokeMethod(fetcher(), "finishPending"); }
};

// Compares channel by channel and ignores alpha. At the default tolerance #d02020 and #c020c0 are
// different: red is just 16 apart, but blue is 160 apart.
bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return c.name();
}

// Where TestTileFetcher paints a "plain" tile's top-left quarter.
QColor plainColor(int zoom)
{
    // The hue moves 47 degrees per level, so neighbouring levels are easy to tell apart: level 5
    // has hue 235 and level 6 has hue 282. A pixel thus shows which level its tile came from.
    return QColor::fromHsv((zoom * 47) % 360, 200, 230);
}

QColor plainColorDark(int zoom)
{
    // The darker shade of the same hue, for pixels in another part of the tile.
    return QColor::fromHsv((zoom * 47) % 360, 200, 150);
}

// The "pending" parameter holds the tile answers back until finishPending(). The second map type
// is chosen because the colour of its tiles depends on their zoom level.
const QByteArray pendingPlainMap = R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(20, 30)
    zoomLevel: 5
    Component.onCompleted: activeMapType = supportedMapTypes[1]
}
)";

} // namespace

class tst_QuickMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mapMadeBeforeOnCompleted_data();
    void mapMadeBeforeOnCompleted();
    void cameraLimits_data();
    void cameraLimits();
    void viewportRule_data();
    void viewportRule();
    void zoomLimitsFollowSizeAndProvider();
    void conversionsInQml_data();
    void conversionsInQml();
    void mapTypesAndRegion();
    void panAndClearData();
    void sceneWithEveryItem();
    void itemsFollowTheCamera();
    void smoothEdges_data();
    void smoothEdges();
    void shapeKeptWhilePanningAndTurning();
    void mouseAreaInSourceItem();
    void addAndRemoveMapItem();
    void tilesAndParentWhileLoading();
    void itemViewFollowsListModel();
    void itemViewFollowsItemModel();
    void itemViewOtherModels_data();
    void itemViewOtherModels();
    void itemViewReusesDelegates_data();
    void itemViewReusesDelegates();
    void itemViewReadsChangedRolesOnly();

private:
    // Made in initTestCase() and kept until the test object goes, since the scenes loaded in
    // between name the plug-in.
    std::unique_ptr<GeoPluginFolder> m_plugins;
};

void tst_QuickMap::initTestCase()
{
    m_plugins = std::make_unique<GeoPluginFolder>(QStringList {"geokittestprovider1"});
}

void tst_QuickMap::mapMadeBeforeOnCompleted_data()
{
    // Both scenes store what they see inside Component.onCompleted in a property of the root.
    // Reading the map from C++ after loading couldn't tell whether it was ready that early.
    QTest::addColumn<QByteArray>("qml");

    QTest::newRow("plugin as the map's value") << QByteArray(R"(
import QtQuick
import GeoKit
Item {
    property var seen
    Map {
        plugin: Plugin { name: "geokittest" }
        Component.onCompleted: parent.seen = [supportedMapTypes.length, mapReady, activeMapType.name]
    }
})");
    // Declared before the map, this plugin completes after it.
    QTest::newRow("plugin declared before the map") << QByteArray(R"(
import QtQuick
import GeoKit 1.0
Item {
    property var seen
    Plugin { id: plugin; name: "geokittest" }
    Map {
        plugin: plugin
        Component.onCompleted: parent.seen = [supportedMapTypes.length, mapReady, activeMapType.name]
    }
})");
}

void tst_QuickMap::mapMadeBeforeOnCompleted()
{
    QFETCH(QByteArray, qml);
    Scene scene;
    QVERIFY(scene.load(qml));
    const QVariantList seen = scene.root()->property("seen").toList();
    // Two map types, a ready map and the first type active, all seen from within the handler. A
    // map made later would leave other values here.
    QCOMPARE(seen, QVariantList({2, true, QStringLiteral("Grid")}));
}

// A parameter is written "name: value", or left empty for none. Zoom and tilt are clamped, while
// the bearing wraps round. The lowest zoom level follows from the world being 256 * 2^zoom pixels
// wide: to fill 800 pixels it takes log2(800 / 256), about 1.64.
void tst_QuickMap::cameraLimits_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("zoom above the maximum") << ""
                                            << "zoomLevel" << 25.0 << 19.0;
    QTest::newRow("zoom of a narrow provider") << "maximumZoomLevel: 12"
                                               << "zoomLevel" << 14.5 << 12.0;
    // The world fills the element's 800 pixels.
    QTest::newRow("zoom below the minimum") << ""
                                            << "zoomLevel" << -3.0 << std::log2(800.0 / 256.0);
    QTest::newRow("zoom within") << ""
                                 << "zoomLevel" << 7.25 << 7.25;
    // Without a maximumTilt parameter the test provider allows no tilt, so 30 ends at 0.
    QTest::newRow("tilt without tilting") << ""
                                          << "tilt" << 30.0 << 0.0;
    QTest::newRow("tilt above the maximum") << "maximumTilt: 20"
                                            << "tilt" << 30.0 << 20.0;
    QTest::newRow("tilt within") << "maximumTilt: 20"
                                 << "tilt" << 12.0 << 12.0;
    // A bearing is brought into one turn: 370 - 360 = 10, and in the next row -30 + 360 = 330.
    QTest::newRow("bearing past a turn") << ""
                                         << "bearing" << 370.0 << 10.0;
    QTest::newRow("negative bearing") << ""
                                      << "bearing" << -30.0 << 330.0;
}

void tst_QuickMap::cameraLimits()
{
    QFETCH(QString, parameters);
    QFETCH(QString, property);
    QFETCH(double, value);
    QFETCH(double, expected);

    // Stays empty for a row without parameters, and the Plugin element then holds nothing but its
    // name.
    QString params;
    if (!parameters.isEmpty()) {
        // Splitting at colon and space gives exactly the two parts used below, so a row can carry
        // one parameter and its value must not contain that separator.
        const QStringList parts = parameters.split(QStringLiteral(": "));
        params = QStringLiteral("PluginParameter { name: \"%1\"; value: %2 }").arg(parts.at(0), parts.at(1));
    }
    // Set before the map exists, then again on the live map.
    const QString qml = QStringLiteral(R"(
import QtQuick
import GeoKit
Map { plugin: Plugin { name: "geokittest"; %1 } %2: %3 })")
                            .arg(params, property)
                            .arg(value);
    Scene scene;
    QVERIFY(scene.load(qml.toUtf8()));
    QuickMap *map = scene.map();
    QCOMPARE(map->property(property.toLatin1()).toDouble(), expected);

    // Another value goes in first, so that the next line is a real change on the live map and not
    // a repeat of what was set at the start.
    map->setProperty(property.toLatin1(), 5.0);
    map->setProperty(property.toLatin1(), value);
    QCOMPARE(map->property(property.toLatin1()).toDouble(), expected);
}

// "atPole" marks the rows in which the wanted centre would show space beyond the world and has to
// move. The longer side decides the lowest zoom level: 1920 pixels need log2(7.5), about 2.91, and
// a height of 1000 needs about 1.97 although the width is just 300.
void tst_QuickMap::viewportRule_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("bearing");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expectedZoom");
    QTest::addColumn<bool>("atPole");

    QTest::newRow("centre far north") << QSize(800, 600) << 0.0 << 89.0 << 3.0 << 3.0 << true;
    QTest::newRow("centre far south, turned") << QSize(800, 600) << 45.0 << -80.0 << 4.0 << 4.0 << true;
    QTest::newRow("centre within") << QSize(800, 600) << 30.0 << 43.6 << 10.0 << 10.0 << false;
    QTest::newRow("world narrower than the element")
        << QSize(1920, 1080) << 0.0 << 0.0 << 1.0 << std::log2(1920.0 / 256.0) << false;
    // At the raised zoom level the world is exactly as high as the element, so the centre can't
    // stay at 70 degrees north.
    QTest::newRow("tall element") << QSize(300, 1000) << 0.0 << 70.0 << 0.0 << std::log2(1000.0 / 256.0) << true;
}

void tst_QuickMap::viewportRule()
{
    QFETCH(QSize, size);
    QFETCH(double, bearing);
    QFETCH(double, latitude);
    QFETCH(double, zoom);
    QFETCH(double, expectedZoom);
    QFETCH(bool, atPole);

    Scene scene;
    QVERIFY(scene.load(QStringLiteral(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    center: QtPositioning.coordinate(%1, 20)
    zoomLevel: %2
    bearing: %3
})")
                           .arg(latitude)
                           .arg(zoom)
                           .arg(bearing)
                           .toUtf8(),
                       size));
    QuickMap *map = scene.map();
    // The expected zoom levels were worked out from the window's size, so the map must really have
    // got it.
    QCOMPARE(map->size(), QSizeF(size));
    QCOMPARE(map->zoomLevel(), expectedZoom);
    // Pushing the centre back changes its latitude alone.
    QCOMPARE(map->center().longitude(), 20.0);
    if (!atPole)
        QCOMPARE(map->center().latitude(), latitude);

    // No corner lies beyond the world's edge; with the centre pushed back,
    // one edge touches it.
    double outermost = 0;
    // Corners are enough, since the point farthest north or south in a rectangle, turned or not,
    // is one of them.
    for (const QPointF &corner :
         {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()), QPointF(size.width(), size.height())}) {
        const QGeoCoordinate c = map->toCoordinate(corner);
        // An invalid coordinate has NaN as its latitude, and std::max() with NaN second would
        // quietly keep the old value, so validity is checked first.
        QVERIFY(c.isValid());
        outermost = std::max(outermost, std::abs(c.latitude()));
    }
    // The small margin allows for rounding in the conversion from pixel to coordinate and back.
    QCOMPARE_LE(outermost, geokit::GeoProjection::maximumLatitude + 1e-6);
    if (atPole)
        QCOMPARE_GT(outermost, geokit::GeoProjection::maximumLatitude - 1e-6);
}

// The map sits inside a plain item with a size of its own, so the window doesn't resize it and the
// test can. "limits" is a QML binding, and its new values show that the change signals reach QML
// too.
void tst_QuickMap::zoomLimitsFollowSizeAndProvider()
{
    Scene scene;
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Item {
    property alias map: map
    property var limits: [map.minimumZoomLevel, map.maximumZoomLevel]
    Map {
        id: map
        width: 512; height: 256
        plugin: Plugin { name: "geokittest"; PluginParameter { name: "maximumZoomLevel"; value: 12 } }
        center: QtPositioning.coordinate(60, 10)
        zoomLevel: 1.5
    }
})"));
    QuickMap *map = scene.map();
    // 512 pixels are twice 256, so the minimum is log2(2) = 1; the maximum comes from the plug-in
    // parameter.
    QCOMPARE(scene.root()->property("limits").toList(), QVariantList({1.0, 12.0}));
    QCOMPARE(map->zoomLevel(), 1.5);

    // A larger element raises the minimum, and the zoom level with it; the
    // centre moves south so that the north edge stays on the world's.
    QSignalSpy minimum(map, &QuickMap::minimumZoomLevelChanged);
    map->setSize(QSizeF(1024, 700));
    // 1024 pixels are four times 256, which raises the minimum from 1 to 2. One resize gives one
    // signal.
    QCOMPARE(minimum.size(), 1);
    QCOMPARE(scene.root()->property("limits").toList(), QVariantList({2.0, 12.0}));
    QCOMPARE(map->zoomLevel(), 2.0);
    QCOMPARE_LT(map->center().latitude(), 60.0);
    // (512, 0) is the middle of the top edge, where the view now touches the northern end of the
    // world.
    QVERIFY(std::abs(map->toCoordinate(QPointF(512, 0)).latitude() - geokit::GeoProjection::maximumLatitude) < 1e-6);

    // A smaller one lowers the minimum and leaves the zoom level.
    map->setSize(QSizeF(300, 200));
    QCOMPARE(minimum.size(), 2);
    // The minimum falls to log2(300 / 256), about 0.23, but the zoom level raised to 2 before
    // doesn't return to 1.5.
    QCOMPARE(map->minimumZoomLevel(), std::log2(300.0 / 256.0));
    QCOMPARE(map->zoomLevel(), 2.0);
    // Growing and shrinking must leave the provider's maximum in force: 20 is cut to 12.
    map->setZoomLevel(20);
    QCOMPARE(map->zoomLevel(), 12.0);
}

void tst_QuickMap::conversionsInQml_data()
{
    QTest::addColumn<double>("bearing");
    QTest::newRow("north up") << 0.0;
    QTest::newRow("bearing 45") << 45.0;
}

// The QML function collects nine values in one array, in the order they are checked below. Running
// it with the map turned by 45 degrees as well shows that both directions of the conversion take
// the bearing into account.
void tst_QuickMap::conversionsInQml()
{
    QFETCH(double, bearing);
    Scene scene;
    QVERIFY(scene.load(QStringLiteral(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    center: QtPositioning.coordinate(43.6, 1.44)
    zoomLevel: 13.5
    bearing: %1
    function probe() {
        var middle = fromCoordinate(center)
        var corner = toCoordinate(Qt.point(10, 20))
        var back = fromCoordinate(corner)
        var far = QtPositioning.coordinate(50, 10)
        return [middle.x, middle.y, back.x, back.y,
                toCoordinate(Qt.point(-1, 10)).isValid, toCoordinate(Qt.point(-1, 10), false).isValid,
                isNaN(fromCoordinate(far).x), isNaN(fromCoordinate(far, false).x),
                toCoordinate(Qt.point(width, height)).isValid]
    }
})")
                           .arg(bearing)
                           .toUtf8()));
    QVariant result;
    // A function written in QML returns a QVariant, so the return argument has to be declared as
    // one.
    QVERIFY(QMetaObject::invokeMethod(scene.map(), "probe", Q_RETURN_ARG(QVariant, result)));
    const QVariantList values = result.toList();
    // Guards the at() calls below, which need all nine entries.
    QCOMPARE(values.size(), 9);
    // The centre of an 800 by 600 map lies at (400, 300), and the corner point has to come back as
    // (10, 20) after a trip to a coordinate. Both are compared with a margin for rounding.
    QVERIFY(std::abs(values.at(0).toDouble() - 400) < 1e-6);
    QVERIFY(std::abs(values.at(1).toDouble() - 300) < 1e-6);
    QVERIFY(std::abs(values.at(2).toDouble() - 10) < 1e-6);
    QVERIFY(std::abs(values.at(3).toDouble() - 20) < 1e-6);
    // Clipping: outside the element gives nothing, unless asked not to clip;
    // the edges belong to the element.
    QCOMPARE(values.at(4).toBool(), false);
    QCOMPARE(values.at(5).toBool(), true);
    // A clipped point comes back as NaN, not as a point outside. The coordinate (50, 10) is far
    // away from the view at this zoom level.
    QCOMPARE(values.at(6).toBool(), true);
    QCOMPARE(values.at(7).toBool(), false);
    QCOMPARE(values.at(8).toBool(), true);
}

void tst_QuickMap::mapTypesAndRegion()
{
    Scene scene;
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    center: QtPositioning.coordinate(-20, 120)
    zoomLevel: 6
    function probe() {
        var box = visibleRegion.boundingGeoRectangle()
        activeMapType = supportedMapTypes[1]
        return [supportedMapTypes[1].metadata.style, activeMapType.name, activeMapType.style === 100,
                visibleRegion.isValid, box.contains(center), box.topLeft.longitude < 120,
                activeMapType.cameraCapabilities.maximumZoomLevel]
    }
})"));
    QVariant result;
    QVERIFY(QMetaObject::invokeMethod(scene.map(), "probe", Q_RETURN_ARG(QVariant, result)));
    // The region's box is read before the map type changes and its validity after, so the change
    // must not lose the region. The type is switched by QML, and the map from C++ is checked next.
    QCOMPARE(result.toList(),
             QVariantList({QStringLiteral("plain"), QStringLiteral("Plain"), true, true, true, true, 19.0}));
    // Index 1 of the supported types carries map id 2.
    QCOMPARE(scene.map()->activeMapType().mapId(), 2);
    // The Plugin element hands its QML engine to the plug-in's factory.
    QCOMPARE(scene.map()->engine()->property("qmlEngine").value<QObject *>(), scene.view->engine());
}

void tst_QuickMap::panAndClearData()
{
    Scene scene;
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map { plugin: Plugin { name: "geokittest" } center: QtPositioning.coordinate(10, 10); zoomLevel: 8; bearing: 90 })"));
    QuickMap *map = scene.map();
    // Moving by (100, -50) should bring the point 100 pixels right of and 50 above the middle to
    // the centre. Its coordinate has to be taken before the move. With a bearing of 90 the test
    // also shows that pan() counts in screen directions, not in north and east.
    const QGeoCoordinate target = map->toCoordinate(QPointF(400 + 100, 300 - 50));
    map->pan(100, -50);
    QVERIFY(std::abs(map->center().latitude() - target.latitude()) < 1e-9);
    QVERIFY(std::abs(map->center().longitude() - target.longitude()) < 1e-9);

    // Cleared data is fetched again: each visible tile once more.
    auto *tiled = qobject_cast<geokit::GeoTiledMap *>(map->map());
    QVERIFY(tiled);
    // True once the picture is complete: something is drawn, no tile of another level stands in,
    // and there are as many drawn tiles as visible ones.
    auto allDrawn = [tiled] {
        const QList<geokit::GeoTiledMap::TileDraw> draws = tiled->tileDraws();
        for (const geokit::GeoTiledMap::TileDraw &draw : draws) {
            if (draw.spec.zoom() != tiled->tileZoomLevel())
                return false;
        }
        return !draws.isEmpty() && draws.size() == tiled->visibleTiles().size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(allDrawn(), drawnMs);
    // Taken when the picture is complete, so that the difference at the end counts the requests
    // made after clearing.
    const qsizetype asked = scene.requests().size();
    map->clearData();
    // Clearing takes effect at once, before any frame. Without this check the next wait could pass
    // on the old tiles.
    QVERIFY(tiled->tileDraws().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(allDrawn(), drawnMs);
    // As many new requests as visible tiles: none is answered from old data and none is asked for
    // twice.
    QCOMPARE(scene.requests().size(), asked + tiled->visibleTiles().size());
}

void tst_QuickMap::sceneWithEveryItem()
{
    Scene scene;
    QVERIFY(scene.loadFile(QStringLiteral(TEST_DATA_DIR "/scene.qml")));
    QuickMap *map = scene.map();
    // The scene sets this bearing, and the geometry of the scaled marker further down relies on
    // it.
    QCOMPARE(map->bearing(), 30.0);

    // Wait until every visible tile is drawn: no corner shows the map's own
    // colour any more.
    QImage image;
    // Grabs a new frame at every poll and keeps the last one in "image", which the colour checks
    // below then read.
    auto tilesEverywhere = [&] {
        image = scene.grab();
        // The points lie two pixels inside the 800 by 600 frame. A tolerance of 3 keeps a pale
        // tile from passing for the map's own grey.
        for (const QPoint &corner : {QPoint(2, 2), QPoint(797, 2), QPoint(2, 597), QPoint(797, 597)}) {
            if (near(image.pixelColor(corner), QColor(230, 230, 230), 3))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(tilesEverywhere(), 10000);

    // With this variable set, the frame is saved under a name that tells the renderer, so two runs
    // with different renderers don't overwrite each other.
    const QByteArray shots = qgetenv("GEOKIT_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        const bool software = scene.view->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        image.save(QString::fromLocal8Bit(shots)
                   + (software ? "/geokit-scene-software.png" : "/geokit-scene-opengl.png"));
    }

    // Turns a coordinate into a pixel of the frame grabbed last, so the camera must not move
    // between that grab and these calls.
    auto colourAt = [&](double lat, double lon) {
        const QPointF p = map->fromCoordinate(QGeoCoordinate(lat, lon));
        return image.pixelColor(p.toPoint());
    };
    // With "expected" false the colour must be absent at that place, as in a polygon's notch or at
    // a hidden item.
    struct Probe
    {
        const char *what;
        double lat;
        double lon;
        QColor colour;
        bool expected;
    };
    // The two z rows belong together: one point lies where both shapes overlap and shows the upper
    // one, the other where the lower shape is alone, which proves that it's drawn at all.
    const Probe probes[] = {
        {"polygon", 43.725, 1.28, QColor("#d02020"), true},
        {"inside the polygon's notch", 43.685, 1.33, QColor("#d02020"), false},
        {"polygon border", 43.74, 1.31, QColor("#2040d0"), true},
        {"polyline", 43.50, 1.45, QColor("#20a040"), true},
        {"rectangle", 43.69, 1.56, QColor("#e0c020"), true},
        {"circle", 43.52, 1.20, QColor("#c020c0"), true},
        {"hidden circle", 43.66, 1.42, QColor("#00ff00"), false},
        {"higher z on top", 43.56, 1.31, QColor("#ffffff"), true},
        {"lower z where alone", 43.545, 1.35, QColor("#303030"), true},
        {"marker", 43.62, 1.38, QColor("#20c0d0"), true},
        {"scaled marker", 43.56, 1.52, QColor("#804000"), true},
        {"view delegate 1", 43.48, 1.40, QColor("#ff8000"), true},
        {"view delegate 3", 43.48, 1.52, QColor("#ff8000"), true},
    };
    for (const Probe &probe : probes) {
        const QColor seen = colourAt(probe.lat, probe.lon);
        QVERIFY2(near(seen, probe.colour) == probe.expected,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(probe.what), describe(seen))));
    }

    // The group's items are half transparent: blue over what lies below.
    const QPoint inGroup = map->fromCoordinate(QGeoCoordinate(43.62, 1.56)).toPoint();
    const QColor blended = image.pixelColor(inGroup);
    // Hiding the group shows the colour below it at the same pixel, which the blend is then worked
    // out from.
    scene.item("group")->setVisible(false);
    const QColor under = scene.grab().pixelColor(inGroup);
    // Half of pure blue over half of what lies below: over a grey of 230 in each channel that
    // gives about (115, 115, 242).
    QVERIFY2(near(blended, QColor(under.red() / 2, under.green() / 2, (255 + under.blue()) / 2), 8),
             qPrintable(describe(blended) + " over " + describe(under)));

    // The scaled marker is drawn twice its size and turned with the map: its
    // long side runs 30 degrees up from the screen's horizontal.
    const QPointF middle = map->fromCoordinate(QGeoCoordinate(43.56, 1.52));
    // Screen y grows downwards, so going up means a negative sine: 50 pixels along the long side
    // are about (43, -25) from the middle. The second point goes 30 pixels at a right angle to
    // that, about (15, 26), and must already be off the marker.
    const QPointF along = middle + QPointF(std::cos(M_PI / 6), -std::sin(M_PI / 6)) * 50;
    const QPointF across = middle + QPointF(std::sin(M_PI / 6), std::cos(M_PI / 6)) * 30;
    QVERIFY(near(image.pixelColor(along.toPoint()), QColor("#804000")));
    QVERIFY(!near(image.pixelColor(across.toPoint()), QColor("#804000")));
}

void tst_QuickMap::itemsFollowTheCamera()
{
    Scene scene;
    QVERIFY(scene.loadFile(QStringLiteral(TEST_DATA_DIR "/scene.qml")));
    QuickMap *map = scene.map();
    auto *marker = scene.item<geokit::QuickMapQuickItem>("marker");
    QQuickItem *rectangle = scene.item("rectangle");
    QVERIFY(marker && rectangle);

    // The moves add up: each starts from the camera the one before left, so the later ones also
    // test combinations such as a new size with a bearing of 200.
    const QList<std::function<void()>> moves {
        [map] { map->setCenter(QGeoCoordinate(43.61, 1.40)); },
        [map] { map->setZoomLevel(11.3); },
        [map] { map->setBearing(200); },
        [map] { map->setSize(QSizeF(500, 400)); },
    };
    for (const auto &move : moves) {
        move();
        // Laid out again before the next frame.
        scene.grab();
        // Clipping is off because the marker may have left the view, and a clipped point would be
        // NaN.
        const QPointF expected = map->fromCoordinate(marker->coordinate(), false);
        // The anchor is a point in the marker's own coordinates. Mapping it to the map takes in
        // any scale and rotation of the item, so it can be held against the coordinate's place
        // directly.
        const QPointF anchor = marker->mapToItem(map, marker->anchorPoint());
        QVERIFY2(QLineF(anchor, expected).length() < 0.01, qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                                                          .arg(anchor.x())
                                                                          .arg(anchor.y())
                                                                          .arg(expected.x())
                                                                          .arg(expected.y())));
        // The rectangle's box holds all four corners.
        const QRectF box = rectangle->mapRectToItem(map, QRectF(0, 0, rectangle->width(), rectangle->height()));
        // With the map turned, the mapped box is larger than the rectangle, so this checks that
        // the item covers its corners and not that it fits tightly.
        for (const QGeoCoordinate &corner : {QGeoCoordinate(43.72, 1.50), QGeoCoordinate(43.66, 1.62),
                                             QGeoCoordinate(43.72, 1.62), QGeoCoordinate(43.66, 1.50)})
            QVERIFY(box.contains(map->fromCoordinate(corner, false)));
    }
}

void tst_QuickMap::smoothEdges_data()
{
    // Both shapes are black and pass through the middle column of the picture: the line crosses it
    // at the centre, the triangle with its slanted side and its lower side.
    QTest::addColumn<QByteArray>("shape");
    QTest::newRow("line") << QByteArray(
        "MapPolyline { line.width: 3; line.color: \"black\"; path: [QtPositioning.coordinate(10, -20), "
        "QtPositioning.coordinate(-10, 20)] }");
    QTest::newRow("fill without border") << QByteArray(
        "MapPolygon { color: \"black\"; border.width: 0; path: [QtPositioning.coordinate(-15, -30), "
        "QtPositioning.coordinate(15, 30), QtPositioning.coordinate(-15, 30)] }");
}

void tst_QuickMap::smoothEdges()
{
    QFETCH(QByteArray, shape);
    // No tile ever comes: the shape lies on the map's own grey.
    Scene scene;
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(0, 0)
    zoomLevel: 3
    )" + shape + R"(
})",
                       QSize(400, 400)));
    // The tiles are held back for good, so any pixel that is neither black nor the map's grey must
    // come from the edge of the shape.
    const QImage image = scene.grab();
    // Down the middle column, the edges the shape crosses show shades
    // between black and grey.
    int shades = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(200, y);
        if (near(c, Qt::black, 3))
            ++black;
        else if (!near(c, QColor(230, 230, 230), 3))
            ++shades;
    }
    // Some pure black proves that the shape is there. A hard edge would give black and grey alone,
    // while a smooth one leaves mixed pixels where the column enters and leaves the shape.
    QCOMPARE_GT(black, 0);
    QCOMPARE_GE(shades, 2);
}

void tst_QuickMap::shapeKeptWhilePanningAndTurning()
{
    Scene scene;
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(43.6, 1.44)
    zoomLevel: 12
    MapPolyline {
        objectName: "line"
        line.width: 6
        line.color: "#20a040"
        path: [QtPositioning.coordinate(43.62, 1.40), QtPositioning.coordinate(43.58, 1.47),
               QtPositioning.coordinate(43.60, 1.50)]
    }
})"));
    QuickMap *map = scene.map();
    QQuickItem *line = scene.item("line");
    // The size is settled only when the item has been laid out, so it's read after a frame.
    scene.grab();
    const QSizeF size = line->size();

    // Moved and turned, the line keeps its geometry and is drawn where its
    // coordinates are.
    const QList<std::function<void()>> moves {
        [map] { map->pan(120, -40); },
        [map] { map->setBearing(40); },
        [map] { map->setCenter(QGeoCoordinate(43.59, 1.46)); },
    };
    for (const auto &move : moves) {
        move();
        const QImage image = scene.grab();
        // An unchanged size after a move or a turn shows that the item was shifted or rotated and
        // its geometry not worked out anew.
        QCOMPARE(line->size(), size);
        // The first two points are the midpoints of the two segments, for instance 43.60 halfway
        // between 43.62 and 43.58; the third is where the line starts. All have to stay on screen
        // in every move, since fromCoordinate() clips here.
        for (const QGeoCoordinate &onLine :
             {QGeoCoordinate(43.60, 1.435), QGeoCoordinate(43.59, 1.485), QGeoCoordinate(43.62, 1.40)}) {
            const QPoint p = map->fromCoordinate(onLine).toPoint();
            QVERIFY2(near(image.pixelColor(p), QColor("#20a040"), 30), qPrintable(describe(image.pixelColor(p))));
        }
    }
    // A zoom level makes it again.
    map->setZoomLevel(13);
    scene.grab();
    // One level doubles the distances along the path, but the line stays 6 pixels wide, so the
    // item grows by a little less than two.
    QCOMPARE_GT(line->width(), 1.8 * size.width());
}

void tst_QuickMap::mouseAreaInSourceItem()
{
    Scene scene;
    QVERIFY(scene.loadFile(QStringLiteral(TEST_DATA_DIR "/scene.qml")));
    // Lays the items out first, as the click goes to where the marker's coordinate is on screen.
    scene.grab();
    const QPointF point = scene.map()->fromCoordinate(QGeoCoordinate(43.62, 1.38));
    QTest::mouseClick(scene.view.get(), Qt::LeftButton, {}, point.toPoint());
    // The scene counts clicks in a property of its root. The event travels through the window, so
    // the first one is waited for.
    QTRY_COMPARE(scene.root()->property("clicks").toInt(), 1);
    // Elsewhere on the map nothing takes the click.
    QTest::mouseClick(scene.view.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(scene.root()->property("clicks").toInt(), 1);
}

// The item is created in QML with the map as its parent and then handed to addMapItem(), so it
// takes the way a script would.
void tst_QuickMap::addAndRemoveMapItem()
{
    Scene scene;
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    id: map
    plugin: Plugin { name: "geokittest" }
    center: QtPositioning.coordinate(0, 0)
    zoomLevel: 4
    property var made
    function make() {
        made = Qt.createQmlObject('import QtQuick; import QtPositioning; import GeoKit; MapQuickItem { coordinate: QtPositioning.coordinate(10, 10); sourceItem: Rectangle { width: 10; height: 10 } }', map)
        addMapItem(made)
        return made
    }
})"));
    QuickMap *map = scene.map();
    QVariant made;
    QVERIFY(QMetaObject::invokeMethod(map, "make", Q_RETURN_ARG(QVariant, made)));
    auto *item = qobject_cast<geokit::QuickMapQuickItem *>(made.value<QObject *>());
    QVERIFY(item);
    QCOMPARE(item->parentItem(), map);
    scene.grab();
    // The map isn't turned and the item has no anchor point set, so its top left corner sits right
    // on the coordinate.
    QVERIFY(QLineF(item->position(), map->fromCoordinate(QGeoCoordinate(10, 10))).length() < 0.01);

    // Removing takes the item off the map but doesn't destroy it: it has no parent and no map
    // afterwards, and the same object can be added again.
    map->removeMapItem(item);
    QCOMPARE(item->parentItem(), nullptr);
    QCOMPARE(item->quickMap(), nullptr);
    map->addMapItem(item);
    QCOMPARE(item->quickMap(), map);
}

void tst_QuickMap::tilesAndParentWhileLoading()
{
    Scene scene;
    // At 512 by 512 pixels the middle is (256, 256), the point that most of the colour checks
    // below look at.
    QVERIFY(scene.load(pendingPlainMap, QSize(512, 512)));
    QuickMap *map = scene.map();
    QCOMPARE(map->activeMapType().mapId(), 2);
    // Requests go out as frames are drawn, so they are waited for. With some pending, the next
    // picture is known to be one without answers.
    QTRY_VERIFY(scene.pendingTiles() > 0);

    // Nothing drawn yet: the map's colour.
    QImage image = scene.grab();
    QVERIFY2(near(image.pixelColor(256, 256), QColor(230, 230, 230), 3),
             qPrintable(describe(image.pixelColor(256, 256))));

    scene.finishPending();
    // The comma expression grabs a new frame for every poll and leaves the last one in "image" for
    // the check that follows.
    QTRY_VERIFY_WITH_TIMEOUT((image = scene.grab(), !near(image.pixelColor(256, 256), QColor(230, 230, 230), 3)),
                             drawnMs);
    // Accepts both shades of a level, because the pixel may fall into any part of its tile.
    auto isZoom = [](const QColor &c, int zoom) {
        return near(c, plainColor(zoom), 6) || near(c, plainColorDark(zoom), 6);
    };
    QVERIFY2(isZoom(image.pixelColor(256, 256), 5), qPrintable(describe(image.pixelColor(256, 256))));

    // A level deeper the parent stands in until the tiles come.
    map->setZoomLevel(6);
    // Once tiles of the new level are asked for but still held back, whatever is on screen must be
    // the level 5 tiles.
    QTRY_VERIFY(scene.pendingTiles() > 0);
    image = scene.grab();
    QVERIFY2(isZoom(image.pixelColor(256, 256), 5), qPrintable(describe(image.pixelColor(256, 256))));
    QVERIFY(isZoom(image.pixelColor(20, 20), 5));
    // The middle first, the corners in a later frame: tiles asked for once
    // the first ones came (a busy machine spreads the requests over frames)
    // come too.
    const auto drawnAt = [&](const QPoint &pixel) {
        // Answers what is pending at every poll, not just once, so requests that come during the
        // wait are met as well.
        scene.finishPending();
        image = scene.grab();
        return isZoom(image.pixelColor(pixel), 6);
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawnAt(QPoint(256, 256)), drawnMs);
    QTRY_VERIFY_WITH_TIMEOUT(drawnAt(QPoint(20, 20)), drawnMs);
}

void tst_QuickMap::itemViewFollowsListModel()
{
    Scene scene;
    // The delegate reads "lat" by its bare name and "lon" through "model", so both ways to reach a
    // role are tested. The steps of edit() work on the list as the steps before left it.
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    center: QtPositioning.coordinate(0, 0)
    zoomLevel: 3
    ListModel {
        id: points
        ListElement { lat: 1; lon: 1 }
        ListElement { lat: 2; lon: 2 }
    }
    function edit(step) {
        switch (step) {
        case "insert": points.insert(0, { lat: 5, lon: 5 }); break
        case "set": points.setProperty(2, "lon", 9); break
        case "remove": points.remove(1); break
        case "move": points.move(0, 1, 1); break
        case "clear": points.clear(); break
        case "append": points.append({ lat: -10, lon: 20 }); break
        }
    }
    MapItemView {
        objectName: "view"
        model: points
        delegate: MapQuickItem {
            coordinate: QtPositioning.coordinate(lat, model.lon)
            property int row: index
            sourceItem: Rectangle { width: 4; height: 4 }
        }
    }
})"));
    auto *view = scene.item<geokit::QuickMapItemView>("view");
    auto edit = [&](const char *step) {
        // The QML function's parameter is untyped, so the argument has to be passed as a QVariant.
        QMetaObject::invokeMethod(scene.map(), "edit", Q_ARG(QVariant, QString::fromLatin1(step)));
    };
    // Lists the coordinates in the view's order and checks each delegate's index along the way. A
    // wrong index gives a list with one invalid coordinate, which matches none of the expected
    // lists.
    auto coordinates = [view] {
        QList<QGeoCoordinate> list;
        for (QQuickItem *item : view->delegateItems()) {
            list.append(qobject_cast<geokit::QuickMapQuickItem *>(item)->coordinate());
            if (item->property("row").toInt() != list.size() - 1)
                return QList<QGeoCoordinate>({QGeoCoordinate()});
        }
        return list;
    };
    QCOMPARE(coordinates(), QList<QGeoCoordinate>({{1, 1}, {2, 2}}));
    edit("insert");
    // No wait comes between an edit and its check: the view has to follow the model within the
    // call. Inserting at the front also moves the indexes of both old rows up by one.
    QCOMPARE(coordinates(), QList<QGeoCoordinate>({{5, 5}, {1, 1}, {2, 2}}));
    edit("set");
    // Just the longitude of row 2 changes, and it has to arrive through the binding of the
    // existing delegate.
    QCOMPARE(coordinates(), QList<QGeoCoordinate>({{5, 5}, {1, 1}, {2, 9}}));
    edit("remove");
    QCOMPARE(coordinates(), QList<QGeoCoordinate>({{5, 5}, {2, 9}}));
    edit("move");
    // One row moves from place 0 to place 1, which swaps the two that are left.
    QCOMPARE(coordinates(), QList<QGeoCoordinate>({{2, 9}, {5, 5}}));
    edit("clear");
    QCOMPARE(coordinates(), QList<QGeoCoordinate>());

    // The delegates are map items: placed on their coordinates.
    edit("append");
    scene.grab();
    // value(0) gives null for an empty list, so a missing delegate fails the next check and
    // doesn't end the run.
    QQuickItem *item = view->delegateItems().value(0);
    QVERIFY(item);
    QVERIFY(QLineF(item->mapToItem(scene.map(), QPointF(0, 0)), scene.map()->fromCoordinate(QGeoCoordinate(-10, 20)))
                .length()
            < 0.01);
}

void tst_QuickMap::itemViewFollowsItemModel()
{
    // Declared before the scene and so destroyed after it: the view never holds a model that is
    // gone.
    QStandardItemModel model;
    model.setItemRoleNames({{Qt::UserRole + 1, "lat"}, {Qt::UserRole + 2, "lon"}});
    // Makes one row with both roles set. The model takes ownership of the item when it's appended
    // or inserted.
    auto row = [](double lat, double lon) {
        auto *item = new QStandardItem;
        item->setData(lat, Qt::UserRole + 1);
        item->setData(lon, Qt::UserRole + 2);
        return item;
    };
    model.appendRow(row(1, 1));
    model.appendRow(row(2, 2));

    Scene scene;
    // Has to be set before loading, as the scene looks up "pointModel" while it's being created.
    scene.view->rootContext()->setContextProperty(QStringLiteral("pointModel"), &model);
    // A delegate with required properties.
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    MapItemView {
        objectName: "view"
        model: pointModel
        delegate: MapQuickItem {
            required property real lat
            required property real lon
            required property int index
            property int row: index
            coordinate: QtPositioning.coordinate(lat, lon)
            sourceItem: Rectangle { width: 4; height: 4 }
        }
    }
})"));
    auto *view = scene.item<geokit::QuickMapItemView>("view");
    // One string per delegate, as index:latitude,longitude, so a comparison shows order, index and
    // data together.
    auto state = [view] {
        QStringList list;
        for (QQuickItem *item : view->delegateItems()) {
            const QGeoCoordinate c = qobject_cast<geokit::QuickMapQuickItem *>(item)->coordinate();
            list << QStringLiteral("%1:%2,%3").arg(item->property("row").toInt()).arg(c.latitude()).arg(c.longitude());
        }
        return list;
    };
    QCOMPARE(state(), QStringList({"0:1,1", "1:2,2"}));
    // The new row goes into the middle: row 0 keeps its index, and the old row 1 becomes row 2.
    model.insertRow(1, row(7, 7));
    QCOMPARE(state(), QStringList({"0:1,1", "1:7,7", "2:2,2"}));
    model.item(2)->setData(3, Qt::UserRole + 1);
    QCOMPARE(state(), QStringList({"0:1,1", "1:7,7", "2:3,2"}));
    model.removeRows(0, 2);
    // Rows 0 and 1 are gone, so the delegate of row 2 must now say that it's row 0.
    QCOMPARE(state(), QStringList({"0:3,2"}));
    // Unlike removeRows(), this resets the whole model, and the view has to drop its delegates for
    // that too.
    model.clear();
    QCOMPARE(state(), QStringList());
}

void tst_QuickMap::itemViewOtherModels_data()
{
    // The text is pasted into the QML as the value of "model". A number n stands for n rows whose
    // modelData is the row itself, so 3 gives the coordinates (0, 0), (1, 1) and (2, 2).
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("JavaScript array") << QByteArray("[{ lat: 1, lon: 2 }, { lat: 3, lon: 4 }]")
                                      << QStringList({"0:1,2", "1:3,4"});
    QTest::newRow("count") << QByteArray("3") << QStringList({"0:0,0", "1:1,1", "2:2,2"});
    QTest::newRow("empty array") << QByteArray("[]") << QStringList();
}

void tst_QuickMap::itemViewOtherModels()
{
    QFETCH(QByteArray, model);
    QFETCH(QStringList, expected);
    Scene scene;
    QVERIFY(scene.load(QByteArray(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    MapItemView {
        objectName: "view"
        model: )") + model
                       + R"(
        delegate: MapQuickItem {
            property int row: index
            coordinate: typeof modelData === "number" ? QtPositioning.coordinate(modelData, modelData)
                                                      : QtPositioning.coordinate(modelData.lat, modelData.lon)
            sourceItem: Rectangle { width: 4; height: 4 }
        }
    }
})"));
    // Models without roles hand their element over as modelData. The delegate tells by its type
    // whether that is a row number or an object with "lat" and "lon".
    auto *view = scene.item<geokit::QuickMapItemView>("view");
    QStringList state;
    for (QQuickItem *item : view->delegateItems()) {
        const QGeoCoordinate c = qobject_cast<geokit::QuickMapQuickItem *>(item)->coordinate();
        state << QStringLiteral("%1:%2,%3").arg(item->property("row").toInt()).arg(c.latitude()).arg(c.longitude());
    }
    QCOMPARE(state, expected);

    // A count in place of the list keeps as many rows.
    view->setModel(1);
    // Goes for every data row: the list may grow from nothing or shrink from two or three rows to
    // one.
    QCOMPARE(view->delegateItems().size(), 1);
}

void tst_QuickMap::itemViewReusesDelegates_data()
{
    // "change" is a JavaScript expression for the new model, which starts from three points.
    // "made" and "gone" say how many delegates may be created and destroyed for it.
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<int>("made");
    QTest::addColumn<int>("gone");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one appended") << QByteArray("points.concat([{ lat: 4, lon: 4 }])") << 1 << 0
                                  << QStringList({"0:1,1", "1:2,2", "2:3,3", "3:4,4"});
    QTest::newRow("one changed") << QByteArray("[{ lat: 1, lon: 1 }, { lat: 9, lon: 9 }, { lat: 3, lon: 3 }]") << 0 << 0
                                 << QStringList({"0:1,1", "1:9,9", "2:3,3"});
    QTest::newRow("last taken off") << QByteArray("points.slice(0, 2)") << 0 << 1 << QStringList({"0:1,1", "1:2,2"});
    // Delegates are matched by position, not by content. Without its first element the list is one
    // shorter, so the third delegate goes and the first two take over the values 2 and 3.
    QTest::newRow("first taken off") << QByteArray("points.slice(1)") << 0 << 1 << QStringList({"0:2,2", "1:3,3"});
    QTest::newRow("equal copy") << QByteArray("JSON.parse(JSON.stringify(points))") << 0 << 0
                                << QStringList({"0:1,1", "1:2,2", "2:3,3"});
    // The rows that stay change from objects to numbers, and their delegates have to be kept
    // through that as well.
    QTest::newRow("a count") << QByteArray("2") << 0 << 1 << QStringList({"0:0,0", "1:1,1"});
    QTest::newRow("emptied") << QByteArray("[]") << 0 << 3 << QStringList();
}

void tst_QuickMap::itemViewReusesDelegates()
{
    QFETCH(QByteArray, change);
    QFETCH(int, made);
    QFETCH(int, gone);
    QFETCH(QStringList, expected);

    Scene scene;
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    id: map
    plugin: Plugin { name: "geokittest" }
    property var points: [{ lat: 1, lon: 1 }, { lat: 2, lon: 2 }, { lat: 3, lon: 3 }]
    property int made: 0
    property int gone: 0
    property int dataWrites: 0
    function change() { view.model = )"
                       + change + R"( }
    MapItemView {
        id: view
        objectName: "view"
        model: map.points
        delegate: MapQuickItem {
            property int row: index
            property var data: modelData
            onDataChanged: map.dataWrites++
            coordinate: typeof modelData === "number" ? QtPositioning.coordinate(modelData, modelData)
                                                      : QtPositioning.coordinate(modelData.lat, modelData.lon)
            sourceItem: Rectangle { width: 4; height: 4 }
            Component.onCompleted: map.made++
            Component.onDestruction: map.gone++
        }
    }
})"));
    QuickMap *map = scene.map();
    auto *view = scene.item<geokit::QuickMapItemView>("view");
    QCOMPARE(map->property("made").toInt(), 3);
    const QList<QQuickItem *> made0 = view->delegateItems();
    // QPointer turns null when a delegate is destroyed, so the comparison at the end never meets a
    // dangling pointer.
    const QList<QPointer<QQuickItem>> before(made0.cbegin(), made0.cend());
    // Creating the first three delegates has already counted, so the counters start again and show
    // the effect of the change alone.
    map->setProperty("made", 0);
    map->setProperty("dataWrites", 0);

    QVERIFY(QMetaObject::invokeMethod(map, "change"));
    QCOMPARE(map->property("made").toInt(), made);
    // New delegates must exist as soon as the model is set, but old ones may be destroyed later
    // from the event loop, so this count is waited for.
    QTRY_COMPARE(map->property("gone").toInt(), gone);
    QStringList state;
    const QList<QQuickItem *> items = view->delegateItems();
    for (QQuickItem *item : items) {
        const QGeoCoordinate c = qobject_cast<geokit::QuickMapQuickItem *>(item)->coordinate();
        state << QStringLiteral("%1:%2,%3").arg(item->property("row").toInt()).arg(c.latitude()).arg(c.longitude());
    }
    QCOMPARE(state, expected);
    // The rows that remain keep their delegates; only those whose element
    // changed hear of it.
    for (qsizetype i = 0; i < std::min(before.size(), items.size()); ++i)
        QCOMPARE(items.at(i), before.at(i).data());
    // The copy consists of new objects with equal contents, so the view has to compare by value to
    // leave the delegates' data alone.
    if (QTest::currentDataTag() == QByteArrayLiteral("equal copy"))
        QCOMPARE(map->property("dataWrites").toInt(), 0);
    if (QTest::currentDataTag() == QByteArrayLiteral("one changed"))
        QCOMPARE(map->property("dataWrites").toInt(), 1);
}

namespace {

// A list model that counts what its views read of each role.
class CountingModel : public QAbstractListModel
{
public:
    enum Roles { Lat = Qt::UserRole + 1, Lon };

    // x holds the latitude and y the longitude.
    QList<QPointF> points {{1, 1}, {2, 2}, {3, 3}};
    // Reads per role, counted in data(), which is const; hence mutable.
    mutable QHash<int, int> reads;

    // A list has no rows below its rows, so a valid parent has none.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(points.size()); }
    QHash<int, QByteArray> roleNames() const override { return {{Lat, "lat"}, {Lon, "lon"}}; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Counts before looking at the role or row, so a read that yields nothing shows up as
        // well.
        ++reads[role];
        const QPointF p = points.value(index.row());
        return role == Lat ? p.x() : role == Lon ? p.y() : QVariant();
    }
    void setLat(int row, double lat)
    {
        points[row].setX(lat);
        // The signal names Lat as the one role that changed, which is what lets a view skip the
        // others.
        Q_EMIT dataChanged(index(row), index(row), {Lat});
    }
};

} // namespace

void tst_QuickMap::itemViewReadsChangedRolesOnly()
{
    // Stands before the scene so that it outlives the view that reads from it.
    CountingModel model;
    Scene scene;
    scene.view->rootContext()->setContextProperty(QStringLiteral("pointModel"), &model);
    QVERIFY(scene.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    MapItemView {
        objectName: "view"
        model: pointModel
        delegate: MapQuickItem {
            required property real lat
            required property real lon
            coordinate: QtPositioning.coordinate(lat, lon)
            sourceItem: Rectangle { width: 4; height: 4 }
        }
    }
})"));
    auto *view = scene.item<geokit::QuickMapItemView>("view");
    // Building the delegates has read the roles already; from here on only what setLat() causes is
    // counted.
    model.reads.clear();
    model.setLat(1, 7);
    // One read for the one delegate whose row changed; a view that refreshed all rows would need
    // three.
    QCOMPARE(model.reads.value(CountingModel::Lat), 1);
    QCOMPARE(model.reads.value(CountingModel::Lon), 0);
    // The new latitude has arrived, and the longitude keeps its value of 2 without having been
    // read again.
    QCOMPARE(qobject_cast<geokit::QuickMapQuickItem *>(view->delegateItems().at(1))->coordinate(),
             QGeoCoordinate(7, 2));
}

// The scenes need windows, so the test runs with a full GUI application.
QTEST_MAIN(tst_QuickMap)
#include "tst_quickmap.moc"
