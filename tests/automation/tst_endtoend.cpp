// The action engine driving a real payload link: the payload simulator runs
// as a separate process on loopback, the device link talks to it over UDP,
// and the engine runs the action profile that the link announces.

#include <automation/actionmanager.h>
#include <device/link/devicelinker.h>
#include <logcapture.h>
#include <payloadsimprocess.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusReachesAWidgetAndAClickReachesThePayload();
};

void tst_EndToEnd::statusReachesAWidgetAndAClickReachesThePayload()
{
    // Where the link announces the gimbal's profile.
    const QString profile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/RodevoZedaruver/configActionOstrel.json");
    QVERIFY(QDir().mkpath(QFileInfo(profile).absolutePath()));
    QFile file(profile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kProfile);
    file.close();

    QWidget window;
    auto *mode = new QSpinBox(&window);
    mode->setObjectName(QStringLiteral("modeBox"));
    auto *stow = new QPushButton(QStringLiteral("Stow"), &window);
    stow->setObjectName(QStringLiteral("stowButton"));
    window.show();

    PayloadSimProcess sim;
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY2(sim.startUdp(port), qPrintable(sim.errorText()));

    LogCapture log;
    DeviceLinker linker;
    auto *engine = new ActionManager(QString(), {}, &window);
    engine->addInterface(&linker);
    linker.comConnect(QStringLiteral("udp:%1:%2").arg(PayloadSimProcess::payloadAddress().toString()).arg(port));
    QCOMPARE(linker.status(), IComInterface::connected);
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
    QCOMPARE(sim.receivedDatagrams(), QStringList {QStringLiteral("aa050003000002" "9ff8")});
    const QJsonObject bloc =
        sim.events(QStringLiteral("message")).first().value(QStringLiteral("blocs")).toArray().first().toObject();
    QCOMPARE(bloc.value(QStringLiteral("blocName")).toString(), QStringLiteral("MODE"));
    QCOMPARE(bloc.value(QStringLiteral("values")).toObject().value(QStringLiteral("Mode")).toInt(), 2);

    const QStringList engineWarnings = log.messages(QtWarningMsg).filter(QStringLiteral("[ActionManager]"));
    QVERIFY2(engineWarnings.isEmpty(), qPrintable(engineWarnings.join(QLatin1Char('\n'))));
    delete engine;
}

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
