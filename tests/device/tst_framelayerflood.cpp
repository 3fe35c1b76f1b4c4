// The frame layer under a flood of bytes that never make a frame, sent from
// the payload's network namespace as fast as it can: the event loop keeps
// turning (a timer standing for the link's watchdog keeps firing while the
// flood goes on), the dropped bytes are told in about a line a second, and a
// frame sent after the flood is received. A link under a flood of good frames
// whose blocs name a class its description lacks tells of them a few lines a
// second.
#include "discoverylab.h"
#include "logcapture.h"
#include "referenceframe.h"
#include "resourcemeter.h"
#include "udpflood.h"

#include <device/link/devicelinker.h>
#include <device/protocol/comtalvekprotocol.h>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

namespace {

constexpr quint16 kHostPort = 47100;
constexpr quint16 kPayloadPort = 47101;

// Sends datagrams from the payload's address and port to the host's. With
// "flood", 1400 bytes without a start byte, as fast as it can, until its
// standard input closes or the time bound runs out, saying "flooding" first;
// with "once", the given hexadecimal bytes once.
const char *const kSender = R"(
import os, socket, sys, threading, time
src, sport, dst, dport, mode, arg = sys.argv[1:7]
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind((src, int(sport)))
if mode == "once":
    s.sendto(bytes.fromhex(arg), (dst, int(dport)))
    sys.exit(0)
data = bytes(b if b != 0xAA else 0x55 for b in os.urandom(1400))
stop = threading.Event()
threading.Thread(target=lambda: (sys.stdin.read(), stop.set()), daemon=True).start()
print("flooding", flush=True)
end = time.monotonic() + float(arg)
while not stop.is_set() and time.monotonic() < end:
    try:
        s.sendto(data, (dst, int(dport)))
    except OSError:
        pass
)";

QStringList senderArguments(const QString &mode, const QString &arg)
{
    return {QStringLiteral("netns"),
            QStringLiteral("exec"),
            DiscoveryLab::payloadNamespace(),
            QStringLiteral("/usr/bin/python3"),
            QStringLiteral("-c"),
            QString::fromLatin1(kSender),
            DiscoveryLab::payloadAddress(),
            QString::number(kPayloadPort),
            DiscoveryLab::hostAddress(),
            QString::number(kHostPort),
            mode,
            arg};
}

} // namespace

class tst_FrameLayerFlood : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void floodKeepsTheLoopTurning();
    void unknownClassesAreToldAFewTimesASecond();
};

void tst_FrameLayerFlood::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
}

void tst_FrameLayerFlood::floodKeepsTheLoopTurning()
{
    QUdpSocket socket;
    QVERIFY(socket.bind(QHostAddress(DiscoveryLab::hostAddress()), kHostPort));
    socket.connectToHost(QHostAddress(DiscoveryLab::payloadAddress()), kPayloadPort);
    QVERIFY(socket.waitForConnected(2000));
    ComTalvekProtocol frames(&socket);
    QByteArrayList messages;
    connect(&frames, &ComTalvekProtocol::messageReceived, this, [&](const QByteArray &m) { messages << m; });
    LogCapture log;
    const QString dropped = QStringLiteral("[RX]    ignoré (pas encore sync)");

    QProcess flood;
    QByteArray floodSaid;
    connect(&flood, &QProcess::readyReadStandardOutput, this, [&] { floodSaid += flood.readAllStandardOutput(); });
    flood.start(QStringLiteral("ip"), senderArguments(QStringLiteral("flood"), QStringLiteral("60")));
    QVERIFY(flood.waitForStarted());
    const auto stopFlood = qScopeGuard([&flood] {
        flood.closeWriteChannel();
        if (!flood.waitForFinished(10000))
            flood.kill();
        flood.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(floodSaid.contains("flooding"), 20000);
    QElapsedTimer clock;
    clock.start();
    // The first dropped byte is told at once: the flood has reached the frame
    // layer.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(dropped), 20000);

    // The watchdog's stand-in: it fires only while the loop turns.
    int ticks = 0;
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, this, [&ticks] { ++ticks; });
    watchdog.start(100);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 30000);
    QCOMPARE(flood.state(), QProcess::Running);
    // The bytes keep coming while it turns: summaries tell of them.
    QTRY_VERIFY_WITH_TIMEOUT(log.count(dropped) >= 3, 10000);
    QCOMPARE(flood.state(), QProcess::Running);
    const qint64 seconds = clock.elapsed() / 1000;
    QVERIFY2(log.count(dropped) <= seconds + 3,
             qPrintable(QStringLiteral("%1 lines in %2 s").arg(log.count(dropped)).arg(seconds)));

    flood.closeWriteChannel();
    QVERIFY(flood.waitForFinished(10000));
    // Whatever the flood left in the socket is read; then a frame comes through.
    const QByteArray payload = QByteArray::fromHex("03000F0102");
    QProcess once;
    once.start(QStringLiteral("ip"),
               senderArguments(QStringLiteral("once"), QString::fromLatin1(referenceFrame(payload).toHex())));
    QVERIFY(once.waitForFinished(10000));
    QCOMPARE(once.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(messages, QByteArrayList {QByteArray(1, '\0') + payload}, 10000);
}

void tst_FrameLayerFlood::unknownClassesAreToldAFewTimesASecond()
{
    constexpr quint16 linkPort = 47102;
    // The link's debug line per message would fill the test's output: the
    // figures of this test must show.
    QLoggingCategory::setFilterRules(QStringLiteral("com.talvek.skelvane.DeviceLinker.debug=false"));
    const auto restoreRules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    DeviceLinker linker;
    linker.comConnect(QStringLiteral("udp:%1:%2").arg(DiscoveryLab::payloadAddress()).arg(linkPort));

    // The payload answers the link's set-up request, then floods it with
    // frames of sixty blocs each of class 200, which no description has.
    QByteArray payload;
    for (int n = 0; n < 60; ++n)
        payload += QByteArray::fromHex("03C80700");
    LogCapture log;
    UdpFlood flood;
    QVERIFY(flood.start({"--from", QStringLiteral("%1:%2").arg(DiscoveryLab::payloadAddress()).arg(linkPort), "--to",
                         QStringLiteral("%1:%2").arg(DiscoveryLab::hostAddress()).arg(linkPort), "--seconds", "8",
                         "--first-hex", QString::fromLatin1(referenceFrame(QByteArray::fromHex("03008000")).toHex()),
                         "--hex", QString::fromLatin1(referenceFrame(payload).toHex())}));
    QTRY_COMPARE(linker.status(), IComInterface::connected);
    StallMeter stall;
    stall.start();
    const qint64 sent = flood.waitUntilDone(60000);
    QTest::qWait(1500);
    stall.stop();
    const int lines = log.count(QStringLiteral("[decodeBloc] unknown bloc class"));
    qInfo().noquote() << stall.report(QStringLiteral("flood of %1 frames of unknown blocs over 8 s").arg(sent));
    qInfo().noquote() << QStringLiteral("unknown-bloc lines: %1").arg(lines);
    QCOMPARE_GT(sent, 1000);
    QVERIFY(log.contains(QStringLiteral("[decodeBloc] unknown bloc class 200 id 7")));
    // Eight lines and a summary a second, over the flood and the wait after.
    QCOMPARE_LE(lines, 12 * 9);
    QCOMPARE_LT(stall.longestHoldMs(), 1500);
}

QTEST_GUILESS_MAIN(tst_FrameLayerFlood)
#include "tst_framelayerflood.moc"
