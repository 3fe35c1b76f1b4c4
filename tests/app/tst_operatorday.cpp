// An operator's whole day with the real program, as one test that CI runs:
// the payload plug-in and the tests' build of the gamepad plug-in (a pad
// played from a script file), a laptop's screen, an Ostrel and a Zephral
// payload announcing themselves from two addresses of the payload's
// namespace, the Ostrel's video with its KLV metadata served there by RTSP,
// its onboard computer and rosbridge there too. From a fresh
// home the operator signs up, logs in with Enter, selects the Ostrel, drives
// it from the control page, records and takes a picture, quits and starts
// again, drives it from the gamepad, opens its onboard computer's
// configuration, and rides out a payload that loses power. Each step is checked
// where the field checks it: at the payload simulators, in the files ffprobe
// reads, on the screen's pixels. A picture of each step goes to the
// screenshots folder, and the times an engineer in the field cares about are
// printed at the end.

#include "controlpagelayout.h"
#include "maprequests.h"
#include "onboardwindowlayout.h"
#include "programrun.h"
#include "scriptedgamepad.h"

#include <devicecardprobe.h>
#include <discoverylab.h>
#include <laptopscreen.h>
#include <onboardsimprocess.h>
#include <payloadsimprocess.h>
#include <rosbridgepeerprocess.h>
#include <screenshotpath.h>
#include <sensorscene.h>
#include <tileserverpeer.h>
#include <videofixtures.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPolygonF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using namespace ControlPageLayout;

namespace {

const QString pseudo = QStringLiteral("pilote");
const QString password = QStringLiteral("Gimbal-2026!");

// The video: 320 x 240 at 10 frames per second, long enough for the whole
// day, the sensor placed from its first frame.
constexpr int framesPerSecond = 10;
constexpr int videoSeconds = 900;
const SensorScene scene {60.1699, 24.9384};
// Where the payload's own navigation puts it: far from the sensor the
// metadata tells.
constexpr double payloadLat = 52.52;
constexpr double payloadLon = 13.405;

// The welcome page's controls, from the main window's top-left corner: the
// log-in button and its menu, then, once logged in, the operator's menu.
const QPoint loginButton(1045, 29);
const QPoint signUpEntry(982, 100);
const QPoint logInEntry(982, 137);
const QPoint logOutEntry(899, 257);
// The sign-up dialog's fields, on the screen (the dialog is centred on it).
const QPoint signUpPseudo(680, 384);
const QPoint signUpFirstName(580, 421);
const QPoint signUpLastName(780, 421);
const QPoint signUpPassword(580, 458);
const QPoint signUpConfirmation(580, 495);
// The first account of a fresh laptop may be its administrator's, who
// manages its maps: the sign-up dialog's level list and its last entry,
// from the main window's top-left corner.
const QPoint levelList(536, 531);
const QPoint administratorLevel(372, 582);
// An administrator's side bar: the welcome page, the configuration page, and
// the control page below the pages only an administrator has.
const QPoint welcomeButton(28, 123);
const QPoint configurationButton(28, 183);
const QPoint administratorControlPageButton(28, 303);
const QPoint administratorMediaPageButton(28, 363);
// The control page: back to the welcome page, the joystick's toggle (blue
// face while the joystick is shown).
const QPoint backButton(26, 26);
const QPoint joystickToggle(32, 86);
const QPoint joystickToggleFace(12, 70);
// The capture toggle's face, green in video mode.
const QPoint captureToggleFace(1021, 203);
// Clear of the settings panel, where a click closes it.
const QPoint besidePanel(306, 480);
// The metadata box's columns of labels and of values.
const QRect metadataLabels(80, 62, 138, 180);
const QRect metadataValues(222, 62, 170, 180);

// How long the test records.
constexpr int recordingMs = 5000;

// The map configuration page: its map beside the zone panel, the map
// selector above the panel's zone cards (the first card's title line, clear
// of its zoom on the right), and behind the gear the map catalogue with its
// editor and back button.
const QRect configurationMap(81, 50, 671, 667);
const QPoint mapSelector(886, 74);
const QRect firstZoneTitle(785, 203, 170, 18);
const QPoint catalogueButton(1026, 25);
const QPoint catalogueBack(114, 35);
// Where the catalogue lists its maps, over the page's map.
const QRect catalogueTable(106, 140, 220, 160);
const QPoint newMapButton(176, 671);
const QPoint mapNameField(347, 580);
const QPoint mapUrlField(347, 616);
const QPoint saveMapButton(326, 671);
// The zone the operator draws with Shift held, from its south-east corner to
// its north-west one, and the form that then opens over the map.
const QPoint zoneFrom(476, 430);
const QPoint zoneTo(326, 310);
const QPoint zoneNameField(297, 248);
const QPoint zoneZoomField(286, 282);
const QPoint zoneElevationBox(122, 312);
const QPoint zoneStartButton(347, 527);
// The control page's settings panel (opened and closed by the logo), its
// camera and map tabs, and the map tab's list of map styles.
const QPoint settingsToggle(989, 25);
const QPoint cameraTab(599, 73);
const QPoint mapTab(599, 207);
const QPoint mapStyleList(836, 115);
// Where the list shows the style's name, over the camera tab's first button.
const QRect mapStyleName(666, 108, 60, 14);

// The control page's map in its corner: the handle that widens it to the
// widest its corner allows (its height is the page's to keep), the widened
// map clear of its frame, and the knob of its follow switch at the first
// width, red while the map follows the carrier. The carrier, the footprint
// and the targets are read at zoom 12, where the footprint spans about 80
// pixels, once the operator has dragged the carrier down to the left, clear
// of the carrier's information box, for the footprint to show whole.
const QPoint quickMapHandle(284, 582);
const QPoint quickMapHandleWidened(573, 582);
const QRect quickMapWidened(4, 574, 578, 190);
const QPoint quickMapFollowKnob(262, 606);
const QPoint carrierDragged(-193, 62);
constexpr int quickMapZoom = 6;
constexpr int sceneZoom = 12;

// The map the operator adds, served by the test's tile server down to the
// zone's zoom, each zoom in a colour of its own.
const QString testMap = QStringLiteral("atelier");
const QString zoneName = QStringLiteral("Secteur Nord");
constexpr int zoneZoom = 4;
QColor tileColour(int zoom)
{
    return QColor::fromHsv(zoom * 70, 200, 230);
}
// How wide "Secteur Nord" is drawn in the card's bold title, in pixels (the
// name given by default, "Zone 1", is half as wide).
constexpr int zoneNameWidth = 102;

// The Zephral's own address on the payload's side: a payload is told apart
// from another by the address it speaks from.
const QString zephralAddress = QStringLiteral("10.77.0.4");

// The gamepad, the button the operator bound in its mapping to stow the
// gimbal, and where the engine says it loaded a profile.
const QString padName = QStringLiteral("Scripted Pad");
constexpr int stowButton = 3;
const QString stowRef = QStringLiteral("GimbalStow");
QString loaded(const QString &path)
{
    return QStringLiteral("[ActionManager] loadJsonProfile: chargé et fusionné: \"%1\"").arg(path);
}
// The welcome page's cards, where a wheel turn scrolls them.
const QPoint cardsArea(700, 600);

// The Ostrel's onboard parameter the operator edits, and its new value.
const QString exposureNode = QStringLiteral("/camera/driver");
const QString exposureName = QStringLiteral("exposure");
constexpr double exposureValue = 1.5;

// The files of a folder, newest last.
QStringList filesIn(const QString &folder, const QString &pattern)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QFileInfo &file : dir.entryInfoList({pattern}, QDir::Files, QDir::Time | QDir::Reversed))
        paths.append(file.absoluteFilePath());
    return paths;
}

} // namespace

