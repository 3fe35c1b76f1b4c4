// The tile plug-in as the program meets it: the built library found by GeoKit
// through its metadata, its QML singleton, and a map showing tiles from a
// local tile server, then from the store alone.
#include "logcapture.h"
#include "tileserverpeer.h"

#include <geokit/providers/geomappingmanagerengine.h>
#include <geokit/providers/geoserviceprovider.h>
#include <geokit/providers/geoserviceproviderfactory.h>
#include <geokit/quick/quickmap.h>

#include <testfiles.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <screenshotpath.h>

using geokit::GeoServiceProvider;

namespace {

const QString pluginFile = QStringLiteral(ORVANTA_BINARY_DIR "/plugins/geoservices/libqtgeoservices_tessera.so");
// Tile (x, y) takes entry (x + y) % 4, so the 4 by 4 grid holds four tiles of each format; tile
// (1, 2), for example, is WebP.
const QStringList formats = {"png", "jpg", "gif", "webp"};
// A level has 2^zoom tiles a side, so changing this also means changing the loops that run from 0
// to 3 and the 1024-pixel world below.
constexpr int zoom = 2;
// The operator's screen.
const QSize viewSize(1366, 768);
// Centre (0, 0) at zoom 2: the 1024-pixel world's centre sits in the middle
// of the view, so tile (x, y) of zoom 2 starts at tileOrigin + (x*256, y*256).
const QPoint tileOrigin(viewSize.width() / 2 - 512, viewSize.height() / 2 - 512);

// Tiles X0..X1 by Y0..Y1 of level Z on screen.
QRect tilesOnScreen(int z, int x0, int x1, int y0, int y1)
{
    // A tile is 256 pixels wide at level 2 and 128 at level 3. With tileOrigin at (171, -128),
    // tile (1, 1) of level 2 starts at (427, 128), and tiles 4..5 by 5 of level 3 cover 256 by 128
    // pixels from (683, 512). Both ends of a range count, hence the + 1.
    const int side = 1024 >> z;
    return QRect(tileOrigin + QPoint(x0 * side, y0 * side), QSize((x1 - x0 + 1) * side, (y1 - y0 + 1) * side));
}

QColor tileColor(int x, int y)
{
    // Indexes 0 to 15 give hues 0 to 330 in steps of 22, which stays below the limit of 360 and
    // gives every tile of the grid its own hue.
    return QColor::fromHsv((x * 4 + y) * 22, 200, 220);
}

bool near(const QColor &a, const QColor &b)
{
    // Applied to each channel by itself, leaving room for the losses of the compressed formats; a
    // difference of exactly 40 still passes.
    constexpr int tolerance = 40;
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The mean colour around a point: GIF tiles come dithered.
QColor meanColor(const QImage &image, const QPoint &centre)
{
    // Averages 16 by 16 pixels, from 8 before the centre to 7 after it. The caller must keep the
    // centre at least 8 pixels inside the image, which showGrid() checks for its probes.
    constexpr int half = 8;
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = centre.y() - half; y < centre.y() + half; ++y) {
        for (int x = centre.x() - half; x < centre.x() + half; ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    return QColor(r / n, g / n, b / n);
}

QObject *createQml(QQmlEngine &engine, const QByteArray &qml)
{
    QQmlComponent component(&engine);
    // The URL only serves as the base address and in error messages; the file need not exist.
    component.setData(qml, QUrl(QStringLiteral("file:///scene.qml")));
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errors();
    // The caller owns the object and must destroy it before the engine, which is why the tests
    // declare the engine first. On failure this is null and the errors are in the log.
    return object;
}

} // namespace

class tst_TesseraPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void foundThroughItsMetadata();
    void singletonRegisteredWhenTheLibraryLoads();
    void servicesNotOffered();
    void eachQmlEngineHasItsOwnBridge();
    void eachPluginElementHasItsOwnEngine();
    void mapShowsTilesFromServerThenStore();
    void offlineZonesDrawnOverTheirTiles();

private:
    // A map of the tile server's grid (the page PAGE of the test data), once
    // every tile on screen outside COVERED shows its colour; the view is
    // grabbed into SHOT.
    bool showGrid(QQuickView &view, QImage *shot, const QString &page = QStringLiteral("gridmap.qml"),
                  const QList<QRect> &covered = {});

    // Covers the run from initTestCase() to cleanupTestCase(), so that a registration message is
    // counted whichever test causes it.
    std::unique_ptr<LogCapture> m_log;
    QTemporaryDir m_cwd;
    QTemporaryDir m_served;
    // Shared by the tests: tiles stored by one map are still there for the next, and the last test
    // deletes one of them.
    QTemporaryDir m_store;
    TileServerPeer m_server;
};

void tst_TesseraPlugin::initTestCase()
{
    // Capturing starts before anything can load the library, because its registration message
    // appears at load.
    m_log = std::make_unique<LogCapture>();
    QVERIFY2(QFile::exists(pluginFile), qPrintable(pluginFile));
    QCoreApplication::addLibraryPath(QStringLiteral(ORVANTA_BINARY_DIR "/plugins"));
    // A scratch current folder, which the plug-in must leave alone.
    QVERIFY(QDir::setCurrent(m_cwd.path()));

    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const QString format = formats.at((x + y) % 4);
            const QByteArray tile = makeTile(format, tileColor(x, y),
                                             QStringLiteral("%1/%2/%3 %4").arg(zoom).arg(x).arg(y).arg(format));
            QVERIFY(!tile.isEmpty());
            // The file is named .png whatever its format, so tile (1, 2) is WebP data under
            // 2/1/2.png. The map therefore has to go by the content and not by the suffix.
            QVERIFY(TestFiles::write(m_served.filePath(QStringLiteral("tiles/%1/%2/%3.png").arg(zoom).arg(x).arg(y)),
                                     tile));
        }
    }
    // The server must run before the catalogue is built, since the row below takes the server's
    // address from it.
    QVERIFY(m_server.start(m_served.path()));

    // The catalogue of the map's storage root names the local server.
    const QJsonObject row {
        {"id", "localgrid"},
        {"doc", QJsonObject {{"name", "localgrid"}, {"url", m_server.url("/tiles/{z}/{x}/{y}.png")}}}};
    const QJsonObject table {{"name", "maps"}, {"rows", QJsonArray {row}}, {"count", 1}};
    // Written in the layout of the store's table files, before any provider opens this root.
    QVERIFY(TestFiles::write(m_store.filePath(QStringLiteral("maps.json")), QJsonDocument(table).toJson()));
}

