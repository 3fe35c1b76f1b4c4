/*
 * Turns the rules of loaded profiles into live triggers and passes their work to the task runner.
 * A profile goes from the reader to merge, which stores refs, bridges and close entries, starts
 * timers, schedules start-up tasks and puts each signal rule in the active or the pending table.
 * Signals are recorded by spies and handled later by a polling timer, while device data is matched
 * against the bridges as it arrives. Rules carry the owner they were loaded for, so that
 * unloadOwner can take one interface's rules out of the tables. Tasks may change these tables
 * while they run, which is why several loops walk copies.
 */
#include "actionmanager.h"

#include "actionprofilereader.h"
#include "devicehelper.h"
#include "evalhelper.h"
#include "objectlookup.h"
#include "signalspy.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

QPointer<ActionManager> ActionManager::s_instance;

namespace {

// The last value of every data point that a bridge has matched, for the edge
// detection of method calls. They live as long as the process, so an engine
// created again still knows the previous values.
QHash<QString, QVariant> &lastValuesById()
{
    // Created on the first call, so it does not depend on the order in which static objects are
    // initialized.
    static QHash<QString, QVariant> table;
    return table;
}

QHash<QString, QVariant> &lastValuesByName()
{
    static QHash<QString, QVariant> table;
    return table;
}

} // namespace

// ---------------------------------------------------------------------------
// The engine object and its interface registry

ActionManager *ActionManager::instance(const QString &profilePath, QObject *parent)
{
    // The result of new is not stored here because the constructor sets s_instance itself. The
    // QPointer turns null when the engine is destroyed, so a later call creates a new one.
    if (!s_instance)
        new ActionManager(profilePath, {}, parent);
    return s_instance.data();
}

// Members are initialized in the order of their declaration, not of this list: m_runner is built
// from m_interfaces and m_values, so it must stay declared after both. The interfaces given here
// only enter the list; loading their profiles and connecting their signals is the work of
// addInterface.
ActionManager::ActionManager(const QString &profilePath, const QList<IComInterface *> &interfaces, QObject *parent)
    : QObject(parent)
    , m_interfaces(interfaces)
    , m_values(this)
    , m_runner(this, m_interfaces, m_values)
{
    // Reached when the constructor is called directly while an engine is alive. qFatal ends the
    // process, so the first engine is never replaced.
    if (s_instance && s_instance != this)
        qFatal("[ActionManager] Attempt to create a second ActionManager instance");
    s_instance = this;

    // Scripts call state(spec) as a plain function.
    m_evalHelper = new EvalHelper(findAncestor(QString()));
    // Both helpers are published before the profile is loaded at the end, so that the names exist
    // before any rule can run.
    m_values.publish(QStringLiteral("state"), m_evalHelper, QStringLiteral("state"));

    m_deviceHelper = new DeviceHelper(this);
    m_values.publish(QStringLiteral("device"), m_deviceHelper);

    // A recorded signal waits up to about 5 ms for its tasks, longer if the event loop is busy.
    // The timer is started only once a signal rule is active.
    m_spyTimer.setInterval(5);
    connect(&m_spyTimer, &QTimer::timeout, this, &ActionManager::processSignalSpies);

    // By the time the engine is destroyed the event loop has ended: device
    // writes of the close tasks, queued to the links, would never be sent.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &ActionManager::runCloseTasks);

    // Loading comes last because it uses the runner, the spy timer and the object lookup set up
    // above.
    if (!profilePath.isEmpty())
        loadJsonProfile(profilePath, nullptr);
}

ActionManager::~ActionManager()
{
    // The close tasks need the interfaces, the rule tables and the helpers, so they run before
    // anything is torn down. If aboutToQuit has already run them, this call does nothing.
    runCloseTasks();

    m_spyTimer.stop();
    for (const QSharedPointer<SignalTrigger> &rule : std::as_const(m_signalRules)) {
        // The watch goes first, so that a target destroyed later does not call back for a rule
        // that is no longer in the table.
        disconnect(rule->targetWatch);
        delete rule->spy;
        rule->spy = nullptr;
    }
    m_signalRules.clear();
    m_pendingSignalRules.clear();

    m_interfaces.clear();
    // The state helper lives under the root (usually the main window), which
    // outlives the engine; it has no use without it.
    delete m_evalHelper.data();
}

