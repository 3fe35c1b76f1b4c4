/*
 * Tests how SsdpDeviceProvider builds its device list from UDP beacons and SSDP answers: when an
 * entry becomes a listed record, how long it lives, when it may change address, and how it is
 * removed or ignored. A peer in a second network namespace sends real datagrams over a veth pair,
 * while injectSsdp() and handleBeacon() feed messages in directly where no network is needed. The
 * peer serves the whole run; the registry is new for each test, and init() logs the time of each
 * beacon its scanner hears. The registry frees its records itself, so tests that outlive a removal
 * hold them through QPointer.
 */
#include "discoverylab.h"
#include "discoverypeer.h"

#include <device/discovery/discoveryrules.h>
#include <device/discovery/ssdpdevicefinder.h>
#include <device/discovery/ssdpdeviceprovider.h>
#include <device/discovery/udpbeaconscanner.h>
#include <logcapture.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#include <sys/resource.h>

namespace {

// User and system time this process has used, in milliseconds.
qint64 cpuTimeMs()
{
    rusage usage {};
    // Microseconds are summed before the division. With 1.6 s of user and 0.7 s of system time,
    // the whole seconds give 1000 and the 1,300,000 microseconds give 1300, together 2300 ms.
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

using Headers = QMap<QString, QString>;

// Group and port on which the registry's scanner listens. staysPending_data() repeats the port as
// a plain number, so the two have to change together.
const QString beaconGroup = QStringLiteral("239.255.255.251");
constexpr int beaconPort = 15000;

// The compact form leaves out indentation and line breaks, which keeps the datagram small.
QByteArray beacon(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject cameraBeacon(const QString &usn, const QString &id = QString())
{
    QJsonObject object {{"usn", usn},
                        {"vendor", "Talvek"},
                        {"version", "2.0"},
                        {"model", "M7"},
                        {"type", "day"},
                        {"video", QJsonArray {QJsonObject {{"protocol", "rtsp"},
                                                           {"port", 8554},
                                                           {"address", "0.0.0.0"},
                                                           {"name", "day"},
                                                           {"video_path", "/video"}}}}};
    // Without an id the key is left out altogether, so that a test can tell an unnamed device from
    // one with an empty name.
    if (!id.isEmpty())
        object.insert("id", id);
    return object;
}

// An empty USN leaves the whole header out, which is what ssdpWithoutUsnWaitsForBeacon() needs.
// The blank line at the end closes the header block.
QByteArray ssdpResponse(const QByteArray &usnLine, const QByteArray &location)
{
    QByteArray text = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: ssdp:digitalsecuritycamera\r\n";
    if (!usnLine.isEmpty())
        text += "USN: " + usnLine + "\r\n";
    text += "SERVER: Linux/6.1 UPnP/1.0 TALVEK SOFT/1.4\r\nLOCATION: " + location + "\r\n\r\n";
    return text;
}

// minissdpd's request to keep a service: type 4 and four strings, each after
// its length in 7-bit groups, most significant first.
QByteArray minissdpdSubmit(const QList<QByteArray> &fields)
{
    QByteArray request(1, '\x04');
    for (const QByteArray &field : fields) {
        QByteArray length;
        quint32 n = quint32(field.size());
        // The lowest 7 bits go in first, with the top bit clear to mark the last byte; higher
        // groups are put in front with the top bit set. A length of 26 is the single byte 1A, a
        // length of 200 becomes 81 48.
        length.prepend(char(n & 0x7F));
        while (n >>= 7)
            length.prepend(char(0x80 | (n & 0x7F)));
        request += length + field;
    }
    return request;
}

} // namespace

// The registry as the device list uses it: its own finder and scanner, the
// payload peer at the other end of the veth pair. Messages that need no wire
// (rule combinations, removal) go straight to the registry's slots.
class tst_DiscoveryRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void beaconPromotesAndStaysQuiet();
    void livenessAndPrune();
    void ssdpAnswerPromotes();
    void debianResponderPromotes();
    void ssdpWithoutUsnWaitsForBeacon();
    void staysPending_data();
    void staysPending();
    void usnMovesOnlyOnceTheOldAddressIsQuiet();
    void strayClaimNeverMovesADevice_data();
    void strayClaimNeverMovesADevice();
    void interfaceDownAndUp();
    void autoDetectOff();
    void renaming();
    void removeAndIgnore_data();
    void removeAndIgnore();
    void removeDropsPendingEntry();
    void keyLookups_data();
    void keyLookups();
    void processWideInstance();
    void discoveryStartsWhenAnInterfaceComesUp();
    void beaconFloodStaysSmall();
    void pendingEntriesAreBounded();

private:
    // Gives null both for an empty list and for more than one record, so waiting on it also checks
    // that there is no duplicate.
    SsdpDevice *onlyRecord() const;
    void injectSsdp(const QString &sender, const Headers &headers);
    QList<QPair<QString, qint64>> beaconsFrom(const QString &address) const;

    std::unique_ptr<DiscoveryPeer> m_peer;
    std::unique_ptr<SsdpDeviceProvider> m_registry;
    // Ids of the repeating sends, which cleanup() cancels. Sends that go out once are not listed.
    QStringList m_senders;
    QList<QPair<QString, qint64>> m_beacons; // sender, ms on m_clock
    QElapsedTimer m_clock;
};

void tst_DiscoveryRegistry::initTestCase()
{
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    m_clock.start();
    m_peer = std::make_unique<DiscoveryPeer>();
    QVERIFY(m_peer->start());
}

void tst_DiscoveryRegistry::init()
{
    // The registry creates its finder and scanner as children, which is how the tests reach them.
    // Hooking the scanner here, before the event loop runs, means that no beacon goes unrecorded.
    m_registry = std::make_unique<SsdpDeviceProvider>();
    m_beacons.clear();
    auto *scanner = m_registry->findChild<UdpBeaconScanner *>();
    QVERIFY(scanner);
    connect(scanner, &UdpBeaconScanner::beaconReceived, this, [this](const QHostAddress &sender) {
        m_beacons.append({sender.toString(), m_clock.elapsed()});
    });
}

void tst_DiscoveryRegistry::cleanup()
{
    // The peer outlives the test, so its repeating beacons and its SSDP answer must be stopped
    // here; otherwise the next test's registry would list a device that the test never sent.
    for (const QString &id : std::as_const(m_senders))
        m_peer->cancel(id);
    m_senders.clear();
    m_peer->respond(QByteArray());
    m_registry.reset();
}

void tst_DiscoveryRegistry::cleanupTestCase()
{
    m_peer.reset();
}

SsdpDevice *tst_DiscoveryRegistry::onlyRecord() const
{
    const auto board = m_registry->availableBoard();
    return board.size() == 1 ? board.first().data() : nullptr;
}

void tst_DiscoveryRegistry::injectSsdp(const QString &sender, const Headers &headers)
{
    auto *finder = m_registry->findChild<SSDPDeviceFinder *>();
    QVERIFY(finder);
    // Emits the finder's own signal, so the message takes the route of a real answer through the
    // registry's connection. It is handled before the call returns, and tests may check the list
    // right after it.
    Q_EMIT finder->deviceFound(QHostAddress(sender), headers, 0);
}

QList<QPair<QString, qint64>> tst_DiscoveryRegistry::beaconsFrom(const QString &address) const
{
    QList<QPair<QString, qint64>> out;
    for (const auto &heard : m_beacons) {
        if (heard.first == address)
            out << heard;
    }
    return out;
}

void tst_DiscoveryRegistry::beaconPromotesAndStaysQuiet()
{
    LogCapture log;
    QSignalSpy changed(m_registry.get(), &SsdpDeviceProvider::availableBoardChanged);
    // Repeats every 500 ms, well inside the 2000 ms liveness period, so the record stays alive
    // until the send is cancelled.
    m_peer->send("cam", beaconGroup, beaconPort, beacon(cameraBeacon("uuid:cam-1::urn:talvek:camera", "Cam One")), 500);
    m_senders << "cam";

    QTRY_VERIFY(onlyRecord());
    SsdpDevice *record = onlyRecord();
    // One change signal for the whole promotion, even though several fields are filled in.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(record->srcAddress(), QHostAddress(DiscoveryLab::payloadAddress()));
    // The key is the bare id: the "uuid:" prefix and everything from "::" on are cut off.
    QCOMPARE(record->usn(), "cam-1");
    QCOMPARE(record->location(), "rtsp://10.77.0.2:8554");
    QCOMPARE(record->server(), "Talvek/2.0");
    QCOMPARE(record->name(), "Cam One");
    QCOMPARE(record->interfaceName(), DiscoveryLab::hostInterface());
    QCOMPARE(record->interfaceIndex(), DiscoveryLab::hostNetworkInterface().index());
    QCOMPARE(record->interfaceAddress(), QHostAddress(DiscoveryLab::hostAddress()));
    QCOMPARE(record->deviceProp().value("model"), "M7");
    // The record has no QObject parent, so nothing but the registry's own bookkeeping frees it.
    QCOMPARE(record->parent(), nullptr);
    QVERIFY(
        log.contains("\n=== Device promu (COMPLET) === \nIP: 10.77.0.2 USN: cam-1 LOCATION: rtsp://10.77.0.2:8554 "
                     "SERVER: Talvek/2.0 NAME: Cam One"));

    // The connection state is set after the promotion and not together with it, hence the wait.
    QTRY_VERIFY(record->connected());
    QTRY_VERIFY(record->hostSameSubnet());
    QVERIFY(m_registry->isDeviceAlive(record));

    // Later beacons that bring nothing new only refresh the time.
    const QDateTime promoted = record->updateDateTime();
    // Waiting for three more beacons makes sure that repeated messages were really handled before
    // the change count is compared again.
    const int heard = m_beacons.size();
    QTRY_VERIFY(m_beacons.size() >= heard + 3);
    QCOMPARE(changed.count(), 1);
    QVERIFY(record->updateDateTime() > promoted);
    QCOMPARE(m_registry->availableBoard().size(), 1);
}

void tst_DiscoveryRegistry::livenessAndPrune()
{
    m_peer->send("cam", beaconGroup, beaconPort, beacon(cameraBeacon("uuid:cam-2")), 500);
    m_senders << "cam";
    QTRY_VERIFY(onlyRecord() && onlyRecord()->connected());
    QPointer<SsdpDevice> record = onlyRecord();

    // Starts as true so that the test also fails when the change signal never comes: only the
    // lambda, at the moment the record has left the list, can turn it to false.
    bool aliveWhenDropped = true;
    connect(m_registry.get(), &SsdpDeviceProvider::availableBoardChanged, this, [&] {
        if (!m_registry->availableBoard().contains(record))
            aliveWhenDropped = m_registry->isDeviceAlive(record);
    });

    QVERIFY(m_peer->cancel("cam"));
    m_senders.clear();
    // A beacon sent before the cancel may still wait in the socket.
    QCoreApplication::processEvents();
    // Read after the queue was emptied, so that it is the time of the very last beacon. An earlier
    // value would make the silence look longer than it was.
    const QDateTime last = record->updateDateTime();
    auto since = [&] { return last.msecsTo(QDateTime::currentDateTime()); };

    // Alive for 2000 ms, disconnected at the next poll (500 ms); dropped at
    // the first 2000 ms tick past 5000 ms of silence. The polls, the ticks
    // and two marks share this thread's timers, which fire in the order they
    // came due however late a busy machine runs them: disconnected before
    // the mark 2800 ms after the last beacon, dropped before the one at
    // 7500 ms.
    std::optional<bool> connectedAtMark;
    // Empty until the mark's timer has fired, which keeps "not measured yet" apart from false.
    std::optional<bool> listedAtMark;
    // 2000 ms of liveness plus one 500 ms poll make 2500 ms, which leaves 300 ms before the mark.
    // The qMax() covers a machine so slow that the mark has already passed.
    QTimer::singleShot(qMax<qint64>(0, 2800 - since()), Qt::PreciseTimer, this,
                       [&] { connectedAtMark = record && record->connected(); });
    // 5000 ms of silence plus one 2000 ms tick make 7000 ms at the latest, 500 ms ahead of this
    // mark.
    QTimer::singleShot(qMax<qint64>(0, 7500 - since()), Qt::PreciseTimer, this,
                       [&] { listedAtMark = !m_registry->availableBoard().isEmpty(); });
    QTRY_VERIFY_WITH_TIMEOUT(!record->connected(), 10000);
    QVERIFY2(since() >= 2000, qPrintable(QString::number(since())));
    QVERIFY(!m_registry->isConnectedKey("cam-2", QString()));
    QVERIFY(!m_registry->isDeviceAlive(record));
    // Disconnected does not mean gone: the record stays listed until it is pruned.
    QCOMPARE(m_registry->availableBoard().size(), 1);

    // Freed once dropped.
    QTRY_VERIFY_WITH_TIMEOUT(m_registry->availableBoard().isEmpty(), 20000);
    QVERIFY2(since() >= 5000, qPrintable(QString::number(since())));
    QTRY_VERIFY_WITH_TIMEOUT(listedAtMark.has_value(), 20000);
    QCOMPARE(connectedAtMark, std::optional<bool>(false));
    QCOMPARE(listedAtMark, std::optional<bool>(false));
    QVERIFY(!aliveWhenDropped);
    // The record is deleted from the event loop after it has left the list, so the pointer turns
    // null a little later.
    QTRY_VERIFY(record.isNull());
    QVERIFY(!m_registry->lastSeenForKey("cam-2", QString()).isValid());
}

void tst_DiscoveryRegistry::ssdpAnswerPromotes()
{
    m_peer->respond(ssdpResponse("uuid:ssdp-cam::ssdp:digitalsecuritycamera", "http://localhost:8080/desc.xml"));
    QTRY_VERIFY_WITH_TIMEOUT(onlyRecord(), 3000);
    SsdpDevice *record = onlyRecord();
    // The path is dropped and the local host stands for the sender.
    QCOMPARE(record->location(), "http://10.77.0.2:8080");
    QCOMPARE(record->server(), "Linux/6.1 UPnP/1.0 TALVEK SOFT/1.4");
    QCOMPARE(record->usn(), "ssdp-cam");
    // The answer carries no name, so the sender's address stands in until a beacon brings one.
    QCOMPARE(record->name(), DiscoveryLab::payloadAddress());
    QVERIFY(record->deviceProp().isEmpty());

    // A beacon names it and brings its banner; SSDP answers bring theirs
    // back with the next search.
    QSignalSpy named(record, &SsdpDevice::nameChanged);
    QSignalSpy banner(record, &SsdpDevice::serverChanged);
    // Sent once. A repeating beacon would keep setting its own banner and hide the one that the
    // next SSDP answer restores.
    m_peer->send("once", beaconGroup, beaconPort, beacon(cameraBeacon("uuid:ssdp-cam", "Named")));
    QTRY_COMPARE(record->name(), "Named");
    QCOMPARE(named.count(), 1);
    QCOMPARE(record->location(), "http://10.77.0.2:8080");
    // Two changes are expected: the beacon sets Talvek/2.0, then the next answer puts the Linux
    // banner back.
    QTRY_VERIFY_WITH_TIMEOUT(banner.count() >= 2, 3000);
    QCOMPARE(record->server(), "Linux/6.1 UPnP/1.0 TALVEK SOFT/1.4");
}

void tst_DiscoveryRegistry::debianResponderPromotes()
{
    const QString minissdpd = QStandardPaths::findExecutable("minissdpd", {"/usr/sbin", "/usr/bin"});
    if (minissdpd.isEmpty())
        QSKIP("minissdpd is not installed (scripts/install-deps.sh --test installs it)");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString socketPath = dir.filePath("minissdpd.sock");
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    // The daemon runs inside the payload's namespace, so its answers cross the veth pair like
    // those of a device. In debug mode it stays in the foreground, which lets this QProcess stop
    // it.
    daemon.start(QStandardPaths::findExecutable("ip", {"/usr/sbin", "/sbin"}),
                 {"netns", "exec", DiscoveryLab::payloadNamespace(), minissdpd, "-d", "-i",
                  DiscoveryLab::payloadInterface(), "-s", socketPath, "-p", dir.filePath("minissdpd.pid")});
    QVERIFY(daemon.waitForStarted());
    // Runs on a failed check too. Without it the daemon could go on answering searches in the
    // tests that follow; one that ignores the request to stop is killed after 3 seconds.
    auto stop = qScopeGuard([&] {
        daemon.terminate();
        if (!daemon.waitForFinished(3000))
            daemon.kill();
    });
    // The process has started before its socket exists, so connecting earlier could fail.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socketPath).exists(), 5000);

    // Its unix socket is a file: reachable from this namespace.
    QLocalSocket control;
    control.connectToServer(socketPath);
    QVERIFY(control.waitForConnected(3000));
    // The order is fixed by the protocol: service type, USN, server banner, location.
    control.write(minissdpdSubmit({"ssdp:digitalsecuritycamera", "uuid:cafe-1234::ssdp:digitalsecuritycamera",
                                   "Linux/5 UPnP/1.0 Talvek Soft/2.0", "http://10.77.0.2:8080/desc.xml"}));
    QVERIFY(control.waitForBytesWritten(3000));
    control.disconnectFromServer();

    QTRY_VERIFY_WITH_TIMEOUT(onlyRecord(), 5000);
    SsdpDevice *record = onlyRecord();
    QCOMPARE(record->usn(), "cafe-1234");
    QCOMPARE(record->location(), "http://10.77.0.2:8080");
    QCOMPARE(record->server(), "Linux/5 UPnP/1.0 Talvek Soft/2.0");
    QTRY_VERIFY(record->connected());
}

void tst_DiscoveryRegistry::ssdpWithoutUsnWaitsForBeacon()
{
    auto *finder = m_registry->findChild<SSDPDeviceFinder *>();
    QSignalSpy answered(finder, &SSDPDeviceFinder::deviceFound);
    m_peer->respond(ssdpResponse(QByteArray(), "http://10.77.0.2:8080/desc.xml"));
    // Proves that an answer did arrive. Without it, the empty list checked next could simply mean
    // that nothing had been received.
    QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 3000);
    QVERIFY(m_registry->availableBoard().isEmpty());

