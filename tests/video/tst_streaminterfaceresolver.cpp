// The multicast interface resolver on real interfaces: veth pairs between
// the test's network namespace and the payload's (tools/netns-run.sh), with
// a sender on the payload's side of one of them.
#include "discoverylab.h"
#include "multicastsender.h"
#include "videofixtures.h"

#include <video/decoding/streaminterfaceresolver.h>

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QTest>
#include <QUdpSocket>

#include <optional>

namespace {

// These tests run the resolver against real network links and check which interface it settles on,
// which error it gives and when it leaves the group. A test builds its links with addLink, may
// start a sender on the far side of one, and calls the resolve helper, whose two callbacks fill an
// Outcome. The test then lets the event loop run until that Outcome has counted a call. The link
// names kept in m_links tie the steps together: linksJoined asks the system about the memberships
// of exactly those links, and cleanup removes them so that the next test or data row can use the
// same names.
const QString group = QStringLiteral("239.255.42.42");
constexpr quint16 port = 5004;

// What one resolution reported.
struct Outcome
{
    // Counts successes and failures together, so 0 means the resolution is still pending or was
    // dropped, and 1 that exactly one callback ran. A second report would show up as 2.
    int calls = 0;
    // Stays empty unless the success callback runs, so tests check it before reading through it
    // and print error when it is missing.
    std::optional<StreamInterfaceResolver::Result> result;
    QString error;
    // The group memberships of the test's links when the callback ran.
    QStringList joinedAtCallback;
};

} // namespace

class tst_StreamInterfaceResolver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void refusedLocations_data();
    void refusedLocations();
    void acceptsTheHighestPort();
    void noCandidateInterface();
    void bindFailure();
    void findsTheInterfaceThatReceives();
    void chosenAddress_data();
    void chosenAddress();
    void nothingReceived_data();
    void nothingReceived();
    void secondResolveReplacesTheFirst();
    void destroyedWhileResolving();

private:
    bool addLink(const QString &name, const QStringList &hostAddresses, const QString &payloadAddress);
    bool startSender(const QString &payloadAddress);
    QStringList candidateNames() const;
    QStringList linksJoined() const;
    // The callbacks keep a reference to outcome, so it has to outlive any callback the resolver
    // may still make.
    void resolve(StreamInterfaceResolver &resolver, const QString &url, Outcome &outcome, int perInterfaceMs,
                 int overallMs);

    // Holds the names of the host ends only: deleting one end of a veth pair deletes the other
    // with it.
    QStringList m_links;
    VideoFixtures::Peer m_sender;
};

void tst_StreamInterfaceResolver::initTestCase()
{
    // A skip in initTestCase skips every test of the class, so a machine that can't provide the
    // namespaces reports a skip and not a row of failures.
    const QString refusal = DiscoveryLab::refusal();
    if (!refusal.isEmpty())
        QSKIP(qPrintable(refusal));
    // The links each test makes are then the only candidates.
    QVERIFY(DiscoveryLab::setHostLink(false));
}

// Qt Test calls this after each test function and each data row, also when a check failed, so
// tests can return early without undoing their links.
void tst_StreamInterfaceResolver::cleanup()
{
    // The sender goes first, while the link it sends through still exists.
    m_sender.reset();
    for (const QString &link : std::as_const(m_links))
        DiscoveryLab::removeInterface(link);
    m_links.clear();
}