void ActionManager::addInterface(IComInterface *iface)
{
    // Adding an interface twice would load its rules twice and dispatch each of its notifications
    // twice.
    if (!iface || m_interfaces.contains(iface))
        return;

    // A path that fails to load is logged by the reader and does not stop the others or the
    // registration.
    const QStringList paths = iface->noCodeApp();
    for (const QString &path : paths) {
        if (!path.isEmpty())
            loadJsonProfile(path, iface);
    }

    connect(iface, &IComInterface::noCodeAppChanged, this, [this, iface](const QStringList &newPaths) {
        // The new paths replace the old ones. Without this unload, a file named in both lists
        // would leave its rules in the tables twice.
        unloadOwner(iface);
        for (const QString &path : newPaths) {
            if (!path.isEmpty())
                loadJsonProfile(path, iface);
        }
        // Each successful load already retries the pending rules. This call covers the case where
        // nothing was loaded, for example when the new list is empty.
        connectPendingSignals();
    });
    connect(iface, qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged), this,
            [this, iface](int deviceId, int catId, const QStringList &names, const QVariantList &values) {
                // The sender is added as the last argument because the dispatch needs its device
                // type, which the signal itself does not carry.
                onDeviceData(deviceId, catId, names, values, iface);
            });
    connect(
        iface, qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged), this,
        [this, iface](const QString &deviceName, const QString &catName, const QStringList &names,
                      const QVariantList &values) { onDeviceDataByName(deviceName, catName, names, values, iface); });
    // QObject::destroyed arrives after the subclass is gone, so only the
    // pointer value is used from there on.
    connect(iface, &QObject::destroyed, this, [this, iface] { removeInterface(iface); });

    m_interfaces.append(iface);
    Q_EMIT ifaceChanged(m_interfaces);

    // Last, so that on every emission the engine's rules run before the
    // registry's cache takes the new values.
    m_deviceHelper->addDevice(iface);
}

void ActionManager::removeInterface(IComInterface *iface)
{
    // Only pointer values are compared, so this also works from the destroyed signal. A second
    // call for the same interface ends here.
    if (!iface || !m_interfaces.contains(iface))
        return;

    // Cuts the data signals before the rules go, and the destroyed connection too, so that a later
    // deletion of the interface does not lead back here.
    disconnect(iface, nullptr, this, nullptr);
    unloadOwner(iface);
    m_interfaces.removeAll(iface);
    // Sent after the list has changed, so that receivers get it without the removed interface.
    Q_EMIT ifaceChanged(m_interfaces);

    // Pending rules need no polling; activateSignalRule starts the timer again when one of them
    // finds its object.
    if (m_signalRules.isEmpty() && m_spyTimer.isActive())
        m_spyTimer.stop();

    m_deviceHelper->removeDevice(iface);
}

void ActionManager::runCloseTasks()
{
    if (property("_am_onCloseRan").toBool())
        return;
    // The flag is set before the first task runs, so a task that leads back here cannot start the
    // close tasks again.
    setProperty("_am_onCloseRan", true);
    // A copy, because a close task may unload an owner and so change m_closeEntries during the
    // loop.
    const QList<OnCloseEntry> entries = m_closeEntries;
    for (const OnCloseEntry &entry : entries) {
        if (!entry.tasks.isEmpty())
            runTasks(entry.tasks, {}, 0);
    }
    // Writes by names reach a device through the event loop, which may have
    // ended: they are delivered now, and the links send what they queued
    // before they close.
    const QList<IComInterface *> interfaces = m_interfaces;
    // Delivers only the queued slot calls addressed to this interface; events of other types and
    // for other objects stay in the queue.
    for (IComInterface *iface : interfaces)
        QCoreApplication::sendPostedEvents(iface, QEvent::MetaCall);
    qDebug() << "[ActionManager] onClose exécuté (destructeur)";
}

QObject *ActionManager::findAncestor(const QString &name) const
{
    // The lookup starts from a non-const object, while this method changes nothing in the engine,
    // hence the cast.
    return ObjectLookup::findAncestor(const_cast<ActionManager *>(this), name);
}

