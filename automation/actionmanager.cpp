#include "actionmanager.h"

#include <QMetaEnum>

#include "devicehelper.h"
#include "evalhelper.h"
#include "objectlookup.h"
#include "signalspy.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMenu>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

QPointer<ActionManager> ActionManager::s_instance;

namespace {

// The deepest nesting of ref calls; the level below it is refused.
constexpr int maxRefDepth = 8;

// The last value of every data point that a bridge has matched, for the edge
// detection of method calls. They live as long as the process, so an engine
// created again still knows the previous values.
QHash<QString, QVariant> &lastValuesById()
{
    static QHash<QString, QVariant> table;
    return table;
}

QHash<QString, QVariant> &lastValuesByName()
{
    static QHash<QString, QVariant> table;
    return table;
}

// A list member: an array as it is, one object as a list of one, anything
// else as nothing.
QJsonArray listOf(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray();
    if (value.isObject())
        return QJsonArray {value};
    return {};
}

QList<QJsonObject> objectsOf(const QJsonArray &array)
{
    QList<QJsonObject> objects;
    for (const QJsonValue &element : array) {
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

// A text member of another JSON type reads as an empty text.
QString textOf(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// Numbers become doubles at every level, as profiles mean them.
QVariant jsonToVariant(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &element : value.toArray())
            list.append(jsonToVariant(element));
        return list;
    }
    case QJsonValue::Object: {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), jsonToVariant(it.value()));
        return map;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

// Yes/no words of conditions and of the "bool" type word. Returns false when
// the text is neither.
bool truthOfWord(const QString &word, bool *truth)
{
    static const QStringList yes {QStringLiteral("true"), QStringLiteral("1"), QStringLiteral("yes"),
                                  QStringLiteral("on")};
    static const QStringList no {QStringLiteral("false"), QStringLiteral("0"), QStringLiteral("no"),
                                 QStringLiteral("off")};
    if (yes.contains(word)) {
        *truth = true;
        return true;
    }
    if (no.contains(word)) {
        *truth = false;
        return true;
    }
    return false;
}

int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (truncated >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(truncated);
}

bool isNumericType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The engine object and its interface registry

ActionManager *ActionManager::instance(const QString &profilePath, QObject *parent)
{
    if (!s_instance)
        new ActionManager(profilePath, {}, parent);
    return s_instance.data();
}

ActionManager::ActionManager(const QString &profilePath, const QList<IComInterface *> &interfaces, QObject *parent)
    : QObject(parent)
    , m_interfaces(interfaces)
{
    if (s_instance && s_instance != this)
        qFatal("[ActionManager] Attempt to create a second ActionManager instance");
    s_instance = this;

    // Scripts call state(spec) as a plain function.
    m_evalHelper = new EvalHelper(findAncestor(QString()));
    QJSEngine::setObjectOwnership(m_evalHelper, QJSEngine::CppOwnership);
    const QJSValue stateHolder = m_js.newQObject(m_evalHelper);
    m_js.globalObject().setProperty(QStringLiteral("state"), stateHolder.property(QStringLiteral("state")));

    m_deviceHelper = new DeviceHelper(this);
    QJSEngine::setObjectOwnership(m_deviceHelper, QJSEngine::CppOwnership);
    m_js.globalObject().setProperty(QStringLiteral("device"), m_js.newQObject(m_deviceHelper));

    m_spyTimer.setInterval(5);
    connect(&m_spyTimer, &QTimer::timeout, this, &ActionManager::processSignalSpies);

    if (!profilePath.isEmpty())
        loadJsonProfile(profilePath, nullptr);
}

ActionManager::~ActionManager()
{
    if (!property("_am_onCloseRan").toBool()) {
        setProperty("_am_onCloseRan", true);
        const QList<OnCloseEntry> entries = m_closeEntries;
        for (const OnCloseEntry &entry : entries) {
            if (!entry.tasks.isEmpty())
                runTasks(entry.tasks, {}, 0);
        }
        qDebug() << "[ActionManager] onClose exécuté (destructeur)";
    }

    m_spyTimer.stop();
    for (const QSharedPointer<SignalTrigger> &rule : std::as_const(m_signalRules)) {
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
    if (!iface || m_interfaces.contains(iface))
        return;

    const QStringList paths = iface->noCodeApp();
    for (const QString &path : paths) {
        if (!path.isEmpty())
            loadJsonProfile(path, iface);
    }

    connect(iface, &IComInterface::noCodeAppChanged, this, [this, iface](const QStringList &newPaths) {
        unloadOwner(iface);
        for (const QString &path : newPaths) {
            if (!path.isEmpty())
                loadJsonProfile(path, iface);
        }
        connectPendingSignals();
    });
    connect(iface, qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged), this,
            [this, iface](int deviceId, int catId, const QStringList &names, const QVariantList &values) {
                onDeviceData(deviceId, catId, names, values, iface);
            });
    connect(iface, qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged), this,
            [this, iface](const QString &deviceName, const QString &catName, const QStringList &names,
                          const QVariantList &values) {
                onDeviceDataByName(deviceName, catName, names, values, iface);
            });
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
    if (!iface || !m_interfaces.contains(iface))
        return;

    disconnect(iface, nullptr, this, nullptr);
    unloadOwner(iface);
    m_interfaces.removeAll(iface);
    Q_EMIT ifaceChanged(m_interfaces);

    if (m_signalRules.isEmpty() && m_spyTimer.isActive())
        m_spyTimer.stop();

    m_deviceHelper->removeDevice(iface);
}

QObject *ActionManager::findAncestor(const QString &name) const
{
    QObject *topmost = nullptr;
    QObject *highestNamed = nullptr;
    for (QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        topmost = ancestor;
        if (ancestor->objectName() == name)
            highestNamed = ancestor;
    }
    if (highestNamed)
        return highestNamed;
    if (topmost)
        return topmost;
    return const_cast<ActionManager *>(this);
}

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
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Profile loading and rule tables

bool ActionManager::loadJsonProfile(const QString &path, QObject *owner)
{
    qDebug() << "loadJsonProfile: *************************************************>" << path << owner;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "[ActionManager] loadJsonProfile: ouverture KO" << path << ":" << file.errorString();
        return false;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "[ActionManager] loadJsonProfile: JSON invalide:" << error.errorString();
        return false;
    }
    const QJsonObject root = document.object();

