// The designer window: workflows made from its trees and forms, edited in its
// action table, exported, imported, and run by the engine.

#include "profilefiles.h"

#include <automation/actionmanager.h>
#include <automation/designer/actionjsondesigner.h>
#include <automation/designer/designerprompts.h>
#include <device/link/devicelinker.h>
#include <linktestsupport.h>
#include <payloadsimprocess.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Picks a tree by the header text of its first column, since the designer holds several. Returns
// null when no header matches, so callers check the result before use.
QTreeWidget *treeHeaded(const QWidget &designer, const QString &header)
{
    for (QTreeWidget *tree : designer.findChildren<QTreeWidget *>()) {
        if (tree->headerItem()->text(0) == header)
            return tree;
    }
    return nullptr;
}

// Looks for an exact match in one column at every depth of the tree. The first hit wins when
// several rows share the text, and null means there is none.
QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &text, int column = 0)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, column);
    return found.isEmpty() ? nullptr : found.first();
}

// Relies on the action table being the first QTableWidget that findChild meets below the designer;
// a second table in the window could make this return the wrong one.
QTableWidget *actionTable(const QWidget &designer)
{
    return designer.findChild<QTableWidget *>();
}

// Text that does not parse, or whose root is an array, comes back as an empty object.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Stands in for the user while it lives: it answers each file prompt with path and each message
// with an empty string, keeping the message text in warnings. The handler is shared by every
// designer, so a test keeps one Prompts at a time.
struct Prompts
{
    // Read when the prompt is answered, so a test can change it between two imports.
    QString path;
    QStringList warnings;
    Prompts()
    {
        DesignerPrompts::setHandler(
            [this](const DesignerPrompts::Request &request, const DesignerPrompts::Answer &answer) {
                if (request.kind == DesignerPrompts::Kind::Message)
                    warnings.append(request.text);
                answer({request.kind == DesignerPrompts::Kind::Message ? QString() : path});
            });
    }
    // The handler captures this object, so it has to be taken out before the object is gone.
    ~Prompts() { DesignerPrompts::setHandler({}); }
};

} // namespace

// The tests find the designer's widgets by type, header or visible text, so rewording a label in
// the window can break them even when its behaviour stays the same.
class tst_ActionJsonDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void triggersFromTheForms();
    void actionRows_data();
    void actionRows();
    void actionListOperations();
    void triggerForm();
    void importShowsTheFirstWorkflow();
    void signalWorkflowRunsInTheEngine();
    void bridgeFromTheRealLink();
};

void tst_ActionJsonDesigner::triggersFromTheForms()
{
    ActionJsonDesigner designer;
    QSignalSpy json(&designer, &ActionJsonDesigner::jsonChanged);
    designer.createTimerTrigger();
    designer.createStartupTrigger();
    QLineEdit *timerName = nullptr;
    // The name field is recognised by its content, the "Timer1" it holds after the first timer was
    // made.
    for (QLineEdit *edit : designer.findChildren<QLineEdit *>()) {
        if (edit->text() == "Timer1")
            timerName = edit;
    }
    QVERIFY(timerName);
    // With no name given, the next timer is named after its place among all workflows: it is only
    // the second timer but the third workflow, hence "Timer3" below.
    timerName->clear();
    designer.createTimerTrigger();

    QCOMPARE(designer.workflows().size(), 3);
    QCOMPARE(designer.workflows().at(0).name, QStringLiteral("Timer1"));
    QCOMPARE(designer.workflows().at(1).name, QStringLiteral("Startup+0ms"));
    QCOMPARE(designer.workflows().at(2).name, QStringLiteral("Timer3"));
    // One signal for each of the three creations; clearing the name field between them must not
    // add a fourth.
    QCOMPARE(json.count(), 3);
    QCOMPARE(json.last().first().toJsonObject(), designer.buildProfileJson());
    QCOMPARE(designer.findChild<QListWidget *>()->currentRow(), 2);
    // The preview shows the same object as buildProfileJson, in Qt's indented layout and compared
    // as UTF-8.
    QCOMPARE(designer.findChild<QPlainTextEdit *>()->toPlainText().toUtf8(),
             QJsonDocument(designer.buildProfileJson()).toJson(QJsonDocument::Indented));

    // Nothing selected in the trees: nothing made.
    designer.createWorkflowFromSelectedSignal();
    designer.createWorkflowFromSelectedDeviceAsSource();
    QCOMPARE(designer.workflows().size(), 3);
}

