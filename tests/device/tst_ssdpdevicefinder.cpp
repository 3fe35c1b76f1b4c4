/*
 * Tests SSDPDeviceFinder against real sockets and network interfaces instead of mocks. Searches
 * leave through the finder and are read back from the event log of one DiscoveryPeer shared by the
 * tests; answers come from that peer or from a local QUdpSocket writing to port 1900. What the
 * finder does shows in its debug, deviceFound and errorOccurred signals, which the tests record
 * with QSignalSpy. As the peer's log spans tests, a test notes its size first and looks only at
 * later entries. Each finder lives only as long as its test, which matters because two tests take
 * port 1900 exclusively.
 */
#include "discoverylab.h"
#include "discoverypeer.h"

#include <device/discovery/ssdpdevicefinder.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

namespace {

using Headers = QMap<QString, QString>;

// Gives the exact bytes a search must have, compared byte for byte, so header order, spacing and
// the closing empty line are all part of the check. The MX is written as given: a row that expects
// a limited value has to pass the limited one, as the MX 9 row does with 5.
QByteArray mSearch(const QByteArray &st, int mx)
{
    return "M-SEARCH * HTTP/1.1\r\n"
           "HOST: 239.255.255.250:1900\r\n"
           "MAN: \"ssdp:discover\"\r\n"
           "MX: "
        + QByteArray::number(mx) + "\r\nST: " + st + "\r\nUSER-AGENT: Orvanta\r\n\r\n";
}

// Looks for a substring in the first argument of the recorded signals. An empty spy gives false,
// so a negated check says something only where the signal is known to have fired.
bool has(const QSignalSpy &spy, const QString &text)
{
    for (const QList<QVariant> &args : spy) {
        if (args.at(0).toString().contains(text))
            return true;
    }
    return false;
}

} // namespace

// The finder on the test's side of the veth pair, the payload peer on the
// other: what the peer hears is what went on the wire.
class tst_SsdpDeviceFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void searchOnTheWire();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row, so both have to be renamed together.
    void searchArguments_data();
    void searchArguments();
    void searchPeriodHasAFloor();
    void headersAndFilter_data();
    void headersAndFilter();
    void everyDatagramIsReported();
    void hostileDatagramsDoNotStallTheLoop();
    void answerFromThePayload();
    void interfaceKinds_data();
    void interfaceKinds();
    void interfacesComeAndGo();
    void noInterfaceAtStart();
    void bindFailure();

private:
    // Started once in initTestCase and used by the tests in turn. Whatever a test changes on it,
    // such as the answer set with respond(), stays in force for the next test unless it is undone.
    std::unique_ptr<DiscoveryPeer> m_peer;
};

void tst_SsdpDeviceFinder::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    // A skip in initTestCase skips the whole test object, so no test function meets a null m_peer.
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    m_peer = std::make_unique<DiscoveryPeer>();
    QVERIFY(m_peer->start());
}

void tst_SsdpDeviceFinder::cleanupTestCase()
{
    // Resetting an empty pointer does nothing, so this also holds when initTestCase skipped before
    // the peer was made.
    m_peer.reset();
}

void tst_SsdpDeviceFinder::searchOnTheWire()
{
    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    // Connected before start(), because the join and listen messages are checked right after it
    // returns, without the event loop running in between.
    QSignalSpy debug(&finder, &SSDPDeviceFinder::debug);
    // Position in the peer's log before the finder exists; entries below it belong to earlier
    // tests and would otherwise satisfy the wait.
    const int from = m_peer->events().size();

    QVERIFY(finder.start(true, 1000, "ssdp:digitalsecuritycamera", 2));
    QVERIFY(has(debug, "[SSDP] joined 239.255.255.250 on iface 'ovh0' ip 10.77.0.1"));
    QVERIFY(has(debug, "[SSDP] listening on 1900 multicast 239.255.255.250 (thread "));

    // The first search goes out as soon as the event loop runs.
    QVERIFY(m_peer->waitFor([](const QJsonObject &e) { return e.value("event") == "ssdp"; }, 3000, from) >= 0);
    // Once waitFor has succeeded there is at least one datagram from this position on, so first()
    // has something to return. Each entry pairs the sender's address with the raw bytes.
    const auto heard = m_peer->ssdpDatagrams(from);
    QCOMPARE(heard.first().first, DiscoveryLab::hostAddress());
    QCOMPARE(heard.first().second, mSearch("ssdp:digitalsecuritycamera", 2));
    QVERIFY(has(debug, "[SSDP] M-SEARCH sent via 'ovh0' (ST=ssdp:digitalsecuritycamera MX=2)"));
}

