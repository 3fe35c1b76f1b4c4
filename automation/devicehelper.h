#pragma once

#include <interfaces/icominterface.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The device-value registry: it watches the device interfaces that the action
// engine works with and keeps the last value of every property they report,
// so that action-profile scripts can read device state through the global
// "device".
class DeviceHelper : public QObject
{
    Q_OBJECT

public:
    explicit DeviceHelper(QObject *parent);
    ~DeviceHelper() override;

Q_SIGNALS:
    void deviceAdded(IComInterface *iface);
    void deviceRemoved(IComInterface *iface);

public Q_SLOTS:
    void onDataChangedId(IComInterface *iface, int deviceId, int catId, QStringList names, QVariantList values);
    void onDataChangedName(IComInterface *iface, QString deviceName, QString catName, QStringList names,
                           QVariantList values);

public:
    Q_INVOKABLE void addDevice(IComInterface *iface);
    Q_INVOKABLE void removeDevice(IComInterface *iface);

    // Scripts pass the device type as the number of the enumeration value.
    Q_INVOKABLE QVariant getById(IComInterface::DeviceType type, int deviceId, int catId, QString propertyName,
                                 QVariant defaultValue = QVariant());
    Q_INVOKABLE QVariant getByName(IComInterface::DeviceType type, QString deviceName, QString catName,
                                   QString propertyName, QVariant defaultValue = QVariant());
    // The device type as a word ("gimbal", "GPS", ...). Without both a device
    // and a category name the identifier cache is read.
    Q_INVOKABLE QVariant device(QString typeStr, int deviceId, int catId, QString propertyName,
                                QString deviceName = QString(), QString catName = QString(),
                                QVariant defaultValue = QVariant());

private:
    static QString idKey(int type, int deviceId, int catId, const QString &propertyName);
    static QString nameKey(int type, const QString &deviceName, const QString &catName, const QString &propertyName);

    QList<QPointer<IComInterface>> m_registry;
    QHash<QString, QVariant> m_idCache;
    QHash<QString, QVariant> m_nameCache;
};