// Each row gives a kind, the text typed as target and the task expected from it; the value typed
// is "v" throughout. For "Device" the target is type;device;packet;key, split at the semicolons.
void tst_ActionJsonDesigner::actionRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("task");

    // The blanks after the semicolons are dropped: " 3" becomes the number 3 and " zoom" the key
    // "zoom".
    QTest::newRow("device, four parts") << "Device"
                                        << "gimbal; 3;4; zoom" << QByteArray(R"j({"deviceType": "gimbal",
        "deviceId": 3, "packetId": 4, "stringKey": "zoom", "value": "v"})j");
    // With fewer than four parts the whole target is given up, so even "gimbal" and 3 are replaced
    // by the defaults userType, 0, 0 and "key".
    QTest::newRow("device, two parts") << "Device"
                                       << "gimbal;3" << QByteArray(R"j({"deviceType": "userType",
        "deviceId": 0, "packetId": 0, "stringKey": "key", "value": "v"})j");
    // Four parts or more are used one by one: "x" is no number and becomes 0, "4" is kept, and the
    // fifth part is ignored.
    QTest::newRow("device, not a number, five parts") << "Device"
                                                      << "gps;x;4;k;extra" << QByteArray(R"j({
        "deviceType": "gps", "deviceId": 0, "packetId": 4, "stringKey": "k", "value": "v"})j");
    // Semicolons separate parts for the "Device" kind only; here they stay in the property path.
    QTest::newRow("prop takes the whole text") << "Prop"
                                               << "a;b;c;d" << QByteArray(R"j({"prop": "a;b;c;d", "value": "v"})j");
    QTest::newRow("invoke") << "Invoke"
                            << "page.refresh" << QByteArray(R"j({"invoke": "page.refresh"})j");
    // The part after "Value:" does not show in the task, which holds the bare value.
    QTest::newRow("value kinds ignore the target") << "Value:transform"
                                                   << "ignored" << QByteArray(R"j({"value": "v"})j");
}

// Fills one action row as a user would and compares the single task it exports. The value is typed
// before the kind is chosen, so the row must also keep "v" while its kind changes.
void tst_ActionJsonDesigner::actionRows()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(QByteArray, task);

    ActionJsonDesigner designer;
    designer.createStartupTrigger();
    designer.addActionRow();
    QTableWidget *table = actionTable(designer);
    table->item(0, 2)->setText("v");
    // Column 0 holds a combo box as cell widget, while target and value in columns 1 and 2 are
    // plain items.
    qobject_cast<QComboBox *>(table->cellWidget(0, 0))->setCurrentText(kind);
    table->item(0, 1)->setText(target);
    // The only workflow is a start-up, so its tasks are in the first entry of the "onStartup"
    // list.
    const QJsonArray tasks =
        designer.buildProfileJson().value("onStartup").toArray().at(0).toObject().value("tasks").toArray();
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(tasks.at(0).toObject(), parsed(task));
}

