#include "logthrottle.h"

#include <QDebug>

LogThrottle::LogThrottle(const QString &text, int intervalMs)
    : m_text(text)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    m_timer.callOnTimeout([this] { summarise(); });
}

void LogThrottle::hit(const QString &line)
{
    if (m_timer.isActive()) {
        ++m_suppressed;
        return;
    }
    qDebug().noquote() << line;
    m_timer.start();
}

void LogThrottle::summarise()
{
    if (m_suppressed == 0)
        return;
    qDebug().noquote() << m_text << QStringLiteral("(%1 de plus)").arg(m_suppressed);
    m_suppressed = 0;
    m_timer.start();
}
