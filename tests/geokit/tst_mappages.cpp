// What the map pages rely on, in hosts like theirs: a QQuickWidget with a
// transparent background, its QML engine of its own.
#include "testplugins.h"

#include <geokit/items/quickmapitembase.h>
#include <geokit/items/quickmapitemview.h>
#include <geokit/mapping/geotiledmap.h>
#include <geokit/quick/quickmap.h>

#include <QApplication>
#include <QPointingDevice>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

using geokit::QuickMap;

namespace {

// A page host as the program makes them. A QQuickWidget takes no touch
// events unless told to: without them no pinch reaches the page.
struct Page
{
    // The widget makes its own QML engine, so every Page has a separate one. Destroying the Page
    // takes widget, engine and items with it.
    std::unique_ptr<QQuickWidget> widget = std::make_unique<QQuickWidget>();

    Page()
    {
        widget->setAttribute(Qt::WA_AcceptTouchEvents);
        // This and the transparent clear colour belong together: where the page draws nothing, a
        // grabbed pixel must have alpha 0, which the opacity mask test reads.
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setClearColor(Qt::transparent);
        // The pages give their root no size; it takes the widget's 600 by 400, so the pixel (300,
        // 200) is the middle of every page.
        widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget->resize(600, 400);
    }

    // Builds a page from text. The URL only names the source in messages and serves as base for
    // relative paths; no such file has to exist.
    bool load(const QByteArray &qml)
    {
        QQmlComponent component(widget->engine());
        component.setData(qml, QUrl(QStringLiteral("file:///page.qml")));
        return finish(component);
    }

    bool loadFile(const QString &path)
    {
        QQmlComponent component(widget->engine(), QUrl::fromLocalFile(path));
        return finish(component);
    }

    // Shared end of both loaders. Returns true only once the window is exposed, as events and
    // grabs before that would not be reliable. If the QML fails to compile or its root is not an
    // item, the errors are printed and the page stays empty, so root() and map() must not be used.
    bool finish(QQmlComponent &component)
    {
        auto *root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            qWarning() << component.errors();
            return false;
        }
        widget->setContent(component.url(), &component, root);
        widget->show();
        return QTest::qWaitForWindowExposed(widget.get());
    }

    QQuickItem *root() const { return widget->rootObject(); }
    QuickMap *map() const
    {
        // Most pages have the Map as root, which findChild would not return because it searches
        // descendants only; the masked page has it deeper down.
        auto *map = qobject_cast<QuickMap *>(root());
        return map ? map : root()->findChild<QuickMap *>();
    }
    // Looks up by objectName, not by QML id, and returns null if there is no such descendant of
    // type T.
    template<typename T = QQuickItem>
    T *item(const char *name) const
    {
        return root()->findChild<T *>(QString::fromLatin1(name));
    }
    // Renders a frame before reading it, so it also brings item positions up to date. Callers use
    // widget points as pixel indexes, which presumes a device pixel ratio of 1.
    QImage grab() const { return widget->grabFramebuffer(); }
    // A point of the map in the widget.
    QPoint at(const QGeoCoordinate &coordinate) const
    {
        // Computed afresh from the current view, so after the map moves the same coordinate gives
        // its new pixel.
        return map()->mapToItem(root(), map()->fromCoordinate(coordinate)).toPoint();
    }
};

// Compares each channel on its own and ignores alpha. With the default tolerance a red of 200
// matches 230, while 199 does not.
bool near(const QColor &a, const QColor &b, int tolerance = 30)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// TestTileFetcher's colours of a plain tile of that zoom level.
bool plainAt(const QColor &c, int zoom)
{
    // The hue tells the level and the two brightness values are both accepted. Zoom 9 gives hue
    // 423 % 360 = 63 and zoom 10 gives 470 % 360 = 110, far enough apart that the tight tolerance
    // of 6 rejects tiles left from the level before.
    return near(c, QColor::fromHsv((zoom * 47) % 360, 200, 230), 6)
           || near(c, QColor::fromHsv((zoom * 47) % 360, 200, 150), 6);
}

// True once the view is covered by tiles of its own level. It returns false while there is no
// tiled map yet, so it can be polled right after loading.
bool allTilesDrawn(const QuickMap *map)
{
    auto *tiled = qobject_cast<geokit::GeoTiledMap *>(map->map());
    if (!tiled)
        return false;
    const QList<geokit::GeoTiledMap::TileDraw> draws = tiled->tileDraws();
    for (const geokit::GeoTiledMap::TileDraw &draw : draws) {
        // A tile of another level drawn in place of a wanted one means that loading is not done.
        if (draw.spec.zoom() != tiled->tileZoomLevel())
            return false;
    }
    // The empty check matters: with nothing visible and nothing drawn, the counts would match as 0
    // and 0.
    return !draws.isEmpty() && draws.size() == tiled->visibleTiles().size();
}

