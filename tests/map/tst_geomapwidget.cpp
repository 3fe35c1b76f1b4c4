// The operator's map as the control page holds it: the widget host with the
// real tile plug-in, its page drawing tiles from a local tile server, driven
// by mouse and wheel events.
#include <geokit/items/quickmapitemview.h>
#include <geokit/quick/quickmap.h>
#include <video/klv/klvdecoder.h>

#include "../video/klvpacketbuilder.h"
#include "pointermove.h"
#include "tileserverpeer.h"
#include <geokit/mapping/tilegrid.h>
#include <map/mapcontroller.h>
#include <map/tiles/tilepluginlibrary.h>
#include <map/widget/geomapwidget.h>
#include <support/mapstorefolder.h>

#include <testfiles.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <screenshotpath.h>

namespace {

// A place of the terrain case alone, far from the carrier.
constexpr double terrainLat = 45.2;
constexpr double terrainLon = 5.7;

// The "VMTI_LOCAL_SET" of a KLV packet decoded by the program's decoder: two
// targets of a 1280 x 720 frame, each with its box and centroid.
QJsonObject decodedVmti()
{
    using B = KlvPacketBuilder;
    // Writes the value big-endian in a fixed number of bytes, highest byte first: 1280 in two
    // bytes gives 05 00.
    const auto number = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = bytes - 1; i >= 0; --i)
            out.append(char((value >> (8 * i)) & 0xff));
        return out;
    };
    QByteArray series;
    // For target 3, top 200 and left 500 make pixel number 200 * 1280 + 500 = 256500, sent as 03
    // E9 F4. The box is 160 wide and 120 high, so its other corner is row 320, column 660, and its
    // centroid row 260, column 580.
    for (const auto &[id, top, left] : {std::tuple {3, 200, 500}, std::tuple {4, 420, 760}}) {
        const QByteArray target = B::berOid(quint64(id)) + B::element(2, number(quint32(top * 1280 + left), 3))
                                  + B::element(3, number(quint32((top + 120) * 1280 + left + 160), 3))
                                  + B::element(19, number(quint32(top + 60), 2))
                                  + B::element(20, number(quint32(left + 80), 2));
        // Targets vary in size, so each one is preceded by its own length; without it the decoder
        // could not tell where the next target begins.
        series += B::berLength(quint64(target.size())) + target;
    }
    // The frame width sent here must stay the 1280 used in the pixel numbers above, or rows and
    // columns would be recovered wrongly from them.
    const QByteArray vmtiSet = B::element(4, B::hex("05")) + B::element(8, number(1280, 2))
                               + B::element(9, number(720, 2)) + B::element(101, series);
    KlvPacketBuilder packet;
    packet.addHex(2, "000459F4A6AA4AA8").add(74, vmtiSet);
    // A missing key yields an empty object at any step of this chain rather than an error, which
    // is why targetsIngestedOnce() first checks that the result is not empty.
    return KlvDecoder().decode(packet.packet()).value("ST0601").toObject().value("VMTI_LOCAL_SET").toObject();
}

} // namespace

// The slots run in the order declared and share one widget, so a case starts from the state the
// previous ones left. Cases that change the zoom, the follow switch, the centre or the size
// therefore put back the usual values: zoom 12, follow on, carrier and centre at 43.6, 1.44, 1366
// x 768. A new case has to do the same, or later ones that measure pixels may fail far from the
// cause.
class tst_GeoMapWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void positionsWrapped();
    void wrappedInOneStep_data();
    void wrappedInOneStep();
    void tiltLimited();
    void trackingTargetFollowsItsParts();
    void scaleBarAtZoomTenOnTheEquator();
    void controlsApart_data();
    void controlsApart();
    void wheelTable_data();
    void wheelTable();
    void dragDisablesFollow();
    void rightClickAsksTracking();
    void pinchZoomsAndPans_data();
    void pinchZoomsAndPans();
    void mapNameInUpperCase();
    void horizonNeedsTwoPoints_data();
    void horizonNeedsTwoPoints();
    void targetsIngestedOnce();
    void wheelKeepsCarrierWhileFollowing();
    void dragMovesCentre();
    void pointerHeightFromTerrain();
    void missingTerrainAskedAFewTimesOnly();
    void panelShowsLatestPointer();
    void recordingKeepsTrack();
    void missionClicks();
    void trackingFlagRemoved();
    void secondWidgetLoadsNoPluginAgain();
    void screenshot();

private:
    // Finds an item of the page by its objectName and returns null when there is none, so renaming
    // an object in the page breaks the cases that use it.
    QQuickItem *item(const char *name) const
    {
        return m_widget->quickWidget()->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    QPoint middle() const { return m_widget->quickWidget()->rect().center(); }
    geokit::QuickMap *map() const
    {
        return m_widget->quickWidget()->rootObject()->findChild<geokit::QuickMap *>(QStringLiteral("map"));
    }
    // Gives the place of a coordinate in the root item, rounded to whole pixels. The cases also
    // use it as a mouse position in the quick widget, which holds as long as the root item fills
    // the view from its top-left corner. The rounding is one reason why they allow a pixel or two
    // of difference.
    QPoint at(const QGeoCoordinate &c) const
    {
        return map()->mapToItem(m_widget->quickWidget()->rootObject(), map()->fromCoordinate(c, false)).toPoint();
    }
    // Turns the wheel at a point of the view; a delta of 120 is one notch of an ordinary mouse
    // wheel. sendEvent() delivers the event before it returns, so callers can compare the zoom
    // straight away.
    void wheel(const QPoint &where, int delta)
    {
        QWheelEvent event(where, m_widget->quickWidget()->mapToGlobal(where), QPoint(), QPoint(0, delta), Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_widget->quickWidget(), &event);
    }
    QQuickItem *root() const { return m_widget->quickWidget()->rootObject(); }

    // Members are destroyed in reverse order, so the folder declared first outlasts the server
    // that reads its tiles.
    QTemporaryDir m_dir;
    TileServerPeer m_server;
    std::unique_ptr<GeoMapWidget> m_widget;
};

