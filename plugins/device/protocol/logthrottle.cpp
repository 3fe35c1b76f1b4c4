#include "logthrottle.h"

#include <QDebug>

LogThrottle::LogThrottle(const QString &text, int intervalMs, QtMsgType type, int burst)
    : m_text(text)
    , m_type(type)
    , m_burst(qMax(1, burst))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    m_timer.callOnTimeout([this] { summarise(); });
}

void LogThrottle::hit(const QString &line)
{
    if (m_timer.isActive() && m_written >= m_burst) {
        ++m_suppressed;
        return;
    }
    write(line);
    ++m_written;
    if (!m_timer.isActive())
        m_timer.start();
}

void LogThrottle::summarise()
{
    m_written = 0;
    if (m_suppressed == 0)
        return;
    write(m_text + QStringLiteral(" (%1 de plus)").arg(m_suppressed));
    m_suppressed = 0;
    // The summary is the first line of the next interval: with a burst of
    // one, a flood costs a line an interval, not two.
    m_written = 1;
    m_timer.start();
}

void LogThrottle::write(const QString &line) const
{
    if (m_type == QtWarningMsg)
        qWarning().noquote() << line;
    else
        qDebug().noquote() << line;
}