    // The beacon brings the USN, and its video list the location.
    m_peer->send("once", beaconGroup, beaconPort, beacon(cameraBeacon("uuid:late-usn")));
    QTRY_VERIFY(onlyRecord());
    QCOMPARE(onlyRecord()->usn(), "late-usn");
    QCOMPARE(onlyRecord()->location(), "rtsp://10.77.0.2:8554");
    // The beacon has a banner of its own, Talvek/2.0, yet the record shows the SSDP one: what the
    // incomplete answer brought was kept for the promotion.
    QCOMPARE(onlyRecord()->server(), "Linux/6.1 UPnP/1.0 TALVEK SOFT/1.4");
}

void tst_DiscoveryRegistry::staysPending_data()
{
    QTest::addColumn<Headers>("ssdp");
    QTest::addColumn<QByteArray>("beaconJson");

    // Port 15000 belongs to the beacons themselves, so a location there does not point to a
    // service and must not complete the entry.
    QTest::newRow("SSDP location on the beacon port")
        << Headers {{"USN", "uuid:p1"}, {"LOCATION", "http://10.77.0.2:15000/"}, {"SERVER", "TALVEK SOFT"}}
        << QByteArray();
    QTest::newRow("video on the beacon port")
        << Headers() << QByteArray(R"({"usn":"p2","video":[{"protocol":"http","port":15000}]})");
    QTest::newRow("SSDP without location") << Headers {{"USN", "uuid:p3"}, {"SERVER", "TALVEK SOFT"}} << QByteArray();
    QTest::newRow("beacon without USN") << Headers()
                                        << QByteArray(R"({"id":"x","video":[{"protocol":"rtsp","port":8554}]})");
    QTest::newRow("beacon without any location") << Headers() << QByteArray(R"({"usn":"p5","id":"x"})");
    // Malformed locations are no location at all, never a guess kept for good.
    QTest::newRow("SSDP location with an unclosed bracket")
        << Headers {{"USN", "uuid:p6"}, {"LOCATION", "http://[::1"}, {"SERVER", "TALVEK SOFT"}} << QByteArray();
    QTest::newRow("SSDP location that is script")
        << Headers {{"USN", "uuid:p7"}, {"LOCATION", "javascript:alert(1)"}, {"SERVER", "TALVEK SOFT"}} << QByteArray();
    QTest::newRow("SSDP location on a port above 65535")
        << Headers {{"USN", "uuid:p8"}, {"LOCATION", "http://10.77.0.2:70000/"}, {"SERVER", "TALVEK SOFT"}}
        << QByteArray();
}

