/*
 * Exercises an SSDP device record and the helpers that map an address to a network interface,
 * using real interfaces and real timers. Tests build their own records, so what they share is the
 * network setup that the first slot checks before anything else runs. The record tests move from
 * plain storage and copying, through change signals, to the state that polling derives: liveness
 * from the last-seen time, and subnet membership from the source address and interface. The last
 * test adds a temporary pair of interfaces, queries the helpers directly, and removes the pair
 * when it ends.
 */
#include "discoverylab.h"

#include <device/discovery/networkinterfaces.h>
#include <device/discovery/ssdpdevice.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

// Records and the interface helpers, against the interfaces of the test's own
// network namespace: ovh0 holds 10.77.0.1/24.
class tst_SsdpDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot before the others; a skip or failure here keeps the remaining tests
    // from running.
    void initTestCase();

    void defaults();
    void fullConstructorStoresAsGiven();
    void copyAndEquality();
    void debugStream();
    // A slot ending in _data is not a test of its own: it fills the table, and the slot of the
    // same name without the suffix then runs once per row.
    void settersEmitOnChange_data();
    void settersEmitOnChange();
    void connectedWrites();
    void deviceProp();
    void livenessFollowsTheClock();
    void hostSameSubnet_data();
    void hostSameSubnet();
    void interfaceHelpers();
};

void tst_SsdpDevice::initTestCase()
{
    // An empty string means the lab can be used; otherwise the text becomes the skip message, so
    // an unsuitable machine reports skipped rather than failed.
    const QString why = DiscoveryLab::refusal();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // hostSameSubnet_data() takes its interface index from this interface, so its rows mean
    // nothing unless it exists.
    QVERIFY(DiscoveryLab::hostNetworkInterface().isValid());
}

void tst_SsdpDevice::defaults()
{
    SsdpDevice record;
    QVERIFY(record.srcAddress().isNull());
    QVERIFY(record.location().isEmpty());
    QVERIFY(!record.updateDateTime().isValid());
    // -1 stands for no known interface; hostSameSubnet_data() uses the same value to reach the
    // fallback over several interfaces.
    QCOMPARE(record.interfaceIndex(), -1);
    QVERIFY(record.interfaceAddress().isNull());
    QVERIFY(!record.hostSameSubnet());
    QVERIFY(record.deviceProp().isEmpty());
    QVERIFY(!record.connected());
    QCOMPARE(record.parent(), nullptr);

    // Never heard from: the first poll has nothing to say.
    QSignalSpy connected(&record, &SsdpDevice::connectedChanged);
    QSignalSpy subnet(&record, &SsdpDevice::hostSameSubnetChanged);
    // Polling by hand makes the result immediate, with no event loop involved. Both derived flags
    // come out false, as they already were, so neither signal may fire.
    record.pollConnectivity();
    QCOMPARE(connected.count(), 0);
    QCOMPARE(subnet.count(), 0);
}

void tst_SsdpDevice::fullConstructorStoresAsGiven()
{
    // Declared before the record so that it is destroyed after it. A parent destroyed first would
    // try to delete a child that lives on the stack.
    QObject parent;
    // A minute old is far beyond the 2000 ms after which a record counts as silent, so a
    // disconnected record is the right answer below.
    const QDateTime seen = QDateTime::currentDateTime().addSecs(-60);
    // Each value differs from the matching constructor argument (from-json against given, M9
    // against M1, uuid:json against abc), so a field derived from the JSON would show up in the
    // comparisons.
    const QJsonObject prop {{"id", "from-json"}, {"model", "M9"}, {"usn", "uuid:json"}};
    SsdpDevice record(QHostAddress("10.77.0.2"), "rtsp://10.77.0.2:8554", "Talvek/1.0", "abc", seen, "M1", "T1",
                      "given", prop, "ovh0", 2, QHostAddress("10.77.0.1"), true, &parent);

    QCOMPARE(record.srcAddress(), QHostAddress("10.77.0.2"));
    QCOMPARE(record.location(), "rtsp://10.77.0.2:8554");
    QCOMPARE(record.server(), "Talvek/1.0");
    QCOMPARE(record.updateDateTime(), seen);
    QCOMPARE(record.interfaceName(), "ovh0");
    QCOMPARE(record.interfaceIndex(), 2);
    QCOMPARE(record.interfaceAddress(), QHostAddress("10.77.0.1"));
    QVERIFY(record.hostSameSubnet());
    QCOMPARE(record.deviceProp(), prop);
    QVERIFY(!record.connected());
    QCOMPARE(record.parent(), &parent);
    // Nothing is derived from the device JSON here.
    QCOMPARE(record.name(), "given");
    QCOMPARE(record.boardModel(), "M1");
    QCOMPARE(record.modelType(), "T1");
    QCOMPARE(record.usn(), "abc");

    // Lookup by name finds only types known to the meta-type system, so this proves the
    // registration and not just that the class compiles.
    QVERIFY(QMetaType::fromName("SsdpDevice").isValid());
}

