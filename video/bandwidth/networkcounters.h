#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;

// The machine's total received and sent byte counts over every interface
// but loopback, read without blocking the caller's thread: the kernel's
// interface counters on Linux, the output of "netstat -e" on Windows.
class NetworkCounters : public QObject
{
    Q_OBJECT

public:
    explicit NetworkCounters(QObject *parent = nullptr);
    ~NetworkCounters() override;

    // Starts one reading; countersRead follows, at once or when the reading
    // ends. While one reading runs, another is not started.
    void read();

    // The "Bytes" (or "Octets") line of "netstat -e": received, then sent.
    static bool parseNetstat(const QString &text, quint64 *received, quint64 *sent);
    // The sums over the interfaces of /proc/net/dev, loopback left out.
    static bool parseProcNetDev(const QByteArray &text, quint64 *received, quint64 *sent);

Q_SIGNALS:
    void countersRead(bool ok, quint64 received, quint64 sent);

private:
#ifdef Q_OS_WIN
    void finishNetstat(bool started);
    QProcess *m_netstat = nullptr;
#endif
};
