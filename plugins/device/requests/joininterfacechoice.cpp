/*
 * Picks an interface label and a prefix length for reaching a device. systemInterfaces() takes a
 * snapshot of the computer's interfaces, and choose() works on that list alone, so it can be run
 * on any made-up list. A recorded interface is looked up first; only if that fails are the
 * interfaces that are up compared by how narrowly their subnets hold the device.
 */
#include "joininterfacechoice.h"

#include <device/discovery/networkinterfaces.h>

#include <QNetworkInterface>

namespace JoinInterfaceChoice {

namespace {

// The longest prefix of IFACE's subnets that holds ADDRESS; 0 when none does.
int narrowestHolding(const LocalInterface &iface, quint32 address)
{
    // Starting at 0 also leaves out entries whose prefix length is unknown, which Qt gives as -1.
    // With a /16 and a /24 that both hold the address, the result is 24.
    int narrowest = 0;
    for (const Ipv4Entry &entry : iface.ipv4) {
        if (Discovery::subnetHolds(entry.address, entry.prefixLength, address) && entry.prefixLength > narrowest)
            narrowest = entry.prefixLength;
    }
    return narrowest;
}

// The index is tried before the name, and an index that is not found still falls through to the
// name. The result points into INTERFACES, so it is valid only while that list lives unchanged.
const LocalInterface *recordedInterface(const QString &name, int index, const QList<LocalInterface> &interfaces)
{
    if (index > 0) {
        for (const LocalInterface &iface : interfaces) {
            if (iface.index == index)
                return &iface;
        }
    }
    if (!name.isEmpty()) {
        for (const LocalInterface &iface : interfaces) {
            if (iface.label == name || iface.name == name)
                return &iface;
        }
    }
    return nullptr;
}

} // namespace

QList<LocalInterface> systemInterfaces()
{
    QList<LocalInterface> result;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : all) {
        LocalInterface local;
        local.label = Discovery::interfaceLabel(iface);
        local.name = iface.name();
        local.index = iface.index();
        // Interfaces that are down or loopback are flagged rather than left out, because a
        // recorded interface is matched whatever its state.
        local.upAndNotLoopback = iface.flags().testFlag(QNetworkInterface::IsUp)
                                 && !iface.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                local.ipv4.append({entry.ip().toIPv4Address(), entry.prefixLength()});
        }
        result.append(local);
    }
    return result;
}

Choice choose(const QString &deviceAddress, const QString &recordedName, int recordedIndex,
              const QList<LocalInterface> &interfaces)
{
    const std::optional<QHostAddress> device = Discovery::parsedIpv4(deviceAddress);
    const quint32 deviceValue = device ? device->toIPv4Address() : 0;
    const LocalInterface *chosen = recordedInterface(recordedName, recordedIndex, interfaces);
    if (!chosen) {
        int best = 0;
        for (const LocalInterface &iface : interfaces) {
            if (!iface.upAndNotLoopback)
                continue;
            // The first interface that is up stands in until one holds the
            // device, and a narrower holder wins over a wider one.
            if (!chosen)
                chosen = &iface;
            // Say the first interface up does not hold the device, the second holds it in a /16
            // and the third in a /24: best goes 0, 16, 24 and the third is chosen. On a tie the
            // earlier one stays.
            const int holding = device ? narrowestHolding(iface, deviceValue) : 0;
            if (holding > best) {
                best = holding;
                chosen = &iface;
            }
        }
    }

    Choice choice;
    // A recorded name stays the label even if no present interface matches it; the prefix length
    // then comes from the interface found by the search.
    choice.interfaceLabel = !recordedName.isEmpty() ? recordedName : chosen ? chosen->label : QString();
    // Worked out again because a recorded interface skips the search above. Without an interface,
    // a parsed address or a holding subnet it is 0, and 24 is used.
    const int narrowest = chosen && device ? narrowestHolding(*chosen, deviceValue) : 0;
    choice.prefixLength = narrowest > 0 ? narrowest : 24;
    return choice;
}

} // namespace JoinInterfaceChoice