bool tst_StreamInterfaceResolver::addLink(const QString &name, const QStringList &hostAddresses,
                                          const QString &payloadAddress)
{
    // The far end is named after the near one: ovr1 gets ovr1p. Linux limits interface names to 15
    // characters, so name can have 14 at most.
    const QString peer = name + QLatin1Char('p');
    // The far end is created directly in the payload's namespace, so it does not appear among this
    // side's interfaces.
    if (!DiscoveryLab::ip(
            {"link", "add", name, "type", "veth", "peer", "name", peer, "netns", DiscoveryLab::payloadNamespace()}))
        return false;
    // Recorded as soon as the link exists and before it is configured, so that cleanup also
    // removes a link whose later steps failed.
    m_links << name;
    // Added in the order given, which the rows of chosenAddress vary on purpose.
    for (const QString &address : hostAddresses) {
        if (!DiscoveryLab::ip({"addr", "add", address, "dev", name}))
            return false;
    }
    // Both ends have to be up, because a veth end has no carrier while its peer is down.
    if (!DiscoveryLab::payloadIp({"addr", "add", payloadAddress, "dev", peer})
        || !DiscoveryLab::payloadIp({"link", "set", peer, "up"}) || !DiscoveryLab::ip({"link", "set", name, "up"}))
        return false;
    // The interface is looked up again at each poll, since a QNetworkInterface is a snapshot and
    // its flags would not change.
    return QTest::qWaitFor(
        [&] { return QNetworkInterface::interfaceFromName(name).flags().testFlag(QNetworkInterface::IsRunning); },
        5000);
}

bool tst_StreamInterfaceResolver::startSender(const QString &payloadAddress)
{
    m_sender = startMulticastSender(payloadAddress.section(QLatin1Char('/'), 0, 0), group, port);
    return bool(m_sender);
}

// Lists what is up and not loopback, in the system's order, to check that the test's own links are
// the whole field before relying on which one is tried first.
QStringList tst_StreamInterfaceResolver::candidateNames() const
{
    QStringList names;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        if (iface.flags().testFlag(QNetworkInterface::IsUp) && !iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            names << iface.name();
    }
    return names;
}

// Asks the system and not the resolver, so it sees memberships that are really held. The result
// follows the order of m_links, which lets tests compare it with a plain list.
QStringList tst_StreamInterfaceResolver::linksJoined() const
{
    QStringList joined;
    for (const QString &link : m_links) {
        if (DiscoveryLab::joinedGroups(link).contains(group))
            joined << link;
    }
    return joined;
}

void tst_StreamInterfaceResolver::resolve(StreamInterfaceResolver &resolver, const QString &url, Outcome &outcome,
                                          int perInterfaceMs, int overallMs)
{
    resolver.resolve(
        url,
        [this, &outcome](const StreamInterfaceResolver::Result &result) {
            ++outcome.calls;
            outcome.result = result;
            // Read inside the callback, because a membership dropped just after it would go
            // unnoticed by a check made later.
            outcome.joinedAtCallback = linksJoined();
        },
        [this, &outcome](const QString &message) {
            ++outcome.calls;
            outcome.error = message;
            outcome.joinedAtCallback = linksJoined();
        },
        perInterfaceMs, overallMs);
}

void tst_StreamInterfaceResolver::refusedLocations_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");
    const QString badUrl = QStringLiteral(
        "URL invalide (host/port). Ex attendu: rtp://@239.255.42.42:5004  |  reçu: %1");
    QTest::newRow("no port") << "rtsp://192.168.1.10/stream" << badUrl.arg("rtsp://192.168.1.10/stream");
    QTest::newRow("port 0") << "udp://239.1.2.3:0" << badUrl.arg("udp://239.1.2.3:0");
    // One past the largest 16-bit port, 65535, which acceptsTheHighestPort covers from the other
    // side.
    QTest::newRow("port 65536") << "udp://239.1.2.3:65536" << badUrl.arg("udp://239.1.2.3:65536");
    QTest::newRow("camera") << "webcam" << badUrl.arg("webcam");
    QTest::newRow("file") << "/videos/flight.ts" << badUrl.arg("/videos/flight.ts");
    QTest::newRow("host name") << "udp://camera.local:5000"
                               << "Host IP invalide: camera.local";
    QTest::newRow("unicast") << "udp://192.168.1.10:5000"
                             << "Ce resolver est fait pour du multicast. L'adresse 192.168.1.10 n'est pas multicast.";
    // With a port and a numeric host this one passes the checks that stop the rows above and is
    // refused for its address, not for its scheme.
    QTest::newRow("unicast rtsp")
        << "rtsp://192.168.10.2:554/live"
        << "Ce resolver est fait pour du multicast. L'adresse 192.168.10.2 n'est pas multicast.";
}

