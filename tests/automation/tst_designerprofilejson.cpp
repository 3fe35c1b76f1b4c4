// The designer's workflows written as an action profile and read back.

#include <automation/designer/designerprofilejson.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Stops the whole run through qFatal when a fixture is malformed, so a typo can't pass as an empty
// object and match by accident. Valid JSON whose root isn't an object still comes back as an empty
// object.
QJsonObject parsed(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", qPrintable(error.errorString()));
    return document.object();
}

// Sets the kind alone and leaves the other fields at the struct's defaults, so a test can see what
// the writer does with fields nobody filled in.
DesignerAction action(DesignerAction::Kind kind)
{
    DesignerAction result;
    result.kind = kind;
    return result;
}

// Like action(), keeps the defaults of all fields but the two given. entriesByKind() relies on
// this for its unnamed timer.
DesignerWorkflow workflow(DesignerWorkflow::Kind kind, const QList<DesignerAction> &actions)
{
    DesignerWorkflow result;
    result.kind = kind;
    result.actions = actions;
    return result;
}

} // namespace

// Drives DesignerProfileJson in both directions: buildProfileJson() and taskToJson() write,
// workflowsFromProfile() reads. The slots share no state, as each builds its own model or fixture,
// so they can run alone or in any order.
class tst_DesignerProfileJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyModelGivesEmptyObject();
    void entriesByKind();
    // Qt Test finds a data slot by its name: tasks_data() fills the table, then tasks() runs once
    // for each row. Rename the two together, or the test loses its rows.
    void tasks_data();
    void tasks();
    void invokeEdgeOnlyInBridges_data();
    void invokeEdgeOnlyInBridges();
    void importedActions_data();
    void importedActions();
    void importedWorkflows();
    void importIgnoresWhatItDoesNotWrite();
    void exportImportExport();
};

void tst_DesignerProfileJson::emptyModelGivesEmptyObject()
{
    // Comparing with an empty object also rules out members that hold empty lists, such as
    // "signals": [].
    QCOMPARE(DesignerProfileJson::buildProfileJson({}), QJsonObject());
    QVERIFY(DesignerProfileJson::workflowsFromProfile({}).isEmpty());
}

void tst_DesignerProfileJson::entriesByKind()
{
    DesignerWorkflow signal = workflow(DesignerWorkflow::Signal, {});
    signal.objectName = "fire";
    signal.signalName = "2clicked(bool)";
    // Neither the timer's name nor the action's value is set. The entry must still carry "Timer"
    // and an empty "value".
    DesignerWorkflow timer = workflow(DesignerWorkflow::Timer, {action(DesignerAction::ValueTransform)});
    timer.periodMs = 250;
    DesignerWorkflow startup = workflow(DesignerWorkflow::Startup, {});
    startup.afterMs = 40;
    // The bridge's device type stays unset, and its "src" is expected to say "userType".
    DesignerWorkflow bridge = workflow(DesignerWorkflow::Bridge, {});
    bridge.deviceId = 3;
    bridge.packetId = 7;
    bridge.stringKey = "zoom";
    // A second workflow of the same kind shows that both end up in one "signals" list, in model
    // order: "fire", then "stop".
    DesignerWorkflow secondSignal = signal;
    secondSignal.objectName = "stop";
    // Fields of other kinds never reach an entry.
    secondSignal.timerName = "ignored";
    secondSignal.afterMs = 99;

    // The model mixes the kinds on purpose, with the two signals apart, because the writer groups
    // entries by kind. The order of the members in the expected text doesn't matter: QJsonObject
    // compares by key, while the order inside each array does count.
    const QJsonObject profile = DesignerProfileJson::buildProfileJson({bridge, signal, timer, startup, secondSignal});
    QCOMPARE(profile, parsed(R"j({
        "signals": [{"objectName": "fire", "signalName": "2clicked(bool)", "tasks": []},
                    {"objectName": "stop", "signalName": "2clicked(bool)", "tasks": []}],
        "timers": [{"timerName": "Timer", "periodMs": 250, "tasks": [{"value": ""}]}],
        "onStartup": [{"afterMs": 40, "tasks": []}],
        "bridges": [{"src": {"deviceType": "userType", "deviceId": 3, "packetId": 7, "stringKey": "zoom"},
                     "dst": []}]})j"));

    // Only the members of kinds present are written.
    QCOMPARE(DesignerProfileJson::buildProfileJson({startup}).keys(), QStringList {"onStartup"});
}