// Each row gives start() a target and MX, then gives searchOnce() its own pair, and names the
// bytes and the debug text that must follow. A blank target or an MX of 0 or -1 in the call falls
// back to what start() stored.
void tst_SsdpDeviceFinder::searchArguments_data()
{
    QTest::addColumn<QString>("startTarget");
    QTest::addColumn<int>("startMx");
    QTest::addColumn<QString>("onceTarget");
    QTest::addColumn<int>("onceMx");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("debugText");

    QTest::newRow("stored target and MX")
        << "ssdp:digitalsecuritycamera" << 3 << "" << -1 << mSearch("ssdp:digitalsecuritycamera", 3)
        << "(ST=ssdp:digitalsecuritycamera MX=3)";
    QTest::newRow("MX 0 means the stored one")
        << "ssdp:digitalsecuritycamera" << 3 << "  " << 0 << mSearch("ssdp:digitalsecuritycamera", 3)
        << "(ST=ssdp:digitalsecuritycamera MX=3)";
    // The two expectations differ on purpose: the debug text carries the stored 9, while the
    // datagram carries 5.
    QTest::newRow("MX 9 is kept but sent as 5")
        << "ssdp:digitalsecuritycamera" << 9 << "" << -1 << mSearch("ssdp:digitalsecuritycamera", 5)
        << "(ST=ssdp:digitalsecuritycamera MX=9)";
    QTest::newRow("a target and MX of the call, trimmed")
        << "ssdp:digitalsecuritycamera" << 2 << " upnp:rootdevice " << 1 << mSearch("upnp:rootdevice", 1)
        << "(ST=upnp:rootdevice MX=1)";
    // Nothing usable at start() and nothing in the call, so the defaults show: target ssdp:all and
    // MX 2.
    QTest::newRow("no target at start: ssdp:all, MX 2") << "" << 0 << "" << -1 << mSearch("ssdp:all", 2)
                                                          << "(ST=ssdp:all MX=2)";
    // The accented letter takes two bytes in UTF-8, so a Latin-1 conversion on the way to the wire
    // would fail the byte comparison.
    QTest::newRow("UTF-8 target") << QString::fromUtf8("urn:caméra") << 2 << "" << -1
                                  << mSearch(QString::fromUtf8("urn:caméra").toUtf8(), 2)
                                  << QString::fromUtf8("(ST=urn:caméra MX=2)");
}

void tst_SsdpDeviceFinder::searchArguments()
{
    QFETCH(QString, startTarget);
    QFETCH(int, startMx);
    QFETCH(QString, onceTarget);
    QFETCH(int, onceMx);
    QFETCH(QByteArray, sent);
    QFETCH(QString, debugText);

    // Passive: nothing is sent but what searchOnce asks for.
    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QVERIFY(finder.start(false, 0, startTarget, startMx));
    // Created after start(), so the spy holds no message from starting up, only what the search
    // brings.
    QSignalSpy debug(&finder, &SSDPDeviceFinder::debug);
    const int from = m_peer->events().size();
    // Called by name through the meta-object, so searchOnce has to stay invokable with exactly a
    // QString and an int; a changed signature compiles here and fails at run time.
    QVERIFY(QMetaObject::invokeMethod(&finder, "searchOnce", Q_ARG(QString, onceTarget), Q_ARG(int, onceMx)));

    QVERIFY(m_peer->waitFor([](const QJsonObject &e) { return e.value("event") == "ssdp"; }, 3000, from) >= 0);
    QCOMPARE(m_peer->ssdpDatagrams(from).first().second, sent);
    QVERIFY(has(debug, "[SSDP] M-SEARCH sent via 'ovh0' " + debugText));
}

