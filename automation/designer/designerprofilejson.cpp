/*
 * Turns the designer's workflows into profile JSON and back. On the way out, buildProfileJson
 * sorts the workflows into one array per kind; workflowToJson writes the trigger and taskToJson
 * each of its actions. On the way in, workflowsFromProfile walks the same four sections and hands
 * the task lists to actionsFromTasks, which reads them one by one with actionFromTask. A member
 * name changed on one side must change on the other. Workflow names are not written, so reading
 * makes new ones from the trigger's fields. The functions share no state beyond a constant and can
 * be called in any order.
 */
#include "designerprofilejson.h"

#include <automation/profilejson.h>

#include <QJsonArray>
#include <QVariant>

using ProfileJson::textOf;

namespace {

// Written as the device type of a bridge source or a device task whose own type was left empty.
const QString userType = QStringLiteral("userType");

// Only an empty or null string gives way to the fallback; text made of spaces is kept as it is.
QString orDefault(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

// Every element of a list member reads as an object, so that an element of
// another type still gives a workflow or an action with default fields.
QList<QJsonObject> elementsOf(const QJsonValue &member)
{
    // A missing member, or one that is not an array, converts to an empty array, so the caller's
    // loop does not run.
    QList<QJsonObject> elements;
    const QJsonArray array = member.toArray();
    for (const QJsonValue &element : array)
        elements.append(element.toObject());
    return elements;
}

} // namespace

QJsonObject DesignerProfileJson::buildProfileJson(const QList<DesignerWorkflow> &workflows)
{
    // One pass fills all four arrays, so the order within a kind is kept while the mix of kinds is
    // not. Timer A, signal B, timer C becomes signals [B] and timers [A, C], and reading that back
    // gives B, A, C.
    QJsonArray signalEntries;
    QJsonArray timerEntries;
    QJsonArray startupEntries;
    QJsonArray bridgeEntries;
    for (const DesignerWorkflow &workflow : workflows) {
        const QJsonObject entry = workflowToJson(workflow);
        switch (workflow.kind) {
        case DesignerWorkflow::Signal:
            signalEntries.append(entry);
            break;
        case DesignerWorkflow::Timer:
            timerEntries.append(entry);
            break;
        case DesignerWorkflow::Startup:
            startupEntries.append(entry);
            break;
        case DesignerWorkflow::Bridge:
            bridgeEntries.append(entry);
            break;
        }
    }

    QJsonObject profile;
    // A kind without workflows gets no member at all rather than an empty array, so an empty
    // workflow list gives an empty object.
    const auto put = [&profile](const QString &member, const QJsonArray &entries) {
        if (!entries.isEmpty())
            profile.insert(member, entries);
    };
    put(QStringLiteral("signals"), signalEntries);
    put(QStringLiteral("timers"), timerEntries);
    put(QStringLiteral("onStartup"), startupEntries);
    put(QStringLiteral("bridges"), bridgeEntries);
    return profile;
}

QJsonObject DesignerProfileJson::workflowToJson(const DesignerWorkflow &workflow)
{
    // Passed on because taskToJson writes an invoke task differently inside a bridge.
    const bool inBridge = workflow.kind == DesignerWorkflow::Bridge;
    // Built ahead of the switch because every kind needs the list; a bridge stores it as "dst",
    // the other kinds as "tasks".
    QJsonArray tasks;
    for (const DesignerAction &action : workflow.actions)
        tasks.append(taskToJson(action, workflow, inBridge));

    QJsonObject entry;
    switch (workflow.kind) {
    case DesignerWorkflow::Signal:
        entry.insert(QStringLiteral("objectName"), workflow.objectName);
        entry.insert(QStringLiteral("signalName"), workflow.signalName);
        entry.insert(QStringLiteral("tasks"), tasks);
        break;
    case DesignerWorkflow::Timer:
        // A timer without a name is saved as "Timer" and therefore comes back carrying that name.
        entry.insert(QStringLiteral("timerName"), orDefault(workflow.timerName, QStringLiteral("Timer")));
        entry.insert(QStringLiteral("periodMs"), workflow.periodMs);
        entry.insert(QStringLiteral("tasks"), tasks);
        break;
    case DesignerWorkflow::Startup:
        entry.insert(QStringLiteral("afterMs"), workflow.afterMs);
        entry.insert(QStringLiteral("tasks"), tasks);
        break;
    case DesignerWorkflow::Bridge:
        entry.insert(QStringLiteral("src"),
                     QJsonObject {{QStringLiteral("deviceType"), orDefault(workflow.deviceType, userType)},
                                  {QStringLiteral("deviceId"), workflow.deviceId},
                                  {QStringLiteral("packetId"), workflow.packetId},
                                  {QStringLiteral("stringKey"), workflow.stringKey}});
        entry.insert(QStringLiteral("dst"), tasks);
        break;
    }
    return entry;
}

QJsonObject DesignerProfileJson::taskToJson(const DesignerAction &action, const DesignerWorkflow &workflow,
                                            bool inBridge)
{
    // The members chosen here are what actionFromTask later recognises the kind by, since the kind
    // itself is not written.
    QJsonObject task;
    switch (action.kind) {
    case DesignerAction::Device:
        task.insert(QStringLiteral("deviceType"), orDefault(action.deviceType, userType));
        task.insert(QStringLiteral("deviceId"), action.deviceId);
        task.insert(QStringLiteral("packetId"), action.packetId);
        task.insert(QStringLiteral("stringKey"), action.stringKey);
        // An empty value leaves the member out, and actionFromTask turns the missing member back
        // into an empty value.
        if (!action.value.isEmpty())
            task.insert(QStringLiteral("value"), action.value);
        break;
    case DesignerAction::Prop:
        task.insert(QStringLiteral("prop"), action.prop);
        if (!action.value.isEmpty())
            task.insert(QStringLiteral("value"), action.value);
        break;
    case DesignerAction::Invoke:
        task.insert(QStringLiteral("invoke"), action.invoke);
        // The edge belongs to the workflow, not to the action, so all invoke tasks of one bridge
        // carry the same edge.
        if (inBridge && workflow.edgeEnabled)
            task.insert(QStringLiteral("edge"), workflow.edge);
        break;
    case DesignerAction::ValueProp:
    case DesignerAction::ValueTransform:
        // Both kinds are written alike, and the reader tells them apart by the text alone: a
        // ValueTransform whose text starts with "prop:" comes back as a ValueProp. The value is
        // written even when empty, because a task without any member would read back as a Device
        // action.
        task.insert(QStringLiteral("value"), action.value);
        break;
    }
    return task;
}

QList<DesignerWorkflow> DesignerProfileJson::workflowsFromProfile(const QJsonObject &profile)
{
    // The order of the four loops is the order of the returned list, whatever order the members
    // have in the document.
    QList<DesignerWorkflow> workflows;

    for (const QJsonObject &entry : elementsOf(profile.value(QStringLiteral("signals")))) {
        DesignerWorkflow workflow;
        workflow.kind = DesignerWorkflow::Signal;
        workflow.objectName = textOf(entry.value(QStringLiteral("objectName")));
        workflow.signalName = textOf(entry.value(QStringLiteral("signalName")));
        workflow.actions = actionsFromTasks(entry.value(QStringLiteral("tasks")));
        // Both texts go in through one arg call, so a "%2" inside the object name is not taken for
        // a placeholder. Object "start" with signal "2clicked()" gives "WF start::2clicked()".
        workflow.name = QStringLiteral("WF %1::%2").arg(workflow.objectName, workflow.signalName);
        workflows.append(workflow);
    }

    for (const QJsonObject &entry : elementsOf(profile.value(QStringLiteral("timers")))) {
        DesignerWorkflow workflow;
        workflow.kind = DesignerWorkflow::Timer;
        workflow.timerName = textOf(entry.value(QStringLiteral("timerName")));
        // toInt falls back to 1000 when the member is missing, is not a number or is not whole:
        // both "500" in quotes and 2.5 read as 1000. This is also the default period of a new
        // DesignerWorkflow.
        workflow.periodMs = entry.value(QStringLiteral("periodMs")).toInt(1000);
        workflow.actions = actionsFromTasks(entry.value(QStringLiteral("tasks")));
        workflow.name = workflow.timerName;
        workflows.append(workflow);
    }

    for (const QJsonObject &entry : elementsOf(profile.value(QStringLiteral("onStartup")))) {
        DesignerWorkflow workflow;
        workflow.kind = DesignerWorkflow::Startup;
        workflow.afterMs = entry.value(QStringLiteral("afterMs")).toInt(0);
        workflow.actions = actionsFromTasks(entry.value(QStringLiteral("tasks")));
        // The delay makes up the name, so a rule with afterMs 500 is called "Startup+500ms", and
        // two rules with the same delay get the same name.
        workflow.name = QStringLiteral("Startup+%1ms").arg(workflow.afterMs);
        workflows.append(workflow);
    }

    for (const QJsonObject &entry : elementsOf(profile.value(QStringLiteral("bridges")))) {
        // Without a "src" object this is empty, and the bridge is still listed, with both ids at
        // 0.
        const QJsonObject src = entry.value(QStringLiteral("src")).toObject();
        DesignerWorkflow workflow;
        workflow.kind = DesignerWorkflow::Bridge;
        workflow.deviceType = textOf(src.value(QStringLiteral("deviceType")));
        // A device or packet given by name has no number to show: it reads as 0.
        workflow.deviceId = src.value(QStringLiteral("deviceId")).toInt(0);
        workflow.packetId = src.value(QStringLiteral("packetId")).toInt(0);
        workflow.stringKey = textOf(src.value(QStringLiteral("stringKey")));
        workflow.actions = actionsFromTasks(entry.value(QStringLiteral("dst")));
        workflow.name = QStringLiteral("BRIDGE %1:%2:%3:%4")
                            .arg(workflow.deviceType)
                            .arg(workflow.deviceId)
                            .arg(workflow.packetId)
                            .arg(workflow.stringKey);
        workflows.append(workflow);
    }
    return workflows;
}

QList<DesignerAction> DesignerProfileJson::actionsFromTasks(const QJsonValue &tasks)
{
    QList<DesignerAction> actions;
    for (const QJsonObject &task : elementsOf(tasks))
        actions.append(actionFromTask(task));
    return actions;
}

// The first member found decides the kind, in the order prop, invoke, deviceType, value. "value"
// has to come last because Prop and Device tasks carry it too: {"prop": "a.b", "value": "1"} must
// become a Prop action. A task with none of these members stays a default action, which is a
// Device with ids 0.
DesignerAction DesignerProfileJson::actionFromTask(const QJsonObject &task)
{
    DesignerAction action;
    if (task.contains(QStringLiteral("prop"))) {
        action.kind = DesignerAction::Prop;
        action.prop = textOf(task.value(QStringLiteral("prop")));
        action.value = textOf(task.value(QStringLiteral("value")));
    } else if (task.contains(QStringLiteral("invoke"))) {
        action.kind = DesignerAction::Invoke;
        action.invoke = textOf(task.value(QStringLiteral("invoke")));
    } else if (task.contains(QStringLiteral("deviceType"))) {
        action.kind = DesignerAction::Device;
        action.deviceType = textOf(task.value(QStringLiteral("deviceType")));
        action.deviceId = task.value(QStringLiteral("deviceId")).toInt(0);
        action.packetId = task.value(QStringLiteral("packetId")).toInt(0);
        action.stringKey = textOf(task.value(QStringLiteral("stringKey")));
        // A number or a boolean typed into a hand-written profile keeps its
        // text, so the table shows what the file said.
        const QJsonValue value = task.value(QStringLiteral("value"));
        // The number 5 becomes "5" and true becomes "true"; taskToJson then writes them back as
        // strings. Null, an array, an object or a missing member leaves the value empty.
        if (value.isString() || value.isDouble() || value.isBool())
            action.value = value.toVariant().toString();
    } else if (task.contains(QStringLiteral("value"))) {
        action.value = textOf(task.value(QStringLiteral("value")));
        // The prefix is matched with regard to case and only at the very start of the text;
        // everything else counts as a transform.
        action.kind = action.value.startsWith(QStringLiteral("prop:")) ? DesignerAction::ValueProp
                                                                       : DesignerAction::ValueTransform;
    }
    return action;
}