void tst_DiscoveryRegistry::staysPending()
{
    QFETCH(Headers, ssdp);
    QFETCH(QByteArray, beaconJson);

    QSignalSpy changed(m_registry.get(), &SsdpDeviceProvider::availableBoardChanged);
    // A row fills in just one of the two messages, and the empty one is not sent.
    if (!ssdp.isEmpty())
        injectSsdp("10.77.0.2", ssdp);
    if (!beaconJson.isEmpty())
        m_registry->handleBeacon(QHostAddress("10.77.0.2"), QJsonDocument::fromJson(beaconJson).object(), 0);
    QVERIFY(m_registry->availableBoard().isEmpty());
    QCOMPARE(changed.count(), 0);

    // The entry is kept: what was missing completes it.
    m_registry->handleBeacon(QHostAddress("10.77.0.2"), cameraBeacon("uuid:completed"), 0);
    QVERIFY(onlyRecord());
}

void tst_DiscoveryRegistry::usnMovesOnlyOnceTheOldAddressIsQuiet()
{
    const QString moved = "10.77.0.3";
    // Gives the payload's interface a second address, so that the peer can send from two places at
    // once. The guard below takes it away again even when a check fails, since later tests use the
    // same interface.
    QVERIFY(DiscoveryLab::payloadIp({"addr", "add", moved + "/24", "dev", DiscoveryLab::payloadInterface()}));
    auto cleanup = qScopeGuard([&] {
        DiscoveryLab::payloadIp({"addr", "del", moved + "/24", "dev", DiscoveryLab::payloadInterface()});
    });

    m_peer->send("old", beaconGroup, beaconPort, beacon(cameraBeacon("uuid:mover", "Mover")), 500);
    m_senders << "old";
    QTRY_VERIFY(onlyRecord() && onlyRecord()->connected());
    QPointer<SsdpDevice> record = onlyRecord();
    QSignalSpy movedSpy(record.data(), &SsdpDevice::srcAddressChanged);
    QSignalSpy changed(m_registry.get(), &SsdpDeviceProvider::availableBoardChanged);

    // Another address claims the USN while the payload is live: ignored.
    m_peer->send("claim", beaconGroup, beaconPort, beacon(cameraBeacon("uuid:mover", "Impostor")), 300, moved);
    m_senders << "claim";
    // Four claims, 300 ms apart, span about 900 ms: a repeated claim has no effect either while
    // the old address is heard.
    QTRY_VERIFY(beaconsFrom(moved).size() >= 4);
    QCOMPARE(record->srcAddress(), QHostAddress(DiscoveryLab::payloadAddress()));
    QCOMPARE(m_registry->availableBoard().size(), 1);
    QCOMPARE(movedSpy.count(), 0);
    QCOMPARE(changed.count(), 0);

    // The old address falls silent: past the liveness period, once the new
    // address has gone on claiming the USN, the record follows it and stays
    // the same record.
    QVERIFY(m_peer->cancel("old"));
    // Both times come from m_clock, so the silence can be measured from the last beacon that the
    // scanner really heard and not from the moment of the cancel.
    const qint64 lastOld = beaconsFrom(DiscoveryLab::payloadAddress()).last().second;
    QTRY_VERIFY_WITH_TIMEOUT(movedSpy.count() == 1, 6000);
    const qint64 quiet = m_clock.elapsed() - lastOld;
    // The move needs both periods in a row: the old address must first count as silent, and the
    // new one must then go on claiming for the confirmation time. Claims made while the old
    // address was live do not shorten this.
    QVERIFY2(quiet > Discovery::livenessMs + Discovery::moveConfirmMs, qPrintable(QString::number(quiet)));
    QCOMPARE(record->srcAddress(), QHostAddress(moved));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(onlyRecord(), record.data());
    // The rival beacons carried the name "Impostor"; following the address must not take over
    // their name.
    QCOMPARE(record->name(), "Mover");
}

