// The device link over UDP against the payload simulator, a separate process
// on loopback: connection strings, coalesced sends, the receive watchdog and
// the handshake, protocol detection and the receive path.

#include "linktestsupport.h"
#include <device/link/devicelinker.h>
#include <device/link/styledmessagebox.h>
#include <device/link/udppeerdevice.h>
#include <device/link/udpportrelease.h>
#include <device/protocol/apptalvekprotocol.h>

#include <logcapture.h>
#include <payloadsimprocess.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QNetworkDatagram>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

QString linkTo(quint16 port)
{
    return QStringLiteral("udp:%1:%2").arg(PayloadSimProcess::payloadAddress().toString()).arg(port);
}

bool holdsPort(quint16 port)
{
    return UdpPortRelease::pidsUsingUdpPort(port).contains(QCoreApplication::applicationPid());
}

// The link's receive watchdog: its only single-shot timer.
QTimer *watchdogOf(DeviceLinker &linker)
{
    const QList<QTimer *> timers = linker.findChildren<QTimer *>();
    for (QTimer *timer : timers) {
        if (timer->isSingleShot())
            return timer;
    }
    return nullptr;
}

bool setupTimerRuns(DeviceLinker &linker)
{
    const QList<QTimer *> timers = linker.findChildren<QTimer *>();
    for (QTimer *timer : timers) {
        if (!timer->isSingleShot() && timer->isActive())
            return true;
    }
    return false;
}

QList<IComInterface::ComStatus> statuses(const QSignalSpy &spy)
{
    QList<IComInterface::ComStatus> out;
    for (const QList<QVariant> &arguments : spy)
        out.append(arguments.at(0).value<IComInterface::ComStatus>());
    return out;
}

QByteArray encoded(AppTalvekProtocol &model, uchar classCode, uchar blocId)
{
    return model.encodeBloc(classCode, blocId);
}

} // namespace

// One link to one simulated payload.
struct Link
{
    PayloadSimProcess sim;
    DeviceLinker linker;
    quint16 port = 0;

    // Connected, the handshake over.
    bool open(const QStringList &simArguments = {})
    {
        port = PayloadSimProcess::freeUdpPort();
        return sim.startUdp(port, simArguments) && connectAndSettle(linker, sim, linkTo(port));
    }
    int payloadCount(const QString &payload) const { return int(sim.receivedPayloads().count(payload)); }
};

class tst_DeviceLinker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void connectionStrings_data();
    void connectionStrings();
    void reconnectReplacesTheTransport();
    void disconnectAndAbort();
    void abortSparesDestroyed();
    void destructionTellsListenersFirst();

    void writesOfOneTurnMakeOneFrame();
    void aLargeBatchIsSplitBetweenBlocs();
    void silentPayloadStartsTheHandshake();
    void answerSelectsTheVariant_data();
    void answerSelectsTheVariant();
    void streamingPayloadIsIdentifiedAtAttach();
    void payloadThatBootsLate();
    void payloadRestartsMidSession();
    void anotherProductWhileStreaming();
    void udpTransportOutlivesRefusals();

    void receivedBlocsGiveBothForms();
    void receivedMessages_data();
    void receivedMessages();
    void foreignHeaderIsIgnored();
    void receiverMayEndTheLink_data();
    void receiverMayEndTheLink();

private:
    QList<StyledMessageBox::Request> m_questions;
};

void tst_DeviceLinker::initTestCase()
{
    // Nothing here should ask the operator; if something does, the answer
    // is no and the question is remembered.
    StyledMessageBox::setHandler(
        [this](const StyledMessageBox::Request &request, const StyledMessageBox::Answer &answer) {
            m_questions.append(request);
            if (answer)
                answer(QMessageBox::No);
        });
}

void tst_DeviceLinker::cleanupTestCase()
{
    StyledMessageBox::setHandler({});
    QVERIFY(m_questions.isEmpty());
}

void tst_DeviceLinker::connectionStrings_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("warning");
    // The port bound: "{P}" for the simulator's port, else a number.
    QTest::addColumn<QString>("bound");

    const QString serialFallback = QStringLiteral("Parametres serie invalides ou port inexistant ; bascule sur UDP.");
    QTest::newRow("udp") << "udp:127.0.0.2:{P}" << QString() << "{P}";
    QTest::newRow("kind in capitals among blanks") << "  UDP :127.0.0.2:{P}" << QString() << "{P}";
    QTest::newRow("fields after the third") << "udp:127.0.0.2:{P}:ignored" << QString() << "{P}";
    QTest::newRow("port not a number") << "udp:127.0.0.2:port"
                                       << "Port UDP non numerique ; utilisation de la valeur par defaut 5001."
                                       << "5001";
    QTest::newRow("empty address field") << "udp::{P}" << QString() << "0";
    QTest::newRow("another kind") << "tcp:127.0.0.2:{P}" << QString() << "0";
    QTest::newRow("empty") << "" << QString() << "0";
    QTest::newRow("serial port not on the system") << "serial:ttyORVANTA404:115200" << serialFallback << "0";
    QTest::newRow("serial rate not a number") << "serial:ttyS0:fast" << serialFallback << "0";
}