// The test fills in every target field for each row, so an expected object shows both what a kind
// writes and what it must leave out.
void tst_DesignerProfileJson::tasks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("expected");

    // An empty value leaves out the "value" member for device and prop actions. The last row shows
    // the opposite for a transform, which writes "value": "" because it has no other member to
    // write.
    QTest::newRow("device without value") << int(DesignerAction::Device) << QString()
                                          << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 1, "packetId": 2,
                                                          "stringKey": "zoom"})j");
    // "42" must not turn into the number 42; the comparison tells a JSON string from a JSON
    // number.
    QTest::newRow("device value stays text")
        << int(DesignerAction::Device) << "42" << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 1,
                                                             "packetId": 2, "stringKey": "zoom", "value": "42"})j");
    QTest::newRow("prop without value") << int(DesignerAction::Prop) << QString()
                                        << QByteArray(R"j({"prop": "out.text"})j");
    QTest::newRow("prop with value") << int(DesignerAction::Prop) << "transform(arg_0)"
                                     << QByteArray(R"j({"prop": "out.text", "value": "transform(arg_0)"})j");
    // The value is set here and still must not appear in the entry.
    QTest::newRow("invoke never has a value")
        << int(DesignerAction::Invoke) << "dropped" << QByteArray(R"j({"invoke": "page.refresh"})j");
    QTest::newRow("value:prop") << int(DesignerAction::ValueProp) << "prop:out.text"
                                << QByteArray(R"j({"value": "prop:out.text"})j");
    QTest::newRow("empty value:transform")
        << int(DesignerAction::ValueTransform) << QString() << QByteArray(R"j({"value": ""})j");
}

void tst_DesignerProfileJson::tasks()
{
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QByteArray, expected);

    // The table carries the kind as an int, so it is cast back to the enum here.
    DesignerAction task = action(DesignerAction::Kind(kind));
    // All targets are set at once, whatever the kind. A member written for the wrong kind then
    // makes the exact comparison below fail.
    task.deviceType = "gimbal";
    task.deviceId = 1;
    task.packetId = 2;
    task.stringKey = "zoom";
    task.prop = "out.text";
    task.invoke = "page.refresh";
    task.value = value;
    QCOMPARE(DesignerProfileJson::taskToJson(task, DesignerWorkflow(), false), parsed(expected));

    // An action without a device type is written as "userType". Only that member is looked at
    // here.
    DesignerAction untyped = action(DesignerAction::Device);
    QCOMPARE(DesignerProfileJson::taskToJson(untyped, DesignerWorkflow(), false).value("deviceType"),
             QJsonValue("userType"));
}

// Undefined in the "edge" column means that the member is absent, since that is what
// QJsonObject::value() returns for a key it doesn't hold.
void tst_DesignerProfileJson::invokeEdgeOnlyInBridges_data()
{
    QTest::addColumn<int>("workflowKind");
    QTest::addColumn<bool>("edgeEnabled");
    QTest::addColumn<QJsonValue>("edge");

    // The workflow has "falling" stored in this row too, so a stored edge alone must not be
    // written while the switch is off.
    QTest::newRow("bridge, switch off") << int(DesignerWorkflow::Bridge) << false << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("bridge, falling") << int(DesignerWorkflow::Bridge) << true << QJsonValue("falling");
    QTest::newRow("signal, switch on") << int(DesignerWorkflow::Signal) << true << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("timer, switch on") << int(DesignerWorkflow::Timer) << true << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("startup, switch on") << int(DesignerWorkflow::Startup) << true << QJsonValue(QJsonValue::Undefined);
}