    m_currentOwner = owner ? owner : this;

    QJsonArray refs = listOf(root.value(QStringLiteral("refs")));
    if (refs.isEmpty())
        refs = listOf(root.value(QStringLiteral("ref")));
    if (!refs.isEmpty())
        parseRefs(refs);

    const QJsonArray signalList = listOf(root.value(QStringLiteral("signals")));
    if (!signalList.isEmpty())
        parseSignals(signalList);
    const QJsonArray timerList = listOf(root.value(QStringLiteral("timers")));
    if (!timerList.isEmpty())
        parseTimers(timerList);
    const QJsonArray bridgeList = listOf(root.value(QStringLiteral("bridges")));
    if (!bridgeList.isEmpty())
        parseBridges(bridgeList);

    const QJsonValue startup = root.value(QStringLiteral("onStartup"));
    if (startup.isArray()) {
        for (const QJsonValue &entry : startup.toArray()) {
            if (entry.isObject())
                scheduleStartup(entry.toObject(), false);
        }
    } else if (startup.isObject()) {
        scheduleStartup(startup.toObject(), true);
    }

    const QJsonArray closeTasks = listOf(root.value(QStringLiteral("onClose")));
    if (!closeTasks.isEmpty())
        m_closeEntries.append({m_currentOwner, closeTasks});

    if (!m_signalRules.isEmpty() && !m_spyTimer.isActive())
        m_spyTimer.start();

    connectPendingSignals();

    qDebug() << "[ActionManager] loadJsonProfile: chargé et fusionné:" << path << "owner=" << m_currentOwner;
    m_currentOwner = nullptr;
    return true;
}

void ActionManager::scheduleStartup(const QJsonObject &entry, bool single)
{
    // A fractional or non-numeric delay reads as 0.
    const int delay = std::max(0, entry.value(QStringLiteral("afterMs")).toInt(0));

    QJsonArray tasks;
    if (entry.contains(QStringLiteral("tasks"))) {
        tasks = entry.value(QStringLiteral("tasks")).toArray();
    } else {
        QJsonObject task = entry;
        task.remove(QStringLiteral("afterMs"));
        if (!task.isEmpty())
            tasks.append(task);
    }
    if (tasks.isEmpty())
        return;

    QTimer::singleShot(delay, this, [this, tasks] { runTasks(tasks, {}, 0); });
    if (single)
        qDebug() << "[ActionManager] onStartup(profile,obj) programmé +" << delay << "ms," << tasks.size() << " tâche(s)";
    else
        qDebug() << "[ActionManager] onStartup(profile) programmé +" << delay << "ms," << tasks.size() << " tâche(s)";
}

void ActionManager::parseRefs(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        const QString name = textOf(object.value(QStringLiteral("name"))).trimmed();
        if (name.isEmpty()) {
            qWarning() << "[ActionManager] Ref sans 'name' ignorée";
            continue;
        }

        RefDefinition ref;
        ref.owner = m_currentOwner;
        ref.name = name;
        ref.deviceType = textOf(object.value(QStringLiteral("deviceType")));

        const QJsonValue params = object.value(QStringLiteral("params"));
        if (params.isArray()) {
            for (const QJsonObject &param : objectsOf(params.toArray())) {
                RefParam entry;
                entry.name = textOf(param.value(QStringLiteral("name"))).trimmed();
                if (entry.name.isEmpty())
                    continue;
                entry.defaultValue = param.value(QStringLiteral("default"));
                entry.preferredType = textOf(param.value(QStringLiteral("preferedType"))).trimmed();
                if (entry.preferredType.isEmpty())
                    entry.preferredType = textOf(param.value(QStringLiteral("preferredType"))).trimmed();
                ref.params.append(entry);
            }
        }

        ref.tasks = objectsOf(object.value(QStringLiteral("tasks")).toArray());
        if (ref.tasks.isEmpty())
            ref.tasks = objectsOf(object.value(QStringLiteral("items")).toArray());

        if (object.contains(QStringLiteral("when")))
            ref.when = object.value(QStringLiteral("when"));
        else if (object.contains(QStringLiteral("condition")))
            ref.when = object.value(QStringLiteral("condition"));

        m_refs.insert(name, ref);
        qDebug() << "[ActionManager] Ref ajoutée:" << name << "tasks=" << ref.tasks.size()
                 << "params=" << ref.params.size();
    }
}

