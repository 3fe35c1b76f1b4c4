/*
 * Holds one discovered device as a set of observable fields and keeps two of them, presence and
 * subnet reachability, current by itself. The three constructors all end in startPolling, whose
 * timer drives pollConnectivity for as long as the record lives. Each poll derives both flags from
 * the stored address, interface and last-update time and passes them through the ordinary setters,
 * so watchers are signalled only on a change. The device JSON takes a second path: setDeviceProp
 * stores it, then syncFromDeviceProp spreads its keys over the named fields through their setters.
 */
#include "ssdpdevice.h"

#include "discoveryrules.h"
#include "networkinterfaces.h"

#include <QDebugStateSaver>
#include <QNetworkInterface>
#include <QTimer>

namespace {
// The timer bounds how stale the two polled flags get: a new update time or address shows in them
// at the next tick, about half a second later at most while the event loop is free.
constexpr int pollIntervalMs = 500;
}

SsdpDevice::SsdpDevice()
{
    startPolling();
}

SsdpDevice::SsdpDevice(const QHostAddress &srcAddress, const QString &location, const QString &server,
                       const QString &usn, const QDateTime &updateDateTime, const QString &boardModel,
                       const QString &modelType, const QString &name, const QJsonObject &deviceProp,
                       const QString &interfaceName, int interfaceIndex, const QHostAddress &interfaceAddress,
                       bool hostSameSubnet, QObject *parent)
    : QObject(parent)
    , m_srcAddress(srcAddress)
    , m_location(location)
    , m_server(server)
    , m_usn(usn)
    , m_updateDateTime(updateDateTime)
    , m_boardModel(boardModel)
    , m_modelType(modelType)
    , m_name(name)
    , m_interfaceName(interfaceName)
    , m_interfaceIndex(interfaceIndex)
    , m_interfaceAddress(interfaceAddress)
    , m_hostSameSubnet(hostSameSubnet)
    , m_deviceProp(deviceProp)
{
    // A function-local static runs the registration once, however many records are built.
    static const int registered = qRegisterMetaType<SsdpDevice>("SsdpDevice");
    Q_UNUSED(registered);
    startPolling();
}

// QObject itself cannot be copied, so the base is built afresh under the same parent: signal
// connections stay with the original, and the copy gets its own timer. Copying m_connected keeps
// the first poll of a copy of a present device from announcing a reconnection.
SsdpDevice::SsdpDevice(const SsdpDevice &other)
    : QObject(other.parent())
    , m_srcAddress(other.m_srcAddress)
    , m_location(other.m_location)
    , m_server(other.m_server)
    , m_usn(other.m_usn)
    , m_updateDateTime(other.m_updateDateTime)
    , m_boardModel(other.m_boardModel)
    , m_modelType(other.m_modelType)
    , m_name(other.m_name)
    , m_interfaceName(other.m_interfaceName)
    , m_interfaceIndex(other.m_interfaceIndex)
    , m_interfaceAddress(other.m_interfaceAddress)
    , m_hostSameSubnet(other.m_hostSameSubnet)
    , m_deviceProp(other.m_deviceProp)
    , m_connected(other.m_connected)
{
    startPolling();
}

SsdpDevice::~SsdpDevice() = default;

void SsdpDevice::startPolling()
{
    // Being a child of the record, the timer is destroyed with it, which is why the destructor has
    // nothing to do.
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(pollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &SsdpDevice::pollConnectivity);
    m_pollTimer->start();
}

bool SsdpDevice::operator==(const SsdpDevice &other) const
{
    return m_usn == other.m_usn;
}

void SsdpDevice::setSrcAddress(const QHostAddress &srcAddress)
{
    // Leaving early on an equal value keeps repeated updates silent; the setters below that emit a
    // signal follow the same rule.
    if (m_srcAddress == srcAddress)
        return;
    m_srcAddress = srcAddress;
    Q_EMIT srcAddressChanged();
}

void SsdpDevice::setLocation(const QString &location)
{
    if (m_location == location)
        return;
    m_location = location;
    Q_EMIT locationChanged();
}

void SsdpDevice::setServer(const QString &server)
{
    if (m_server == server)
        return;
    m_server = server;
    Q_EMIT serverChanged();
}

void SsdpDevice::setUsn(const QString &usn)
{
    if (m_usn == usn)
        return;
    m_usn = usn;
    Q_EMIT usnChanged();
}

// Emits nothing: the new time takes effect when the next poll reads it to decide presence.
void SsdpDevice::setUpdateDateTime(const QDateTime &updateDateTime)
{
    m_updateDateTime = updateDateTime;
}

void SsdpDevice::setBoardModel(const QString &boardModel)
{
    if (m_boardModel == boardModel)
        return;
    m_boardModel = boardModel;
    Q_EMIT boardModelChanged();
}

void SsdpDevice::setModelType(const QString &modelType)
{
    if (m_modelType == modelType)
        return;
    m_modelType = modelType;
    Q_EMIT modelTypeChanged();
}

void SsdpDevice::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void SsdpDevice::setInterfaceName(const QString &interfaceName)
{
    if (m_interfaceName == interfaceName)
        return;
    m_interfaceName = interfaceName;
    Q_EMIT interfaceNameChanged();
}

