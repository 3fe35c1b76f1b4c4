#pragma once

#include <QProcess>
#include <QStringList>

// A foreign process holding a UDP port (tests/peers/udpportholder), started
// by a test and ended by it when the test has not.
class PortHolderProcess
{
public:
    PortHolderProcess();
    ~PortHolderProcess();

    // Starts the holder and waits until it holds the port.
    bool start(quint16 port, const QStringList &options = {});

    qint64 pid() const { return m_pid; }
    // The idle child started with --child, 0 otherwise.
    qint64 childPid() const { return m_childPid; }
    QProcess &process() { return m_process; }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Whether the child started with --child still exists.
    bool childExists() const;

private:
    QProcess m_process;
    qint64 m_pid = 0;
    qint64 m_childPid = 0;
};