void ActionManager::parseSignals(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        auto rule = QSharedPointer<SignalTrigger>::create();
        rule->owner = m_currentOwner;
        rule->objectName = textOf(object.value(QStringLiteral("objectName")));
        rule->signalName = textOf(object.value(QStringLiteral("signalName")));
        rule->tasks = object.value(QStringLiteral("tasks")).toArray();
        if (rule->objectName.isEmpty() || rule->signalName.isEmpty() || rule->tasks.isEmpty()) {
            qWarning() << "[ActionManager] Signal JSON mal défini:" << rule->objectName;
            continue;
        }

        bool objectFound = false;
        if (activateSignalRule(*rule, &objectFound)) {
            m_signalRules.append(rule);
            qDebug() << "[ActionManager] Signal enregistré" << rule->objectName << rule->signalName;
        } else {
            if (objectFound)
                qWarning() << "[ActionManager] Signal invalide:" << rule->signalName;
            m_pendingSignalRules.append(rule);
        }
    }
}

void ActionManager::parseTimers(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        TimerTrigger rule;
        rule.owner = m_currentOwner;
        rule.timerName = textOf(object.value(QStringLiteral("timerName")));
        rule.periodMs = object.value(QStringLiteral("periodMs")).toInt(-1);
        rule.tasks = object.value(QStringLiteral("tasks")).toArray();
        if (rule.timerName.isEmpty() || rule.periodMs <= 0 || rule.tasks.isEmpty()) {
            qWarning() << "[ActionManager] Timer JSON mal défini:" << rule.timerName;
            continue;
        }

        rule.timer = new QTimer(this);
        rule.timer->setInterval(rule.periodMs);
        const QJsonArray tasks = rule.tasks;
        connect(rule.timer, &QTimer::timeout, this, [this, tasks] { runTasks(tasks, {}, 0); });
        rule.timer->start();

        m_timerRules.append(rule);
        qDebug() << "[ActionManager] Timer" << rule.timerName << "période" << rule.periodMs;
    }
}

void ActionManager::parseBridges(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        const QJsonObject src = object.value(QStringLiteral("src")).toObject();
        const QJsonArray dst = object.value(QStringLiteral("dst")).toArray();
        if (src.isEmpty() || dst.isEmpty()) {
            qWarning() << "[ActionManager] Bridge mal défini";
            continue;
        }

        BridgeTrigger bridge;
        bridge.owner = m_currentOwner;
        bool valid = false;
        bridge.deviceType = deviceTypeFromName(textOf(src.value(QStringLiteral("deviceType"))), &valid);
        bridge.deviceId = readIdOrName(src, QStringLiteral("deviceId"));
        bridge.packetId = readIdOrName(src, QStringLiteral("packetId"));
        bridge.stringKey = textOf(src.value(QStringLiteral("stringKey")));
        if (!valid) {
            qWarning() << "[ActionManager] Bridge src: deviceType invalide";
            continue;
        }

        bridge.dst = objectsOf(dst);
        if (bridge.dst.isEmpty())
            continue;
        m_bridges.append(bridge);
        qDebug() << "[ActionManager] Bridge ajouté";
    }
}

void ActionManager::unloadOwner(QObject *owner)
{
    if (!owner)
        return;

    for (auto it = m_signalRules.begin(); it != m_signalRules.end();) {
        const QSharedPointer<SignalTrigger> &rule = *it;
        if (rule->owner != owner) {
            ++it;
            continue;
        }
        disconnect(rule->targetWatch);
        delete rule->spy;
        rule->spy = nullptr;
        it = m_signalRules.erase(it);
    }
    m_pendingSignalRules.removeIf([owner](const QSharedPointer<SignalTrigger> &rule) { return rule->owner == owner; });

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
    m_refs.removeIf([owner](const QHash<QString, RefDefinition>::iterator it) { return it->owner == owner; });
    m_closeEntries.removeIf([owner](const OnCloseEntry &entry) { return entry.owner == owner; });

    qDebug() << "[ActionManager] Unload owner done:" << owner->objectName();
}

// ---------------------------------------------------------------------------
// Triggers: signal rules

