// The control page of the real program driving a payload with the action
// profiles the program ships, on a laptop's screen: the payload simulator
// announces itself from the payload's namespace and serves its video with KLV
// metadata there by RTSP; the operator selects it, opens the control page,
// moves the stick, zooms, switches cameras, tracks, follows and detects, and
// the payload receives each command and answers with its state, which the
// page shows. The map follows the payload's position until the video's
// metadata tells the sensor's, and then that one. Once with each product.

#include "controlpagelayout.h"
#include "maprequests.h"
#include "programrun.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <app/pages/signupdialog.h>

#include <devicecardprobe.h>
#include <discoverylab.h>
#include <laptopscreen.h>
#include <payloadsimprocess.h>
#include <screenshotpath.h>
#include <sensorscene.h>
#include <videofixtures.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace ControlPageLayout;

namespace {

const QString pseudo = QStringLiteral("pilote");
const QString password = QStringLiteral("Gimbal-2026!");
// Each product is a payload of its own.
const QString deviceUsn = QStringLiteral("b81e77c0-%1");

// Where the payload says it is (its own navigation), and where the video's
// metadata puts the sensor: far enough apart for the map to show other tiles.
constexpr double payloadLat = 52.52;
constexpr double payloadLon = 13.405;
constexpr double sensorLat = 60.1699;
constexpr double sensorLon = 24.9384;
// The video: 320 x 240 at 10 frames per second; the metadata of its first
// 30 seconds carries no position.
constexpr int frameWidth = 320;
constexpr int frameHeight = 240;
constexpr int framesPerSecond = 10;
constexpr int framesWithoutPosition = 30 * framesPerSecond;
constexpr int videoSeconds = 300;
// The first target of the metadata: its centroid and box.
constexpr int targetColumn = 110;
constexpr int targetRow = 70;
constexpr int targetWidth = 40;
constexpr int targetHeight = 30;

// The video's metadata: no position for its first 30 seconds, then the
// sensor's.
const SensorScene scene {sensorLat,
                         sensorLon,
                         frameWidth,
                         frameHeight,
                         framesWithoutPosition,
                         QPoint(targetColumn, targetRow),
                         QSize(targetWidth, targetHeight)};

QString engineWarnings(const QString &output)
{
    QStringList lines;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("warning: "))
            && (line.contains(QLatin1String("[ActionManager]")) || line.contains(QLatin1String("[DeviceLinker]"))
                || line.contains(QLatin1String("[setItemValue(name)]"))))
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class tst_PayloadControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlsDriveThePayload_data();
    void controlsDriveThePayload();

private:
    bool click(const QPoint &inWindow) const { return m_screen.click(m_window.topLeft() + inWindow); }
    bool checked(const QPoint &inWindow) const
    {
        return ControlPageLayout::checkedFace(m_screen.shot(), m_window.topLeft(), inWindow);
    }
    bool videoShown() const { return ControlPageLayout::videoShown(m_screen.shot(), m_window.topLeft()); }
    void keepShot(const QString &name) const { m_screen.shot().save(screenshotPath(name + QStringLiteral(".png"))); }

    LaptopScreen m_screen;
    QString m_video;
    QRect m_window;
};

void tst_PayloadControls::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
    QVERIFY(QFileInfo::exists(orvantaProgram()));
    QVERIFY2(m_screen.start(), "Xvfb did not start");
    // The window look-ups go to the laptop's screen.
    m_screen.useForThisProcess();

    UserRepository accounts;
    QVERIFY2(accounts.addUser(pseudo, password, QStringLiteral("Lina"), QStringLiteral("Roussel"),
                              SignUpDialog::defaultAvatar(), User::UserLevel),
             qPrintable(accounts.errorString()));
    User user;
    QVERIFY(UserRepository().authenticate(pseudo, password, user));
    UserAccess::instance()->login(user);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    VideoFixtures fixtures(folder);
    QVERIFY(fixtures.makeH264(QStringLiteral("plain.mp4"), videoSeconds, QString::number(framesPerSecond), false));
    QList<QByteArray> packets;
    for (int frame = 0; frame < videoSeconds * framesPerSecond; ++frame)
        packets.append(scene.metadata(frame));
    QVERIFY(fixtures.makeKlvTs(fixtures.path(QStringLiteral("plain.mp4")), QStringLiteral("klv.ts"), packets));
    m_video = fixtures.path(QStringLiteral("klv.ts"));
}

