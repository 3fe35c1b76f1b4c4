#pragma once

#include <automation/actionrules.h>
#include <automation/actiontaskrunner.h>
#include <automation/actionvalues.h>
#include <interfaces/icominterface.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class DeviceHelper;
class EvalHelper;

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

    // Runs the close tasks, once: when the application is about to quit, so
    // that their device writes still reach the devices, else when the engine
    // is destroyed.
    void runCloseTasks();

    QList<IComInterface *> interfaces() const { return m_interfaces; }

    // Profiles. A null owner means the engine itself.
    bool loadJsonProfile(const QString &path, QObject *owner);
    void unloadOwner(QObject *owner);

    // Activates the signal rules whose objects exist by now; pages call it
    // after they created named objects.
    void connectPendingSignals();

    // Task runs and values, as the task runner and the value forms do them.
    void runTasks(const QJsonArray &tasks, const QVariantList &args, int depth, const RefParams &params = std::nullopt);
    QVariantMap buildRefParams(const RefDefinition &ref, const QJsonValue &argsValue, const QVariantList &args);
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
    const QHash<QString, RefDefinition> &refs() const { return m_runner.refs(); }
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
    // Takes in what one profile file holds: refs, live signal rules and
    // timers, bridges, scheduled start-up tasks and close entries.
    void merge(const ActionProfile &profile);
    void startTimer(TimerTrigger rule);
    void scheduleStartup(const StartupEntry &entry);

    bool activateSignalRule(SignalTrigger &rule, bool *objectFound);
    void onSignalTargetDestroyed(const QString &objectName, const QString &signalName);

    // The bridges of one data notification, by codes or by names as the
    // source says.
    void dispatchDeviceData(const DeviceAddress &source, const QStringList &names, const QVariantList &values,
                            IComInterface *iface);
    static bool matchesSource(const BridgeTrigger &bridge, const DeviceAddress &source);

    QList<IComInterface *> m_interfaces;
    QList<QSharedPointer<SignalTrigger>> m_signalRules;
    QList<QSharedPointer<SignalTrigger>> m_pendingSignalRules;
    QList<TimerTrigger> m_timerRules;
    QList<BridgeTrigger> m_bridges;
    QList<OnCloseEntry> m_closeEntries;
    QTimer m_spyTimer;
    ActionValues m_values;
    // Holds the ref table; reads the interface list above.
    ActionTaskRunner m_runner;
    QPointer<EvalHelper> m_evalHelper;
    DeviceHelper *m_deviceHelper = nullptr;

    static QPointer<ActionManager> s_instance;
};