void tst_GeoMapWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The plug-in folder has to be known before the first GeoMapWidget is made, since its page
    // loads the tile plug-in.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    // Tiles of the view around the carrier, zooms 5 to 14.
    const QString tiles = m_dir.filePath(QStringLiteral("tiles"));
    // Eleven columns by nine rows around the carrier at each of ten zooms, 990 tiles in all. At
    // zoom 14 the carrier is in column 8257, row 5982, so the tiles reach column 8262 and row
    // 5986, just far enough to hold the offline zone written below.
    for (int z = 5; z <= 14; ++z) {
        const int cx = TileGrid::column(1.44, z), cy = TileGrid::row(43.6, z);
        // One column further turns the hue by 37 degrees and one row further by 61, so neighbours
        // can be told apart. The saturation of 60 matters to screenshot(), which takes a sampled
        // pixel under 20 as a tile not drawn yet.
        for (int x = cx - 5; x <= cx + 5; ++x)
            for (int y = cy - 4; y <= cy + 4; ++y)
                QVERIFY(
                    TestFiles::write(QStringLiteral("%1/%2/%3/%4.png").arg(tiles).arg(z).arg(x).arg(y),
                                     makeTile(QStringLiteral("png"), QColor::fromHsv((x * 37 + y * 61) % 360, 60, 235),
                                              QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y))));
    }
    // Terrain of the elevation map: 0 m everywhere at zoom 12, around the
    // carrier and around a place only the terrain case goes to.
    const QByteArray terrain = makeTile(QStringLiteral("png"), QColor(1, 134, 160));
    // The points hold longitude in x and latitude in y. As for the colour, terrain tiles commonly
    // pack a height as 1 * 65536 + 134 * 256 + 160 = 100000 tenths of a metre above -10000 m,
    // which gives 0 m.
    for (const QPointF &place : {QPointF(1.44, 43.6), QPointF(terrainLon, terrainLat)}) {
        const int tx = TileGrid::column(place.x(), 12), ty = TileGrid::row(place.y(), 12);
        for (int x = tx - 5; x <= tx + 5; ++x)
            for (int y = ty - 4; y <= ty + 4; ++y)
                QVERIFY(TestFiles::write(QStringLiteral("%1/terrain/12/%2/%3.png").arg(tiles).arg(x).arg(y), terrain));
    }
    // Started before the stores are written, because the map documents below contain addresses of
    // this server.
    QVERIFY(m_server.start(tiles));

    // From here on a relative path falls inside the temporary folder, which disappears with the
    // test.
    QDir::setCurrent(m_dir.path());
    // The plug-in seeds its built-in catalogue once per process, and its
    // addresses replace stored ones: that happens aside, in a store of no
    // page, so that the pages find the local maps written here.
    QVERIFY(TilePluginLibrary::placeStore(m_dir.filePath(QStringLiteral("seeded"))));
    // The store of the page's engine, the operator's: a map of the local
    // server and local terrain, and nothing of a previous run.
    const QString store = MapStoreFolder::path();
    QDir(store).removeRecursively();
    // The placeholders follow the folder layout written above: zoom, then column, then row.
    const QJsonObject row {
        {"id", "local"},
        {"doc", QJsonObject {{"name", "local"}, {"url", m_server.url(QStringLiteral("/{z}/{x}/{y}.png"))}}}};
    // The terrain goes through the server's "/flaky" path, which refuses a tile the first time it
    // is asked for. That makes the page's repeated requests visible to the terrain cases.
    const QJsonObject elevation {
        {"id", "elevation"},
        {"doc",
         QJsonObject {{"name", "elevation"}, {"url", m_server.url(QStringLiteral("/flaky/terrain/{z}/{x}/{y}.png"))}}}};
    // The count has to agree with the number of rows, here two, so a further map needs both
    // changed.
    QVERIFY(TestFiles::write(
        store + QStringLiteral("/maps.json"),
        QJsonDocument(QJsonObject {{"name", "maps"}, {"rows", QJsonArray {row, elevation}}, {"count", 2}}).toJson()));

    // An offline zone of that map south-east of the carrier: four tiles at
    // zoom 14, whose edges cross the tiles of zoom 12 shown.
    const QJsonObject zone {{"id", "east"},
                            {"doc", QJsonObject {{"map", "local"},
                                                 {"zoom", 14},
                                                 {"minX", 8261},
                                                 {"maxX", 8262},
                                                 {"minY", 5985},
                                                 {"maxY", 5986},
                                                 {"withElevation", false}}}};
    // The bounds are inclusive: columns 8261 to 8262 and rows 5985 to 5986 make 2 x 2 tiles.
    // Divided by four for zoom 12 they span 2065.25 to 2065.75 and 1496.25 to 1496.75, so the
    // zone's edges run through the middle part of a single tile there.
    QVERIFY(TestFiles::write(
        store + QStringLiteral("/offline_zones.json"),
        QJsonDocument(QJsonObject {{"name", "offline_zones"}, {"rows", QJsonArray {zone}}, {"count", 1}}).toJson()));

    // The page reads the stores and the plug-in path as it loads, so the widget is made only now
    // that both are in place.
    m_widget = std::make_unique<GeoMapWidget>();
    m_widget->resize(1366, 768);
    // Ready means the page was loaded without errors and has a root object, which the helpers
    // above use without checking.
    QCOMPARE(m_widget->quickWidget()->status(), QQuickWidget::Ready);
    m_widget->setCurrentMap(QStringLiteral("local"));
    m_widget->show();
    // Mouse events and grabbed images need a window that is really on screen, so the cases must
    // not start before it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    // The map list fills through the event loop, after the map was already chosen by name above.
    QTRY_VERIFY(m_widget->mapList().contains(QStringLiteral("local")));
}

void tst_GeoMapWidget::cleanupTestCase()
{
    // The widget goes first, while the server and the folder its page works with still exist.
    m_widget.reset();
}