void tst_DeviceLinker::connectionStrings()
{
    QFETCH(QString, connection);
    QFETCH(QString, warning);
    QFETCH(QString, bound);

    Link link;
    link.port = PayloadSimProcess::freeUdpPort();
    QVERIFY2(link.sim.startUdp(link.port), qPrintable(link.sim.errorText()));
    const QString port = QString::number(link.port);
    connection.replace(QLatin1String("{P}"), port);
    bound.replace(QLatin1String("{P}"), port);

    QSignalSpy status(&link.linker, &IComInterface::statusChanged);
    QSignalSpy connectedChanged(&link.linker, &DeviceLinker::connectedChanged);
    QSignalSpy product(&link.linker, &DeviceLinker::deviceProductChanged);
    QSignalSpy bind(&link.linker, &DeviceLinker::udpBindStateChanged);
    QSignalSpy profiles(&link.linker, &IComInterface::noCodeAppChanged);
    LogCapture log;
    link.linker.comConnect(connection);

    QVERIFY(log.contains(QStringLiteral("DeviceLinker starting connection:  ") + connection));
    QVERIFY(log.contains(QStringLiteral("binding UDP on *: ") + bound));
    QCOMPARE(log.messages(QtWarningMsg).contains(warning), !warning.isEmpty());
    // Up at once with the first product, and asking the payload what it is.
    QCOMPARE(statuses(status),
             (QList<IComInterface::ComStatus> {IComInterface::connected, IComInterface::waitingForEngagment}));
    QCOMPARE(link.linker.status(), IComInterface::waitingForEngagment);
    QCOMPARE(link.linker.property("connected").toBool(), true);
    QCOMPARE(connectedChanged.size(), 1);
    QCOMPARE(link.linker.property("deviceProduct").toString(), QStringLiteral("Ostrel"));
    QCOMPARE(product.size(), 1);
    QCOMPARE(bind.size(), 1);
    QCOMPARE(bind.first(), QVariantList({true, QString()}));
    const QStringList ostrelProfile {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                     + QStringLiteral("/RodevoZedaruver/configActionOstrel.json")};
    QCOMPARE(profiles.size(), 1);
    QCOMPARE(profiles.first().first().toStringList(), ostrelProfile);
    QCOMPARE(link.linker.noCodeApp(), ostrelProfile);

    if (bound == port) {
        // Bound on every address at the payload's port, and talking to it.
        QVERIFY(holdsPort(link.port));
        QTRY_COMPARE(link.linker.status(), IComInterface::connected);
        link.linker.setValue(16, 0, QStringLiteral("Speed"), -2);
        QVERIFY(link.sim.waitFor([&] { return link.payloadCount(QStringLiteral("031000fe")) == 1; }));
    }
}

void tst_DeviceLinker::reconnectReplacesTheTransport()
{
    Link first;
    QVERIFY(first.open());
    PayloadSimProcess second;
    const quint16 secondPort = PayloadSimProcess::freeUdpPort();
    QVERIFY(second.startUdp(secondPort));

    DeviceLinker &linker = first.linker;
    QVERIFY(connectAndSettle(linker, second, linkTo(secondPort)));
    QVERIFY(!holdsPort(first.port));
    QVERIFY(holdsPort(secondPort));
    linker.setValue(16, 0, QStringLiteral("Speed"), 5);
    QVERIFY(second.waitFor([&] { return second.receivedPayloads() == QStringList {"03100005"}; }));
    QVERIFY(first.sim.receivedPayloads().isEmpty());

    // This program holds the next port itself, without sharing it: the bind
    // fails, nobody may be ended for it, the operator is not asked.
    QUdpSocket blocker;
    QVERIFY(blocker.bind(QHostAddress::AnyIPv4, PayloadSimProcess::freeUdpPort(), QAbstractSocket::DontShareAddress));
    QSignalSpy status(&linker, &IComInterface::statusChanged);
    QSignalSpy connectedChanged(&linker, &DeviceLinker::connectedChanged);
    QSignalSpy bind(&linker, &DeviceLinker::udpBindStateChanged);
    QSignalSpy declined(&linker, &DeviceLinker::userDeclinedPortRelease);
    LogCapture log;
    linker.comConnect(linkTo(blocker.localPort()));

    QVERIFY(!holdsPort(secondPort));
    QCOMPARE(statuses(status), QList<IComInterface::ComStatus> {IComInterface::noCom});
    QCOMPARE(connectedChanged.size(), 1);
    QCOMPARE(linker.property("connected").toBool(), false);
    QCOMPARE(bind.size(), 1);
    QCOMPARE(bind.first().at(0).toBool(), false);
    QVERIFY(bind.first().at(1).toString().startsWith(QStringLiteral("Port UDP %1: ").arg(blocker.localPort())));
    QVERIFY(bind.first().at(1).toString().size() > QStringLiteral("Port UDP %1: ").arg(blocker.localPort()).size());
    QCOMPARE(declined.size(), 0);
    QVERIFY(m_questions.isEmpty());
    QVERIFY(log.contains(QStringLiteral("UDP bind failed:")));
    QVERIFY(log.contains(QStringLiteral("UDP port %1 used by pid %2 name")
                             .arg(blocker.localPort())
                             .arg(QCoreApplication::applicationPid())));
    // A write without a transport goes nowhere and breaks nothing.
    linker.setValue(16, 0, QStringLiteral("Speed"), 6);
}