void tst_TesseraPlugin::cleanupTestCase()
{
    m_log.reset();
}

void tst_TesseraPlugin::foundThroughItsMetadata()
{
    QVERIFY(GeoServiceProvider::availableServiceProviders().contains(QStringLiteral("tessera")));
    // QPluginLoader reads the metadata without loading the library. The next test depends on that,
    // as it expects no registration message so far.
    const QJsonObject data = QPluginLoader(pluginFile).metaData();
    QCOMPARE(data.value(QStringLiteral("IID")).toString(), QStringLiteral(GeoServiceProviderFactory_iid));
    QCOMPARE(data.value(QStringLiteral("className")).toString(), QStringLiteral("TesseraPluginFactory"));
    const QJsonObject expected {{"Keys", QJsonArray {"tessera"}},
                                {"Provider", "tessera"},
                                {"Version", 1},
                                {"Experimental", false},
                                {"Features", QJsonArray {"OnlineMappingFeature"}},
                                {"Vendor", "Plexum TileServer"}};
    // The whole object is compared, so a key added to the plug-in's metadata has to be added here
    // as well.
    QCOMPARE(data.value(QStringLiteral("MetaData")).toObject(), expected);
}

void tst_TesseraPlugin::singletonRegisteredWhenTheLibraryLoads()
{
    const QString registered = QStringLiteral("[TesseraPluginFactory] registered Tessera QML singleton");
    // Holds only while no earlier test loads the library. Test functions run in the order of their
    // declaration, so one that opens the provider belongs after this one.
    QCOMPARE(m_log->count(registered), 0);
    // As the map widgets do before they load a page that imports Tessera.
    QPluginLoader loader(pluginFile);
    // load() alone, without asking for the factory object, must be enough to register the
    // singleton.
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QCOMPARE(m_log->count(registered), 1);

    QQmlEngine engine;
    std::unique_ptr<QObject> object(createQml(engine,
                                              "import QtQml\nimport Tessera 1.0\n"
                                              "QtObject { property int count: Tessera.maps.length }"));
    QVERIFY(object);
    // Ties the length of Tessera.maps to exactly 34, so a change in the number of entries has to
    // be made here too.
    QCOMPARE(object->property("count").toInt(), 34);

    GeoServiceProvider first(QStringLiteral("tessera"), {{"storageRoot", m_store.path()}});
    GeoServiceProvider second(QStringLiteral("tessera"), {{"storageRoot", m_store.path()}});
    // Asking for both engines makes the factory do its work twice, and the message count below
    // must still be 1.
    QVERIFY(first.mappingEngine());
    QVERIFY(second.mappingEngine());
    QCOMPARE(m_log->count(registered), 1);
}

