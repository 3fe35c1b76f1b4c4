/*
 * Carries out the JSON tasks of a profile by turning each into one action: a ref call, a queued
 * method call, a property write or a device write. Rule tasks enter through runTasks, and a ref
 * call comes back to it one level deeper with its own parameters. Bridges take two steps:
 * bridgeDestinations flattens ref calls into plain tasks paired with their parameters, then
 * runBridge runs that list with the data point at hand. Both paths meet in runTask, share the
 * table of refs, and leave conditions and expressions to ActionValues.
 */
#include "actiontaskrunner.h"

#include "actionvalues.h"
#include "objectlookup.h"
#include "profilejson.h"

#include <QDebug>
#include <QMetaObject>

#include <algorithm>

using ProfileJson::textOf;

namespace {

// The deepest nesting of ref calls; the level below it is refused.
constexpr int maxRefDepth = 8;

// A bridge's method call runs on the edge its "edge" names: "rising" (the
// default) when the value turns true, "falling" when it turns false, any
// other text at every notification.
bool edgePasses(const QJsonObject &task, const QVariant &previousValue, const QVariant &current)
{
    // A missing or non-text "edge" means rising. An empty previous value converts to false, so a
    // first notification of 5 counts as a rise, while 5 followed by 7 does not because both are
    // true.
    const QJsonValue edgeMember = task.value(QStringLiteral("edge"));
    const QString edge = edgeMember.isString() ? edgeMember.toString() : QStringLiteral("rising");
    const bool before = previousValue.toBool();
    const bool now = current.toBool();
    if (edge == QLatin1String("rising"))
        return !before && now;
    if (edge == QLatin1String("falling"))
        return before && !now;
    return true;
}

// Identifiers go through a direct call that finishes before this returns. Names go through the
// meta-object, looked up by method name and argument types at run time, and are queued: the
// arguments are copied and the write happens later in the target's event loop. The warning
// therefore covers only a call that could not be queued, not a write that failed.
void writeValue(IComInterface *target, const DeviceAddress &address, const QString &key, const QVariant &value)
{
    if (!address.byName) {
        target->setValue(address.deviceId, address.categoryId, key, value);
        return;
    }
    if (!QMetaObject::invokeMethod(target, "setValue", Qt::QueuedConnection, Q_ARG(QString, address.deviceName),
                                   Q_ARG(QString, address.categoryName), Q_ARG(QString, key), Q_ARG(QVariant, value)))
        qWarning() << "[ActionManager] setValue(name,name,...) indisponible – tâche ignorée";
}

} // namespace

// The registry and the evaluator are kept by reference, so both must outlive the runner.
ActionTaskRunner::ActionTaskRunner(QObject *engine, const QList<IComInterface *> &interfaces, ActionValues &values)
    : m_engine(engine)
    , m_interfaces(interfaces)
    , m_values(values)
{
}

// The owner is replaced along with the definition. If B redefines a name first given by A,
// unloading A leaves the entry in place, and unloading B removes it without bringing A's back.
void ActionTaskRunner::addRef(const RefDefinition &ref)
{
    m_refs.insert(ref.name, ref);
}

void ActionTaskRunner::removeRefsOf(const QObject *owner)
{
    m_refs.removeIf([owner](const QHash<QString, RefDefinition>::iterator it) { return it->owner == owner; });
}

// Levels 0 to 8 run and 9 is refused, so a ref that calls itself from a list started at 0 runs
// eight times before it is cut off. Elements that are not objects are skipped, and a task that
// fails or is held back by its condition does not stop those after it.
void ActionTaskRunner::runTasks(const QJsonArray &tasks, const QVariantList &args, int depth, const RefParams &params)
{
    if (depth > maxRefDepth) {
        qWarning() << "[ActionManager] profondeur de ref excessive, abort.";
        return;
    }
    for (const QJsonValue &element : tasks) {
        if (element.isObject())
            runTask(element.toObject(), args, depth, params, nullptr);
    }
}

// Each destination is evaluated with the parameters of the ref call it came from, so neighbours in
// the list may see different ones.
void ActionTaskRunner::runBridge(const QList<BridgeTask> &tasks, const DataPoint &point, const QVariantList &args)
{
    for (const BridgeTask &entry : tasks)
        runTask(entry.first, args, 0, entry.second, &point);
}