void tst_ActionJsonDesigner::actionListOperations()
{
    ActionJsonDesigner designer;
    // Without a workflow every operation does nothing.
    designer.addActionRow();
    designer.removeSelectedAction();
    designer.moveActionUp();
    QVERIFY(designer.workflows().isEmpty());

    designer.createStartupTrigger();
    QTableWidget *table = actionTable(designer);
    // Reads the designer's workflows and not the table, so the checks prove that table edits
    // reached the model. It needs at least one workflow, because first() must not be called on an
    // empty list.
    const auto values = [&designer] {
        QStringList texts;
        for (const DesignerAction &action : designer.workflows().first().actions)
            texts.append(action.value);
        return texts;
    };
    for (const char *value : {"a", "b", "c"}) {
        designer.addActionRow();
        table->item(table->rowCount() - 1, 2)->setText(value);
    }
    QCOMPARE(values(), (QStringList {"a", "b", "c"}));

    // "X" of the second row, whatever row is current.
    table->setCurrentCell(0, 1);
    // Column 4 holds the row's delete button. It has to remove its own row, "b", although row 0 is
    // the current one.
    qobject_cast<QPushButton *>(table->cellWidget(1, 4))->click();
    QCOMPARE(values(), (QStringList {"a", "c"}));

    // Moving up from the first row must leave the order alone.
    table->setCurrentCell(0, 0);
    designer.moveActionUp();
    QCOMPARE(values(), (QStringList {"a", "c"}));
    designer.moveActionDown();
    QCOMPARE(values(), (QStringList {"c", "a"}));
    // The selection follows the moved action to row 1, so the next moveActionDown acts on "a"
    // again and, at the last row, changes nothing.
    QCOMPARE(table->currentRow(), 1);
    designer.moveActionDown();
    QCOMPARE(values(), (QStringList {"c", "a"}));

    // With no current cell the last action is removed: "c", "a" becomes "c".
    table->setCurrentCell(-1, -1);
    designer.removeSelectedAction();
    QCOMPARE(values(), QStringList {"c"});
    // The first call removes "c"; the second finds an empty list and must do nothing.
    designer.removeSelectedAction();
    designer.removeSelectedAction();
    QVERIFY(values().isEmpty());
}

// Follows the edits made in the trigger form into the selected workflow, then checks that merely
// selecting another workflow edits none.
void tst_ActionJsonDesigner::triggerForm()
{
    ActionJsonDesigner designer;
    designer.createTimerTrigger();
    designer.createStartupTrigger();
    // Only a starting value; the loop replaces it with the box whose first entry is "Signal".
    auto *kind = designer.findChildren<QComboBox *>().at(0);
    for (QComboBox *box : designer.findChildren<QComboBox *>()) {
        if (box->itemText(0) == "Signal")
            kind = box;
    }
    // A start-up turned into a bridge takes the form's source fields.
    kind->setCurrentText("Device (Bridge)");
    // The start-up was made last and is therefore the selected workflow, so the change of kind
    // lands at index 1 and leaves the timer at 0 alone.
    const DesignerWorkflow &bridge = designer.workflows().at(1);
    QCOMPARE(bridge.kind, DesignerWorkflow::Bridge);
    QCOMPARE(bridge.deviceType, QStringLiteral("userType"));
    QCOMPARE(bridge.deviceId, 0);
    // Changing the kind keeps the name, even though it still reads like a start-up's.
    QCOMPARE(bridge.name, QStringLiteral("Startup+0ms"));

    // The condition box gives the bridge's invoke actions their edge.
    designer.addActionRow();
    QTableWidget *table = actionTable(designer);
    qobject_cast<QComboBox *>(table->cellWidget(0, 0))->setCurrentText("Invoke");
    table->item(0, 1)->setText("page.refresh");
    QCheckBox *edgeSwitch = nullptr;
    for (QCheckBox *box : designer.findChildren<QCheckBox *>()) {
        if (box->text().startsWith("Activer edge"))
            edgeSwitch = box;
    }
    QVERIFY(edgeSwitch);
    edgeSwitch->setChecked(true);
    // The edge box is known by its first entry, "rising". Another entry is picked so that the
    // result cannot come from the box's initial choice.
    for (QComboBox *box : designer.findChildren<QComboBox *>()) {
        if (box->itemText(0) == "rising")
            box->setCurrentText("falling");
    }
    // An invoke task carries no value, only the call and the edge.
    QCOMPARE(designer.buildProfileJson().value("bridges").toArray().at(0).toObject().value("dst").toArray(),
             (QJsonArray {QJsonObject {{"invoke", "page.refresh"}, {"edge", "falling"}}}));

    // Switching workflows changes neither.
    auto *list = designer.findChild<QListWidget *>();
    // Filling the form from the timer changes the kind box by code. Were that taken for a user's
    // edit, it could overwrite the kind of either workflow.
    list->setCurrentRow(0);
    QCOMPARE(kind->currentText(), QStringLiteral("Timer"));
    QCOMPARE(designer.workflows().at(0).kind, DesignerWorkflow::Timer);
    QCOMPARE(designer.workflows().at(1).kind, DesignerWorkflow::Bridge);
}