class tst_OperatorDay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void signUpThenLogInWithEnter();
    void payloadSelectedLinkedAndShown();
    void zephralBesideTheOstrel();
    void controlsReachThePayload();
    void controlsLeaveTheZephralAlone();
    void mapFollowsTheMetadata();
    void recordingAndPicture();
    void nextStartKeepsLayoutAndRecords();
    void offlineZoneOutlivesTheTileServer();
    void gamepadButtonDrivesThePayload();
    void onboardConfigurationFromTheCard();
    void payloadRestartIsRiddenOut();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    bool startPayload(PayloadSimProcess &payload, const QString &variant, const QString &usn, quint16 port,
                      const QString &address = DiscoveryLab::payloadAddress());
    bool startProgram();
    bool quitProgram();
    bool click(const QPoint &inWindow) const { return m_screen.click(m_window.topLeft() + inWindow); }
    // Opens the menu of `button` and, once its entry is drawn, clicks it.
    bool chooseFromMenu(const QPoint &button, const QPoint &entry);
    // Puts the capture button in video or photo mode.
    bool setVideoMode(bool video);
    QImage shot() const { return m_screen.shot(); }
    // The one card whose dot is `dot` and that shows as selected, both read
    // off the same picture (the Ostrel's: the Zephral's is never selected);
    // null when none is, or more than one.
    QRect selectedCard(const QColor &dot) const
    {
        const QImage screen = shot();
        QList<QRect> selected;
        for (const QRect &card : cardsWithDot(screen, dot)) {
            if (showsCheckBadge(screen, card))
                selected.append(card);
        }
        return selected.size() == 1 ? selected.first() : QRect();
    }
    bool cardSelected(const QColor &dot) const { return !selectedCard(dot).isNull(); }
    bool videoShown() const { return ControlPageLayout::videoShown(shot(), m_window.topLeft()); }
    bool joystickShown() const { return checkedFace(shot(), m_window.topLeft(), joystickToggleFace); }
    // Whether the metadata box's values column holds text about as its
    // labels column does, rather than its few dashes: measured by the
    // sharp steps of brightness along its rows, which neither the theme nor
    // the video seen through the box changes much.
    bool metadataShown() const;
    // Opens the control page from the welcome page.
    bool openControlPage();
    // Records for recordingMs in the control page's video mode; the new
    // recording's path, empty when none was made.
    QString record();
    void keepShot(const QString &name) const { shot().save(screenshotPath(name + QStringLiteral(".png"))); }
    // Clicks `at` and waits until the picture of `region` (both from the
    // window's corner) changes much: a page, a list or a form that opens,
    // and, when `settles`, stands about still over two pictures (the live
    // video that may have been there does not).
    bool clickThenSee(const QPoint &at, const QRect &region, const QString &what, bool settles = true);
    // Chooses `entry` in the list at `list`, as an operator types it into
    // the open list and confirms.
    bool chooseInList(const QPoint &list, const QString &entry);
    // Whether the map in `area` draws the test's tiles of `zoom`: most of it
    // in their colour (tile borders, labels and zones drawn over it aside).
    bool mapDrawsZoom(const QRect &area, int zoom) const;
    // What the widened map draws away from where the video's metadata puts
    // it, read off the screen: empty when the carrier, the footprint and
    // both targets stand where they should.
    QString mapMisplacement() const;
    // The middle of the carrier's blue arrow in `area` of the screen's
    // picture; null when fewer than 40 of its pixels show there.
    static std::optional<QPointF> carrierIn(const QImage &screen, const QRect &area);
    // Whether the follow switch whose knob is at `knob` shows as on.
    bool followsTheCarrier(const QPoint &knob) const
    {
        const QColor c = shot().pixelColor(m_window.topLeft() + knob);
        return c.red() > 180 && c.green() < 110;
    }
    // How wide the first zone card's title is drawn; 0 when there is none.
    int zoneTitleWidth() const;
    // Adds the test's map to the catalogue and shows it on the configuration
    // page's map; the page is left open.
    bool addTestMap();
    // Opens the configuration page from any page of the side bar.
    bool openConfigurationPage();
    // Opens the control page through the welcome page, whatever page is
    // shown: the control page's back button returns to the page it was
    // opened from, which the next steps take for the welcome page.
    bool openControlPageFromWelcome();
    // The tile server's requests since it started.
    QStringList tileRequests()
    {
        m_tileRequests.append(m_tiles.takeRequests());
        return m_tileRequests;
    }
    void figure(const QString &what, qint64 ms) { m_figures.append(QStringLiteral("%1: %2 ms").arg(what).arg(ms)); }

    LaptopScreen m_screen;
    // The program's copy beside the plug-ins, and the pad it finds there.
    QTemporaryDir m_folder;
    QString m_programCopy;
    ScriptedPad m_pad {m_folder.filePath(QStringLiteral("joysticks.json")), padName};
    QString m_padProfile;
    QString m_video;
    VideoFixtures::Peer m_rtsp;
    QTemporaryDir m_tileFolder;
    TileServerPeer m_tiles;
    QStringList m_tileRequests;
    PayloadSimProcess m_ostrel;
    PayloadSimProcess m_zephral;
    quint16 m_zephralPort = 0;
    // The Ostrel's onboard computer: its API and terminal, and its rosbridge.
    OnboardSimProcess m_board;
    RosBridgePeerProcess m_ros {OnboardWindowLayout::rosTable};
    // A step that failed leaves the day where it stood: the next ones do
    // not run.
    bool m_failed = false;
    quint16 m_ostrelPort = 0;
    std::unique_ptr<ProgramRun> m_program;
    QElapsedTimer m_clock;
    QString m_windowId;
    QRect m_window;
    QStringList m_figures;
};