// The map page's zoom about a point: the coordinate under it stays there.
const char zoomAtPoint[] = R"(
    function zoomAtPoint(z, point) {
        var before = map.toCoordinate(point)
        map.zoomLevel = z
        var after = map.toCoordinate(point)
        if (before.isValid && after.isValid)
            map.center = QtPositioning.coordinate(map.center.latitude + before.latitude - after.latitude,
                                                  map.center.longitude + before.longitude - after.longitude)
    })";

} // namespace

// A list of zones the way the tile plug-in's QML singleton offers them: a
// list of maps.
class ZoneSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList zones READ zones NOTIFY zonesChanged)

public:
    QVariantList zones() const { return m_zones; }
    void setZones(const QVariantList &zones)
    {
        m_zones = zones;
        // Emitted on each call, even for an equal list. The signal makes QML bindings that read
        // zones run again.
        Q_EMIT zonesChanged();
    }
    // The keys are what the page reads: the filter compares map, and the delegate takes its
    // corners from the four others through modelData.
    static QVariantMap zone(const QString &map, double north, double west, double south, double east)
    {
        return {{"map", map}, {"north", north}, {"west", west}, {"south", south}, {"east", east}};
    }

Q_SIGNALS:
    void zonesChanged();

private:
    QVariantList m_zones;
};

class tst_MapPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mapUnderOpacityMask();
    void twoMapsTwoEngines();
    void tapHandlerAboveLowMouseArea();
    void wheelZoomsAboutThePointer();
    void groupAsComponentRoot();
    void itemViewOverListOfMaps();
    void pinchThroughTouchArea();

private:
    // Made in initTestCase and kept as a member, so it lasts through all the tests.
    std::unique_ptr<GeoPluginFolder> m_plugins;
};

void tst_MapPages::initTestCase()
{
    m_plugins = std::make_unique<GeoPluginFolder>(QStringList {"geokittestprovider1"});
}

void tst_MapPages::mapUnderOpacityMask()
{
    Page page;
    // The content item is invisible and reaches the screen only as the source of the mask, so the
    // map has to load and render although it is hidden. The second map type is chosen because the
    // checks below expect plain coloured tiles.
    QVERIFY(page.load(R"(
import QtQuick
import QtPositioning
import Qt5Compat.GraphicalEffects
import GeoKit
Rectangle {
    color: "transparent"
    Item {
        id: content
        anchors.fill: parent
        visible: false
        Map {
            anchors.fill: parent
            plugin: Plugin { name: "geokittest" }
            center: QtPositioning.coordinate(20, 30)
            zoomLevel: 5
            Component.onCompleted: activeMapType = supportedMapTypes[1]
            MapCircle {
                objectName: "circle"
                center: QtPositioning.coordinate(22, 28)
                radius: 80000
                color: "#ff0000"
                border.width: 0
            }
        }
    }
    Rectangle { id: roundCorners; anchors.fill: parent; radius: 40; visible: false }
    OpacityMask { anchors.fill: parent; source: content; maskSource: roundCorners }
})"));
    QuickMap *map = page.map();
    QTRY_VERIFY(allTilesDrawn(map));
    // The comma expression below grabs a new frame on each try. The frame that passed stays in
    // image for the checks after it.
    QImage image;
    // Every tile drawn, through the mask: the middle and a point near each
    // side.
    QTRY_VERIFY_WITH_TIMEOUT((image = page.grab(), plainAt(image.pixelColor(300, 200), 5)
                                                       && plainAt(image.pixelColor(50, 200), 5)
                                                       && plainAt(image.pixelColor(550, 200), 5)),
                             10000);
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(22, 28))), Qt::red));
    // The rounded corners are cut away.
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    // With a radius of 40 the arc here is centred on (560, 360), about 54 pixels away, so this
    // pixel lies outside the rounded shape. Alpha 0 also shows that the widget itself paints no
    // background.
    QCOMPARE(qAlpha(image.pixel(598, 398)), 0);
}

