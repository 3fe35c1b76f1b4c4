// The operator's map as the control page holds it: the widget host with the
// real tile plug-in, its page drawing tiles from a local tile server, driven
// by mouse and wheel events.
#include <geokit/quickmapitemview.h>
#include <map/mapcontroller.h>
#include <map/tiles/tilemath.h>
#include <map/widget/geomapwidget.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray tile(int z, int x, int y)
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((x * 37 + y * 61) % 360, 60, 235));
    QPainter painter(&image);
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(0, 0, 255, 255);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class tst_GeoMapWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void positionsWrapped();
    void tiltLimited();
    void trackingTargetFollowsItsParts();
    void scaleBarAtZoomTenOnTheEquator();
    void wheelTable_data();
    void wheelTable();
    void dragDisablesFollow();
    void rightClickAsksTracking();
    void screenshot();

private:
    QQuickItem *item(const char *name) const
    {
        return m_widget->quickWidget()->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    QPoint middle() const { return m_widget->quickWidget()->rect().center(); }

    QTemporaryDir m_dir;
    QProcess m_server;
    int m_port = 0;
    std::unique_ptr<GeoMapWidget> m_widget;
};

void tst_GeoMapWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    // Tiles of the view around the carrier, zooms 5 to 14.
    const QString tiles = m_dir.filePath(QStringLiteral("tiles"));
    for (int z = 5; z <= 14; ++z) {
        const int cx = TileMath::clampedColumn(1.44, z), cy = TileMath::row(43.6, z);
        for (int x = cx - 5; x <= cx + 5; ++x)
            for (int y = cy - 4; y <= cy + 4; ++y)
                QVERIFY(writeBytes(QStringLiteral("%1/%2/%3/%4.png").arg(tiles).arg(z).arg(x).arg(y), tile(z, x, y)));
    }
    m_server.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TILE_SERVER), tiles});
    QVERIFY(m_server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.canReadLine(), 20000);
    const QByteArray line = m_server.readLine().trimmed();
    QVERIFY(line.startsWith("PORT "));
    m_port = line.mid(5).toInt();

    // The store of the page's engine, beside the program: a map of the local
    // server beside the built-in catalogue, and nothing of a previous run.
    QDir::setCurrent(m_dir.path());
    const QString store = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quobbadb"));
    QDir(store).removeRecursively();
    const QJsonObject row {{"id", "local"},
                           {"doc", QJsonObject {{"name", "local"},
                                                {"url", QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(m_port)}}}};
    QVERIFY(writeBytes(store + QStringLiteral("/maps.json"),
                       QJsonDocument(QJsonObject {{"name", "maps"}, {"rows", QJsonArray {row}}, {"count", 1}}).toJson()));

    // An offline zone of that map: one tile south-east of the carrier.
    const QJsonObject zone {{"id", "east"},
                            {"doc", QJsonObject {{"map", "local"}, {"zoom", 12}, {"minX", 2065}, {"maxX", 2065},
                                                 {"minY", 1496}, {"maxY", 1496}, {"withElevation", false}}}};
    QVERIFY(writeBytes(
        store + QStringLiteral("/offline_zones.json"),
        QJsonDocument(QJsonObject {{"name", "offline_zones"}, {"rows", QJsonArray {zone}}, {"count", 1}}).toJson()));

    m_widget = std::make_unique<GeoMapWidget>();
    m_widget->resize(1366, 768);
    QCOMPARE(m_widget->quickWidget()->status(), QQuickWidget::Ready);
    m_widget->setCurrentMap(QStringLiteral("local"));
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QTRY_VERIFY(m_widget->mapList().contains(QStringLiteral("local")));
}

void tst_GeoMapWidget::cleanupTestCase()
{
    m_widget.reset();
    m_server.kill();
    m_server.waitForFinished();
}

void tst_GeoMapWidget::positionsWrapped()
{
    m_widget->setPosition(95, 10);
    QCOMPARE(m_widget->gpsPosition().latitude(), -85.0);
    QCOMPARE(m_widget->gpsPosition().longitude(), 10.0);
    QCOMPARE(m_widget->gpsPosition().altitude(), 0.0);
    QCOMPARE(m_widget->controller()->gpsPosition(), m_widget->gpsPosition());
    m_widget->setCenterPosition(0, 190);
    QCOMPARE(m_widget->controller()->mapCenter().longitude(), -170.0);
    // The same value again: nothing is emitted.
    QSignalSpy moved(m_widget.get(), &GeoMapWidget::gpsPositionChanged);
    m_widget->setPosition(-85, 10);
    QCOMPARE(moved.count(), 0);
    m_widget->setPosition(43.6, 1.44, 3350);
}