void tst_TesseraPlugin::servicesNotOffered()
{
    GeoServiceProvider provider(QStringLiteral("tessera"));
    QVERIFY(!provider.geocodingManager());
    // The error belongs to the call before it, so the manager has to be asked for first.
    QCOMPARE(provider.error(), GeoServiceProvider::NotSupportedError);
    QCOMPARE(provider.errorString(), QStringLiteral("Tessera plugin does not provide geocoding."));

    QPluginLoader loader(pluginFile);
    // The plug-in loader keeps ownership of this object, so it is not deleted here. Calling the
    // factory directly reaches the error arguments that the provider would otherwise handle.
    auto *factory = qobject_cast<geokit::GeoServiceProviderFactory *>(loader.instance());
    QVERIFY(factory);
    GeoServiceProvider::Error error = GeoServiceProvider::NoError;
    QString text;
    QVERIFY(!factory->createRoutingManagerEngine({}, &error, &text));
    QCOMPARE(error, GeoServiceProvider::NotSupportedError);
    QCOMPARE(text, QStringLiteral("Tessera plugin does not provide routing."));
    QVERIFY(!factory->createPlaceManagerEngine({}, &error, &text));
    // The string still held the routing text, so this also shows that the second call overwrote
    // it.
    QCOMPARE(text, QStringLiteral("Tessera plugin does not provide places."));
    // Both error pointers may be null; the call must still return null without writing through
    // them.
    QVERIFY(!factory->createPlaceManagerEngine({}, nullptr, nullptr));
}

void tst_TesseraPlugin::eachQmlEngineHasItsOwnBridge()
{
    const QByteArray qml = "import QtQml\nimport Tessera 1.0\nQtObject { property QtObject bridge: Tessera }";
    QQmlEngine one;
    QQmlEngine two;
    std::unique_ptr<QObject> a(createQml(one, qml));
    std::unique_ptr<QObject> b(createQml(two, qml));
    // A second object from engine "one": it has to share the bridge of the first, whereas the
    // object from engine "two" gets another.
    std::unique_ptr<QObject> c(createQml(one, qml));
    QVERIFY(a && b && c);
    QObject *bridgeA = a->property("bridge").value<QObject *>();
    QVERIFY(bridgeA);
    QCOMPARE(QString::fromLatin1(bridgeA->metaObject()->className()), QStringLiteral("TesseraQmlBridge"));
    QVERIFY(bridgeA != b->property("bridge").value<QObject *>());
    QCOMPARE(bridgeA, c->property("bridge").value<QObject *>());
}