// Goes through the widgets one at a time and returns the first hit, so an action of an earlier
// widget wins over a later widget with that object name. The order of allWidgets is not defined,
// so a name should be unique in the application. It must not be empty either, since an action
// without an object name would match it.
QObject *ActionManager::findWidget(const QString &name)
{
    const auto matches = [&name](const QAction *action) {
        return action && (action->objectName() == name || action->text() == name);
    };

    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<QMenu *>(widget) || qobject_cast<QToolBar *>(widget)) {
            for (QAction *action : widget->actions()) {
                if (matches(action))
                    return action;
            }
        }
        // A tool button's default action and the entries of its menu are tested through the
        // button. The default action may be null, which matches accepts.
        if (auto *button = qobject_cast<QToolButton *>(widget)) {
            if (matches(button->defaultAction()))
                return button->defaultAction();
            if (QMenu *menu = button->menu()) {
                for (QAction *action : menu->actions()) {
                    if (matches(action))
                        return action;
                }
            }
        }
        for (QAction *action : widget->actions()) {
            if (matches(action))
                return action;
        }
        // Tested after the widget's actions, so within one widget an action with this name is
        // preferred to the widget itself.
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Profile loading and rule tables

bool ActionManager::loadJsonProfile(const QString &path, QObject *owner)
{
    // Kept on purpose: the marker line of a profile load in the field logs.
    qDebug() << "loadJsonProfile: *************************************************>" << path << owner;

    // Rules of the system profile are recorded under the engine, so unloading an interface does
    // not touch them.
    QObject *recordOwner = owner ? owner : this;
    ActionProfileReader reader(recordOwner);
    if (!reader.read(path))
        return false;
    // The reader collects the whole file before anything is merged, so a file that cannot be read
    // or parsed leaves the tables as they were.
    merge(reader.profile());

    if (!m_signalRules.isEmpty() && !m_spyTimer.isActive())
        m_spyTimer.start();

    // Retries every pending rule, including older ones whose object may have been created since
    // the last attempt.
    connectPendingSignals();

    qDebug() << "[ActionManager] loadJsonProfile: chargé et fusionné:" << path << "owner=" << recordOwner;
    return true;
}

// No task runs during the merge. Even a start-up entry with a delay of 0 waits for the event loop,
// so its tasks find the refs and bridges of the whole profile in place.
void ActionManager::merge(const ActionProfile &profile)
{
    for (const RefDefinition &ref : profile.refs) {
        m_runner.addRef(ref);
        qDebug() << "[ActionManager] Ref ajoutée:" << ref.name << "tasks=" << ref.tasks.size()
                 << "params=" << ref.params.size();
    }

    for (const QSharedPointer<SignalTrigger> &rule : profile.signalRules) {
        bool objectFound = false;
        // Activation writes the target and the spy into the shared rule, so the table holds the
        // activated object itself.
        if (activateSignalRule(*rule, &objectFound)) {
            m_signalRules.append(rule);
            qDebug() << "[ActionManager] Signal enregistré" << rule->objectName << rule->signalName;
        } else {
            // A missing object is normal, since pages create theirs later, so only an existing
            // object without that signal is worth a warning. The rule becomes pending in both
            // cases.
            if (objectFound)
                qWarning() << "[ActionManager] Signal invalide:" << rule->signalName;
            m_pendingSignalRules.append(rule);
        }
    }

    for (const TimerTrigger &rule : profile.timerRules)
        startTimer(rule);

    for (const BridgeTrigger &bridge : profile.bridges) {
        m_bridges.append(bridge);
        qDebug() << "[ActionManager] Bridge ajouté";
    }

    for (const StartupEntry &entry : profile.startupEntries)
        scheduleStartup(entry);

    m_closeEntries += profile.closeEntries;
}

// Takes the rule by value: the copy receives the timer and goes into the table, while the
// profile's record stays unchanged.
void ActionManager::startTimer(TimerTrigger rule)
{
    rule.timer = new QTimer(this);
    rule.timer->setInterval(rule.periodMs);
    // The tasks are captured by value, so a run can finish even if one of its tasks unloads the
    // owner and erases the table entry.
    const QJsonArray tasks = rule.tasks;
    connect(rule.timer, &QTimer::timeout, this, [this, tasks] { runTasks(tasks, {}, 0); });
    rule.timer->start();

    m_timerRules.append(rule);
    qDebug() << "[ActionManager] Timer" << rule.timerName << "période" << rule.periodMs;
}