void tst_PayloadControls::controlsDriveThePayload_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("detected");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QString>("dayZoom");
    QTest::addColumn<QString>("cameraBloc");
    QTest::addColumn<QString>("cameraItem");
    QTest::addColumn<QString>("cameraStatus");

    QTest::newRow("Ostrel") << "ostrel"
                            << "Ostrel"
                            << "PROTOCOL DETECTED OstrelV2"
                            << QStringList {"GENPAYLOAD/STATUS2/GUIMBALSTATE=1",
                                            "GENPAYLOAD/STATUS2/TEMPPAN=41",
                                            "GENPAYLOAD/STATUS2/TEMPTILT=37",
                                            "DAYCAM/STATUS/ZoomRatio=1",
                                            "IRCAM/ISTATUS/ZoomRatio=1",
                                            "Navigation/STATUS1/Satellites=11",
                                            "Navigation/STATUS1/NavState.GpsValid=1",
                                            QStringLiteral("Navigation/LLHGIMBAL/Lat=%1").arg(payloadLat),
                                            QStringLiteral("Navigation/LLHGIMBAL/Lon=%1").arg(payloadLon),
                                            "Navigation/LLHGIMBAL/Alt=900"}
                            << "DAYCAM/STATUS/ZoomRatio"
                            << "MainCamId"
                            << "CamId"
                            << "Ferrolt/CameraMode/MainCamId";
    QTest::newRow("Zephral") << "zephral"
                             << "Zephral"
                             << "PROTOCOL DETECTED ZephralXL8V2"
                             << QStringList {"GENPAYLOAD/TEMPERATURE/TempMotorAz=33",
                                             "GENPAYLOAD/TEMPERATURE/TempDayCam=39",
                                             "GENPAYLOAD/STATUS/ZoomRatio=1",
                                             QStringLiteral("GENPAYLOAD/LLHUAV/Lat=%1").arg(payloadLat),
                                             QStringLiteral("GENPAYLOAD/LLHUAV/Lon=%1").arg(payloadLon),
                                             "GENPAYLOAD/LLHUAV/Alt=900"}
                             << "GENPAYLOAD/STATUS/ZoomRatio"
                             << "VIDEOSWITCH"
                             << "Source"
                             << "GENPAYLOAD/STATUS/Flags.IrActive";
}

