#pragma once

#include <QProcess>
#include <QStringList>

// The UDP flooder (tests/peers/udpflood.py) playing a hostile host of the
// payload's network, in the payload's namespace, for as long as the object
// lives or until its time is up.
class UdpFlood
{
public:
    UdpFlood() = default;
    ~UdpFlood();
    UdpFlood(const UdpFlood &) = delete;
    UdpFlood &operator=(const UdpFlood &) = delete;

    // Starts it with ARGUMENTS (see the script) and waits until it sends.
    bool start(const QStringList &arguments);
    // Waits for its time to be up; the datagrams it sent, -1 when it did not
    // end within TIMEOUTMS.
    qint64 waitUntilDone(int timeoutMs);

private:
    QProcess m_process;
    QByteArray m_said;
};
