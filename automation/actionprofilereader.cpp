/*
 * Reads one JSON profile into a plain record that the engine merges afterwards, without touching
 * the engine itself. Each section has its own parse method, which checks the entries and appends
 * the usable ones, marked with the owner, to m_profile. A bad entry costs only itself; read fails
 * only when the file cannot be opened or its top level is not a JSON object. Results add up in
 * m_profile, so a reader is meant for one file.
 */
#include "actionprofilereader.h"

#include "actionvalues.h"
#include "profilejson.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>

using ProfileJson::listOf;
using ProfileJson::objectsOf;
using ProfileJson::textOf;

ActionProfileReader::ActionProfileReader(const QObject *owner)
    : m_owner(owner)
{
}

bool ActionProfileReader::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "[ActionManager] loadJsonProfile: ouverture KO" << path << ":" << file.errorString();
        return false;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON with an array at the top is refused too, since the sections are looked up by
    // name.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "[ActionManager] loadJsonProfile: JSON invalide:" << error.errorString();
        return false;
    }
    const QJsonObject root = document.object();

    // The key "ref" counts only when "refs" gives no entries; the two lists are never joined.
    QJsonArray refs = listOf(root.value(QStringLiteral("refs")));
    if (refs.isEmpty())
        refs = listOf(root.value(QStringLiteral("ref")));
    parseRefs(refs);
    parseSignals(listOf(root.value(QStringLiteral("signals"))));
    parseTimers(listOf(root.value(QStringLiteral("timers"))));
    parseBridges(listOf(root.value(QStringLiteral("bridges"))));

    // An array holds several entries, an object is a single one, and any other kind of value is
    // ignored without a message.
    const QJsonValue startup = root.value(QStringLiteral("onStartup"));
    if (startup.isArray()) {
        for (const QJsonObject &entry : objectsOf(startup.toArray()))
            parseStartup(entry, false);
    } else if (startup.isObject()) {
        parseStartup(startup.toObject(), true);
    }

    const QJsonArray closeTasks = listOf(root.value(QStringLiteral("onClose")));
    // All close tasks of the file form one entry, so they run as one list.
    if (!closeTasks.isEmpty())
        m_profile.closeEntries.append({m_owner, closeTasks});
    return true;
}

void ActionProfileReader::parseRefs(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        // Trimmed before the test, so a name made only of spaces counts as missing.
        const QString name = textOf(object.value(QStringLiteral("name"))).trimmed();
        if (name.isEmpty()) {
            qWarning() << "[ActionManager] Ref sans 'name' ignorée";
            continue;
        }

        RefDefinition ref;
        ref.owner = m_owner;
        ref.name = name;
        ref.deviceType = textOf(object.value(QStringLiteral("deviceType")));

        const QJsonValue params = object.value(QStringLiteral("params"));
        if (params.isArray()) {
            for (const QJsonObject &param : objectsOf(params.toArray())) {
                RefParam entry;
                entry.name = textOf(param.value(QStringLiteral("name"))).trimmed();
                if (entry.name.isEmpty())
                    continue;
                // Without a "default" member this is an undefined value, which differs from an
                // explicit null.
                entry.defaultValue = param.value(QStringLiteral("default"));
                entry.preferredType = textOf(param.value(QStringLiteral("preferedType"))).trimmed();
                // Both spellings are accepted; "preferedType" wins when both hold text.
                if (entry.preferredType.isEmpty())
                    entry.preferredType = textOf(param.value(QStringLiteral("preferredType"))).trimmed();
                ref.params.append(entry);
            }
        }

        ref.tasks = objectsOf(object.value(QStringLiteral("tasks")).toArray());
        // The key "items" is a second name for the task list, used only when "tasks" gives
        // nothing.
        if (ref.tasks.isEmpty())
            ref.tasks = objectsOf(object.value(QStringLiteral("items")).toArray());

        // The presence of the key decides, not its value, so a "when" of false is kept as a
        // condition and "condition" is then not looked at.
        if (object.contains(QStringLiteral("when")))
            ref.when = object.value(QStringLiteral("when"));
        else if (object.contains(QStringLiteral("condition")))
            ref.when = object.value(QStringLiteral("condition"));

        m_profile.refs.append(ref);
    }
}