// The first kind that matches wins, in the order ref, invoke, prop, "prop:" value, device write. A
// task with both "invoke" and "prop" only makes the call, so reordering these tests changes what
// such profiles do.
void ActionTaskRunner::runTask(const QJsonObject &task, const QVariantList &args, int depth, const RefParams &params,
                               const DataPoint *point)
{
    if (task.contains(QStringLiteral("when"))
        && !m_values.evaluateCondition(task.value(QStringLiteral("when")), args, params))
        return;

    // Bridge destinations arrive with their ref calls already expanded.
    if (task.contains(QStringLiteral("ref"))) {
        runRefCall(task, args, depth);
        return;
    }

    if (task.contains(QStringLiteral("invoke"))) {
        if (point && !edgePasses(task, point->previousValue, args.value(0)))
            return;
        const QString text = textOf(task.value(QStringLiteral("invoke")));
        // Rejects a text without a dot (-1) and one that starts with a dot (0), which lets
        // invokeSpec split without checking again.
        if (text.indexOf(QLatin1Char('.')) <= 0) {
            // A bridge destination skips it without a word.
            if (!point)
                qWarning() << "[ActionManager] invoke mal formé:" << text;
            return;
        }
        invokeSpec(text);
        return;
    }

    QObject *root = m_values.root();
    if (task.contains(QStringLiteral("prop"))) {
        // The prefix gives setPropertySpec the one form it parses: "lamp.color" becomes
        // "prop:lamp.color".
        const QString spec = QStringLiteral("prop:") + textOf(task.value(QStringLiteral("prop")));
        ActionValues::setPropertySpec(spec, valueOf(task, args, params, point), root);
        return;
    }

    // Here "value" names the property to write instead of holding data. With exactly one argument,
    // that argument is what the property receives.
    const QJsonValue valueMember = task.value(QStringLiteral("value"));
    if (valueMember.isString() && valueMember.toString().startsWith(QLatin1String("prop:"))) {
        ActionValues::setPropertySpec(valueMember.toString(), m_values.evaluateValue(valueMember, args, params), root);
        return;
    }

    writeDevice(task, args, params, point);
}

// Binds the call's arguments to the ref's parameters, tests the condition, then runs the merged
// copies of the ref's tasks. Those tasks see only the parameters bound here, not the ones of the
// calling ref.
void ActionTaskRunner::runRefCall(const QJsonObject &task, const QVariantList &args, int depth)
{
    const QString name = textOf(task.value(QStringLiteral("ref")));
    const auto found = m_refs.constFind(name);
    if (found == m_refs.constEnd()) {
        qWarning() << "[ActionManager] ref inconnue (tasks):" << name;
        return;
    }
    // A copy: the ref's own tasks may unload its owner.
    const RefDefinition ref = found.value();
    const QVariantMap callParams = buildRefParams(ref, task.value(QStringLiteral("args")), args);
    // A condition on the call replaces the one in the definition, "when" ahead of "condition". The
    // definition's own condition can read the parameters just bound.
    QJsonValue condition = ref.when;
    if (task.contains(QStringLiteral("when")))
        condition = task.value(QStringLiteral("when"));
    else if (task.contains(QStringLiteral("condition")))
        condition = task.value(QStringLiteral("condition"));
    if (!m_values.evaluateCondition(condition, args, callParams))
        return;

    QJsonArray inner;
    for (const QJsonObject &refTask : callRef(task))
        inner.append(refTask);
    runTasks(inner, args, depth + 1, callParams);
}

