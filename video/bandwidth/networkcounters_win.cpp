/*
 * Runs netstat as a child process and reports its byte totals when it ends. read() starts the
 * process and returns; a normal end, a failed start or the timeout leads to finishNetstat(), which
 * takes the process out of m_netstat, parses its output and emits the result.
 */
#include "networkcounters.h"

#include <QProcess>
#include <QTimer>

namespace {
// netstat normally answers in a few tens of milliseconds.
constexpr int netstatTimeoutMs = 1500;
} // namespace

NetworkCounters::~NetworkCounters()
{
    if (m_netstat) {
        // Disconnected first, since the wait below can emit finished and would call into an object
        // being destroyed.
        m_netstat->disconnect(this);
        m_netstat->kill();
        m_netstat->waitForFinished(1000);
    }
}

void NetworkCounters::read()
{
    if (m_netstat)
        return;
    m_netstat = new QProcess(this);
    connect(m_netstat, &QProcess::finished, this, [this] { finishNetstat(true); });
    connect(m_netstat, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finishNetstat(false);
    });
    // A netstat that hangs: what it wrote so far is used and it is killed.
    QTimer::singleShot(netstatTimeoutMs, m_netstat, [this] { finishNetstat(true); });
    m_netstat->start(QStringLiteral("netstat"), {QStringLiteral("-e")});
}

void NetworkCounters::finishNetstat(bool started)
{
    QProcess *process = m_netstat;
    if (!process)
        return;
    // Cleared before the signal goes out, so that a slot may start the next reading and a second
    // end of this one returns above.
    m_netstat = nullptr;
    process->disconnect(this);
    quint64 received = 0;
    quint64 sent = 0;
    bool ok = false;
    if (started)
        ok = parseNetstat(QString::fromLocal8Bit(process->readAllStandardOutput()), &received, &sent);
    if (process->state() != QProcess::NotRunning)
        process->kill();
    // Deferred because this can run inside one of the process's own signals.
    process->deleteLater();
    Q_EMIT countersRead(ok, received, sent);
}