void tst_SsdpDeviceFinder::searchPeriodHasAFloor()
{
    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    const int from = m_peer->events().size();
    // Asks for 100 ms, well below the floor the test expects.
    QVERIFY(finder.start(true, 100, "ssdp:digitalsecuritycamera", 2));

    // Collects the peer's time stamps of the searches heard since the test began. It reads the log
    // afresh on each call, so it can serve as the polled condition below.
    auto searches = [&] {
        QList<qint64> at;
        const auto events = m_peer->events();
        for (int i = from; i < events.size(); ++i) {
            if (events.at(i).body.value("event") == "ssdp")
                at << events.at(i).atMs;
        }
        return at;
    };
    // Four searches give three gaps. The loop below starts at index 2 and so skips the gap between
    // the immediate pass and the first timer pass, which leaves at least two to measure. The bound
    // of 400 ms leaves 100 ms for timer and delivery jitter, yet a finder that really ran every
    // 100 ms would fail it.
    QTRY_VERIFY_WITH_TIMEOUT(searches().size() >= 4, 5000);
    const QList<qint64> at = searches();
    // The first pass is immediate; the timer's passes come every 500 ms.
    for (int i = 2; i < at.size(); ++i)
        QVERIFY2(at.at(i) - at.at(i - 1) >= 400, qPrintable(QString::number(at.at(i) - at.at(i - 1))));
}

// Each row is one raw datagram and the full header map it must yield, without SENDER and SPORT,
// which depend on the sending socket and are checked apart. An empty map means the datagram must
// not be reported at all.
void tst_SsdpDeviceFinder::headersAndFilter_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<Headers>("expected"); // empty: dropped

    // Names are trimmed and put in upper case, so "Usn : " becomes USN. The value matches the
    // filter despite its lower case, and EXT, having no value, is left out of the map.
    QTest::newRow("response, header names in any case, values trimmed")
        << QByteArray("HTTP/1.1 200 OK\r\nserver:   Linux UPnP/1.0 talvek soft/2  \r\nLocation: "
                      "http://10.0.0.5:8080/desc.xml\r\nUsn : uuid:cam::urn:x\r\nEXT:\r\n\r\n")
        << Headers{{"FIRST-LINE", "HTTP/1.1 200 OK"},
                   {"TYPE", "RESPONSE"},
                   {"SERVER", "Linux UPnP/1.0 talvek soft/2"},
                   {"LOCATION", "http://10.0.0.5:8080/desc.xml"},
                   {"USN", "uuid:cam::urn:x"}};
    // The first SERVER value would fail the filter and the second passes, so the row also shows
    // that the filter looks at the final value. The line without a colon adds nothing.
    QTest::newRow("NOTIFY in lower case, bare line feeds, later header wins")
        << QByteArray("notify * HTTP/1.1\nSERVER: first\nSERVER: TALVEK SOFT\nno colon here\n")
        << Headers{{"FIRST-LINE", "notify * HTTP/1.1"}, {"TYPE", "NOTIFY"}, {"SERVER", "TALVEK SOFT"}};
    QTest::newRow("M-SEARCH")
        << QByteArray("M-SEARCH * HTTP/1.1\r\nSERVER: TALVEK SOFT\r\n\r\n")
        << Headers{{"FIRST-LINE", "M-SEARCH * HTTP/1.1"}, {"TYPE", "M-SEARCH"}, {"SERVER", "TALVEK SOFT"}};
    // TYPE and SENDER in the datagram must not replace the finder's own entries: TYPE stays
    // UNKNOWN, and SENDER is compared with the real source address in the test body.
    QTest::newRow("unknown first line is still reported")
        << QByteArray("HELLO\r\nSERVER: x TALVEK SOFT y\r\nTYPE: mine\r\nSENDER: 1.2.3.4\r\n")
        << Headers{{"FIRST-LINE", "HELLO"}, {"TYPE", "UNKNOWN"}, {"SERVER", "x TALVEK SOFT y"}};
    QTest::newRow("no SERVER header") << QByteArray("HTTP/1.1 200 OK\r\nUSN: uuid:cam\r\n\r\n") << Headers();
    QTest::newRow("SERVER without the filter value")
        << QByteArray("HTTP/1.1 200 OK\r\nSERVER: Linux UPnP/1.0 other/1\r\n\r\n") << Headers();
    QTest::newRow("empty SERVER") << QByteArray("HTTP/1.1 200 OK\r\nSERVER:   \r\n\r\n") << Headers();
    QTest::newRow("split at the first colon only")
        << QByteArray("HTTP/1.1 200 OK\r\nSERVER: TALVEK SOFT: a: b\r\nX:Y:Z\r\n: nameless\r\n")
        << Headers {{"FIRST-LINE", "HTTP/1.1 200 OK"}, {"TYPE", "RESPONSE"}, {"SERVER", "TALVEK SOFT: a: b"},
                    {"X", "Y:Z"}};
    // Only the line of about 2000 characters is lost; the SERVER line after it still counts.
    // Compare the 9000-byte row below, where the whole datagram is dropped although its SERVER
    // line comes first and would match.
    QTest::newRow("an overlong line is skipped")
        << (QByteArray("HTTP/1.1 200 OK\r\nX-PAD: ") + QByteArray(2000, ' ') + "a\r\nSERVER: TALVEK SOFT\r\n")
        << Headers {{"FIRST-LINE", "HTTP/1.1 200 OK"}, {"TYPE", "RESPONSE"}, {"SERVER", "TALVEK SOFT"}};
    // The filter text stands at the start of the line, so cutting the line short instead of
    // skipping it would let this datagram through.
    QTest::newRow("an overlong SERVER line does not pass")
        << (QByteArray("HTTP/1.1 200 OK\r\nSERVER: TALVEK SOFT") + QByteArray(2000, ' ') + "x\r\n") << Headers();
    QTest::newRow("larger than any SSDP message")
        << (QByteArray("HTTP/1.1 200 OK\r\nSERVER: TALVEK SOFT\r\nX-PAD: ") + QByteArray(9000, 'x') + "\r\n")
        << Headers();
}

