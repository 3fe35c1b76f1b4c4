// The action engine driving a real payload link: the payload simulator runs
// as a separate process on loopback, the device link talks to it over UDP,
// and the engine runs the action profile that the link announces, and the
// sample system profile.

#include "controlpagestandin.h"

#include <automation/actionmanager.h>
#include <device/link/devicelinker.h>
#include <linktestsupport.h>
#include <logcapture.h>
#include <payloadsimprocess.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The gimbal's profile: the payload's mode shown in a spin box, a button
// that stows the gimbal, and that stow offered as a public function.
const char kProfile[] = R"json({
    "refs": [
        {"name": "Stow", "deviceType": "videoprocessing",
         "tasks": [{"deviceId": "GENPAYLOAD", "packetId": "MODE", "stringKey": "Mode", "value": 2}]}
    ],
    "ref": [
        {"name": "Stow", "deviceType": "videoprocessing",
         "tasks": [{"deviceId": "GENPAYLOAD", "packetId": "MODE", "stringKey": "Mode", "value": 2}]}
    ],
    "signals": [
        {"objectName": "stowButton", "signalName": "2clicked(bool)", "tasks": [{"ref": "Stow"}]}
    ],
    "bridges": [
        {"src": {"deviceType": "videoprocessing", "deviceId": "GENPAYLOAD", "packetId": "STATUS2",
                 "stringKey": "GUIMBALMODE"},
         "dst": [{"prop": "modeBox.value"}]}
    ]
})json";

// Where the link announces the gimbal's profile.
bool writeGimbalProfile(const QByteArray &content)
{
    const QString profile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            + QStringLiteral("/RodevoZedaruver/configActionOstrel.json");
    QFile file(profile);
    return QDir().mkpath(QFileInfo(profile).absolutePath()) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content) == content.size();
}

QString linkTo(quint16 port)
{
    return QStringLiteral("udp:%1:%2").arg(PayloadSimProcess::payloadAddress().toString()).arg(port);
}

// The simulator, a link connected to it, and an engine without a system
// profile driving the link.
struct EngineOnLink
{
    PayloadSimProcess sim;
    DeviceLinker linker;
    ActionManager *engine = nullptr;

    bool open(QWidget *window)
    {
        const quint16 port = PayloadSimProcess::freeUdpPort();
        if (!sim.startUdp(port))
            return false;
        engine = new ActionManager(QString(), {}, window);
        engine->addInterface(&linker);
        return connectAndSettle(linker, sim, linkTo(port));
    }
    ~EngineOnLink() { delete engine; }
};

// The decoded values of the blocs named blocName that the simulator received.
QList<QJsonObject> receivedBlocs(const PayloadSimProcess &sim, const QString &blocName)
{
    QList<QJsonObject> out;
    for (const QJsonObject &message : sim.events(QStringLiteral("message"))) {
        for (const QJsonValue &bloc : message.value(QStringLiteral("blocs")).toArray()) {
            if (bloc.toObject().value(QStringLiteral("blocName")).toString() == blocName)
                out.append(bloc.toObject().value(QStringLiteral("values")).toObject());
        }
    }
    return out;
}

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusReachesAWidgetAndAClickReachesThePayload();
    void abortedLinkLeavesTheEngine();
    void sameProductFoundAgainKeepsItsRules();
    // Last: it ends the application's event loop.
    void sampleProfileDrivesThePayloadUntilQuit();
};

void tst_EndToEnd::statusReachesAWidgetAndAClickReachesThePayload()
{
    QVERIFY(writeGimbalProfile(kProfile));

    QWidget window;
    auto *mode = new QSpinBox(&window);
    mode->setObjectName(QStringLiteral("modeBox"));
    auto *stow = new QPushButton(QStringLiteral("Stow"), &window);
    stow->setObjectName(QStringLiteral("stowButton"));
    window.show();

    EngineOnLink link;
    QVERIFY2(link.open(&window), qPrintable(link.sim.errorText()));
    PayloadSimProcess &sim = link.sim;
    DeviceLinker &linker = link.linker;
    ActionManager *engine = link.engine;
    LogCapture log;
    QCOMPARE(engine->bridges().size(), 1);
    QCOMPARE(engine->signalRules().size(), 1);
    QCOMPARE(linker.fonctions().size(), 1);

    // A status bloc from the payload goes through the bridge into the widget.
    QVERIFY(sim.command(QStringLiteral("set GENPAYLOAD/STATUS2/GUIMBALMODE=3")));
    QVERIFY(sim.command(QStringLiteral("send GENPAYLOAD/STATUS2")));
    QTRY_COMPARE(mode->value(), 3);

    // The click becomes the MODE command: one frame, AA LEN 00, the bloc
    // 03 00 00 02 (class 0, bloc 0, mode 2), then its CRC.
    QVERIFY(sim.receivedDatagrams().isEmpty());
    stow->click();
    QVERIFY(sim.waitForEvents(QStringLiteral("datagram"), 1));
    QCOMPARE(sim.receivedDatagrams(), QStringList {QStringLiteral("aa050003000002"
                                                                  "9ff8")});
    const QJsonObject bloc =
        sim.events(QStringLiteral("message")).first().value(QStringLiteral("blocs")).toArray().first().toObject();
    QCOMPARE(bloc.value(QStringLiteral("blocName")).toString(), QStringLiteral("MODE"));
    QCOMPARE(bloc.value(QStringLiteral("values")).toObject().value(QStringLiteral("Mode")).toInt(), 2);

    const QStringList engineWarnings = log.messages(QtWarningMsg).filter(QStringLiteral("[ActionManager]"));
    QVERIFY2(engineWarnings.isEmpty(), qPrintable(engineWarnings.join(QLatin1Char('\n'))));
}