void tst_DesignerProfileJson::invokeEdgeOnlyInBridges()
{
    QFETCH(int, workflowKind);
    QFETCH(bool, edgeEnabled);
    QFETCH(QJsonValue, edge);

    DesignerAction invoke = action(DesignerAction::Invoke);
    invoke.invoke = "page.refresh";
    // A prop action sits beside the invoke to show that the edge belongs to the invoke task alone,
    // even in a bridge with the switch on.
    DesignerAction prop = action(DesignerAction::Prop);
    prop.prop = "out.text";
    DesignerWorkflow owner = workflow(DesignerWorkflow::Kind(workflowKind), {invoke, prop});
    owner.edgeEnabled = edgeEnabled;
    owner.edge = "falling";

    const QJsonObject profile = DesignerProfileJson::buildProfileJson({owner});
    // One workflow gives a profile with one member, so begin() reaches its list without knowing
    // the key. The first entry there holds the tasks, under "dst" for a bridge and under "tasks"
    // for the other kinds.
    const QJsonArray tasks = profile.begin()
                                 ->toArray()
                                 .at(0)
                                 .toObject()
                                 .value(owner.kind == DesignerWorkflow::Bridge ? "dst" : "tasks")
                                 .toArray();
    // The size has to be checked first: at() past the end yields Undefined, so lost tasks would
    // look like tasks without an edge.
    QCOMPARE(tasks.size(), 2);
    QCOMPARE(tasks.at(0).toObject().value("edge"), edge);
    QVERIFY(!tasks.at(1).toObject().contains("edge"));
}

// "target" is compared with the field that suits the kind: prop, invoke, or deviceType for the
// rest. The value kinds therefore expect an empty target, meaning no device type was read.
void tst_DesignerProfileJson::importedActions_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("value");

    // With both members present "prop" decides the kind, and "invoke" is not looked at.
    QTest::newRow("prop before invoke") << QByteArray(R"j({"prop": "out.text", "invoke": "x.y", "value": "v"})j")
                                        << int(DesignerAction::Prop) << "out.text"
                                        << "v";
    // A prop takes its value only from text, so 3 reads as empty. The device rows below differ:
    // 2.5 becomes "2.5" and true becomes "true".
    QTest::newRow("prop with a number value") << QByteArray(R"j({"prop": "out.value", "value": 3})j")
                                              << int(DesignerAction::Prop) << "out.value" << QString();
    // The edge in this task must leave no trace; the test checks that edgeEnabled stays off in
    // every list, bridges included.
    QTest::newRow("invoke") << QByteArray(R"j({"invoke": "page.refresh", "edge": "falling"})j")
                            << int(DesignerAction::Invoke) << "page.refresh" << QString();
    QTest::newRow("device with text value")
        << QByteArray(R"j({"deviceType": "gps", "value": "param:x"})j") << int(DesignerAction::Device) << "gps"
        << "param:x";
    QTest::newRow("device with number value")
        << QByteArray(R"j({"deviceType": "gps", "value": 2.5})j") << int(DesignerAction::Device) << "gps"
        << "2.5";
    QTest::newRow("device with boolean value")
        << QByteArray(R"j({"deviceType": "gps", "value": true})j") << int(DesignerAction::Device) << "gps"
        << "true";
    // The prefix "prop:" picks the kind but isn't cut off, so the value comes back whole and can
    // be written again unchanged.
    QTest::newRow("value:prop") << QByteArray(R"j({"value": "prop:out.text"})j") << int(DesignerAction::ValueProp)
                                << QString() << "prop:out.text";
    QTest::newRow("prefix is case-sensitive") << QByteArray(R"j({"value": "PROP:out.text"})j")
                                              << int(DesignerAction::ValueTransform) << QString() << "PROP:out.text";
    // Tasks without "prop", "invoke" or "value" fall through to a device action with empty fields.
    // The next two rows do the same, even the one that is a bare string.
    QTest::newRow("ref call") << QByteArray(R"j({"ref": "zoomIn", "args": {"step": 2}})j")
                              << int(DesignerAction::Device) << QString() << QString();
    QTest::newRow("condition only") << QByteArray(R"j({"when": "arg_0 > 1"})j") << int(DesignerAction::Device)
                                    << QString() << QString();
    QTest::newRow("not an object") << QByteArray(R"j("prop:out.text")j") << int(DesignerAction::Device) << QString()
                                   << QString();
}