void tst_SsdpDeviceFinder::headersAndFilter()
{
    QFETCH(QByteArray, datagram);
    QFETCH(Headers, expected);

    // The header name is given with blanks and in lower case on purpose: it has to be normalised
    // before it can match the upper-case SERVER key.
    SSDPDeviceFinder finder("  server ", "TALVEK SOFT");
    QVERIFY(finder.start(false, 0, QString(), 0));
    QSignalSpy found(&finder, &SSDPDeviceFinder::deviceFound);

    // Straight to the port over loopback, then a marker that always passes:
    // datagrams from one socket arrive in order, so once the marker is in,
    // the first one was either reported or dropped.
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, 1900), datagram.size());
    const QByteArray marker("HTTP/1.1 200 OK\r\nSERVER: TALVEK SOFT\r\nX-MARKER: 1\r\n\r\n");
    QCOMPARE(sender.writeDatagram(marker, QHostAddress::LocalHost, 1900), marker.size());
    QTRY_VERIFY(!found.isEmpty() && found.last().at(1).value<Headers>().contains("X-MARKER"));

    // Only the marker was reported, so the datagram under test was dropped.
    if (expected.isEmpty()) {
        QCOMPARE(found.count(), 1);
        return;
    }
    QCOMPARE(found.count(), 2);
    const QList<QVariant> args = found.first();
    QCOMPARE(args.at(0).value<QHostAddress>(), QHostAddress::LocalHost);
    Headers headers = args.at(1).value<Headers>();
    // take() removes the two entries that depend on the socket, so the comparison of the rest is
    // exact: a surplus header fails as well as an absent one.
    QCOMPARE(headers.take("SENDER"), "127.0.0.1");
    QCOMPARE(headers.take("SPORT"), QString::number(sender.localPort()));
    QCOMPARE(headers, expected);
}