void tst_DeviceLinker::disconnectAndAbort()
{
    Link link;
    QVERIFY(link.open());
    DeviceLinker &linker = link.linker;
    linker.setValue(16, 0, QStringLiteral("Speed"), 1);
    QVERIFY(link.sim.waitForEvents(QStringLiteral("message"), 1));
    QVERIFY(watchdogOf(linker)->isActive());

    QSignalSpy status(&linker, &IComInterface::statusChanged);
    QSignalSpy connectedChanged(&linker, &DeviceLinker::connectedChanged);
    QSignalSpy product(&linker, &DeviceLinker::deviceProductChanged);
    linker.comDisconnect();
    QCOMPARE(statuses(status), QList<IComInterface::ComStatus> {IComInterface::noCom});
    QCOMPARE(linker.status(), IComInterface::noCom);
    QVERIFY(!watchdogOf(linker)->isActive());
    QVERIFY(!holdsPort(link.port));
    // The device list still sees a link that was connected, of that product.
    QCOMPARE(linker.property("connected").toBool(), true);
    QCOMPARE(linker.property("deviceProduct").toString(), QStringLiteral("Ostrel"));
    QCOMPARE(connectedChanged.size(), 0);
    QCOMPARE(product.size(), 0);

    // abort cuts the receivers before it says it finished.
    QVERIFY(connectAndSettle(linker, link.sim, linkTo(link.port)));
    linker.setValue(16, 0, QStringLiteral("Speed"), 2);
    QVERIFY(link.sim.waitForEvents(QStringLiteral("message"), 1));
    QSignalSpy finished(&linker, &IComInterface::finished);
    LogCapture log;
    linker.abort();
    QCOMPARE(finished.size(), 0);
    QVERIFY(log.contains(QStringLiteral("Abort")));
    QVERIFY(!watchdogOf(linker)->isActive());
    QCOMPARE(linker.status(), IComInterface::connected);
    QVERIFY(holdsPort(link.port));
}

void tst_DeviceLinker::abortSparesDestroyed()
{
    // Whoever let go of the link when it is destroyed (the action engine, the
    // device-value registry) is still told after an abort.
    auto *linker = new DeviceLinker;
    QObject registry;
    int told = 0;
    int statusTold = 0;
    connect(linker, &QObject::destroyed, &registry, [&told] { ++told; });
    connect(linker, &IComInterface::statusChanged, &registry, [&statusTold] { ++statusTold; });
    linker->abort();
    linker->comConnect(QStringLiteral("udp::"));
    QCOMPARE(statusTold, 0);
    delete linker;
    // Once by the link while it is whole, once by QObject.
    QCOMPARE(told, 2);
}

void tst_DeviceLinker::destructionTellsListenersFirst()
{
    class Listener : public QObject
    {
    public:
        QList<bool> wasLinker;
        QList<QObject *> arguments;
        void onDestroyed(QObject *object)
        {
            arguments.append(object);
            auto *linker = qobject_cast<DeviceLinker *>(sender());
            // Still a whole link: its own operations answer.
            wasLinker.append(linker && linker->deviceType() == IComInterface::videoprocessing);
        }
    };

    Listener listener;
    auto *linker = new DeviceLinker;
    QObject *const address = linker;
    QObject::connect(linker, &QObject::destroyed, &listener, &Listener::onDestroyed);
    LogCapture log;
    delete linker;
    QCOMPARE(listener.arguments, QList<QObject *>({nullptr, address}));
    QCOMPARE(listener.wasLinker, QList<bool>({true, false}));
    QVERIFY(log.contains(QStringLiteral("killing DeviceLinker!!")));
}