void tst_OperatorDay::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    // The program keeps its list of offline zones in its current folder: the
    // test's own home, not the build tree another copy of the test shares.
    QVERIFY(QDir::setCurrent(QDir::homePath()));
    QVERIFY(QFileInfo::exists(orvantaProgram()));
    QVERIFY2(m_screen.start(), "Xvfb did not start");
    m_screen.useForThisProcess();

    // The pad is not plugged in yet; its mapping, made earlier in the
    // library, binds a button to stowing the gimbal.
    QVERIFY(m_folder.isValid());
    m_programCopy = copyProgramWithScriptedGamepad(m_folder.path());
    QVERIFY(!m_programCopy.isEmpty());
    QVERIFY(m_pad.unplug());
    const QJsonArray stow {QJsonObject {{"ref", stowRef}, {"args", QJsonObject()}}};
    m_padProfile = writePadProfile(padName, stowButton, {padBridge(QStringLiteral("Ranger"), stow, stowButton)});
    QVERIFY(!m_padProfile.isEmpty());

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    VideoFixtures fixtures(folder);
    QVERIFY(fixtures.makeH264(QStringLiteral("plain.mp4"), videoSeconds, QString::number(framesPerSecond), false));
    QList<QByteArray> packets;
    for (int frame = 0; frame < videoSeconds * framesPerSecond; ++frame)
        packets.append(scene.metadata(frame));
    QVERIFY(fixtures.makeKlvTs(fixtures.path(QStringLiteral("plain.mp4")), QStringLiteral("klv.ts"), packets));
    m_video = fixtures.path(QStringLiteral("klv.ts"));

    // The Ostrel's video, where it announces it.
    m_rtsp = VideoFixtures::startPeer(
        DiscoveryLab::ipProgram(),
        DiscoveryLab::inPayloadNamespace({QStringLiteral("/usr/bin/python3"),
                                          QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/rtspserver/rtspserver.py"),
                                          QStringLiteral("--address"), QStringLiteral("0.0.0.0"),
                                          QStringLiteral("--port"), QStringLiteral("8554"), QStringLiteral("--mount"),
                                          QStringLiteral("/video"), m_video}));
    QVERIFY(m_rtsp);
    QCOMPARE(VideoFixtures::readyLine(m_rtsp.get()), QByteArray("8554"));
    QVERIFY(
        DiscoveryLab::payloadIp({QStringLiteral("addr"), QStringLiteral("add"), zephralAddress + QStringLiteral("/24"),
                                 QStringLiteral("dev"), DiscoveryLab::payloadInterface()}));
    m_ostrelPort = PayloadSimProcess::freeUdpPort();
    QVERIFY2(
        startPayload(m_ostrel, QStringLiteral("ostrel"), QStringLiteral("c3d0a1e5-0001::Tourelle Est"), m_ostrelPort),
        qPrintable(m_ostrel.errorText()));
}

bool tst_OperatorDay::startPayload(PayloadSimProcess &payload, const QString &variant, const QString &usn, quint16 port,
                                   const QString &address)
{
    QStringList arguments {
        QStringLiteral("--variant"),  variant,
        QStringLiteral("--address"),  address,
        QStringLiteral("--port"),     QString::number(port),
        QStringLiteral("--peer"),     QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
        QStringLiteral("--announce"), usn};
    // The Ostrel's own navigation; the Zephral's protocol has no such blocs.
    if (variant == QLatin1String("ostrel"))
        arguments << QStringLiteral("--set") << QStringLiteral("Navigation/STATUS1/NavState.GpsValid=1")
                  << QStringLiteral("--set") << QStringLiteral("Navigation/LLHGIMBAL/Lat=%1").arg(payloadLat)
                  << QStringLiteral("--set") << QStringLiteral("Navigation/LLHGIMBAL/Lon=%1").arg(payloadLon);
    payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    return boundedStep(QStringLiteral("the %1 simulator to listen").arg(variant),
                       [&](int bound) { return payload.start(arguments, bound); });
}

bool tst_OperatorDay::startProgram()
{
    m_program = std::make_unique<ProgramRun>(m_programCopy);
    m_program->setEnvironment({{QStringLiteral("DISPLAY"), m_screen.display()},
                               {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                               {QStringLiteral("OV_SCRIPTED_JOYSTICK"), m_pad.script()}});
    m_clock.start();
    if (!m_program->start())
        return false;
    QStringList windows;
    if (!waitStep(QStringLiteral("the main window"), [&] {
            windows = visibleWindows(QStringLiteral("^Orvanta$"));
            return windows.size() == 1 && windowGeometry(windows.first()).size() == QSize(1077, 768);
        }))
        return false;
    m_windowId = windows.first();
    m_window = windowGeometry(m_windowId);
    return true;
}

bool tst_OperatorDay::quitProgram()
{
    return waitStep(QStringLiteral("the program to hear the quit message"), sendQuit) && m_program->waitForEnd()
           && m_program->process.exitStatus() == QProcess::NormalExit && m_program->process.exitCode() == 0;
}

bool tst_OperatorDay::chooseFromMenu(const QPoint &button, const QPoint &entry)
{
    const QRect around(m_window.topLeft() + entry - QPoint(20, 8), QSize(40, 16));
    const QImage before = shot().copy(around);
    return click(button) && waitStep(QStringLiteral("the menu's entry"), [&] { return shot().copy(around) != before; })
           && click(entry);
}

bool tst_OperatorDay::setVideoMode(bool video)
{
    const auto green = [this] {
        const QColor c = shot().pixelColor(m_window.topLeft() + captureToggleFace);
        return c.green() - c.red() > 100;
    };
    if (green() == video)
        return true;
    return click(captureToggle) && waitStep(QStringLiteral("the capture mode"), [&] { return green() == video; });
}

bool tst_OperatorDay::metadataShown() const
{
    const QImage screen = shot();
    const auto steps = [&](const QRect &column) {
        const QImage picture = screen.copy(column.translated(m_window.topLeft()));
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 1; x < picture.width(); ++x)
                count += qAbs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x - 1, y))) > 60;
        }
        return count;
    };
    const int labels = steps(metadataLabels);
    return labels > 500 && steps(metadataValues) * 4 > labels;
}

bool tst_OperatorDay::openControlPage()
{
    return click(administratorControlPageButton)
           && waitStep(QStringLiteral("the control page"), [&] { return anyCard(shot()).isNull(); });
}

QString tst_OperatorDay::record()
{
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const int before = filesIn(movies, QStringLiteral("*.ts")).size();
    if (!click(captureButton))
        return QString();
    QElapsedTimer recording;
    if (!waitStep(QStringLiteral("the recording's file"),
                  [&] { return filesIn(movies, QStringLiteral("*.ts")).size() > before; }))
        return QString();
    recording.start();
    // The recording lasts what the operator wants: its length is the
    // condition, not a wait for the machine.
    if (!waitStep(QStringLiteral("five seconds of recording"), [&] { return recording.elapsed() >= recordingMs; }))
        return QString();
    keepShot(QStringLiteral("operatorday-recording"));
    if (!click(captureButton))
        return QString();
    const QString path = filesIn(movies, QStringLiteral("*.ts")).constLast();
    // The file is whole once ffprobe sees both streams and the recording's
    // length in it.
    if (!waitStep(QStringLiteral("the recording, closed"), [&] {
            return VideoFixtures::probeStreams(path).size() >= 2
                   && VideoFixtures::countVideoFrames(path) >= (recordingMs / 1000 - 1) * framesPerSecond;
        }))
        return QString();
    return path;
}

bool tst_OperatorDay::clickThenSee(const QPoint &at, const QRect &region, const QString &what, bool settles)
{
    // Measured in grey levels: the settings panel lets the live video show
    // faintly through, which changes its picture a little all the time.
    const auto distance = [](const QImage &a, const QImage &b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        }
        return sum / std::max(1, a.width() * a.height());
    };
    const QRect onScreen = region.translated(m_window.topLeft());
    const QImage before = shot().copy(onScreen);
    return click(at) && waitStep(what, [&] {
               const QImage now = shot().copy(onScreen);
               return distance(now, before) > 15 && (!settles || distance(shot().copy(onScreen), now) < 6);
           });
}