// Two identical answers must give two signals: the finder does not filter out repeats, so whoever
// listens to deviceFound has to expect the same USN more than once.
void tst_SsdpDeviceFinder::everyDatagramIsReported()
{
    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QVERIFY(finder.start(false, 0, QString(), 0));
    QSignalSpy found(&finder, &SSDPDeviceFinder::deviceFound);

    QUdpSocket sender;
    const QByteArray response("HTTP/1.1 200 OK\r\nSERVER: TALVEK SOFT\r\nUSN: uuid:twice\r\n\r\n");
    QCOMPARE(sender.writeDatagram(response, QHostAddress::LocalHost, 1900), response.size());
    QCOMPARE(sender.writeDatagram(response, QHostAddress::LocalHost, 1900), response.size());
    QTRY_COMPARE(found.count(), 2);
}

void tst_SsdpDeviceFinder::hostileDatagramsDoNotStallTheLoop()
{
    // From the payload's namespace: one 64 KB datagram whose header name is
    // blanks up to a colon with nothing after it (the shape that made a
    // backtracking header pattern take a second per datagram),
    // then a burst of twenty, then a real answer. The event loop keeps
    // turning, and the answer is heard.
    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QVERIFY(finder.start(false, 0, QString(), 0));
    QSignalSpy found(&finder, &SSDPDeviceFinder::deviceFound);
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    // Each tick measures the time since the previous one. While the loop is blocked no tick
    // arrives, so a stall of 300 ms shows up as a gap of about 300 ms at the next tick, against
    // roughly 5 ms normally.
    connect(&ticker, &QTimer::timeout, this, [&] {
        longestGap = qMax(longestGap, clock.elapsed() - lastTick);
        lastTick = clock.elapsed();
    });
    ticker.start(5);

    // 65,044 bytes in all, just under the 65,507 that fit in a UDP datagram over IPv4. The SERVER
    // line matches the filter, so it is not the filter that keeps these out of deviceFound.
    const QByteArray hostile = "HTTP/1.1 200 OK\r\nSERVER: TALVEK SOFT\r\nX" + QByteArray(65000, ' ') + ":\r\n\r\n";
    const QString group = QStringLiteral("239.255.255.250");
    const int from = int(m_peer->events().size());
    m_peer->send("line", group, 1900, hostile);
    for (int i = 0; i < 20; ++i)
        m_peer->send(QStringLiteral("burst%1").arg(i), group, 1900, hostile);
    // Waits until the peer reports the last of the burst as sent, so the real answer is queued
    // behind all of them.
    QVERIFY(m_peer->waitFor(
                [](const QJsonObject &e) {
                    return e.value("event").toString() == QLatin1String("sent")
                           && e.value("id").toString() == QLatin1String("burst19");
                },
                10000, from)
            >= 0);
    m_peer->send("real", group, 1900, "HTTP/1.1 200 OK\r\nSERVER: TALVEK SOFT\r\nUSN: uuid:real\r\n\r\n");
    QTRY_VERIFY(!found.isEmpty());
    // A count of one means that none of the oversized datagrams was reported ahead of the real
    // answer.
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.first().at(1).value<Headers>().value("USN"), "uuid:real");
    qInfo().noquote() << QStringLiteral("21 datagrams of 64 KB: the loop stood still for %1 ms at most").arg(longestGap);
    QVERIFY2(longestGap < 1000, qPrintable(QStringLiteral("the loop stood still for %1 ms").arg(longestGap)));
}