void tst_SsdpDevice::copyAndEquality()
{
    QObject parent;
    SsdpDevice original(QHostAddress("10.77.0.2"), "http://10.77.0.2:80", "S", "abc", QDateTime::currentDateTime(), "M",
                        "T", "N", QJsonObject {{"id", "N"}}, "ovh0", 2, QHostAddress("10.77.0.1"), true, &parent);
    // The constructor takes no connected argument and the default is false, so it is set here to
    // make a copy that dropped it noticeable.
    original.setConnected(true);

    const SsdpDevice copy(original);
    QCOMPARE(copy.parent(), &parent);
    // Starting at QObject's own property count skips the inherited objectName. Going through the
    // meta-object means a property added to the record later is compared without touching this
    // test.
    for (int i = QObject::staticMetaObject.propertyCount(); i < SsdpDevice::staticMetaObject.propertyCount(); ++i) {
        const QMetaProperty property = SsdpDevice::staticMetaObject.property(i);
        QCOMPARE(property.read(&copy), property.read(&original));
    }
    QVERIFY(copy.connected());

    // One record per USN: the address does not count.
    SsdpDevice sameUsn;
    // Apart from the USN this record differs from the original in location, name, connected state
    // and more, yet it must compare equal. One changed letter, abc to abd, must then break the
    // equality.
    sameUsn.setUsn("abc");
    sameUsn.setSrcAddress(QHostAddress("10.77.0.99"));
    QVERIFY(sameUsn == original);
    sameUsn.setUsn("abd");
    QVERIFY(!(sameUsn == original));

    // A round trip through QVariant needs the record to be copyable and default constructible,
    // which QObject subclasses normally are not.
    const QVariant byValue = QVariant::fromValue(original);
    QCOMPARE(byValue.value<SsdpDevice>().location(), original.location());
}

void tst_SsdpDevice::debugStream()
{
    const QDateTime seen(QDate(2026, 3, 4), QTime(5, 6, 7));
    const SsdpDevice record(QHostAddress("10.77.0.2"), "rtsp://10.77.0.2:8554", "Talvek/2.0", "abc", seen, "M1", "T1",
                            "Cam", QJsonObject(), "ovh0", 2, QHostAddress("10.77.0.1"), true);
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, so the text is complete
    // before it is compared. trimmed() removes the space QDebug may leave after the last item.
    QDebug(&text) << record;
    QCOMPARE(text.trimmed(),
             QStringLiteral("SsdpDevice(Name: \"Cam\", IP source: \"10.77.0.2\", Iface: \"ovh0\"(2), SameSubnet: true, "
                            "LOCATION: \"rtsp://10.77.0.2:8554\", SERVER: \"Talvek/2.0\", USN: \"abc\", "
                            "Last Update: \"%1\", Model: \"M1\", Type: \"T1\")")
                 .arg(seen.toString(Qt::TextDate)));
}

void tst_SsdpDevice::settersEmitOnChange_data()
{
    // Each value must differ from what a new record holds, or the first write would change nothing
    // and emit nothing. The connected flag has its own test because setting it can emit a second
    // signal.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("srcAddress") << QByteArray("srcAddress") << QVariant::fromValue(QHostAddress("10.0.0.1"));
    QTest::newRow("location") << QByteArray("location") << QVariant("http://10.0.0.1");
    QTest::newRow("server") << QByteArray("server") << QVariant("S");
    QTest::newRow("usn") << QByteArray("usn") << QVariant("u");
    QTest::newRow("boardModel") << QByteArray("boardModel") << QVariant("M");
    QTest::newRow("modelType") << QByteArray("modelType") << QVariant("T");
    QTest::newRow("name") << QByteArray("name") << QVariant("N");
    QTest::newRow("interfaceName") << QByteArray("interfaceName") << QVariant("ovh0");
    QTest::newRow("interfaceIndex") << QByteArray("interfaceIndex") << QVariant(7);
    QTest::newRow("interfaceAddress") << QByteArray("interfaceAddress")
                                      << QVariant::fromValue(QHostAddress("10.0.0.2"));
    QTest::newRow("hostSameSubnet") << QByteArray("hostSameSubnet") << QVariant(true);
    // The object has none of the keys id, model or usn, so this row stays on the stored JSON and
    // away from the derived fields.
    QTest::newRow("deviceProp") << QByteArray("deviceProp") << QVariant(QJsonObject {{"x", 1}});
}