void tst_DeviceLinker::writesOfOneTurnMakeOneFrame()
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("payload.jsonl"));
    Link link;
    QVERIFY(link.open({QStringLiteral("--record"), record}));
    DeviceLinker &linker = link.linker;
    LogCapture log;

    // Written in the opposite of key order, one bloc twice, by identifiers
    // and by names.
    linker.setValue(16, 0, QStringLiteral("Speed"), -2);
    linker.setValue(QStringLiteral("Navigation"), QStringLiteral("HEADINGINFO"), QStringLiteral("Valid"), 1);
    linker.setValue(QStringLiteral("GENPAYLOAD"), QStringLiteral("SECU TEMP"), QStringLiteral("Enable"), 1);
    linker.setValue(QStringLiteral("genpayload"), QStringLiteral("secu temp"), QStringLiteral("Threshold"), -5);
    QVERIFY(link.sim.waitForEvents(QStringLiteral("message"), 1));
    // The next turn's write comes in a frame of its own.
    linker.setValue(16, 0, QStringLiteral("Speed"), 3);
    QVERIFY(link.sim.waitForEvents(QStringLiteral("message"), 2));

    const QByteArray payload = QByteArray::fromHex(
        "04000901fb"   // class 0, bloc 0x09: Enable 1, Threshold -5
        "050205000001" // class 2, bloc 0x05: Heading 0, Valid 1
        "031000fe");   // class 16, bloc 0x00: Speed -2
    const QByteArray frame = referenceFrame(payload);
    QCOMPARE(link.sim.receivedDatagrams(),
             QStringList({QString::fromLatin1(frame.toHex()),
                          QString::fromLatin1(referenceFrame(QByteArray::fromHex("03100003")).toHex())}));
    const QJsonArray blocs =
        link.sim.events(QStringLiteral("message")).first().value(QStringLiteral("blocs")).toArray();
    QCOMPARE(blocs.size(), 3);
    QCOMPARE(blocs.at(0).toObject().value(QStringLiteral("blocName")).toString(), QStringLiteral("SECU TEMP"));
    QCOMPARE(
        blocs.at(0).toObject().value(QStringLiteral("values")).toObject().value(QStringLiteral("Threshold")).toInt(),
        -5);

    // The log shows the frame as written, sub-message by sub-message.
    QCOMPARE(frame.size(), payload.size() + 5);
    const QString crc = QString::fromLatin1(frame.right(2).toHex(' ').toUpper());
    QVERIFY(log.contains(QStringLiteral("Sending message: [AA] 10 00 [[04] [00 09 01 FB]] [[05] [02 05 00 00 01]] "
                                        "[[03] [10 00 FE]] [%1]")
                             .arg(crc)));

    // The simulator's record file holds what it reported.
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(frame.toHex()));
}

void tst_DeviceLinker::aLargeBatchIsSplitBetweenBlocs()
{
    Link link;
    QVERIFY(link.open());

    // Every command bloc of the gimbal, as the link's model encodes them.
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(QStringLiteral(":/protocols/Ressources/protocols/OstrelV2.json")));
    QByteArray expected;
    const QMap<quint16, BlocDescription> blocs = model.blocs();
    for (const BlocDescription &bloc : blocs) {
        if (bloc.id >= 0x80)
            continue;
        expected += encoded(model, bloc.classCode, bloc.id);
    }
    QVERIFY(expected.size() > 254);

    // Queued in reverse order, in one turn.
    const QList<BlocDescription> all = blocs.values();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->id < 0x80)
            link.linker.setValue(it->classCode, it->id, QString(), QVariant());
    }
    QVERIFY(
        link.sim.waitFor([&] { return link.sim.receivedPayloads().join(QString()).size() >= expected.size() * 2; }));

    const QStringList payloads = link.sim.receivedPayloads();
    QVERIFY(payloads.size() >= 2);
    for (const QString &payload : payloads) {
        QVERIFY(payload.size() / 2 <= 254);
        // Whole sub-messages only.
        const QByteArray bytes = QByteArray::fromHex(payload.toLatin1());
        qsizetype p = 0;
        while (p < bytes.size())
            p += uchar(bytes.at(p)) + 1;
        QCOMPARE(p, bytes.size());
    }
    QCOMPARE(payloads.join(QString()), QString::fromLatin1(expected.toHex()));
    QVERIFY(link.sim.events(QStringLiteral("parseError")).isEmpty());
}

void tst_DeviceLinker::silentPayloadStartsTheHandshake()
{
    Link link;
    QVERIFY(link.open());
    QVERIFY(link.sim.command(QStringLiteral("silent on")));
    DeviceLinker &linker = link.linker;
    QSignalSpy status(&linker, &IComInterface::statusChanged);
    DataRecorder data(&linker);
    LogCapture log;

    linker.setValue(16, 0, QStringLiteral("Speed"), 1);
    QVERIFY(link.sim.waitFor([&] { return link.payloadCount(QStringLiteral("03100001")) == 1; }));
    QVERIFY(link.sim.waitFor([&] { return link.payloadCount(setupRequest) >= 6; }, 8000));

    QCOMPARE(log.count(QStringLiteral("RX timeout >1s -> linkWithGimbal()")), 1);
    QCOMPARE(statuses(status), QList<IComInterface::ComStatus> {IComInterface::waitingForEngagment});
    QCOMPARE(linker.status(), IComInterface::waitingForEngagment);
    QVERIFY(data.records.isEmpty());

    // At once, then every 200 ms: six requests span five periods, never
    // less. A busy machine may stretch a period (a repeating timer does not
    // catch up after a stall), so the period shows in the shortest of the
    // five, not in a count by a clock of the test's own.
    QList<qint64> times;
    const QList<QJsonObject> messages = link.sim.events(QStringLiteral("message"));
    for (const QJsonObject &message : messages) {
        if (message.value(QStringLiteral("payload")).toString() == setupRequest)
            times.append(message.value(QStringLiteral("ms")).toInteger());
    }
    const qint64 span = times.at(5) - times.at(0);
    QVERIFY2(span >= 900, qPrintable(QString::number(span)));
    qint64 shortest = span;
    for (int i = 1; i <= 5; ++i)
        shortest = qMin(shortest, times.at(i) - times.at(i - 1));
    QVERIFY2(shortest < 600, qPrintable(QString::number(shortest)));
    // The requests are not sends: they leave the watchdog alone.
    QVERIFY(!watchdogOf(linker)->isActive());
}

