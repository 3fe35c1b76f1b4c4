#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A peer program that prints "PORT <n>" on its standard output once it
// listens on 127.0.0.1 (the tile server, the geocoding replay), then one line
// per request it answers. It runs for as long as the object lives.
class PortPeer
{
public:
    PortPeer() = default;
    ~PortPeer();
    PortPeer(const PortPeer &) = delete;
    PortPeer &operator=(const PortPeer &) = delete;

    // Starts PROGRAM with ARGUMENTS and waits until it has told its port.
    bool start(const QString &program, const QStringList &arguments);
    // Starts a Python peer script with Debian's interpreter, which has the
    // modules the peers import.
    bool startScript(const QString &script, const QStringList &arguments);
    void stop();

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by PATH.
    QString url(const QString &path = QString()) const;
    // Whether a whole line waits to be taken.
    bool canReadLine() const { return m_process.canReadLine(); }
    // The lines printed since the last call.
    QStringList takeLines();
    // The lines printed since the last call, waiting up to TIMEOUT_MS (the
    // event loop running) until there are at least AT_LEAST: a peer's line
    // comes through a pipe, and may come after the answer it logs.
    QStringList waitLines(int atLeast, int timeoutMs = 10000);

private:
    QProcess m_process;
    int m_port = 0;
};