void tst_GeoMapWidget::positionsWrapped()
{
    // Latitude wraps by 180 and is not clamped: 95 becomes -85, not 90. The altitude left out
    // counts as 0.
    m_widget->setPosition(95, 10);
    QCOMPARE(m_widget->gpsPosition().latitude(), -85.0);
    QCOMPARE(m_widget->gpsPosition().longitude(), 10.0);
    QCOMPARE(m_widget->gpsPosition().altitude(), 0.0);
    QCOMPARE(m_widget->controller()->gpsPosition(), m_widget->gpsPosition());
    // Longitude wraps by 360: 190 becomes -170.
    m_widget->setCenterPosition(0, 190);
    QCOMPARE(m_widget->controller()->mapCenter().longitude(), -170.0);
    // The same value again: nothing is emitted.
    QSignalSpy moved(m_widget.get(), &GeoMapWidget::gpsPositionChanged);
    // -85 is what 95 was wrapped to, so this repeats the stored position although the first call
    // was written with another number.
    m_widget->setPosition(-85, 10);
    QCOMPARE(moved.count(), 0);
    // A position that is not a number is refused: nothing moves.
    m_widget->setPosition(qQNaN(), 10);
    m_widget->movePosition(qInf(), 0);
    QCOMPARE(moved.count(), 0);
    // The whole position is kept when one part is refused: the valid longitude of 10 is not taken
    // on its own.
    QCOMPARE(m_widget->gpsPosition(), QGeoCoordinate(-85, 10, 0));
    m_widget->setCenterPosition(10, -qInf());
    m_widget->moveCenterPosition(0, qQNaN());
    QCOMPARE(m_widget->controller()->mapCenter(), QGeoCoordinate(0, -170, 0));
    // Puts the carrier where the tiles are; the cases below count on it.
    m_widget->setPosition(43.6, 1.44, 3350);
}

void tst_GeoMapWidget::wrappedInOneStep_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // The same value given as latitude and as longitude; NaN: refused.
    // 1e20 is 100 more than a multiple of 180 and 280 more than one of 360.
    QTest::newRow("1e20") << 1e20 << -80.0 << -80.0;
    // The mirror of the row above: the remainder of -100 becomes 80 by adding 180, and that of
    // -280 becomes 80 by adding 360.
    QTest::newRow("-1e20") << -1e20 << 80.0 << 80.0;
    QTest::newRow("inf") << qInf() << qQNaN() << qQNaN();
    QTest::newRow("-inf") << -qInf() << qQNaN() << qQNaN();
    QTest::newRow("NaN") << qQNaN() << qQNaN() << qQNaN();
    // The same number gives two results: 190 - 180 = 10 as a latitude, 190 - 360 = -170 as a
    // longitude.
    QTest::newRow("190") << 190.0 << 10.0 << -170.0;
    QTest::newRow("-190") << -190.0 << -10.0 << 170.0;
    // 540 is three times 180, hence latitude 0. As a longitude 540 - 360 = 180, and the upper
    // bound is kept rather than turned into -180.
    QTest::newRow("540") << 540.0 << 0.0 << 180.0;
    // 270 - 180 = 90 stays at the pole instead of jumping to -90.
    QTest::newRow("270 stays on the bound") << 270.0 << 90.0 << -90.0;
    QTest::newRow("-90") << -90.0 << -90.0 << -90.0;
}

void tst_GeoMapWidget::wrappedInOneStep()
{
    QFETCH(double, value);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    // The 12 is an altitude, there to show that wrapping passes it through unchanged.
    const QGeoCoordinate asLatitude = GeoMapWidget::wrapped(value, 0, 12);
    const QGeoCoordinate asLongitude = GeoMapWidget::wrapped(0, value, 12);
    // NaN is never equal to itself, so refused rows are told by isnan() and checked through
    // isValid(). Looking at the latitude is enough, since those rows have NaN in both columns.
    if (std::isnan(latitude)) {
        QVERIFY(!asLatitude.isValid());
        QVERIFY(!asLongitude.isValid());
        return;
    }
    QCOMPARE(asLatitude, QGeoCoordinate(latitude, 0, 12));
    QCOMPARE(asLongitude, QGeoCoordinate(0, longitude, 12));
}

void tst_GeoMapWidget::tiltLimited()
{
    m_widget->changeTilt(100);
    QCOMPARE(m_widget->controller()->tilt(), 80.0);
    // The result of 0 shows that the value is an absolute tilt held between 0 and 80: an offset of
    // -5 from the 80 before would have given 75.
    m_widget->changeTilt(-5);
    QCOMPARE(m_widget->controller()->tilt(), 0.0);
}

void tst_GeoMapWidget::trackingTargetFollowsItsParts()
{
    // The latitude comes last, so the longitude and altitude given before it must survive until
    // the target is complete.
    m_widget->setGeoTrackLongitude(1.5);
    m_widget->setGeoTrackAltitude(150);
    m_widget->setGeoTrackLatitude(43.55);
    QCOMPARE(m_widget->controller()->geoTracking(), QGeoCoordinate(43.55, 1.5, 150));
}

void tst_GeoMapWidget::scaleBarAtZoomTenOnTheEquator()
{
    MapController *controller = m_widget->controller();
    const QGeoCoordinate centre = controller->mapCenter();
    const double zoom = controller->zoomLevel();
    // With follow on, the page could bring the centre back to the carrier, away from the equator.
    m_widget->setFollowGpsEnable(false);
    controller->setMapCenter(QGeoCoordinate(0, 1.44));
    controller->setZoomLevel(10);
    QQuickItem *label = item("scaleLabel");
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral("20 km"));
    // At zoom 10 a pixel on the equator covers about 156543 / 1024 = 152.9 m with tiles of 256
    // pixels, so 20 km take about 131 pixels.
    QVERIFY(std::abs(item("scaleRule")->width() - 131) < 1);
    // The next cases expect the map over the carrier, where the local tiles are.
    controller->setMapCenter(centre);
    controller->setZoomLevel(zoom);
}