bool tst_OperatorDay::chooseInList(const QPoint &list, const QString &entry)
{
    // Seen by the entries' names it lists below the list's own left part.
    return clickThenSee(list, QRect(list + QPoint(-160, 30), QSize(80, 60)), QStringLiteral("the open list"))
           && m_screen.type(entry) && m_screen.key(QStringLiteral("Return"));
}

bool tst_OperatorDay::mapDrawsZoom(const QRect &area, int zoom) const
{
    const QImage map = shot().copy(area.translated(m_window.topLeft()));
    const int hue = tileColour(zoom).hsvHue();
    int samples = 0;
    int coloured = 0;
    for (int y = 10; y < map.height(); y += 40) {
        for (int x = 10; x < map.width(); x += 40) {
            const QColor c = map.pixelColor(x, y);
            ++samples;
            coloured += c.hsvSaturation() > 100 && qAbs(c.hsvHue() - hue) <= 20;
        }
    }
    return samples > 0 && coloured * 4 >= samples * 3;
}

std::optional<QPointF> tst_OperatorDay::carrierIn(const QImage &screen, const QRect &area)
{
    QPointF sum;
    int pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.blue() > 170 && c.red() < 70 && c.green() > 70 && c.green() < 170) {
                sum += QPointF(x, y);
                ++pixels;
            }
        }
    }
    if (pixels < 40)
        return std::nullopt;
    return sum / pixels;
}

QString tst_OperatorDay::mapMisplacement() const
{
    const QImage screen = shot();
    const QRect area = quickMapWidened.translated(m_window.topLeft());
    const std::optional<QPointF> carrier = carrierIn(screen, area);
    if (!carrier)
        return QStringLiteral("no carrier on the map");
    // Where the ground under a pixel of the video's frame is on the screen:
    // 256-pixel web-mercator tiles, 156,543 m a pixel at zoom 0 on the equator.
    const double metresPerPixel = 156543.03392 * std::cos(qDegreesToRadians(scene.lat)) / std::pow(2, sceneZoom);
    const auto under = [&](double column, double row) {
        const QPointF ground = scene.groundOffset(column, row);
        return *carrier + QPointF(ground.x(), -ground.y()) / metresPerPixel;
    };
    const int w = scene.frameWidth;
    const int h = scene.frameHeight;
    const QPolygonF footprint({under(0, 0), under(w, 0), under(w, h), under(0, h)});
    const auto nearFootprint = [&](const QPointF &at) {
        if (footprint.containsPoint(at, Qt::OddEvenFill))
            return true;
        for (int corner = 0; corner < 4; ++corner) {
            const QLineF edge(footprint.at(corner), footprint.at((corner + 1) % 4));
            const QPointF along = edge.p2() - edge.p1();
            const double t = std::clamp(QPointF::dotProduct(at - edge.p1(), along) / QPointF::dotProduct(along, along),
                                        0.0, 1.0);
            if (QLineF(at, edge.p1() + t * along).length() <= 3)
                return true;
        }
        return false;
    };
    // The footprint tints the light map red; the lines to its corners and
    // to the targets are amber, the target labels dark plates over it.
    // Around it, little red stands outside where the metadata puts it,
    // and much of it is red.
    const QRect around = footprint.boundingRect().toAlignedRect().adjusted(-30, -30, 30, 30) & area;
    int inside = 0;
    int outside = 0;
    int spread = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            const bool red = c.red() - c.green() > 70 && qAbs(c.green() - c.blue()) < 30;
            const QPointF at(x, y);
            spread += footprint.containsPoint(at, Qt::OddEvenFill);
            if (red)
                ++(nearFootprint(at) ? inside : outside);
        }
    }
    if (inside * 4 < spread || outside * 20 > inside)
        return QStringLiteral("the footprint drawn elsewhere: %1 red pixels where it stands (of %2), %3 outside")
            .arg(inside)
            .arg(spread)
            .arg(outside);
    // Each target is a cyan dot: a patch of 5 x 5 pixels, most of them
    // cyan (the line from the carrier ends in it; the target's box, cyan
    // too, has thin sides), within a few pixels of where its box's centre
    // meets the ground (the arrow's middle is a few pixels off the carrier's
    // place, and 8 pixels are 150 m).
    const auto cyan = [&](int x, int y) {
        const QColor c = screen.pixelColor(x, y);
        return c.red() < 90 && c.green() > 180 && c.blue() > 200;
    };
    const auto dotNear = [&](const QPoint &at) {
        for (int dy = -8; dy <= 8; ++dy) {
            for (int dx = -8; dx <= 8; ++dx) {
                int patch = 0;
                for (int y = -2; y <= 2; ++y) {
                    for (int x = -2; x <= 2; ++x)
                        patch += cyan(at.x() + dx + x, at.y() + dy + y);
                }
                if (patch >= 20)
                    return true;
            }
        }
        return false;
    };
    for (const QPoint &target : {scene.firstTarget, scene.secondTarget}) {
        if (!dotNear(under(target.x(), target.y()).toPoint()))
            return QStringLiteral("no target's dot where the frame's pixel (%1, %2) meets the ground")
                .arg(target.x())
                .arg(target.y());
    }
    return QString();
}