void tst_MapPages::twoMapsTwoEngines()
{
    const QByteArray qml = R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    plugin: Plugin { name: "geokittest" }
    center: QtPositioning.coordinate(-33.9, 151.2)
    zoomLevel: 9
    Component.onCompleted: activeMapType = supportedMapTypes[1]
})";
    // On the heap so that this page can be destroyed halfway, while the second lives to the end of
    // the test.
    auto first = std::make_unique<Page>();
    Page second;
    QVERIFY(first->load(qml));
    QVERIFY(second.load(qml));
    QVERIFY(first->widget->engine() != second.widget->engine());
    // The mapping engines must be separate too, or the end of one page could take away what the
    // other still fetches with.
    QVERIFY(first->map()->engine() != second.map()->engine());
    QTRY_VERIFY(allTilesDrawn(first->map()));
    QTRY_VERIFY(allTilesDrawn(second.map()));
    QTRY_VERIFY(plainAt(first->grab().pixelColor(300, 200), 9));
    QTRY_VERIFY(plainAt(second.grab().pixelColor(300, 200), 9));

    // One page goes; the other goes on fetching and drawing.
    first.reset();
    QuickMap *map = second.map();
    // Moving away and changing the level makes the map need tiles it has not drawn yet, so drawing
    // the old ones again is not enough to pass.
    map->pan(900, 0);
    map->setZoomLevel(10);
    QTRY_VERIFY(allTilesDrawn(map));
    QImage image;
    // The middle and two opposite corners must show the hue of zoom 10; leftovers of zoom 9 would
    // not match.
    QTRY_VERIFY((image = second.grab(), plainAt(image.pixelColor(300, 200), 10) && plainAt(image.pixelColor(20, 20), 10)
                                            && plainAt(image.pixelColor(580, 380), 10)));
}

void tst_MapPages::tapHandlerAboveLowMouseArea()
{
    Page page;
    // The marker's TapHandler sits far above the map, while the MouseArea lies at z -1 and fills
    // it. Both cover the marker's pixel, so the counters tell which of them took a click.
    QVERIFY(page.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    id: map
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(43.6, 1.44)
    zoomLevel: 12
    property int taps: 0
    property int areaClicks: 0
    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        onClicked: map.areaClicks++
    }
    MapQuickItem {
        coordinate: QtPositioning.coordinate(43.61, 1.46)
        anchorPoint.x: 8
        anchorPoint.y: 8
        z: 10001
        sourceItem: Rectangle {
            width: 16; height: 16; radius: 8
            color: "#222222"
            TapHandler { onTapped: map.taps++ }
        }
    }
})"));
    QuickMap *map = page.map();
    // The image is not needed. Rendering once puts the marker at its place before it is clicked.
    page.grab();
    QTest::mouseClick(page.widget.get(), Qt::LeftButton, {}, page.at(QGeoCoordinate(43.61, 1.46)));
    QTRY_COMPARE(map->property("taps").toInt(), 1);
    // The tap must not fall through to the area below as well.
    QCOMPARE(map->property("areaClicks").toInt(), 0);
    // Elsewhere, the mouse area below everything has the click.
    QTest::mouseClick(page.widget.get(), Qt::LeftButton, {}, QPoint(40, 40));
    QTRY_COMPARE(map->property("areaClicks").toInt(), 1);
    QCOMPARE(map->property("taps").toInt(), 1);
}

