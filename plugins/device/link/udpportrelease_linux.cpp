#include "udpportrelease.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// How long a process gets to end on its own before it is killed, and how
// long the kill may take.
constexpr int kTermGraceMs = 1500;
constexpr int kKillWaitMs = 1000;

// A UDP socket bound to the port, as the kernel's socket tables tell it.
struct BoundSocket
{
    bool ipv6 = false;
    // An IPv6 socket on the any-address or on an IPv4-mapped one: the only
    // kinds that can take IPv4 traffic, unless they are IPv6-only.
    bool mayTakeIpv4 = false;
};

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc tell no size: readAll reads to the end.
    return file.readAll();
}

// An IPv6 address as /proc/net/udp6 writes it: four 32-bit words in
// hexadecimal, each in the machine's byte order. ::, and ::ffff:a.b.c.d,
// whatever the byte order, have zero words first and the mapped marker
// (all ones in its low half) third.
bool mayTakeIpv4(const QByteArray &hexAddress)
{
    if (hexAddress.size() != 32)
        return false;
    if (hexAddress.left(16) != QByteArray(16, '0'))
        return false;
    const QByteArray third = hexAddress.mid(16, 8);
    if (third == "00000000")
        return hexAddress.right(8) == "00000000";
    return third == "FFFF0000" || third == "0000FFFF";
}

// The UDP sockets (IPv4 and IPv6) bound to port, by inode, from the kernel's
// socket tables: "sl local_address rem_address st ... uid timeout inode ...",
// the local address written as hexadecimal ADDRESS:PORT.
QHash<quint64, BoundSocket> udpSockets(quint16 port)
{
    QHash<quint64, BoundSocket> sockets;
    for (const bool ipv6 : {false, true}) {
        const QList<QByteArray> lines =
            readProcFile(QString::fromLatin1(ipv6 ? "/proc/net/udp6" : "/proc/net/udp")).split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
            if (fields.size() < 10)
                continue;
            const QByteArray &local = fields.at(1);
            const qsizetype colon = local.lastIndexOf(':');
            if (colon < 0)
                continue;
            bool portOk = false;
            const uint localPort = local.mid(colon + 1).toUInt(&portOk, 16);
            if (!portOk || localPort != port)
                continue;
            bool inodeOk = false;
            const quint64 inode = fields.at(9).toULongLong(&inodeOk);
            if (inodeOk && inode != 0)
                sockets.insert(inode, {ipv6, ipv6 && mayTakeIpv4(local.left(colon))});
        }
    }
    return sockets;
}

int pidfdOpen(qint64 pid)
{
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0u));
}

bool pidfdSignal(int pidfd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0u) == 0;
}

bool intOption(int fd, int level, int option, bool fallback)
{
    int value = 0;
    socklen_t size = sizeof value;
    if (::getsockopt(fd, level, option, &value, &size) != 0)
        return fallback;
    return value != 0;
}

// Whether the socket stands in the way of the link's bind, which is IPv4, on
// every address, with address reuse. It does unless it shares the port too
// (address reuse on both sides lets UDP sockets share it), or it is an IPv6
// socket that takes no IPv4 traffic (IPv6-only, or bound to a plain IPv6
// address). What the tables tell is the address; the options are read on a
// copy of the holder's descriptor when the system lets us have one, and
// taken at their defaults otherwise.
bool blocksLinkBind(const BoundSocket &socket, int pidfd, int fd)
{
    if (socket.ipv6 && !socket.mayTakeIpv4)
        return false;
    const int copy = pidfd >= 0 ? int(::syscall(SYS_pidfd_getfd, pidfd, fd, 0u)) : -1;
    if (copy < 0)
        return true;
    bool blocks = !intOption(copy, SOL_SOCKET, SO_REUSEADDR, false);
    if (blocks && socket.ipv6)
        blocks = !intOption(copy, IPPROTO_IPV6, IPV6_V6ONLY, false);
    ::close(copy);
    return blocks;
}

