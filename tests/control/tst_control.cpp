// The control page on its own: the properties the action engine writes, the
// settings panel, the metadata display and its routing of targets to the
// map, and the operator's settings group.
#define QTEST_QPA_MOUSE_HANDLING

#include <accounts/useraccess.h>
#include <control/control.h>
#include <control/controlconfig.h>
#include <control/controlprompts.h>
#include <control/layout/controllayoutkeeper.h>
#include <control/overlay/overlaywidget.h>
#include <map/widget/geomapwidget.h>
#include <video/view/videowidget.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>
#include <widgets/ZoomSlider/zoomslider.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

QWidget *command(Control &page, const char *name)
{
    // A name that the overlay does not have gives null, and the callers cast and use the result
    // directly, so the names have to match the form.
    return page.commandOverlay()->findChildWidget(QString::fromLatin1(name));
}

QString stanagText(Control &page, const char *name)
{
    // The metadata box is an overlay of its own, apart from the command overlay. A label in it
    // without a value reads "—", not an empty text.
    auto *overlay = page.findChild<OverlayWidget *>(QStringLiteral("overlayWidgetUserInfo"));
    return qobject_cast<QLabel *>(overlay->findChildWidget(QString::fromLatin1(name)))->text();
}

// Two cameras that nobody serves: the views exist, and the test writes
// their decoded metadata itself.
QJsonArray twoCameras()
{
    // The order counts: the page names its views after the place in this list, so "day" becomes
    // camera0_RtspServer and "night" camera1_RtspServer.
    return QJsonArray {QJsonObject {
        {"srcAddress", "127.0.0.1"},
        {"deviceProp",
         QJsonObject {
             {"video",
              QJsonArray {
                  QJsonObject {{"name", "day"}, {"protocol", "rtsp"}, {"port", 9}, {"video_path", "/day"}},
                  QJsonObject {{"name", "night"}, {"protocol", "rtsp"}, {"port", 9}, {"video_path", "/ir"}}}}}}}};
}

QJsonObject metadata(double heading, qint64 timestampUs, const QJsonObject &vmti)
{
    // The time is in microseconds. An empty target set is left out altogether, so the packet has
    // no VMTI_LOCAL_SET key rather than an empty one.
    QJsonObject st {{"PLATFORM_HEADING_ANGLE", heading}, {"UNIX_TIMESTAMP", timestampUs}, {"_crcOk", true}};
    if (!vmti.isEmpty())
        st.insert("VMTI_LOCAL_SET", vmti);
    return QJsonObject {{"ST0601", st}};
}

} // namespace

class TestControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // UserAccess is one object for the whole process, so a login left by one test would otherwise
    // reach the next.
    void init() { UserAccess::instance()->logout(); }

    void ringFollowsItsProperties()
    {
        Control page;
        page.resize(1366, 768);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        StargateDragMenuWidget *opener = page.videoRingOpener();
        QSignalSpy opened(opener, &StargateDragMenuWidget::menuOpened);
        // Writing the same value twice must open the ring once.
        page.setProperty("openStarRingMenu", true);
        page.setProperty("openStarRingMenu", true);
        QCOMPARE(opened.count(), 1);
        QVERIFY(opener->isOpen());
        // Set up after the opening, so what it counts is what the write of the selector brings.
        QSignalSpy moved(opener, &StargateDragMenuWidget::vectorChanged);
        page.setProperty("selectXStarRingMenu", 250.0);
        QCOMPARE(page.selectXStarRingMenu(), 250.0);
        // Past the rim to the right: the selector goes right, not up or down.
        QVERIFY(!moved.isEmpty());
        // The first argument of the last signal is the selector's direction: x clearly positive
        // and y next to zero is a move to the right.
        const QPointF vector = moved.last().at(0).toPointF();
        QVERIFY2(vector.x() > 0.5 && qAbs(vector.y()) < 0.05,
                 qPrintable(QStringLiteral("%1 %2").arg(vector.x()).arg(vector.y())));
        page.setProperty("openStarRingMenu", false);
        // Closing is allowed to take a moment, so it is polled; the writes that follow must meet a
        // closed ring.
        QTRY_VERIFY(!opener->isOpen());
        // While closed a write only stores the value.
        const int movesWhenClosed = moved.count();
        page.setProperty("selectYStarRingMenu", -40.0);
        QCOMPARE(page.selectYStarRingMenu(), -40.0);
        QVERIFY(!opener->isOpen());
        QCOMPARE(moved.count(), movesWhenClosed);
        QVERIFY(page.mapRingOpener()->isHidden());
    }

    void gimbalModeIcons()
    {
        Control page;
        auto *label = qobject_cast<QLabel *>(command(page, "labelGimbalMode"));
        page.setProperty("modeGimbal", 2);
        // Compared as images, pixel by pixel, since QPixmap has no equality operator. Mode 2 shows
        // this icon and mode 1 takes it away again.
        QCOMPARE(label->pixmap().toImage(),
                 QPixmap(QStringLiteral(":/new_icons/Ressources/new_icons/sommeil.png")).toImage());
        page.setProperty("modeGimbal", 1);
        QVERIFY(label->pixmap().isNull());
    }

    void settingsPanelOpensAndCloses()
    {
        Control page;
        page.resize(1366, 768);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *menu = qobject_cast<QToolButton *>(command(page, "toolButtonTalvekMenu"));
        ControlConfig *panel = page.settingsPanel();
        QVERIFY(panel && panel->isHidden());
        // The page finishes its set-up a moment after it is built. The slider reaching 330 is
        // awaited first, so that the clicks below do not come too early.
        QTRY_VERIFY(qobject_cast<ZoomSlider *>(command(page, "zoomSliderVideo"))->maximum() == 330);

        QSignalSpy menuClicked(menu, &QToolButton::clicked);
        // Sent to the window at the button's place, so that Qt finds the receiver as it does for a
        // real press. Sent to the button itself, it would pass by whatever else watches or covers
        // that spot.
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, menu->mapTo(&page, menu->rect().center()));
        QTRY_VERIFY(panel->isVisible());
        QCOMPARE(menuClicked.count(), 1);
        // The open panel takes the place of the video controls, and Escape has to bring them back.
        QVERIFY(command(page, "widgetVideoControl")->isHidden());
        QTest::keyClick(&page, Qt::Key_Escape);
        QVERIFY(panel->isHidden());
        QVERIFY(!command(page, "widgetVideoControl")->isHidden());

        // An outside press closes the panel and still reaches its button.
        page.setSettingsPanelVisible(true);
        auto *mapButton = qobject_cast<QToolButton *>(command(page, "toolButtonMap"));
        QSignalSpy clicked(mapButton, &QToolButton::clicked);
        // One press has two effects to check: the panel closes and the map button gets exactly one
        // click, so the press is neither swallowed nor doubled.
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, mapButton->mapTo(&page, mapButton->rect().center()));
        QVERIFY(panel->isHidden());
        QCOMPARE(clicked.count(), 1);

        // Closing with the joystick's button off leaves the joystick hidden.
        qobject_cast<QToolButton *>(command(page, "toolButtonJoystik"))->setChecked(false);
        page.setSettingsPanelVisible(true);
        page.setSettingsPanelVisible(false);
        QVERIFY(command(page, "joystickPanTile")->isHidden());
    }

    void mediaPanelAndCaptureAttached()
    {
        QStringList asked;
        // The handler answers at once with a default answer and notes the title, so no box waits
        // for a user.
        ControlPrompts::setHandler([&](const ControlPrompts::Request &request, const ControlPrompts::Answer &answer) {
            asked.append(request.title);
            answer({});
        });
        Control page;
        page.resize(1366, 768);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(qobject_cast<QToolButton *>(command(page, "toolButtonMedia"))->menu());

        // Without a view, a capture says why nothing was taken. The page
        // wires its overlay buttons a moment after it is built: the click
        // is repeated until it has taken.
        auto *capture = qobject_cast<QAbstractButton *>(command(page, "pushButtonCapture"));
        QVERIFY(QTest::qWaitFor([&] {
            if (asked.isEmpty())
                capture->click();
            return !asked.isEmpty();
        }));
        // The handler refers to the local list, which ends with this function, so it is taken out
        // here.
        ControlPrompts::setHandler({});
        // The title follows the mode the page is in, photo or video, and either will do here.
        QVERIFY2(asked.constFirst() == "Photo" || asked.constFirst() == "Recording", qPrintable(asked.constFirst()));
    }

    void metadataOfTheMainViewOnly()
    {
        Control page;
        page.updateDeviceVideo(QStringLiteral("VIDEO"), twoCameras());
        auto *day = page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
        auto *night = page.findChild<VideoWidget *>(QStringLiteral("camera1_RtspServer"));
        QVERIFY(day && night);
        QVERIFY(!command(page, "toolButtonCamInfra")->isHidden());

        const QJsonObject targets {{"VMTI_NUM_TARGETS_REPORTED", 2}, {"VMTI_VTARGET_SERIES", QJsonArray {1, 2}}};
        // The night camera is the inset at this point, so its packet must reach neither the map
        // nor the box.
        night->setKlv(metadata(90.5, 0, targets));
        QVERIFY(page.map()->nightVmti().isEmpty());
        QCOMPARE(stanagText(page, "labelPlatformHeading"), QStringLiteral("—"));

        day->setKlv(metadata(12.25, 1500000, targets));
        QCOMPARE(stanagText(page, "labelPlatformHeading"), QStringLiteral("12.25"));
        // 1500000 microseconds are 1.5 s after the epoch; the text has whole seconds, cut and not
        // rounded, hence 00:00:01.
        QCOMPARE(stanagText(page, "UNIX_TIMESTAMP_ISO"), QStringLiteral("1970-01-01T00:00:01Z"));
        QCOMPARE(stanagText(page, "labelVmtiTargets"), QStringLiteral("2"));
        QCOMPARE(page.map()->dayVmti(), targets);
        // An absent target set empties the map's.
        day->setKlv(metadata(13, 1500000, {}));
        QVERIFY(page.map()->dayVmti().isEmpty());

        // The second view as the main one: the box drops the first view's
        // values; the targets are the night camera's.
        page.selectMainView(true);
        // Nothing has come from the night view since the switch, and its earlier packet is not
        // brought back: the box stays empty until the next one.
        QCOMPARE(stanagText(page, "labelPlatformHeading"), QStringLiteral("—"));
        QCOMPARE(stanagText(page, "UNIX_TIMESTAMP_ISO"), QStringLiteral("—"));
        QCOMPARE(stanagText(page, "labelVmtiTargets"), QStringLiteral("—"));
        night->setKlv(metadata(91, 0, targets));
        QCOMPARE(stanagText(page, "labelPlatformHeading"), QStringLiteral("91"));
        QCOMPARE(page.map()->nightVmti(), targets);
        // A packet that did not decode changes nothing; a view without
        // metadata (its stream lost) empties the box.
        night->setKlv(QJsonObject {{"error", "Empty payload"}});
        QCOMPARE(stanagText(page, "labelPlatformHeading"), QStringLiteral("91"));
        night->setKlv(QJsonObject());
        QCOMPARE(stanagText(page, "labelPlatformHeading"), QStringLiteral("—"));
        QCOMPARE(stanagText(page, "UNIX_TIMESTAMP_ISO"), QStringLiteral("—"));
        // The box was emptied just before; a new packet has to fill it again without another
        // switch of views.
        night->setKlv(metadata(92, 0, targets));
        QCOMPARE(stanagText(page, "labelPlatformHeading"), QStringLiteral("92"));

        auto *zoom = qobject_cast<ZoomSlider *>(command(page, "zoomSliderVideo"));
        // Range and value are fixed here, so that the step below does not depend on the zoom the
        // page starts with.
        zoom->setRange(10, 330);
        zoom->setValue(100);
        // Qt counts 120 for one notch of a wheel, so this is one notch back over the main view:
        // the zoom goes from 100 to 92.
        Q_EMIT night->scrollEvent(-120);
        QCOMPARE(zoom->value(), 92.0);

        // A gamepad announcement changes nothing; a single camera hides the
        // camera and inset buttons.
        page.updateDeviceVideo(QStringLiteral("Gamepad"), QJsonArray());
        QCOMPARE(page.findChild<VideoWidget *>(QStringLiteral("camera1_RtspServer")), night);
        QJsonArray one = twoCameras();
        // Qt's JSON values are copies, so a change inside does not reach the outer object: the
        // device and its properties are taken out, changed and put back level by level.
        QJsonObject device = one.at(0).toObject();
        QJsonObject prop = device.value("deviceProp").toObject();
        prop.insert("video", QJsonArray {prop.value("video").toArray().at(0)});
        device.insert("deviceProp", prop);
        // "Video" here and "VIDEO" above: the kind of device is matched whatever its case.
        page.updateDeviceVideo(QStringLiteral("Video"), QJsonArray {device});
        QVERIFY(command(page, "toolButtonCamInfra")->isHidden());
        QVERIFY(command(page, "toolButtonPip")->isHidden());
        QVERIFY(page.pipSwitch()->view(1));
        // Going down to one camera does not undo the choice made by selectMainView(true): slot 1
        // is still the main one and still holds a widget.
        QCOMPARE(page.pipSwitch()->mainViewIndex(), 1);
    }

    // The device list tells the selection again whenever the payload's
    // record changes: views of the same streams keep playing, and only new
    // streams bring new views.
    void viewsKeptWhileTheirStreamsStay()
    {
        Control page;
        page.updateDeviceVideo(QStringLiteral("VIDEO"), twoCameras());
        // A QPointer turns null when its view is deleted, so it can tell a kept view from a
        // replaced one without touching freed memory.
        QPointer<VideoWidget> day = page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
        QVERIFY(day);
        QJsonArray heardAgain = twoCameras();
        QJsonObject device = heardAgain.at(0).toObject();
        // Changes the record but none of its streams, as when the same payload is heard through
        // another network interface.
        device.insert(QStringLiteral("interfaceIndex"), 7);
        heardAgain.replace(0, device);
        page.updateDeviceVideo(QStringLiteral("VIDEO"), heardAgain);
        QCOMPARE(page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer")), day.data());

        QJsonObject prop = device.value("deviceProp").toObject();
        QJsonArray video = prop.value("video").toArray();
        QJsonObject first = video.at(0).toObject();
        // Port 9 becomes 10: one changed stream address is enough for new views.
        first.insert(QStringLiteral("port"), first.value(QStringLiteral("port")).toInt() + 1);
        video.replace(0, first);
        prop.insert("video", video);
        device.insert("deviceProp", prop);
        page.updateDeviceVideo(QStringLiteral("VIDEO"), QJsonArray {device});
        // The old view may be deleted later from the event loop, so this is polled.
        QTRY_VERIFY(!day);
        QVERIFY(page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer")));

        // Gone and back: new views.
        day = page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
        page.updateDeviceVideo(QStringLiteral("VIDEO"), QJsonArray());
        // The same streams as before the empty list. They count as new, because the empty list in
        // between has dropped the views.
        page.updateDeviceVideo(QStringLiteral("VIDEO"), QJsonArray {device});
        QTRY_VERIFY(!day);
        QVERIFY(page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer")));
    }

    void infoLabelsOnlyForAStream()
    {
        Control page;
        page.updateDeviceVideo(QStringLiteral("VIDEO"), twoCameras());
        auto *day = page.findChild<VideoWidget *>(QStringLiteral("camera0_RtspServer"));
        QVERIFY(day);
        const auto info = [&page] {
            QStringList texts;
            // The three texts are joined by blanks, so three empty labels give two blanks, the
            // value compared with below.
            for (const char *name : {"labelCodecName", "labelImageSize", "labelFps"})
                texts << qobject_cast<QLabel *>(command(page, name))->text();
            return texts.join(QLatin1Char(' '));
        };
        // What a view that cannot open its stream reports: its placeholder's
        // size, an unknown codec, no frames.
        day->setCodecName(QStringLiteral("unknown"));
        day->setImageSize(QSize(1077, 743));
        day->setFps(0);
        QCOMPARE(info(), QStringLiteral("  "));
        // The stream comes.
        day->setCodecName(QStringLiteral("h264"));
        day->setImageSize(QSize(320, 240));
        day->setFps(25);
        // Codec, size and rate are set while the view is still unconnected; the connection is what
        // lets the labels show them.
        day->setConnected(true);
        QCOMPARE(info(), QStringLiteral("h264 320X240 25fps"));
        // Lost again, or the cameras gone: nothing stale stays.
        day->setConnected(false);
        QCOMPARE(info(), QStringLiteral("  "));
        // Fills the labels again, so that the removal of the cameras has something to clear.
        day->setConnected(true);
        page.updateDeviceVideo(QStringLiteral("VIDEO"), QJsonArray());
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("pipPlaceholder")));
        QCOMPARE(info(), QStringLiteral("  "));
    }

    void operatorsShareAGroupWhateverTheirCase()
    {
        // With nobody logged in there is no group at all, rather than one with an empty name.
        QVERIFY(ControlLayoutKeeper::layoutSettingsGroup().isEmpty());
        User ann;
        ann.pseudo = QStringLiteral(" Ann ");
        UserAccess::instance()->login(ann);
        const QString group = ControlLayoutKeeper::layoutSettingsGroup();
        ann.pseudo = QStringLiteral("ann");
        UserAccess::instance()->login(ann);
        QCOMPARE(ControlLayoutKeeper::layoutSettingsGroup(), group);
        // " Ann " and "ann" both end up as "ann": blanks are trimmed and capitals lowered before
        // the name goes into the group.
        QCOMPARE(group, QStringLiteral("control/view/ann"));
        ann.pseudo = QStringLiteral("../x");
        UserAccess::instance()->login(ann);
        // "control/view/" has 13 characters, so mid(13) is the operator's part alone. A slash in
        // it would make "../x" a group below another one.
        QVERIFY(!ControlLayoutKeeper::layoutSettingsGroup().mid(13).contains(QLatin1Char('/')));
    }
};

QTEST_MAIN(TestControl)
#include "tst_control.moc"
