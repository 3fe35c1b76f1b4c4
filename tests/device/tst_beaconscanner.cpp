/*
 * Runs UdpBeaconScanner against real sockets, with loopback datagrams sent by the test itself and
 * others sent by a DiscoveryPeer in a lab network. initTestCase() first asks DiscoveryLab whether
 * the lab can be used, then starts the peer that later tests share through m_peer. A test
 * typically starts its own scanner, spies on beaconReceived and reads the sender, the JSON object
 * and the interface index from arguments 0, 1 and 2. What no signal shows is read from captured
 * log lines or from the joined groups. The beacon port is fixed, so a scanner must be gone before
 * the next test binds it.
 */
#include "discoverylab.h"
#include "discoverypeer.h"
#include "resourcemeter.h"
#include "udpflood.h"

#include <device/discovery/udpbeaconscanner.h>
#include <logcapture.h>

#include <QJsonDocument>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {

// Log lines and the flood's arguments repeat this address and the port as literal text, so a
// change here has to be made in those strings too.
const QHostAddress beaconGroup(QStringLiteral("239.255.255.251"));
constexpr quint16 beaconPort = 15000;

} // namespace

class tst_BeaconScanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void datagrams_data();
    void datagrams();
    void beaconFromThePayload();
    void floodOfLargeBeacons();
    void datagramDroppedAsItIsRead();
    void unicastListener();
    void interfaceKinds_data();
    void interfaceKinds();
    void linkDownAndUp();
    void noInterfaceAtStart();
    void bindFailure();

private:
    // Created in initTestCase() and shared by the later tests. Repeating sends have a name, and
    // the test that starts one must cancel it, or its beacons would reach the next scanner on the
    // same group and port.
    std::unique_ptr<DiscoveryPeer> m_peer;
};

void tst_BeaconScanner::initTestCase()
{
    // An empty string means the lab can be used. Otherwise the whole run is skipped, since QtTest
    // runs no test function after a skip in initTestCase().
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    m_peer = std::make_unique<DiscoveryPeer>();
    QVERIFY(m_peer->start());
}

void tst_BeaconScanner::cleanupTestCase()
{
    // QtTest calls this after a skipped initTestCase() too; reset() on the null pointer then does
    // nothing.
    m_peer.reset();
}

void tst_BeaconScanner::datagrams_data()
{
    // QJsonObject keeps its keys sorted, so the expected text has them in that order: usn, id goes
    // in and id, usn comes out.
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QByteArray>("delivered"); // compact JSON; empty: dropped

    QTest::newRow("bare object") << QByteArray(R"({"usn":"a","id":"cam"})") << QByteArray(R"({"id":"cam","usn":"a"})");
    QTest::newRow("text before, line end after")
        << QByteArray("BEACON v2 \x01\x02 {\"usn\":\"a\",\"n\":{\"x\":[1,2]}}\r\n")
        << QByteArray(R"({"n":{"x":[1,2]},"usn":"a"})");
    QTest::newRow("braces inside strings") << QByteArray(R"({"id":"}{"})") << QByteArray(R"({"id":"}{"})");
    // Taken from the first { to the last }, this is two objects in a row and not one JSON
    // document. The array below fails the same way: without its brackets, {"a":1},{"b":2} is left.
    QTest::newRow("two objects one after the other") << QByteArray(R"({"a":1}{"b":2})") << QByteArray();
    QTest::newRow("array of objects") << QByteArray(R"([{"a":1},{"b":2}])") << QByteArray();
    QTest::newRow("} before the first {, none after") << QByteArray("} {") << QByteArray();
    QTest::newRow("no braces") << QByteArray("hello") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{usn: a}") << QByteArray();
    // Real beacons are under 2 KB: one of 9 KB is not read.
    QTest::newRow("larger than a beacon")
        << (QByteArray(R"({"usn":"a","pad":")") + QByteArray(9000, 'x') + QByteArray(R"("})")) << QByteArray();
    // The wrapper takes 8 + 2 = 10 bytes, so this datagram has exactly 8192 bytes and must still
    // pass. The row above has 18 + 9000 + 2 = 9020.
    QTest::newRow("as large as a beacon may be")
        << (QByteArray(R"({"pad":")") + QByteArray(8192 - 10, 'x') + QByteArray(R"("})"))
        << (QByteArray(R"({"pad":")") + QByteArray(8192 - 10, 'x') + QByteArray(R"("})"));
}

