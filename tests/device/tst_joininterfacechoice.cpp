/*
 * Checks how a network interface and prefix length are picked for a device address. A table of
 * made-up interface lists, built by two small helpers, is fed row by row to the chooser, and the
 * label and prefix it returns are compared with the row's expected values. A separate check reads
 * the host's real interfaces and relies only on the loopback entry being there.
 */
#include <device/requests/joininterfacechoice.h>

#include <QHostAddress>
#include <QTest>

using JoinInterfaceChoice::Ipv4Entry;
using JoinInterfaceChoice::LocalInterface;

Q_DECLARE_METATYPE(QList<LocalInterface>)

namespace {

Ipv4Entry entry(const char *address, int prefixLength)
{
    return {QHostAddress(QLatin1String(address)).toIPv4Address(), prefixLength};
}

// The system name is the label in lower case, so a row can tell a match on the name from a match
// on the label.
LocalInterface iface(const QString &label, int index, QList<Ipv4Entry> ipv4, bool up = true)
{
    return {label, label.toLower(), index, up, ipv4};
}

} // namespace

// Which interface and prefix the network join dialog is opened with, over
// made-up interface tables: the machine's own are whatever the host has.
class TestJoinInterfaceChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choose_data();
    void choose();
    void systemInterfacesHoldLoopback();
};

void TestJoinInterfaceChoice::choose_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("recordedName");
    QTest::addColumn<int>("recordedIndex");
    QTest::addColumn<QList<LocalInterface>>("interfaces");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("prefix");

    const LocalInterface lo = iface(QStringLiteral("lo"), 1, {entry("127.0.0.1", 8)}, false);
    const LocalInterface lan = iface(QStringLiteral("Ethernet"), 2, {entry("192.168.10.20", 24)});
    // Rows list this one ahead of the Ethernet entry, so that taking the first candidate and
    // matching the subnet give different answers.
    const LocalInterface wide = iface(QStringLiteral("Wide"), 3, {entry("10.0.0.2", 8)});
    const LocalInterface twelve = iface(QStringLiteral("Twelve"), 12, {entry("172.16.0.1", 16)});

    QTest::newRow("subnet match wins over the first candidate")
        << "192.168.10.5" << QString() << -1 << QList {lo, wide, lan} << "Ethernet" << 24;
    QTest::newRow("narrowest subnet wins across interfaces")
        << "192.168.10.5" << QString() << -1
        << QList {iface(QStringLiteral("A"), 2, {entry("192.168.10.20", 16)}),
                  iface(QStringLiteral("B"), 3, {entry("192.168.10.21", 24)})}
        << "B" << 24;
    QTest::newRow("tie keeps the earlier interface")
        << "192.168.10.5" << QString() << -1
        << QList {iface(QStringLiteral("A"), 2, {entry("192.168.10.20", 24)}),
                  iface(QStringLiteral("B"), 3, {entry("192.168.10.21", 24)})}
        << "A" << 24;
    QTest::newRow("no subnet holds it: first candidate, prefix 24")
        << "172.20.1.1" << QString() << -1 << QList {lo, wide, lan} << "Wide" << 24;
    QTest::newRow("recorded index names the interface")
        << "192.168.10.5" << QString() << 12 << QList {lan, twelve} << "Twelve" << 24;
    // The name outranks index 12 and is returned even though no interface in the list bears it.
    QTest::newRow("recorded name is shown whatever was found") << "192.168.10.5"
                                                               << "eth9" << 12 << QList {lan, twelve} << "eth9" << 24;
    QTest::newRow("recorded name matches a system name") << "10.1.2.3"
                                                         << "wide" << -1 << QList {lan, wide} << "wide" << 8;
    QTest::newRow("recorded index of no interface falls through to the subnet")
        << "192.168.10.5" << QString() << 40 << QList {wide, lan} << "Ethernet" << 24;
    QTest::newRow("host name: first up interface")
        << "payload.local" << QString() << -1 << QList {lo, wide, lan} << "Wide" << 24;
    QTest::newRow("IPv6 address: first up interface")
        << "fe80::1" << QString() << -1 << QList {lo, lan} << "Ethernet" << 24;
    QTest::newRow("loopback only: nothing chosen") << "192.168.10.5" << QString() << -1 << QList {lo} << "" << 24;
    QTest::newRow("chosen by index, its own subnet gives the prefix")
        << "172.16.4.4" << QString() << 12 << QList {lan, twelve} << "Twelve" << 16;
    QTest::newRow("a /32 entry holds only itself")
        << "192.168.10.5" << QString() << -1
        << QList {iface(QStringLiteral("A"), 2, {entry("192.168.10.5", 32), entry("192.168.10.9", 24)})} << "A" << 32;
}

void TestJoinInterfaceChoice::choose()
{
    QFETCH(QString, device);
    QFETCH(QString, recordedName);
    QFETCH(int, recordedIndex);
    QFETCH(QList<LocalInterface>, interfaces);
    QFETCH(QString, label);
    QFETCH(int, prefix);

    const JoinInterfaceChoice::Choice choice = JoinInterfaceChoice::choose(device, recordedName, recordedIndex,
                                                                           interfaces);
    QCOMPARE(choice.interfaceLabel, label);
    QCOMPARE(choice.prefixLength, prefix);
}

void TestJoinInterfaceChoice::systemInterfacesHoldLoopback()
{
    const QList<LocalInterface> all = JoinInterfaceChoice::systemInterfaces();
    const auto lo = std::find_if(all.cbegin(), all.cend(), [](const LocalInterface &i) { return i.name == "lo"; });
    // A failed check returns from the test here, so the end iterator is never dereferenced below.
    QVERIFY(lo != all.cend());
    QVERIFY(!lo->upAndNotLoopback);
    QVERIFY(lo->index > 0);
}

QTEST_GUILESS_MAIN(TestJoinInterfaceChoice)
#include "tst_joininterfacechoice.moc"
