#pragma once

#include <QHostAddress>
#include <QNetworkInterface>
#include <QString>

#include <optional>

class SsdpDevice;

// Which local interface reaches a discovered payload, and with which of this
// host's addresses. IPv4 only: payloads speak IPv4.
namespace Discovery {

// TEXT as an IPv4 address; nothing for a host name, an IPv6 address or
// anything else.
std::optional<QHostAddress> parsedIpv4(const QString &text);
// Whether the IPv4 subnet of ADDRESS with PREFIXLENGTH holds PEER. Prefix
// lengths that are not reported, or 0, hold nothing.
bool subnetHolds(quint32 address, int prefixLength, quint32 peer);

// The interface's label as shown to the operator: its human-readable name,
// or its system name when it has none.
QString interfaceLabel(const QNetworkInterface &iface);

// Whether one of the interface's IPv4 subnets holds the record's address.
bool isOnSameSubnet(const SsdpDevice &record, const QNetworkInterface &iface);
// The up, non-loopback interface whose subnet holds the address most
// narrowly; invalid when none does.
QNetworkInterface interfaceForAddress(const QHostAddress &address);
// This host's address on the interface that best reaches peer: the one whose
// subnet holds it, else the interface's first IPv4 address.
QHostAddress localAddressOn(const QNetworkInterface &iface, const QHostAddress &peer);
// The interface of a device known by its address and, when the system told
// which interface a datagram came in on, by that index. Writes the outputs
// given only when an interface is found.
void resolveInterface(const QHostAddress &address, int index, QString *label = nullptr, int *outIndex = nullptr,
                      QHostAddress *localAddress = nullptr);

// The interfaces a discovery socket joins its group on: up, not loopback,
// running when requireRunning, each with its first IPv4 address.
struct MulticastCandidate
{
    QHostAddress address;
    QNetworkInterface iface;
};
QList<MulticastCandidate> multicastCandidates(bool requireRunning);

} // namespace Discovery
