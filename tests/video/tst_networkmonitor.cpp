// The bandwidth monitor: the parsers of both counter sources, the rates,
// and the kernel's counters in network namespaces made for the test, with
// traffic the test sends itself.
#include "discoverylab.h"
#include "multicastsender.h"
#include "videofixtures.h"

#include <video/bandwidth/networkcounters.h>
#include <video/bandwidth/networkmonitor.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <cmath>

namespace {
// 1,048,576 bytes, kept as quint64 like the byte counts it is multiplied into and compared with.
constexpr quint64 MiB = 1 << 20;

// Two heading lines, then one line per interface. The received bytes are the first number after
// the colon and the sent bytes the ninth. The data rows cut this text by searching for "    lo:",
// "  eth0" and "wlan0:", so the spacing before the names and the order of the interfaces must stay
// as they are.
const QByteArray procNetDev =
    "Inter-|   Receive                                                |  Transmit\n"
    " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls carrier "
    "compressed\n"
    "    lo: 40248080   46530    0    0    0     0          0         0 40248080   46530    0    0    0     0       0  "
    "        0\n"
    "  eth0: 1000000    900    0    0    0     0          0         0   200000     300    0    0    0     0       0    "
    "      0\n"
    "wlan0: 5000 10 0 0 0 0 0 0 700 5 0 0 0 0 0 0\n";
} // namespace

// Qt Test runs the private slots in the order declared and feeds each test from the slot of the
// same name with _data appended. The last two slots need the network namespaces and are skipped
// where those can't be made.
class tst_NetworkMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseNetstat_data();
    void parseNetstat();
    void parseProcNetDev_data();
    void parseProcNetDev();
    void rates_data();
    void rates();
    void kernelCounters();
    void monitorOnLiveTraffic();
};

// The label of the wanted line depends on the system language, so the rows vary the word and the
// spacing around it. Rows that must fail expect both counts to be 0, the value the test starts
// them with: a failed parse must not leave a partial result behind.
void tst_NetworkMonitor::parseNetstat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint64>("received");
    QTest::addColumn<quint64>("sent");

    QTest::newRow("English")
        << "Interface Statistics\r\n\r\n                           Received            Sent\r\n\r\n"
           "Bytes                    1234567890       987654321\r\n"
           "Unicast packets             1234567          765432\r\n"
        << true << quint64(1234567890) << quint64(987654321);
    // The label is another word here, and the heading holds characters outside ASCII that must not
    // disturb the search.
    QTest::newRow("French")
        << "Statistiques de l'interface\r\n\r\n                            Reçus            Envoyés\r\n\r\n"
           "Octets                   123456789        98765432\r\n"
           "Paquets unicast              12345            6789\r\n"
        << true << quint64(123456789) << quint64(98765432);
    QTest::newRow("lower case, spaces around") << "header\n  bytes 10 20  \n" << true << quint64(10) << quint64(20);
    // Both counts exceed 4294967295. Cut to 32 bits, 6000000000 would come out as 1705032704.
    QTest::newRow("beyond 32 bits") << "Bytes 6000000000 5000000000\n"
                                    << true << quint64(6000000000ULL) << quint64(5000000000ULL);
    // Later matches are ignored: adding them up would give 4 and 6.
    QTest::newRow("first matching line") << "Bytes 1 2\nBytes 3 4\n" << true << quint64(1) << quint64(2);
    QTest::newRow("one count") << "Bytes 10\n" << false << quint64(0) << quint64(0);
    QTest::newRow("text after counts") << "Bytes 10 20 30\n" << false << quint64(0) << quint64(0);
    // This line ends in two numbers as well, so two counts alone don't qualify a line.
    QTest::newRow("no bytes line") << "Unicast packets 1 2\n" << false << quint64(0) << quint64(0);
    // The first count is larger than 18446744073709551615. The valid 1 beside it doesn't rescue
    // the line.
    QTest::newRow("beyond 64 bits") << "Bytes 99999999999999999999 1\n" << false << quint64(0) << quint64(0);
    QTest::newRow("empty") << "" << false << quint64(0) << quint64(0);
}

void tst_NetworkMonitor::parseNetstat()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(quint64, received);
    QFETCH(quint64, sent);
    quint64 rx = 0;
    quint64 tx = 0;
    QCOMPARE(NetworkCounters::parseNetstat(text, &rx, &tx), ok);
    QCOMPARE(rx, received);
    QCOMPARE(tx, sent);
}