void tst_TesseraPlugin::eachPluginElementHasItsOwnEngine()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Both maps live in one QML engine and use the same storage root, so only their Plugin
    // elements set them apart. The single arg() call fills both places marked %1.
    component.setData(QStringLiteral(R"(
import QtQuick
import GeoKit
Item {
    width: 400; height: 300
    property var styles: [one.activeMapType.metadata.style, two.activeMapType.metadata.style]
    Map {
        id: one
        width: 200; height: 300
        plugin: Plugin { name: "tessera"; PluginParameter { name: "storageRoot"; value: "%1" }
                         PluginParameter { name: "defaultMap"; value: "LocalGrid" } }
    }
    Map {
        id: two
        x: 200; width: 200; height: 300
        plugin: Plugin { name: "tessera"; PluginParameter { name: "storageRoot"; value: "%1" }
                         PluginParameter { name: "defaultMap"; value: "otherone" } }
    }
})")
                          .arg(m_store.path())
                          .toUtf8(),
                      QUrl(QStringLiteral("file:///two.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // "LocalGrid" comes back as "localgrid", so the map name is lower-cased. "otherone" is not in
    // the catalogue written by initTestCase(), yet it is taken as the style.
    QCOMPARE(root->property("styles").toStringList(), QStringList({"localgrid", "otherone"}));
    const QList<geokit::QuickMap *> maps = root->findChildren<geokit::QuickMap *>();
    QCOMPARE(maps.size(), 2);
    QVERIFY(maps.at(0)->engine() && maps.at(1)->engine());
    QVERIFY(maps.at(0)->engine() != maps.at(1)->engine());
}

bool tst_TesseraPlugin::showGrid(QQuickView &view, QImage *shot, const QString &page, const QList<QRect> &covered)
{
    // The root item fills the view, which puts the map's centre in the middle of 1366 by 768
    // pixels; the positions from tileOrigin depend on that.
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(viewSize);
    // Must precede setSource(), which creates the root object and gives it these values.
    view.setInitialProperties({{QStringLiteral("storageRoot"), m_store.path()}});
    view.setSource(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/") + page));
    if (view.status() != QQuickView::Ready) {
        qWarning() << view.errors();
        return false;
    }
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;

    const auto everyTileShown = [&] {
        *shot = view.grabWindow();
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                // The probe lies 64 pixels into the tile from its top left corner. For row 0 that
                // is y = -128 + 64 = -64, off the screen, so those four tiles are skipped and the
                // other twelve are checked. The margin of 8 keeps the square of meanColor() inside
                // the image.
                const QPoint probe = tilesOnScreen(zoom, x, x, y, y).topLeft() + QPoint(64, 64);
                if (!shot->rect().adjusted(8, 8, -8, -8).contains(probe)
                    || std::any_of(covered.cbegin(), covered.cend(), [&](const QRect &r) { return r.contains(probe); }))
                    continue;
                // One wrong tile ends this attempt; qWaitFor() then runs the event loop and tries
                // again with a fresh grab, for up to a minute.
                if (!near(meanColor(*shot, probe), tileColor(x, y)))
                    return false;
            }
        }
        return true;
    };
    const bool shown = QTest::qWaitFor(everyTileShown, 60000);
    if (!shown)
        shot->save(screenshotPath(QStringLiteral("tessera-map-failed.png")));
    return shown;
}

void tst_TesseraPlugin::mapShowsTilesFromServerThenStore()
{
    // Taking the requests empties the list, so those counted below belong to this test's first
    // map.
    m_server.takeRequests();
    QImage shot;
    {
        // The inner block destroys the view together with its QML engine, so the second view
        // further down has to load its tiles anew.
        QQuickView view;
        QVERIFY(showGrid(view, &shot));
    }
    QVERIFY(shot.save(screenshotPath(QStringLiteral("tessera-map.png"))));

    // Every tile came from the server and went into the store.
    const QStringList requests = m_server.takeRequests();
    // Sixteen although showGrid() checks only twelve: row 0 reaches from y = -128 to 127, so its
    // lower half is visible and its tiles are needed too. More requests than that are accepted.
    QVERIFY2(requests.size() >= 16, qPrintable(requests.join(QLatin1Char('\n'))));
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const QString stored = m_store.filePath(
                QStringLiteral("maps/localgrid/%1/%2/%3.png").arg(zoom).arg(x).arg(y));
            QVERIFY2(QFile::exists(stored), qPrintable(stored));
        }
    }

    // With the server gone, a new map draws the same tiles from the store.
    QFile::rename(m_served.filePath(QStringLiteral("tiles")), m_served.filePath(QStringLiteral("gone")));
    {
        QQuickView view;
        QVERIFY(showGrid(view, &shot));
    }
    // The server still runs and only its tile folder was renamed, so a request would have been
    // recorded. An empty list means that the map did not even ask.
    QVERIFY(m_server.takeRequests().isEmpty());
}