void tst_GeoMapWidget::controlsApart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1366 x 768") << QSize(1366, 768);
    QTest::newRow("control page's panel") << QSize(520, 300);
}

// On a 1366 x 768 screen as in the control page's small map panel the
// controls in the page's corners leave each other room, at the widest scale
// bar as at the narrowest, with the information panel's longest lines.
void tst_GeoMapWidget::controlsApart()
{
    QFETCH(QSize, size);
    m_widget->resize(size);
    // The page takes the widget's new size through the event loop; boxes measured earlier would
    // belong to the old layout.
    QTRY_COMPARE(root()->size(), QSizeF(size));
    // A pointed point without height: every line filled, the height
    // difference unknown.
    m_widget->setMousePos(QGeoCoordinate(43.5, 1.3));
    QStringList lines;
    // Walks the panel's items level by level and collects the texts, so the check does not depend
    // on how the panel nests its lines.
    QList<QQuickItem *> pending {item("infoPorteur")};
    while (!pending.isEmpty()) {
        QQuickItem *next = pending.takeFirst();
        pending += next->childItems();
        // property() returns an invalid value for an item without a text, which keeps rectangles
        // and layouts out of the list.
        if (next->property("text").isValid())
            lines.append(next->property("text").toString());
    }
    // Exactly one line may show the dash: the height difference is unknown, and it must not leak
    // out as "NaN" in any line.
    QVERIFY2(lines.filter(QStringLiteral("Δh=—")).size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.filter(QStringLiteral("NaN")).isEmpty());

    const QList<const char *> names {"zoomLabel", "zoomSlider", "scaleBar", "followSwitch", "infoPorteur"};
    for (const double zoom : {1.0, 12.3, 17.0}) {
        m_widget->controller()->setZoomLevel(zoom);
        QList<QRectF> boxes;
        for (const char *name : names) {
            QQuickItem *control = item(name);
            QVERIFY2(control && control->isVisible(), name);
            // The controls have different parents, so their boxes are brought into the root item's
            // coordinates before they are compared.
            boxes.append(control->mapRectToItem(root(), control->boundingRect()));
            QVERIFY2(QRectF(root()->boundingRect()).contains(boxes.last()), name);
        }
        // Starting j after i takes each pair once: ten pairs for the five controls.
        for (int i = 0; i < boxes.size(); ++i)
            for (int j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(QStringLiteral("%1 %2 at zoom %3")
                                                                        .arg(QLatin1String(names[i]))
                                                                        .arg(QLatin1String(names[j]))
                                                                        .arg(zoom)));
    }
    // The picture is taken at the usual zoom, which is also the one left for the next cases.
    m_widget->controller()->setZoomLevel(12);
    QVERIFY(m_widget->grab().save(
        screenshotPath(QStringLiteral("map-controls-%1x%2.png").arg(size.width()).arg(size.height()))));
    // An invalid coordinate takes the pointed point back, so the panel does not keep it for later
    // cases.
    m_widget->setMousePos(QGeoCoordinate());
    m_widget->resize(1366, 768);
    QTRY_COMPARE(root()->size(), QSizeF(1366, 768));
}

void tst_GeoMapWidget::wheelTable_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("to");
    // A notch is not simply one zoom level: from 0.5 it leads to 1.0, not to 1.5.
    QTest::newRow("up from 0.5") << 0.5 << 120 << 1.0;
    QTest::newRow("up from 1") << 1.0 << 120 << 2.0;
    // The zoom stops at 20, although a full step from 19.5 would give 20.5.
    QTest::newRow("up from 19.5") << 19.5 << 120 << 20.0;
    QTest::newRow("down from 1") << 1.0 << -120 << 1.0;
    // Below the lower bound, even a turn downwards brings the zoom up to 1.
    QTest::newRow("down from 0.8") << 0.8 << -120 << 1.0;
    QTest::newRow("down from 12") << 12.0 << -120 << 11.0;
}

void tst_GeoMapWidget::wheelTable()
{
    QFETCH(double, from);
    QFETCH(int, delta);
    QFETCH(double, to);
    m_widget->controller()->setZoomLevel(from);
    // Away from the middle, so that the zoom also has to come out right when the wheel turns about
    // another point than the centre.
    const QPoint at = middle() + QPoint(100, 50);
    QWheelEvent wheel(at, m_widget->quickWidget()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_widget->quickWidget(), &wheel);
    QCOMPARE(m_widget->controller()->zoomLevel(), to);
    m_widget->controller()->setZoomLevel(12);
}

void tst_GeoMapWidget::dragDisablesFollow()
{
    QQuickItem *root = m_widget->quickWidget()->rootObject();
    // Switched on first, since otherwise a drag that does nothing would pass.
    root->setProperty("followEnabled", true);
    QQuickWidget *view = m_widget->quickWidget();
    const QPoint start = middle();
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    QTest::mouseMove(view, start + QPoint(5, 0));
    QTest::mouseMove(view, start + QPoint(10, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(10, 0));
    // Waited for, as the page may handle the drag after the last mouse event has returned.
    QTRY_VERIFY(!root->property("followEnabled").toBool());
    root->setProperty("followEnabled", true);
}

void tst_GeoMapWidget::rightClickAsksTracking()
{
    QSignalSpy asked(m_widget.get(), &GeoMapWidget::newGeoTracking);
    QQuickWidget *view = m_widget->quickWidget();
    // While the mission overlay is on, a right click must not ask for tracking.
    m_widget->controller()->setMissionOverlayEnabled(true);
    QTest::mouseClick(view, Qt::RightButton, {}, middle() + QPoint(-200, 80));
    QCOMPARE(asked.count(), 0);
    m_widget->controller()->setMissionOverlayEnabled(false);
    // A read-only map takes no input.
    m_widget->setReadOnly(true);
    QTest::mouseClick(view, Qt::RightButton, {}, middle() + QPoint(-200, 80));
    QCOMPARE(asked.count(), 0);
    m_widget->setReadOnly(false);
    QTest::mouseClick(view, Qt::RightButton, {}, middle() + QPoint(-200, 80));
    // Exactly one request after three clicks at the same point: a late answer to one of the two
    // ignored clicks would make it two.
    QTRY_COMPARE(asked.count(), 1);
}

void tst_GeoMapWidget::pinchZoomsAndPans_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QPoint>("shift");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("slack");
    // The zoom changes by the base-two logarithm of the ratio of distances: 200 / 100 = 2 raises
    // zoom 10 to 11, and half the distance lowers it to 9. The slack is in pixels.
    QTest::newRow("spread") << 100 << 200 << QPoint() << 11.0 << 2;
    QTest::newRow("pinch") << 200 << 100 << QPoint() << 9.0 << 2;
    QTest::newRow("move") << 150 << 150 << QPoint(-90, 40) << 10.0 << 2;
    // Each step zooms about the new midpoint before it pans: the ground lags
    // a little behind fingers that spread and move at once.
    QTest::newRow("spread and move") << 100 << 200 << QPoint(120, -60) << 11.0 << 12;
}

