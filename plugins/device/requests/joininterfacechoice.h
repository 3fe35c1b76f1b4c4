#pragma once

#include <QList>
#include <QString>

// Which local interface the network join dialog offers for a payload, and
// with which prefix length: the interface the device was recorded on when
// the device list knows it, else the one whose subnet holds the payload's
// address most narrowly, else the first one that is up.
namespace JoinInterfaceChoice {

struct Ipv4Entry
{
    quint32 address = 0;
    int prefixLength = 0;
};

// What the choice needs of one of this computer's network interfaces.
struct LocalInterface
{
    QString label;
    QString name;
    int index = 0;
    bool upAndNotLoopback = false;
    QList<Ipv4Entry> ipv4;
};

struct Choice
{
    QString interfaceLabel;
    int prefixLength = 24;
};

// This computer's interfaces in the system's order.
QList<LocalInterface> systemInterfaces();

// The choice for a device at DEVICEADDRESS recorded on the interface named
// RECORDEDNAME with the system index RECORDEDINDEX (empty and -1 when
// unknown), among INTERFACES.
Choice choose(const QString &deviceAddress, const QString &recordedName, int recordedIndex,
              const QList<LocalInterface> &interfaces);

} // namespace JoinInterfaceChoice