void tst_BeaconScanner::datagrams()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QByteArray, delivered);

    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(scanner.start());
    QSignalSpy received(&scanner, &UdpBeaconScanner::beaconReceived);

    // Then a marker: datagrams from one socket arrive in order, so once the
    // marker is in the first one was delivered or dropped.
    QUdpSocket sender;
    QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, beaconPort), datagram.size());
    const QByteArray marker(R"({"marker":true})");
    QCOMPARE(sender.writeDatagram(marker, QHostAddress::LocalHost, beaconPort), marker.size());
    // Waiting for the marker instead of a fixed time keeps the dropped rows quick, and the counts
    // below are read only when the scanner is done with both datagrams.
    QTRY_VERIFY(!received.isEmpty() && received.last().at(1).toJsonObject().contains("marker"));

    // A dropped datagram leaves the marker alone in the spy, so the count is 1; a delivered one
    // comes first and makes it 2.
    if (delivered.isEmpty()) {
        QCOMPARE(received.count(), 1);
        return;
    }
    QCOMPARE(received.count(), 2);
    QCOMPARE(received.first().at(0).value<QHostAddress>(), QHostAddress::LocalHost);
    QCOMPARE(QJsonDocument(received.first().at(1).toJsonObject()).toJson(QJsonDocument::Compact), delivered);
}

void tst_BeaconScanner::beaconFromThePayload()
{
    LogCapture log;
    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(scanner.start());
    QVERIFY(log.contains("[UDP] joined 239.255.255.251 on iface ovh0 ip 10.77.0.1"));
    QVERIFY(log.contains("[UDP] listening MULTICAST 239.255.255.251 on port 15000 thread:"));
    // Loopback gets no membership, although datagrams() shows that unicast sent over it is
    // received.
    QVERIFY(!log.contains("on iface lo"));

    QSignalSpy received(&scanner, &UdpBeaconScanner::beaconReceived);
    m_peer->send("once", beaconGroup.toString(), beaconPort, R"({"usn":"uuid:peer","id":"Peer"})");
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.first().at(0).value<QHostAddress>(), QHostAddress(DiscoveryLab::payloadAddress()));
    QCOMPARE(received.first().at(1).toJsonObject().value("id"), "Peer");
    // The index must be that of the lab's host interface, the one the beacon came in on.
    QCOMPARE(received.first().at(2).toInt(), DiscoveryLab::hostNetworkInterface().index());
}

