// Finding and ending the holders of a UDP port, against real processes that
// hold real sockets.

#include "portholderprocess.h"
#include <device/link/udpportrelease.h>

#include <payloadsimprocess.h>

#include <QCoreApplication>
#include <QUdpSocket>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// Each _data slot supplies rows for the slot it is named after, and Qt Test runs that slot once
// per row. The lookups are checked first, since the kill tests use them to judge their results.
class tst_UdpPortRelease : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsTheHolder_data();
    void findsTheHolder();
    void aFreePortHasNoOwner();
    void findsThisProgram();
    void protectedPids_data();
    void protectedPids();
    void killEndsTheHolder_data();
    void killEndsTheHolder();
    void killSparesABystander();
    void killSparesWhatDoesNotHoldThePort();
    void killSparesProtectedProcesses();
    void killLeavesChildrenAlone();
};

void tst_UdpPortRelease::findsTheHolder_data()
{
    QTest::addColumn<QStringList>("options");
    // Whether the socket stands in the way of the link's bind: IPv4, every
    // address, with address reuse.
    QTest::addColumn<bool>("blocks");
    QTest::newRow("IPv4, every address") << QStringList {} << true;
    // The link binds every IPv4 address, loopback included, so a holder on loopback alone is
    // already in its way.
    QTest::newRow("IPv4, loopback") << QStringList {"--loopback"} << true;
    QTest::newRow("IPv4 sharing the port") << QStringList {"--reuse"} << false;
    // An IPv6 socket that is not IPv6-only also takes the port for IPv4, so it blocks just as an
    // IPv4 one does.
    QTest::newRow("IPv6, every address, IPv4 too") << QStringList {"--v6"} << true;
    QTest::newRow("IPv6-only, every address") << QStringList {"--v6only"} << false;
    QTest::newRow("IPv6, loopback") << QStringList {"--v6", "--loopback"} << false;
}

void tst_UdpPortRelease::findsTheHolder()
{
    QFETCH(QStringList, options);
    QFETCH(bool, blocks);
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    QVERIFY(holder.start(port, options));

    // The holder is listed in every row, blocking or not. Comparing whole sets also fails on any
    // extra pid.
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), QSet<qint64> {holder.pid()});
    QCOMPARE(UdpPortRelease::processNameForPid(holder.pid()), QStringLiteral("udpportholder"));
    QCOMPARE(UdpPortRelease::pidsBlockingUdpBind(port), blocks ? QSet<qint64> {holder.pid()} : QSet<qint64> {});
    const QList<PortOwner> owners = UdpPortRelease::udpPortOwners(port);
    // Owners follow the blocking set, not the using set: the IPv6-only holder uses the port yet
    // gives 0 owners.
    QCOMPARE(owners.size(), blocks ? 1 : 0);
    if (blocks) {
        QCOMPARE(owners.first().pid, holder.pid());
        QCOMPARE(owners.first().name, QStringLiteral("udpportholder"));
    }
    // What the table says is what the system does.
    QUdpSocket link;
    // This bind must come after the lookups. Where it succeeds, this program holds the port too
    // and its own pid would join the sets compared above.
    QCOMPARE(link.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint),
             !blocks);
    // A neighbouring port is someone else's business.
    QVERIFY(!UdpPortRelease::pidsUsingUdpPort(quint16(port + 1)).contains(holder.pid()));
}

void tst_UdpPortRelease::aFreePortHasNoOwner()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    QVERIFY(UdpPortRelease::pidsUsingUdpPort(port).isEmpty());
    QVERIFY(UdpPortRelease::udpPortOwners(port).isEmpty());
    // Pid 0 is answered with an empty name.
    QVERIFY(UdpPortRelease::processNameForPid(0).isEmpty());
}

void tst_UdpPortRelease::findsThisProgram()
{
    QUdpSocket socket;
    // Port 0 lets the system pick, so localPort() has the real number only after the bind.
    QVERIFY(socket.bind(QHostAddress::LocalHost, 0));
    // Lookups do not leave out the calling program; sparing it is the job of the kill.
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(socket.localPort()), QSet<qint64> {QCoreApplication::applicationPid()});
    socket.close();
}

void tst_UdpPortRelease::protectedPids_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<bool>("isProtected");
    QTest::newRow("this program") << qint64(::getpid()) << true;
    QTest::newRow("its parent") << qint64(::getppid()) << true;
    QTest::newRow("the first process") << qint64(1) << true;
    // To kill(), 0 means the caller's own process group and -42 means group 42, so neither may
    // pass as an ordinary pid.
    QTest::newRow("zero") << qint64(0) << true;
    QTest::newRow("negative") << qint64(-42) << true;
}