bool ActionManager::activateSignalRule(SignalTrigger &rule, bool *objectFound)
{
    QObject *object = ObjectLookup::findDescendant(findAncestor(QString()), rule.objectName);
    if (!object)
        object = findWidget(rule.objectName);
    *objectFound = object != nullptr;
    if (!object)
        return false;

    QByteArray signature;
    if (rule.signalName.startsWith(QLatin1Char('1')) || rule.signalName.startsWith(QLatin1Char('2')))
        signature = rule.signalName.toLatin1();
    else
        signature = '2' + QMetaObject::normalizedSignature(rule.signalName.toLatin1().constData());

    auto *spy = new SignalSpy(object, signature.constData());
    if (spy->signature().isEmpty()) {
        delete spy;
        return false;
    }

    rule.target = object;
    rule.spy = spy;
    const QString objectName = rule.objectName;
    const QString signalName = rule.signalName;
    rule.targetWatch = connect(object, &QObject::destroyed, this, [this, objectName, signalName] {
        onSignalTargetDestroyed(objectName, signalName);
    });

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
            m_signalRules.append(*it);
            it = m_pendingSignalRules.erase(it);
        } else {
            ++it;
        }
    }
    for (const QSharedPointer<SignalTrigger> &rule : std::as_const(m_pendingSignalRules))
        qDebug() << "Still pending signal to connect:" << rule->objectName;
}

