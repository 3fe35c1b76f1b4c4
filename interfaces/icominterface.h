#pragma once

#include "interfaces_global.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// One device link (a payload, a gamepad) as the host sees it. The plug-ins are
// built apart from the host and called through the virtual table, so the order
// of the signals and of the virtual operations below is a binary contract.
class INTERFACES_EXPORT IComInterface : public QObject
{
    Q_OBJECT

public:
    // The spellings are those the action profiles use.
    enum DeviceType {
        gimbal = 0,
        videoprocessing = 1,
        gps = 2,
        controler = 3,
        gamepade = 4,
        motor = 5,
        userType = 6,
        mavlink = 7,
    };
    Q_ENUM(DeviceType)

    // From the worst state of the link to the best.
    enum ComStatus {
        noCom = 0,
        waitingForEngagment = 1,
        degraded = 2,
        connected = 3,
    };
    Q_ENUM(ComStatus)

    explicit IComInterface(QObject *parent = nullptr);
    ~IComInterface() override;

    virtual void comConnect(QString connection) = 0;
    virtual void comDisconnect() = 0;
    virtual void abort() = 0;
    // Keeps its slot in the virtual table; nothing calls it.
    virtual void *reserved() = 0;
    virtual QString getAllDeviceInfoAsJson() = 0;
    virtual void setValue(QString deviceName, QString catName, QString propertyName, QVariant value) = 0;
    virtual void setValue(int deviceId, int catId, QString propertyName, QVariant value) = 0;
    virtual DeviceType deviceType() = 0;
    virtual QStringList noCodeApp() = 0;
    virtual QVariant value(QString deviceName, QString catName, QString propertyName) = 0;
    virtual ComStatus status() = 0;
    virtual QJsonArray fonctions() = 0;

Q_SIGNALS:
    void finished();
    void statusChanged(IComInterface::ComStatus status);
    void noCodeAppChanged(QStringList paths);
    void fonctionsChanged(QJsonArray fonctions);
    void dataChanged(int deviceId, int catId, QStringList propertyName, QVariantList values);
    void dataChanged(QString deviceName, QString catName, QStringList propertyName, QVariantList values);
};

Q_DECLARE_METATYPE(IComInterface *)
Q_DECLARE_METATYPE(QList<IComInterface *>)

// Registers "IComInterface*", "QList<IComInterface*>" and the two enumerations
// with the meta-type system. The library does it when it is loaded; calling it
// again is harmless.
INTERFACES_EXPORT void registerComInterfaceMetaTypes();
