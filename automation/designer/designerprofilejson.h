#pragma once

#include "designerworkflow.h"

#include <QJsonObject>
#include <QList>

// The designer's workflows as an action profile in the form the engine reads,
// and back. Only the rule members are written ("signals", "timers",
// "onStartup", "bridges"); reading a profile accepts any document and turns
// what it does not understand into defaults, never into an error.
class DesignerProfileJson
{
public:
    static QJsonObject buildProfileJson(const QList<DesignerWorkflow> &workflows);
    // inBridge: the workflow is written as a bridge, the only place where an
    // invoke task carries its edge.
    static QJsonObject taskToJson(const DesignerAction &action, const DesignerWorkflow &workflow, bool inBridge);
    // The workflows of a profile, grouped by kind: signals, timers, start-ups,
    // bridges, each in file order.
    static QList<DesignerWorkflow> workflowsFromProfile(const QJsonObject &profile);

private:
    static QJsonObject workflowToJson(const DesignerWorkflow &workflow);
    static QList<DesignerAction> actionsFromTasks(const QJsonValue &tasks);
    static DesignerAction actionFromTask(const QJsonObject &task);
};