// Two fingers on the widget host, as a touch screen sends them: the zoom
// follows the distance between them and the ground under them moves with
// their midpoint.
void tst_GeoMapWidget::pinchZoomsAndPans()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QPoint, shift);
    QFETCH(double, zoom);
    QFETCH(int, slack);
    // Static, so that the rows share one touch device instead of registering another one each
    // time.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    MapController *controller = m_widget->controller();
    QQuickWidget *view = m_widget->quickWidget();
    root()->setProperty("followEnabled", true);
    controller->setZoomLevel(10);
    const QPoint start = middle() + QPoint(-80, 30);
    // Remembers the ground under the midpoint of the fingers before they touch; the end of the
    // case looks where it has gone.
    const QGeoCoordinate ground = map()->toCoordinate(start, false);
    // The sequence object is a temporary that sends its touch points when it is destroyed, at the
    // end of the statement, so each statement is one touch event.
    QTest::touchEvent(view, screen).press(0, start - QPoint(from / 2, 0)).press(1, start + QPoint(from / 2, 0));
    QPoint centre;
    int half = 0;
    const int steps = 24;
    // Moves in 24 small steps as real fingers would. At step 12 of "spread" the distance is 100 +
    // 100 * 12 / 24 = 150, so each finger is 75 pixels from the midpoint. The last step lands
    // exactly on the final distance, whatever the integer divisions dropped on the way.
    for (int step = 1; step <= steps; ++step) {
        centre = start + shift * step / steps;
        half = (from + (to - from) * step / steps) / 2;
        QTest::touchEvent(view, screen).move(0, centre - QPoint(half, 0)).move(1, centre + QPoint(half, 0));
    }
    QTest::touchEvent(view, screen).release(0, centre - QPoint(half, 0)).release(1, centre + QPoint(half, 0));
    // Only the first and last distances count: rounding in the steps between must not add up in
    // the zoom.
    QCOMPARE(controller->zoomLevel(), zoom);
    QVERIFY(!root()->property("followEnabled").toBool());
    const QPoint now = at(ground);
    // The ground must be under the fingers' final midpoint; horizontal and vertical error are
    // added and may not exceed the row's slack.
    QVERIFY2((now - centre).manhattanLength() <= slack, qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));

    // A read-only map takes no pinch.
    m_widget->setReadOnly(true);
    // The fingers go from 100 to 200 pixels apart, which would raise the zoom by one if the map
    // took the gesture.
    QTest::touchEvent(view, screen).press(0, start - QPoint(50, 0)).press(1, start + QPoint(50, 0));
    QTest::touchEvent(view, screen).move(0, start - QPoint(100, 0)).move(1, start + QPoint(100, 0));
    QTest::touchEvent(view, screen).release(0, start - QPoint(100, 0)).release(1, start + QPoint(100, 0));
    QCOMPARE(controller->zoomLevel(), zoom);
    m_widget->setReadOnly(false);
    root()->setProperty("followEnabled", true);
    controller->setZoomLevel(12);
}

void tst_GeoMapWidget::mapNameInUpperCase()
{
    m_widget->setCurrentMap(QStringLiteral("STANDARD"));
    // The name is matched without regard to case, and the map type keeps its own spelling.
    // "standard" is not among the maps written by this test.
    QCOMPARE(map()->activeMapType().name(), QStringLiteral("standard"));
    // Back to the local map, whose tiles the screenshot waits for.
    m_widget->setCurrentMap(QStringLiteral("local"));
    QCOMPARE(map()->activeMapType().name(), QStringLiteral("local"));
}

void tst_GeoMapWidget::horizonNeedsTwoPoints_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("shown");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two") << 2 << true;
    // Four points hide the line too: it needs exactly two, not at least two.
    QTest::newRow("four") << 4 << false;
}

void tst_GeoMapWidget::horizonNeedsTwoPoints()
{
    QFETCH(int, points);
    QVariantList line;
    for (int i = 0; i < points; ++i)
        line.append(QVariant::fromValue(QGeoCoordinate(43.7, 1.3 + 0.05 * i)));
    m_widget->controller()->setHorizonLine(line);
    // QTEST compares with the "shown" column of the current row. The last row leaves the horizon
    // hidden for the cases that follow.
    QTEST(item("horizon")->isVisible(), "shown");
}

void tst_GeoMapWidget::targetsIngestedOnce()
{
    const QJsonObject vmti = decodedVmti();
    QVERIFY(!vmti.isEmpty());

    // Counts insert signals rather than rows: a model cleared and filled again would still have
    // two rows, but would show up here.
    QSignalSpy ingested(m_widget->controller()->vmtiModel(), &VmtiModel::rowsInserted);
    m_widget->setDayVmti(vmti);
    QCOMPARE(m_widget->controller()->vmtiModel()->rowCount(), 2);
    // Two targets may arrive in one insertion or in two, so the count is noted instead of fixed.
    const int first = int(ingested.size());
    QVERIFY(first > 0);
    m_widget->setDayVmti(vmti);
    // The same set given again must not insert anything; screenshot() has to send an empty set
    // first for that reason.
    QCOMPARE(ingested.size(), first);
    auto *boxes = root()->findChild<geokit::QuickMapItemView *>(QStringLiteral("vmtiBoxes"));
    QCOMPARE(boxes->delegateItems().size(), 2);
    // The boxes exist at once, but become visible only after the map has had time to place them.
    QTRY_VERIFY(boxes->delegateItems().at(0)->isVisible());
}

