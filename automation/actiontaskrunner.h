#pragma once

#include <automation/actionrules.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class ActionValues;

// The device data point whose bridges are being run.
struct DataPoint
{
    DeviceAddress source;
    QString propertyName;
    // The value before this notification; empty the first time.
    QVariant previousValue;
};

// Runs task lists: method calls, property writes, device writes and calls of
// the named task lists (refs) it keeps. Rule tasks and bridge destinations go
// through the same steps; a destination also knows the data point that runs
// it, which supplies a missing value, property name or device address and
// gates method calls by edge.
class ActionTaskRunner
{
public:
    // engine is the target of "AM" calls and the anchor of the root object;
    // interfaces is the engine's registry, read at every device write.
    ActionTaskRunner(QObject *engine, const QList<IComInterface *> &interfaces, ActionValues &values);

    ActionTaskRunner(const ActionTaskRunner &) = delete;
    ActionTaskRunner &operator=(const ActionTaskRunner &) = delete;

    // One definition per name: a later one replaces an earlier.
    const QHash<QString, RefDefinition> &refs() const { return m_refs; }
    void addRef(const RefDefinition &ref);
    void removeRefsOf(const QObject *owner);

    void runTasks(const QJsonArray &tasks, const QVariantList &args, int depth, const RefParams &params = std::nullopt);
    // args holds the data point's current value.
    void runBridge(const QList<BridgeTask> &tasks, const DataPoint &point, const QVariantList &args);

    // A bridge's destinations for one value, its ref destinations expanded.
    QList<BridgeTask> bridgeDestinations(const BridgeTrigger &bridge, const QVariantList &args);
    QList<BridgeTask> expandBridgeRef(const QJsonObject &refCallTask, const QVariantList &args, int depth);
    QList<QJsonObject> callRef(const QJsonObject &refCallTask);
    QVariantMap buildRefParams(const RefDefinition &ref, const QJsonValue &argsValue, const QVariantList &args);

private:
    // The steps of one task; point is null outside bridge destinations.
    void runTask(const QJsonObject &task, const QVariantList &args, int depth, const RefParams &params,
                 const DataPoint *point);
    void runRefCall(const QJsonObject &task, const QVariantList &args, int depth);
    void invokeSpec(const QString &text);
    QVariant valueOf(const QJsonObject &task, const QVariantList &args, const RefParams &params,
                     const DataPoint *point);
    void writeDevice(const QJsonObject &task, const QVariantList &args, const RefParams &params,
                     const DataPoint *point);
    static std::optional<DeviceAddress> addressOf(const QJsonObject &task, const DataPoint *point);
    IComInterface *firstInterfaceOfType(IComInterface::DeviceType type) const;

    QObject *m_engine;
    const QList<IComInterface *> &m_interfaces;
    ActionValues &m_values;
    QHash<QString, RefDefinition> m_refs;
};