void ActionManager::onSignalTargetDestroyed(const QString &objectName, const QString &signalName)
{
    for (auto it = m_signalRules.begin(); it != m_signalRules.end(); ++it) {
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
        while (rule->spy && rule->spy->hasRecords() && m_signalRules.contains(rule)) {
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

bool ActionManager::matchesSource(const BridgeTrigger &bridge, const BridgeSource &source)
{
    if (source.byName)
        return matchesName(bridge.deviceId, source.deviceName) && matchesName(bridge.packetId, source.categoryName);
    return matchesId(bridge.deviceId, source.deviceId) && matchesId(bridge.packetId, source.categoryId);
}

// A bridge's destinations for one value, its ref destinations expanded.
QList<BridgeTask> ActionManager::bridgeDestinations(const BridgeTrigger &bridge, const QVariantList &args)
{
    QList<BridgeTask> destinations;
    for (const QJsonObject &task : bridge.dst) {
        if (task.contains(QStringLiteral("ref")))
            destinations += expandBridgeRef(task, args, 0);
        else
            destinations.append({task, std::nullopt});
    }
    return destinations;
}

void ActionManager::onDeviceData(int devId, int catId, QStringList names, QVariantList values, IComInterface *iface)
{
    BridgeSource source;
    source.deviceId = devId;
    source.categoryId = catId;
    dispatchDeviceData(source, names, values, iface);
}

void ActionManager::onDeviceDataByName(QString devName, QString catName, QStringList names, QVariantList values,
                                       IComInterface *iface)
{
    BridgeSource source;
    source.byName = true;
    source.deviceName = devName;
    source.categoryName = catName;
    dispatchDeviceData(source, names, values, iface);
}

void ActionManager::dispatchDeviceData(const BridgeSource &source, const QStringList &names,
                                       const QVariantList &values, IComInterface *iface)
{
    if (!iface)
        return;
    const IComInterface::DeviceType type = iface->deviceType();
    const qsizetype count = std::min(names.size(), values.size());
    QHash<QString, QVariant> &lastValues = source.byName ? lastValuesByName() : lastValuesById();
    const QString keyPrefix = source.byName
        ? QStringLiteral("NM|") + source.deviceName + QLatin1Char('|') + source.categoryName + QLatin1Char('|')
        : QStringLiteral("ID|") + QString::number(source.deviceId) + QLatin1Char('|')
            + QString::number(source.categoryId) + QLatin1Char('|');

    // Every bridge that matches one data point of this notification sees the
    // value from before the notification.
    QHash<QString, QVariant> previousValues;
    const QList<BridgeTrigger> bridges = m_bridges;
    for (const BridgeTrigger &bridge : bridges) {
        if (bridge.deviceType != type)
            continue;
        for (qsizetype i = 0; i < count; ++i) {
            const QString &name = names.at(i);
            if (!bridge.stringKey.isEmpty() && bridge.stringKey.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (!matchesSource(bridge, source))
                continue;

            const QVariantList args {values.at(i)};
            const QString key = keyPrefix + name;
            if (!previousValues.contains(key))
                previousValues.insert(key, lastValues.value(key));
            lastValues.insert(key, values.at(i));

            const QList<BridgeTask> destinations = bridgeDestinations(bridge, args);
            if (source.byName)
                runBridgeByName(destinations, source.deviceName, source.categoryName, name, args,
                                previousValues.value(key));
            else
                runBridge(destinations, source.deviceId, source.categoryId, name, args, previousValues.value(key));
        }
    }
}

// ---------------------------------------------------------------------------
// Task runners

IComInterface *ActionManager::firstInterfaceOfType(IComInterface::DeviceType type) const
{
    for (IComInterface *iface : m_interfaces) {
        if (iface && iface->deviceType() == type)
            return iface;
    }
    return nullptr;
}

void ActionManager::writeDeviceByNames(IComInterface *target, const QString &device, const QString &packet,
                                       const QString &key, const QVariant &value)
{
    if (!QMetaObject::invokeMethod(target, "setValue", Qt::QueuedConnection, Q_ARG(QString, device),
                                   Q_ARG(QString, packet), Q_ARG(QString, key), Q_ARG(QVariant, value)))
        qWarning() << "[ActionManager] setValue(name,name,...) indisponible – tâche ignorée";
}

void ActionManager::invokeSpec(const QString &text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString objectName = text.left(dot);
    const QString method = text.mid(dot + 1);

    QObject *target = nullptr;
    if (objectName == QLatin1String("ActionManager") || objectName == QLatin1String("AM"))
        target = this;
    else
        target = ObjectLookup::findDescendant(findAncestor(QString()), objectName);
    if (!target) {
        qWarning() << "[ActionManager] invoke: objet introuvable:" << objectName;
        return;
    }
    if (!QMetaObject::invokeMethod(target, method.toLocal8Bit().constData(), Qt::QueuedConnection))
        qWarning() << "[ActionManager] invoke KO:" << text;
}

void ActionManager::runTasks(const QJsonArray &tasks, const QVariantList &args, int depth, const RefParams &params)
{
    if (depth > maxRefDepth) {
        qWarning() << "[ActionManager] profondeur de ref excessive, abort.";
        return;
    }

    for (const QJsonValue &element : tasks) {
        if (!element.isObject())
            continue;
        const QJsonObject task = element.toObject();

        if (task.contains(QStringLiteral("when")) && !evaluateCondition(task.value(QStringLiteral("when")), args, params))
            continue;

        if (task.contains(QStringLiteral("ref"))) {
            const QString name = textOf(task.value(QStringLiteral("ref")));
            const auto found = m_refs.constFind(name);
            if (found == m_refs.constEnd()) {
                qWarning() << "[ActionManager] ref inconnue (tasks):" << name;
                continue;
            }
            const RefDefinition ref = found.value();
            const QVariantMap callParams = buildRefParams(ref, task.value(QStringLiteral("args")), args);
            QJsonValue condition = ref.when;
            if (task.contains(QStringLiteral("when")))
                condition = task.value(QStringLiteral("when"));
            else if (task.contains(QStringLiteral("condition")))
                condition = task.value(QStringLiteral("condition"));
            if (evaluateCondition(condition, args, callParams)) {
                QJsonArray inner;
                for (const QJsonObject &refTask : callRef(task))
                    inner.append(refTask);
                runTasks(inner, args, depth + 1, callParams);
            }
            continue;
        }

        if (task.contains(QStringLiteral("invoke"))) {
            const QString text = textOf(task.value(QStringLiteral("invoke")));
            if (text.indexOf(QLatin1Char('.')) <= 0) {
                qWarning() << "[ActionManager] invoke mal formé:" << text;
                continue;
            }
            invokeSpec(text);
            continue;
        }

        QObject *root = findAncestor(QString());
        if (task.contains(QStringLiteral("prop"))) {
            const QString spec = QStringLiteral("prop:") + textOf(task.value(QStringLiteral("prop")));
            setPropertySpec(spec, evaluateValue(task.value(QStringLiteral("value")), args, params), root);
            continue;
        }

        const QJsonValue valueMember = task.value(QStringLiteral("value"));
        if (valueMember.isString() && valueMember.toString().startsWith(QLatin1String("prop:"))) {
            setPropertySpec(valueMember.toString(), evaluateValue(valueMember, args, params), root);
            continue;
        }

        // A device write.
        bool valid = false;
        const IComInterface::DeviceType type =
            deviceTypeFromName(textOf(task.value(QStringLiteral("deviceType"))), &valid);
        if (!valid)
            continue;
        const IdOrName device = readIdOrName(task, QStringLiteral("deviceId"));
        const IdOrName packet = readIdOrName(task, QStringLiteral("packetId"));
        const QString key = textOf(task.value(QStringLiteral("stringKey")));
        if (key.isEmpty())
            continue;
        const QVariant value = evaluateValue(valueMember, args, params);

        IComInterface *target = firstInterfaceOfType(type);
        if (!target)
            continue;
        if (device.given && packet.given && device.isName && packet.isName)
            writeDeviceByNames(target, device.name, packet.name, key, value);
        else if (device.given && packet.given && !device.isName && !packet.isName)
            target->setValue(device.id, packet.id, key, value);
        else
            qWarning() << "[ActionManager] Task device: besoin deviceId & packetId cohérents (soit 2 noms, soit 2 ids).";
    }
}

void ActionManager::runBridge(const QList<BridgeTask> &tasks, int sourceDeviceId, int sourceCategoryId,
                              const QString &propertyName, const QVariantList &args, const QVariant &previousValue)
{
    BridgeSource source;
    source.deviceId = sourceDeviceId;
    source.categoryId = sourceCategoryId;
    runBridgeTasks(tasks, source, propertyName, args, previousValue);
}

void ActionManager::runBridgeByName(const QList<BridgeTask> &tasks, const QString &sourceDeviceName,
                                    const QString &sourceCategoryName, const QString &propertyName,
                                    const QVariantList &args, const QVariant &previousValue)
{
    BridgeSource source;
    source.byName = true;
    source.deviceName = sourceDeviceName;
    source.categoryName = sourceCategoryName;
    runBridgeTasks(tasks, source, propertyName, args, previousValue);
}

void ActionManager::runBridgeTasks(const QList<BridgeTask> &tasks, const BridgeSource &source,
                                   const QString &propertyName, const QVariantList &args,
                                   const QVariant &previousValue)
{
    const QVariant current = args.value(0);
    for (const BridgeTask &entry : tasks) {
        const QJsonObject &task = entry.first;
        const RefParams &params = entry.second;

        if (task.contains(QStringLiteral("when")) && !evaluateCondition(task.value(QStringLiteral("when")), args, params))
            continue;

        if (task.contains(QStringLiteral("invoke"))) {
            const QJsonValue edgeMember = task.value(QStringLiteral("edge"));
            const QString edge = edgeMember.isString() ? edgeMember.toString() : QStringLiteral("rising");
            const bool before = previousValue.toBool();
            const bool now = current.toBool();
            if (edge == QLatin1String("rising") && !(!before && now))
                continue;
            if (edge == QLatin1String("falling") && !(before && !now))
                continue;
            const QString text = textOf(task.value(QStringLiteral("invoke")));
            if (text.indexOf(QLatin1Char('.')) <= 0)
                continue;
            invokeSpec(text);
            continue;
        }

        QObject *root = findAncestor(QString());
        const bool hasValue = task.contains(QStringLiteral("value"));
        const QJsonValue valueMember = task.value(QStringLiteral("value"));

        if (task.contains(QStringLiteral("prop"))) {
            const QString spec = QStringLiteral("prop:") + textOf(task.value(QStringLiteral("prop")));
            setPropertySpec(spec, hasValue ? evaluateValue(valueMember, args, params) : current, root);
            continue;
        }

        if (valueMember.isString() && valueMember.toString().startsWith(QLatin1String("prop:"))) {
            setPropertySpec(valueMember.toString(), evaluateValue(valueMember, args, params), root);
            continue;
        }

        bool valid = false;
        const IComInterface::DeviceType type =
            deviceTypeFromName(textOf(task.value(QStringLiteral("deviceType"))), &valid);
        if (!valid) {
            qWarning() << "[ActionManager] destination sans 'deviceType' ignorée" << task;
            continue;
        }
        const IdOrName device = readIdOrName(task, QStringLiteral("deviceId"));
        const IdOrName packet = readIdOrName(task, QStringLiteral("packetId"));
        const QString key =
            task.contains(QStringLiteral("stringKey")) ? textOf(task.value(QStringLiteral("stringKey"))) : propertyName;
        const QVariant value = hasValue ? evaluateValue(valueMember, args, params) : current;

        IComInterface *target = firstInterfaceOfType(type);
        if (!target)
            continue;

        if (!device.given && !packet.given) {
            if (source.byName)
                writeDeviceByNames(target, source.deviceName, source.categoryName, key, value);
            else
                target->setValue(source.deviceId, source.categoryId, key, value);
        } else if (device.given != packet.given) {
            qWarning() << "[ActionManager] dst: besoin deviceId & packetId cohérents (soit 2 noms, soit 2 ids).";
        } else if (device.isName && packet.isName) {
            writeDeviceByNames(target, device.name, packet.name, key, value);
        } else if (!device.isName && !packet.isName) {
            target->setValue(device.id, packet.id, key, value);
        } else if (source.byName) {
            qWarning() << "[ActionManager] dst: deviceId/packetId doivent être soit deux noms, soit deux IDs – tâche "
                          "ignorée";
        } else {
            qWarning() << "[ActionManager] dst: deviceId/packetId doivent être soit 2 noms, soit 2 IDs – tâche ignorée";
        }
    }
}

QList<BridgeTask> ActionManager::expandBridgeRef(const QJsonObject &refCallTask, const QVariantList &args, int depth)
{
    if (depth > maxRefDepth) {
        qWarning() << "[ActionManager] bridge: profondeur de ref excessive";
        return {};
    }
    const QString name = textOf(refCallTask.value(QStringLiteral("ref"))).trimmed();
    const auto found = m_refs.constFind(name);
    if (name.isEmpty() || found == m_refs.constEnd()) {
        qWarning() << "[ActionManager] bridge: ref inconnue:" << name;
        return {};
    }
    const QVariantMap params = buildRefParams(found.value(), refCallTask.value(QStringLiteral("args")), args);

    QList<BridgeTask> expanded;
    for (const QJsonObject &task : callRef(refCallTask)) {
        if (task.contains(QStringLiteral("ref")))
            expanded += expandBridgeRef(task, args, depth + 1);
        else
            expanded.append({task, params});
    }
    return expanded;
}

QList<QJsonObject> ActionManager::callRef(const QJsonObject &refCallTask)
{
    const QString name = textOf(refCallTask.value(QStringLiteral("ref"))).trimmed();
    const auto found = m_refs.constFind(name);
    if (name.isEmpty() || found == m_refs.constEnd()) {
        qWarning() << "[ActionManager] ref inconnue:" << name;
        return {};
    }
    const RefDefinition &ref = found.value();

    QJsonObject callMembers = refCallTask;
    callMembers.remove(QStringLiteral("ref"));
    callMembers.remove(QStringLiteral("args"));

    QList<QJsonObject> copies;
    for (const QJsonObject &task : ref.tasks) {
        QJsonObject copy = task;
        if (!ref.deviceType.isEmpty() && !copy.contains(QStringLiteral("deviceType"))
            && !callMembers.contains(QStringLiteral("deviceType")))
            copy.insert(QStringLiteral("deviceType"), ref.deviceType);
        for (auto it = callMembers.begin(); it != callMembers.end(); ++it)
            copy.insert(it.key(), it.value());
        copies.append(copy);
    }
    return copies;
}

QVariantMap ActionManager::buildRefParams(const RefDefinition &ref, const QJsonValue &argsValue,
                                          const QVariantList &args)
{
    QVariantMap params;
    for (const RefParam &param : ref.params)
        params.insert(param.name, convertToPreferredType(evaluateValue(param.defaultValue, args), param.preferredType));

    if (argsValue.isObject()) {
        const QJsonObject given = argsValue.toObject();
        for (auto it = given.begin(); it != given.end(); ++it) {
            const auto param = std::find_if(ref.params.cbegin(), ref.params.cend(), [&it](const RefParam &candidate) {
                return candidate.name.compare(it.key(), Qt::CaseInsensitive) == 0;
            });
            if (param == ref.params.cend()) {
                qWarning() << "[ActionManager] args: param inconnu:" << it.key();
                continue;
            }
            params.insert(param->name, convertToPreferredType(evaluateValue(it.value(), args), param->preferredType));
        }
    } else if (argsValue.isArray()) {
        const QJsonArray given = argsValue.toArray();
        const qsizetype count = std::min<qsizetype>(given.size(), ref.params.size());
        for (qsizetype i = 0; i < count; ++i) {
            const RefParam &param = ref.params.at(i);
            params.insert(param.name, convertToPreferredType(evaluateValue(given.at(i), args), param.preferredType));
        }
    }
    return params;
}

void ActionManager::setPropertySpec(const QString &spec, const QVariant &value, QObject *root)
{
    const QString rest = spec.mid(5);
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (!spec.startsWith(QLatin1String("prop:")) || spec.size() <= 5 || dot < 1) {
        qWarning() << "[ActionManager] property spec mal formé:" << spec;
        return;
    }
    const QString objectName = rest.left(dot);
    const QString propertyName = rest.mid(dot + 1);

    QObject *target = ObjectLookup::findDescendant(root, objectName);
    if (!target) {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            if (widget->objectName() == objectName)
                target = widget;
        }
    }
    if (!target)
        return;

    if (!target->setProperty(propertyName.toLatin1().constData(), value))
        qWarning() << "[ActionManager] setProperty KO:" << objectName << propertyName;
}

// ---------------------------------------------------------------------------
// Values, conditions and conversions

QVariant ActionManager::evaluateValue(const QJsonValue &value, const QVariantList &args, const RefParams &params)
{
    if (!value.isString())
        return jsonToVariant(value);

    const QString text = value.toString();

    if (text.startsWith(QLatin1String("param:"), Qt::CaseInsensitive)) {
        const QString name = text.mid(6).trimmed();
        if (params && params->contains(name))
            return params->value(name);
        qWarning() << "[ActionManager] param inconnu:" << name;
        return {};
    }

    if (text.startsWith(QLatin1String("prop:")) && args.size() == 1) {
        setPropertySpec(text, args.first(), findAncestor(QString()));
        return args.first();
    }

    static const QRegularExpression transform(QStringLiteral("^\\s*transform\\s*\\(\\s*(.*)\\s*\\)\\s*$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = transform.match(text);
    if (match.hasMatch())
        return evaluateTransform(match.captured(1), args, params);

    if (text.startsWith(QLatin1String("arg_"))) {
        const QString digits = text.mid(4);
        const bool allDigits = !digits.isEmpty()
            && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const int index = allDigits ? digits.toInt(&ok) : -1;
        if (ok && index < args.size())
            return args.at(index);
    }

    return text;
}

// Device data and signal arguments reach the script as variables arg_0 ...
// arg_n and never as script text: a payload string cannot inject code, and
// arg_1 never collides with arg_10.
QJSValue ActionManager::scriptArgument(const QVariant &value)
{
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return QJSValue(value.toBool());
    if (isNumericType(type))
        return QJSValue(value.toDouble());
    if (type == QMetaType::QString) {
        const QString text = value.toString();
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok && std::isfinite(number))
            return QJSValue(number);
        return QJSValue(text);
    }
    return m_js.toScriptValue(value);
}

QVariant ActionManager::evaluateTransform(const QString &expression, const QVariantList &args, const RefParams &params)
{
    QJSValue global = m_js.globalObject();
    for (int i = 0; i < args.size(); ++i)
        global.setProperty(QStringLiteral("arg_%1").arg(i), scriptArgument(args.at(i)));
    // Arguments of an earlier, longer run must not linger.
    for (int i = int(args.size()); i < m_boundArgCount; ++i)
        global.deleteProperty(QStringLiteral("arg_%1").arg(i));
    m_boundArgCount = int(args.size());

    QJSValue param = m_js.newObject();
    if (params) {
        for (auto it = params->cbegin(); it != params->cend(); ++it)
            param.setProperty(it.key(), m_js.toScriptValue(it.value()));
    }
    global.setProperty(QStringLiteral("param"), param);

    QStringList stackTrace;
    const QJSValue result = m_js.evaluate(expression, QString(), 1, &stackTrace);
    if (result.isError() || !stackTrace.isEmpty()) {
        qWarning() << "[ActionManager] JS error:" << result.toString() << "expr=" << expression;
        return {};
    }
    return result.toVariant();
}

bool ActionManager::evaluateCondition(const QJsonValue &value, const QVariantList &args, const RefParams &params)
{
    if (value.isUndefined() || value.isNull())
        return true;

    const QVariant result = evaluateValue(value, args, params);
    switch (result.typeId()) {
    case QMetaType::Bool:
        return result.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return result.toLongLong() != 0;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return result.toULongLong() != 0;
    case QMetaType::Double: {
        const double number = result.toDouble();
        return std::isnan(number) || number != 0.0;
    }
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return false;
    default:
        break;
    }

    const QString text = result.toString().trimmed().toLower();
    bool truth = false;
    if (truthOfWord(text, &truth))
        return truth;
    return !text.isEmpty();
}

QVariant ActionManager::convertToPreferredType(const QVariant &value, const QString &typeWord)
{
    const QString word = typeWord.trimmed().toLower();
    if (word.isEmpty())
        return value;

    const QString text = value.toString();
    bool ok = false;

    if (word == QLatin1String("string"))
        return text;

    if (word == QLatin1String("int") || word == QLatin1String("integer")) {
        const qlonglong number = text.toLongLong(&ok, 0);
        if (!ok)
            return value.toInt();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return int(number);
        return number;
    }

    if (word == QLatin1String("int64") || word == QLatin1String("longlong") || word == QLatin1String("long")) {
        const qlonglong number = text.toLongLong(&ok, 0);
        return ok ? number : value.toLongLong();
    }

    if (word == QLatin1String("uint") || word == QLatin1String("uint64") || word == QLatin1String("ulonglong")
        || word == QLatin1String("ulong")) {
        const qulonglong number = text.toULongLong(&ok, 0);
        return ok ? number : value.toULongLong();
    }

    if (word == QLatin1String("number") || word == QLatin1String("double") || word == QLatin1String("float")) {
        const double number = text.toDouble(&ok);
        return ok ? number : value.toDouble();
    }

    if (word == QLatin1String("bool") || word == QLatin1String("boolean")) {
        if (value.typeId() == QMetaType::Bool)
            return value;
        bool truth = false;
        if (truthOfWord(text.trimmed().toLower(), &truth))
            return truth;
        return value.toBool();
    }

    return value;
}

IComInterface::DeviceType ActionManager::deviceTypeFromName(const QString &name, bool *valid)
{
    // The profiles spell the types exactly as the contract's enumeration does.
    const QMetaEnum types = QMetaEnum::fromType<IComInterface::DeviceType>();
    bool known = false;
    const int value = types.keyToValue(name.trimmed().toLatin1().constData(), &known);
    if (valid)
        *valid = known;
    return known ? IComInterface::DeviceType(value) : IComInterface::userType;
}

IdOrName ActionManager::readIdOrName(const QJsonObject &object, const QString &member)
{
    const QJsonValue value = object.value(member);
    IdOrName result;
    if (value.isString()) {
        result.given = true;
        result.isName = true;
        result.name = value.toString().trimmed();
        bool ok = false;
        const int id = result.name.toInt(&ok, 0);
        if (ok) {
            result.isName = false;
            result.id = id;
        }
    } else if (value.isDouble()) {
        result.given = true;
        result.id = truncatedToInt(value.toDouble());
    }
    return result;
}
