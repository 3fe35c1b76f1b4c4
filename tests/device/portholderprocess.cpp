#include "portholderprocess.h"

#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/types.h>

PortHolderProcess::PortHolderProcess()
{
    m_process.setProgram(QStringLiteral(UDPPORTHOLDER_PATH));
}

PortHolderProcess::~PortHolderProcess()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    // The child is an orphan now: it is ours to end, by its id.
    if (childExists())
        ::kill(pid_t(m_childPid), SIGKILL);
}

bool PortHolderProcess::start(quint16 port, const QStringList &options)
{
    m_process.setArguments(QStringList {QString::number(port)} + options);
    m_process.start();
    // Bounds for a busy machine: the holder goes on as soon as it is ready.
    if (!m_process.waitForStarted(30000))
        return false;
    QByteArray line;
    const bool ready = QTest::qWaitFor(
        [&] {
            line += m_process.readAllStandardOutput();
            return line.contains('\n') || m_process.state() == QProcess::NotRunning;
        },
        30000);
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (!ready || words.value(0) != "ready")
        return false;
    m_pid = words.value(1).toLongLong();
    m_childPid = words.value(2).toLongLong();
    return m_pid == m_process.processId();
}

bool PortHolderProcess::childExists() const
{
    if (m_childPid <= 0)
        return false;
    // A zombie has ended: only its parent has yet to collect it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_childPid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    const QByteArray rest = text.mid(close + 1).trimmed();
    return close > 0 && !rest.isEmpty() && rest.at(0) != 'Z';
}