void tst_DiscoveryRegistry::strayClaimNeverMovesADevice_data()
{
    QTest::addColumn<bool>("overSsdp");
    QTest::newRow("beacon") << false;
    QTest::newRow("ssdp answer") << true;
}

// A radio link may leave a live payload unheard for longer than the liveness
// period; a single message from elsewhere with its USN, arriving then, must
// not move it, and the payload's next beacon finds it where it was.
void tst_DiscoveryRegistry::strayClaimNeverMovesADevice()
{
    QFETCH(bool, overSsdp);
    const QString stray = "10.77.0.4";
    QVERIFY(DiscoveryLab::payloadIp({"addr", "add", stray + "/24", "dev", DiscoveryLab::payloadInterface()}));
    auto cleanup = qScopeGuard([&] {
        DiscoveryLab::payloadIp({"addr", "del", stray + "/24", "dev", DiscoveryLab::payloadInterface()});
    });

    const QByteArray real = beacon(cameraBeacon("uuid:steady", "Steady"));
    m_peer->send("real", beaconGroup, beaconPort, real, 500);
    m_senders << "real";
    QTRY_VERIFY(onlyRecord() && onlyRecord()->connected());
    QPointer<SsdpDevice> record = onlyRecord();
    // Kept for comparison: a stray message must change neither the address nor the stored video
    // description.
    const QJsonObject video = record->deviceProp().value("video").toArray().first().toObject();
    QSignalSpy movedSpy(record.data(), &SsdpDevice::srcAddressChanged);

    QVERIFY(m_peer->cancel("real"));
    const qint64 lastReal = beaconsFrom(DiscoveryLab::payloadAddress()).last().second;
    // Goes 200 ms past the liveness period, so that the stray message meets a record already
    // counted as silent, but stays below the 5000 ms after which it could be pruned.
    QTRY_VERIFY_WITH_TIMEOUT(m_clock.elapsed() - lastReal > Discovery::livenessMs + 200, 4000);

    if (overSsdp) {
        injectSsdp(stray, {{"USN", "uuid:steady::urn:talvek"},
                           {"LOCATION", "http://" + stray + ":9000/desc.xml"},
                           {"SERVER", "Linux UPnP/1.0 TALVEK SOFT/1.4"}});
    } else {
        QJsonObject forged = cameraBeacon("uuid:steady", "Steady");
        // The stream uses another port and the stray address, so that even a partial merge would
        // show up in the comparison below.
        forged.insert("video", QJsonArray {QJsonObject {{"protocol", "rtsp"}, {"port", 9554}, {"address", stray}}});
        m_peer->send("stray", beaconGroup, beaconPort, beacon(forged), 0, stray);
        // A beacon takes time to cross the network; checking before it was heard would prove
        // nothing. The injected SSDP answer needs no such wait.
        QTRY_VERIFY(!beaconsFrom(stray).isEmpty());
    }
    QVERIFY(record);
    QCOMPARE(record->srcAddress(), QHostAddress(DiscoveryLab::payloadAddress()));
    QCOMPARE(record->deviceProp().value("video").toArray().first().toObject(), video);
    QCOMPARE(movedSpy.count(), 0);

    // The log still holds the beacons from before the silence, so the test waits for a new one by
    // count.
    const qsizetype heard = beaconsFrom(DiscoveryLab::payloadAddress()).size();
    m_peer->send("real again", beaconGroup, beaconPort, real, 500);
    m_senders << "real again";
    QTRY_VERIFY(beaconsFrom(DiscoveryLab::payloadAddress()).size() > heard);
    QTRY_VERIFY(record && record->connected());
    QCOMPARE(onlyRecord(), record.data());
    QCOMPARE(record->srcAddress(), QHostAddress(DiscoveryLab::payloadAddress()));
    QCOMPARE(movedSpy.count(), 0);
}

