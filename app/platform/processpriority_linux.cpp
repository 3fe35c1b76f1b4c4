#include "processpriority.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Linux has no priority classes: a thread's nice value is its priority, and a
// new thread starts with the nice value of the thread that creates it. The
// program never asks for a real-time policy: a busy real-time thread can
// starve the whole machine, which a raised nice value cannot.

namespace {

// The process as a whole: every thread it has, which at start-up is the main
// thread alone; the threads it makes later inherit the value from it.
constexpr int processNice = -10;
// The main thread above the process's other threads.
constexpr int mainThreadNice = -15;

bool setThreadNice(pid_t tid, int nice)
{
    errno = 0;
    return setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) == 0;
}

} // namespace

bool ProcessPriority::raiseProcess()
{
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (tasks.isEmpty())
        return setThreadNice(static_cast<pid_t>(syscall(SYS_gettid)), processNice);
    bool all = true;
    for (const QString &task : tasks)
        all = setThreadNice(static_cast<pid_t>(task.toInt()), processNice) && all;
    return all;
}

bool ProcessPriority::raiseCurrentThread()
{
    return setThreadNice(static_cast<pid_t>(syscall(SYS_gettid)), mainThreadNice);
}

// The kernel delays a thread's timer wake-ups by its timer slack so that it
// can batch them and save power; a slack of one nanosecond switches that off.
// New threads inherit the slack of the thread that creates them.
bool ProcessPriority::disableThreadPowerThrottling()
{
    return prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
}

bool ProcessPriority::disableProcessPowerThrottling()
{
    // The process's own file sets the slack of its main thread, from which
    // every later thread descends.
    QFile slack(QStringLiteral("/proc/self/timerslack_ns"));
    if (!slack.open(QIODevice::WriteOnly))
        return false;
    return slack.write("1\n") > 0;
}