void ActionManager::scheduleStartup(const StartupEntry &entry)
{
    const QJsonArray tasks = entry.tasks;
    // With the engine as context, the call is dropped if the engine is destroyed before the delay
    // is over. The single flag below changes only the log text.
    QTimer::singleShot(entry.delayMs, this, [this, tasks] { runTasks(tasks, {}, 0); });
    if (entry.single)
        qDebug() << "[ActionManager] onStartup(profile,obj) programmé +" << entry.delayMs << "ms," << tasks.size()
                 << " tâche(s)";
    else
        qDebug() << "[ActionManager] onStartup(profile) programmé +" << entry.delayMs << "ms," << tasks.size()
                 << " tâche(s)";
}

void ActionManager::unloadOwner(QObject *owner)
{
    // Unlike in loadJsonProfile, null does not stand for the engine here. Its own rules are
    // unloaded by passing the engine itself.
    if (!owner)
        return;

    for (auto it = m_signalRules.begin(); it != m_signalRules.end();) {
        const QSharedPointer<SignalTrigger> &rule = *it;
        if (rule->owner != owner) {
            ++it;
            continue;
        }
        // Disconnecting first keeps a later destruction of the target from looking for this rule.
        // The spy pointer is then cleared because processSignalSpies may still hold the rule in
        // its snapshot and stops on a null spy.
        disconnect(rule->targetWatch);
        delete rule->spy;
        rule->spy = nullptr;
        // The reference rule points into the list, so it must not be used after the erase.
        it = m_signalRules.erase(it);
    }
    // A pending rule has no spy and no connection, so taking it out of the list is enough.
    m_pendingSignalRules.removeIf([owner](const QSharedPointer<SignalTrigger> &rule) { return rule->owner == owner; });

    // Kept on purpose: the marker line of an owner's unload in the field logs.
    qDebug() << "unloadOwner: *************************************************>" << owner;

    for (auto it = m_timerRules.begin(); it != m_timerRules.end();) {
        if (it->owner != owner) {
            ++it;
            continue;
        }
        // The rule's own timeout may be what led here: let the timer go once
        // control is back in the event loop. Stopped, it fires no more.
        it->timer->stop();
        it->timer->deleteLater();
        it = m_timerRules.erase(it);
    }

    m_bridges.removeIf([owner](const BridgeTrigger &bridge) { return bridge.owner == owner; });
    m_runner.removeRefsOf(owner);
    m_closeEntries.removeIf([owner](const OnCloseEntry &entry) { return entry.owner == owner; });

    qDebug() << "[ActionManager] Unload owner done:" << owner->objectName();
}

// ---------------------------------------------------------------------------
// Triggers: signal rules

bool ActionManager::activateSignalRule(SignalTrigger &rule, bool *objectFound)
{
    // Objects under the root are searched first. The fallback goes through the whole application
    // and also reaches actions by their text and widgets in windows outside the root.
    QObject *object = ObjectLookup::findDescendant(findAncestor(QString()), rule.objectName);
    if (!object)
        object = findWidget(rule.objectName);
    *objectFound = object != nullptr;
    if (!object)
        return false;

    QByteArray signature;
    // A name that already starts with Qt's method code is used unchanged. Others are normalized
    // and get the code for a signal, so "clicked( bool )" becomes "2clicked(bool)".
    if (rule.signalName.startsWith(QLatin1Char('1')) || rule.signalName.startsWith(QLatin1Char('2')))
        signature = rule.signalName.toLatin1();
    else
        signature = '2' + QMetaObject::normalizedSignature(rule.signalName.toLatin1().constData());

    auto *spy = new SignalSpy(object, signature.constData());
    // The rule has not been written to yet, so after a failed attempt it can simply stay or become
    // pending.
    if (spy->signature().isEmpty()) {
        delete spy;
        return false;
    }

    rule.target = object;
    rule.spy = spy;
    const QString objectName = rule.objectName;
    const QString signalName = rule.signalName;
    // The lambda keeps the two names rather than the rule, and onSignalTargetDestroyed finds the
    // rule by them. Storing the connection lets an unload cut exactly this watch.
    rule.targetWatch = connect(object, &QObject::destroyed, this,
                               [this, objectName, signalName] { onSignalTargetDestroyed(objectName, signalName); });

    if (!m_spyTimer.isActive())
        m_spyTimer.start();
    return true;
}