void tst_StreamInterfaceResolver::refusedLocations()
{
    QFETCH(QString, url);
    QFETCH(QString, error);
    // A usable link is present, so the refusal has to come from the location and not from a lack
    // of interfaces.
    QVERIFY(addLink("ovr1", {"10.81.1.1/24"}, "10.81.1.2/24"));

    StreamInterfaceResolver resolver;
    Outcome outcome;
    resolve(resolver, url, outcome, 500, 4000);
    // Reported inside the call, with no membership left behind.
    QCOMPARE(outcome.calls, 1);
    QCOMPARE(outcome.error, error);
    QVERIFY(!outcome.result);
    QVERIFY(linksJoined().isEmpty());
}

void tst_StreamInterfaceResolver::acceptsTheHighestPort()
{
    QVERIFY(addLink("ovr1", {"10.81.1.1/24"}, "10.81.1.2/24"));
    StreamInterfaceResolver resolver;
    Outcome outcome;
    resolve(resolver, QStringLiteral("rtp://@239.255.42.42:65535"), outcome, 100, 4000);
    // Still pending right after the call: the port was accepted, and the join on the next line
    // shows the search has begun. Nothing is sent there, so it ends with the error for a silent
    // group.
    QCOMPARE(outcome.calls, 0);
    QCOMPARE(linksJoined(), QStringList {"ovr1"});
    QTRY_COMPARE(outcome.calls, 1);
    QCOMPARE(outcome.error, "Aucune interface n'a reçu le multicast 239.255.42.42:65535 (ou join impossible).");
}

void tst_StreamInterfaceResolver::noCandidateInterface()
{
    // Only loopback is up, and a link that is down with an address.
    QVERIFY(DiscoveryLab::addInterface(QStringLiteral("ovr9"), DiscoveryLab::InterfaceKind::Down));
    // This link was not made by addLink, so it is entered here for cleanup to remove.
    m_links << "ovr9";
    StreamInterfaceResolver resolver;
    Outcome outcome;
    resolve(resolver, QStringLiteral("rtp://@239.255.42.42:5004"), outcome, 500, 4000);
    QCOMPARE(outcome.calls, 1);
    QCOMPARE(outcome.error, "Aucune interface multicast IPv4 disponible.");
}

void tst_StreamInterfaceResolver::bindFailure()
{
    // Without a candidate link the resolver would report that instead, as noCandidateInterface
    // shows.
    QVERIFY(addLink("ovr1", {"10.81.1.1/24"}, "10.81.1.2/24"));
    QUdpSocket holder;
    // An exclusive bind makes a second bind to the port fail even if that one asks to share it.
    // The holder has to stay alive until the resolver has tried.
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress));
    StreamInterfaceResolver resolver;
    Outcome outcome;
    resolve(resolver, QStringLiteral("udp://239.255.42.42:5004"), outcome, 500, 4000);
    QCOMPARE(outcome.calls, 1);
    // The rest of the message is the reason for the failure, whose wording is left open; the next
    // check merely wants it not to be empty.
    QVERIFY2(outcome.error.startsWith("bind(5004) failed: "), qPrintable(outcome.error));
    QVERIFY(outcome.error.size() > int(strlen("bind(5004) failed: ")));
}