// A host of the network that floods the beacon group with 64 KB beacons,
// as fast as it can: the event loop keeps its turns, none of them is taken
// for a beacon, and a payload's beacon gets through once the flood ends.
void tst_BeaconScanner::floodOfLargeBeacons()
{
    LogCapture log;
    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(scanner.start());
    QSignalSpy received(&scanner, &UdpBeaconScanner::beaconReceived);
    UdpFlood flood;
    // Aimed at the scanner's own group and port. At 64000 bytes a beacon is far above the 8192
    // that datagrams_data() lets through, so none may be delivered.
    QVERIFY(flood.start({"--from", DiscoveryLab::payloadAddress(), "--to", "239.255.255.251:15000", "--seconds", "8",
                         "--beacon-bytes", "64000"}));
    // The meter runs only while the flood does, so the longest hold belongs to the flood and not
    // to the recovery checked afterwards.
    StallMeter stall;
    stall.start();
    const qint64 sent = flood.waitUntilDone(60000);
    stall.stop();
    qInfo().noquote() << stall.report(QStringLiteral("flood of %1 beacons of 64 KB over 8 s").arg(sent));
    // A flood that sent too little would prove nothing about stalls, so its size is checked before
    // the limit.
    QCOMPARE_GT(sent, 1000);
    QCOMPARE_LT(stall.longestHoldMs(), 1500);
    // Whatever the flood left in the socket goes; then a payload is heard.
    const int eventsBefore = int(m_peer->events().size());
    m_peer->send("after", beaconGroup.toString(), beaconPort, R"({"usn":"uuid:after","id":"After"})", 200);
    // Runs on every way out: QVERIFY2 returns from the function when it fails, and the peer lives
    // on into the next test.
    auto stopSending = qScopeGuard([&] { m_peer->cancel("after"); });
    const bool heard = QTest::qWaitFor(
        [&] {
            // The whole list is searched, because the awaited beacon need not be the first or the
            // last one delivered.
            return std::any_of(received.cbegin(), received.cend(), [](const QList<QVariant> &args) {
                return args.at(1).toJsonObject().value("id") == "After";
            });
        },
        20000);
    if (!heard) {
        // Where it stood: whether the payload's beacons left it at all, and
        // what the scanner said of its memberships meanwhile.
        int sentAfter = 0;
        QStringList sendErrors;
        const QList<DiscoveryPeer::Event> events = m_peer->events();
        // Starting at the count taken before the send leaves out events of earlier tests; the id
        // check then leaves out other sends.
        for (qsizetype i = eventsBefore; i < events.size(); ++i) {
            const QJsonObject &e = events.at(i).body;
            if (e.value("id") != "after")
                continue;
            if (e.value("event") == "sent")
                ++sentAfter;
            else if (e.value("event") == "send-error")
                sendErrors << e.value("error").toString();
        }
        qWarning().noquote() << "payload beacons sent after the flood:" << sentAfter << "send errors:" << sendErrors
                             << "beacons delivered:" << received.count() << "scanner log:" << log.messages();
    }
    QVERIFY2(heard, "the payload's beacon after the flood was never delivered");
    for (const QList<QVariant> &args : std::as_const(received))
        QVERIFY(!args.at(1).toJsonObject().contains("pad"));
}

// A datagram that wakes the socket and is gone by the time it is read (its
// checksum is wrong, or two datagrams' fragments were put together): the
// socket must not stay deaf to the payload's next beacons.
void tst_BeaconScanner::datagramDroppedAsItIsRead()
{
    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(scanner.start());
    QSignalSpy received(&scanner, &UdpBeaconScanner::beaconReceived);
    // Longer than the datagrams whose checksum the kernel checks as they
    // arrive: this one's is checked only when it is read.
    const QByteArray corrupt = R"({"usn":"uuid:corrupt","pad":")" + QByteArray(200, 'x') + R"("})";
    QVERIFY(m_peer->sendCorrupt("corrupt", beaconGroup.toString(), beaconPort, corrupt));
    // The scanner's turn for the corrupt datagram, alone in its socket.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    m_peer->send("next", beaconGroup.toString(), beaconPort, R"({"usn":"uuid:next","id":"Next"})", 200);
    auto stopSending = qScopeGuard([&] { m_peer->cancel("next"); });
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 10000);
    // The corrupt datagram carries no id, so if it had been delivered as the first entry, this
    // comparison would fail.
    QCOMPARE(received.first().at(1).toJsonObject().value("id"), "Next");
}

void tst_BeaconScanner::unicastListener()
{
    LogCapture log;
    const quint16 port = 15001;
    // Given the host's own address instead of a group, the scanner listens without a membership;
    // the log must show no join.
    UdpBeaconScanner scanner(nullptr, port, QHostAddress(DiscoveryLab::hostAddress()));
    QVERIFY(scanner.start());
    QVERIFY(log.contains("[UDP] listening (unicast/broadcast) on port 15001 thread:"));
    QVERIFY(!log.contains("[UDP] joined"));

    QSignalSpy received(&scanner, &UdpBeaconScanner::beaconReceived);
    m_peer->send("direct", DiscoveryLab::hostAddress(), port, R"({"how":"direct"})");
    // A broadcast has to arrive too, although the scanner was given a single host address.
    m_peer->send("broadcast", "10.77.0.255", port, R"({"how":"broadcast"})");
    QTRY_COMPARE(received.count(), 2);
    QStringList how;
    for (const QList<QVariant> &args : std::as_const(received))
        how << args.at(1).toJsonObject().value("how").toString();
    // The two datagrams may arrive in either order, so the list is sorted before it is compared.
    how.sort();
    QCOMPARE(how, QStringList({"broadcast", "direct"}));
}