void tst_ActionJsonDesigner::importShowsTheFirstWorkflow()
{
    ProfileFiles files;
    Prompts prompts;
    ActionJsonDesigner designer;
    QSignalSpy json(&designer, &ActionJsonDesigner::jsonChanged);

    // The text is valid JSON, so the parser's own message is "no error occurred"; the import
    // refuses it because the root is an array. The timer made before must survive the refusal.
    prompts.path = files.write("bad.json", "[1, 2]");
    designer.createTimerTrigger();
    designer.doImportJson();
    QCOMPARE(prompts.warnings, QStringList {"Fichier invalide: no error occurred"});
    QCOMPARE(designer.workflows().size(), 1);

    prompts.path = files.write("profile.json", R"j({"bridges": [{"src": {"deviceType": "gimbal", "deviceId": -1,
        "packetId": 2, "stringKey": "zoom"}, "dst": [{"invoke": "page.refresh"}]}],
        "signals": [{"objectName": "fire", "signalName": "2clicked(bool)", "tasks": [{"prop": "out.text"}]}]})j");
    // An import replaces what was there: the two workflows are those of the file, and the timer is
    // gone.
    designer.doImportJson();
    QCOMPARE(designer.workflows().size(), 2);
    auto *list = designer.findChild<QListWidget *>();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentRow(), 0);
    // The bridge is listed after the signal although the file has it first. Its name is built from
    // the source fields: gimbal, -1, 2 and zoom.
    QCOMPARE(list->item(1)->text(), QStringLiteral("BRIDGE gimbal:-1:2:zoom"));
    QCOMPARE(json.last().first().toJsonObject(), designer.buildProfileJson());

    // The bridge's unset device shows as 0 and goes out as -1 until edited.
    list->setCurrentRow(1);
    QCOMPARE(designer.buildProfileJson().value("bridges").toArray().at(0).toObject().value("src").toObject().value(
                 "deviceId"),
             QJsonValue(-1));

    // An empty object is a valid profile, unlike the array above, so it clears the workflows, the
    // list, the table and the preview.
    prompts.path = files.write("empty.json", "{}");
    designer.doImportJson();
    QVERIFY(designer.workflows().isEmpty());
    QCOMPARE(list->count(), 0);
    QCOMPARE(actionTable(designer)->rowCount(), 0);
    QCOMPARE(designer.findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("{\n}\n"));
}

