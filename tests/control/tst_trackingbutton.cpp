// The control page's tracking button with the action profiles the program
// ships: a tracker is asked for the centre of the payload's picture, in the
// picture's pixels, and never while the main view shows no stream (none
// yet, or only its placeholder, drawn at the view's own size).

#include <automation/actionmanager.h>
#include <control/control.h>
#include <control/overlay/overlaywidget.h>
#include <video/view/videowidget.h>

#include <scriptabledevice.h>
#include <videofixtures.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What the payload link was asked for its trackers, one entry per item.
QList<FakeComInterface::Write> trackerWrites(const FakeComInterface &device)
{
    QList<FakeComInterface::Write> writes;
    for (const FakeComInterface::Write &write : device.writes) {
        if (write.category == QLatin1String("AddTracker"))
            writes.append(write);
    }
    return writes;
}

double trackerValue(const FakeComInterface &device, const QString &item)
{
    const QList<FakeComInterface::Write> writes = trackerWrites(device);
    for (auto it = writes.crbegin(); it != writes.crend(); ++it) {
        if (it->property == item)
            return it->value.toDouble();
    }
    return -1;
}

} // namespace

class tst_TrackingButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void trackerOnlyOnTheStream_data();
    void trackerOnlyOnTheStream();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<VideoFixtures> m_fixtures;
    VideoFixtures::Peer m_server;
    quint16 m_port = 0;
};

void tst_TrackingButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fixtures = std::make_unique<VideoFixtures>(m_dir.path());
    QVERIFY(m_fixtures->makeH264(QStringLiteral("live.ts"), 60));
    m_server = VideoFixtures::startRtspServer(m_fixtures->path(QStringLiteral("live.ts")), &m_port);
    QVERIFY(m_server);
}

void tst_TrackingButton::trackerOnlyOnTheStream_data()
{
    QTest::addColumn<QString>("product");
    // "stream", "placeholder" (nobody serves the camera) or "none" (the
    // payload tells no camera).
    QTest::addColumn<QString>("picture");

    QTest::newRow("Ostrel, stream") << "Ostrel"
                                    << "stream";
    QTest::newRow("Ostrel, placeholder") << "Ostrel"
                                         << "placeholder";
    QTest::newRow("Ostrel, no video") << "Ostrel"
                                      << "none";
    QTest::newRow("Zephral, placeholder") << "Zephral"
                                          << "placeholder";
}

void tst_TrackingButton::trackerOnlyOnTheStream()
{
    QFETCH(QString, product);
    QFETCH(QString, picture);

    ScriptableDevice device;
    device.setProfiles(
        {QStringLiteral(ORVANTA_SOURCE_DIR "/resources/protocols/profiles/configAction%1.json").arg(product)});
    Control page;
    page.resize(1366, 768);
    // Made before the page's own first look-up would make one without it.
    auto *engine = new ActionManager(QString(), {}, &page);
    engine->addInterface(&device);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QJsonArray video;
    if (picture != QLatin1String("none")) {
        const int port = picture == QLatin1String("stream") ? m_port : 9;
        video.append(QJsonObject {{"name", "day"}, {"protocol", "rtsp"}, {"port", port}, {"video_path", "/ts"}});
    }
    page.updateDeviceVideo(
        QStringLiteral("VIDEO"),
        QJsonArray {QJsonObject {{"srcAddress", "127.0.0.1"}, {"deviceProp", QJsonObject {{"video", video}}}}});
    auto *view = page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
    QCOMPARE(view != nullptr, picture != QLatin1String("none"));
    if (picture == QLatin1String("stream"))
        QTRY_VERIFY_WITH_TIMEOUT(view->connected() && view->imageSize() == QSize(320, 240), VideoFixtures::peerStartMs);
    else if (view)
        QTRY_COMPARE_WITH_TIMEOUT(view->imageSize(), view->size(), 10000);

    auto *tracking = qobject_cast<QAbstractButton *>(
        page.commandOverlay()->findChildWidget(QStringLiteral("toolButtonTacking")));
    QVERIFY(tracking && tracking->isCheckable() && !tracking->isChecked());
    tracking->click();

    if (picture == QLatin1String("stream")) {
        QTRY_COMPARE(trackerWrites(device).size(), 5);
        QCOMPARE(trackerValue(device, QStringLiteral("TrackingPosX")), 160.0);
        QCOMPARE(trackerValue(device, QStringLiteral("TrackingPosY")), 120.0);
        QCOMPARE(trackerValue(device, QStringLiteral("roiWidth")), 30.0);
        QCOMPARE(trackerValue(device, QStringLiteral("roiHeight")), 30.0);
        QVERIFY(tracking->isChecked());
        QVERIFY(view->enableClickInteraction());
        return;
    }
    // Refused: no tracker, the button back off, and so are the clicks on
    // the view.
    QTRY_VERIFY(!tracking->isChecked() || !trackerWrites(device).isEmpty());
    QCoreApplication::processEvents();
    QVERIFY2(trackerWrites(device).isEmpty(),
             qPrintable(
                 QStringLiteral("a tracker asked at x %1").arg(trackerValue(device, QStringLiteral("TrackingPosX")))));
    QVERIFY(!tracking->isChecked());
    if (view)
        QVERIFY(!view->enableClickInteraction());
}

int main(int argc, char *argv[])
{
    QSurfaceFormat::setDefaultFormat(VideoWidget::surfaceFormat());
    QApplication app(argc, argv);
    tst_TrackingButton test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trackingbutton.moc"