void tst_BeaconScanner::interfaceKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("joined");

    // Unlike SSDP, an interface need not be running.
    QTest::newRow("up but not running") << int(DiscoveryLab::InterfaceKind::UpNotRunning) << true;
    QTest::newRow("link-local IPv4 only") << int(DiscoveryLab::InterfaceKind::LinkLocalOnly) << true;
    // Joining an IPv4 group needs an IPv4 address on the interface, so this one is passed over.
    QTest::newRow("IPv6 only") << int(DiscoveryLab::InterfaceKind::Ipv6Only) << false;
}

void tst_BeaconScanner::interfaceKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, joined);

    // The interface has to exist before start(), so that the scanner's first round of joins meets
    // it.
    QVERIFY(DiscoveryLab::addInterface("ovkind", DiscoveryLab::InterfaceKind(kind)));
    auto cleanup = qScopeGuard([] { DiscoveryLab::removeInterface("ovkind"); });

    LogCapture log;
    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(scanner.start());
    // ovh0 is the control: its join shows that the scanner did go through the interfaces, so a
    // missing ovkind line means that one was passed over.
    QVERIFY(log.contains("[UDP] joined 239.255.255.251 on iface ovh0"));
    QCOMPARE(log.contains("on iface ovkind"), joined);
}

void tst_BeaconScanner::linkDownAndUp()
{
    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(scanner.start());
    QSignalSpy received(&scanner, &UdpBeaconScanner::beaconReceived);
    m_peer->send("steady", beaconGroup.toString(), beaconPort, R"({"usn":"steady"})", 300);
    auto stopSending = qScopeGuard([&] { m_peer->cancel("steady"); });
    QTRY_VERIFY(!received.isEmpty());

    QVERIFY(DiscoveryLab::joinedGroups("ovh0").contains("239.255.255.251"));

    // Down: left at the next refresh (the kernel would keep the membership).
    LogCapture log;
    QVERIFY(DiscoveryLab::setHostLink(false));
    QTRY_VERIFY_WITH_TIMEOUT(!DiscoveryLab::joinedGroups("ovh0").contains("239.255.255.251"), 3000);

    // Up again: joined at the next refresh, and beacons arrive again.
    QVERIFY(DiscoveryLab::setHostLink(true));
    // The capture began after start() had joined, so this line can only come from a second join.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains("[UDP] joined 239.255.255.251 on iface ovh0 ip 10.77.0.1"), 3000);
    QVERIFY(DiscoveryLab::joinedGroups("ovh0").contains("239.255.255.251"));
    // Forgets the beacons from before the link went down, so that the wait below needs a new one.
    received.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 3000);
}

void tst_BeaconScanner::noInterfaceAtStart()
{
    QVERIFY(DiscoveryLab::setHostLink(false));
    // Later tests need the link, so it comes back up even when a check below returns early.
    auto restore = qScopeGuard([] { DiscoveryLab::setHostLink(true); });

    LogCapture log;
    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(!scanner.start());
    QVERIFY(log.messages(QtWarningMsg).contains("[UDP] failed to join multicast group 239.255.255.251"));

    // Stopped: the port is free again.
    QUdpSocket exclusive;
    // The scanner object still exists here, so the bind succeeds only if the failed start() gave
    // up the port itself.
    QVERIFY(exclusive.bind(QHostAddress::AnyIPv4, beaconPort, QAbstractSocket::DontShareAddress));
}

void tst_BeaconScanner::bindFailure()
{
    QUdpSocket holder;
    // Bound without sharing, so the scanner cannot get the port while holder lives.
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, beaconPort, QAbstractSocket::DontShareAddress));

    LogCapture log;
    UdpBeaconScanner scanner(nullptr, beaconPort, beaconGroup);
    QVERIFY(!scanner.start());
    const QStringList warnings = log.messages(QtWarningMsg);
    // Exactly one warning: after a failed bind, start() must not go on to joins and report those
    // as well.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith("[UDP] bind IPv4 failed port 15000 : "), qPrintable(warnings.first()));
}

QTEST_GUILESS_MAIN(tst_BeaconScanner)
#include "tst_beaconscanner.moc"