void tst_GeoMapWidget::tiltLimited()
{
    m_widget->changeTilt(100);
    QCOMPARE(m_widget->controller()->tilt(), 80.0);
    m_widget->changeTilt(-5);
    QCOMPARE(m_widget->controller()->tilt(), 0.0);
}

void tst_GeoMapWidget::trackingTargetFollowsItsParts()
{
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
    m_widget->setFollowGpsEnable(false);
    controller->setMapCenter(QGeoCoordinate(0, 1.44));
    controller->setZoomLevel(10);
    QQuickItem *label = item("scaleLabel");
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral("20 km"));
    QVERIFY(std::abs(item("scaleRule")->width() - 131) < 1);
    controller->setMapCenter(centre);
    controller->setZoomLevel(zoom);
}

void tst_GeoMapWidget::wheelTable_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("to");
    QTest::newRow("up from 0.5") << 0.5 << 120 << 1.0;
    QTest::newRow("up from 1") << 1.0 << 120 << 2.0;
    QTest::newRow("up from 19.5") << 19.5 << 120 << 20.0;
    QTest::newRow("down from 1") << 1.0 << -120 << 1.0;
    QTest::newRow("down from 0.8") << 0.8 << -120 << 1.0;
    QTest::newRow("down from 12") << 12.0 << -120 << 11.0;
}

void tst_GeoMapWidget::wheelTable()
{
    QFETCH(double, from);
    QFETCH(int, delta);
    QFETCH(double, to);
    m_widget->controller()->setZoomLevel(from);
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
    root->setProperty("followEnabled", true);
    QQuickWidget *view = m_widget->quickWidget();
    const QPoint start = middle();
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    QTest::mouseMove(view, start + QPoint(5, 0));
    QTest::mouseMove(view, start + QPoint(10, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(10, 0));
    QTRY_VERIFY(!root->property("followEnabled").toBool());
    root->setProperty("followEnabled", true);
}

void tst_GeoMapWidget::rightClickAsksTracking()
{
    QSignalSpy asked(m_widget.get(), &GeoMapWidget::newGeoTracking);
    QQuickWidget *view = m_widget->quickWidget();
    m_widget->controller()->setMissionOverlayEnabled(true);
    QTest::mouseClick(view, Qt::RightButton, {}, middle() + QPoint(-200, 80));
    QCOMPARE(asked.count(), 0);
    m_widget->controller()->setMissionOverlayEnabled(false);
    QTest::mouseClick(view, Qt::RightButton, {}, middle() + QPoint(-200, 80));
    QTRY_COMPARE(asked.count(), 1);
}

void tst_GeoMapWidget::screenshot()
{
    m_widget->setPosition(43.6, 1.44, 3350);
    m_widget->controller()->setZoomLevel(12);
    m_widget->controller()->setMapCenter(QGeoCoordinate(43.6, 1.44));
    m_widget->setHeading(30);
    m_widget->setCameraTilt(50);
    for (const auto &[lat, lon] : {std::pair {43.59, 1.40}, {43.595, 1.42}, {43.60, 1.44}})
        m_widget->recordPoint(lat, lon, 3350);
    const QJsonObject vmti {
        {"VMTI_FRAME_WIDTH", 1280},
        {"VMTI_FRAME_HEIGHT", 720},
        {"VMTI_VTARGET_SERIES",
         QJsonArray {QJsonObject {{"VTARGET_ID", 1}, {"VTARGET_CENTROID", 360 * 1280 + 640},
                                  {"VTARGET_BBOX_TOP_LEFT_PIXEL", 330 * 1280 + 600},
                                  {"VTARGET_BBOX_BOTTOM_RIGHT_PIXEL", 390 * 1280 + 680}}}}};
    m_widget->setDayVmti(vmti);
    m_widget->controller()->setMissionOverlayEnabled(true);
    auto *zones = m_widget->quickWidget()->rootObject()->findChild<geokit::QuickMapItemView *>(QStringLiteral("offlineZones"));
    QVERIFY(zones);
    QTRY_COMPARE(zones->delegateItems().size(), 1);
    QTest::qWait(3000);
    const QString path = QStringLiteral(ORVANTA_BINARY_DIR "/geomapwidget.png");
    QVERIFY(m_widget->quickWidget()->grabFramebuffer().save(path));
    qInfo() << "screenshot" << path;
}

QTEST_MAIN(tst_GeoMapWidget)
#include "tst_geomapwidget.moc"
