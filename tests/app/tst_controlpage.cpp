// The control page inside the real main window under Xvfb: the device
// selection's status, the video sources announced with the device plug-in's
// own information record (a KLV-carrying MPEG-TS streamed live on 127.0.0.1),
// and the layout kept per operator across a restart. Screenshots at 1366 x
// 768 in the light theme are kept with the build's other screenshots.
#define QTEST_QPA_MOUSE_HANDLING

#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <app/theme/thememanager.h>
#include <app/window/mainwindow.h>
#include <control/control.h>
#include <control/controlconfig.h>
#include <control/overlay/overlaywidget.h>
#include <device/devicelist/deviceinfo.h>
#include <device/discovery/ssdpdevice.h>
#include <devicehost/devicemanager.h>
#include <fakecominterface.h>
#include <klvpacketbuilder.h>
#include <map/mapcontroller.h>
#include <map/targets/vmtimodel.h>
#include <map/widget/geomapwidget.h>
#include <video/view/videowidget.h>
#include <videofixtures.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/ZoomSlider/zoomslider.h>
#include <widgets/toggle/qtoggle.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <screenshotpath.h>

namespace {

// Saves a picture of the window once the layouts and updates that the last
// steps posted have run.
bool saveScreenshot(QWidget &window, const QString &name)
{
    // Only events already in the queue are delivered here. Decoded frames, timers and network data
    // are not waited for, so the callers first wait for the state they want in the picture. A file
    // that cannot be written gives false, which fails the calling test.
    QCoreApplication::sendPostedEvents();
    return window.grab().save(screenshotPath(name));
}

// Finds the provider as the parent of the "Video" model. The tests emit its
// selectedInterfacesChanged themselves, in place of an operator picking devices. Null means that
// there is no such model or that its parent is of another type, so the callers check the result
// before they emit.
IComInterfaceModelProvider *videoProvider()
{
    QObject *model = DeviceManager::instance()->model(QStringLiteral("Video"));
    return model ? qobject_cast<IComInterfaceModelProvider *>(model->parent()) : nullptr;
}

// The record the device plug-in announces for a payload found by discovery.
QJsonObject announcedDevice(const QString &name, const QJsonObject &deviceProp)
{
    const SsdpDevice device(QHostAddress(QStringLiteral("127.0.0.1")), QStringLiteral("http://127.0.0.1:8080"),
                            QStringLiteral("Talvek/2.4.1"), name, QDateTime::currentDateTime(), QStringLiteral("F2"),
                            QStringLiteral("EO"), name, deviceProp, QStringLiteral("lo"), 1,
                            QHostAddress(QStringLiteral("127.0.0.1")), true);
    return DeviceInfo::deviceInfoObject(device);
}

QJsonObject udpCamera(const QString &name, quint16 port)
{
    return {{"video",
             QJsonArray {QJsonObject {{"name", name}, {"protocol", "udp"}, {"port", port}, {"address", "127.0.0.1"}}}}};
}

// A name that finds no label reads as an empty text, so a wait for a text runs until its timeout
// instead of crashing.
QString commandText(Control *page, const char *name)
{
    auto *label = qobject_cast<QLabel *>(page->commandOverlay()->findChildWidget(QString::fromLatin1(name)));
    return label ? label->text() : QString();
}

QWidget *commandWidget(Control *page, const char *name)
{
    return page->commandOverlay()->findChildWidget(QString::fromLatin1(name));
}

// Turned into an image because QImage has an equality operator that compares the pixels, which
// QPixmap lacks. The label must exist: the cast is not checked.
QImage statusPicture(Control *page)
{
    auto *label = qobject_cast<QLabel *>(commandWidget(page, "labelCommunicationStatus"));
    return label->pixmap().toImage();
}

// Loaded as a pixmap first and then converted, as the label's picture is, so that both sides of a
// comparison take the same way to an image.
QImage icon(const char *file)
{
    return QPixmap(QStringLiteral(":/new_icons/Ressources/new_icons/") + QLatin1String(file)).toImage();
}

// The name serves as the login and as the first name. It is passed on untouched:
// layoutRestoredAfterRestart gives " Ann " and expects the settings under "ann", so trimming and
// lower case are left to the program.
User operatorNamed(const QString &pseudo)
{
    User user;
    user.pseudo = pseudo;
    user.firstName = pseudo;
    user.level = User::AdministratorLevel;
    return user;
}

// One run of the program's main window, opened on the control page. The page belongs to the window
// and is valid only as long as this object lives; letting the object go out of scope stands for
// closing the program.
struct Window
{
    std::unique_ptr<MainWindow> window;
    Control *page = nullptr;