void tst_NetworkMonitor::parseProcNetDev_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint64>("received");
    QTest::addColumn<quint64>("sent");

    // The part before the loopback line, which is just the two heading lines. Rows below append a
    // malformed interface line to it.
    const QByteArray heading = procNetDev.left(procNetDev.indexOf("    lo:"));
    // Cut before wlan0, so eth0 is the sole contributor. The 40248080 bytes of lo must not show up
    // in either sum.
    QTest::newRow("loopback left out") << procNetDev.left(procNetDev.indexOf("wlan0:")) << true << quint64(1000000)
                                       << quint64(200000);
    // Received is 1000000 + 5000 and sent is 200000 + 700.
    QTest::newRow("interfaces summed") << procNetDev << true << quint64(1005000) << quint64(200700);
    // A well-formed table without countable interfaces succeeds with zeros. With no interface line
    // at all, as in the next row, the parse fails.
    QTest::newRow("only loopback") << procNetDev.left(procNetDev.indexOf("  eth0")) << true << quint64(0) << quint64(0);
    QTest::newRow("headings only") << heading << false << quint64(0) << quint64(0);
    // Three columns end before the ninth, where the sent bytes stand.
    QTest::newRow("short line") << heading + "  eth0: 1 2 3\n" << false << quint64(0) << quint64(0);
    QTest::newRow("not a number") << heading + "  eth0: x 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0\n"
                                  << false << quint64(0) << quint64(0);
}

void tst_NetworkMonitor::parseProcNetDev()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(quint64, received);
    QFETCH(quint64, sent);
    quint64 rx = 0;
    quint64 tx = 0;
    QCOMPARE(NetworkCounters::parseProcNetDev(text, &rx, &tx), ok);
    QCOMPARE(rx, received);
    QCOMPARE(tx, sent);
}

// One reading handed to the monitor: a time in milliseconds and the running totals of bytes at
// that time, not the bytes since the last reading.
struct Sample
{
    qint64 ms;
    quint64 rx;
    quint64 tx;
};
// Lets the list travel through QVariant, which addColumn and QFETCH use. The macro has to stand at
// global scope, after Sample is complete.
Q_DECLARE_METATYPE(QList<Sample>)

void tst_NetworkMonitor::rates_data()
{
    QTest::addColumn<QList<Sample>>("samples");
    QTest::addColumn<QList<QPointF>>("rates"); // received, sent

    QTest::newRow("one second") << QList<Sample> {{0, 10 * MiB, MiB}, {1000, 20 * MiB, 2 * MiB}}
                                << QList<QPointF> {{10.0, 1.0}};
    // The first time need not be 0, as just the difference counts: 1 MiB in 500 ms is 2 MiB per
    // second.
    QTest::newRow("half a second") << QList<Sample> {{500, MiB, MiB}, {1000, 2 * MiB, MiB}}
                                   << QList<QPointF> {{2.0, 0.0}};
    QTest::newRow("first sample only primes") << QList<Sample> {{0, MiB, MiB}} << QList<QPointF> {};
    // Received falls by 5 MiB, which as an unsigned difference would be close to 2^64. It must be
    // reported as 0, while sent still gets its own 2 MiB per second.
    QTest::newRow("count went down") << QList<Sample> {{0, 10 * MiB, MiB}, {1000, 5 * MiB, 3 * MiB}}
                                     << QList<QPointF> {{0.0, 2.0}};
    // Three samples, one signal. The step from a received count of 0 to 1 MiB is not reported. The
    // next one gives 3 - 1 = 2 MiB per second, and 0 for the unchanged sent count.
    QTest::newRow("previous count zero") << QList<Sample> {{0, 0, MiB}, {1000, MiB, 2 * MiB}, {2000, 3 * MiB, 2 * MiB}}
                                         << QList<QPointF> {{2.0, 0.0}};
    // Both samples carry the same time, so a rate would divide by zero. No signal is expected.
    QTest::newRow("no time elapsed") << QList<Sample> {{1000, MiB, MiB}, {1000, 2 * MiB, 2 * MiB}} << QList<QPointF> {};
    // 6 MiB and 3 MiB over 3 seconds: the divisor is the real elapsed time, not a nominal
    // interval.
    QTest::newRow("a gap spans the missed ticks")
        << QList<Sample> {{0, MiB, MiB}, {3000, 7 * MiB, 4 * MiB}} << QList<QPointF> {{2.0, 1.0}};
}

void tst_NetworkMonitor::rates()
{
    QFETCH(QList<Sample>, samples);
    QFETCH(QList<QPointF>, rates);
    // No event loop runs in this test, so the signals counted are those emitted during the
    // addSample calls themselves.
    NetworkMonitor monitor;
    QSignalSpy spy(&monitor, &NetworkMonitor::bandwidthUpdated);
    for (const Sample &sample : std::as_const(samples))
        monitor.addSample(sample.ms, sample.rx, sample.tx);
    // Checked first because QCOMPARE leaves the function on a mismatch, which keeps spy.at(i)
    // below within range.
    QCOMPARE(spy.count(), rates.size());
    for (int i = 0; i < rates.size(); ++i) {
        QCOMPARE(spy.at(i).at(0).toDouble(), rates.at(i).x());
        QCOMPARE(spy.at(i).at(1).toDouble(), rates.at(i).y());
    }
}