void tst_DeviceLinker::answerSelectsTheVariant_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("profile");
    QTest::newRow("zephral") << "zephral"
                             << "Zephral"
                             << "RodevoZedaruver/configActionZephral.json";
    QTest::newRow("ostrel") << "ostrel"
                            << "Ostrel"
                            << "RodevoZedaruver/configActionOstrel.json";
}

void tst_DeviceLinker::answerSelectsTheVariant()
{
    QFETCH(QString, variant);
    QFETCH(QString, product);
    QFETCH(QString, profile);

    PayloadSimProcess sim;
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY(sim.startUdp(port, {QStringLiteral("--variant"), variant}));
    DeviceLinker linker;
    QSignalSpy status(&linker, &IComInterface::statusChanged);
    QSignalSpy productChanged(&linker, &DeviceLinker::deviceProductChanged);
    QSignalSpy profiles(&linker, &IComInterface::noCodeAppChanged);
    LogCapture log;

    // Up at once with the first product; the answer to the request sent
    // right away tells the real one.
    linker.comConnect(linkTo(port));
    QTRY_COMPARE(linker.status(), IComInterface::connected);
    QCOMPARE(statuses(status),
             (QList<IComInterface::ComStatus> {IComInterface::connected, IComInterface::waitingForEngagment,
                                               IComInterface::degraded, IComInterface::connected}));
    QCOMPARE(linker.property("deviceProduct").toString(), product);
    const bool zephral = product == QLatin1String("Zephral");
    QCOMPARE(productChanged.size(), zephral ? 2 : 1);
    const QStringList expectedProfile {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                       + QLatin1Char('/') + profile};
    // The first product's profiles, then the real one's if it differs.
    QCOMPARE(profiles.size(), zephral ? 2 : 1);
    QCOMPARE(profiles.last().first().toStringList(), expectedProfile);
    QCOMPARE(linker.noCodeApp(), expectedProfile);
    QVERIFY(log.contains(QStringLiteral("************** PROTOCOL DETECTED %1 **************")
                             .arg(zephral ? "ZephralXL8V2" : "OstrelV2")));
    QVERIFY(!setupTimerRuns(linker));
    const QList<QJsonObject> requests = sim.events(QStringLiteral("request"));
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first().value(QStringLiteral("variant")).toString(), variant);
}

void tst_DeviceLinker::streamingPayloadIsIdentifiedAtAttach()
{
    // A payload of the second product already streaming a status bloc that
    // is no answer: it is identified all the same, and its blocs come under
    // its own names.
    PayloadSimProcess sim;
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY(sim.startUdp(port, {QStringLiteral("--variant"), QStringLiteral("zephral"), QStringLiteral("--set"),
                                QStringLiteral("GENPAYLOAD/TEMPERATURE/TempBoard=41"), QStringLiteral("--stream"),
                                QStringLiteral("GENPAYLOAD/TEMPERATURE:20")}));
    QVERIFY(sim.waitForEvents(QStringLiteral("sent"), 3));

    DeviceLinker linker;
    DataRecorder data(&linker);
    linker.comConnect(linkTo(port));
    QTRY_COMPARE(linker.status(), IComInterface::connected);
    QCOMPARE(linker.property("deviceProduct").toString(), QStringLiteral("Zephral"));
    QTRY_VERIFY(data.keys().contains(QStringLiteral("GENPAYLOAD/TEMPERATURE")));
    const DataRecorder::Record temperature = data.records.at(
        data.keys().indexOf(QStringLiteral("GENPAYLOAD/TEMPERATURE")));
    QCOMPARE(temperature.value(QStringLiteral("TempBoard")).toInt(), 41);
}