void tst_MapPages::wheelZoomsAboutThePointer()
{
    Page page;
    // The helper text is spliced into the body of the Map and becomes one of its functions. The
    // bearing of 20 turns the screen axes away from north and east, so the point is held on a
    // rotated map as well.
    QVERIFY(page.load(QByteArray(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    id: map
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(43.6, 1.44)
    zoomLevel: 10
    bearing: 20
    MouseArea {
        anchors.fill: parent
        z: -1
        onWheel: function(wheel) {
            var z = map.zoomLevel + (wheel.angleDelta.y > 0 ? 1 : -1)
            zoomAtPoint(Math.max(1, Math.min(20, z)), Qt.point(wheel.x, wheel.y))
        }
    }
)") + zoomAtPoint + R"(
})"));
    QuickMap *map = page.map();
    // The cases build on each other: the zoom goes from 10 to 11, to 12 and back to 11, each time
    // about another point. The page uses only the sign of the delta.
    for (const auto &[where, delta, zoom] :
         {std::tuple {QPoint(150, 100), 120, 11.0}, std::tuple {QPoint(480, 330), 120, 12.0},
          std::tuple {QPoint(100, 350), -120, 11.0}}) {
        // Has to be read before the event, as it is the coordinate that should stay under the
        // pointer.
        const QGeoCoordinate under = map->toCoordinate(where);
        QWheelEvent wheel(where, page.widget->mapToGlobal(where), QPoint(), QPoint(0, delta), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the new zoom can be compared without waiting.
        QApplication::sendEvent(page.widget.get(), &wheel);
        QCOMPARE(map->zoomLevel(), zoom);
        // The page corrects the centre by a difference in degrees, so a small drift on screen is
        // accepted, up to half a pixel.
        QVERIFY2(QLineF(map->fromCoordinate(under), where).length() < 0.5,
                 qPrintable(
                     QStringLiteral("%1,%2").arg(map->fromCoordinate(under).x()).arg(map->fromCoordinate(under).y())));
    }
}

void tst_MapPages::groupAsComponentRoot()
{
    Page page;
    // TEST_DATA_DIR must be a macro that expands to a string literal, since it is joined with the
    // path at compile time.
    QVERIFY(page.loadFile(QStringLiteral(TEST_DATA_DIR "/pages/GroupScene.qml")));
    QuickMap *map = page.map();
    QQuickItem *group = page.item("group");
    QVERIFY(group);
    // Items nested in the group must still find the map around it, though the group stands between
    // them and the map.
    for (const char *name : {"footprint", "ray", "carrier"})
        QCOMPARE(page.item<geokit::QuickMapItemBase>(name)->quickMap(), map);
    const QImage image = page.grab();
    // Red over the map's grey inside the footprint, the carrier's blue on
    // its coordinate.
    const QColor inside = image.pixelColor(page.at(QGeoCoordinate(43.61, 1.45)));
    // Over a grey, whose channels are equal, red can lead green only if the footprint is drawn.
    // Comparing channels avoids fixing the exact blend.
    QVERIFY2(inside.red() > inside.green() + 40, qPrintable(inside.name()));
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(43.55, 1.30))), QColor("#1e90ff")));

    // The group follows the view.
    map->setCenter(QGeoCoordinate(43.56, 1.32));
    const QImage moved = page.grab();
    QVERIFY(near(moved.pixelColor(page.at(QGeoCoordinate(43.55, 1.30))), QColor("#1e90ff")));
    // Hidden with the group.
    group->setVisible(false);
    // With the group hidden, the carrier's place shows the bare map grey again.
    QVERIFY(near(page.grab().pixelColor(page.at(QGeoCoordinate(43.55, 1.30))), QColor(230, 230, 230), 4));
}

void tst_MapPages::itemViewOverListOfMaps()
{
    ZoneSource source;
    // Two zones belong to standard and one to opentopomap, so the filter on the page first lets
    // two through.
    source.setZones({ZoneSource::zone("standard", 43.70, 1.30, 43.65, 1.38),
                     ZoneSource::zone("opentopomap", 43.60, 1.30, 43.55, 1.38),
                     ZoneSource::zone("standard", 43.60, 1.50, 43.55, 1.58)});
    Page page;
    // Must be set before loading, because the model binding reads zoneSource as the page is
    // created. The source is declared before the page and so outlives it.
    page.widget->rootContext()->setContextProperty(QStringLiteral("zoneSource"), &source);
    // The filter returns a new array each time zones or currentMap changes. The view therefore
    // gets a whole new model and has to keep the items it can still use.
    QVERIFY(page.load(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    id: map
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(43.62, 1.44)
    zoomLevel: 10
    property string currentMap: "standard"
    MapItemView {
        objectName: "zones"
        model: zoneSource.zones.filter(function(zone) { return zone.map === map.currentMap })
        delegate: MapRectangle {
            topLeft: QtPositioning.coordinate(modelData.north, modelData.west)
            bottomRight: QtPositioning.coordinate(modelData.south, modelData.east)
            color: "#5ce1ff"
            border.width: 0
        }
    }
})"));
    auto *view = page.item<geokit::QuickMapItemView>("zones");
    // Delegates exist as soon as the page is loaded, so no wait is needed.
    QCOMPARE(view->delegateItems().size(), 2);
    QImage image = page.grab();
    // The middle of the first zone: 43.675 lies halfway between 43.70 and 43.65, and 1.34 halfway
    // between 1.30 and 1.38.
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(43.675, 1.34))), QColor("#5ce1ff"), 8));
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(43.575, 1.54))), QColor("#5ce1ff"), 8));
    // The middle of the opentopomap zone, which is filtered out, so the map's grey shows.
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(43.575, 1.34))), QColor(230, 230, 230), 4));

    // A zone more: the items there stay, one is added.
    const QPointer<QQuickItem> firstZone = view->delegateItems().at(0);
    // This is a copy; appending to it changes nothing on the page until setZones stores it and
    // emits the signal.
    QVariantList zones = source.zones();
    zones.append(ZoneSource::zone("standard", 43.52, 1.40, 43.50, 1.45));
    source.setZones(zones);
    QCOMPARE(view->delegateItems().size(), 3);
    // The same object as before, not a new one in its place.
    QCOMPARE(view->delegateItems().at(0), firstZone.data());
    image = page.grab();
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(43.51, 1.425))), QColor("#5ce1ff"), 8));

    // Another map's zones.
    page.map()->setProperty("currentMap", QStringLiteral("opentopomap"));
    QCOMPARE(view->delegateItems().size(), 1);
    // Going from three zones to one keeps the first item and gives it the other map's zone. The
    // QPointer would be null had the item been destroyed.
    QTRY_VERIFY(!firstZone.isNull() && view->delegateItems().at(0) == firstZone.data());
    image = page.grab();
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(43.575, 1.34))), QColor("#5ce1ff"), 8));
    // The reused item has left its old place, so it took over the new corners.
    QVERIFY(near(image.pixelColor(page.at(QGeoCoordinate(43.675, 1.34))), QColor(230, 230, 230), 4));
}