// Expects a dot after at least one character and splits at the first: "panel.reset" calls reset on
// panel. The two engine names are tested before the object tree, so an object that bears one of
// them cannot be reached this way.
void ActionTaskRunner::invokeSpec(const QString &text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString objectName = text.left(dot);
    const QString method = text.mid(dot + 1);

    QObject *target = nullptr;
    if (objectName == QLatin1String("ActionManager") || objectName == QLatin1String("AM"))
        target = m_engine;
    else
        target = ObjectLookup::findDescendant(m_values.root(), objectName);
    if (!target) {
        qWarning() << "[ActionManager] invoke: objet introuvable:" << objectName;
        return;
    }
    // Queued, so the method runs from the target's event loop once control returns there, not
    // between this task and the next. It is called without arguments, and success means only that
    // the call was posted.
    if (!QMetaObject::invokeMethod(target, method.toLocal8Bit().constData(), Qt::QueuedConnection))
        qWarning() << "[ActionManager] invoke KO:" << text;
}

// The task's "value"; a bridge destination without one takes the incoming
// value.
QVariant ActionTaskRunner::valueOf(const QJsonObject &task, const QVariantList &args, const RefParams &params,
                                   const DataPoint *point)
{
    // An explicit null still counts as a given "value" and is evaluated to an empty variant; only
    // a missing member takes the incoming value.
    if (point && !task.contains(QStringLiteral("value")))
        return args.value(0);
    return m_values.evaluateValue(task.value(QStringLiteral("value")), args, params);
}

void ActionTaskRunner::writeDevice(const QJsonObject &task, const QVariantList &args, const RefParams &params,
                                   const DataPoint *point)
{
    // An unknown device type drops the task; only a bridge destination logs it.
    bool valid = false;
    const IComInterface::DeviceType type = ActionValues::deviceTypeFromName(
        textOf(task.value(QStringLiteral("deviceType"))), &valid);
    if (!valid) {
        if (point)
            qWarning() << "[ActionManager] destination sans 'deviceType' ignorée" << task;
        return;
    }

    // A rule task names its key; a bridge destination without one writes the
    // incoming property.
    const QString key = point && !task.contains(QStringLiteral("stringKey"))
                            ? point->propertyName
                            : textOf(task.value(QStringLiteral("stringKey")));
    if (!point && key.isEmpty())
        return;
    // Evaluated before the interface is looked up, so a script in "value" runs even when no
    // interface of that type is registered.
    const QVariant value = valueOf(task, args, params, point);

    IComInterface *target = firstInterfaceOfType(type);
    if (!target)
        return;
    if (const std::optional<DeviceAddress> address = addressOf(task, point))
        writeValue(target, *address, key, value);
}

// Both identifiers or both names; a bridge destination with neither writes
// back to the data point's own device and category.
std::optional<DeviceAddress> ActionTaskRunner::addressOf(const QJsonObject &task, const DataPoint *point)
{
    // Numeric texts count as identifiers: "0x10" with 3 gives device 16 and category 3, while
    // "pump" with 3 mixes a name and an identifier and is refused.
    const IdOrName device = ActionValues::readIdOrName(task, QStringLiteral("deviceId"));
    const IdOrName packet = ActionValues::readIdOrName(task, QStringLiteral("packetId"));
    if (point && !device.given && !packet.given)
        return point->source;

    if (device.given && packet.given && device.isName == packet.isName) {
        DeviceAddress address;
        address.byName = device.isName;
        address.deviceId = device.id;
        address.categoryId = packet.id;
        address.deviceName = device.name;
        address.categoryName = packet.name;
        return address;
    }

    // These branches differ only in wording; in all of them the write is dropped.
    if (!point)
        qWarning() << "[ActionManager] Task device: besoin deviceId & packetId cohérents (soit 2 noms, soit 2 ids).";
    else if (device.given != packet.given)
        qWarning() << "[ActionManager] dst: besoin deviceId & packetId cohérents (soit 2 noms, soit 2 ids).";
    else if (point->source.byName)
        qWarning()
            << "[ActionManager] dst: deviceId/packetId doivent être soit deux noms, soit deux IDs – tâche ignorée";
    else
        qWarning() << "[ActionManager] dst: deviceId/packetId doivent être soit 2 noms, soit 2 IDs – tâche ignorée";
    return std::nullopt;
}

// Registration order decides between several interfaces of one type. Null entries are stepped
// over.
IComInterface *ActionTaskRunner::firstInterfaceOfType(IComInterface::DeviceType type) const
{
    for (IComInterface *iface : m_interfaces) {
        if (iface && iface->deviceType() == type)
            return iface;
    }
    return nullptr;
}

