#pragma once

#include <interfaces/icominterface.h>

#include <QHash>
#include <QJSEngine>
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
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class DeviceHelper;
class EvalHelper;
class SignalSpy;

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

struct OnCloseEntry
{
    const QObject *owner = nullptr;
    QJsonArray tasks;
};

// One destination of a bridge with the named parameters of the ref call that
// produced it.
using BridgeTask = QPair<QJsonObject, RefParams>;

// The process-wide no-code action engine. It loads JSON action profiles (the
// system profile and those of every registered device interface) and runs
// their rules: device data, signals of named objects, timers, start-up and
// close become method calls, property writes and device writes.
class ActionManager : public QObject
{
    Q_OBJECT

public:
    // Returns the live engine, creating it with profilePath and parent when
    // none is alive; a later call can change neither.
    static ActionManager *instance(const QString &profilePath = QString(), QObject *parent = nullptr);

    ActionManager(const QString &profilePath, const QList<IComInterface *> &interfaces, QObject *parent = nullptr);
    ~ActionManager() override;

    void addInterface(IComInterface *iface);
    void removeInterface(IComInterface *iface);

    QList<IComInterface *> interfaces() const { return m_interfaces; }

    // Profiles. A null owner means the engine itself.
    bool loadJsonProfile(const QString &path, QObject *owner);
    void unloadOwner(QObject *owner);

    // Activates the signal rules whose objects exist by now; pages call it
    // after they created named objects.
    void connectPendingSignals();

    // Task runners.
    void runTasks(const QJsonArray &tasks, const QVariantList &args, int depth, const RefParams &params = std::nullopt);
    void runBridge(const QList<BridgeTask> &tasks, int sourceDeviceId, int sourceCategoryId,
                   const QString &propertyName, const QVariantList &args, const QVariant &previousValue);
    void runBridgeByName(const QList<BridgeTask> &tasks, const QString &sourceDeviceName,
                         const QString &sourceCategoryName, const QString &propertyName, const QVariantList &args,
                         const QVariant &previousValue);
    QList<BridgeTask> expandBridgeRef(const QJsonObject &refCallTask, const QVariantList &args, int depth);
    QList<BridgeTask> bridgeDestinations(const BridgeTrigger &bridge, const QVariantList &args);
    QList<QJsonObject> callRef(const QJsonObject &refCallTask);
    QVariantMap buildRefParams(const RefDefinition &ref, const QJsonValue &argsValue, const QVariantList &args);
    void setPropertySpec(const QString &spec, const QVariant &value, QObject *root);

    // Values.
    QVariant evaluateValue(const QJsonValue &value, const QVariantList &args, const RefParams &params = std::nullopt);
    bool evaluateCondition(const QJsonValue &value, const QVariantList &args, const RefParams &params = std::nullopt);
    static QVariant convertToPreferredType(const QVariant &value, const QString &typeWord);
    static IComInterface::DeviceType deviceTypeFromName(const QString &name, bool *valid);
    static IdOrName readIdOrName(const QJsonObject &object, const QString &member);

    // The highest ancestor named name, else the topmost ancestor, else the
    // engine itself. With an empty name this is the root under which object
    // names are looked up.
    QObject *findAncestor(const QString &name) const;
    // The first action (by object name or text) or widget (by object name) of
    // the application called name.
    static QObject *findWidget(const QString &name);

    // The rule tables, as loaded.
    const QList<QSharedPointer<SignalTrigger>> &signalRules() const { return m_signalRules; }
    const QList<QSharedPointer<SignalTrigger>> &pendingSignalRules() const { return m_pendingSignalRules; }
    const QList<TimerTrigger> &timerRules() const { return m_timerRules; }
    const QList<BridgeTrigger> &bridges() const { return m_bridges; }
    const QHash<QString, RefDefinition> &refs() const { return m_refs; }
    const QList<OnCloseEntry> &closeEntries() const { return m_closeEntries; }
    bool isSpyTimerActive() const { return m_spyTimer.isActive(); }

Q_SIGNALS:
    void ifaceChanged(QList<IComInterface *> interfaces);

public Q_SLOTS:
    void processSignalSpies();
    void onDeviceData(int devId, int catId, QStringList names, QVariantList values, IComInterface *iface);
    void onDeviceDataByName(QString devName, QString catName, QStringList names, QVariantList values,
                            IComInterface *iface);

private:
    struct BridgeSource
    {
        bool byName = false;
        int deviceId = 0;
        int categoryId = 0;
        QString deviceName;
        QString categoryName;
    };

    void parseRefs(const QJsonArray &list);
    void parseSignals(const QJsonArray &list);
    void parseTimers(const QJsonArray &list);
    void parseBridges(const QJsonArray &list);
    void scheduleStartup(const QJsonObject &entry, bool single);

    bool activateSignalRule(SignalTrigger &rule, bool *objectFound);
    void onSignalTargetDestroyed(const QString &objectName, const QString &signalName);

    // The bridges of one data notification, by codes or by names as the
    // source says.
    void dispatchDeviceData(const BridgeSource &source, const QStringList &names, const QVariantList &values,
                            IComInterface *iface);
    static bool matchesSource(const BridgeTrigger &bridge, const BridgeSource &source);
    void runBridgeTasks(const QList<BridgeTask> &tasks, const BridgeSource &source, const QString &propertyName,
                        const QVariantList &args, const QVariant &previousValue);
    void invokeSpec(const QString &text);
    IComInterface *firstInterfaceOfType(IComInterface::DeviceType type) const;
    void writeDeviceByNames(IComInterface *target, const QString &device, const QString &packet, const QString &key,
                            const QVariant &value);
    QVariant evaluateTransform(const QString &expression, const QVariantList &args, const RefParams &params);
    QJSValue scriptArgument(const QVariant &value);

    QList<IComInterface *> m_interfaces;
    QList<QSharedPointer<SignalTrigger>> m_signalRules;
    QList<QSharedPointer<SignalTrigger>> m_pendingSignalRules;
    QList<TimerTrigger> m_timerRules;
    QList<BridgeTrigger> m_bridges;
    QHash<QString, RefDefinition> m_refs;
    QList<OnCloseEntry> m_closeEntries;
    QTimer m_spyTimer;
    QJSEngine m_js;
    QPointer<EvalHelper> m_evalHelper;
    // The owner of the profile being loaded; null outside a load.
    QObject *m_currentOwner = nullptr;
    DeviceHelper *m_deviceHelper = nullptr;
    // How many arg_N globals the last transform left in the script engine.
    int m_boundArgCount = 0;

    static QPointer<ActionManager> s_instance;
};