void tst_SsdpDeviceFinder::answerFromThePayload()
{
    m_peer->respond("HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: ssdp:digitalsecuritycamera\r\n"
                    "USN: uuid:peer-cam::ssdp:digitalsecuritycamera\r\nSERVER: Linux/6.1 UPnP/1.0 TALVEK SOFT/1.4\r\n"
                    "LOCATION: http://10.77.0.2:8080/desc.xml\r\n\r\n");
    // The peer outlives this test; without the reset it would go on answering the searches of
    // later tests. The guard also runs when a check returns early.
    auto silence = qScopeGuard([&] { m_peer->respond(QByteArray()); });

    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QSignalSpy found(&finder, &SSDPDeviceFinder::deviceFound);
    QVERIFY(finder.start(false, 0, "ssdp:digitalsecuritycamera", 2));
    finder.searchOnce();
    QTRY_VERIFY(!found.isEmpty());

    const QList<QVariant> args = found.first();
    QCOMPARE(args.at(0).value<QHostAddress>(), QHostAddress(DiscoveryLab::payloadAddress()));
    const Headers headers = args.at(1).value<Headers>();
    QCOMPARE(headers.value("TYPE"), "RESPONSE");
    QCOMPARE(headers.value("USN"), "uuid:peer-cam::ssdp:digitalsecuritycamera");
    QCOMPARE(headers.value("LOCATION"), "http://10.77.0.2:8080/desc.xml");
    // The peer answers from port 1900, so SPORT is the sender's port and not that of the finder.
    QCOMPARE(headers.value("SPORT"), "1900");
    // The third signal argument is the index of the interface the answer came in on, here the
    // test's end of the veth pair.
    QCOMPARE(args.at(2).toInt(), DiscoveryLab::hostNetworkInterface().index());
}

void tst_SsdpDeviceFinder::interfaceKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("joined");

    // Joining needs an interface that is running, not merely up, and that has an IPv4 address; a
    // link-local one is enough.
    QTest::newRow("up but not running") << int(DiscoveryLab::InterfaceKind::UpNotRunning) << false;
    QTest::newRow("link-local IPv4 only") << int(DiscoveryLab::InterfaceKind::LinkLocalOnly) << true;
    QTest::newRow("IPv6 only") << int(DiscoveryLab::InterfaceKind::Ipv6Only) << false;
}

void tst_SsdpDeviceFinder::interfaceKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, joined);

    QVERIFY(DiscoveryLab::addInterface("ovkind", DiscoveryLab::InterfaceKind(kind)));
    // Declared before the finder and so run after its destructor: the interface is removed only
    // when the finder is gone.
    auto cleanup = qScopeGuard([] { DiscoveryLab::removeInterface("ovkind"); });

    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QSignalSpy debug(&finder, &SSDPDeviceFinder::debug);
    QVERIFY(finder.start(false, 0, QString(), 0));
    // The join on ovh0 proves that the messages were recorded, which gives the negative checks
    // after it their meaning.
    QVERIFY(has(debug, "joined 239.255.255.250 on iface 'ovh0'"));
    QCOMPARE(has(debug, "on iface 'ovkind'"), joined);
    QVERIFY(!has(debug, "on iface 'lo'"));
}