void ActionManager::connectPendingSignals()
{
    if (!QCoreApplication::instance())
        return;

    for (auto it = m_pendingSignalRules.begin(); it != m_pendingSignalRules.end();) {
        bool objectFound = false;
        if (activateSignalRule(**it, &objectFound)) {
            // Added to the active table before the erase, which would otherwise drop the list's
            // reference to the rule.
            m_signalRules.append(*it);
            it = m_pendingSignalRules.erase(it);
        } else {
            ++it;
        }
    }
    for (const QSharedPointer<SignalTrigger> &rule : std::as_const(m_pendingSignalRules))
        qDebug() << "Still pending signal to connect:" << rule->objectName;
}

// Moves the rule back to the pending table, so that an object created later under the same name
// gets it at the next connectPendingSignals. Two rules for the same object and signal have two
// watches and so cause two calls, each moving one rule.
void ActionManager::onSignalTargetDestroyed(const QString &objectName, const QString &signalName)
{
    for (auto it = m_signalRules.begin(); it != m_signalRules.end(); ++it) {
        // A copy of the shared pointer, since the rule is still needed after it has been erased
        // from the list.
        const QSharedPointer<SignalTrigger> rule = *it;
        if (rule->objectName != objectName || rule->signalName != signalName)
            continue;
        delete rule->spy;
        rule->spy = nullptr;
        rule->target = nullptr;
        rule->targetWatch = {};
        m_signalRules.erase(it);
        m_pendingSignalRules.append(rule);
        return;
    }
}

void ActionManager::processSignalSpies()
{
    // The tasks may change the rule lists (unload an owner, destroy a watched
    // object, activate pending rules): walk a snapshot and drain a rule only
    // while it is still active and spied.
    const QList<QSharedPointer<SignalTrigger>> rules = m_signalRules;
    for (const QSharedPointer<SignalTrigger> &rule : rules) {
        // The spy is tested again before each record because the previous run may have cleared it.
        // A signal emitted three times between two polls gives three runs, in the order the spy
        // hands the records out.
        while (rule->spy && rule->spy->hasRecords() && m_signalRules.contains(rule)) {
            // The record is taken out before the tasks run, so a nested call of this slot does not
            // handle it again. It becomes the tasks' arguments.
            const QVariantList record = rule->spy->takeFirst();
            runTasks(rule->tasks, record, 0);
        }
    }
}

// ---------------------------------------------------------------------------
// Triggers: device data

namespace {

// A bridge's device or packet given by number matches only that number; one
// given by name matches only that name, in any letter case.
bool matchesId(const IdOrName &wanted, int id)
{
    return !wanted.given || (!wanted.isName && wanted.id == id);
}

bool matchesName(const IdOrName &wanted, const QString &name)
{
    return !wanted.given || (wanted.isName && wanted.name.compare(name, Qt::CaseInsensitive) == 0);
}

} // namespace

bool ActionManager::matchesSource(const BridgeTrigger &bridge, const DeviceAddress &source)
{
    // Both parts must fit the kind of notification or be left open. A bridge with device number 3
    // and no packet, for example, matches data sent by codes from device 3 in any category, but no
    // data sent by names.
    if (source.byName)
        return matchesName(bridge.deviceId, source.deviceName) && matchesName(bridge.packetId, source.categoryName);
    return matchesId(bridge.deviceId, source.deviceId) && matchesId(bridge.packetId, source.categoryId);
}

void ActionManager::onDeviceData(int devId, int catId, QStringList names, QVariantList values, IComInterface *iface)
{
    DeviceAddress source;
    source.deviceId = devId;
    source.categoryId = catId;
    dispatchDeviceData(source, names, values, iface);
}

