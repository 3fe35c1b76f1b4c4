/*
 * Reads interface state through QNetworkInterface and builds, without running it, the iproute2
 * command that adds an address.
 */
#include "networkjointool.h"

#include <QNetworkInterface>

#include <unistd.h>

namespace NetworkJoinTool {

bool isPrivileged()
{
    // The effective user decides, so a process running with root's effective ID needs no
    // elevation.
    return geteuid() == 0;
}

bool interfaceExists(const QString &interfaceName)
{
    return !interfaceName.isEmpty() && QNetworkInterface::interfaceFromName(interfaceName).isValid();
}

bool hasAddress(const QString &interfaceName, const QHostAddress &address, int prefixLength)
{
    const QNetworkInterface iface = QNetworkInterface::interfaceFromName(interfaceName);
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries) {
        if (entry.ip().isEqual(address, QHostAddress::StrictConversion) && entry.prefixLength() == prefixLength)
            return true;
    }
    return false;
}

Invocation addAddress(const QString &interfaceName, const QHostAddress &address, int prefixLength, bool privileged)
{
    // "dev" comes last: a name that looks like an option stays a name there.
    const QStringList ipArguments {
        QStringLiteral("-4"),  QStringLiteral("addr"),
        QStringLiteral("add"), address.toString() + QLatin1Char('/') + QString::number(prefixLength),
        QStringLiteral("dev"), interfaceName};
    if (privileged)
        return {QStringLiteral("ip"), ipArguments};
    // pkexec takes the program as its first argument, followed by that program's own unchanged.
    return {QStringLiteral("pkexec"), QStringList {QStringLiteral("ip")} + ipArguments};
}

} // namespace NetworkJoinTool
