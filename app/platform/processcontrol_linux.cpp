#include "processcontrol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString procPath(qint64 pid, const char *entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

// The state letter of /proc/<pid>/stat, or 0 when the process is gone. The
// command name in parentheses may hold spaces and parentheses itself: the
// state follows the last closing one.
char processState(qint64 pid)
{
    QFile stat(procPath(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return 0;
    return line.at(close + 2);
}

// The real and effective user ids of the "Uid:" line of /proc/<pid>/status.
bool processUsers(qint64 pid, uid_t *real, uid_t *effective)
{
    QFile status(procPath(pid, "status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // Files of /proc report a size of 0: read them to their end, not by size.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        if (fields.size() < 2)
            return false;
        bool okReal = false;
        bool okEffective = false;
        *real = static_cast<uid_t>(fields.at(0).toUInt(&okReal));
        *effective = static_cast<uid_t>(fields.at(1).toUInt(&okEffective));
        return okReal && okEffective;
    }
    return false;
}

// The executable file of a process. A program replaced on disk while it runs
// reads as "<path> (deleted)": it is still the same program.
QString executableOf(const QString &exeLink)
{
    QString target = QFileInfo(exeLink).symLinkTarget();
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

bool sameProgramAndUser(qint64 pid)
{
    uid_t real = 0;
    uid_t effective = 0;
    if (!processUsers(pid, &real, &effective) || real != getuid() || effective != geteuid())
        return false;
    const QString theirs = executableOf(procPath(pid, "exe"));
    const QString ours = executableOf(QStringLiteral("/proc/self/exe"));
    return !theirs.isEmpty() && theirs == ours;
}

bool ended(char state)
{
    return state == 0 || state == 'Z' || state == 'X' || state == 'x';
}

int pidfdOpen(qint64 pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#else
    Q_UNUSED(pid);
    errno = ENOSYS;
    return -1;
#endif
}

bool pidfdKill(int pidfd)
{
#ifdef SYS_pidfd_send_signal
    return syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0) == 0;
#else
    Q_UNUSED(pidfd);
    return false;
#endif
}

// Without process descriptors (kernels before 5.3) the state file is polled.
bool waitByPolling(qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!ended(processState(pid))) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        ::usleep(10000);
    }
    return true;
}

} // namespace

bool ProcessControl::isRunning(qint64 pid)
{
    return pid > 0 && !ended(processState(pid));
}

bool ProcessControl::isThisProgramOfThisUser(qint64 pid)
{
    return pid > 0 && pid != getpid() && sameProgramAndUser(pid);
}

bool ProcessControl::terminate(qint64 pid, int timeoutMs)
{
    if (pid <= 0 || pid == getpid())
        return false;

    // A process descriptor names this one process for good: should the
    // process end and its number be reused between the check and the
    // signal, the signal fails instead of reaching a stranger.
    const int pidfd = pidfdOpen(pid);
    if (pidfd < 0) {
        if (errno != ENOSYS || !sameProgramAndUser(pid) || ::kill(static_cast<pid_t>(pid), SIGKILL) != 0)
            return false;
        return waitByPolling(pid, timeoutMs);
    }

    bool done = false;
    if (sameProgramAndUser(pid) && pidfdKill(pidfd)) {
        pollfd watch {pidfd, POLLIN, 0};
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const int left = qMax(0, timeoutMs - static_cast<int>(clock.elapsed()));
            const int ready = ::poll(&watch, 1, left);
            if (ready > 0) {
                done = true;
                break;
            }
            if (ready == 0 || errno != EINTR)
                break;
        }
    }
    ::close(pidfd);
    return done;
}

bool ProcessControl::peerIsThisUser(qintptr socketDescriptor)
{
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}
