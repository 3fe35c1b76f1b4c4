// The offline-zone page as the operator meets it, on a real window with the
// built tile plug-in and a local tile server: a Shift-drag draws the pending
// zone, the form shows the plug-in's estimate, Start downloads the zone to
// its end, the zone reaches the zone list file and the plug-in's offline
// zones, and its badge deletes it. Also the page calls' failed values.
#include "tileserverpeer.h"

#include <map/offline/grabmapwidget.h>
#include <map/offline/mapgrabercontroller.h>
#include <map/offline/zoneconfigwidget.h>
#include <map/offline/zonecontroller.h>
#include <map/tiles/tilepluginlibrary.h>

#include <testfiles.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <screenshotpath.h>

namespace {

// Drives a real GrabMapWidget through mouse events, its form and its QML calls, and checks the
// results in the widgets, the signals and the files on disk. initTestCase writes a tile pyramid,
// starts the server on it and stores the single map "standard" before a test opens a page, and the
// functions that need a map wait for it by name. Server and store are shared by the test
// functions, while init and cleanup give each its own current folder. The depth below must suit
// the pyramid, the form's zoom and the tile folder checked after the download.
constexpr int topZoom = 4;
const QSize screenSize(1366, 768);

// Neighbouring tiles get different hues, so a picture shows where one ends. For z 2, x 3, y 1 the
// hue is 74 + 33 + 5 = 112; the remainder by 360 keeps it in the range fromHsv accepts.
QColor tileColor(int z, int x, int y)
{
    return QColor::fromHsv((z * 37 + x * 11 + y * 5) % 360, 90, 235);
}

} // namespace

class tst_GrabMapWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void drawDownloadAndDeleteAZone();
    void wheelZoomsAndDragPans();
    void pageCallsFailSafely_data();
    void pageCallsFailSafely();
    void overlaysAlongTopAndRight();
    void failedTerrainLayerShowsOnTheForm();

private:
    // A failed QVERIFY in here marks the test as failed but returns only from shoot, so the
    // calling test goes on.
    void shoot(GrabMapWidget &w, const QString &name);
    // The centre of the first zone badge's close button, in view coordinates.
    static QPoint badgeClose(GrabMapWidget &w);

    QString m_storageRoot;
    // Declared before m_server, so the folder is still there while the server is destroyed.
    QTemporaryDir m_served;
    QTemporaryDir m_seeded;
    TileServerPeer m_server;
    std::unique_ptr<QTemporaryDir> m_cwd;
};

void tst_GrabMapWidget::initTestCase()
{
    QCoreApplication::addLibraryPath(QStringLiteral(ORVANTA_BINARY_DIR "/plugins"));
    QVERIFY(writeTilePyramid(m_served.path(), topZoom, tileColor));
    QVERIFY(m_server.start(m_served.path()));

    // The plug-in seeds its built-in catalogue once per process, and its
    // addresses replace stored ones: that happens aside, in a store of no
    // page, so that the pages find the local maps written here.
    QVERIFY(TilePluginLibrary::placeStore(m_seeded.path()));
    // The page's store is the operator's, in this test's own home.
    m_storageRoot = MapGraberController().storageRoot();
    // This empties whatever folder the controller names, so the run needs a home without maps
    // worth keeping. It also succeeds when the folder does not exist yet.
    QVERIFY(QDir(m_storageRoot).removeRecursively());
    QVERIFY(QDir().mkpath(m_storageRoot));
    // The only map of the store: the tests compare the page's map list with exactly this name, so
    // a second row here would break them.
    const QJsonObject row {
        {"id", "standard"},
        {"doc", QJsonObject {{"name", "standard"}, {"url", m_server.url("/tiles/{z}/{x}/{y}.png")}}}};
    const QJsonObject table {{"name", "maps"}, {"rows", QJsonArray {row}}, {"count", 1}};
    QVERIFY(TestFiles::write(QDir(m_storageRoot).filePath("maps.json"), QJsonDocument(table).toJson()));
}

void tst_GrabMapWidget::init()
{
    // The zone list file lives in the current folder.
    m_cwd = std::make_unique<QTemporaryDir>();
    // A new, empty folder for each function means that no page finds the zone list of the test
    // before.
    QVERIFY(QDir::setCurrent(m_cwd->path()));
}

void tst_GrabMapWidget::cleanup()
{
    // The process leaves the folder before it is deleted; some platforms refuse to remove a
    // current folder, and others would leave the process in one that is gone.
    QDir::setCurrent(QDir::tempPath());
    m_cwd.reset();
}

