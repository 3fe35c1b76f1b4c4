#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

// A process holding a UDP port.
struct PortOwner
{
    qint64 pid = 0;
    // Empty when the system does not tell.
    QString name;
};

// Finding the processes that hold a local UDP port, and ending them when the
// operator agreed to. The Linux form reads /proc; the Windows form asks the
// system's netstat and tasklist.
namespace UdpPortRelease {

// The processes with a UDP socket bound to port, on any local address.
QSet<qint64> pidsUsingUdpPort(quint16 port);
QString processNameForPid(qint64 pid);
// pidsUsingUdpPort with a name for each.
QList<PortOwner> udpPortOwners(quint16 port);

// The processes that are never ended for a port: this program, its
// ancestors and the system's first processes.
bool isProtectedPid(qint64 pid);

// Ends pid, and only pid (never its children), if it still holds a socket on
// port when asked: first a request to terminate, then, after a grace period,
// a forced end. True once pid no longer holds the port, false when it is
// protected or survives.
bool killPid(qint64 pid, quint16 port);

} // namespace UdpPortRelease