void tst_StreamInterfaceResolver::findsTheInterfaceThatReceives()
{
    QVERIFY(addLink("ovr1", {"10.81.1.1/24"}, "10.81.1.2/24"));
    QVERIFY(addLink("ovr2", {"10.81.2.1/24"}, "10.81.2.2/24"));
    QVERIFY(addLink("ovr3", {"10.81.3.1/24"}, "10.81.3.2/24"));
    QCOMPARE(candidateNames(), (QStringList {"ovr1", "ovr2", "ovr3"}));
    // The stream reaches the station only through the second link.
    QVERIFY(startSender("10.81.2.2"));

    StreamInterfaceResolver resolver;
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    resolve(resolver, QStringLiteral("rtp://@239.255.42.42:5004"), outcome, 500, 4000);
    // Just the first candidate is joined at the start: links are tried one at a time, which is how
    // the receiving one can be told from the others.
    QCOMPARE(linksJoined(), QStringList {"ovr1"});
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 4000);
    QVERIFY2(outcome.result, qPrintable(outcome.error));
    // The first link had its full time before the second was joined.
    QVERIFY(clock.elapsed() >= 450);
    // With 500 ms for each link, ovr1 stays silent until about 500 ms, then ovr2 is joined and
    // receives. The search ends there, without ovr3's turn.
    QCOMPARE(outcome.result->iface.name(), QStringLiteral("ovr2"));
    QCOMPARE(outcome.result->localAddress, QHostAddress("10.81.2.1"));
    QCOMPARE(outcome.result->group, QHostAddress(group));
    QCOMPARE(outcome.result->port, port);
    QCOMPARE(outcome.result->url, QStringLiteral("rtp://@239.255.42.42:5004"));
    // The group was left and the socket closed before the callback ran.
    QCOMPARE(outcome.joinedAtCallback, QStringList());
}

void tst_StreamInterfaceResolver::chosenAddress_data()
{
    QTest::addColumn<QStringList>("hostAddresses");
    QTest::addColumn<QString>("senderAddress");
    QTest::addColumn<QString>("expected");
    QTest::newRow("link-local only") << QStringList {"169.254.3.4/16"} << "169.254.3.5/16"
                                     << "169.254.3.4";
    QTest::newRow("link-local before routable") << QStringList {"169.254.3.4/16", "10.0.0.5/24"} << "10.0.0.6/24"
                                                << "10.0.0.5";
    // The same two addresses in reverse order: the routable one has to win whichever was added
    // first.
    QTest::newRow("routable before link-local") << QStringList {"10.0.0.5/24", "169.254.3.4/16"} << "10.0.0.6/24"
                                                << "10.0.0.5";
}

void tst_StreamInterfaceResolver::chosenAddress()
{
    QFETCH(QStringList, hostAddresses);
    QFETCH(QString, senderAddress);
    QFETCH(QString, expected);
    // The sender's address goes in with its prefix, which puts the far end in the subnet of one of
    // the host addresses; startSender strips it.
    QVERIFY(addLink("ovr1", hostAddresses, senderAddress));
    QVERIFY(startSender(senderAddress));

    StreamInterfaceResolver resolver;
    Outcome outcome;
    resolve(resolver, QStringLiteral("udp://239.255.42.42:5004"), outcome, 1000, 4000);
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 4000);
    QVERIFY2(outcome.result, qPrintable(outcome.error));
    QCOMPARE(outcome.result->iface.name(), QStringLiteral("ovr1"));
    QCOMPARE(outcome.result->localAddress, QHostAddress(expected));
}

void tst_StreamInterfaceResolver::nothingReceived_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<int>("perInterfaceMs");
    QTest::addColumn<int>("overallMs");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("minimumMs");
    // Each candidate gets its time as long as the overall time allows.
    QTest::newRow("candidates exhausted")
        << 3 << 200 << 4000 << "Aucune interface n'a reçu le multicast 239.255.42.42:5004 (ou join impossible)." << 600;
    // Nine links at 200 ms would need 1800 ms, so the overall limit of 1000 ms cuts in before they
    // are used up. In the row above, three links need 600 ms, well within 4000.
    QTest::newRow("overall time-out") << 9 << 200 << 1000 << "Timeout global: rien reçu sur 239.255.42.42:5004" << 1000;
}

