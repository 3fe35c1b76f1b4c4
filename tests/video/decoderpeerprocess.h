#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

// The decoderpeer program (a decoder thread in a process of its own) started
// by a test, with what it has said so far. It shares the test's folders.
class DecoderPeerProcess
{
public:
    explicit DecoderPeerProcess(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DECODERPEER_APP_NAME"), QCoreApplication::applicationName());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(DECODERPEER), arguments);
        m_process.waitForStarted();
    }
    ~DecoderPeerProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }

    // The rest of the newest line that began with `word`; empty before one.
    QString last(const QString &word)
    {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            const QString head = line.section(QLatin1Char(' '), 0, 0);
            m_last[head] = line.section(QLatin1Char(' '), 1);
        }
        return m_last.value(word);
    }

    // Killed at once: no destructor, no trailer, no clean-up of any kind.
    void kill()
    {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }

    // Its standard input closes, and it ends as the program would.
    bool end(int timeoutMs = 10000)
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QHash<QString, QString> m_last;
};