void tst_SsdpDeviceFinder::interfacesComeAndGo()
{
    // A second link to the payload, which the peer listens on too.
    QVERIFY(DiscoveryLab::ip({"link", "add", "ovx0", "type", "veth", "peer", "name", "ovx1", "netns",
                              DiscoveryLab::payloadNamespace()}));
    // Deleting one end of a veth pair removes the other too.
    auto cleanup = qScopeGuard([] { DiscoveryLab::ip({"link", "del", "ovx0"}); });
    QVERIFY(DiscoveryLab::ip({"addr", "add", "10.78.0.1/24", "dev", "ovx0"}));
    QVERIFY(DiscoveryLab::payloadIp({"addr", "add", "10.78.0.2/24", "dev", "ovx1"}));
    QVERIFY(DiscoveryLab::payloadIp({"link", "set", "ovx1", "up"}));
    QVERIFY(m_peer->join("10.78.0.2"));

    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QSignalSpy debug(&finder, &SSDPDeviceFinder::debug);
    QVERIFY(finder.start(true, 500, "ssdp:digitalsecuritycamera", 2));
    QVERIFY(!has(debug, "on iface 'ovx0'"));

    // Comes up while the finder runs: joined at the next refresh, searched
    // through from then on.
    int from = m_peer->events().size();
    QVERIFY(DiscoveryLab::ip({"link", "set", "ovx0", "up"}));
    QTRY_VERIFY_WITH_TIMEOUT(has(debug, "[SSDP] joined 239.255.255.250 on iface 'ovx0' ip 10.78.0.1"), 3000);
    QVERIFY(m_peer->waitFor([](const QJsonObject &e) {
        return e.value("event") == "ssdp" && e.value("from") == "10.78.0.1";
    }, 3000, from) >= 0);

    // Goes down: every pass from now on refreshes first, so it is left and
    // no longer searched through.
    debug.clear();
    QVERIFY(DiscoveryLab::ip({"link", "set", "ovx0", "down"}));
    // Counts searches sent through one interface since the spy was last cleared; each matching
    // message adds the bool as 1.
    auto sentVia = [&](const QString &iface) {
        int n = 0;
        for (const QList<QVariant> &args : std::as_const(debug))
            n += args.at(0).toString().startsWith("[SSDP] M-SEARCH sent via '" + iface + "'");
        return n;
    };
    // Two searches through ovh0 show that passes did run after the change. Without that wait, a
    // zero for ovx0 could simply mean that no pass had come yet.
    QTRY_VERIFY_WITH_TIMEOUT(sentVia("ovh0") >= 2, 3000);
    QCOMPARE(sentVia("ovx0"), 0);
}

void tst_SsdpDeviceFinder::noInterfaceAtStart()
{
    QVERIFY(DiscoveryLab::setHostLink(false));
    // Brings the link back even if a check below returns early; later tests need it.
    auto restore = qScopeGuard([] { DiscoveryLab::setHostLink(true); });

    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QSignalSpy errors(&finder, &SSDPDeviceFinder::errorOccurred);
    QSignalSpy debug(&finder, &SSDPDeviceFinder::debug);
    QVERIFY(!finder.start(true, 1000, "ssdp:digitalsecuritycamera", 2));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toString(),
             QString::fromUtf8("[SSDP] Impossible de joindre le groupe 239.255.255.250 sur les interfaces actives."));

    // Stopped for good: the port is free again and nothing is searched.
    QVERIFY(DiscoveryLab::setHostLink(true));
    QUdpSocket exclusive;
    // DontShareAddress makes the bind fail while any other socket holds the port, so success shows
    // that the failed start() released it.
    QVERIFY(exclusive.bind(QHostAddress::AnyIPv4, 1900, QAbstractSocket::DontShareAddress));
    exclusive.close();
    // The link is up again here, so silence comes from the finder being stopped and not from the
    // lack of an interface. The spy has been attached since before start(), so no join was
    // announced either.
    finder.searchOnce();
    QVERIFY(debug.isEmpty());
}

void tst_SsdpDeviceFinder::bindFailure()
{
    QUdpSocket holder;
    // Takes the port without sharing, so that the finder's own bind must fail. It has to stay in
    // scope until start() has returned.
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 1900, QAbstractSocket::DontShareAddress));

    SSDPDeviceFinder finder("SERVER", "TALVEK SOFT");
    QSignalSpy errors(&finder, &SSDPDeviceFinder::errorOccurred);
    QSignalSpy debug(&finder, &SSDPDeviceFinder::debug);
    QVERIFY(!finder.start(true, 1000, "ssdp:digitalsecuritycamera", 2));
    QCOMPARE(errors.count(), 1);
    // Only the prefix is compared, as the rest of the message is the reason for the failed bind
    // and can vary with the system.
    QVERIFY2(errors.first().at(0).toString().startsWith(QString::fromUtf8("[SSDP] bind(1900) a échoué: ")),
             qPrintable(errors.first().at(0).toString()));

    // Stopped: no socket is left to search with.
    finder.searchOnce();
    QVERIFY(debug.isEmpty());
}

// Sockets, timers and signals need only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_SsdpDeviceFinder)
#include "tst_ssdpdevicefinder.moc"