void tst_DiscoveryRegistry::interfaceDownAndUp()
{
    m_peer->send("cam", beaconGroup, beaconPort, beacon(cameraBeacon("uuid:wired", "Wired")), 500);
    m_senders << "cam";
    QTRY_VERIFY(onlyRecord() && onlyRecord()->connected());
    QPointer<SsdpDevice> record = onlyRecord();
    auto *finder = m_registry->findChild<SSDPDeviceFinder *>();
    QSignalSpy finderDebug(finder, &SSDPDeviceFinder::debug);

    QVERIFY(DiscoveryLab::setHostLink(false));
    // Puts the link back up even when a check fails, since the later tests need the interface.
    auto restore = qScopeGuard([] { DiscoveryLab::setHostLink(true); });
    QTRY_VERIFY_WITH_TIMEOUT(!record->connected(), 4000);
    // Both sockets leave their groups on the interface that went down.
    QTRY_VERIFY_WITH_TIMEOUT(!DiscoveryLab::joinedGroups(DiscoveryLab::hostInterface()).contains(beaconGroup), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!DiscoveryLab::joinedGroups(DiscoveryLab::hostInterface()).contains("239.255.255.250"),
                             3000);

    QVERIFY(DiscoveryLab::setHostLink(true));
    // The spy was created after the first join, so a matching message can only come from joining
    // again once the link is back.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(finderDebug.cbegin(), finderDebug.cend(),
                                         [](const QList<QVariant> &args) {
                                             return args.at(0).toString().startsWith(
                                                 "[SSDP] joined 239.255.255.250 on iface 'ovh0'");
                                         }),
                             3000);
    // Back in the list, alive: the same record if it was not pruned yet, a
    // new one otherwise.
    QTRY_VERIFY_WITH_TIMEOUT(onlyRecord() && onlyRecord()->usn() == "wired" && onlyRecord()->connected(), 6000);
    QVERIFY(DiscoveryLab::joinedGroups(DiscoveryLab::hostInterface()).contains(beaconGroup));
}