void ActionProfileReader::parseSignals(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        // Shared, because the engine moves the same rule object between its active and pending
        // tables.
        auto rule = QSharedPointer<SignalTrigger>::create();
        rule->owner = m_owner;
        rule->objectName = textOf(object.value(QStringLiteral("objectName")));
        rule->signalName = textOf(object.value(QStringLiteral("signalName")));
        rule->tasks = object.value(QStringLiteral("tasks")).toArray();
        if (rule->objectName.isEmpty() || rule->signalName.isEmpty() || rule->tasks.isEmpty()) {
            qWarning() << "[ActionManager] Signal JSON mal défini:" << rule->objectName;
            continue;
        }
        m_profile.signalRules.append(rule);
    }
}

void ActionProfileReader::parseTimers(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        TimerTrigger rule;
        rule.owner = m_owner;
        rule.timerName = textOf(object.value(QStringLiteral("timerName")));
        // A missing, non-numeric or fractional period such as 2.5 reads as -1 and is refused below
        // together with 0 and negative numbers.
        rule.periodMs = object.value(QStringLiteral("periodMs")).toInt(-1);
        rule.tasks = object.value(QStringLiteral("tasks")).toArray();
        if (rule.timerName.isEmpty() || rule.periodMs <= 0 || rule.tasks.isEmpty()) {
            qWarning() << "[ActionManager] Timer JSON mal défini:" << rule.timerName;
            continue;
        }
        m_profile.timerRules.append(rule);
    }
}

void ActionProfileReader::parseBridges(const QJsonArray &list)
{
    for (const QJsonObject &object : objectsOf(list)) {
        // A member of the wrong type converts to an empty object or array, so the test below
        // catches it as well as a missing one.
        const QJsonObject src = object.value(QStringLiteral("src")).toObject();
        const QJsonArray dst = object.value(QStringLiteral("dst")).toArray();
        if (src.isEmpty() || dst.isEmpty()) {
            qWarning() << "[ActionManager] Bridge mal défini";
            continue;
        }

        BridgeTrigger bridge;
        bridge.owner = m_owner;
        bool valid = false;
        bridge.deviceType = ActionValues::deviceTypeFromName(textOf(src.value(QStringLiteral("deviceType"))), &valid);
        bridge.deviceId = ActionValues::readIdOrName(src, QStringLiteral("deviceId"));
        bridge.packetId = ActionValues::readIdOrName(src, QStringLiteral("packetId"));
        bridge.stringKey = textOf(src.value(QStringLiteral("stringKey")));
        if (!valid) {
            qWarning() << "[ActionManager] Bridge src: deviceType invalide";
            continue;
        }

        bridge.dst = objectsOf(dst);
        // A non-empty "dst" may still give no objects; such a bridge would have nowhere to send
        // and is left out.
        if (!bridge.dst.isEmpty())
            m_profile.bridges.append(bridge);
    }
}

void ActionProfileReader::parseStartup(const QJsonObject &entry, bool single)
{
    StartupEntry startup;
    startup.single = single;
    // A fractional or non-numeric delay reads as 0.
    startup.delayMs = std::max(0, entry.value(QStringLiteral("afterMs")).toInt(0));

    // An entry with "tasks" wraps a list. Without that key the entry is itself the task, minus its
    // delay: {"afterMs": 200, "a": 1} gives the single task {"a": 1} after 200 ms.
    if (entry.contains(QStringLiteral("tasks"))) {
        startup.tasks = entry.value(QStringLiteral("tasks")).toArray();
    } else {
        QJsonObject task = entry;
        task.remove(QStringLiteral("afterMs"));
        // An entry that held only "afterMs" is empty by now, adds no task and is dropped by the
        // last test.
        if (!task.isEmpty())
            startup.tasks.append(task);
    }
    if (!startup.tasks.isEmpty())
        m_profile.startupEntries.append(startup);
}