void tst_SsdpDevice::settersEmitOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    SsdpDevice record;
    // A misspelt property name gives index -1 and an invalid QMetaProperty, which the notify check
    // below then rejects.
    const QMetaProperty meta = record.metaObject()->property(record.metaObject()->indexOfProperty(property));
    QVERIFY(meta.hasNotifySignal());
    QSignalSpy spy(&record, meta.notifySignal());
    QVERIFY(record.setProperty(property, value));
    QCOMPARE(record.property(property), value);
    QCOMPARE(spy.count(), 1);
    // Writing the same value still succeeds, since setProperty() reports whether the write was
    // accepted and not whether anything changed; the count staying at 1 shows that no signal
    // followed.
    QVERIFY(record.setProperty(property, value));
    QCOMPARE(spy.count(), 1);
}

void tst_SsdpDevice::connectedWrites()
{
    SsdpDevice record;
    QStringList emitted;
    // Both handlers append to one list because the order between the two signals matters, and two
    // separate spies could not show it.
    connect(&record, &SsdpDevice::connectedChanged, this, [&] { emitted << "connectedChanged"; });
    connect(&record, &SsdpDevice::reconnection, this, [&] { emitted << "reconnection"; });

    record.setConnected(true);
    QCOMPARE(emitted, QStringList({"connectedChanged", "reconnection"}));
    record.setConnected(true);
    // The repeated true above adds nothing, and going to false adds connectedChanged alone:
    // reconnection belongs to the change from false to true.
    record.setConnected(false);
    QCOMPARE(emitted, QStringList({"connectedChanged", "reconnection", "connectedChanged"}));
}

void tst_SsdpDevice::deviceProp()
{
    SsdpDevice record;
    // A non-empty name beforehand makes the later reset visible: the numeric id 12 turns it into
    // an empty string instead of leaving it in place.
    record.setName("kept");
    const QJsonObject prop {{"id", 12}, {"model", "M2"}, {"usn", "uuid:x::urn:y"}};

    QSignalSpy propChanged(&record, &SsdpDevice::devicePropChanged);
    QSignalSpy nameChanged(&record, &SsdpDevice::nameChanged);
    QSignalSpy modelChanged(&record, &SsdpDevice::boardModelChanged);
    QSignalSpy typeChanged(&record, &SsdpDevice::modelTypeChanged);
    record.setDeviceProp(prop);
    QCOMPARE(propChanged.count(), 1);
    // A number is no name; a missing key leaves the field alone; the USN is
    // copied as written.
    QCOMPARE(record.name(), QString());
    QCOMPARE(record.boardModel(), "M2");
    QCOMPARE(typeChanged.count(), 0);
    QCOMPARE(record.usn(), "uuid:x::urn:y");

    // The same JSON again changes nothing...
    record.setBoardModel("changed elsewhere");
    propChanged.clear();
    nameChanged.clear();
    modelChanged.clear();
    record.setDeviceProp(prop);
    QCOMPARE(propChanged.count(), 0);
    QCOMPARE(record.boardModel(), "changed elsewhere");

    // ...unless forced: the derived fields are recomputed, and only those that
    // differ announce it.
    record.setDeviceProp(prop, true);
    QCOMPARE(propChanged.count(), 0);
    QCOMPARE(record.boardModel(), "M2");
    // The model goes from "changed elsewhere" to M2, one signal; the name is recomputed as empty,
    // which it already was, so none.
    QCOMPARE(modelChanged.count(), 1);
    QCOMPARE(nameChanged.count(), 0);
}