// The page with the form over it, as the operator sees them.
void tst_GrabMapWidget::shoot(GrabMapWidget &w, const QString &name)
{
    QImage shot = w.grab().toImage();
    ZoneConfigWidget *form = w.zoneController()->form();
    if (form->isVisible()) {
        QPainter painter(&shot);
        // The form is a window of its own and so is missing from the page's picture. Its screen
        // position less that of the page's corner gives its place in it: a form at (900, 100) over
        // a page at (10, 30) is painted at (890, 70).
        painter.drawPixmap(form->pos() - w.mapToGlobal(QPoint()), form->grab());
    }
    QVERIFY(shot.save(screenshotPath(name)));
}

QPoint tst_GrabMapWidget::badgeClose(GrabMapWidget &w)
{
    QQuickItem *close = w.view()->rootObject()->findChild<QQuickItem *>("zoneBadgeClose");
    // (-1, -1) stands for no badge to click, which callers recognise by a negative x. A width of
    // zero counts too, as the item then has no area to hit.
    if (!close || !close->isVisible() || close->width() <= 0)
        return QPoint(-1, -1);
    return close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint();
}

void tst_GrabMapWidget::drawDownloadAndDeleteAZone()
{
    GrabMapWidget w;
    QVERIFY2(w.view()->rootObject(), "page not loaded");
    w.resize(screenSize);
    w.move(0, 0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE_WITH_TIMEOUT(w.currentMap(), QString("standard"), 30000);
    QCOMPARE(w.mapList(), QStringList({"standard"}));
    QTRY_VERIFY_WITH_TIMEOUT(tilesShown(w.grab().toImage()), 60000);
    shoot(w, "zonepage-1-map.png");

    // Shift-drag from south-east to north-west.
    ZoneController *zones = w.zoneController();
    QWidget *surface = w.view();
    const QPoint from(760, 420);
    const QPoint to(620, 300);
    QTest::mousePress(surface, Qt::LeftButton, Qt::ShiftModifier, from);
    // The moves go in steps of (-28, -24), from (732, 396) to exactly (620, 300), so the page sees
    // a drag and not a single jump.
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(surface, from + (to - from) * i / 5);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::ShiftModifier, to);
    // Four corners and the first one again, which closes the ring.
    QTRY_COMPARE(zones->pendingZone().size(), 5);
    const QVariantList ring = zones->pendingZone();
    // Always starting and ending at the north-west corner.
    const QGeoCoordinate nw = ring.first().value<QGeoCoordinate>();
    QCOMPARE(ring.last().value<QGeoCoordinate>(), nw);
    for (const QVariant &v : ring) {
        QVERIFY(v.value<QGeoCoordinate>().latitude() <= nw.latitude());
        QVERIFY(v.value<QGeoCoordinate>().longitude() >= nw.longitude());
    }

    ZoneConfigWidget *form = zones->form();
    QVERIFY(form->isVisible());
    // Without the terrain layer the result depends on the map's tiles alone.
    form->findChild<QCheckBox *>("checkBoxEnableElevation")->setChecked(false);
    form->findChild<QSpinBox *>("spinBoxZoomLevel")->setValue(topZoom);
    auto *name = form->findChild<QLineEdit *>("lineEditMapName");
    // The typed text has to replace the name already in the field, not extend it.
    name->selectAll();
    QTest::keyClicks(name, "Zone Atlantique");
    auto *estimate = form->findChild<QLabel *>("labelTileEstimates");
    QVERIFY2(estimate->text().startsWith("Cartes : "), qPrintable(estimate->text()));
    shoot(w, "zonepage-2-pending.png");

    // Both spies exist before the click, so no early signal is missed. The finished signal carries
    // the zone's id, whether it succeeded, and a message.
    QSignalSpy finished(&w, &GrabMapWidget::offlineDownloadFinished);
    QSignalSpy progress(&w, &GrabMapWidget::offlineDownloadProgress);
    QTest::mouseClick(form->findChild<QPushButton *>("pushButtonStart"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QVERIFY2(finished.at(0).at(1).toBool(), qPrintable(finished.at(0).at(2).toString()));
    QVERIFY(progress.count() >= 1);
    const QString id = finished.at(0).at(0).toString();

    // Stored in the zone list and its file, and in the plug-in's zones.
    QCOMPARE(zones->zoneList().size(), 1);
    QCOMPARE(zones->zoneId(0), id);
    QCOMPARE(zones->zoneMapName(0), QString("standard"));
    QVERIFY(zones->pendingZone().isEmpty());
    QVERIFY(QFile::exists(ZoneController::zoneFileName));
    QTRY_COMPARE(w.offlineZones().size(), 1);
    QCOMPARE(w.offlineZones().at(0).toMap().value("id").toString(), id);
    // The name the operator typed stays with the zone, in both lists.
    QCOMPARE(w.offlineZones().at(0).toMap().value("name").toString(), QString("Zone Atlantique"));
    QCOMPARE(zones->zoneName(0), QString("Zone Atlantique"));
    // The argument is not a listed map, yet the zone of "standard" is expected in the answer.
    QCOMPARE(w.offlineZonesForMap("other").size(), 1);
    QVERIFY(QFile::exists(QDir(m_storageRoot).filePath(QString("maps/standard/%1").arg(topZoom))));
    QTRY_VERIFY(badgeClose(w).x() >= 0);
    shoot(w, "zonepage-3-downloaded.png");

    // The badge deletes the zone.
    const QPoint close = badgeClose(w);
    // A click outside the view would miss the badge, and the wait below would then fail without
    // showing why.
    QVERIFY(w.view()->rect().contains(close));
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, close);
    QTRY_VERIFY(w.offlineZones().isEmpty());
    shoot(w, "zonepage-4-deleted.png");
}

// A delta of 120 is one notch of a usual wheel. sendEvent delivers at once, so the zoom can be
// compared right after the call.
static void wheel(QWidget *surface, const QPoint &at, int delta)
{
    QWheelEvent event(at, surface->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &event);
}

void tst_GrabMapWidget::wheelZoomsAndDragPans()
{
    GrabMapWidget w;
    w.resize(screenSize);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE_WITH_TIMEOUT(w.currentMap(), QString("standard"), 30000);
    MapGraberController *view = w.mapController();
    QWidget *surface = w.view();
    const QPoint centre(screenSize.width() / 2, screenSize.height() / 2);

    wheel(surface, centre, 120);
    QCOMPARE(view->zoomLevel(), 3.0);
    // 20 is the upper end: a notch in leaves it unchanged. From 1.5 a notch out stops at 1, and
    // one more there must not even emit the change signal.
    view->setZoomLevel(20);
    wheel(surface, centre, 120);
    QCOMPARE(view->zoomLevel(), 20.0);
    view->setZoomLevel(1.5);
    wheel(surface, centre, -120);
    QCOMPARE(view->zoomLevel(), 1.0);
    QSignalSpy zoom(view, &MapGraberController::zoomLevelChanged);
    wheel(surface, centre, -120);
    QCOMPARE(zoom.count(), 0);

    // Dragging west moves the centre east; read-only, the page ignores the mouse.
    view->setZoomLevel(5);
    // With 256-pixel tiles the world is 8192 pixels wide at zoom 5, so 100 pixels are about 4.4
    // degrees, well above the 1 degree asked for.
    const double longitude = view->mapCenter().longitude();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(surface, centre - QPoint(100, 0));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, centre - QPoint(100, 0));
    QTRY_VERIFY(view->mapCenter().longitude() > longitude + 1);
    view->setReadOnly(true);
    const QGeoCoordinate still = view->mapCenter();
    // Shift would start a zone and a plain drag would pan, so both the centre and the pending zone
    // are checked.
    QTest::mousePress(surface, Qt::LeftButton, Qt::ShiftModifier, centre);
    QTest::mouseMove(surface, centre - QPoint(100, 50));
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::ShiftModifier, centre - QPoint(100, 50));
    QCOMPARE(view->mapCenter(), still);
    QVERIFY(w.zoneController()->pendingZone().isEmpty());
}