// The singleton's zone bounds, drawn on the map, fall on the edges of the
// zone's tiles: the rectangles cover exactly those tiles of the grid. A zone
// removed while the map shows it leaves the map and takes its tiles from the
// store; the other zone stays.
void tst_TesseraPlugin::offlineZonesDrawnOverTheirTiles()
{
    const QRect level2 = tilesOnScreen(2, 1, 1, 1, 1);
    const QRect level3 = tilesOnScreen(3, 4, 5, 5, 5);
    QQuickView view;
    view.setInitialProperties({{QStringLiteral("storageRoot"), m_store.path()}});
    view.setSource(QUrl::fromLocalFile(QStringLiteral(TEST_DATA_DIR "/zonesmap.qml")));
    QVERIFY2(view.status() == QQuickView::Ready,
             qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    // showGrid() sets the source again and so replaces the root object. This pointer is used after
    // that because the singleton belongs to the view's engine, which stays.
    QObject *tessera = view.rootObject()->property("tessera").value<QObject *>();
    QVERIFY(tessera);
    // The bridge is called by method name, as its type is not included here. Its root must be the
    // map's, and must be set before the zones are stored.
    QMetaObject::invokeMethod(tessera, "setStorageRoot", Q_ARG(QString, m_store.path()));
    const QVariantList zones {
        QVariantMap {
            {"id", "one"}, {"map", "localgrid"}, {"zoom", 2}, {"minX", 1}, {"maxX", 1}, {"minY", 1}, {"maxY", 1}},
        QVariantMap {
            {"id", "two"}, {"map", "localgrid"}, {"zoom", 3}, {"minX", 4}, {"maxX", 5}, {"minY", 5}, {"maxY", 5}},
    };
    bool stored = false;
    // invokeMethod() returning true only says that the call was made; whether the zones were
    // accepted is in "stored".
    QVERIFY(
        QMetaObject::invokeMethod(tessera, "setOfflineZones", Q_RETURN_ARG(bool, stored), Q_ARG(QVariantList, zones)));
    QVERIFY(stored);

    QImage shot;
    // Of the probes, only that of tile (1, 1), at (491, 192), falls inside a zone. The level 3
    // zone starts at y = 512, below the probe of tile (2, 2) at y = 448, so that tile is still
    // checked.
    QVERIFY(showGrid(view, &shot, QStringLiteral("zonesmap.qml"), {level2, level3}));
    // The channels of tileColor() do not go below about 47, so a plain tile cannot have a grey
    // value under 30.
    const auto isBlack = [&shot](const QPoint &p) { return qGray(shot.pixel(p)) < 30; };
    const auto drawn = [&](const QList<QRect> &zonesOnScreen) {
        shot = view.grabWindow();
        for (const QRect &r : zonesOnScreen) {
            // Points 4 pixels inside the corners must be black, and further down points 4 pixels
            // outside must not be. Together they fix each corner to within 4 pixels without
            // depending on how the edge itself is drawn.
            const QRect inside = r.adjusted(4, 4, -4, -4);
            for (const QPoint &p :
                 {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight(), inside.center()}) {
                if (!isBlack(p))
                    return false;
            }
        }
        return true;
    };
    QVERIFY(QTest::qWaitFor([&] { return drawn({level2, level3}); }, 20000));
    QVERIFY(shot.save(screenshotPath(QStringLiteral("tessera-zones.png"))));
    // Just outside each rectangle, the tiles' own colours.
    for (const QRect &r : {level2, level3}) {
        const QRect outside = r.adjusted(-4, -4, 4, 4);
        for (const QPoint &p : {outside.topLeft(), outside.topRight(), outside.bottomLeft(), outside.bottomRight()})
            QVERIFY2(!isBlack(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    const QString ownTile = m_store.filePath(QStringLiteral("maps/localgrid/2/1/1.png"));
    // Tiles 4 and 5 by 5 of level 3 halve to tile (2, 2) of level 2, so this file lies under the
    // zone that stays. Both files must exist before the removal for the later checks to mean
    // anything.
    const QString sharedTile = m_store.filePath(QStringLiteral("maps/localgrid/2/2/2.png"));
    QVERIFY(QFile::exists(ownTile) && QFile::exists(sharedTile));
    bool removed = false;
    QVERIFY(QMetaObject::invokeMethod(tessera, "removeOfflineZone", Q_RETURN_ARG(bool, removed),
                                      Q_ARG(QString, QStringLiteral("one"))));
    QVERIFY(removed);
    // drawn() comes first because it grabs the new picture into "shot", which the colour check
    // then reads. Tile (1, 1) must show its colour again where the rectangle was.
    QTRY_VERIFY_WITH_TIMEOUT(drawn({level3}) && near(meanColor(shot, level2.center()), tileColor(1, 1)), 20000);
    QVERIFY(shot.save(screenshotPath(QStringLiteral("tessera-zone-removed.png"))));
    QVERIFY(!QFile::exists(ownTile));
    QVERIFY(QFile::exists(sharedTile)); // under zone "two" at level 2
}

// QQuickView needs a GUI application, so this test has to have a platform to draw on.
QTEST_MAIN(tst_TesseraPlugin)
#include "tst_tesseraplugin.moc"