void tst_DesignerProfileJson::importedActions()
{
    QFETCH(QByteArray, task);
    QFETCH(int, kind);
    QFETCH(QString, target);
    QFETCH(QString, value);

    // Every rule list reads its tasks the same way.
    const QByteArray profile = R"j({"signals": [{"tasks": [)j" + task + R"j(]}], "timers": [{"tasks": [)j" + task
                               + R"j(]}], "onStartup": [{"tasks": [)j" + task + R"j(]}], "bridges": [{"dst": [)j" + task
                               + "]}]}";
    // The row's task is spliced into all four lists, so one parse yields one workflow of each kind
    // with a single action each.
    const QList<DesignerWorkflow> workflows = DesignerProfileJson::workflowsFromProfile(parsed(profile));
    QCOMPARE(workflows.size(), 4);
    for (const DesignerWorkflow &imported : workflows) {
        // A task that isn't understood must still count as one action, and first() below needs the
        // list to be non-empty.
        QCOMPARE(imported.actions.size(), 1);
        const DesignerAction &read = imported.actions.first();
        QCOMPARE(int(read.kind), kind);
        QCOMPARE(read.kind == DesignerAction::Prop     ? read.prop
                 : read.kind == DesignerAction::Invoke ? read.invoke
                                                       : read.deviceType,
                 target);
        QCOMPARE(read.value, value);
        QVERIFY(!imported.edgeEnabled);
    }

    // An empty device action goes out again as a device write of the user type.
    if (kind == DesignerAction::Device && target.isEmpty()) {
        // Import left the device type empty, and the writer fills in "userType". The identifiers
        // go out as 0 and the key as an empty string.
        QCOMPARE(DesignerProfileJson::taskToJson(workflows.first().actions.first(), workflows.first(), false),
                 parsed(R"j({"deviceType": "userType", "deviceId": 0, "packetId": 0, "stringKey": ""})j"));
    }
}

void tst_DesignerProfileJson::importedWorkflows()
{
    // The fixture names the lists in the reverse of the order expected back: signals, timers,
    // startup, bridges. That order is the importer's own and not the profile's.
    const QList<DesignerWorkflow> workflows = DesignerProfileJson::workflowsFromProfile(parsed(R"j({
        "bridges": [{"src": {"deviceType": "gimbal", "deviceId": "main", "packetId": 4, "stringKey": "zoom"},
                     "dst": [{"invoke": "page.refresh", "edge": "falling"}]}],
        "onStartup": [{"afterMs": 250, "tasks": []}, {"afterMs": "soon"}],
        "timers": [{"timerName": "tick", "periodMs": 2.5, "tasks": []}, {"periodMs": 40}],
        "signals": [{"objectName": "fire", "signalName": "2clicked(bool)", "tasks": []}, 12]})j"));

    QStringList names;
    for (const DesignerWorkflow &imported : workflows)
        names.append(imported.name);
    // The names are built from what was read. "fire" and "2clicked(bool)" give "WF
    // fire::2clicked(bool)", and the entry 12, which isn't an object, gives "WF ::". "soon" isn't
    // a number, so it counts as 0 and gives "Startup+0ms". A timer without a name stays unnamed.
    QCOMPARE(names, (QStringList {"WF fire::2clicked(bool)", "WF ::", "tick", "", "Startup+250ms", "Startup+0ms",
                                  "BRIDGE gimbal:0:4:zoom"}));

    // The entry 12 isn't dropped: it becomes a signal workflow with empty fields, which keeps the
    // positions of the later entries.
    QCOMPARE(workflows.at(1).kind, DesignerWorkflow::Signal);
    // 2.5 is not a whole number, so the period falls back to 1000 instead of being rounded. The 40
    // of the next timer is taken as it is.
    QCOMPARE(workflows.at(2).periodMs, 1000);
    QCOMPARE(workflows.at(3).periodMs, 40);
    const DesignerWorkflow &bridge = workflows.last();
    QCOMPARE(bridge.kind, DesignerWorkflow::Bridge);
    // The text "main" can't be read as a number and gives 0, the same 0 that appears in the
    // bridge's name.
    QCOMPARE(bridge.deviceId, 0);
    QCOMPARE(bridge.packetId, 4);
    QCOMPARE(bridge.actions.size(), 1);
    // The task in "dst" says "falling", yet import leaves the switch off and the edge at "rising".
    QVERIFY(!bridge.edgeEnabled);
    QCOMPARE(bridge.edge, QStringLiteral("rising"));
    // The profile has no member for this text, so an imported bridge gets a fixed one.
    QCOMPARE(bridge.transform, QStringLiteral("transform( arg_0 )"));
}