void ActionManager::onDeviceDataByName(QString devName, QString catName, QStringList names, QVariantList values,
                                       IComInterface *iface)
{
    DeviceAddress source;
    source.byName = true;
    source.deviceName = devName;
    source.categoryName = catName;
    dispatchDeviceData(source, names, values, iface);
}

void ActionManager::dispatchDeviceData(const DeviceAddress &source, const QStringList &names,
                                       const QVariantList &values, IComInterface *iface)
{
    if (!iface)
        return;
    const IComInterface::DeviceType type = iface->deviceType();
    // Names and values are paired by position and the surplus is ignored: three names with two
    // values give two data points.
    const qsizetype count = std::min(names.size(), values.size());
    QHash<QString, QVariant> &lastValues = source.byName ? lastValuesByName() : lastValuesById();
    // Device 3, category 12 and the name "speed" give the key "ID|3|12|speed". The prefix is the
    // same for the whole notification, so it is built once.
    const QString keyPrefix = source.byName
                                  ? QStringLiteral("NM|") + source.deviceName + QLatin1Char('|') + source.categoryName
                                        + QLatin1Char('|')
                                  : QStringLiteral("ID|") + QString::number(source.deviceId) + QLatin1Char('|')
                                        + QString::number(source.categoryId) + QLatin1Char('|');

    // Every bridge that matches one data point of this notification sees the
    // value from before the notification.
    QHash<QString, QVariant> previousValues;
    // A copy, because the runs below may load or unload profiles and change m_bridges.
    const QList<BridgeTrigger> bridges = m_bridges;
    for (const BridgeTrigger &bridge : bridges) {
        if (bridge.deviceType != type)
            continue;
        for (qsizetype i = 0; i < count; ++i) {
            const QString &name = names.at(i);
            // An empty stringKey accepts every name, so one bridge can run several times for a
            // single notification.
            if (!bridge.stringKey.isEmpty() && bridge.stringKey.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (!matchesSource(bridge, source))
                continue;

            const QVariantList args {values.at(i)};
            const QString key = keyPrefix + name;
            // Suppose a value goes from 5 to 8 and two bridges match it. The first saves 5 here
            // and then stores 8 in lastValues; the second finds the saved 5 and sees the same
            // change. A point matched for the first time has an invalid QVariant as its previous
            // value.
            if (!previousValues.contains(key))
                previousValues.insert(key, lastValues.value(key));
            // Stored before the run, so a notification raised by the run itself already compares
            // with the new value.
            lastValues.insert(key, values.at(i));

            const DataPoint point {source, name, previousValues.value(key)};
            m_runner.runBridge(m_runner.bridgeDestinations(bridge, args), point, args);
        }
    }
}

// ---------------------------------------------------------------------------
// Task runs and values

void ActionManager::runTasks(const QJsonArray &tasks, const QVariantList &args, int depth, const RefParams &params)
{
    // Signal, timer, start-up and close triggers enter here with depth 0 and without ref
    // parameters; bridges go to runBridge instead.
    m_runner.runTasks(tasks, args, depth, params);
}

QVariantMap ActionManager::buildRefParams(const RefDefinition &ref, const QJsonValue &argsValue,
                                          const QVariantList &args)
{
    return m_runner.buildRefParams(ref, argsValue, args);
}

QVariant ActionManager::evaluateValue(const QJsonValue &value, const QVariantList &args, const RefParams &params)
{
    return m_values.evaluateValue(value, args, params);
}

bool ActionManager::evaluateCondition(const QJsonValue &value, const QVariantList &args, const RefParams &params)
{
    return m_values.evaluateCondition(value, args, params);
}

QVariant ActionManager::convertToPreferredType(const QVariant &value, const QString &typeWord)
{
    return ActionValues::convertToPreferredType(value, typeWord);
}

IComInterface::DeviceType ActionManager::deviceTypeFromName(const QString &name, bool *valid)
{
    // The profile reader calls the ActionValues function directly, so a change to the accepted
    // names belongs there and not in this forwarder.
    return ActionValues::deviceTypeFromName(name, valid);
}

IdOrName ActionManager::readIdOrName(const QJsonObject &object, const QString &member)
{
    return ActionValues::readIdOrName(object, member);
}