void tst_DiscoveryRegistry::autoDetectOff()
{
    const QHostAddress listed("10.77.0.21");
    m_registry->handleBeacon(listed, cameraBeacon("uuid:listed", "Listed"), 0);
    QVERIFY(onlyRecord());

    QSignalSpy autoDetect(m_registry.get(), &SsdpDeviceProvider::autoDetectDeviceChanged);
    m_registry->setAutoDetectDevice(false);
    // Setting the same value again must not signal a second time, hence the single change counted
    // below.
    m_registry->setAutoDetectDevice(false);
    QCOMPARE(autoDetect.count(), 1);

    // With detection off, a sender that is not listed yet adds no record, even with a complete
    // beacon.
    m_registry->handleBeacon(QHostAddress("10.77.0.22"), cameraBeacon("uuid:newcomer", "New"), 0);
    QCOMPARE(m_registry->availableBoard().size(), 1);

    // A listed device is still kept up to date: the new version must reach both its banner and its
    // stored properties.
    QJsonObject newer = cameraBeacon("uuid:listed", "Listed");
    newer.insert("version", "2.1");
    m_registry->handleBeacon(listed, newer, 0);
    QCOMPARE(onlyRecord()->server(), "Talvek/2.1");
    QCOMPARE(onlyRecord()->deviceProp().value("version"), "2.1");
}

void tst_DiscoveryRegistry::renaming()
{
    // Named after its address at promotion: the first "id" renames it.
    injectSsdp("10.77.0.31",
               {{"USN", "uuid:by-ssdp"}, {"LOCATION", "http://10.77.0.31:80/"}, {"SERVER", "TALVEK SOFT"}});
    // Carries just the USN and an id. The record was completed over SSDP without a name, so it
    // takes this one in place of its address.
    m_registry->handleBeacon(QHostAddress("10.77.0.31"), QJsonObject {{"usn", "by-ssdp"}, {"id", "Field Cam"}}, 0);
    // Named by its beacon: a later "id" does not.
    m_registry->handleBeacon(QHostAddress("10.77.0.32"), cameraBeacon("uuid:by-beacon", "First"), 0);
    m_registry->handleBeacon(QHostAddress("10.77.0.32"), QJsonObject {{"usn", "by-beacon"}, {"id", "Second"}}, 0);

    const auto board = m_registry->availableBoard();
    QCOMPARE(board.size(), 2);
    QCOMPARE(board.at(0)->name(), "Field Cam");
    QCOMPARE(board.at(1)->name(), "First");
}

void tst_DiscoveryRegistry::removeAndIgnore_data()
{
    QTest::addColumn<bool>("throughMetaObject"); // the two-argument form
    QTest::addColumn<QString>("usnKey");
    QTest::addColumn<QString>("ipKey");
    QTest::addColumn<bool>("ignore");

    QTest::newRow("by address, ignored") << true << QString() << "10.77.0.40" << true;
    // The key is reduced to the bare "gone" in the same way as a received USN, whatever the case
    // of its prefix, so either form finds the record.
    QTest::newRow("by USN with its decorations, ignored") << true << "UUID:gone::urn:x" << QString() << true;
    QTest::newRow("as the device list does: comes back") << false << QString() << "10.77.0.40" << false;
}