void tst_GeoMapWidget::wheelKeepsCarrierWhileFollowing()
{
    MapController *controller = m_widget->controller();
    m_widget->setPosition(43.6, 1.44, 3350);
    controller->setZoomLevel(12);
    root()->setProperty("followEnabled", true);
    // Moves the carrier off the middle, so that keeping its pixel differs from merely keeping the
    // centre.
    controller->setMapCenter(QGeoCoordinate(43.61, 1.45));
    const QPoint carrier = at(m_widget->gpsPosition());
    // The wheel turns far from both the carrier and the middle. A zoom about the mouse would shift
    // the carrier by far more than the pixel allowed below.
    wheel(middle() + QPoint(300, -200), 120);
    QCOMPARE(controller->zoomLevel(), 13.0);
    QVERIFY((at(m_widget->gpsPosition()) - carrier).manhattanLength() <= 1);
    QVERIFY(root()->property("followEnabled").toBool());

    // Without follow, the point under the mouse stays.
    root()->setProperty("followEnabled", false);
    const QPoint where = middle() + QPoint(-250, 120);
    // toCoordinate() expects a point in the map item, while the mouse position is in the root
    // item, so the map's own offset is taken off first.
    const QGeoCoordinate under = map()->toCoordinate(where - map()->mapToItem(root(), QPointF(0, 0)));
    wheel(where, -120);
    QCOMPARE(controller->zoomLevel(), 12.0);
    // One pixel is left for rounding, since both positions are compared as whole pixels.
    QVERIFY((at(under) - where).manhattanLength() <= 1);
    root()->setProperty("followEnabled", true);
}

