/*
 * Measures two costs of a test stretch: memory, from the kernel's figures in /proc, and event-loop
 * holds, from a periodic timer. PeakMemory takes its baseline when constructed and reads the peak
 * on demand. StallMeter needs start() first, then compares each timer turn with the one before.
 */
#include "resourcemeter.h"

#include <QFile>

#include <QRegularExpression>
#include <algorithm>
#include <ctime>

namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes; 0 when the
// system gives none.
qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Multiline lets ^ match at the field's own line. "VmRSS:  2048 kB" captures 2048 and gives
    // 2097152 bytes.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)\\s*kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : 0;
}

} // namespace

PeakMemory::PeakMemory()
{
    // "5" resets the peak resident size to the present one.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    m_peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    clear.close();
    // Read after the reset, so growth is measured from the size the peak was brought back to.
    m_start = residentBytes();
}

qint64 PeakMemory::residentBytes()
{
    return statusBytes("VmRSS");
}

qint64 PeakMemory::peakBytes() const
{
    // Without the reset, the peak may be older than the stretch: it then
    // overstates what the stretch cost, never understates it.
    return std::max(statusBytes("VmHWM"), residentBytes());
}

QString PeakMemory::report(const QString &what) const
{
    return QStringLiteral("%1: resident %2 MiB at the start, peak %3 MiB, growth %4 MiB%5")
        .arg(what)
        .arg(double(m_start) / (1 << 20), 0, 'f', 1)
        .arg(double(peakBytes()) / (1 << 20), 0, 'f', 1)
        .arg(double(peakGrowth()) / (1 << 20), 0, 'f', 1)
        .arg(m_peakReset ? QString() : QStringLiteral(" (peak not reset: an upper bound)"));
}

StallMeter::StallMeter(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StallMeter::tick);
}

void StallMeter::start()
{
    m_longestWallNs = 0;
    m_longestCpuNs = 0;
    m_clock.start();
    m_lastWall = 0;
    // The thread's processor clock does not restart with m_clock, so its present reading is the
    // baseline.
    m_lastCpu = threadCpuNs();
    m_timer.start();
}

void StallMeter::stop()
{
    // Counts the stretch since the last turn, which a hold just before stop() would otherwise
    // leave out.
    tick();
    m_timer.stop();
}

void StallMeter::tick()
{
    const qint64 wall = m_clock.nsecsElapsed();
    const qint64 cpu = threadCpuNs();
    // The timer's own interval is no delay: a 12 ms gap counts as 7 ms. A turn after 2 ms gives -3
    // ms, which the maximum drops. Processor time needs no such deduction, as an idle wait uses
    // next to none.
    m_longestWallNs = std::max(m_longestWallNs, wall - m_lastWall - qint64(intervalMs) * 1'000'000);
    m_longestCpuNs = std::max(m_longestCpuNs, cpu - m_lastCpu);
    m_lastWall = wall;
    m_lastCpu = cpu;
}

qint64 StallMeter::threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QString StallMeter::report(const QString &what) const
{
    return QStringLiteral("%1: longest event-loop hold %2 ms of processor time (longest wall-clock gap %3 ms)")
        .arg(what)
        .arg(longestHoldMs())
        .arg(longestWallGapMs());
}