void tst_DesignerProfileJson::importIgnoresWhatItDoesNotWrite()
{
    // Two reasons to skip are covered: "refs" and "onClose" have no workflow kind to go to, while
    // "onStartup" and "signals" hold an object where a list is needed. A wrong list yields
    // nothing, unlike a wrong entry inside a list, which still becomes a workflow.
    const QList<DesignerWorkflow> workflows = DesignerProfileJson::workflowsFromProfile(parsed(R"j({
        "refs": [{"name": "zoomIn", "tasks": [{"prop": "out.text"}]}],
        "onClose": [{"prop": "out.text"}],
        "onStartup": {"afterMs": 10, "tasks": [{"prop": "out.text"}]},
        "signals": {"objectName": "fire", "signalName": "2clicked()", "tasks": [{"prop": "out.text"}]}})j"));
    QVERIFY(workflows.isEmpty());
}

void tst_DesignerProfileJson::exportImportExport()
{
    // The same device action is used in all three workflows, so its fields are checked under "dst"
    // as well as under "tasks".
    DesignerAction device = action(DesignerAction::Device);
    device.deviceType = "motor";
    device.deviceId = 2;
    device.packetId = 9;
    device.stringKey = "speed";
    device.value = "transform(arg_0 * 2)";
    DesignerAction invoke = action(DesignerAction::Invoke);
    invoke.invoke = "page.refresh";
    DesignerAction valueProp = action(DesignerAction::ValueProp);
    valueProp.value = "prop:out.text";

    DesignerWorkflow bridge = workflow(DesignerWorkflow::Bridge, {invoke, device});
    bridge.deviceType = "gimbal";
    // A negative identifier must survive the trip and not be taken for a missing one.
    bridge.deviceId = -1;
    bridge.packetId = 4;
    bridge.stringKey = "zoom";
    // Switching the edge on makes the first export hold a member that import won't restore, the
    // one difference allowed for below.
    bridge.edgeEnabled = true;
    bridge.edge = "falling";
    DesignerWorkflow signal = workflow(DesignerWorkflow::Signal, {valueProp, device});
    signal.objectName = "fire";
    signal.signalName = "2clicked(bool)";
    DesignerWorkflow timer = workflow(DesignerWorkflow::Timer, {device});
    timer.timerName = "tick";
    timer.periodMs = 20;

    // The bridge comes first in the model but last after import. The second export can still
    // match, because entries are grouped by kind and each kind has just one here.
    const QList<DesignerWorkflow> model {bridge, signal, timer};
    const QJsonObject exported = DesignerProfileJson::buildProfileJson(model);
    const QList<DesignerWorkflow> imported = DesignerProfileJson::workflowsFromProfile(exported);
    QCOMPARE(imported.size(), 3);
    QCOMPARE(imported.at(0).kind, DesignerWorkflow::Signal);
    QCOMPARE(imported.at(1).kind, DesignerWorkflow::Timer);
    QCOMPARE(imported.at(2).kind, DesignerWorkflow::Bridge);
    QCOMPARE(imported.at(2).deviceId, -1);

    // Everything but the bridge's edge comes back: import resets the edge.
    QJsonObject withoutEdge = exported;
    // QJsonObject and QJsonArray hand out copies, so each level is taken out, changed and put
    // back, from the task up to the profile. Leaving out one of the write-backs would keep the
    // edge in withoutEdge.
    QJsonArray bridges = withoutEdge.value("bridges").toArray();
    QJsonObject entry = bridges.at(0).toObject();
    QJsonArray dst = entry.value("dst").toArray();
    QJsonObject first = dst.at(0).toObject();
    // The invoke is the bridge's first action and task order is kept, so index 0 is the only task
    // with an edge.
    first.remove("edge");
    dst.replace(0, first);
    entry.insert("dst", dst);
    bridges.replace(0, entry);
    withoutEdge.insert("bridges", bridges);
    // Comparing the second export with the first covers every written field at once, including
    // those not checked one by one above.
    QCOMPARE(DesignerProfileJson::buildProfileJson(imported), withoutEdge);
}

// No widgets are involved, so an application object without a GUI is enough. The moc include below
// must stay, because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_DesignerProfileJson)
#include "tst_designerprofilejson.moc"