void tst_GeoMapWidget::dragMovesCentre()
{
    root()->setProperty("followEnabled", true);
    QQuickWidget *view = m_widget->quickWidget();
    const QPoint start = middle();
    // Worked out before the drag: pulling the ground 10 pixels to the right brings to the middle
    // what was 10 pixels to its left.
    const QGeoCoordinate expected = map()->toCoordinate(QPointF(map()->width() / 2 - 10, map()->height() / 2));
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    QTest::mouseMove(view, start + QPoint(4, 0));
    // The full 10 pixels must count, including those covered before the page recognised the
    // movement as a drag.
    QTest::mouseMove(view, start + QPoint(10, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(10, 0));
    QVERIFY(!root()->property("followEnabled").toBool());
    const QGeoCoordinate centre = m_widget->controller()->mapCenter();
    // Both centres are turned into pixels of the map, so the tolerance is under one pixel at
    // whatever zoom is set.
    QVERIFY2(QLineF(map()->fromCoordinate(centre, false), map()->fromCoordinate(expected, false)).length() < 1,
             qPrintable(centre.toString()));
    root()->setProperty("followEnabled", true);
}

void tst_GeoMapWidget::pointerHeightFromTerrain()
{
    // Where no pointer has been: the server refuses each terrain tile the
    // first time, and the tile is asked again while the pointer rests.
    root()->setProperty("followEnabled", false);
    m_widget->controller()->setZoomLevel(12);
    m_widget->setCenterPosition(terrainLat, terrainLon);
    // A failed QVERIFY leaves the function at once; the guard still puts the view and the follow
    // switch back for the next cases.
    const auto back = qScopeGuard([this] {
        m_widget->setCenterPosition(43.6, 1.44);
        root()->setProperty("followEnabled", true);
    });
    // The terrain tile's colour (1, 134, 160) is 0 m: the pointer is reported
    // once without height, then again at 0 m.
    QVERIFY(movePointer(m_widget->quickWidget(), middle() + QPoint(40, 30)));
    // The altitude is NaN while it is unknown, and NaN == 0 is false, so the wait goes on until a
    // real height of 0 has come.
    QTRY_VERIFY_WITH_TIMEOUT(root()->property("mapMouseCoord").value<QGeoCoordinate>().altitude() == 0, 20000);
    // The elevation map's {z}/{x}/{y} filled in (the tile may have come for
    // an earlier pointer on it).
    const QGeoCoordinate pointer = root()->property("mapMouseCoord").value<QGeoCoordinate>();
    // Built from the pointer the page reports, not from the mouse position, so it names the tile
    // the page itself had to ask for. The closing space ends the path in the request line.
    const QString path = QStringLiteral("GET /flaky/terrain/12/%1/%2.png ")
                             .arg(TileGrid::column(pointer.longitude(), 12))
                             .arg(TileGrid::row(pointer.latitude(), 12));
    // At least two requests: the first one refused, a later one answered.
    QVERIFY(m_server.takeRequests().filter(path).size() >= 2);
}

void tst_GeoMapWidget::missingTerrainAskedAFewTimesOnly()
{
    // Where the server has no terrain: the pointer's tile is asked again a
    // few times while the pointer rests, and not once per mouse move.
    root()->setProperty("followEnabled", false);
    m_widget->controller()->setZoomLevel(12);
    // No terrain was written here, so requests fail even after the first refusal.
    m_widget->setCenterPosition(-30.0, -60.0);
    const auto back = qScopeGuard([this] {
        m_widget->setCenterPosition(43.6, 1.44);
        root()->setProperty("followEnabled", true);
    });
    // Empties the server's list, leaving out requests made by earlier cases.
    m_server.takeRequests();
    // Reads the pointer when it is called, so it has to be called after the mouse has moved to the
    // tile in question.
    const auto tilePath = [this] {
        const QGeoCoordinate pointer = root()->property("mapMouseCoord").value<QGeoCoordinate>();
        return QStringLiteral("GET /flaky/terrain/12/%1/%2.png ")
            .arg(TileGrid::column(pointer.longitude(), 12))
            .arg(TileGrid::row(pointer.latitude(), 12));
    };
    QStringList requests;
    // The server hands over its requests and forgets them. They are gathered in one list, so the
    // result is the total since the start and not just what is new.
    const auto asked = [&](const QString &path) {
        requests += m_server.takeRequests();
        return requests.filter(path).size();
    };
    const QPoint spot = middle() + QPoint(-100, 20);
    QVERIFY(movePointer(m_widget->quickWidget(), spot));
    const QString dead = tilePath();
    // Four requests in all for the resting pointer, the first one included.
    QTRY_COMPARE_WITH_TIMEOUT(asked(dead), 4, 20000);
    // Five moves of one pixel in each direction stay on the same tile; asking once per move would
    // bring the count to nine.
    for (int step = 1; step <= 5; ++step)
        QVERIFY(movePointer(m_widget->quickWidget(), spot + QPoint(step, step)));
    // A tile further right is asked at once: once it has come, so has any
    // request the moves above made.
    QVERIFY(movePointer(m_widget->quickWidget(), spot + QPoint(300, 0)));
    const QString next = tilePath();
    // The 300 pixels are more than the width of a 256-pixel tile, so the pointer has left the dead
    // one; this makes sure of it.
    QVERIFY(next != dead);
    QTRY_VERIFY_WITH_TIMEOUT(asked(next) >= 1, 20000);
    // Still four: neither the small moves nor the time spent waiting for the other tile led to
    // another request.
    QCOMPARE(asked(dead), 4);
}

void tst_GeoMapWidget::panelShowsLatestPointer()
{
    QQuickItem *panel = item("infoPorteur");
    QVERIFY(movePointer(m_widget->quickWidget(), middle() + QPoint(-60, 10)));
    // Taken from the page rather than computed, so the comparison is between what the map reports
    // and what the panel shows.
    const QGeoCoordinate onMap = root()->property("mapMouseCoord").value<QGeoCoordinate>();
    QTRY_COMPARE(panel->property("pointer").value<QGeoCoordinate>().latitude(), onMap.latitude());
    // Later over the video: the video's point.
    QTest::qWait(5);
    // The pause before this call sets the two pointers apart in time, as the panel has to show the
    // later one.
    m_widget->setMousePos(QGeoCoordinate(43.5, 1.3));
    QCOMPARE(panel->property("pointer").value<QGeoCoordinate>(), QGeoCoordinate(43.5, 1.3));
    // Over the map again: the map's.
    QTest::qWait(5);
    QVERIFY(movePointer(m_widget->quickWidget(), middle() + QPoint(-80, 10)));
    // The video's point lies at 1.3. A pointer 80 pixels left of the middle is about 0.03 degrees
    // west of 1.44, near 1.41, so 1.35 separates the two.
    QTRY_VERIFY(panel->property("pointer").value<QGeoCoordinate>().longitude() > 1.35);
}

void tst_GeoMapWidget::recordingKeepsTrack()
{
    // The position is set before recording starts, so these three changes do not count as
    // movement.
    m_widget->setLatitude(43.6);
    m_widget->setLongitude(1.44);
    m_widget->setAltitude(3350);
    m_widget->clearAllPoint();
    m_widget->setRecordEnable(true);
    // Written again: nothing recorded; then moved by about 5.5 m (the first
    // point), 4.4 m more (too close) and 100 m more.
    m_widget->setGpsPosition(m_widget->gpsPosition());
    // Writing the position it already has is not a movement and must not start the track.
    QCOMPARE(m_widget->controller()->trackedPath().size(), 0);
    m_widget->setLatitude(43.60005);
    QCOMPARE(m_widget->controller()->trackedPath().size(), 1);
    m_widget->setLatitude(43.60009);
    // 0.00004 degrees of latitude are about 4.4 m from the point just recorded. A skipped position
    // is not added later either: the next step brings the track to two points, not three.
    QCOMPARE(m_widget->controller()->trackedPath().size(), 1);
    m_widget->setLatitude(43.601);
    QCOMPARE(m_widget->controller()->trackedPath().size(), 2);
    // Recording stops before the carrier is put back, so the jump home leaves no point in the
    // track.
    m_widget->setRecordEnable(false);
    m_widget->clearAllPoint();
    m_widget->setPosition(43.6, 1.44, 3350);
}

void tst_GeoMapWidget::missionClicks()
{
    MapController *controller = m_widget->controller();
    QSignalSpy added(controller, &MapController::missionPointAddRequested);
    QSignalSpy selected(controller, &MapController::missionPointSelectRequested);
    // Both switches are needed for this case: the overlay shows the mission, and editing lets a
    // left click ask for a new point.
    controller->setMissionOverlayEnabled(true);
    controller->setMissionEditEnabled(true);
    const QPoint where = middle() + QPoint(150, 120);
    // mapFromItem() turns the root item's position into the map's own, as the coordinate must be
    // read there.
    const QGeoCoordinate under = map()->toCoordinate(map()->mapFromItem(root(), where));
    QTest::mouseClick(m_widget->quickWidget(), Qt::LeftButton, {}, where);
    QTRY_COMPARE(added.size(), 1);
    // 1e-6 degrees of latitude are about 11 cm, well below a pixel at this zoom.
    QVERIFY(std::abs(added.at(0).at(0).toDouble() - under.latitude()) < 1e-6);

    // A waypoint: pressed, it is selected; the one at the tracking target is
    // drawn selected.
    controller->setTrackedPath(
        {QVariant::fromValue(QGeoCoordinate(43.59, 1.40)), QVariant::fromValue(QGeoCoordinate(43.605, 1.46))});
    auto *waypoints = root()->findChild<geokit::QuickMapItemView *>(QStringLiteral("waypoints"));
    QTRY_COMPARE(waypoints->delegateItems().size(), 2);
    // Once the map has placed it.
    QQuickItem *second = waypoints->delegateItems().at(1);
    // The marker is 14 pixels in from its left and top edges at the point that sits on the
    // coordinate. Until it has been placed, a click on that coordinate would miss it and ask for a
    // new point.
    QTRY_VERIFY(
        (second->mapToItem(root(), QPointF(14, 14)).toPoint() - at(QGeoCoordinate(43.605, 1.46))).manhattanLength()
        <= 2);
    QTest::mouseClick(m_widget->quickWidget(), Qt::LeftButton, {}, at(QGeoCoordinate(43.605, 1.46)));
    QTRY_VERIFY(!selected.isEmpty());
    // The signal carries the index in the path, counted from 0, so the second waypoint is 1.
    QCOMPARE(selected.first().at(0).toInt(), 1);
    // Still one: a click on a waypoint selects it and must not add another point beneath it.
    QCOMPARE(added.size(), 1);
    // The tracking target need not match the waypoint exactly: a difference of 0.00000005 degrees,
    // about 6 mm, still counts as the same place, while 0.0000002, about 2 cm, does not.
    m_widget->setGeoTracking(QGeoCoordinate(43.605 + 0.00000005, 1.46));
    QVERIFY(waypoints->delegateItems().at(1)->property("selected").toBool());
    QVERIFY(!waypoints->delegateItems().at(0)->property("selected").toBool());
    m_widget->setGeoTracking(QGeoCoordinate(43.605 + 0.0000002, 1.46));
    QVERIFY(!waypoints->delegateItems().at(1)->property("selected").toBool());

    // Both modes change what clicks do, so they are switched off before the tracking flag is
    // clicked in the next case.
    controller->setMissionEditEnabled(false);
    controller->setMissionOverlayEnabled(false);
    m_widget->clearAllPoint();
}

void tst_GeoMapWidget::trackingFlagRemoved()
{
    QSignalSpy removed(m_widget.get(), &GeoMapWidget::deleteGeoTracking);
    m_widget->setGeoTracking(QGeoCoordinate(43.59, 1.47));
    QQuickItem *flag = item("trackingFlag");
    QTRY_VERIFY(flag->isVisible());
    // Once the map has placed it: the pole's foot on the target.
    QTRY_VERIFY((flag->mapToItem(root(), QPointF(14, 36)).toPoint() - at(QGeoCoordinate(43.59, 1.47))).manhattanLength()
                <= 2);
    // The close button's middle: 8 px in from the flag's top-left corner.
    const QPoint button = flag->mapToItem(root(), QPointF(8, 8)).toPoint();
    // The button's place is read after the flag has settled; read any earlier, it could send the
    // click to bare map.
    QTest::mouseClick(m_widget->quickWidget(), Qt::LeftButton, {}, button);
    QTRY_COMPARE(removed.size(), 1);
}

void tst_GeoMapWidget::secondWidgetLoadsNoPluginAgain()
{
    // A message handler is a plain function pointer, so the lambda cannot capture anything; a
    // static list is reachable without a capture.
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { lines.append(message); });
    auto second = std::make_unique<GeoMapWidget>();
    // Put back before the first check, because a failed check returns at once and would leave its
    // own message in the list.
    qInstallMessageHandler(previous);
    QCOMPARE(second->quickWidget()->status(), QQuickWidget::Ready);
    QVERIFY(lines.filter(QStringLiteral("[GeoMapWidget]")).isEmpty());
    // The two pages have separate engines, so the silence checked above does not come from sharing
    // one engine.
    QVERIFY(second->quickWidget()->engine() != m_widget->quickWidget()->engine());
    QTRY_VERIFY(second->mapList().contains(QStringLiteral("local")));
}