void tst_SsdpDevice::livenessFollowsTheClock()
{
    SsdpDevice record;
    QStringList emitted;
    connect(&record, &SsdpDevice::connectedChanged, this, [&] { emitted << "connectedChanged"; });
    connect(&record, &SsdpDevice::reconnection, this, [&] { emitted << "reconnection"; });

    // Heard from now: connected at the next poll, within 500 ms; silent from
    // then on, disconnected at the first poll past 2000 ms. The polls and two
    // marks share this thread's timers, which fire in the order they came due
    // however late a busy machine runs them: connected before the mark at
    // 600 ms, disconnected before the one at 2600 ms.
    QElapsedTimer clock;
    clock.start();
    record.setUpdateDateTime(QDateTime::currentDateTime());
    // An optional separates a mark that has not fired yet from one that fired and saw false.
    std::optional<bool> connectedAt600;
    std::optional<bool> connectedAt2600;
    QTimer::singleShot(600, Qt::PreciseTimer, this, [&] { connectedAt600 = record.connected(); });
    QTimer::singleShot(2600, Qt::PreciseTimer, this, [&] { connectedAt2600 = record.connected(); });
    // The wait runs the event loop, without which neither the polls nor the marks would fire. The
    // long timeout only allows for a slow machine; the marks are what pin down the timing.
    QTRY_VERIFY_WITH_TIMEOUT(record.connected(), 5000);
    QCOMPARE(emitted, QStringList({"connectedChanged", "reconnection"}));

    QTRY_VERIFY_WITH_TIMEOUT(!record.connected(), 10000);
    // The clock was started before the last-seen time was taken, so it covers the whole silence
    // and shows the record did not drop out early.
    QVERIFY2(clock.elapsed() >= 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(emitted, QStringList({"connectedChanged", "reconnection", "connectedChanged"}));
    // The disconnect can be seen well before 2600 ms, so the test has to wait for the later mark
    // before reading either value.
    QTRY_VERIFY_WITH_TIMEOUT(connectedAt2600.has_value(), 10000);
    QCOMPARE(connectedAt600, std::optional<bool>(true));
    QCOMPARE(connectedAt2600, std::optional<bool>(false));

    // Heard from again.
    record.setUpdateDateTime(QDateTime::currentDateTime());
    QTRY_VERIFY_WITH_TIMEOUT(record.connected(), 5000);
    // The first three entries belong to the earlier on and off cycle; a second contact must
    // announce itself in full again, reconnection included.
    QCOMPARE(emitted.mid(3), QStringList({"connectedChanged", "reconnection"}));
}

void tst_SsdpDevice::hostSameSubnet_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("interfaceName");
    QTest::addColumn<bool>("sameSubnet");

    // The system assigns interface indexes, so this one is looked up when the table is built.
    const int host = DiscoveryLab::hostNetworkInterface().index();
    const QString hostName = DiscoveryLab::hostInterface();
    QTest::newRow("in the subnet of its interface") << "10.77.0.20" << host << QString() << true;
    QTest::newRow("another subnet") << "10.77.1.20" << host << QString() << false;
    QTest::newRow("IPv6 whatever the interfaces") << "fe80::1" << host << QString() << false;
    QTest::newRow("no interface known: all up ones") << "10.77.0.20" << -1 << QString() << true;
    QTest::newRow("by system name") << "10.77.0.20" << -1 << hostName << true;
    QTest::newRow("gone index, unknown name: all up ones") << "10.77.0.20" << 9999 << "nosuch" << true;
    QTest::newRow("loopback is not among them") << "127.0.0.5" << -1 << QString() << false;
    QTest::newRow("the named interface decides") << "127.0.0.5" << -1 << "lo" << true;
}

void tst_SsdpDevice::hostSameSubnet()
{
    QFETCH(QString, address);
    QFETCH(int, index);
    QFETCH(QString, interfaceName);
    QFETCH(bool, sameSubnet);

    SsdpDevice record;
    record.setSrcAddress(QHostAddress(address));
    record.setInterfaceIndex(index);
    record.setInterfaceName(interfaceName);
    // Starting from the opposite of the expected result forces the poll to flip the flag, so rows
    // expecting false prove as much as those expecting true. The second poll finds the same answer
    // and stays silent.
    record.setHostSameSubnet(!sameSubnet);
    QSignalSpy spy(&record, &SsdpDevice::hostSameSubnetChanged);
    record.pollConnectivity();
    QCOMPARE(record.hostSameSubnet(), sameSubnet);
    QCOMPARE(spy.count(), 1);
    record.pollConnectivity();
    QCOMPARE(spy.count(), 1);
}