void tst_StreamInterfaceResolver::nothingReceived()
{
    QFETCH(int, links);
    QFETCH(int, perInterfaceMs);
    QFETCH(int, overallMs);
    QFETCH(QString, error);
    QFETCH(int, minimumMs);
    for (int i = 1; i <= links; ++i) {
        QVERIFY(addLink(QStringLiteral("ovr%1").arg(i), {QStringLiteral("10.81.%1.1/24").arg(i)},
                        QStringLiteral("10.81.%1.2/24").arg(i)));
    }

    StreamInterfaceResolver resolver;
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    resolve(resolver, QStringLiteral("rtp://239.255.42.42:5004"), outcome, perInterfaceMs, overallMs);
    QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, overallMs + 3000);
    // The 50 ms allow for timers that fire a little early; a resolver that gave up on a link at
    // once would still fall well short.
    QVERIFY(clock.elapsed() >= minimumMs - 50);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.joinedAtCallback, QStringList());
}

void tst_StreamInterfaceResolver::secondResolveReplacesTheFirst()
{
    QVERIFY(addLink("ovr1", {"10.81.1.1/24"}, "10.81.1.2/24"));
    QVERIFY(addLink("ovr2", {"10.81.2.1/24"}, "10.81.2.2/24"));
    QVERIFY(startSender("10.81.2.2"));

    StreamInterfaceResolver resolver;
    Outcome first;
    Outcome second;
    // Nothing is sent to this port: left alone, it would fail after 300 ms.
    resolve(resolver, QStringLiteral("udp://239.255.42.42:6000"), first, 150, 300);
    // Called on the same object while the first search is pending, with no event loop run in
    // between. The sender uses this port, so a result can come from the second request alone.
    resolve(resolver, QStringLiteral("udp://239.255.42.42:5004"), second, 500, 4000);
    QTRY_COMPARE_WITH_TIMEOUT(second.calls, 1, 4000);
    QVERIFY2(second.result, qPrintable(second.error));
    QCOMPARE(second.result->iface.name(), QStringLiteral("ovr2"));

    // A later resolution on another object ends after the first one's
    // timers would have fired.
    StreamInterfaceResolver witness;
    Outcome third;
    resolve(witness, QStringLiteral("udp://239.255.42.42:6001"), third, 150, 400);
    QTRY_COMPARE(third.calls, 1);
    // A replaced request ends silently: neither its success nor its error callback runs.
    QCOMPARE(first.calls, 0);
    QCOMPARE(second.calls, 1);
}

void tst_StreamInterfaceResolver::destroyedWhileResolving()
{
    QVERIFY(addLink("ovr1", {"10.81.1.1/24"}, "10.81.1.2/24"));
    // Declared outside the block, so a callback that came after the resolver's end would still
    // write to a live object and be counted.
    Outcome outcome;
    {
        StreamInterfaceResolver resolver;
        resolve(resolver, QStringLiteral("udp://239.255.42.42:5004"), outcome, 150, 300);
        // Shows that the search was under way when the resolver is destroyed, so the empty list
        // after the block means the membership was dropped.
        QCOMPARE(linksJoined(), QStringList {"ovr1"});
    }
    // No event loop has run since the block ended, so the destructor itself has to leave the
    // group.
    QCOMPARE(linksJoined(), QStringList());

    StreamInterfaceResolver witness;
    Outcome later;
    // Waiting for this one keeps the event loop running, which gives anything left behind by the
    // destroyed resolver the chance to show up in outcome.
    resolve(witness, QStringLiteral("udp://239.255.42.42:6001"), later, 150, 400);
    QTRY_COMPARE(later.calls, 1);
    QCOMPARE(outcome.calls, 0);
}

// No window system is needed, but the resolver's timers and socket need the event loop of a core
// application.
QTEST_GUILESS_MAIN(tst_StreamInterfaceResolver)
#include "tst_streaminterfaceresolver.moc"
