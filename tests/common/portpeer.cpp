/*
 * Runs a peer process and talks to it through its standard output. The first line gives the port;
 * what follows is left in the pipe for takeLines() and waitLines(). Waiting here turns the event
 * loop, so the test's own work goes on meanwhile.
 */
#include "portpeer.h"

#include <QDeadlineTimer>
#include <QTest>

PortPeer::~PortPeer()
{
    stop();
}

bool PortPeer::start(const QString &program, const QStringList &arguments)
{
    stop();
    m_process.start(program, arguments);
    if (!m_process.waitForStarted())
        return false;
    // An early exit ends the wait too; with no line printed, the prefix check below then fails.
    if (!QTest::qWaitFor([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                         20000))
        return false;
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT "))
        return false;
    // "PORT 8080" gives 8080; text that is no number gives 0 and so a failed start.
    m_port = line.mid(5).toInt();
    return m_port > 0;
}

bool PortPeer::startScript(const QString &script, const QStringList &arguments)
{
    return start(QStringLiteral("/usr/bin/python3"), QStringList {script} + arguments);
}

void PortPeer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
    m_port = 0;
}

QString PortPeer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}

QStringList PortPeer::takeLines()
{
    QStringList lines;
    // A line still without its newline stays buffered for a later call.
    while (m_process.canReadLine())
        lines.append(QString::fromUtf8(m_process.readLine().trimmed()));
    return lines;
}

QStringList PortPeer::waitLines(int atLeast, int timeoutMs)
{
    QStringList lines;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        lines += takeLines();
        if (lines.size() >= atLeast || deadline.hasExpired())
            return lines;
        // The event loop keeps running: the requests may still be on their way out.
        QTest::qWait(10);
    }
}