void tst_PayloadControls::controlsDriveThePayload()
{
    QFETCH(QString, variant);
    QFETCH(QString, product);
    QFETCH(QString, detected);
    QFETCH(QStringList, status);
    QFETCH(QString, dayZoom);
    QFETCH(QString, cameraBloc);
    QFETCH(QString, cameraItem);
    QFETCH(QString, cameraStatus);

    // Each product meets the program as on a new laptop: no device known, no
    // profile installed (the operator's account stays).
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    for (const QString &folder : {pseudo, QStringLiteral("RodevoZedaruver"), QStringLiteral("system")})
        QVERIFY(QDir(data + QLatin1Char('/') + folder).removeRecursively());

    // The payload's video, served where the payload announces it.
    VideoFixtures::Peer rtsp = VideoFixtures::startPeer(
        DiscoveryLab::ipProgram(),
        DiscoveryLab::inPayloadNamespace({QStringLiteral("/usr/bin/python3"),
                                          QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/rtspserver/rtspserver.py"),
                                          QStringLiteral("--address"), QStringLiteral("0.0.0.0"),
                                          QStringLiteral("--port"), QStringLiteral("8554"), QStringLiteral("--mount"),
                                          QStringLiteral("/video"), m_video}));
    QVERIFY(rtsp);
    QCOMPARE(VideoFixtures::readyLine(rtsp.get()), QByteArray("8554"));

    const quint16 port = PayloadSimProcess::freeUdpPort();
    QStringList arguments {
        QStringLiteral("--variant"),  variant,
        QStringLiteral("--address"),  DiscoveryLab::payloadAddress(),
        QStringLiteral("--port"),     QString::number(port),
        QStringLiteral("--peer"),     QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(port),
        QStringLiteral("--announce"), deviceUsn.arg(variant) + QStringLiteral("::Tourelle Est")};
    for (const QString &item : std::as_const(status))
        arguments << QStringLiteral("--set") << item;
    PayloadSimProcess payload;
    payload.setNetworkNamespace(DiscoveryLab::payloadNamespace());
    QVERIFY2(payload.start(arguments), qPrintable(payload.errorText()));

    ProgramRun program;
    program.setEnvironment({{QStringLiteral("DISPLAY"), m_screen.display()},
                            {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                            {QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}")}});
    program.process.start();
    QVERIFY(program.process.waitForStarted());

    // The operator selects the payload and opens the control page.
    QRect card;
    QVERIFY(
        QTest::qWaitFor([&] { return !(card = cardWithDot(m_screen.shot(), presentDot)).isNull(); }, programStepMs));
    const QStringList windows = visibleWindows(QStringLiteral("^Orvanta$"));
    QCOMPARE(windows.size(), 1);
    m_window = windowGeometry(windows.first());
    QCOMPARE(m_window.size(), QSize(1077, 768));
    QVERIFY(m_screen.click(card.center() + QPoint(0, 40)));
    QTRY_VERIFY_WITH_TIMEOUT(program.output().contains(detected), programStepMs);
    const QString rulesLoaded = QStringLiteral("[ActionManager] loadJsonProfile: chargé et fusionné:");
    QTRY_VERIFY_WITH_TIMEOUT(
        program.output().contains(rulesLoaded + QStringLiteral(" \"") + data
                                  + QStringLiteral("/RodevoZedaruver/configAction%1.json").arg(product)),
        programStepMs);
    // A fresh home got the system profile the program ships, and its rules.
    QVERIFY(program.output().contains(rulesLoaded + QStringLiteral(" \"") + data
                                      + QStringLiteral("/system/systemConfig.json")));
    QVERIFY(click(controlPageButton));
    QVERIFY(QTest::qWaitFor([&] { return anyCard(m_screen.shot()).isNull(); }, programStepMs));

    // The map shows where the payload is, then, once the video's metadata
    // tells it, where the sensor is.
    QTRY_VERIFY_WITH_TIMEOUT(mapShows(program.output(), 0, payloadLat, payloadLon), programStepMs);
    const qsizetype beforeSensor = program.output().size();
    QTRY_VERIFY_WITH_TIMEOUT(mapShows(program.output(), beforeSensor, sensorLat, sensorLon), programStepMs);
    keepShot(QStringLiteral("payloadcontrols-") + variant + QStringLiteral("-linked"));

    // The stick held up and to the right steers the gimbal for as long as it
    // is held, and stops it when let go.
    payload.clearEvents();
    QVERIFY(m_screen.press(m_window.topLeft() + stickCentre, m_window.topLeft() + stickCentre + QPoint(30, -20)));
    QVERIFY(
        payload.waitFor([&] { return payload.receivedBlocs(QStringLiteral("VELOCITY")).size() >= 10; }, programStepMs));
    const QJsonObject held = payload.receivedBlocs(QStringLiteral("VELOCITY")).last();
    QVERIFY2(held.value(QStringLiteral("Azi")).toDouble() > 5 && held.value(QStringLiteral("Ele")).toDouble() > 3,
             QJsonDocument(held).toJson().constData());
    QVERIFY(held.value(QStringLiteral("Azi")).toDouble() <= 40);
    QVERIFY(m_screen.release());
    QVERIFY(payload.waitFor(
        [&] {
            const QList<QJsonObject> rates = payload.receivedBlocs(QStringLiteral("VELOCITY"));
            return rates.last().value(QStringLiteral("Azi")).toDouble() == 0
                   && rates.last().value(QStringLiteral("Ele")).toDouble() == 0;
        },
        programStepMs));
    QVERIFY(!payload.appliedChanges(QStringLiteral("VELOCITY")).isEmpty());
    QCOMPARE(payload.receivedBlocs(QStringLiteral("MODE")).last().value(QStringLiteral("Mode")).toInt(), 0);

    // The zoom's plus asks one step more, and the camera's answer moves the
    // zoom shown; a drag on the slider asks for more.
    QVERIFY(click(zoomPlus));
    QVERIFY(
        payload.waitFor([&] { return !payload.receivedBlocs(QStringLiteral("DZOOMPOS")).isEmpty(); }, programStepMs));
    QCOMPARE(payload.receivedBlocs(QStringLiteral("DZOOMPOS")).last().value(QStringLiteral("ZoomRatio")).toDouble(),
             1.1);
    QVERIFY(payload.waitFor(
        [&] {
            const QList<QJsonObject> zooms = payload.appliedChanges(QStringLiteral("DZOOMPOS"));
            return !zooms.isEmpty() && std::abs(zooms.last().value(dayZoom).toDouble() - 1.1) < 1e-9;
        },
        programStepMs));
    QVERIFY(m_screen.press(m_window.topLeft() + zoomTrack, m_window.topLeft() + zoomTrack - QPoint(0, 80)));
    QVERIFY(m_screen.release());
    QVERIFY(payload.waitFor(
        [&] {
            return payload.receivedBlocs(QStringLiteral("DZOOMPOS"))
                       .last()
                       .value(QStringLiteral("ZoomRatio"))
                       .toDouble()
                   > 5;
        },
        programStepMs));

    // The camera buttons switch the payload's camera, and show the camera
    // the payload answers it uses: when it goes back to the first one on
    // its own, so do the buttons.
    QVERIFY(!checked(cam2));
    QVERIFY(click(cam2));
    QVERIFY(payload.waitFor([&] { return !payload.receivedBlocs(cameraBloc).isEmpty(); }, programStepMs));
    QCOMPARE(payload.receivedBlocs(cameraBloc).last().value(cameraItem).toInt(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(checked(cam2) && !checked(cam1), programStepMs);
    QVERIFY(payload.command(QStringLiteral("set %1=0").arg(cameraStatus)));
    QTRY_VERIFY_WITH_TIMEOUT(checked(cam1) && !checked(cam2), programStepMs);
    QVERIFY(click(cam1));
    QVERIFY(payload.waitFor([&] { return payload.receivedBlocs(cameraBloc).size() >= 2; }, programStepMs));
    QCOMPARE(payload.receivedBlocs(cameraBloc).last().value(cameraItem).toInt(), 0);

    // Tracking starts a tracker on what the centre cross shows; ">" puts it
    // on the first target of the metadata; tracking again lets it go. The
    // program asks for none while the view does not play its stream (a busy
    // machine may lose it for a while, or the payload's new description
    // bring a new view): the click waits until the video has played over
    // two screenshots, long enough for the view to count its frames.
    QVERIFY(QTest::qWaitFor([&] { return videoShown() && videoShown(); }, programStepMs));
    QVERIFY(click(tracking));
    QVERIFY(
        payload.waitFor([&] { return !payload.receivedBlocs(QStringLiteral("AddTracker")).isEmpty(); }, programStepMs));
    QJsonObject tracker = payload.receivedBlocs(QStringLiteral("AddTracker")).last();
    QCOMPARE(tracker.value(QStringLiteral("TrackingPosX")).toDouble(), frameWidth / 2.0);
    QCOMPARE(tracker.value(QStringLiteral("TrackingPosY")).toDouble(), frameHeight / 2.0);
    QCOMPARE(tracker.value(QStringLiteral("roiHeight")).toDouble(), frameHeight / 8.0);
    QCOMPARE(tracker.value(QStringLiteral("CamId")).toInt(), 0);

    QVERIFY(click(follow));
    QVERIFY(
        payload.waitFor([&] { return !payload.receivedBlocs(QStringLiteral("FollowMe")).isEmpty(); }, programStepMs));
    QCOMPARE(payload.receivedBlocs(QStringLiteral("FollowMe")).last().value(QStringLiteral("Enable")).toInt(), 1);
    QVERIFY(click(detection));
    QVERIFY(payload.waitFor([&] { return !payload.receivedBlocs(QStringLiteral("SetDetection")).isEmpty(); },
                            programStepMs));
    const QJsonObject detecting = payload.receivedBlocs(QStringLiteral("SetDetection")).last();
    QCOMPARE(detecting.value(QStringLiteral("Enable")).toInt(), 1);
    QCOMPARE(detecting.value(QStringLiteral("Threshold")).toDouble(), 0.5);

    QVERIFY(click(nextTarget));
    QVERIFY(payload.waitFor([&] { return payload.receivedBlocs(QStringLiteral("AddTracker")).size() >= 2; },
                            programStepMs));
    tracker = payload.receivedBlocs(QStringLiteral("AddTracker")).last();
    QCOMPARE(tracker.value(QStringLiteral("TrackingPosX")).toDouble(), double(targetColumn));
    QCOMPARE(tracker.value(QStringLiteral("TrackingPosY")).toDouble(), double(targetRow));
    QCOMPARE(tracker.value(QStringLiteral("roiWidth")).toDouble(), double(targetWidth));
    QCOMPARE(tracker.value(QStringLiteral("roiHeight")).toDouble(), double(targetHeight));

    // What the payload now does, as it answers: tracking, following and
    // detecting.
    QVERIFY(payload.waitFor(
        [&] {
            return !payload.appliedChanges(QStringLiteral("FollowMe")).isEmpty()
                   && !payload.appliedChanges(QStringLiteral("SetDetection")).isEmpty();
        },
        programStepMs));
    // A few answers later, the page shows it.
    const qsizetype answers = payload.events(QStringLiteral("sent")).size();
    QVERIFY(
        payload.waitFor([&] { return payload.events(QStringLiteral("sent")).size() >= answers + 6; }, programStepMs));
    keepShot(QStringLiteral("payloadcontrols-") + variant + QStringLiteral("-commands"));

    QVERIFY(click(tracking));
    QVERIFY(payload.waitFor(
        [&] {
            return payload.receivedBlocs(QStringLiteral("AddTracker"))
                       .last()
                       .value(QStringLiteral("roiWidth"))
                       .toDouble()
                   == 0;
        },
        programStepMs));
    QVERIFY(payload.waitFor(
        [&] {
            const QList<QJsonObject> trackers = payload.appliedChanges(QStringLiteral("AddTracker"));
            return !trackers.last().value(QStringLiteral("Ferrolt/CameraMode/ActivatedMode.HasTracker")).toBool(true);
        },
        programStepMs));

    // Every rule ran as written: the engine and the link warned of nothing
    // (the log's lines carry their kind).
    QVERIFY(program.output().contains(QStringLiteral("debug: [ActionManager]")));
    const QString warnings = engineWarnings(program.output());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    QVERIFY(QTest::qWaitFor(sendQuit, programStepMs));
    QVERIFY(program.process.waitForFinished(programStepMs));
    QCOMPARE(program.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_PayloadControls)
#include "tst_payloadcontrols.moc"