int tst_OperatorDay::zoneTitleWidth() const
{
    const QImage title = shot().copy(firstZoneTitle.translated(m_window.topLeft()));
    int left = title.width();
    int right = -1;
    for (int y = 0; y < title.height(); ++y) {
        for (int x = 0; x < title.width(); ++x) {
            if (qGray(title.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

bool tst_OperatorDay::openConfigurationPage()
{
    return clickThenSee(configurationButton, QRect(mapSelector - QPoint(60, 10), QSize(120, 20)),
                        QStringLiteral("the configuration page"));
}

bool tst_OperatorDay::openControlPageFromWelcome()
{
    return click(welcomeButton)
           && waitStep(QStringLiteral("the welcome page"), [&] { return !anyCard(shot()).isNull(); })
           && openControlPage();
}

bool tst_OperatorDay::addTestMap()
{
    // The test runs no GUI application: its tiles go without labels.
    if (!writeTilePyramid(
            m_tileFolder.path(), zoneZoom, [](int zoom, int, int) { return tileColour(zoom); }, false)
        || !m_tiles.start(m_tileFolder.path()) || !openConfigurationPage())
        return false;
    const QRect editor(newMapButton - QPoint(50, 15), QSize(100, 30));
    if (!clickThenSee(catalogueButton, editor, QStringLiteral("the map catalogue")) || !click(newMapButton)
        || !click(mapNameField) || !m_screen.type(testMap) || !click(mapUrlField)
        || !m_screen.type(m_tiles.url(QStringLiteral("/tiles/{z}/{x}/{y}.png"))) || !click(saveMapButton))
        return false;
    keepShot(QStringLiteral("operatorday-4-catalogue"));
    return clickThenSee(catalogueBack, catalogueTable, QStringLiteral("the configuration page's map"))
           && chooseInList(mapSelector, testMap)
           && waitStep(QStringLiteral("the test's map on the configuration page"),
                       [&] { return mapDrawsZoom(configurationMap, 2); });
}

void tst_OperatorDay::signUpThenLogInWithEnter()
{
    QVERIFY(startProgram());
    figure(QStringLiteral("first start to main window"), m_clock.elapsed());

    // No account on this laptop: the operator signs up from the log-in menu.
    QVERIFY(chooseFromMenu(loginButton, signUpEntry));
    QStringList dialog;
    QVERIFY(waitStep(QStringLiteral("the sign-up dialog"),
                     [&] { return !(dialog = visibleWindows(QStringLiteral("^(Inscription|Sign up)$"))).isEmpty(); }));
    // Without a window manager a dialog just mapped may get the keyboard
    // only after the first keys went to the main window.
    QVERIFY(focusWindow(dialog.first()));
    QVERIFY(chooseFromMenu(levelList, administratorLevel));
    for (const auto &[field, text] :
         {std::pair {signUpPseudo, pseudo}, std::pair {signUpFirstName, QStringLiteral("Lina")},
          std::pair {signUpLastName, QStringLiteral("Roussel")}, std::pair {signUpPassword, password},
          std::pair {signUpConfirmation, password}}) {
        QVERIFY(m_screen.click(field));
        QVERIFY(m_screen.type(text));
    }
    keepShot(QStringLiteral("operatorday-1-signup"));
    QVERIFY(m_screen.key(QStringLiteral("Return")));
    QVERIFY(waitStep(QStringLiteral("the sign-up dialog to close"),
                     [&] { return visibleWindows(QStringLiteral("^(Inscription|Sign up)$")).isEmpty(); }));

    // Logged in: the payload's card shows. The operator logs out, and in
    // again with Enter.
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card after the sign-up"),
                     [&] { return !cardWithDot(shot(), presentDot).isNull(); }));
    QVERIFY(chooseFromMenu(loginButton, logOutEntry));
    QVERIFY(waitStep(QStringLiteral("the cards to go with the log-out"), [&] { return anyCard(shot()).isNull(); }));
    QVERIFY(chooseFromMenu(loginButton, logInEntry));
    QStringList logIn;
    QVERIFY(waitStep(QStringLiteral("the log-in dialog"),
                     [&] { return !(logIn = visibleWindows(QStringLiteral("^(Connexion|Log in)$"))).isEmpty(); }));
    // The pseudo field has the focus once the dialog has it: without a
    // window manager that may come after the dialog shows, and what is
    // typed before goes to the main window (on a busy machine "pilote"
    // arrived as "lote").
    QVERIFY(focusWindow(logIn.first()));
    QVERIFY(m_screen.type(pseudo));
    QVERIFY(m_screen.key(QStringLiteral("Tab")));
    QVERIFY(m_screen.type(password));
    QVERIFY(m_screen.key(QStringLiteral("Return")));
    QVERIFY(waitStep(QStringLiteral("the log-in dialog to close"),
                     [&] { return visibleWindows(QStringLiteral("^(Connexion|Log in)$")).isEmpty(); }));
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card after the log-in"),
                     [&] { return !cardWithDot(shot(), presentDot).isNull(); }));
    keepShot(QStringLiteral("operatorday-1-loggedin"));
}

void tst_OperatorDay::payloadSelectedLinkedAndShown()
{
    QVERIFY(m_program);
    // The operator selects the Ostrel: it is asked what it is and answers.
    // The page lays its cards out again as it fills (its scroll bar comes):
    // the click waits for the card to stand still over two pictures.
    QRect card;
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card, laid out"), [&] {
        const QRect before = cardWithDot(shot(), presentDot);
        return !before.isNull() && (card = cardWithDot(shot(), presentDot)) == before;
    }));
    QVERIFY(m_screen.click(card.center() + QPoint(0, 40)));
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card, selected"), [&] { return cardSelected(presentDot); }));
    QVERIFY(waitStep(QStringLiteral("the link to the Ostrel"), [&] { return m_ostrel.answeredRequest(128); }));
    figure(QStringLiteral("first start to link, the operator's sign-up and log-in included"), m_clock.elapsed());
    keepShot(QStringLiteral("operatorday-2-selected"));

    QVERIFY(openControlPage());
    QVERIFY(waitStep(QStringLiteral("the first frame"), [&] { return videoShown(); }));
    figure(QStringLiteral("first start to first frame"), m_clock.elapsed());
    QVERIFY(waitStep(QStringLiteral("the metadata box's values"), [&] { return metadataShown(); }));
    figure(QStringLiteral("first start to first KLV"), m_clock.elapsed());
    keepShot(QStringLiteral("operatorday-2-video"));
}

void tst_OperatorDay::zephralBesideTheOstrel()
{
    QVERIFY(m_program);
    QVERIFY(click(backButton));
    QVERIFY(waitStep(QStringLiteral("the welcome page"), [&] { return !anyCard(shot()).isNull(); }));

    // A Zephral is powered beside the Ostrel, at an address of its own: a
    // second card, while the Ostrel's stays the one selected.
    m_zephralPort = PayloadSimProcess::freeUdpPort();
    QVERIFY2(startPayload(m_zephral, QStringLiteral("zephral"), QStringLiteral("c3d0a1e5-0002::Tourelle Ouest"),
                          m_zephralPort, zephralAddress),
             qPrintable(m_zephral.errorText()));
    QVERIFY(waitStep(QStringLiteral("the Zephral's card beside the Ostrel's"),
                     [&] { return cardsWithDot(shot(), presentDot).size() == 2; }));
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card, still the one selected"),
                     [&] { return cardSelected(presentDot); }));
    keepShot(QStringLiteral("operatorday-2-zephral"));
    QVERIFY(openControlPage());
    QVERIFY(waitStep(QStringLiteral("the Ostrel's video"), [&] { return videoShown(); }));
}