// Parameter values are fixed here, before runBridge starts the first destination. The tasks of a
// ref take the place of its entry, so the order of the profile is kept.
QList<BridgeTask> ActionTaskRunner::bridgeDestinations(const BridgeTrigger &bridge, const QVariantList &args)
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

// Flattens depth first: a ref holding A, a call to a ref of B and C, then D yields A, B, C, D. An
// unknown or too deeply nested ref adds nothing, and the other destinations stay. The first ref is
// level 0, so nine nested levels expand.
QList<BridgeTask> ActionTaskRunner::expandBridgeRef(const QJsonObject &refCallTask, const QVariantList &args, int depth)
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

// Returns copies of the ref's tasks with the members of the call laid over them; the stored
// definition stays unchanged.
QList<QJsonObject> ActionTaskRunner::callRef(const QJsonObject &refCallTask)
{
    const QString name = textOf(refCallTask.value(QStringLiteral("ref"))).trimmed();
    const auto found = m_refs.constFind(name);
    if (name.isEmpty() || found == m_refs.constEnd()) {
        qWarning() << "[ActionManager] ref inconnue:" << name;
        return {};
    }
    const RefDefinition &ref = found.value();

    // "ref" must go, or each copy would become another call of the same ref. "args" must go, or it
    // would overwrite the arguments of a nested ref call.
    QJsonObject callMembers = refCallTask;
    callMembers.remove(QStringLiteral("ref"));
    callMembers.remove(QStringLiteral("args"));

    QList<QJsonObject> copies;
    for (const QJsonObject &task : ref.tasks) {
        QJsonObject copy = task;
        // The ref's device type is the weakest source: a task's own comes before it, and the
        // call's comes before both.
        if (!ref.deviceType.isEmpty() && !copy.contains(QStringLiteral("deviceType"))
            && !callMembers.contains(QStringLiteral("deviceType")))
            copy.insert(QStringLiteral("deviceType"), ref.deviceType);
        // The call wins: a task with packetId 1 and value 2, called with value 7, becomes packetId
        // 1 and value 7. A nested ref call receives these members too and hands them down in turn.
        for (auto it = callMembers.begin(); it != callMembers.end(); ++it)
            copy.insert(it.key(), it.value());
        copies.append(copy);
    }
    return copies;
}

QVariantMap ActionTaskRunner::buildRefParams(const RefDefinition &ref, const QJsonValue &argsValue,
                                             const QVariantList &args)
{
    // Defaults and arguments are evaluated without named parameters.
    const auto evaluate = [this, &args](const QJsonValue &value, const RefParam &param) {
        return ActionValues::convertToPreferredType(m_values.evaluateValue(value, args), param.preferredType);
    };

    // Defaults come first so that arguments can overwrite them. A parameter with no default and
    // type "int" starts as 0; with no type it starts as an empty variant.
    QVariantMap params;
    for (const RefParam &param : ref.params)
        params.insert(param.name, evaluate(param.defaultValue, param));

    if (argsValue.isObject()) {
        const QJsonObject given = argsValue.toObject();
        // Names match without regard to case but are stored in the declared spelling, because the
        // "param:" lookup is case-sensitive.
        for (auto it = given.begin(); it != given.end(); ++it) {
            const auto param = std::find_if(ref.params.cbegin(), ref.params.cend(), [&it](const RefParam &candidate) {
                return candidate.name.compare(it.key(), Qt::CaseInsensitive) == 0;
            });
            if (param == ref.params.cend()) {
                qWarning() << "[ActionManager] args: param inconnu:" << it.key();
                continue;
            }
            params.insert(param->name, evaluate(it.value(), *param));
        }
    } else if (argsValue.isArray()) {
        // Matched by position: with three parameters and two arguments the third keeps its
        // default, and surplus arguments are ignored.
        const QJsonArray given = argsValue.toArray();
        const qsizetype count = std::min<qsizetype>(given.size(), ref.params.size());
        for (qsizetype i = 0; i < count; ++i)
            params.insert(ref.params.at(i).name, evaluate(given.at(i), ref.params.at(i)));
    }
    return params;
}