void tst_GeoMapWidget::screenshot()
{
    m_widget->setPosition(43.6, 1.44, 3350);
    m_widget->controller()->setZoomLevel(12);
    m_widget->controller()->setMapCenter(QGeoCoordinate(43.6, 1.44));
    m_widget->setHeading(30);
    m_widget->setCameraTilt(50);
    // Recording is off here, yet the points are kept: recordPoint() adds to the track directly.
    for (const auto &[lat, lon] : {std::pair {43.59, 1.40}, {43.595, 1.42}, {43.60, 1.44}})
        m_widget->recordPoint(lat, lon, 3350);
    QCOMPARE(m_widget->controller()->trackedPath().size(), 3);
    // Placed anew under the camera as it is now.
    m_widget->setDayVmti({});
    // The empty set before this one is what makes the model take the same targets again; repeated
    // directly, they would be ignored as already known.
    m_widget->setDayVmti(decodedVmti());
    m_widget->controller()->setMissionOverlayEnabled(true);
    auto *zones = m_widget->quickWidget()->rootObject()->findChild<geokit::QuickMapItemView *>(
        QStringLiteral("offlineZones"));
    QVERIFY(zones);
    // The one zone written to the store by initTestCase().
    QTRY_COMPARE(zones->delegateItems().size(), 1);
    // Every tile drawn, those along the edges too.
    const auto complete = [this] {
        // Grabs a fresh image at each attempt, since tiles keep arriving between them.
        const QImage image = m_widget->quickWidget()->grabFramebuffer();
        // Points close to the left, right and bottom edges, where tiles may still be missing when
        // the middle is complete. Tiles were painted with saturation 60, so a value under 20 means
        // that no tile colour is there yet.
        for (const QPoint &p : {QPoint(60, 150), QPoint(60, 600), QPoint(1358, 300), QPoint(400, 745), QPoint(50, 762)})
            if (image.pixelColor(p).hsvSaturation() < 20)
                return false;
        return tilesShown(image);
    };
    // A whole minute, as the picture needs the full set of tiles in view and not just one answer.
    QTRY_VERIFY_WITH_TIMEOUT(complete(), 60000);
    const QString path = screenshotPath(QStringLiteral("geomapwidget.png"));
    QVERIFY(m_widget->quickWidget()->grabFramebuffer().save(path));
    qInfo() << "screenshot" << path;
}

// Widgets need a full QApplication, which this macro creates before the test object.
QTEST_MAIN(tst_GeoMapWidget)
#include "tst_geomapwidget.moc"