void tst_OperatorDay::controlsReachThePayload()
{
    QVERIFY(m_program);
    m_ostrel.clearEvents();

    // The stick held up and right steers the gimbal, and stops it when let go.
    QVERIFY(m_screen.press(m_window.topLeft() + stickCentre, m_window.topLeft() + stickCentre + QPoint(30, -20)));
    QVERIFY(m_ostrel.waitFor([&] { return m_ostrel.receivedBlocs(QStringLiteral("VELOCITY")).size() >= 5; },
                             stepBoundMs()));
    const QJsonObject held = m_ostrel.receivedBlocs(QStringLiteral("VELOCITY")).constLast();
    QVERIFY2(held.value(QStringLiteral("Azi")).toDouble() > 5 && held.value(QStringLiteral("Ele")).toDouble() > 3,
             QJsonDocument(held).toJson().constData());
    QVERIFY(m_screen.release());
    QVERIFY(m_ostrel.waitFor(
        [&] {
            const QJsonObject last = m_ostrel.receivedBlocs(QStringLiteral("VELOCITY")).constLast();
            return last.value(QStringLiteral("Azi")).toDouble() == 0
                   && last.value(QStringLiteral("Ele")).toDouble() == 0;
        },
        stepBoundMs()));

    // One more zoom step, answered by the camera.
    QVERIFY(click(zoomPlus));
    QVERIFY(
        m_ostrel.waitFor([&] { return !m_ostrel.receivedBlocs(QStringLiteral("DZOOMPOS")).isEmpty(); }, stepBoundMs()));
    QCOMPARE(
        m_ostrel.receivedBlocs(QStringLiteral("DZOOMPOS")).constLast().value(QStringLiteral("ZoomRatio")).toDouble(),
        1.1);

    // The second camera, then the first again.
    QVERIFY(click(cam2));
    QVERIFY(m_ostrel.waitFor([&] { return !m_ostrel.receivedBlocs(QStringLiteral("MainCamId")).isEmpty(); },
                             stepBoundMs()));
    QCOMPARE(m_ostrel.receivedBlocs(QStringLiteral("MainCamId")).constLast().value(QStringLiteral("CamId")).toInt(), 1);
    QVERIFY(waitStep(QStringLiteral("the second camera's button, checked"),
                     [&] { return checkedFace(shot(), m_window.topLeft(), cam2); }));
    keepShot(QStringLiteral("operatorday-3-controls"));
    QVERIFY(click(cam1));
    QVERIFY(m_ostrel.waitFor([&] { return m_ostrel.receivedBlocs(QStringLiteral("MainCamId")).size() >= 2; },
                             stepBoundMs()));
    QCOMPARE(m_ostrel.receivedBlocs(QStringLiteral("MainCamId")).constLast().value(QStringLiteral("CamId")).toInt(), 0);
}

void tst_OperatorDay::controlsLeaveTheZephralAlone()
{
    QVERIFY(m_program);
    // What the operator did on the control page went to the selected Ostrel
    // only.
    for (const QString &bloc : {QStringLiteral("VELOCITY"), QStringLiteral("DZOOMPOS"), QStringLiteral("MainCamId")})
        QVERIFY2(m_zephral.receivedBlocs(bloc).isEmpty(), qPrintable(bloc));
}

void tst_OperatorDay::mapFollowsTheMetadata()
{
    QVERIFY(m_program);
    // The operator adds the ground station's own tile server to the maps,
    // and shows it on the control page's map.
    QVERIFY(click(backButton));
    QVERIFY(waitStep(QStringLiteral("the welcome page"), [&] { return !anyCard(shot()).isNull(); }));
    QVERIFY(addTestMap());
    keepShot(QStringLiteral("operatorday-4-configuration"));
    QVERIFY(openControlPageFromWelcome());
    QVERIFY(clickThenSee(settingsToggle, QRect(mapTab - QPoint(15, 15), QSize(30, 30)),
                         QStringLiteral("the settings panel")));
    QVERIFY(clickThenSee(mapTab, mapStyleName, QStringLiteral("the map styles")));
    QVERIFY(chooseInList(mapStyleList, testMap));
    QVERIFY(clickThenSee(cameraTab, mapStyleName, QStringLiteral("the camera settings")));
    QVERIFY(clickThenSee(settingsToggle, QRect(mapTab - QPoint(15, 15), QSize(30, 30)),
                         QStringLiteral("the settings panel to close"), false));

    // The map looks where the video's metadata puts the sensor, not where
    // the payload's own navigation says it is: the tile server is asked for
    // the tile under the sensor.
    QVERIFY(waitStep(QStringLiteral("the tile server asked for the tile under the sensor"),
                     [&] { return tilesCover(tilesRequested(tileRequests()), scene.lat, scene.lon); }));
    keepShot(QStringLiteral("operatorday-4-map"));

    // Widened and closer in, the map draws the carrier, the camera's
    // footprint and the video's two targets where the metadata puts them.
    const QRect widened = quickMapWidened.translated(m_window.topLeft());
    const QPoint widening = quickMapHandleWidened - quickMapHandle;
    QVERIFY(m_screen.press(m_window.topLeft() + quickMapHandle, m_window.topLeft() + quickMapHandleWidened)
            && m_screen.release());
    QVERIFY(waitStep(QStringLiteral("the widened map, following the carrier"),
                     [&] { return followsTheCarrier(quickMapFollowKnob + widening); }));
    QVERIFY(waitStep(QStringLiteral("the carrier in the middle of the widened map"), [&] {
        const std::optional<QPointF> carrier = carrierIn(shot(), widened);
        return carrier && (*carrier - QPointF(widened.center())).manhattanLength() <= 12;
    }));
    const QPoint carrierPlace = widened.center() + carrierDragged;
    QVERIFY(m_screen.press(widened.center(), carrierPlace) && m_screen.release());
    QVERIFY(m_screen.scroll(carrierPlace, -(sceneZoom - quickMapZoom)));
    QString misplaced;
    if (!waitStep(QStringLiteral("the carrier, footprint and targets on the map"),
                  [&] { return (misplaced = mapMisplacement()).isEmpty(); }))
        QFAIL(qPrintable(misplaced));
    keepShot(QStringLiteral("operatorday-4-targets"));
    // The map as it was, following the carrier, for the rest of the day.
    QVERIFY(m_screen.scroll(carrierPlace, sceneZoom - quickMapZoom));
    QVERIFY(m_screen.press(m_window.topLeft() + quickMapHandleWidened, m_window.topLeft() + quickMapHandle)
            && m_screen.release());
    QVERIFY(waitStep(QStringLiteral("the map at its first width, no longer following"),
                     [&] { return !followsTheCarrier(quickMapFollowKnob); }));
    QVERIFY(click(quickMapFollowKnob));
    QVERIFY(waitStep(QStringLiteral("the map following the carrier again"),
                     [&] { return followsTheCarrier(quickMapFollowKnob); }));
}

void tst_OperatorDay::recordingAndPicture()
{
    QVERIFY(m_program);
    // Video mode; the first capture sends the operator to the recording
    // options, where recording on this laptop is ticked.
    QVERIFY(setVideoMode(true));
    QVERIFY(click(captureButton));
    QStringList box;
    QVERIFY(waitStep(QStringLiteral("the box about the recording options"), [&] {
        return !(box = visibleWindows(QStringLiteral("^(Recording|Enregistrement)$"))).isEmpty();
    }));
    QVERIFY(pressKey(box.first(), QStringLiteral("Return")));
    QVERIFY(waitStep(QStringLiteral("the box to close"),
                     [&] { return visibleWindows(QStringLiteral("^(Recording|Enregistrement)$")).isEmpty(); }));
    QVERIFY(click(recordLocally));
    QVERIFY(click(besidePanel));
    keepShot(QStringLiteral("operatorday-5-options"));

    const QString recorded = record();
    QVERIFY(!recorded.isEmpty());
    const QStringList streams = VideoFixtures::probeStreams(recorded);
    QVERIFY2(streams.contains(QStringLiteral("video:h264")), qPrintable(streams.join(QLatin1Char(' '))));
    QVERIFY2(streams.contains(QStringLiteral("data:klv")), qPrintable(streams.join(QLatin1Char(' '))));
    // The recorded metadata is the stream's, byte for byte.
    const QList<QByteArray> klv = VideoFixtures::extractKlv(recorded);
    QVERIFY(klv.size() >= (recordingMs / 1000 - 1) * framesPerSecond);
    QSet<QByteArray> sent;
    for (int frame = 0; frame < videoSeconds * framesPerSecond; ++frame)
        sent.insert(scene.metadata(frame));
    for (const QByteArray &packet : klv)
        QVERIFY2(sent.contains(packet), packet.toHex().constData());

    // Photo mode: a picture of the page.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(setVideoMode(false));
    QVERIFY(click(captureButton));
    QVERIFY(
        waitStep(QStringLiteral("the picture"), [&] { return !filesIn(pictures, QStringLiteral("*.png")).isEmpty(); }));
    QImage picture;
    QVERIFY(waitStep(QStringLiteral("the picture, readable"),
                     [&] { return picture.load(filesIn(pictures, QStringLiteral("*.png")).constLast()); }));
    QVERIFY(picture.width() >= 320 && picture.height() >= 240);
    keepShot(QStringLiteral("operatorday-5-captured"));
}

