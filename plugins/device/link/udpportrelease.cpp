/*
 * Pairs each process that blocks the link's bind with its name, in no particular order.
 */
#include "udpportrelease.h"

namespace UdpPortRelease {

QList<PortOwner> udpPortOwners(quint16 port)
{
    QList<PortOwner> owners;
    const QSet<qint64> pids = pidsBlockingUdpBind(port);
    for (const qint64 pid : pids)
        owners.append({pid, processNameForPid(pid)});
    return owners;
}

} // namespace UdpPortRelease