namespace {

struct Counts
{
    quint64 rx = 0;
    quint64 tx = 0;
};

// Does one blocking read of the system's counters. False means either no answer within three
// seconds or an answer that reports failure. In the second case counts has been written all the
// same, so callers must check the result before using it.
bool readCounters(Counts *counts)
{
    NetworkCounters counters;
    QSignalSpy spy(&counters, &NetworkCounters::countersRead);
    counters.read();
    // The signal may have arrived during read() already. wait() looks for a further signal, so
    // without the isEmpty test it would sit out the whole timeout.
    if (spy.isEmpty() && !spy.wait(3000))
        return false;
    counts->rx = spy.at(0).at(1).toULongLong();
    counts->tx = spy.at(0).at(2).toULongLong();
    return spy.at(0).at(0).toBool();
}

// Sends `bytes` in datagrams of 16 KiB to address:port; answers how many
// went out.
qint64 sendBytes(QUdpSocket &socket, const QHostAddress &address, quint16 port, int bytes)
{
    const QByteArray datagram(16 * 1024, 'x');
    qint64 written = 0;
    // Advances by a full datagram whether or not the write succeeded, so the loop ends even when
    // nothing gets out. A size that isn't a multiple of 16 KiB is rounded up: 20000 bytes become
    // two datagrams.
    for (int sent = 0; sent < bytes; sent += datagram.size()) {
        // writeDatagram answers -1 on failure, which must not be subtracted from the total.
        written += qMax<qint64>(0, socket.writeDatagram(datagram, address, port));
        socket.waitForBytesWritten(100);
    }
    return written;
}

} // namespace

// Takes three readings around two bursts of traffic. Each burst is judged against the reading just
// before it, so the order of sending and reading matters.
void tst_NetworkMonitor::kernelCounters()
{
    const QString refusal = DiscoveryLab::refusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));

    Counts before;
    QVERIFY(readCounters(&before));

    // Loopback traffic does not count.
    QUdpSocket sink;
    // Port 0 lets the system choose a free port, which the sending line then asks for.
    QVERIFY(sink.bind(QHostAddress::LocalHost, 0));
    QUdpSocket socket;
    sendBytes(socket, QHostAddress::LocalHost, sink.localPort(), 2 * MiB);
    Counts afterLoopback;
    QVERIFY(readCounters(&afterLoopback));
    // 2 MiB went over loopback, so counting it would far exceed this 256 KiB allowance for
    // unrelated traffic. The difference is unsigned: a counter that fell would wrap to a huge
    // value and fail too.
    QVERIFY(afterLoopback.tx - before.tx < MiB / 4);
    QVERIFY(afterLoopback.rx - before.rx < MiB / 4);

    // Traffic to the payload over the veth link does.
    sendBytes(socket, QHostAddress(DiscoveryLab::payloadAddress()), 9, MiB);
    Counts afterLink;
    QVERIFY(readCounters(&afterLink));
    // The 64 datagrams carry 1 MiB of payload, and packet headers come on top, hence "at least".
    // Since the result of sendBytes is ignored, failed sends show up here.
    QVERIFY(afterLink.tx - afterLoopback.tx >= MiB);
}

void tst_NetworkMonitor::monitorOnLiveTraffic()
{
    const QString refusal = DiscoveryLab::refusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));

    // The payload sends to us, we send to the payload, all the time.
    const VideoFixtures::Peer sender = startMulticastSender(DiscoveryLab::payloadAddress(), "239.255.42.42", 5004);
    QVERIFY(sender);
    QUdpSocket socket;
    QTimer traffic;
    QElapsedTimer sending;
    qint64 bytesSent = 0;
    // The lambda refers to locals of this function. That holds because the timer is a local as
    // well and is gone when the function returns.
    connect(&traffic, &QTimer::timeout, this,
            [&] { bytesSent += sendBytes(socket, QHostAddress(DiscoveryLab::payloadAddress()), 9, 64 * 1024); });
    sending.start();
    traffic.start(50);

    // No call starts the monitor. Its updates and the traffic timer both depend on the event loop
    // that the wait below runs.
    NetworkMonitor monitor;
    QSignalSpy spy(&monitor, &NetworkMonitor::bandwidthUpdated);
    // Looks at the latest update, because early ones may cover a time before traffic flowed in
    // both directions.
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0).toDouble() > 0 && spy.last().at(1).toDouble() > 0,
                             20000);
    // The rate is in MiB per second: about what this test sends (1.25 MiB/s
    // asked, less when a busy machine delays its timer), far from the same
    // figure in bytes or KiB.
    const double sent = spy.last().at(1).toDouble();
    // ldexp with -20 divides by 2^20. For example, 1310720 bytes in 1000 ms give 1.25. The lower
    // bound of 1 ms avoids a division by zero. This is the average since sending began, while the
    // monitor's figure covers its last interval.
    const double ownRate = std::ldexp(double(bytesSent), -20) * 1000.0 / double(qMax<qint64>(sending.elapsed(), 1));
    // The factor of 8 allows for that difference in span. At 1.25 MiB/s it accepts about 0.16 to
    // 10, whereas a figure in KiB would be 1280.
    QVERIFY2(sent > ownRate / 8 && sent < ownRate * 8,
             qPrintable(QStringLiteral("%1 MiB/s reported, %2 MiB/s sent").arg(sent).arg(ownRate)));
}

QTEST_GUILESS_MAIN(tst_NetworkMonitor)
#include "tst_networkmonitor.moc"