void tst_OperatorDay::nextStartKeepsLayoutAndRecords()
{
    QVERIFY(m_program);
    // The operator hides the on-screen joystick, and quits.
    QVERIFY(joystickShown());
    QVERIFY(click(joystickToggle));
    QVERIFY(waitStep(QStringLiteral("the joystick, hidden"), [&] { return !joystickShown(); }));
    QVERIFY(quitProgram());

    // The next start: still logged in, the Ostrel selected and linked, the
    // page as it was left, and recording at once.
    m_ostrel.clearEvents();
    QVERIFY(startProgram());
    figure(QStringLiteral("next start to main window"), m_clock.elapsed());
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card, selected at the next start"),
                     [&] { return cardSelected(presentDot); }));
    QVERIFY(waitStep(QStringLiteral("the link at the next start"), [&] { return m_ostrel.answeredRequest(128); }));
    figure(QStringLiteral("next start to link"), m_clock.elapsed());
    QVERIFY(openControlPage());
    QVERIFY(waitStep(QStringLiteral("the video at the next start"), [&] { return videoShown(); }));
    figure(QStringLiteral("next start to first frame, the operator's click included"), m_clock.elapsed());
    QVERIFY(waitStep(QStringLiteral("the metadata at the next start"), [&] { return metadataShown(); }));
    figure(QStringLiteral("next start to first KLV"), m_clock.elapsed());
    QVERIFY(!joystickShown());
    keepShot(QStringLiteral("operatorday-6-restarted"));
    QVERIFY(setVideoMode(true));
    const QString recorded = record();
    QVERIFY(!recorded.isEmpty());
    QVERIFY(VideoFixtures::probeStreams(recorded).contains(QStringLiteral("data:klv")));
    QVERIFY(click(joystickToggle));
    QVERIFY(waitStep(QStringLiteral("the joystick, shown again"), [&] { return joystickShown(); }));
}

void tst_OperatorDay::offlineZoneOutlivesTheTileServer()
{
    QVERIFY(m_program);
    QVERIFY(click(backButton));
    QVERIFY(waitStep(QStringLiteral("the welcome page"), [&] { return !anyCard(shot()).isNull(); }));
    // The configuration page shows the map chosen there before the restart.
    QVERIFY(openConfigurationPage());
    QVERIFY(waitStep(QStringLiteral("the test's map, kept over the restart"),
                     [&] { return mapDrawsZoom(configurationMap, 2); }));

    // A zone drawn with Shift held opens its form: the operator names it,
    // asks for its map tiles down to the zone's zoom without the elevation,
    // and starts the download.
    const QRect form(zoneNameField - QPoint(40, 10), QSize(80, 20));
    const QImage noForm = shot().copy(form.translated(m_window.topLeft()));
    QVERIFY(m_screen.keyDown(QStringLiteral("shift")));
    const bool drawn = m_screen.press(m_window.topLeft() + zoneFrom, m_window.topLeft() + zoneTo, 5)
                       && m_screen.release();
    QVERIFY(m_screen.keyUp(QStringLiteral("shift")));
    QVERIFY(drawn);
    QVERIFY(waitStep(QStringLiteral("the zone's form"),
                     [&] { return shot().copy(form.translated(m_window.topLeft())) != noForm; }));
    for (const auto &[field, text] :
         {std::pair {zoneNameField, zoneName}, std::pair {zoneZoomField, QString::number(zoneZoom)}}) {
        QVERIFY(click(field));
        QVERIFY(m_screen.key(QStringLiteral("ctrl+a")));
        QVERIFY(m_screen.type(text));
    }
    QVERIFY(click(zoneElevationBox));
    keepShot(QStringLiteral("operatorday-7-zone"));
    QVERIFY(click(zoneStartButton));
    // Downloaded, the zone is listed under its name.
    QVERIFY(waitStep(QStringLiteral("the zone's card"), [&] { return zoneTitleWidth() > 0; }));
    keepShot(QStringLiteral("operatorday-7-downloaded"));
    QVERIFY2(qAbs(zoneTitleWidth() - zoneNameWidth) <= 4, qPrintable(QString::number(zoneTitleWidth())));

    // The tile server goes; closer in, the map still draws the zone, from
    // tiles of its own zoom that it never showed while the server was there.
    m_tiles.stop();
    const QPoint zoneCentre = (zoneFrom + zoneTo) / 2;
    QVERIFY(m_screen.scroll(m_window.topLeft() + zoneCentre, -(zoneZoom - 2)));
    QVERIFY(waitStep(QStringLiteral("the zone drawn with the tile server gone"),
                     [&] { return mapDrawsZoom(QRect(zoneCentre - QPoint(150, 150), QSize(300, 300)), zoneZoom); }));
    QVERIFY2(qAbs(zoneTitleWidth() - zoneNameWidth) <= 4, qPrintable(QString::number(zoneTitleWidth())));
    keepShot(QStringLiteral("operatorday-7-offline"));
    QVERIFY(openControlPageFromWelcome());
}