void tst_UdpPortRelease::protectedPids()
{
    QFETCH(qint64, pid);
    QFETCH(bool, isProtected);
    QCOMPARE(UdpPortRelease::isProtectedPid(pid), isProtected);

    // A child of this program is no ancestor.
    PortHolderProcess holder;
    QVERIFY(holder.start(PayloadSimProcess::freeUdpPort()));
    QVERIFY(!UdpPortRelease::isProtectedPid(holder.pid()));
}

void tst_UdpPortRelease::killEndsTheHolder_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("signal");
    QTest::newRow("ends when asked") << QStringList {} << SIGTERM;
    // This holder ignores SIGTERM, so only SIGKILL, which no process can ignore, ends it.
    QTest::newRow("killed after the grace period") << QStringList {"--ignore-term"} << SIGKILL;
    QTest::newRow("IPv6 holder") << QStringList {"--v6"} << SIGTERM;
}

void tst_UdpPortRelease::killEndsTheHolder()
{
    QFETCH(QStringList, options);
    QFETCH(int, signal);
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    QVERIFY(holder.start(port, options));

    QVERIFY(UdpPortRelease::killPid(holder.pid(), port));
    QVERIFY(holder.process().waitForFinished(5000));
    // QProcess reports a process ended by a signal as CrashExit, with the signal number as its
    // exit code: 15 for SIGTERM, 9 for SIGKILL.
    QCOMPARE(holder.process().exitStatus(), QProcess::CrashExit);
    QCOMPARE(holder.process().exitCode(), signal);
    QVERIFY(UdpPortRelease::pidsUsingUdpPort(port).isEmpty());

    QUdpSocket socket;
    // No sharing flags here, so the bind fails if any IPv4 socket is left on the port.
    QVERIFY(socket.bind(QHostAddress::AnyIPv4, port));
}

void tst_UdpPortRelease::killSparesABystander()
{
    // An IPv6-only socket on the port beside the real holder: asked to free
    // the port, it is left alone.
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    QVERIFY(holder.start(port));
    PortHolderProcess bystander;
    QVERIFY(bystander.start(port, {"--v6only"}));
    // The extra parentheses keep the comma between the two pids from splitting the macro's
    // arguments.
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), (QSet<qint64> {holder.pid(), bystander.pid()}));
    QCOMPARE(UdpPortRelease::pidsBlockingUdpBind(port), QSet<qint64> {holder.pid()});

    // The true result comes while the real holder still blocks the port. It says that this pid is
    // not in the way, not that the port is free.
    QVERIFY(UdpPortRelease::killPid(bystander.pid(), port));
    QVERIFY(UdpPortRelease::killPid(holder.pid(), port));
    QVERIFY(holder.process().waitForFinished(5000));
    QVERIFY(bystander.isRunning());
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), QSet<qint64> {bystander.pid()});
}

void tst_UdpPortRelease::killSparesWhatDoesNotHoldThePort()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    const quint16 otherPort = PayloadSimProcess::freeUdpPort();
    // The two ports are picked independently; equal numbers would make the kill below hit the
    // holder rightly.
    QVERIFY(port != otherPort);
    PortHolderProcess holder;
    QVERIFY(holder.start(port));

    // It holds another port: asked to free otherPort, nothing is done to it
    // and otherPort is free anyway.
    QVERIFY(UdpPortRelease::killPid(holder.pid(), otherPort));
    QCOMPARE(UdpPortRelease::pidsUsingUdpPort(port), QSet<qint64> {holder.pid()});
}

void tst_UdpPortRelease::killSparesProtectedProcesses()
{
    // This program holds the port: it is never ended, so the port stays held.
    QUdpSocket socket;
    QVERIFY(socket.bind(QHostAddress::AnyIPv4, 0));
    QVERIFY(!UdpPortRelease::killPid(QCoreApplication::applicationPid(), socket.localPort()));
    // The parent and process 1 do not hold the port, yet the answer is false, unlike the true a
    // bystander gets.
    QVERIFY(!UdpPortRelease::killPid(::getppid(), socket.localPort()));
    QVERIFY(!UdpPortRelease::killPid(1, socket.localPort()));
    QCOMPARE(socket.state(), QAbstractSocket::BoundState);
}

void tst_UdpPortRelease::killLeavesChildrenAlone()
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    PortHolderProcess holder;
    QVERIFY(holder.start(port, {"--child"}));
    // A real child pid is needed first, or the final check would prove nothing.
    QVERIFY(holder.childPid() > 0);
    QVERIFY(holder.childExists());

    QVERIFY(UdpPortRelease::killPid(holder.pid(), port));
    QVERIFY(holder.process().waitForFinished(5000));
    // The child outlives its parent, so the signal must reach the holder alone and not its process
    // tree.
    QVERIFY(holder.childExists());
}

QTEST_MAIN(tst_UdpPortRelease)
#include "tst_udpportrelease.moc"