void tst_DeviceLinker::payloadThatBootsLate()
{
    // The link opens two seconds before the payload listens: whatever its
    // requests meet meanwhile (a refusal from the system, nobody), the first
    // one after the payload starts brings the link up.
    const quint16 port = PayloadSimProcess::freeUdpPort();
    DeviceLinker linker;
    qint64 connectedAt = 0;
    connect(&linker, &IComInterface::statusChanged, this, [&connectedAt](IComInterface::ComStatus status) {
        if (status == IComInterface::connected)
            connectedAt = QDateTime::currentMSecsSinceEpoch();
    });
    LogCapture log;
    linker.comConnect(linkTo(port));
    QCOMPARE(linker.status(), IComInterface::waitingForEngagment);
    // The payload's boot time.
    QTest::qWait(2000);
    QCOMPARE(linker.status(), IComInterface::waitingForEngagment);

    PayloadSimProcess sim;
    QVERIFY(sim.startUdp(port));
    QTRY_COMPARE(linker.status(), IComInterface::connected);
    // Within one period of the handshake: the payload's first request, or
    // the next one when the answer is slow to come back.
    QVERIFY(sim.receivedPayloads().count(setupRequest) <= 2);
    const qint64 listening = sim.events(QStringLiteral("listening")).first().value(QStringLiteral("ms")).toInteger();
    qInfo().noquote() << QStringLiteral("connected %1 ms after the payload listened").arg(connectedAt - listening);
    QVERIFY(!log.contains(QStringLiteral("Sending message failed")));
    linker.setValue(16, 0, QStringLiteral("Speed"), 4);
    QVERIFY(sim.waitFor([&] { return commandsReceived(sim).contains(QStringLiteral("03100004")); }));
}

void tst_DeviceLinker::payloadRestartsMidSession()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    auto sim = std::make_unique<PayloadSimProcess>();
    QVERIFY(sim->startUdp(port));
    DeviceLinker linker;
    QVERIFY(connectAndSettle(linker, *sim, linkTo(port)));
    QSignalSpy profiles(&linker, &IComInterface::noCodeAppChanged);
    QSignalSpy product(&linker, &DeviceLinker::deviceProductChanged);
    QSignalSpy functions(&linker, &IComInterface::fonctionsChanged);

    // A rate the operator set before the payload restarts.
    linker.setValue(QStringLiteral("GENPAYLOAD"), QStringLiteral("VELOCITY"), QStringLiteral("Ele"), 10.0);
    QVERIFY(sim->waitForEvents(QStringLiteral("message"), 1));

    // The payload goes; what the link sends finds nobody, and after a second
    // without answer it asks what is there, again and again.
    sim->kill();
    linker.setValue(16, 0, QStringLiteral("Speed"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(linker.status(), IComInterface::waitingForEngagment, 5000);

    sim = std::make_unique<PayloadSimProcess>();
    QVERIFY(sim->startUdp(port));
    QTRY_COMPARE(linker.status(), IComInterface::connected);
    QVERIFY(sim->receivedPayloads().count(setupRequest) <= 2);

    // The same product: its model, values and profiles stay; the engine's
    // rules are not loaded again.
    QVERIFY(profiles.isEmpty());
    QVERIFY(product.isEmpty());
    QVERIFY(functions.isEmpty());
    sim->clearEvents();
    linker.setValue(QStringLiteral("GENPAYLOAD"), QStringLiteral("VELOCITY"), QStringLiteral("Azi"), 5.0);
    QVERIFY(sim->waitFor([&] { return commandsReceived(*sim).size() == 1; }));
    const QJsonObject velocity = sim->events(QStringLiteral("message"))
                                     .last()
                                     .value(QStringLiteral("blocs"))
                                     .toArray()
                                     .first()
                                     .toObject()
                                     .value(QStringLiteral("values"))
                                     .toObject();
    QVERIFY(qAbs(velocity.value(QStringLiteral("Ele")).toDouble() - 10.0) < 0.01);
    QVERIFY(qAbs(velocity.value(QStringLiteral("Azi")).toDouble() - 5.0) < 0.01);
}

void tst_DeviceLinker::anotherProductWhileStreaming()
{
    // The first product streams its status; then the second product answers
    // at the same address with its own: the link notices the bloc that does
    // not fit, asks, and takes the second product's description and profiles.
    Link link;
    QVERIFY(link.open({QStringLiteral("--stream"), QStringLiteral("GENPAYLOAD/GIMBAL_CONFIG:50")}));
    DeviceLinker &linker = link.linker;
    DataRecorder data(&linker);
    QTRY_VERIFY(data.keys().contains(QStringLiteral("GENPAYLOAD/GIMBAL_CONFIG")));
    QSignalSpy profiles(&linker, &IComInterface::noCodeAppChanged);
    LogCapture log;

    QVERIFY(link.sim.command(QStringLiteral("variant zephral")));
    QVERIFY(link.sim.command(QStringLiteral("set GENPAYLOAD/STATUS/Temp=33")));
    QTRY_COMPARE(linker.property("deviceProduct").toString(), QStringLiteral("Zephral"));
    QTRY_COMPARE(linker.status(), IComInterface::connected);
    QVERIFY(log.contains(QStringLiteral("does not fit the Ostrel description")));
    QCOMPARE(profiles.size(), 1);
    QVERIFY(profiles.first().first().toStringList().first().endsWith(QStringLiteral("configActionZephral.json")));

    // From then on its blocs come under its own names and values.
    data.records.clear();
    const auto statusWithTemperature = [&data] {
        for (const DataRecorder::Record &record : std::as_const(data.records)) {
            if (record.key() == QLatin1String("GENPAYLOAD/STATUS") && record.value(QStringLiteral("Temp")) == 33)
                return true;
        }
        return false;
    };
    QTRY_VERIFY(statusWithTemperature());
    QVERIFY(!data.keys().contains(QStringLiteral("GENPAYLOAD/GIMBAL_CONFIG")));
}

void tst_DeviceLinker::udpTransportOutlivesRefusals()
{
    // A port nobody listens on: the system refuses every datagram. The
    // device keeps its port and its peer, and takes what the peer sends
    // once it is there, and nothing from anyone else.
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QString error;
    std::unique_ptr<UdpPeerDevice> device(UdpPeerDevice::bindTo(QStringLiteral("127.0.0.2"), port, &error));
    QVERIFY2(device, qPrintable(error));
    QCOMPARE(device->localPort(), port);
    QUdpSocket refusing;
    QVERIFY(refusing.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
    const quint16 closedPort = refusing.localPort();
    refusing.close();
    device->setPeer(QStringLiteral("127.0.0.3"), closedPort);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(device->write("ping"), qint64(4));
        QCoreApplication::processEvents();
    }

    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress(QStringLiteral("127.0.0.3")), closedPort));
    QUdpSocket stranger;
    QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
    QSignalSpy readyRead(device.get(), &QIODevice::readyRead);
    stranger.writeDatagram("not from the payload", QHostAddress::LocalHost, port);
    peer.writeDatagram("pong", QHostAddress::LocalHost, port);
    QTRY_COMPARE(device->bytesAvailable(), qint64(4));
    QCOMPARE(device->readAll(), QByteArray("pong"));
    QCOMPARE(device->write("ping"), qint64(4));
    QTRY_VERIFY(peer.hasPendingDatagrams());
    QCOMPARE(peer.receiveDatagram().data(), QByteArray("ping"));

    // Without a payload address a write fails, and says so.
    device->setPeer(QString(), port);
    QCOMPARE(device->write("ping"), qint64(-1));
}

