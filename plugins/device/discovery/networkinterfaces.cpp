/*
 * Answers questions about this machine's network interfaces for discovery: which one reaches a
 * device, which local address faces it, and where multicast can be joined. The subnet checks rest
 * on subnetHolds and work on IPv4 only. resolveInterface combines interfaceForAddress,
 * interfaceLabel and localAddressOn into one lookup. Interfaces are read from the system again on
 * each call, so results follow the network as it changes.
 */
#include "networkinterfaces.h"

#include <QSet>

#include "ssdpdevice.h"

namespace Discovery {

namespace {

bool isIpv4Entry(const QNetworkAddressEntry &entry)
{
    return entry.ip().protocol() == QAbstractSocket::IPv4Protocol;
}

bool hasUsablePrefix(const QNetworkAddressEntry &entry)
{
    const int prefix = entry.prefixLength();
    // An unknown prefix length is reported as -1, and a length of 0 would match every address;
    // neither says anything about a subnet.
    return prefix >= 1 && prefix <= 32;
}

bool entryContains(const QNetworkAddressEntry &entry, const QHostAddress &address)
{
    return subnetHolds(entry.ip().toIPv4Address(), entry.prefixLength(), address.toIPv4Address());
}

} // namespace

std::optional<QHostAddress> parsedIpv4(const QString &text)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    return address;
}

bool subnetHolds(quint32 address, int prefixLength, quint32 peer)
{
    if (prefixLength < 1 || prefixLength > 32)
        return false;
    const quint32 mask = prefixLength >= 32 ? 0xFFFFFFFFu : 0xFFFFFFFFu << (32 - prefixLength);
    return (address & mask) == (peer & mask);
}

QString interfaceLabel(const QNetworkInterface &iface)
{
    const QString human = iface.humanReadableName();
    return human.isEmpty() ? iface.name() : human;
}

bool isOnSameSubnet(const SsdpDevice &record, const QNetworkInterface &iface)
{
    const QHostAddress address = record.srcAddress();
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries) {
        if (isIpv4Entry(entry) && hasUsablePrefix(entry) && entryContains(entry, address))
            return true;
    }
    return false;
}

QNetworkInterface interfaceForAddress(const QHostAddress &address)
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return QNetworkInterface();
    QNetworkInterface best;
    int bestPrefix = -1;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (!isIpv4Entry(entry) || !hasUsablePrefix(entry))
                continue;
            if (entryContains(entry, address) && entry.prefixLength() > bestPrefix) {
                best = iface;
                bestPrefix = entry.prefixLength();
            }
        }
    }
    return best;
}

QHostAddress localAddressOn(const QNetworkInterface &iface, const QHostAddress &peer)
{
    if (!iface.isValid())
        return QHostAddress();
    const bool peerIsIpv4 = peer.protocol() == QAbstractSocket::IPv4Protocol;
    QHostAddress first;
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries) {
        if (!isIpv4Entry(entry))
            continue;
        // Remembered as the fallback for a peer outside every subnet of the interface. Without any
        // IPv4 entry the result is a null address.
        if (first.isNull())
            first = entry.ip();
        if (peerIsIpv4 && hasUsablePrefix(entry) && entryContains(entry, peer))
            return entry.ip();
    }
    return first;
}

void resolveInterface(const QHostAddress &address, int index, QString *label, int *outIndex, QHostAddress *localAddress)
{
    QNetworkInterface iface;
    if (index > 0)
        iface = QNetworkInterface::interfaceFromIndex(index);
    // An index that is not positive, or that no longer names an interface, falls back to the
    // subnet search. If that finds nothing either, the outputs keep their old values, so callers
    // should initialize them. Each output pointer may be null.
    if (!iface.isValid())
        iface = interfaceForAddress(address);
    if (!iface.isValid())
        return;
    if (label)
        *label = interfaceLabel(iface);
    if (outIndex)
        *outIndex = iface.index();
    if (localAddress)
        *localAddress = localAddressOn(iface, address);
}

QList<MulticastCandidate> multicastCandidates(bool requireRunning)
{
    QList<MulticastCandidate> candidates;
    QSet<int> seen;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        const auto flags = iface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)
            || (requireRunning && !flags.testFlag(QNetworkInterface::IsRunning)))
            continue;
        // One candidate for each interface index, because the group is joined per interface and
        // not per address.
        if (seen.contains(iface.index()))
            continue;
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            // The first IPv4 address represents the interface; one without any is left out.
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                candidates.append({entry.ip(), iface});
                seen.insert(iface.index());
                break;
            }
        }
    }
    return candidates;
}

} // namespace Discovery