void tst_GrabMapWidget::pageCallsFailSafely_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("count");
    QTest::newRow("no page") << QByteArray() << false << 0;
    // The answer's type has to be checked: a plain QVariant conversion would turn the non-empty
    // text "yes" into true.
    QTest::newRow("answers that are no boolean or number") << QByteArray(
        "import QtQuick\nItem { function removeOfflineZone(id) { return \"yes\" }\n"
        "function removeOfflineZonesFor(m, z) { return \"many\" } }")
                                                           << false << 0;
    QTest::newRow("real answers") << QByteArray(
        "import QtQuick\nItem { function removeOfflineZone(id) { return true }\n"
        "function removeOfflineZonesFor(m, z) { return 3 } }")
                                  << true << 3;
}

void tst_GrabMapWidget::pageCallsFailSafely()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, removed);
    QFETCH(int, count);
    GrabMapWidget w;
    QTemporaryDir dir;
    const QString file = dir.filePath("Page.qml");
    // The empty row becomes a file that does not parse, which leaves the view without a page.
    QVERIFY(TestFiles::write(file, page.isEmpty() ? QByteArray("not qml") : page));
    // Set before the page loads, as the warning may come from there. QTest fails a test whose
    // expected message never arrives, so each row must cause at least one.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    w.view()->setSource(QUrl::fromLocalFile(file));
    QCOMPARE(w.removeOfflineZone("z"), removed);
    QCOMPARE(w.removeOfflineZonesFor("standard", 3), count);
    // None of the pages defines the functions behind the calls from here on, so the failed values
    // hold for the row with real answers too.
    QCOMPARE(w.startOfflineDownload({}, false), QString());
    QVERIFY(w.planOfflineZone({}, false).isEmpty());
    QVERIFY(w.mapCatalog().isEmpty());
    QVERIFY(!w.exportOfflineZones({}, "x.pirrak"));
    QCOMPARE(w.importOfflineZones("x.pirrak", QString()), 0);
}