// Takes one rule all the way: picked in the trees, exported to a file, run by an engine on a real
// click, and imported again.
void tst_ActionJsonDesigner::signalWorkflowRunsInTheEngine()
{
    // The page is neither a parent of the designer nor passed to it, so its button has to be found
    // among the application's widgets.
    QWidget page;
    auto *fire = new QPushButton("Fire", &page);
    fire->setObjectName("fire");
    auto *out = new QLabel(&page);
    out->setObjectName("out");

    ActionJsonDesigner designer;
    designer.resize(1366, 740);
    designer.show();
    QTreeWidget *objects = treeHeaded(designer, "ObjectName");
    QTreeWidget *signalList = treeHeaded(designer, "Signal (QSignalSpy)");
    QVERIFY(objects && signalList);
    QTreeWidgetItem *fireItem = itemNamed(objects, "fire");
    QVERIFY(fireItem);
    QCOMPARE(fireItem->text(1), QStringLiteral("QPushButton"));
    // The designer's own widgets are not offered, even those Qt names.
    for (const char *name : {"qt_scrollarea_viewport", "qt_scrollarea_hcontainer"})
        QVERIFY(!itemNamed(objects, name));
    // Selecting the object is what fills the signal list, so the signal can be looked up only
    // after this step.
    objects->setCurrentItem(fireItem);
    // The leading 2 is the code that Qt's SIGNAL() macro puts before a signature; column 1 shows
    // the signature without it.
    QTreeWidgetItem *clicked = itemNamed(signalList, "2clicked(bool)");
    QVERIFY(clicked);
    QCOMPARE(clicked->text(1), QStringLiteral("clicked(bool)"));
    signalList->setCurrentItem(clicked);
    designer.createWorkflowFromSelectedSignal();
    QCOMPARE(designer.workflows().size(), 1);
    QCOMPARE(designer.workflows().first().name, QStringLiteral("WF fire::2clicked(bool)"));

    designer.addActionRow();
    QTableWidget *table = actionTable(designer);
    qobject_cast<QComboBox *>(table->cellWidget(0, 0))->setCurrentText("Prop");
    table->item(0, 1)->setText("out.text");
    // A button that is not checkable emits clicked(false), so arg_0 is false and the label must
    // read "off".
    table->item(0, 2)->setText("transform(arg_0 ? 'on' : 'off')");

    ProfileFiles files;
    Prompts prompts;
    prompts.path = files.path("fire.json");
    designer.doExportJson();

    // Loads the very file the designer exported. The engine is declared after page, its parent,
    // and so is destroyed first; page never tries to delete an object on the stack.
    ActionManager engine(prompts.path, {}, &page);
    QCOMPARE(engine.signalRules().size(), 1);
    fire->click();
    // The task may run after click() has returned, so the check keeps the event loop turning until
    // the text arrives.
    QTRY_COMPARE(out->text(), QStringLiteral("off"));

    // Imported into a second designer, the profile comes back whole.
    ActionJsonDesigner second;
    // The prompt is answered with prompts.path again, which still names the exported file.
    second.doImportJson();
    QCOMPARE(second.buildProfileJson(), designer.buildProfileJson());
}

void tst_ActionJsonDesigner::bridgeFromTheRealLink()
{
    // Declared before the linker so that the simulator is still there when the linker is
    // destroyed.
    PayloadSimProcess sim;
    DeviceLinker linker;
    QVERIFY(startAndConnectOverUdp(linker, sim));

    ActionJsonDesigner designer({&linker, nullptr});
    QTreeWidget *devices = treeHeaded(designer, "Source devices / packets / keys");
    QVERIFY(devices);
    QCOMPARE(devices->topLevelItemCount(), 1);
    QVERIFY(devices->topLevelItem(0)->text(0).startsWith("Iface 0  (type="));
    // Column 1 tells what kind of row it is and column 0 holds its name, so this finds the first
    // key of whatever the simulator has sent.
    QTreeWidgetItem *key = itemNamed(devices, "key", 1);
    QVERIFY(key);
    // A key lies two levels below its device, with the packet row in between.
    QVERIFY(key->parent()->parent()->text(0).startsWith("device_"));
    devices->setCurrentItem(key);
    designer.createWorkflowFromSelectedDeviceAsSource();
    QCOMPARE(designer.workflows().size(), 1);
    const DesignerWorkflow &bridge = designer.workflows().first();
    QCOMPARE(bridge.kind, DesignerWorkflow::Bridge);
    QCOMPARE(bridge.stringKey, key->text(0));
    // A bridge made from a device starts with one invoke action, whereas a start-up starts with an
    // empty list.
    QCOMPARE(bridge.actions.size(), 1);
    QCOMPARE(bridge.actions.first().invoke, QStringLiteral("MainWindow.refresh"));

    // Selecting something other than a key makes nothing.
    devices->setCurrentItem(key->parent());
    designer.createWorkflowFromSelectedDeviceAsSource();
    QCOMPARE(designer.workflows().size(), 1);
}

// The widgets need the QApplication that this macro creates in a build with Qt Widgets; a guiless
// main would not do.
QTEST_MAIN(tst_ActionJsonDesigner)
#include "tst_actionjsondesigner.moc"
