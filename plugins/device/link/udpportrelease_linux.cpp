#include "udpportrelease.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// How long a process gets to end on its own before it is killed, and how
// long the kill may take.
constexpr int kTermGraceMs = 1500;
constexpr int kKillWaitMs = 1000;

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc tell no size: readAll reads to the end.
    return file.readAll();
}

// The inodes of the UDP sockets (IPv4 and IPv6) bound to port, from the
// kernel's socket tables: "sl local_address rem_address st ... uid timeout
// inode ...", the local address written as hexadecimal ADDRESS:PORT.
QSet<quint64> udpSocketInodes(quint16 port)
{
    QSet<quint64> inodes;
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        const QList<QByteArray> lines = readProcFile(QString::fromLatin1(table)).split('\n');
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
                inodes.insert(inode);
        }
    }
    return inodes;
}

// Whether one of pid's open descriptors is one of the sockets.
bool holdsAnySocket(qint64 pid, const QSet<quint64> &inodes)
{
    if (inodes.isEmpty())
        return false;
    const QByteArray fdDir = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR *dir = ::opendir(fdDir.constData());
    if (!dir)
        return false;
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
        if (ok && inodes.contains(inode)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool holdsUdpPort(qint64 pid, quint16 port)
{
    return holdsAnySocket(pid, udpSocketInodes(port));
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

int pidfdOpen(qint64 pid)
{
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0u));
}

bool pidfdSignal(int pidfd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0u) == 0;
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
    QSet<qint64> pids;
    const QSet<quint64> inodes = udpSocketInodes(port);
    if (inodes.isEmpty())
        return pids;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (const dirent *entry = ::readdir(proc)) {
        bool ok = false;
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&ok);
        if (ok && pid > 0 && holdsAnySocket(pid, inodes))
            pids.insert(pid);
    }
    ::closedir(proc);
    return pids;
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
        return !holdsUdpPort(pid, port);

    // Each check of /proc is followed by a look at the descriptor: while the
    // process has not ended, /proc/<pid> was that process during the check.
    const auto stillHolds = [&] { return holdsUdpPort(pid, port) && !waitForExit(pidfd, 0); };
    bool released = true;
    if (stillHolds()) {
        const bool ended = pidfdSignal(pidfd, SIGTERM) && waitForExit(pidfd, kTermGraceMs);
        if (!ended && stillHolds())
            released = pidfdSignal(pidfd, SIGKILL) && waitForExit(pidfd, kKillWaitMs);
    }
    ::close(pidfd);
    return released;
}

} // namespace UdpPortRelease