void tst_DeviceLinker::receivedBlocsGiveBothForms()
{
    Link link;
    QVERIFY(link.open());
    DataRecorder data(&link.linker);
    for (const char *command : {"set GENPAYLOAD/STATUS2/GUIMBALMODE=3", "set GENPAYLOAD/STATUS2/INNERCOM=0x5",
                                "set GENPAYLOAD/STATUS2/TEMPPAN=-7", "send GENPAYLOAD/STATUS2"})
        QVERIFY(link.sim.command(QString::fromLatin1(command)));
    QTRY_COMPARE(data.records.size(), 2);

    const DataRecorder::Record byIds = data.records.at(0);
    const DataRecorder::Record byNames = data.records.at(1);
    QCOMPARE(byIds.key(), QStringLiteral("0:145"));
    QCOMPARE(byNames.key(), QStringLiteral("GENPAYLOAD/STATUS2"));
    QCOMPARE(byIds.names, byNames.names);
    QCOMPARE(byIds.values, byNames.values);
    // Every item, each bit field followed by its named bits.
    QCOMPARE(byIds.names.mid(0, 5),
             QStringList({"GUIMBALSTATE", "GUIMBALMODE", "INNERCOM", "INNERCOM.tiltBoardCom", "INNERCOM.panBoardCom"}));
    QCOMPARE(byIds.names.indexOf(QStringLiteral("STATUS1")),
             byIds.names.indexOf(QStringLiteral("INNERCOM.navCom")) + 1);
    QVERIFY(byIds.names.contains(QStringLiteral("STATUS1.enslavedZoomAuto")));
    QCOMPARE(byIds.value(QStringLiteral("GUIMBALSTATE")).toInt(), 0);
    QCOMPARE(byIds.value(QStringLiteral("GUIMBALMODE")).toInt(), 3);
    QCOMPARE(byIds.value(QStringLiteral("INNERCOM")).toInt(), 5);
    QCOMPARE(byIds.value(QStringLiteral("INNERCOM.tiltBoardCom")), QVariant(true));
    QCOMPARE(byIds.value(QStringLiteral("INNERCOM.panBoardCom")), QVariant(false));
    QCOMPARE(byIds.value(QStringLiteral("INNERCOM.dayCamCom")), QVariant(true));
    QCOMPARE(byIds.value(QStringLiteral("TEMPPAN")).toInt(), -7);
    QCOMPARE(
        link.linker.value(QStringLiteral("GENPAYLOAD"), QStringLiteral("STATUS2"), QStringLiteral("TEMPPAN")).toInt(),
        -7);

    // Unchanged values are reported again with every bloc.
    QVERIFY(link.sim.command(QStringLiteral("send GENPAYLOAD/STATUS2")));
    QTRY_COMPARE(data.records.size(), 4);
    QCOMPARE(data.records.at(2).values, byIds.values);
}

