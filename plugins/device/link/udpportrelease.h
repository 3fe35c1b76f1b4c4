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
//
// Only a process whose socket really stands in the way of the link's bind
// (IPv4, every address, with address reuse) is a holder the link may end: a
// socket that shares the port, or an IPv6 socket that takes no IPv4 traffic,
// is a bystander.
namespace UdpPortRelease {

// The processes with a UDP socket bound to port, on any local address.
QSet<qint64> pidsUsingUdpPort(quint16 port);
// Those of them whose socket stands in the way of the link's bind.
QSet<qint64> pidsBlockingUdpBind(quint16 port);
QString processNameForPid(qint64 pid);
// pidsBlockingUdpBind with a name for each.
QList<PortOwner> udpPortOwners(quint16 port);

// The processes that are never ended for a port: this program, its
// ancestors and the system's first processes.
bool isProtectedPid(qint64 pid);

// Ends pid, and only pid (never its children), if a socket of it still
// stands in the way of the link's bind on port when asked (checked again
// before each step): first a request to terminate, then, after a grace
// period, a forced end. True once pid no longer blocks the port, false when
// it is protected or survives.
bool killPid(qint64 pid, quint16 port);

} // namespace UdpPortRelease