void tst_SsdpDevice::interfaceHelpers()
{
    // Two up interfaces: a wide 10.0.0.0/8 (with a second subnet) and a narrow
    // 10.1.2.0/24 inside it.
    const QString wide = QStringLiteral("ovwide");
    const QString narrow = QStringLiteral("ovnarrow");
    QVERIFY(DiscoveryLab::ip({"link", "add", wide, "type", "veth", "peer", "name", narrow}));
    // Deleting one end of a veth pair removes the other as well. The guard also runs when a failed
    // check returns early, so the links do not disturb a later lookup.
    auto cleanup = qScopeGuard([&] { DiscoveryLab::ip({"link", "del", wide}); });
    QVERIFY(DiscoveryLab::ip({"addr", "add", "10.0.0.1/8", "dev", wide}));
    QVERIFY(DiscoveryLab::ip({"addr", "add", "172.16.0.1/16", "dev", wide}));
    QVERIFY(DiscoveryLab::ip({"addr", "add", "10.1.2.1/24", "dev", narrow}));
    QVERIFY(DiscoveryLab::ip({"link", "set", wide, "up"}));
    QVERIFY(DiscoveryLab::ip({"link", "set", narrow, "up"}));
    // A QNetworkInterface is a snapshot, so it is taken only after the addresses are assigned and
    // the links are up.
    const QNetworkInterface wideIface = QNetworkInterface::interfaceFromName(wide);
    const QNetworkInterface narrowIface = QNetworkInterface::interfaceFromName(narrow);
    QVERIFY(wideIface.isValid() && narrowIface.isValid());

    const QHostAddress inBoth("10.1.2.3");
    QCOMPARE(Discovery::interfaceForAddress(inBoth).name(), narrow);
    QCOMPARE(Discovery::interfaceForAddress(QHostAddress("10.9.9.9")).name(), wide);
    QVERIFY(!Discovery::interfaceForAddress(QHostAddress("192.0.2.1")).isValid());
    QVERIFY(!Discovery::interfaceForAddress(QHostAddress("fd00::1")).isValid());
    QVERIFY(!Discovery::interfaceForAddress(QHostAddress("127.0.0.1")).isValid());

    QCOMPARE(Discovery::localAddressOn(wideIface, inBoth), QHostAddress("10.0.0.1"));
    QCOMPARE(Discovery::localAddressOn(wideIface, QHostAddress("172.16.5.5")), QHostAddress("172.16.0.1"));
    QCOMPARE(Discovery::localAddressOn(wideIface, QHostAddress("192.0.2.1")), QHostAddress("10.0.0.1"));
    QCOMPARE(Discovery::localAddressOn(wideIface, QHostAddress("fd00::1")), QHostAddress("10.0.0.1"));
    QVERIFY(Discovery::localAddressOn(QNetworkInterface(), inBoth).isNull());

    // The index the datagram came in on wins over the address.
    QString label = "untouched";
    int index = -5;
    QHostAddress local;
    Discovery::resolveInterface(inBoth, wideIface.index(), &label, &index, &local);
    QCOMPARE(label, wide);
    QCOMPARE(index, wideIface.index());
    QCOMPARE(local, QHostAddress("10.0.0.1"));
    // Index 0 means the arrival interface is unknown, so the address decides and the narrower
    // subnet wins, replacing the results of the previous call.
    Discovery::resolveInterface(inBoth, 0, &label, &index, &local);
    QCOMPARE(label, narrow);
    QCOMPARE(local, QHostAddress("10.1.2.1"));
    // Nothing found, nothing written.
    label = "untouched";
    Discovery::resolveInterface(QHostAddress("192.0.2.1"), 0, &label, &index, &local);
    QCOMPARE(label, "untouched");

    // A down interface reaches nothing.
    QVERIFY(DiscoveryLab::ip({"link", "set", narrow, "down"}));
    // With the /24 out of the running, the same address is still covered by the wide interface's
    // /8.
    QCOMPARE(Discovery::interfaceForAddress(inBoth).name(), wide);
}

// Provides a main() with a QCoreApplication, enough for the event loop the timers need and without
// requiring a display.
QTEST_GUILESS_MAIN(tst_SsdpDevice)
#include "tst_ssdpdevice.moc"