// Whether one of pid's open descriptors is one of the sockets that, when
// blockingOnly, stands in the way of the link's bind.
bool holdsAnySocket(qint64 pid, const QHash<quint64, BoundSocket> &sockets, bool blockingOnly)
{
    if (sockets.isEmpty())
        return false;
    const QByteArray fdDir = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR *dir = ::opendir(fdDir.constData());
    if (!dir)
        return false;
    const int pidfd = blockingOnly ? pidfdOpen(pid) : -1;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray link = fdDir + '/' + entry->d_name;
        char target[64];
        const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
        if (n <= 0)
            continue;
        const QByteArray text(target, n);
        if (!text.startsWith("socket:[") || !text.endsWith(']'))
            continue;
        bool ok = false;
        const quint64 inode = text.mid(8, text.size() - 9).toULongLong(&ok);
        const auto socket = ok ? sockets.constFind(inode) : sockets.cend();
        if (socket == sockets.cend())
            continue;
        if (!blockingOnly || blocksLinkBind(*socket, pidfd, QByteArray(entry->d_name).toInt())) {
            found = true;
            break;
        }
    }
    if (pidfd >= 0)
        ::close(pidfd);
    ::closedir(dir);
    return found;
}

QSet<qint64> pidsHolding(quint16 port, bool blockingOnly)
{
    QSet<qint64> pids;
    const QHash<quint64, BoundSocket> sockets = udpSockets(port);
    if (sockets.isEmpty())
        return pids;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (const dirent *entry = ::readdir(proc)) {
        bool ok = false;
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&ok);
        if (ok && pid > 0 && holdsAnySocket(pid, sockets, blockingOnly))
            pids.insert(pid);
    }
    ::closedir(proc);
    return pids;
}

bool blocksPort(qint64 pid, quint16 port)
{
    return holdsAnySocket(pid, udpSockets(port), true);
}

// The parent of pid from /proc/<pid>/stat ("pid (comm) state ppid ..."; the
// command name may itself hold blanks and parentheses); 0 when unknown.
qint64 parentPid(qint64 pid)
{
    const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields.at(1).toLongLong();
}

// Waits until the process behind pidfd has ended (a zombie has ended too:
// it holds no descriptor any more).
bool waitForExit(int pidfd, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        pollfd fd {pidfd, POLLIN, 0};
        const int ready = ::poll(&fd, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

namespace UdpPortRelease {

QSet<qint64> pidsUsingUdpPort(quint16 port)
{
    return pidsHolding(port, false);
}

QSet<qint64> pidsBlockingUdpBind(quint16 port)
{
    return pidsHolding(port, true);
}

QString processNameForPid(qint64 pid)
{
    return QString::fromLocal8Bit(readProcFile(QStringLiteral("/proc/%1/comm").arg(pid))).trimmed();
}

bool isProtectedPid(qint64 pid)
{
    if (pid <= 1)
        return true;
    qint64 ancestor = ::getpid();
    // The chain ends at the first process; the bound guards against a chain
    // that changes while it is read.
    for (int depth = 0; ancestor > 0 && depth < 4096; ++depth) {
        if (ancestor == pid)
            return true;
        ancestor = parentPid(ancestor);
    }
    return false;
}

bool killPid(qint64 pid, quint16 port)
{
    if (isProtectedPid(pid))
        return false;

    // The descriptor names this very process from now on, even if its id is
    // reused by another one meanwhile.
    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0)
        return !blocksPort(pid, port);

    // Each check of /proc is followed by a look at the descriptor: while the
    // process has not ended, /proc/<pid> was that process during the check.
    // A process whose sockets no longer stand in the way is left alone.
    const auto stillBlocks = [&] { return blocksPort(pid, port) && !waitForExit(pidfd, 0); };
    bool released = true;
    if (stillBlocks()) {
        const bool ended = pidfdSignal(pidfd, SIGTERM) && waitForExit(pidfd, kTermGraceMs);
        if (!ended && stillBlocks())
            released = pidfdSignal(pidfd, SIGKILL) && waitForExit(pidfd, kKillWaitMs);
    }
    ::close(pidfd);
    return released;
}

} // namespace UdpPortRelease
