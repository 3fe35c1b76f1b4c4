#pragma once

#include <interfaces/icominterface.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <optional>

class QTimer;
class SignalSpy;

// The records an action profile becomes once read: what the engine keeps in
// its rule tables and what its task runner is handed.

// The named parameters of the ref call being run; absent outside a ref call.
using RefParams = std::optional<QVariantMap>;

// A device or packet named in a profile: a numeric identifier or a name.
struct IdOrName
{
    bool given = false;
    bool isName = false;
    QString name;
    int id = 0;
};

// Where a data point comes from or a device write goes: a device and a
// category, both by identifiers or both by names.
struct DeviceAddress
{
    bool byName = false;
    int deviceId = 0;
    int categoryId = 0;
    QString deviceName;
    QString categoryName;
};

struct RefParam
{
    QString name;
    QJsonValue defaultValue = QJsonValue(QJsonValue::Undefined);
    QString preferredType;
};

// Every record keeps the object on whose behalf its profile was loaded (a
// device interface, or the engine itself), compared by address only so that
// an owner can be unloaded while it is being destroyed.
struct RefDefinition
{
    const QObject *owner = nullptr;
    QString name;
    QString deviceType;
    QList<QJsonObject> tasks;
    QList<RefParam> params;
    QJsonValue when = QJsonValue(QJsonValue::Undefined);
};

struct SignalTrigger
{
    const QObject *owner = nullptr;
    QPointer<QObject> target;
    QString objectName;
    QString signalName;
    SignalSpy *spy = nullptr;
    QJsonArray tasks;
    QMetaObject::Connection targetWatch;
};

struct TimerTrigger
{
    const QObject *owner = nullptr;
    QString timerName;
    int periodMs = -1;
    // Null until the engine starts the rule.
    QTimer *timer = nullptr;
    QJsonArray tasks;
};

struct BridgeTrigger
{
    const QObject *owner = nullptr;
    IComInterface::DeviceType deviceType = IComInterface::userType;
    IdOrName deviceId;
    IdOrName packetId;
    QString stringKey;
    QList<QJsonObject> dst;
};

struct StartupEntry
{
    int delayMs = 0;
    QJsonArray tasks;
    // The profile gave "onStartup" as this one object rather than an array.
    bool single = false;
};

struct OnCloseEntry
{
    const QObject *owner = nullptr;
    QJsonArray tasks;
};

// What one profile file holds, in the order the engine takes it in.
struct ActionProfile
{
    QList<RefDefinition> refs;
    QList<QSharedPointer<SignalTrigger>> signalRules;
    QList<TimerTrigger> timerRules;
    QList<BridgeTrigger> bridges;
    QList<StartupEntry> startupEntries;
    QList<OnCloseEntry> closeEntries;
};

// One destination of a bridge with the named parameters of the ref call that
// produced it.
using BridgeTask = QPair<QJsonObject, RefParams>;