void tst_EndToEnd::abortedLinkLeavesTheEngine()
{
    // A link aborted and deleted later still leaves the engine and the
    // device-value registry.
    QWidget window;
    auto *engine = new ActionManager(QString(), {}, &window);
    auto *linker = new DeviceLinker;
    engine->addInterface(linker);
    QSignalSpy changed(engine, &ActionManager::ifaceChanged);
    linker->abort();
    QVERIFY(changed.isEmpty());
    delete linker;
    QCOMPARE(changed.size(), 1);
    QVERIFY(engine->interfaces().isEmpty());
    delete engine;
}

void tst_EndToEnd::sameProductFoundAgainKeepsItsRules()
{
    // The gimbal's profile counts its start-ups.
    QVERIFY(writeGimbalProfile(R"json({"onStartup": {"afterMs": 0, "tasks": [
        {"prop": "startups.value", "value": "transform(state('startups.value') + 1)"}]}})json"));

    QWidget window;
    auto *startups = new QSpinBox(&window);
    startups->setObjectName(QStringLiteral("startups"));
    EngineOnLink link;
    QVERIFY2(link.open(&window), qPrintable(link.sim.errorText()));
    PayloadSimProcess &sim = link.sim;
    DeviceLinker &linker = link.linker;
    QTRY_COMPARE(startups->value(), 1);

    // The payload stops answering, a command goes unanswered, the link asks
    // again and the payload, back, is the same product: the rules stay as
    // they are, with no second start-up.
    QVERIFY(sim.command(QStringLiteral("silent on")));
    QSignalSpy profiles(&linker, &IComInterface::noCodeAppChanged);
    linker.setValue(16, 0, QStringLiteral("Speed"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(linker.status() == IComInterface::waitingForEngagment, 5000);
    QVERIFY(sim.command(QStringLiteral("silent off")));
    QTRY_COMPARE(linker.status(), IComInterface::connected);
    // A start-up would follow a reload of the profiles, and none came.
    QVERIFY(profiles.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(startups->value(), 1);
}

void tst_EndToEnd::sampleProfileDrivesThePayloadUntilQuit()
{
    QWidget window;
    const ControlPageStandIn ui(&window);

    PayloadSimProcess sim;
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY2(sim.startUdp(port, {QStringLiteral("--set"), QStringLiteral("GENPAYLOAD/STATUS2/GUIMBALMODE=3"),
                                 QStringLiteral("--set"), QStringLiteral("GENPAYLOAD/STATUS2/TEMPPAN=41"),
                                 QStringLiteral("--set"), QStringLiteral("DAYCAM/STATUS/ZoomRatio=4.5")}),
             qPrintable(sim.errorText()));

    auto *linker = new DeviceLinker;
    QVERIFY(connectAndSettle(*linker, sim, linkTo(port)));
    LogCapture log;
    auto *engine = new ActionManager(QStringLiteral(SAMPLE_PROFILE), {}, &window);
    engine->addInterface(linker);

    // A second after loading, the payload is asked for STATUS2 every 100 ms
    // and streams it: the mode reaches the page, the temperature the label.
    QVERIFY(sim.waitFor([&] { return !sim.events(QStringLiteral("output")).isEmpty(); }, 10000));
    const QJsonObject output = sim.events(QStringLiteral("output")).first();
    QCOMPARE(output.value(QStringLiteral("id")).toInt(), 0x91);
    QCOMPARE(output.value(QStringLiteral("periodMs")).toInt(), 100);
    QVERIFY(output.value(QStringLiteral("streaming")).toBool());
    QTRY_COMPARE(ui.page->m_modeGimbal, 3);
    QTRY_COMPARE_WITH_TIMEOUT(ui.temperature->text(), QStringLiteral("41°C"), 5000);

    // The day camera's zoom reaches the slider.
    QVERIFY(sim.command(QStringLiteral("send DAYCAM/STATUS")));
    QTRY_COMPARE(ui.zoom->m_quietValue, 4.5);

    // The operator's commands reach the payload.
    ui.stow->trigger();
    QVERIFY(sim.waitFor([&] { return !receivedBlocs(sim, QStringLiteral("MODE")).isEmpty(); }));
    QCOMPARE(receivedBlocs(sim, QStringLiteral("MODE")).first().value(QStringLiteral("Mode")).toInt(), 2);
    Q_EMIT ui.zoom->zoomChanged(12.0);
    QVERIFY(sim.waitFor([&] { return !receivedBlocs(sim, QStringLiteral("DZOOMPOS")).isEmpty(); }));
    QCOMPARE(receivedBlocs(sim, QStringLiteral("DZOOMPOS")).first().value(QStringLiteral("ZoomRatio")).toDouble(),
             12.0);

    // The program quits: the close task stops the output before the link
    // goes, as main() lets the window and the plug-ins go after the loop.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    // They ran as the loop ended, with the page still there.
    QVERIFY(log.contains(QStringLiteral("[ActionManager] onClose exécuté")));
    delete engine;
    delete linker;
    QVERIFY(sim.waitFor([&] {
        const QList<QJsonObject> outputs = sim.events(QStringLiteral("output"));
        return outputs.size() >= 2 && outputs.last().value(QStringLiteral("periodMs")).toInt() == 0;
    }));
    const QStringList engineWarnings = log.messages(QtWarningMsg).filter(QStringLiteral("[ActionManager]"));
    QVERIFY2(engineWarnings.isEmpty(), qPrintable(engineWarnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
