#include "joininterfacechoice.h"

#include <device/discovery/networkinterfaces.h>

#include <QHostAddress>
#include <QNetworkInterface>

namespace JoinInterfaceChoice {

namespace {

quint32 netmask(int prefixLength)
{
    return prefixLength >= 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> prefixLength);
}

bool holds(const Ipv4Entry &entry, quint32 address)
{
    if (entry.prefixLength < 1 || entry.prefixLength > 32)
        return false;
    const quint32 mask = netmask(entry.prefixLength);
    return (entry.address & mask) == (address & mask);
}

std::optional<quint32> ipv4Value(const QString &text)
{
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    return address.toIPv4Address();
}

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
    const std::optional<quint32> device = ipv4Value(deviceAddress);
    QList<const LocalInterface *> candidates;
    for (const LocalInterface &iface : interfaces) {
        if (iface.upAndNotLoopback)
            candidates.append(&iface);
    }

    const LocalInterface *chosen = recordedInterface(recordedName, recordedIndex, interfaces);
    int suggested = 0;
    if (!chosen && device && !candidates.isEmpty()) {
        for (const LocalInterface *candidate : std::as_const(candidates)) {
            for (const Ipv4Entry &entry : candidate->ipv4) {
                if (holds(entry, *device) && entry.prefixLength > suggested) {
                    suggested = entry.prefixLength;
                    chosen = candidate;
                }
            }
        }
        if (!chosen)
            chosen = candidates.first();
    } else if (!chosen && !candidates.isEmpty()) {
        chosen = candidates.first();
    }

    Choice choice;
    choice.interfaceLabel = !recordedName.isEmpty() ? recordedName : chosen ? chosen->label : QString();
    choice.prefixLength = suggested > 0 ? suggested : 24;
    if (chosen && device) {
        int narrowest = 0;
        for (const Ipv4Entry &entry : chosen->ipv4) {
            if (holds(entry, *device) && entry.prefixLength > narrowest)
                narrowest = entry.prefixLength;
        }
        if (narrowest > 0)
            choice.prefixLength = narrowest;
    }
    return choice;
}

} // namespace JoinInterfaceChoice