void tst_GrabMapWidget::overlaysAlongTopAndRight()
{
    GrabMapWidget w;
    w.resize(1000, 600);
    // The overlays become children of w but live on the stack. Declared after it, they are
    // destroyed first, even when a check returns early, so w never deletes them.
    QWidget top;
    top.resize(50, 40);
    // Without a size hint or a minimum width the side overlay is 320 wide.
    QWidget side;
    side.setAttribute(Qt::WA_TransparentForMouseEvents);
    w.setTopOverlay(&top);
    w.setSideOverlay(&side);
    w.show();
    QCOMPARE(top.parentWidget(), &w);
    QCOMPARE(top.geometry(), QRect(0, 0, 1000, 40));
    // The top overlay keeps its height of 40 and takes the full width; the side one starts at 1000
    // - 320 = 680 and gets the remaining 600 - 40 = 560 in height.
    QCOMPARE(side.geometry(), QRect(680, 40, 320, 560));
    QVERIFY(!side.testAttribute(Qt::WA_TransparentForMouseEvents));
    // Narrower than 320, so the side overlay shrinks to the page's 200 and starts at 0.
    w.resize(200, 300);
    QTRY_COMPARE(side.geometry(), QRect(0, 40, 200, 260));

    // Passing null hands the widget back hidden and without a parent; it is not deleted.
    w.setSideOverlay(nullptr);
    QCOMPARE(side.parentWidget(), nullptr);
    QVERIFY(side.isHidden());
    w.setTopOverlay(nullptr);
}

void tst_GrabMapWidget::failedTerrainLayerShowsOnTheForm()
{
    GrabMapWidget w;
    w.resize(screenSize);
    w.move(0, 0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE_WITH_TIMEOUT(w.currentMap(), QString("standard"), 30000);
    // The terrain layer's host answers, but has none of its tiles (as when
    // the deployment has no access token for it).
    QVERIFY(w.saveMapDefinition("elevation", m_server.url("/dem/{z}/{x}/{y}.png")));
    // The definition goes into the store the tests share, so it is removed even when a check below
    // returns early.
    auto forget = qScopeGuard([&w] { w.removeMapDefinition("elevation"); });

    ZoneController *zones = w.zoneController();
    zones->addZone(
        QVariantList {QVariant::fromValue(QGeoCoordinate(49.0, 2.0)), QVariant::fromValue(QGeoCoordinate(49.0, 2.5)),
                      QVariant::fromValue(QGeoCoordinate(48.5, 2.5)), QVariant::fromValue(QGeoCoordinate(48.5, 2.0)),
                      QVariant::fromValue(QGeoCoordinate(49.0, 2.0))});
    ZoneConfigWidget *form = zones->form();
    QVERIFY(form->isVisible());
    QVERIFY(form->findChild<QCheckBox *>("checkBoxEnableElevation")->isChecked());
    // The zone lies within one tile at each of zooms 0, 1 and 2, which gives the 3 tiles per layer
    // expected below.
    form->findChild<QSpinBox *>("spinBoxZoomLevel")->setValue(2);
    QSignalSpy finished(&w, &GrabMapWidget::offlineDownloadFinished);
    QTest::mouseClick(form->findChild<QPushButton *>("pushButtonStart"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    // One failed layer fails the whole download, although the map's own tiles all arrived.
    QCOMPARE(finished.at(0).at(1).toBool(), false);

    // The map's bar is full, the terrain layer's says what failed.
    QCOMPARE(form->findChild<QProgressBar *>("progressBarDownloadMap")->value(), 100);
    QCOMPARE(form->findChild<QLabel *>("labelRemainTileMap")->text(), QString("3 / 3 tuiles"));
    QCOMPARE(form->findChild<QProgressBar *>("progressBarDownloadElevation")->value(), 0);
    // Failed tiles are counted apart and do not move the bar.
    QCOMPARE(form->findChild<QLabel *>("labelRemainTileElevation")->text(), QString("0 / 3 · 3 en échec"));
    QVERIFY2(form->findChild<QLabel *>("labelStateHint")->text().startsWith("Erreur : "),
             qPrintable(form->findChild<QLabel *>("labelStateHint")->text()));
    shoot(w, "zonepage-5-terrain-failed.png");
    // A failed download still leaves a zone under its id, so it is deleted here to keep it out of
    // the shared store.
    QVERIFY(w.removeOfflineZone(finished.at(0).at(0).toString()));
}

QTEST_MAIN(tst_GrabMapWidget)
#include "tst_grabmapwidget.moc"