void tst_MapPages::pinchThroughTouchArea()
{
    Page page;
    // The page notes distance and zoom when both points are down, then derives each new zoom from
    // that start and not from the last step, so errors do not add up. A moved middle pans the map
    // as well.
    QVERIFY(page.load(QByteArray(R"(
import QtQuick
import QtPositioning
import GeoKit
Map {
    id: map
    plugin: Plugin { name: "geokittest"; PluginParameter { name: "replies"; value: "pending" } }
    center: QtPositioning.coordinate(43.6, 1.44)
    zoomLevel: 10
    MultiPointTouchArea {
        id: touch
        anchors.fill: parent
        minimumTouchPoints: 2
        maximumTouchPoints: 2
        mouseEnabled: false
        touchPoints: [TouchPoint { id: one }, TouchPoint { id: two }]
        property real startDistance: 0
        property real startZoom: 0
        property point last
        function middle() { return Qt.point((one.x + two.x) / 2, (one.y + two.y) / 2) }
        function distance() { return Math.hypot(one.x - two.x, one.y - two.y) }
        onPressed: {
            if (one.pressed && two.pressed && startDistance === 0 && distance() > 0) {
                startDistance = distance()
                startZoom = map.zoomLevel
                last = middle()
            }
        }
        onUpdated: {
            if (startDistance <= 0 || distance() <= 0)
                return
            zoomAtPoint(startZoom + Math.log2(distance() / startDistance), middle())
            var now = middle()
            if (now.x !== last.x || now.y !== last.y) {
                map.center = map.toCoordinate(Qt.point(map.width / 2 + last.x - now.x, map.height / 2 + last.y - now.y))
                last = now
            }
        }
        onReleased: startDistance = 0
        onCanceled: startDistance = 0
    }
)") + zoomAtPoint + R"(
})"));
    QuickMap *map = page.map();
    // The middle between the two fingers pressed below, at x 200 and 300, read before the gesture
    // changes the view.
    const QGeoCoordinate under = map->toCoordinate(QPointF(250, 200));
    QPointingDevice *screen = QTest::createTouchDevice();
    // Each sequence is sent when the temporary object is destroyed at the end of the statement, so
    // both presses arrive in one event. The starting distance is 100.
    QTest::touchEvent(page.widget.get(), screen).press(0, QPoint(200, 200)).press(1, QPoint(300, 200));
    // The fingers spread to twice their distance about the same middle.
    QTest::touchEvent(page.widget.get(), screen).move(0, QPoint(175, 200)).move(1, QPoint(325, 200));
    // The distance goes from 100 to 150 and then to 200, which gives 10 + log2(200 / 100) = 11.
    QTest::touchEvent(page.widget.get(), screen).move(0, QPoint(150, 200)).move(1, QPoint(350, 200));
    // Release sets startDistance back to 0, without which the page would not take up a later
    // pinch.
    QTest::touchEvent(page.widget.get(), screen).release(0, QPoint(150, 200)).release(1, QPoint(350, 200));
    QVERIFY2(std::abs(map->zoomLevel() - 11) < 1e-9, qPrintable(QString::number(map->zoomLevel())));
    // Both fingers moved by the same amount in opposite directions, so the middle never left (250,
    // 200) and its coordinate must still be there.
    QVERIFY(QLineF(map->fromCoordinate(under), QPointF(250, 200)).length() < 0.5);
}

// Widgets need a QApplication, which this macro creates when QtWidgets is in use.
QTEST_MAIN(tst_MapPages)
#include "tst_mappages.moc"