void tst_DiscoveryRegistry::removeAndIgnore()
{
    QFETCH(bool, throughMetaObject);
    QFETCH(QString, usnKey);
    QFETCH(QString, ipKey);
    QFETCH(bool, ignore);

    const QHostAddress address("10.77.0.40");
    m_registry->handleBeacon(address, cameraBeacon("uuid:gone"), 0);
    QPointer<SsdpDevice> record = onlyRecord();
    QVERIFY(record);

    QSignalSpy changed(m_registry.get(), &SsdpDeviceProvider::availableBoardChanged);
    // Calling by name with two arguments uses the slot's default for the third, and the rows
    // expect that default to ignore the device from then on.
    if (throughMetaObject)
        QVERIFY(QMetaObject::invokeMethod(m_registry.get(), "removeDeviceByKey", Q_ARG(QString, usnKey),
                                          Q_ARG(QString, ipKey)));
    else
        m_registry->removeDeviceByKey(usnKey, ipKey, false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_registry->availableBoard().isEmpty());
    QVERIFY(!m_registry->isDeviceAlive(record));
    // The record has left the list at once, but it is deleted from the event loop.
    QTRY_VERIFY(record.isNull());

    // The next message.
    m_registry->handleBeacon(address, cameraBeacon("uuid:gone"), 0);
    // The same beacon decides between the two outcomes: an ignored device stays away, any other is
    // listed again straight away.
    QCOMPARE(m_registry->availableBoard().size(), ignore ? 0 : 1);
    if (!ignore)
        return;

    // Ignored until its keys are cleared; then it is found again, as a new
    // record.
    QVERIFY(QMetaObject::invokeMethod(m_registry.get(), "clearIgnored", Q_ARG(QString, usnKey), Q_ARG(QString, ipKey)));
    m_registry->handleBeacon(address, cameraBeacon("uuid:gone"), 0);
    QVERIFY(onlyRecord());
}

void tst_DiscoveryRegistry::removeDropsPendingEntry()
{
    const QHostAddress address("10.77.0.41");
    // Has a location but no USN, so it waits as a pending entry under its address. A USN from the
    // same sender would complete it, which is why the beacon below shows whether the entry is
    // really gone.
    injectSsdp(address.toString(), {{"LOCATION", "http://10.77.0.41:8080/"}, {"SERVER", "TALVEK SOFT"}});
    m_registry->removeDeviceByKey(QString(), address.toString(), false);

    // Without the entry, a USN alone completes nothing.
    m_registry->handleBeacon(address, QJsonObject {{"usn", "half"}}, 0);
    QVERIFY(m_registry->availableBoard().isEmpty());
}

void tst_DiscoveryRegistry::keyLookups_data()
{
    QTest::addColumn<QString>("usnKey");
    QTest::addColumn<QString>("ipKey");
    QTest::addColumn<bool>("found");

    QTest::newRow("bare USN") << "cam-9" << QString() << true;
    QTest::newRow("USN with prefix and suffix") << "uuid:cam-9::urn:x" << QString() << true;
    QTest::newRow("address") << QString() << " 10.77.0.50 " << true;
    // The USN finds nothing, so the lookup goes on to the address; one matching key is enough.
    QTest::newRow("unknown USN, known address") << "other"
                                                << "10.77.0.50" << true;
    QTest::newRow("unknown") << "other"
                             << "10.77.0.51" << false;
    // Two empty keys must match nothing, and not the first record in the list.
    QTest::newRow("nothing") << QString() << QString() << false;
}

void tst_DiscoveryRegistry::keyLookups()
{
    QFETCH(QString, usnKey);
    QFETCH(QString, ipKey);
    QFETCH(bool, found);

    m_registry->handleBeacon(QHostAddress("10.77.0.50"), cameraBeacon("uuid:cam-9"), 0);
    QVERIFY(onlyRecord());
    QCOMPARE(m_registry->isConnectedKey(usnKey, ipKey), found);
    QCOMPARE(m_registry->lastSeenForKey(usnKey, ipKey).isValid(), found);
    if (found)
        QCOMPARE(m_registry->lastSeenForKey(usnKey, ipKey), onlyRecord()->updateDateTime());

    // Removing what is not there changes nothing.
    QSignalSpy changed(m_registry.get(), &SsdpDeviceProvider::availableBoardChanged);
    // Neither key matches, so no change may be signalled: a listener would otherwise refresh for
    // nothing.
    m_registry->removeDeviceByKey("absent", "10.77.0.99", false);
    QCOMPARE(changed.count(), 0);
}

void tst_DiscoveryRegistry::processWideInstance()
{
    // Drops the test's own registry first, so that the process-wide one is the only one running
    // its finder and scanner.
    m_registry.reset();
    SsdpDeviceProvider *registry = SsdpDeviceProvider::instance();
    QVERIFY(registry);
    QCOMPARE(SsdpDeviceProvider::instance(), registry);
    QVERIFY(registry->autoDetectDevice());
    QVERIFY(registry->findChild<SSDPDeviceFinder *>());
}