void tst_OperatorDay::gamepadButtonDrivesThePayload()
{
    QVERIFY(m_program);
    QVERIFY(click(backButton));
    QVERIFY(waitStep(QStringLiteral("the welcome page"), [&] { return !anyCard(shot()).isNull(); }));

    // The pad is plugged in: its card lies below the payloads'. The operator
    // scrolls to it and selects it, and the engine takes its mapping.
    QVERIFY(m_pad.plug());
    QVERIFY(m_screen.scroll(m_window.topLeft() + cardsArea, 5));
    QRect card;
    QVERIFY(waitStep(QStringLiteral("the gamepad's card"),
                     [&] { return !(card = cardInLowerHalf(shot(), presentDot)).isNull(); }));
    const QString mapping = m_padProfile + QStringLiteral("/configActionGamepad.json");
    QVERIFY(m_screen.click(card.center()));
    // Selected, the pad publishes once it has calibrated its axes at rest.
    QVERIFY(waitStep(QStringLiteral("the gamepad's mapping in the action engine, the pad calibrated"), [&] {
        return m_program->output().contains(loaded(mapping))
               && m_program->output().contains(QStringLiteral("[ready] all present axes calibrated"));
    }));
    keepShot(QStringLiteral("operatorday-8-gamepad"));

    // The bound button stows the Ostrel's gimbal; the Zephral hears nothing.
    m_ostrel.clearEvents();
    QVERIFY(m_pad.plug({stowButton}));
    QVERIFY(boundedStep(QStringLiteral("the Ostrel to receive the stow"), [&](int bound) {
        return m_ostrel.waitFor(
            [&] {
                const QList<QJsonObject> modes = m_ostrel.receivedBlocs(QStringLiteral("MODE"));
                return !modes.isEmpty() && modes.last().value(QStringLiteral("Mode")).toInt() == 2;
            },
            bound);
    }));
    QVERIFY(m_pad.plug());
    QVERIFY(m_zephral.receivedBlocs(QStringLiteral("MODE")).isEmpty());
    QVERIFY(m_screen.scroll(m_window.topLeft() + cardsArea, -10));
}

void tst_OperatorDay::onboardConfigurationFromTheCard()
{
    using namespace OnboardWindowLayout;
    QVERIFY(m_program);
    // The Ostrel's onboard computer, on its address: its API and terminal
    // with the day's media, and its rosbridge.
    m_board.setNetworkNamespace(DiscoveryLab::payloadNamespace(), DiscoveryLab::payloadAddress());
    QVERIFY2(
        boundedStep(QStringLiteral("the onboard simulator to serve"), [&](int bound) { return m_board.start(bound); }),
        qPrintable(m_board.errorText()));
    QVERIFY(putMedia(m_board.mediaRoot()));
    m_ros.setListenAddress(DiscoveryLab::payloadAddress());
    m_ros.setLauncher(DiscoveryLab::ipProgram(), DiscoveryLab::inPayloadNamespace({}));
    QVERIFY2(
        boundedStep(QStringLiteral("the rosbridge stand-in to listen"), [&](int bound) { return m_ros.start(bound); }),
        qPrintable(m_ros.errorText()));

    // "Configurer" of the Ostrel's card opens its onboard configuration; the
    // operator enters the board's account, and the session comes up.
    QRect card;
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card"), [&] { return !(card = selectedCard(presentDot)).isNull(); }));
    const QString window = openConfiguration(m_screen, card);
    QVERIFY(!window.isEmpty());
    const QPoint at = windowGeometry(window).topLeft();
    QVERIFY(waitStep(QStringLiteral("the board to refuse the empty account"), [&] { return m_board.logins() > 0; }));
    QVERIFY(logInOnboard(m_screen, window));
    QVERIFY(waitStep(QStringLiteral("the installed package read on the board"),
                     [&] { return !m_board.toolCalls(QStringLiteral("apt")).isEmpty(); }));
    keepShot(QStringLiteral("operatorday-9-connected"));

    // A parameter edited and exported: the board's rosbridge receives it.
    QVERIFY(m_screen.click(at + settingsTab));
    QVERIFY(waitStep(QStringLiteral("the exposure shown in its card"),
                     [&] { return showsText(shot(), at, exposureText); }));
    QVERIFY(m_screen.click(at + exposureField));
    QVERIFY(m_screen.key(QStringLiteral("ctrl+a")));
    QVERIFY(m_screen.type(QString::number(exposureValue)));
    keepShot(QStringLiteral("operatorday-9-settings"));
    QVERIFY(m_screen.click(at + exportButton));
    QVERIFY(waitStep(QStringLiteral("the exposure exported to the board"),
                     [&] { return m_ros.lastDoubleSet(exposureNode, exposureName) == exposureValue; }));

    // The System tab's shells on the board: its start-up service's log and
    // its load figures stream from commands run there. Its terminal page is
    // built but never shown, so the operator types in no shell of their own.
    QVERIFY(m_screen.click(at + systemTab));
    QVERIFY(waitStep(QStringLiteral("the System tab's log and load commands run on the board"), [&] {
        return !m_board.toolCalls(QStringLiteral("journalctl")).isEmpty()
               && !m_board.toolCalls(QStringLiteral("tegrastats")).isEmpty();
    }));
    keepShot(QStringLiteral("operatorday-9-system"));

    // Back in the main window, the media page lists the board's media
    // folder with the account entered in the configuration window.
    QVERIFY(raiseWindow(m_windowId));
    QVERIFY(click(administratorMediaPageButton));
    QVERIFY(waitStep(QStringLiteral("the board's media folder listed"),
                     [&] { return !m_board.requests(QStringLiteral("/media/list")).isEmpty(); }));
    keepShot(QStringLiteral("operatorday-9-media"));
    // Back to the Ostrel's video, through the welcome page.
    QVERIFY(click(welcomeButton));
    QVERIFY(
        waitStep(QStringLiteral("the welcome page after the media page"), [&] { return !anyCard(shot()).isNull(); }));
    QVERIFY(openControlPage());
    QVERIFY(waitStep(QStringLiteral("the video after the media page"), [&] { return videoShown(); }));
}

void tst_OperatorDay::payloadRestartIsRiddenOut()
{
    QVERIFY(m_program);
    QVERIFY(click(backButton));
    QVERIFY(waitStep(QStringLiteral("the welcome page"), [&] { return !anyCard(shot()).isNull(); }));

    // The Ostrel loses power: its card says so, and stays selected.
    m_ostrel.kill();
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card, absent"), [&] { return cardSelected(absentDot); }));
    keepShot(QStringLiteral("operatorday-10-lost"));

    // Powered again, it is linked again and its video comes back, untouched.
    QElapsedTimer back;
    back.start();
    QVERIFY2(
        startPayload(m_ostrel, QStringLiteral("ostrel"), QStringLiteral("c3d0a1e5-0001::Tourelle Est"), m_ostrelPort),
        qPrintable(m_ostrel.errorText()));
    QVERIFY(waitStep(QStringLiteral("the link to the Ostrel again"), [&] { return m_ostrel.answeredRequest(128); }));
    QVERIFY(waitStep(QStringLiteral("the Ostrel's card, present and selected again"),
                     [&] { return cardSelected(presentDot); }));
    QVERIFY(openControlPage());
    QVERIFY(waitStep(QStringLiteral("the video again"), [&] { return videoShown(); }));
    figure(QStringLiteral("payload restart to video"), back.elapsed());
    keepShot(QStringLiteral("operatorday-10-back"));
    QVERIFY(quitProgram());
}

void tst_OperatorDay::init()
{
    if (m_failed)
        QSKIP("an earlier step of the day failed");
}

void tst_OperatorDay::cleanup()
{
    if (!QTest::currentTestFailed())
        return;
    m_failed = true;
    keepShot(QStringLiteral("operatorday-failed-") + QString::fromLatin1(QTest::currentTestFunction()));
}

void tst_OperatorDay::cleanupTestCase()
{
    for (const QString &line : std::as_const(m_figures))
        qInfo().noquote() << "figure:" << line;
}

QTEST_GUILESS_MAIN(tst_OperatorDay)
#include "tst_operatorday.moc"
