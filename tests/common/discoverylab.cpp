/*
 * Gives discovery tests their network surroundings: names and addresses come from environment
 * variables, and interfaces are changed by running the ip program. A test asks refusal() first,
 * since the other functions do not check which namespace they run in. The functions that change
 * links, addresses or routes all end in run(), which blocks until ip has finished and turns a
 * failure into a logged message and false. Interface state and group memberships are read afresh
 * from the system at each call, and only the path of ip is kept.
 */
#include "discoverylab.h"

#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

namespace DiscoveryLab {

namespace {

// A variable that is not set gives an empty string, which refusal() relies on.
QString env(const char *name)
{
    return qEnvironmentVariable(name);
}

bool run(const QStringList &args)
{
    QProcess process;
    process.start(ipProgram(), args);
    // A program that cannot start, one that runs over 10 seconds, a crash and a nonzero exit code
    // all count as failure. The exit code means something only after a normal exit, so that is
    // tested first.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << "ip" << args.join(QLatin1Char(' '))
                             << "failed:" << QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

} // namespace

QString ipProgram()
{
    // With directories given, findExecutable() looks in those alone and not in PATH. The result is
    // empty when none of them has ip, and it is looked up once per process.
    static const QString path = QStandardPaths::findExecutable(
        QStringLiteral("ip"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
    return path;
}

QStringList inPayloadNamespace(const QStringList &command)
{
    return QStringList {QStringLiteral("netns"), QStringLiteral("exec"), payloadNamespace()} + command;
}

QString refusal()
{
    const QString ns = hostNamespace();
    if (ns.isEmpty())
        return QStringLiteral(
            "discovery multicasts on every interface: run this test through "
            "tools/netns-run.sh (CTest does), never in the machine's own network namespace");
    struct stat own;
    struct stat made;
    // A named namespace is a file under /run/netns. It and /proc/self/ns/net have the same device
    // and inode exactly when this process is inside it. The variable alone proves nothing, as a
    // process outside could have inherited it. A failed stat() also counts as being outside.
    const QByteArray madePath = QByteArrayLiteral("/run/netns/") + ns.toLocal8Bit();
    if (stat("/proc/self/ns/net", &own) != 0 || stat(madePath.constData(), &made) != 0 || own.st_dev != made.st_dev
        || own.st_ino != made.st_ino)
        return QStringLiteral("this process is not inside the network namespace %1 that netns-run.sh made").arg(ns);
    if (ipProgram().isEmpty())
        return QStringLiteral("the ip program is missing");
    return QString();
}

QString hostNamespace()
{
    return env("ORVANTA_NETNS");
}
QString payloadNamespace()
{
    return env("ORVANTA_PAYLOAD_NETNS");
}
QString hostInterface()
{
    return env("ORVANTA_NETNS_HOST_IF");
}
QString hostAddress()
{
    return env("ORVANTA_NETNS_HOST_IP");
}
QString payloadInterface()
{
    return env("ORVANTA_NETNS_PAYLOAD_IF");
}
QString payloadAddress()
{
    return env("ORVANTA_NETNS_PAYLOAD_IP");
}

QNetworkInterface hostNetworkInterface()
{
    return QNetworkInterface::interfaceFromName(hostInterface());
}

bool ip(const QStringList &args)
{
    return run(args);
}

bool payloadIp(const QStringList &args)
{
    // -n is an option of ip itself, so it must come before the object and its command.
    return run(QStringList {QStringLiteral("-n"), payloadNamespace()} + args);
}

bool setHostLink(bool up)
{
    if (!ip({QStringLiteral("link"), QStringLiteral("set"), hostInterface(),
             up ? QStringLiteral("up") : QStringLiteral("down")}))
        return false;
    if (!up)
        return true;
    // "replace" works whether or not the route exists, so raising a link that is already up does
    // not fail here.
    return ip({QStringLiteral("route"), QStringLiteral("replace"), QStringLiteral("224.0.0.0/4"), QStringLiteral("dev"),
               hostInterface()});
}

bool addInterface(const QString &name, InterfaceKind kind)
{
    // The other end is named after the first: "test0" gets "test0p". Linux allows 15 characters in
    // an interface name, so `name` may have at most 14.
    const QString peer = name + QStringLiteral("p");
    if (!ip({QStringLiteral("link"), QStringLiteral("add"), name, QStringLiteral("type"), QStringLiteral("veth"),
             QStringLiteral("peer"), QStringLiteral("name"), peer}))
        return false;
    bool ok = true;
    switch (kind) {
    case InterfaceKind::UpNotRunning:
        // Up, with an address, but its other end is down: no carrier.
        ok = ip({QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.91.0.1/24"), QStringLiteral("dev"),
                 name})
             && ip({QStringLiteral("link"), QStringLiteral("set"), name, QStringLiteral("up")});
        break;
    case InterfaceKind::LinkLocalOnly:
        ok = ip({QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("169.254.7.1/16"), QStringLiteral("dev"),
                 name})
             && ip({QStringLiteral("link"), QStringLiteral("set"), peer, QStringLiteral("up")})
             && ip({QStringLiteral("link"), QStringLiteral("set"), name, QStringLiteral("up")});
        break;
    case InterfaceKind::Ipv6Only:
        // nodad skips duplicate address detection, so the address is usable at once instead of
        // staying tentative for a while.
        ok = ip({QStringLiteral("-6"), QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("fd00:91::1/64"),
                 QStringLiteral("dev"), name, QStringLiteral("nodad")})
             && ip({QStringLiteral("link"), QStringLiteral("set"), peer, QStringLiteral("up")})
             && ip({QStringLiteral("link"), QStringLiteral("set"), name, QStringLiteral("up")});
        break;
    case InterfaceKind::Down:
        // The interface gets an address but is never raised, so being down is what sets it apart.
        ok = ip({QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.92.0.1/24"), QStringLiteral("dev"),
                 name});
        break;
    }
    if (!ok)
        return false;
    // A veth pair whose both ends are up gets its carrier a moment later;
    // the kinds that must be running are only handed over once they are.
    if (kind == InterfaceKind::LinkLocalOnly || kind == InterfaceKind::Ipv6Only) {
        // A QNetworkInterface is a snapshot, so each poll looks the name up again to see the flag
        // change.
        return QTest::qWaitFor(
            [&] { return QNetworkInterface::interfaceFromName(name).flags().testFlag(QNetworkInterface::IsRunning); },
            5000);
    }
    return true;
}

bool removeInterface(const QString &name)
{
    // Deleting one end of a veth pair removes the other with it.
    return ip({QStringLiteral("link"), QStringLiteral("del"), name});
}

QStringList joinedGroups(const QString &interfaceName)
{
    QFile file(QStringLiteral("/proc/net/igmp"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A device line ("2\tovh0      :     2      V3") is followed by one
    // indented line per group, in hex as the kernel holds it in memory.
    QStringList groups;
    bool inDevice = false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.at(0) != '\t') {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // The example line splits into "2", "ovh0", ":", "2", "V3", so the name is field 1.
            // Group lines are kept until the next device line.
            inDevice = fields.size() > 1 && fields.at(1) == interfaceName.toLatin1();
            continue;
        }
        if (!inDevice)
            continue;
        bool ok = false;
        // The lowest byte is the first part of the address on a little-endian machine: 010000E0
        // gives E0, 00, 00, 01, that is 224.0.0.1.
        const quint32 raw = line.simplified().split(' ').value(0).toUInt(&ok, 16);
        if (ok)
            groups << QStringLiteral("%1.%2.%3.%4")
                          .arg(raw & 0xFF)
                          .arg((raw >> 8) & 0xFF)
                          .arg((raw >> 16) & 0xFF)
                          .arg((raw >> 24) & 0xFF);
    }
    return groups;
}

QString peerScript()
{
    // The source directory is compiled in, so the script is found from whatever directory the test
    // runs in.
    return QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/discoverypeer.py");
}

QStringList floodCommand(const QStringList &arguments)
{
    return inPayloadNamespace(
        QStringList {QStringLiteral("/usr/bin/python3"), QStringLiteral(ORVANTA_SOURCE_DIR "/tests/peers/udpflood.py")}
        + arguments);
}

} // namespace DiscoveryLab
