/*
 * Polls the counters once a second and turns the difference between two readings into rates. The
 * timer calls updateStats(), the answer comes back through countersRead, and addSample() compares
 * it with the stored previous reading. A failed reading leaves that one in place, so the next rate
 * spans the longer gap.
 */
#include "networkmonitor.h"

#include <cmath>

NetworkMonitor::NetworkMonitor(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &NetworkMonitor::updateStats);
    connect(&m_counters, &NetworkCounters::countersRead, this, [this](bool ok, quint64 received, quint64 sent) {
        if (ok)
            addSample(m_clock.elapsed(), received, sent);
    });
    m_timer.start(1000);
    m_clock.start();
}

void NetworkMonitor::updateStats()
{
    m_counters.read();
}

void NetworkMonitor::addSample(qint64 nowMs, quint64 received, quint64 sent)
{
    // A previous count of 0 is treated as no baseline, so nothing is emitted against it.
    if (m_lastSampleMs >= 0 && m_lastReceived != 0 && m_lastSent != 0) {
        const double seconds = double(nowMs - m_lastSampleMs) / 1000.0;
        if (seconds > 0) {
            const auto rate = [seconds](quint64 count, quint64 previous) {
                // A counter that went down gives 0, where the unsigned difference would wrap to a
                // huge value. 3145728 bytes in 2 s give 1.5.
                return count < previous ? 0.0 : std::ldexp(double(count - previous) / seconds, -20);
            };
            Q_EMIT bandwidthUpdated(rate(received, m_lastReceived), rate(sent, m_lastSent));
        }
    }
    m_lastSampleMs = nowMs;
    m_lastReceived = received;
    m_lastSent = sent;
}