void SsdpDevice::setInterfaceIndex(int interfaceIndex)
{
    if (m_interfaceIndex == interfaceIndex)
        return;
    m_interfaceIndex = interfaceIndex;
    Q_EMIT interfaceIndexChanged();
}

void SsdpDevice::setInterfaceAddress(const QHostAddress &interfaceAddress)
{
    if (m_interfaceAddress == interfaceAddress)
        return;
    m_interfaceAddress = interfaceAddress;
    Q_EMIT interfaceAddressChanged();
}

void SsdpDevice::setHostSameSubnet(bool hostSameSubnet)
{
    // A value set from outside lasts only until the next poll, which overwrites it with what
    // onHostSubnet finds.
    if (m_hostSameSubnet == hostSameSubnet)
        return;
    m_hostSameSubnet = hostSameSubnet;
    Q_EMIT hostSameSubnetChanged();
}

void SsdpDevice::setDeviceProp(const QJsonObject &deviceProp, bool force)
{
    if (!force && deviceProp == m_deviceProp)
        return;
    // With force and an unchanged JSON, devicePropChanged stays silent but the sync below still
    // runs, restoring fields that were set by hand. On a real change the signal goes out before
    // the sync, so a directly connected slot still reads the old name and models.
    if (deviceProp != m_deviceProp) {
        m_deviceProp = deviceProp;
        Q_EMIT devicePropChanged();
    }
    syncFromDeviceProp();
}

void SsdpDevice::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    Q_EMIT connectedChanged();
    // Called on both edges; the callee picks out the rising one. It reads the flag again, so a
    // slot that sets it back to false during connectedChanged suppresses the reconnection.
    notifyReconnection();
}

void SsdpDevice::syncFromDeviceProp()
{
    const struct
    {
        const char *key;
        void (SsdpDevice::*set)(const QString &);
    } fields[] = {
        {"id", &SsdpDevice::setName},
        {"model", &SsdpDevice::setBoardModel},
        {"type", &SsdpDevice::setModelType},
        // Copied as the payload wrote it: the registry compares USNs normalized.
        {"usn", &SsdpDevice::setUsn},
    };
    // A missing key leaves its field as it was. A key that is present but not a string clears it:
    // "id": 7 gives an empty name, since toString() does not convert numbers.
    for (const auto &field : fields) {
        const QLatin1String key(field.key);
        if (m_deviceProp.contains(key))
            (this->*field.set)(m_deviceProp.value(key).toString());
    }
}

void SsdpDevice::notifyReconnection()
{
    if (m_connected)
        Q_EMIT reconnection();
}

// The subnet is settled before presence: whoever reacts to the device turning
// present judges its reachability on the subnet it really is on.
void SsdpDevice::pollConnectivity()
{
    setHostSameSubnet(onHostSubnet());
    setConnected(Discovery::heardWithin(m_updateDateTime, Discovery::livenessMs, QDateTime::currentDateTime()));
}

bool SsdpDevice::onHostSubnet() const
{
    // A null address has no IPv4 protocol either, so a record without a source address ends here
    // as unreachable.
    if (m_srcAddress.protocol() != QAbstractSocket::IPv4Protocol)
        return false;

    QNetworkInterface iface;
    // The index is tried first and outranks the name, which counts only when the index is unset
    // (-1 by default, 0 being invalid in Qt) or no longer resolves.
    if (m_interfaceIndex > 0)
        iface = QNetworkInterface::interfaceFromIndex(m_interfaceIndex);
    if (!iface.isValid() && !m_interfaceName.isEmpty())
        iface = QNetworkInterface::interfaceFromName(m_interfaceName);
    // The stored name may be the label shown to the operator rather than the system name the
    // lookup above expects, so the labels are compared one by one and the first match wins.
    if (!iface.isValid() && !m_interfaceName.isEmpty()) {
        const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &candidate : all) {
            if (Discovery::interfaceLabel(candidate) == m_interfaceName) {
                iface = candidate;
                break;
            }
        }
    }
    if (iface.isValid())
        return Discovery::isOnSameSubnet(*this, iface);

    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &candidate : all) {
        const auto flags = candidate.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack)
            && Discovery::isOnSameSubnet(*this, candidate))
            return true;
    }
    return false;
}

QDebug operator<<(QDebug debug, const SsdpDevice &device)
{
    // Restores the caller's stream settings on return, so nospace() does not carry over into what
    // is logged after the record.
    QDebugStateSaver saver(debug);
    debug.nospace() << "SsdpDevice("
                    << "Name: " << device.name() << ", "
                    << "IP source: " << device.srcAddress().toString() << ", "
                    << "Iface: " << device.interfaceName() << "(" << device.interfaceIndex() << "), "
                    << "SameSubnet: " << device.hostSameSubnet() << ", "
                    << "LOCATION: " << device.location() << ", "
                    << "SERVER: " << device.server() << ", "
                    << "USN: " << device.usn() << ", "
                    << "Last Update: " << device.updateDateTime().toString(Qt::TextDate) << ", "
                    << "Model: " << device.boardModel() << ", "
                    << "Type: " << device.modelType() << ")";
    return debug;
}