void tst_DiscoveryRegistry::discoveryStartsWhenAnInterfaceComesUp()
{
    // A laptop started before its network: the only interface comes up three
    // seconds after discovery started.
    m_registry.reset();
    // The link must go down before the registry is built, or discovery would start at once and
    // there would be nothing to wait for.
    QVERIFY(DiscoveryLab::setHostLink(false));
    auto restore = qScopeGuard([] { DiscoveryLab::setHostLink(true); });
    m_registry = std::make_unique<SsdpDeviceProvider>();
    auto *finder = m_registry->findChild<SSDPDeviceFinder *>();
    auto *scanner = m_registry->findChild<UdpBeaconScanner *>();
    QVERIFY(!finder->isRunning());
    QVERIFY(!scanner->isRunning());
    m_peer->respond(ssdpResponse("uuid:late-cam::ssdp:digitalsecuritycamera", "http://10.77.0.2:8080/desc.xml"));

    // The network's delay.
    QTest::qWait(3000);
    QVERIFY(m_registry->availableBoard().isEmpty());
    QVERIFY(!finder->isRunning());

    QVERIFY(DiscoveryLab::setHostLink(true));
    // The test makes no call that starts them: the finder and the scanner have to notice the
    // interface by themselves.
    QTRY_VERIFY_WITH_TIMEOUT(finder->isRunning() && scanner->isRunning(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(onlyRecord(), 10000);
    QCOMPARE(onlyRecord()->usn(), QStringLiteral("late-cam"));
    QCOMPARE(onlyRecord()->location(), QStringLiteral("http://10.77.0.2:8080"));
}

void tst_DiscoveryRegistry::beaconFloodStaysSmall()
{
    // 3,000 beacons from the payload's namespace, each with a key never seen
    // before: half while the payload waits to be listed, half once it is.
    const qint64 cpuBefore = cpuTimeMs();
    for (int i = 0; i < 1500; ++i) {
        // These beacons have a USN but no location, so the entry stays pending while each of them
        // tries to add a new top-level key and a new attribute.
        m_peer->send(QStringLiteral("p%1").arg(i), beaconGroup, beaconPort,
                     beacon({{"usn", "flood"},
                             {QStringLiteral("k%1").arg(i), i},
                             {"attributes", QJsonObject {{QStringLiteral("a%1").arg(i), i}}}}));
    }
    QJsonObject located = cameraBeacon("flood", "Flood");
    located.insert("version", "located");
    // Repeated every 200 ms because a single datagram could be lost in the flood. It brings the
    // missing location, and its version tells it apart from the "end" beacon.
    m_peer->send("located", beaconGroup, beaconPort, beacon(located), 200);
    m_senders << "located";
    QTRY_VERIFY_WITH_TIMEOUT(onlyRecord(), 30000);
    QVERIFY(m_peer->cancel("located"));

    for (int i = 0; i < 1500; ++i) {
        m_peer->send(QStringLiteral("r%1").arg(i), beaconGroup, beaconPort,
                     beacon({{"usn", "flood"},
                             {QStringLiteral("k%1").arg(i), i},
                             {"attributes", QJsonObject {{QStringLiteral("b%1").arg(i), QString(100, 'x')}}}}));
    }
    // Sent after the flood with a version of its own: once that version shows in the record, the
    // registry has worked its way to the last message. It repeats in case one is lost.
    m_peer->send("end", beaconGroup, beaconPort, beacon({{"usn", "flood"}, {"version", "end"}}), 200);
    m_senders << "end";
    QTRY_COMPARE_WITH_TIMEOUT(onlyRecord()->deviceProp().value("version").toString(), QStringLiteral("end"), 30000);
    const qint64 cpuUsed = cpuTimeMs() - cpuBefore;

    const QJsonObject prop = onlyRecord()->deviceProp();
    int unread = 0;
    // Counts the invented keys, k0 to k1499, of which no more than the limit may be kept. The
    // camera's own keys do not begin with that letter.
    for (const QString &key : prop.keys())
        unread += key.startsWith(QLatin1Char('k')) ? 1 : 0;
    QVERIFY2(unread <= Discovery::maxExtraKeys, qPrintable(QString::number(unread)));
    const QJsonObject attributes = prop.value("attributes").toObject();
    // The limits must cut the attributes down and not throw them all away.
    QVERIFY(!attributes.isEmpty());
    QVERIFY2(attributes.size() <= Discovery::maxAttributes, qPrintable(QString::number(attributes.size())));
    // The size in bytes has a limit of its own: few attributes with long values could pass the
    // count and still grow large.
    QVERIFY(Discovery::jsonBytes(prop) <= Discovery::maxDeviceJsonBytes);
    qInfo().noquote() << QStringLiteral("3,000 beacons: %1 ms of CPU, %2 attributes, %3 bytes kept")
                             .arg(cpuUsed)
                             .arg(attributes.size())
                             .arg(Discovery::jsonBytes(prop));
    // Ten seconds for 3,000 beacons is about 3.3 ms each, the sending side in this process
    // included.
    QVERIFY2(cpuUsed < 10000, qPrintable(QString::number(cpuUsed)));
}

void tst_DiscoveryRegistry::pendingEntriesAreBounded()
{
    // A payload waits for the message that completes it...
    m_registry->handleBeacon(QHostAddress("10.77.0.2"), {{"usn", "slow-cam"}}, 0);
    const QDateTime first = QDateTime::currentDateTime();
    // Waits for the clock to move on by at least a millisecond, so that the payload's entry is
    // strictly the oldest and the choice of what to drop is clear.
    QVERIFY(QTest::qWaitFor([&] { return QDateTime::currentDateTime() > first; }));
    // ...while a hundred other senders, each never complete, come in.
    for (int i = 0; i < 100; ++i) {
        m_registry->handleBeacon(QHostAddress(QStringLiteral("10.88.0.%1").arg(i + 1)),
                                 {{"usn", QStringLiteral("x%1").arg(i)}}, 0);
    }
    // The oldest waiting entries made room: the payload starts over.
    const QJsonObject video = cameraBeacon(QString());
    QJsonObject withoutUsn = video;
    // With the USN removed, this beacon brings just a location. It can complete an entry only if
    // the registry still remembers the USN sent earlier from that address.
    withoutUsn.remove("usn");
    m_registry->handleBeacon(QHostAddress("10.77.0.2"), withoutUsn, 0);
    QVERIFY(m_registry->availableBoard().isEmpty());
    // A recent one is still there and completes.
    m_registry->handleBeacon(QHostAddress("10.88.0.100"), withoutUsn, 0);
    QVERIFY(onlyRecord());
    // The USN can only come from the entry that was kept, as the completing beacon had none.
    QCOMPARE(onlyRecord()->usn(), QStringLiteral("x99"));
}

QTEST_GUILESS_MAIN(tst_DiscoveryRegistry)
#include "tst_discoveryregistry.moc"