    Window()
        : window(new MainWindow)
    {
        page = child<Control>(window.get(), "pageControl");
        // The size is set before the window is shown, so that the first layout is already made for
        // the size the screenshots and the geometry checks count on.
        window->resize(1366, 768);
        window->show();
        child<QToolButton>(window.get(), "toolButtonControl")->click();
    }

    // The page wires its overlay buttons 100 ms after it is built; the zoom
    // range is set in the same step.
    bool buttonsWired() const
    {
        // The slider's maximum is used as the sign that the delayed step has run. Tests poll this
        // before their first click on an overlay button, because a click sent earlier would reach
        // a button with nothing connected to it and be lost.
        auto *zoom = qobject_cast<ZoomSlider *>(
            page->commandOverlay()->findChildWidget(QStringLiteral("zoomSliderVideo")));
        return zoom && zoom->maximum() == 330;
    }
};

} // namespace

// Each test builds its own Window, fetches the provider and emits a selection, then watches what
// the page makes of it. Streams come from the files that initTestCase prepares once. QTRY checks
// mark results that come later through the event loop; plain checks directly after an emit or a
// click require the page to have reacted within that call.
class TestControlPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        useProgramIdentity();
        ThemeManager::instance()->installAppEventFilter();
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
        QVERIFY(m_folder.isValid());
        VideoFixtures fixtures(m_folder.path());
        QVERIFY(fixtures.makeH264(QStringLiteral("plain.mp4"), 4, QStringLiteral("25"), false));
        QList<QByteArray> packets;
        // 100 packets are 4 times 25, the two figures given to makeH264 above, so there is one
        // packet for each frame of the clip.
        for (int frame = 0; frame < 100; ++frame)
            packets.append(KlvPacketBuilder::typicalPacket(frame));
        QVERIFY(fixtures.makeKlvTs(fixtures.path(QStringLiteral("plain.mp4")), QStringLiteral("klv.ts"), packets));
        // The stream with metadata is made from the plain clip, so both files show the same
        // picture and differ in the metadata alone. staleMetadataIsCleared relies on this.
        m_ts = fixtures.path(QStringLiteral("klv.ts"));
        m_plain = fixtures.path(QStringLiteral("plain.mp4"));
    }

    // The session is ended on both sides of a test: before it, so that the first test also starts
    // without one, and after it, which Qt Test does even when the test failed.
    void init() { endSession(); }
    void cleanup() { endSession(); }

    // The status icon shows the worst status of the selected interfaces; an
    // emptied selection is no connection.
    void statusOfTheSelection()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        // Before anything is selected the page already shows the picture of no connection, the
        // same one that an emptied selection must bring back at the end.
        QCOMPARE(statusPicture(w.page), icon("noCom.png"));
        IComInterfaceModelProvider *provider = videoProvider();
        QVERIFY(provider);

        FakeComInterface good;
        good.setStatus(IComInterface::connected);
        // Made on the heap because it is deleted further down while it is still selected; the
        // other interface lives on the stack until the test ends.
        auto *bad = new FakeComInterface;
        bad->setStatus(IComInterface::degraded);
        // The second argument, the announcements, stays empty: the status has to follow from the
        // interfaces alone, without any video source.
        Q_EMIT provider->selectedInterfacesChanged({&good, bad}, {});
        QTRY_COMPARE(w.page->deviceStatus(), IComInterface::degraded);
        QCOMPARE(statusPicture(w.page), icon("degraded.png"));

        // No new selection is emitted here. The page has to notice by itself that a selected
        // interface is gone, drop it and work out the status again from the one left, which is
        // connected.
        delete bad;
        QTRY_COMPARE(w.page->deviceStatus(), IComInterface::connected);
        QCOMPARE(statusPicture(w.page), icon("connected.png"));
        // A change in an interface that is already selected must reach the icon too, again without
        // a new selection.
        good.setStatus(IComInterface::waitingForEngagment);
        QTRY_COMPARE(statusPicture(w.page), icon("waitingForCom.png"));

        Q_EMIT provider->selectedInterfacesChanged({}, {});
        QTRY_COMPARE(w.page->deviceStatus(), IComInterface::noCom);
        QCOMPARE(statusPicture(w.page), icon("noCom.png"));

        // The operator opens the settings panel with the maker's button.
        QTRY_VERIFY(w.buttonsWired());
        QWidget *menu = commandWidget(w.page, "toolButtonTalvekMenu");
        // The click is given to the window and not to the button, so Qt looks up the widget under
        // the point itself. The panel opens only if no other overlay lies on top of the button.
        // The point is the button's centre in the window's coordinates.
        QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, {},
                          menu->mapTo(w.window.get(), menu->rect().center()));
        QTRY_VERIFY(w.page->settingsPanel()->isVisible());
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-settings-1366x768.png")));
    }

    // A payload announced by the device plug-in: its stream becomes the main
    // view, whose codec, size, frame rate and metadata fill the labels and
    // whose targets go to the map; a second payload gives the inset; an
    // empty selection the placeholder.
    void videoSourcesFromAnnouncements()
    {
        const quint16 dayPort = VideoFixtures::freeUdpPort();
        const quint16 secondPort = VideoFixtures::freeUdpPort();
        // The packet size of 1316 bytes is seven MPEG-TS packets of 188 bytes, the usual load of
        // one datagram. The peer is kept in a variable because the stream lasts only as long as it
        // does: staleMetadataIsCleared ends one by resetting it.
        VideoFixtures::Peer day = VideoFixtures::streamLive(
            m_ts, {"-f", "mpegts", QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(dayPort)});
        VideoFixtures::Peer second = VideoFixtures::streamLive(
            m_ts, {"-f", "mpegts", QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(secondPort)});
        QVERIFY(day && second);

        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        IComInterfaceModelProvider *provider = videoProvider();
        QVERIFY(provider);
        FakeComInterface payload;
        payload.setStatus(IComInterface::connected);

        const QJsonObject first = announcedDevice(QStringLiteral("cam-1"), udpCamera("day", dayPort));
        Q_EMIT provider->selectedInterfacesChanged({&payload}, QJsonArray {first});
        // Looked up without a wait: the view must have been created, with its url set, by the time
        // the emit returns. Only the stream's contents arrive later.
        auto *main = w.page->findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
        QVERIFY(main);
        QCOMPARE(main->url(), QStringLiteral("udp://@127.0.0.1:%1").arg(dayPort));
        QVERIFY(commandWidget(w.page, "toolButtonPip")->isHidden());

        // Opening the stream and decoding the first frames takes time, hence the 30 seconds. The
        // labels need not be filled together, so each has a wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(commandText(w.page, "labelImageSize"), QStringLiteral("320X240"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(commandText(w.page, "labelCodecName"), QStringLiteral("h264"), 30000);
        // "0fps" ends with "fps" as well, so it is ruled out by name; otherwise the wait could end
        // before any frame rate was measured.
        QTRY_VERIFY_WITH_TIMEOUT(commandText(w.page, "labelFps").endsWith(QLatin1String("fps"))
                                     && commandText(w.page, "labelFps") != QLatin1String("0fps"),
                                 30000);

        // The metadata labels sit in an overlay of their own, not in the command overlay, so
        // commandText cannot read them. The lambda uses its cast unchecked: a name passed to it
        // must be that of an existing label.
        OverlayWidget *stanag = w.page->findChild<OverlayWidget *>(QStringLiteral("overlayWidgetUserInfo"));
        const auto stanagText = [stanag](const char *name) {
            return qobject_cast<QLabel *>(stanag->findChildWidget(QString::fromLatin1(name)))->text();
        };
        // The metadata comes separately from the picture, so it gets a wait of its own. The date
        // compared next is the one carried in the packets, not that of the machine's clock.
        QTRY_VERIFY_WITH_TIMEOUT(stanagText("UNIX_TIMESTAMP_ISO").endsWith(QLatin1Char('Z')), 30000);
        QVERIFY(stanagText("UNIX_TIMESTAMP_ISO").startsWith(QLatin1String("2008-10-24T")));
        QTRY_VERIFY(stanagText("labelPlatformHeading").toDouble() > 100);
        QCOMPARE(stanagText("labelImageSourceSensor"), QStringLiteral("EO"));
        QCOMPARE(stanagText("labelVmtiTargets"), QStringLiteral("2"));
        GeoMapWidget *map = w.page->map();
        // The same two targets must be found in the label and on the map. With a single camera
        // they belong to the day side, and the night side has to stay empty.
        QCOMPARE(map->dayVmti().value(QLatin1String("VMTI_VTARGET_SERIES")).toArray().size(), 2);
        QVERIFY(map->nightVmti().isEmpty());
        QTRY_VERIFY(map->controller()->vmtiModel()->rowCount() >= 2);
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-one-camera-1366x768.png")));

        const QJsonObject other = announcedDevice(QStringLiteral("cam-2"), udpCamera("second", secondPort));
        // A selection is the whole new set and not an addition, so the first camera is announced
        // again beside the second one.
        Q_EMIT provider->selectedInterfacesChanged({&payload}, QJsonArray {first, other});
        QTRY_VERIFY(w.page->findChild<VideoWidget *>(QStringLiteral("camera1_RtspServer")));
        QVERIFY(!commandWidget(w.page, "toolButtonPip")->isHidden());
        QVERIFY(!commandWidget(w.page, "toolButtonCamInfra")->isHidden());
        auto *pipButton = qobject_cast<QToolButton *>(commandWidget(w.page, "toolButtonPip"));
        QTRY_VERIFY(w.buttonsWired());
        QTest::mouseClick(pipButton, Qt::LeftButton);
        QTRY_VERIFY(w.page->pipSwitch()->pipEnabled());
        auto *inset = w.page->pipSwitch()->findChild<ResizableContainer *>(QStringLiteral("pipContainer"));
        QTRY_VERIFY(inset->isVisible());
        // Both views need a decoded picture before the screenshot is taken, or the main view or
        // the inset could still be blank in it.
        for (int slot : {0, 1}) {
            auto *view = qobject_cast<VideoWidget *>(w.page->pipSwitch()->view(slot));
            QTRY_VERIFY_WITH_TIMEOUT(view->imageSize().isValid(), 30000);
        }
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-pip-1366x768.png")));

        Q_EMIT provider->selectedInterfacesChanged({}, {});
        QTRY_VERIFY(w.page->findChild<QLabel *>(QStringLiteral("pipPlaceholder")));
        QVERIFY(!w.page->findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer")));
        QVERIFY(commandWidget(w.page, "toolButtonPip")->isHidden());
        QVERIFY(commandWidget(w.page, "toolButtonCamInfra")->isHidden());
        // Joining the two texts checks both in one comparison: the result is empty only if neither
        // label has kept anything.
        QCOMPARE(commandText(w.page, "labelCodecName") + commandText(w.page, "labelFps"), QString());
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-no-camera-1366x768.png")));
        // The text stays clear of the range finder's reticle over the video.
        auto *placeholder = w.page->findChild<QLabel *>(QStringLiteral("pipPlaceholder"));
        const QImage shown = placeholder->grab().toImage();
        // Finds the rows that hold the light text on the darker ground. The start values cross on
        // purpose: if no pixel is lighter than 128, bottom stays -1 and the check after the loops
        // fails. With text in rows 100 to 119, top ends as 100 and bottom as 119.
        int top = shown.height();
        int bottom = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y).lightness() > 128) {
                    top = std::min(top, y);
                    bottom = y;
                    // One light pixel is enough to count the row, so the rest of it is skipped.
                    break;
                }
            }
        }
        QVERIFY(bottom >= top);
        const QPoint origin = placeholder->mapTo(w.window.get(), QPoint(0, 0));
        // Both rectangles are brought into the window's coordinates, because the placeholder and
        // the reticle have different parents. The text's takes the full width of the placeholder.
        // Rows 100 to 119 under an origin at 40 give y 140 and height 119 - 100 + 1 = 20, so the
        // last row is 159.
        const QRect text(origin.x(), origin.y() + top, placeholder->width(), bottom - top + 1);
        auto *lrf = w.page->findChild<OverlayWidget *>(QStringLiteral("overlayWidgetLrf"));
        QWidget *reticle = lrf->findChildWidget(QStringLiteral("lrfPointerWiget"));
        const QRect aim(reticle->mapTo(w.window.get(), QPoint(0, 0)), reticle->size());
        QVERIFY2(!text.intersects(aim), qPrintable(QStringLiteral("text rows %1-%2, reticle rows %3-%4")
                                                       .arg(text.top())
                                                       .arg(text.bottom())
                                                       .arg(aim.top())
                                                       .arg(aim.bottom())));
    }

    // The capture button keeps its round 56 x 56 at 1366 x 768, and each of
    // its states (photo, ready to record, recording) stands out from the
    // button's own ground.
    void captureButtonShowsItsState()
    {
        const quint16 port = VideoFixtures::freeUdpPort();
        VideoFixtures::Peer camera = VideoFixtures::streamLive(
            m_ts, {"-f", "mpegts", QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(port)});
        QVERIFY(camera);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        IComInterfaceModelProvider *provider = videoProvider();
        QVERIFY(provider);
        FakeComInterface payload;
        payload.setStatus(IComInterface::connected);
        Q_EMIT provider->selectedInterfacesChanged(
            {&payload}, QJsonArray {announcedDevice(QStringLiteral("cam-1"), udpCamera("day", port))});
        auto *main = w.page->findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
        QVERIFY(main);
        // The stream has to be connected before the button is tried, since the states tested below
        // include recording it.
        QTRY_VERIFY_WITH_TIMEOUT(main->connected(), 30000);
        QTRY_VERIFY(w.buttonsWired());
        w.page->settingsPanel()->findChild<QCheckBox *>(QStringLiteral("checkBoxRecordLocaly"))->setChecked(true);

        auto *capture = qobject_cast<QPushButton *>(commandWidget(w.page, "pushButtonCapture"));
        QVERIFY(capture);
        QCOMPARE(capture->size(), QSize(56, 56));
        // The centre of the button is its icon; a point between the icon and
        // the ring is its ground.
        const auto contrast = [capture] {
            // Style changes from the last click may still be queued, so they are delivered before
            // the button is drawn into the picture.
            QCoreApplication::sendPostedEvents();
            const QImage shot = capture->grab().toImage();
            const QColor icon = shot.pixelColor(shot.rect().center());
            const QColor ground = shot.pixelColor(shot.width() / 2, 7);
            // The sum of the differences in red, green and blue, from 0 to 765. A white icon on a
            // ground of (37, 99, 235) gives 218 + 156 + 20 = 394 and passes the limit of 200; two
            // similar shades stay far below it.
            return std::abs(icon.red() - ground.red()) + std::abs(icon.green() - ground.green())
                   + std::abs(icon.blue() - ground.blue());
        };
        QVERIFY2(contrast() > 200, qPrintable(QString::number(contrast())));
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-capture-photo-1366x768.png")));

        auto *toggle = qobject_cast<QToggle *>(commandWidget(w.page, "widgetToggleVideo"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        // The button tells its modes apart by two properties: not checkable for a photo, checkable
        // once video is chosen, checked while recording.
        QTRY_VERIFY(capture->isCheckable());
        QVERIFY2(contrast() > 200, qPrintable(QString::number(contrast())));
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-capture-ready-1366x768.png")));

        QTest::mouseClick(capture, Qt::LeftButton);
        QTRY_VERIFY(capture->isChecked());
        QCOMPARE(capture->size(), QSize(56, 56));
        QVERIFY2(contrast() > 200, qPrintable(QString::number(contrast())));
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-capture-recording-1366x768.png")));
        // The second click stops the recording, so that none is running when the window is
        // destroyed at the end of the test.
        QTest::mouseClick(capture, Qt::LeftButton);
        QTRY_VERIFY(!capture->isChecked());
    }

    // The metadata box shows only what the main view's stream says now: when
    // a stream without metadata becomes the main view, or the main view's
    // stream is lost, the box shows no value rather than the last ones.
    void staleMetadataIsCleared()
    {
        const quint16 dayPort = VideoFixtures::freeUdpPort();
        const quint16 infraredPort = VideoFixtures::freeUdpPort();
        VideoFixtures::Peer day = VideoFixtures::streamLive(
            m_ts, {"-f", "mpegts", QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(dayPort)});
        VideoFixtures::Peer infrared = VideoFixtures::streamLive(
            m_plain, {"-f", "mpegts", QStringLiteral("udp://127.0.0.1:%1?pkt_size=1316").arg(infraredPort)});
        QVERIFY(day && infrared);

        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        IComInterfaceModelProvider *provider = videoProvider();
        QVERIFY(provider);
        FakeComInterface payload;
        payload.setStatus(IComInterface::connected);
        // The order in the array decides the view index: the day camera is view 0 and starts as
        // the main view, the infrared one is view 1.
        Q_EMIT provider->selectedInterfacesChanged(
            {&payload}, QJsonArray {announcedDevice(QStringLiteral("cam-1"), udpCamera("day", dayPort)),
                                    announcedDevice(QStringLiteral("cam-2"), udpCamera("infrared", infraredPort))});
        OverlayWidget *stanag = w.page->findChild<OverlayWidget *>(QStringLiteral("overlayWidgetUserInfo"));
        const auto stanagTexts = [stanag] {
            QStringList texts;
            for (const char *name : {"UNIX_TIMESTAMP_ISO", "labelPlatformHeading", "labelImageSourceSensor",
                                     "labelSensorLatitude", "labelVmtiTargets"})
                texts << qobject_cast<QLabel *>(stanag->findChildWidget(QString::fromLatin1(name)))->text();
            return texts;
        };
        // One dash for each of the five labels read by stanagTexts; a label added there needs one
        // more here.
        const QStringList empty(5, QStringLiteral("—"));
        // Asks for two values at once, the time (index 0) and the sensor (index 2), so that a box
        // filled only in part does not count as live.
        const auto live = [&stanagTexts] {
            return stanagTexts().constFirst().startsWith(QLatin1String("2008-10-24T"))
                   && stanagTexts().at(2) == QLatin1String("EO");
        };
        QTRY_VERIFY_WITH_TIMEOUT(live(), 30000);

        // The infrared camera, whose stream has no metadata, becomes the main
        // view, and plays.
        QTRY_VERIFY(w.buttonsWired());
        auto *infra = qobject_cast<QToolButton *>(commandWidget(w.page, "toolButtonCamInfra"));
        QTest::mouseClick(infra, Qt::LeftButton);
        QTRY_COMPARE(w.page->pipSwitch()->mainViewIndex(), 1);
        // Compared without a wait: the old values must be gone as soon as the views have changed
        // places, not when the new stream brings something.
        QCOMPARE(stanagTexts(), empty);
        auto *second = qobject_cast<VideoWidget *>(w.page->pipSwitch()->view(1));
        // The size label cannot show on its own that the new stream plays, because both streams
        // are 320 x 240. The connection of the second view is therefore waited for first.
        QTRY_VERIFY_WITH_TIMEOUT(second->connected(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(commandText(w.page, "labelImageSize"), QStringLiteral("320X240"), 30000);
        // Checked again while the infrared picture plays. The day camera is still streaming in the
        // inset, and its metadata must not find its way into the box.
        QCOMPARE(stanagTexts(), empty);
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-no-metadata-1366x768.png")));

        // Back to the day camera, whose metadata shows again, until its
        // stream is lost.
        QTest::mouseClick(infra, Qt::LeftButton);
        QTRY_COMPARE(w.page->pipSwitch()->mainViewIndex(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(live(), 30000);
        // Stops the sender. UDP has no end of stream, so the loss shows only by data no longer
        // arriving, which is why the wait that follows is long.
        day.reset();
        QTRY_COMPARE_WITH_TIMEOUT(stanagTexts(), empty, 30000);
        QVERIFY(saveScreenshot(*w.window, QStringLiteral("control-stream-lost-1366x768.png")));
    }

    // What one operator arranged comes back after a restart, and only for
    // that operator.
    void layoutRestoredAfterRestart()
    {
        // Logged in before the window is built, so that the page starts with this operator's
        // layout.
        UserAccess::instance()->login(operatorNamed(QStringLiteral(" Ann ")));
        {
            // The inner scope destroys this window before the device manager goes and before the
            // second window is made, as at the end of a real run.
            Window w;
            QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
            auto *panel = qobject_cast<ResizableContainer *>(commandWidget(w.page, "resizableMap"));
            QTRY_VERIFY(panel->isVisible());
            QTRY_VERIFY(w.buttonsWired());
            // As the operator's drag of the panel's corner handle ends.
            panel->resizeKeepingAnchor(QSize(520, 300));
            // The tests have no real drag, so the signal that ends one is emitted by hand, with
            // the size that was just set.
            Q_EMIT panel->userResizeFinished(QSize(520, 300));
            QTest::mouseClick(qobject_cast<QToolButton *>(commandWidget(w.page, "toolButtonJoystik")), Qt::LeftButton);
            QTest::mouseClick(qobject_cast<QToolButton *>(commandWidget(w.page, "toolButtonMap")), Qt::LeftButton);
            QVERIFY(!panel->isVisible());
            // The layout is saved some time after the change, so the keys are waited for. They
            // hold the operator's name in lower case and without the spaces given at login.
            QTRY_VERIFY(QSettings().contains(QStringLiteral("control/view/ann/map/size")));
            QTRY_COMPARE(QSettings().value(QStringLiteral("control/view/ann/map/visible")).toBool(), false);
            QCOMPARE(QSettings().value(QStringLiteral("control/view/ann/joystick/visible")).toBool(), false);
            QCOMPARE(QSettings().value(QStringLiteral("control/view/ann/map/size")).toSize(), QSize(520, 300));
        }
        DeviceManager::destroyInstance();

        Window restarted;
        QVERIFY(QTest::qWaitForWindowExposed(restarted.window.get()));
        auto *mapButton = qobject_cast<QToolButton *>(commandWidget(restarted.page, "toolButtonMap"));
        auto *panel = qobject_cast<ResizableContainer *>(commandWidget(restarted.page, "resizableMap"));
        // The saved layout is applied after the window is shown, hence the wait on the first
        // check; those that follow expect the rest to be in place by then.
        QTRY_VERIFY(!mapButton->isChecked());
        QVERIFY(!panel->isVisible());
        QVERIFY(!qobject_cast<QToolButton *>(commandWidget(restarted.page, "toolButtonJoystik"))->isChecked());
        QVERIFY(commandWidget(restarted.page, "joystickPanTile")->isHidden());
        QTRY_VERIFY(restarted.buttonsWired());
        QTest::mouseClick(mapButton, Qt::LeftButton);
        // The size was saved while the panel was hidden later on, so it can be seen only once the
        // button brings the panel back.
        QTRY_COMPARE(panel->size(), QSize(520, 300));
        QVERIFY(saveScreenshot(*restarted.window, QStringLiteral("control-restored-1366x768.png")));

        // Another operator gets the page as it was built: ann's map hidden
        // again and her joystick off, bob's both shown.
        QTest::mouseClick(mapButton, Qt::LeftButton);
        // With the map and the joystick both off here, finding them on after bob's login can only
        // be the effect of the login.
        QVERIFY(!panel->isVisible());
        auto *joystickButton = qobject_cast<QToolButton *>(commandWidget(restarted.page, "toolButtonJoystik"));
        QVERIFY(!joystickButton->isChecked());
        // Logging in goes to the welcome page: the panels are shown on the
        // control page, which is hidden for now.
        UserAccess::instance()->login(operatorNamed(QStringLiteral("bob")));
        QTRY_VERIFY(mapButton->isChecked() && !panel->isHidden());
        QTRY_VERIFY(joystickButton->isChecked());
        QVERIFY(!commandWidget(restarted.page, "joystickPanTile")->isHidden());
    }

private:
    // Holds the clips for the whole run and removes them when the test object is destroyed.
    QTemporaryDir m_folder;
    QString m_ts;
    QString m_plain;
};

QTEST_MAIN(TestControlPage)
#include "tst_controlpage.moc"
