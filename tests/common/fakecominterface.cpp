/*
 * Keeps a fake device's state in memory and signals its changes. Connecting, disconnecting and
 * aborting all go through setStatus(). Writes are appended to a log and never reach the table that
 * value() reads, so a test that wants a value back stores it with setStoredValue().
 */
#include "fakecominterface.h"

namespace {
QString valueKey(const QString &device, const QString &category, const QString &property)
{
    return device + QLatin1Char('/') + category + QLatin1Char('/') + property;
}
} // namespace

FakeComInterface::FakeComInterface(DeviceType type, QObject *parent)
    : IComInterface(parent)
    , m_type(type)
{
}

void FakeComInterface::comConnect(QString connection)
{
    // Stored before the status changes, so a slot on statusChanged already sees the new connection
    // string.
    lastConnection = connection;
    setStatus(connected);
}

void FakeComInterface::comDisconnect()
{
    setStatus(noCom);
}

void FakeComInterface::abort()
{
    setStatus(noCom);
    // Emitted even when the status was already noCom and setStatus() stayed silent.
    Q_EMIT finished();
}

QString FakeComInterface::getAllDeviceInfoAsJson()
{
    return QStringLiteral("{}");
}

void FakeComInterface::setValue(QString deviceName, QString catName, QString propertyName, QVariant value)
{
    writes.append({deviceName, catName, -1, -1, propertyName, value});
}

void FakeComInterface::setValue(int deviceId, int catId, QString propertyName, QVariant value)
{
    writes.append({QString(), QString(), deviceId, catId, propertyName, value});
}

QVariant FakeComInterface::value(QString deviceName, QString catName, QString propertyName)
{
    return m_values.value(valueKey(deviceName, catName, propertyName));
}

void FakeComInterface::setProfiles(const QStringList &paths)
{
    m_profiles = paths;
    Q_EMIT noCodeAppChanged(paths);
}

void FakeComInterface::setStatus(ComStatus status)
{
    if (status == m_status)
        return;
    // Set before the signal, so a slot that calls status() reads the new value.
    m_status = status;
    Q_EMIT statusChanged(status);
}

void FakeComInterface::setStoredValue(const QString &device, const QString &category, const QString &property,
                                      const QVariant &value)
{
    m_values.insert(valueKey(device, category, property), value);
}