void tst_DeviceLinker::receivedMessages_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("two sub-messages") << "040102aabb03010307"
                                      << QStringList {"1:2", "PARAM/PARAMETERS3", "1:3", "PARAM/PARAMETERS4"};
    QTest::newRow("length below 2 drops the rest")
        << "040102aabb010103010307" << QStringList {"1:2", "PARAM/PARAMETERS3"};
    QTest::newRow("last sub-message one byte short")
        << "040102aabb04010307" << QStringList {"1:2", "PARAM/PARAMETERS3"};
    QTest::newRow("bloc without items") << "02000503010307" << QStringList {"1:3", "PARAM/PARAMETERS4"};
    QTest::newRow("bloc the model does not know") << "037f7f01" << QStringList {};
    QTest::newRow("header alone") << "" << QStringList {};
}

void tst_DeviceLinker::receivedMessages()
{
    QFETCH(QString, payload);
    QFETCH(QStringList, reported);

    Link link;
    QVERIFY(link.open());
    DataRecorder data(&link.linker);
    QVERIFY(link.sim.command(QStringLiteral("message ") + payload));
    // A known bloc behind it marks the end of what the message gave.
    QVERIFY(link.sim.command(QStringLiteral("send GENPAYLOAD/STATUS2")));
    QTRY_VERIFY(data.keys().contains(QStringLiteral("GENPAYLOAD/STATUS2")));

    const QStringList sentinel {"0:145", "GENPAYLOAD/STATUS2"};
    QCOMPARE(data.keys(), reported + sentinel);
    if (reported.startsWith(QStringLiteral("1:2"))) {
        // AA BB little-endian, at a scaling of 0.01.
        QCOMPARE(data.records.first().value(QStringLiteral("AziMaxRate")).toDouble(), 0xBBAA * 0.01);
    }
}

void tst_DeviceLinker::foreignHeaderIsIgnored()
{
    Link link;
    QVERIFY(link.open());
    QVERIFY(link.sim.command(QStringLiteral("silent on")));
    DataRecorder data(&link.linker);
    LogCapture log;
    link.linker.setValue(16, 0, QStringLiteral("Speed"), 1);
    QVERIFY(link.sim.waitForEvents(QStringLiteral("message"), 1));
    QVERIFY(watchdogOf(link.linker)->isActive());

    // A valid STATUS2 sub-message behind a header byte that is not 0x00.
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(QStringLiteral(":/protocols/Ressources/protocols/OstrelV2.json")));
    const QByteArray frame = referenceFrame(model.encodeBloc(0, 0x91), 0x01);
    QVERIFY(link.sim.command(QStringLiteral("raw ") + QString::fromLatin1(frame.toHex())));
    QTRY_VERIFY(log.contains(QStringLiteral("ComTalvekProtocol::messageReceived | len = 17 | hex = 01 0f 00 91")));

    QVERIFY(data.records.isEmpty());
    QVERIFY(!watchdogOf(link.linker)->isActive());
    QCOMPARE(link.linker.status(), IComInterface::connected);
}

void tst_DeviceLinker::receiverMayEndTheLink_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("disconnects") << false;
    QTest::newRow("destroys") << true;
}

void tst_DeviceLinker::receiverMayEndTheLink()
{
    QFETCH(bool, destroy);
    PayloadSimProcess sim;
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY(sim.startUdp(port));
    QPointer<DeviceLinker> linker = new DeviceLinker;
    QVERIFY(connectAndSettle(*linker, sim, linkTo(port)));

    // Two blocs in one message; the first report ends the link.
    DataRecorder data(linker);
    connect(linker, qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged), this,
            [&linker, destroy] {
                if (destroy)
                    delete linker;
                else if (linker)
                    linker->comDisconnect();
            });
    AppTalvekProtocol model;
    QVERIFY(model.parseProtocolFile(QStringLiteral(":/protocols/Ressources/protocols/OstrelV2.json")));
    const QByteArray payload = model.encodeBloc(0, 0x91) + model.encodeBloc(0, 0x90);
    QVERIFY(sim.command(QStringLiteral("message ") + QString::fromLatin1(payload.toHex())));

    if (destroy) {
        QTRY_VERIFY(linker.isNull());
        QCOMPARE(data.keys(), QStringList {"0:145"});
    } else {
        // The message is delivered whole; the link is down afterwards.
        QTRY_COMPARE(data.records.size(), 4);
        const QStringList both {"0:145", "GENPAYLOAD/STATUS2", "0:144", "GENPAYLOAD/STATUS1"};
        QCOMPARE(data.keys(), both);
        QCOMPARE(linker->status(), IComInterface::noCom);
        QVERIFY(!holdsPort(port));
        delete linker;
    }
    // The socket freed later is gone without harm once the loop has run.
    QVERIFY(sim.command(QStringLiteral("send GENPAYLOAD/STATUS2")));
}

QTEST_MAIN(tst_DeviceLinker)
#include "tst_devicelinker.moc"
