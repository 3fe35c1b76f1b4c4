// What makes tasks run: signals of named objects (with pending rules),
// timers, start-up entries and device data through bridges.

#include "enginewarnings.h"
#include "profilefiles.h"
#include "scriptabledevice.h"

#include <automation/actionmanager.h>
#include <automation/devicehelper.h>
#include <logcapture.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {

// Appends the first argument and a ";" to the label "out".
const char *appendArgument = R"j({"prop": "out.text", "value": "transform(state('out.text') + arg_0 + ';')"})j";

// Builds a JSON object with a single member by plain concatenation: the member "signals" with the
// content [] gives {"signals": []}. Nothing is escaped, so the content must already be valid JSON.
QByteArray profileWith(const QByteArray &member, const QByteArray &content)
{
    return "{\"" + member + "\": " + content + "}";
}

// The widgets that the profiles write to and call. The label and the check box are children of
// root, which deletes them, so neither may be deleted or shared elsewhere. Tests that use a page
// for an engine create it first, so the engine goes away before or along with its widgets' last
// use.
struct Page
{
    // Must stay the first member: members are initialised in the order of declaration, and the two
    // below take its address as their parent.
    QWidget root;
    QLabel *out = new QLabel(&root);
    QCheckBox *toggle = new QCheckBox(&root);

    Page()
    {
        // These names are the object part of the profile expressions, as in "out.text" and
        // "toggle.toggle". Renaming a widget here breaks the profiles spelled out in the tests.
        out->setObjectName(QStringLiteral("out"));
        toggle->setObjectName(QStringLiteral("toggle"));
    }
};

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// function of the same name, which then runs once per row and reads it with QFETCH, so both must
// agree on column names and types.
class tst_ActionTriggers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickRunsTasksAtTheNextTick();
    void burstRunsEveryRecordInOrder();
    void signalNameForms_data();
    void signalNameForms();
    void pendingRuleConnectsLater();
    void actionsAndToolButtons();
    void timersRunUntilUnloaded();
    void startupTasks();
    void startupTasksOutliveTheirOwner();
    void bridgeMatching_data();
    void bridgeMatching();
    void edgeDetection_data();
    void edgeDetection();
    void bridgesShareThePreviousValue();
    void bridgePropertyWrites_data();
    void bridgePropertyWrites();
    void bridgeDeviceWrites_data();
    void bridgeDeviceWrites();
    void bridgeRefs();
    void bridgeSeesTheRegistryBeforeTheEmission();
};

// Follows one signal argument from the emission to the label. The rule's script turns arg_0 into
// "on" or "off", so the text shows both that the task ran and which argument it was given.
void tst_ActionTriggers::clickRunsTasksAtTheNextTick()
{
    ProfileFiles files;
    const QString path = files.write("system.json", R"j({"signals": [{"objectName": "fire",
        "signalName": "2clicked(bool)", "tasks": [{"prop": "out.text", "value": "transform(arg_0 ? 'on' : 'off')"}]}]})j");
    Page page;
    // Created and named before the engine, because the rule is expected to be connected by the
    // time the constructor returns.
    auto *fire = new QPushButton(&page.root);
    fire->setObjectName(QStringLiteral("fire"));
    // Has to exist before the engine, since the message checked below is logged while the profile
    // is loaded.
    LogCapture log;
    ActionManager engine(path, {}, &page.root);
    QVERIFY(log.contains("[ActionManager] Signal enregistré"));
    QVERIFY(engine.isSpyTimerActive());

    fire->click();
    // Never inside the emission.
    QCOMPARE(page.out->text(), QString());
    // The waiting macro runs the event loop, which lets the spy timer tick. The button is not
    // checkable yet, so clicked() carried false and the script gives "off".
    QTRY_COMPARE(page.out->text(), QStringLiteral("off"));

    // A click on a checkable button that is not checked checks it first and then emits
    // clicked(true), hence "on" this time.
    fire->setCheckable(true);
    fire->click();
    QTRY_COMPARE(page.out->text(), QStringLiteral("on"));
}

// Drains the recorded signals by hand. No event loop runs between the changes and the checks, so
// the spy timer cannot take part and the result does not depend on timing.
void tst_ActionTriggers::burstRunsEveryRecordInOrder()
{
    ProfileFiles files;
    const QString path = files.write(
        "system.json", profileWith("signals", R"j({"objectName": "slider", "signalName": "valueChanged(int)",
                                                   "tasks": [)j"
                                                  + QByteArray(appendArgument) + "]}"));
    Page page;
    auto *slider = new QSlider(&page.root);
    slider->setObjectName(QStringLiteral("slider"));
    ActionManager engine(path, {}, &page.root);

    // The slider starts at 0 and each value differs from the one before, which matters because
    // valueChanged is not emitted for an unchanged value. Three records are therefore waiting.
    slider->setValue(10);
    slider->setValue(20);
    slider->setValue(30);
    QCOMPARE(page.out->text(), QString());
    // One drain runs every record, oldest first, each with its own argument.
    engine.processSignalSpies();
    QCOMPARE(page.out->text(), QStringLiteral("10;20;30;"));
    // The first drain used up the records. If they were kept, the text would now grow to
    // "10;20;30;10;20;30;".
    engine.processSignalSpies();
    QCOMPARE(page.out->text(), QStringLiteral("10;20;30;"));
}

// Rows with active set to true are spellings that connect at load and leave spyWarning empty. The
// others name the exact text the signal spy logs when it rejects the spelling.
void tst_ActionTriggers::signalNameForms_data()
{
    QTest::addColumn<QString>("signalName");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("spyWarning");

    QTest::newRow("plain signature") << "clicked()" << true << QString();
    // Qt's SIGNAL macro puts the digit 2 before the signature and SLOT puts 1. Both the bare
    // signature and the one with 2 are accepted, while the 1 two rows down is refused as a slot.
    QTest::newRow("SIGNAL-macro form") << "2clicked()" << true << QString();
    // The blanks have to be normalised away before the lookup, as Qt compares signatures in the
    // form "clicked(bool)".
    QTest::newRow("plain signature with blanks") << " clicked ( bool ) " << true << QString();
    QTest::newRow("slot code") << "1click()" << false << "SignalSpy: Not a valid signal, use the SIGNAL macro";
    QTest::newRow("no such signal") << "pressedTwice()" << false << "SignalSpy: No such signal: 'pressedTwice()'";
    QTest::newRow("no parentheses") << "clicked" << false << "SignalSpy: No such signal: 'clicked'";
}

// A usable spelling must give an active rule that reacts to a click. An unusable one must leave
// the rule pending rather than drop it, with a warning at each attempt to connect it.
void tst_ActionTriggers::signalNameForms()
{
    QFETCH(QString, signalName);
    QFETCH(bool, active);
    QFETCH(QString, spyWarning);

    ProfileFiles files;
    QJsonObject rule {{"objectName", "fire"},
                      {"signalName", signalName},
                      {"tasks", QJsonArray {QJsonObject {{"prop", "out.text"}, {"value", "fired"}}}}};
    // The rule is passed as a bare object instead of an array of rules, a form the engine also
    // reads. Building it through QJsonObject takes care of escaping the signal name.
    const QString path = files.write("system.json", QJsonDocument(QJsonObject {{"signals", rule}}).toJson());
    Page page;
    auto *fire = new QPushButton(&page.root);
    fire->setObjectName(QStringLiteral("fire"));

    LogCapture log;
    ActionManager engine(path, {}, &page.root);
    QCOMPARE(engine.signalRules().size(), active ? 1 : 0);
    QCOMPARE(engine.pendingSignalRules().size(), active ? 0 : 1);
    if (!active) {
        // Once when the rule is read, once more by the load's own attempt to
        // connect pending rules, and again at every later attempt.
        QCOMPARE(log.count(spyWarning), 2);
        // The engine's own message comes once although two attempts were made by now; the repeated
        // text is the one logged by the spy.
        QCOMPARE(log.count("[ActionManager] Signal invalide:"), 1);
        // With no connected rule there is nothing to poll, so the timer stays off.
        QVERIFY(!engine.isSpyTimerActive());
        // A third attempt on the same bad name takes the spy's count from 2 to 3 and shows that
        // the rule is still among the pending ones.
        engine.connectPendingSignals();
        QCOMPARE(log.count(spyWarning), 3);
        return;
    }
    fire->click();
    QTRY_COMPARE(page.out->text(), QStringLiteral("fired"));
}

// Takes one rule through its whole life: pending because its object is missing, active after the
// announcement, pending again when the object is destroyed, and active on a replacement with the
// same name.
void tst_ActionTriggers::pendingRuleConnectsLater()
{
    ProfileFiles files;
    const QString path = files.write("system.json", R"j({"signals": {"objectName": "later", "signalName": "clicked()",
        "tasks": [{"prop": "out.text", "value": "later clicked"}]}})j");
    Page page;
    LogCapture log;
    ActionManager engine(path, {}, &page.root);
    QCOMPARE(engine.pendingSignalRules().size(), 1);
    QCOMPARE(log.count("Still pending signal to connect:"), 1);
    QVERIFY(!engine.isSpyTimerActive());

    // The page creates the widget; until it says so the rule stays pending.
    auto *later = new QPushButton(&page.root);
    later->setObjectName(QStringLiteral("later"));
    // This click comes before the rule is connected, so it must not be recorded or replayed later.
    // Handling the pending events gives a wrongly queued task the chance to show itself.
    later->click();
    QCoreApplication::processEvents();
    QCOMPARE(page.out->text(), QString());

    engine.connectPendingSignals();
    QCOMPARE(engine.signalRules().size(), 1);
    // QCOMPARE needs the same type on both sides, hence the cast of the button to QObject.
    QCOMPARE(engine.signalRules().first()->target.data(), static_cast<QObject *>(later));
    QVERIFY(engine.isSpyTimerActive());
    later->click();
    QTRY_COMPARE(page.out->text(), QStringLiteral("later clicked"));

    // Destroyed: pending again, and active once a new one is announced.
    delete later;
    // The rule goes back to pending as a result of the destruction alone; no call to the engine is
    // needed in between.
    QCOMPARE(engine.pendingSignalRules().size(), 1);
    // The label still holds the text awaited below. Without clearing it, the final wait would
    // succeed at once, even if the new button were not connected.
    page.out->clear();
    later = new QPushButton(&page.root);
    later->setObjectName(QStringLiteral("later"));
    engine.connectPendingSignals();
    later->click();
    QTRY_COMPARE(page.out->text(), QStringLiteral("later clicked"));
}

void tst_ActionTriggers::actionsAndToolButtons()
{
    // Actions are found anywhere in the application: in a menu by object name
    // or by text, and as a tool button's default action.
    ProfileFiles files;
    // The first rule finds its action by object name, the second by its text, as that action is
    // given no object name, and the third by the object name of a tool button's action. The first
    // task overwrites the label and the other two append, so the final text also gives the order.
    const QString path = files.write("system.json", R"j({"signals": [
        {"objectName": "ActionStow", "signalName": "triggered(bool)", "tasks": [{"prop": "out.text", "value": "stow;"}]},
        {"objectName": "Recentrer", "signalName": "triggered()",
         "tasks": [{"prop": "out.text", "value": "transform(state('out.text') + 'centre;')"}]},
        {"objectName": "toolAction", "signalName": "triggered()",
         "tasks": [{"prop": "out.text", "value": "transform(state('out.text') + 'tool;')"}]}]})j");
    Page page;
    // Neither the menu nor the tool button is a child of the page, so a search limited to the
    // page's root would miss these actions.
    QMenu menu;
    QAction *stow = menu.addAction(QStringLiteral("Stow"));
    stow->setObjectName(QStringLiteral("ActionStow"));
    QAction *centre = menu.addAction(QStringLiteral("Recentrer"));
    QToolButton button;
    QAction toolAction(QStringLiteral("Outil"));
    toolAction.setObjectName(QStringLiteral("toolAction"));
    // Set before the engine is created: the three rules must be connected by the load itself, as
    // no later call announces new objects.
    button.setDefaultAction(&toolAction);

    ActionManager engine(path, {}, &page.root);
    QCOMPARE(engine.signalRules().size(), 3);

    stow->trigger();
    QTRY_COMPARE(page.out->text(), QStringLiteral("stow;"));
    centre->trigger();
    QTRY_COMPARE(page.out->text(), QStringLiteral("stow;centre;"));
    // Clicking a tool button triggers its default action, so the rule on the action reacts without
    // being connected to the button.
    button.click();
    QTRY_COMPARE(page.out->text(), QStringLiteral("stow;centre;tool;"));
}

// Compares the timer of the system profile with two timers that came with a device. Removing the
// device must stop its own timers and leave the system one running, which then also serves as the
// clock for the check.
void tst_ActionTriggers::timersRunUntilUnloaded()
{
    ProfileFiles files;
    const QString systemPath = files.write("system.json", R"j({"timers": {"timerName": "clock", "periodMs": 5,
        "tasks": [{"prop": "clock.value", "value": "transform(state('clock.value') + 1)"}]}})j");
    const QString devicePath = files.write("device.json", R"j({"timers": [
        {"timerName": "same", "periodMs": 10, "tasks": [{"prop": "a.value", "value": "transform(state('a.value') + 1)"}]},
        {"timerName": "same", "periodMs": 10, "tasks": [{"prop": "b.value", "value": "transform(state('b.value') + 1)"}]}]})j");
    Page page;
    // The order follows names: index 0 is the system timer's counter, 1 and 2 belong to the
    // device's timers.
    QSlider *counters[3];
    const char *names[] = {"clock", "a", "b"};
    for (int i = 0; i < 3; ++i) {
        counters[i] = new QSlider(&page.root);
        // A slider clamps its value to its range, which ends at 99 by default. A counter stuck
        // there could make the wait for ten more ticks below fail.
        counters[i]->setRange(0, 1000000);
        counters[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    ActionManager engine(systemPath, {}, &page.root);
    ScriptableDevice device;
    device.setProfiles({devicePath});
    engine.addInterface(&device);

    // Both timers of the same name run, at every period.
    QTRY_VERIFY(counters[1]->value() >= 3 && counters[2]->value() >= 3);

    engine.removeInterface(&device);
    // The three values are read straight after the removal with no event handling in between, so
    // no timer can fire between the removal and the reading.
    const int a = counters[1]->value();
    const int b = counters[2]->value();
    const int clock = counters[0]->value();
    // Ten more steps of the 5 ms timer take about 50 ms, long enough for a 10 ms timer still alive
    // to have changed its counter. Checking at once would prove nothing.
    QTRY_VERIFY(counters[0]->value() >= clock + 10);
    QCOMPARE(counters[1]->value(), a);
    QCOMPARE(counters[2]->value(), b);
}

// Each task appends a word, so the label records the order in which the delays ran out. The
// entries are listed out of order on purpose of the check: 150, -20 and 1.5 ms must give
// "early;soon;late;".
void tst_ActionTriggers::startupTasks()
{
    ProfileFiles files;
    // The second entry holds its task directly instead of in a "tasks" list, and its negative
    // delay means as soon as possible. The third has a fractional delay, which is accepted and
    // still runs after the negative one.
    const QString path = files.write("system.json", R"j({"onStartup": [
        {"afterMs": 150, "tasks": [{"prop": "out.text", "value": "transform(state('out.text') + 'late;')"}]},
        {"afterMs": -20, "prop": "out.text", "value": "transform(state('out.text') + 'early;')"},
        {"afterMs": 1.5, "tasks": [{"prop": "out.text", "value": "transform(state('out.text') + 'soon;')"}]}]})j");
    Page page;
    QElapsedTimer clock;
    // Started before the engine, so the measured time includes the whole delay of the late task.
    clock.start();
    ActionManager engine(path, {}, &page.root);
    // Even the entry with a negative delay waits for the event loop and does not run inside the
    // constructor.
    QCOMPARE(page.out->text(), QString());

    // On a busy machine one wait may see the 150 ms task run too: the text
    // is read for the order of the tasks, not for a moment in between.
    QTRY_VERIFY(page.out->text().startsWith(QStringLiteral("early;soon;")));
    QTRY_COMPARE(page.out->text(), QStringLiteral("early;soon;late;"));
    // The limit is one below the 150 ms of the profile, as elapsed() counts in whole milliseconds.
    QVERIFY(clock.elapsed() >= 149);
}

void tst_ActionTriggers::startupTasksOutliveTheirOwner()
{
    ProfileFiles files;
    const QString devicePath = files.write("device.json", R"j({"onStartup": {"afterMs": 30,
        "tasks": [{"prop": "out.text", "value": "device start-up"}]}})j");
    Page page;
    {
        // Scheduled start-up tasks run even once their owner has left...
        ActionManager engine(QString(), {}, &page.root);
        ScriptableDevice device;
        device.setProfiles({devicePath});
        engine.addInterface(&device);
        // The device leaves before the event loop has run, so the 30 ms task is still waiting at
        // this point.
        engine.removeInterface(&device);
        QTRY_COMPARE(page.out->text(), QStringLiteral("device start-up"));
    }

    // ...but not once the engine is gone.
    page.out->clear();
    // Kept on the heap so that it can be deleted while the page and the device are still alive.
    // The label could still be written, which makes an unchanged text meaningful.
    auto *engine = new ActionManager(QString(), {}, &page.root);
    ScriptableDevice device;
    device.setProfiles({devicePath});
    engine->addInterface(&device);
    delete engine;
    bool waited = false;
    // 90 ms is three times the delay of the start-up task, so a task that outlived the engine
    // would have written its text before the check.
    QTimer::singleShot(90, &page.root, [&waited] { waited = true; });
    QTRY_VERIFY(waited);
    QCOMPARE(page.out->text(), QString());
}

// Each row sends the same kind of data to one bridge and varies its "src" filter. The expected
// text lists the values that got through, each followed by ";", and an empty text means that the
// filter let nothing pass.
void tst_ActionTriggers::bridgeMatching_data()
{
    QTest::addColumn<QByteArray>("src");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("expected");

    const QStringList ab {"a", "b"};
    // The two values 1 and 2, not the number 12. They pair by position with the names, so "a" is 1
    // and "b" is 2.
    const QVariantList twelve {1, 2};
    // Data by identifiers comes from device 3, category 4; by names from
    // "GENPAYLOAD", "STATUS2".
    QTest::newRow("any device and category")
        << QByteArray(R"j({"deviceType": "gimbal"})j") << false << ab << twelve << "1;2;";
    QTest::newRow("another device type") << QByteArray(R"j({"deviceType": "gps"})j") << false << ab << twelve << "";
    QTest::newRow("device identifier") << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 3})j") << false << ab
                                       << twelve << "1;2;";
    QTest::newRow("other device identifier")
        << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 5})j") << false << ab << twelve << "";
    // Text in hexadecimal form is read as a number, so "0x3" matches device 3.
    QTest::newRow("identifier as hex text")
        << QByteArray(R"j({"deviceType": "gimbal", "deviceId": "0x3"})j") << false << ab << twelve << "1;2;";
    QTest::newRow("device name never matches identifiers")
        << QByteArray(R"j({"deviceType": "gimbal", "deviceId": "GENPAYLOAD"})j") << false << ab << twelve << "";
    QTest::newRow("category identifier") << QByteArray(R"j({"deviceType": "gimbal", "packetId": 4})j") << false << ab
                                         << twelve << "1;2;";
    QTest::newRow("other category") << QByteArray(R"j({"deviceType": "gimbal", "packetId": 9})j") << false << ab
                                    << twelve << "";
    // "B" selects the property "b" whatever its case, and "a" is filtered out, so just the second
    // value arrives.
    QTest::newRow("property in another letter case")
        << QByteArray(R"j({"deviceType": "gimbal", "stringKey": "B"})j") << false << ab << twelve << "2;";
    // Names without a value at the same position are skipped: "a" delivers 1, while "b" and "c"
    // cause no task and no empty entry.
    QTest::newRow("fewer values than names") << QByteArray(R"j({"deviceType": "gimbal"})j") << false
                                             << QStringList {"a", "b", "c"} << QVariantList {1} << "1;";
    QTest::newRow("names: any device") << QByteArray(R"j({"deviceType": "gimbal"})j") << true << ab << twelve << "1;2;";
    // Case is ignored for both names, and the blanks around " status2 " do not count.
    QTest::newRow("names: in another letter case")
        << QByteArray(R"j({"deviceType": "gimbal", "deviceId": "genpayload", "packetId": " status2 "})j") << true << ab
        << twelve << "1;2;";
    QTest::newRow("names: identifiers never match")
        << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 3})j") << true << ab << twelve << "";
    QTest::newRow("names: other category")
        << QByteArray(R"j({"deviceType": "gimbal", "packetId": "STATUS1"})j") << true << ab << twelve << "";
}

void tst_ActionTriggers::bridgeMatching()
{
    QFETCH(QByteArray, src);
    QFETCH(bool, byName);
    QFETCH(QStringList, names);
    QFETCH(QVariantList, values);
    QFETCH(QString, expected);

    ProfileFiles files;
    // The filter is pasted into the profile as raw JSON, and the destination is the shared
    // appending task, so one label collects the values in order.
    const QString path = files.write(
        "system.json", profileWith("bridges", "{\"src\": " + src + ", \"dst\": [" + appendArgument + "]}"));
    Page page;
    ActionManager engine(path, {}, &page.root);
    QCOMPARE(engine.bridges().size(), 1);
    ScriptableDevice gimbal(IComInterface::gimbal);
    engine.addInterface(&gimbal);

    // dataChanged has two overloads, one taking names and one taking numbers. The types of the
    // first two arguments pick the one that is emitted.
    if (byName)
        Q_EMIT gimbal.dataChanged(QStringLiteral("GENPAYLOAD"), QStringLiteral("STATUS2"), names, values);
    else
        Q_EMIT gimbal.dataChanged(3, 4, names, values);
    // Device data runs its bridges inside the emission.
    QCOMPARE(page.out->text(), expected);
}

// Each row sends a sequence of values for one data point and gives the number of calls it must
// cause in total.
void tst_ActionTriggers::edgeDetection_data()
{
    QTest::addColumn<QJsonValue>("edge"); // undefined: no "edge" member
    QTest::addColumn<QVariantList>("sequence");
    QTest::addColumn<int>("calls");

    // The kind has to be spelled out, because a default-constructed QJsonValue is null, which
    // would be written to the profile as a member instead of being left out.
    const QJsonValue none(QJsonValue::Undefined);
    // In 0, 1, 1, 0, 1 the value rises at the second and the fifth place, which makes two calls;
    // the repeated 1 adds none.
    QTest::newRow("rising by default") << none << QVariantList {0, 1, 1, 0, 1} << 2;
    // With no earlier value, a first true value counts as a rise, while a first false value in the
    // next row does not.
    QTest::newRow("first value true") << none << QVariantList {1} << 1;
    QTest::newRow("first value false") << none << QVariantList {false} << 0;
    // The first 1 rises from nothing and 2.5 rises from 0. The text "true" is also taken as true,
    // so it follows a true value and adds no third call.
    QTest::newRow("rising") << QJsonValue("rising") << QVariantList {1, 0, 2.5, "true"} << 2;
    // The mirror case: 1, 0, 0, 1, 0 falls at the second and the fifth place.
    QTest::newRow("falling") << QJsonValue("falling") << QVariantList {1, 0, 0, 1, 0} << 2;
    QTest::newRow("every notification") << QJsonValue("change") << QVariantList {0, 0, 1} << 3;
    // The word is compared with its case. "Rising" is not taken as "rising" and acts on each
    // notification, so 1, 1 gives two calls instead of one.
    QTest::newRow("Rising is another word") << QJsonValue("Rising") << QVariantList {1, 1} << 2;
    // An edge that is not text falls back on the default, rising, so 0, 1, 1 gives one call.
    QTest::newRow("edge of another type") << QJsonValue(5) << QVariantList {0, 1, 1} << 1;
}

void tst_ActionTriggers::edgeDetection()
{
    QFETCH(QJsonValue, edge);
    QFETCH(QVariantList, sequence);
    QFETCH(int, calls);

    // The last values live for the whole process: one data point per row.
    const QString point = QString::fromLatin1(QTest::currentDataTag());
    // Each call of toggle() flips the check box and emits toggled once, so counting that signal
    // counts the calls.
    QJsonObject destination {{"invoke", "toggle.toggle"}};
    if (!edge.isUndefined())
        destination.insert("edge", edge);
    const QJsonObject bridge {{"src", QJsonObject {{"deviceType", "gamepade"}, {"stringKey", point}}},
                              {"dst", QJsonArray {destination}}};
    ProfileFiles files;
    const QString path = files.write("system.json", QJsonDocument(QJsonObject {{"bridges", bridge}}).toJson());
    Page page;
    ActionManager engine(path, {}, &page.root);
    ScriptableDevice pad(IComInterface::gamepade);
    engine.addInterface(&pad);
    QSignalSpy toggled(page.toggle, &QCheckBox::toggled);

    // The whole sequence is emitted before any queued call can run. The edges must therefore be
    // judged during the emission, not when the call is carried out.
    for (const QVariant &value : sequence)
        Q_EMIT pad.dataChanged(7, 1, {point}, {value});
    // The calls are queued.
    QCOMPARE(toggled.count(), 0);
    // For zero expected calls the wait would pass immediately and prove nothing; the event
    // handling below covers that case, and also reveals calls beyond the expected number.
    if (calls > 0)
        QTRY_COMPARE(toggled.count(), calls);
    QCoreApplication::processEvents();
    QCOMPARE(toggled.count(), calls);
}

void tst_ActionTriggers::bridgesShareThePreviousValue()
{
    // Two bridges on one data point both see the value from before the
    // notification, so both fire on 0 -> 1.
    ProfileFiles files;
    // The two keys differ in letter case alone and must still count as the same data point.
    const QString path = files.write("system.json", R"j({"bridges": [
        {"src": {"deviceType": "gamepade", "stringKey": "shared"}, "dst": [{"invoke": "toggle.toggle"}]},
        {"src": {"deviceType": "gamepade", "stringKey": "SHARED"}, "dst": [{"invoke": "toggle.toggle"}]}]})j");
    Page page;
    ActionManager engine(path, {}, &page.root);
    ScriptableDevice pad(IComInterface::gamepade);
    engine.addInterface(&pad);
    QSignalSpy toggled(page.toggle, &QCheckBox::toggled);

    // Sets the previous value to 0, which is no rise itself. If the first bridge stored 1 before
    // the second looked, the next notification would appear to the second as 1 -> 1 and cause one
    // call instead of two.
    Q_EMIT pad.dataChanged(8, 1, {"shared"}, {0});
    Q_EMIT pad.dataChanged(8, 1, {"shared"}, {1});
    // Two calls flip the box back to where it was, so its state would not tell two calls from
    // none; the signal count does.
    QTRY_COMPARE(toggled.count(), 2);
    Q_EMIT pad.dataChanged(8, 1, {"shared"}, {1});
    QCoreApplication::processEvents();
    QCOMPARE(toggled.count(), 2);
}

void tst_ActionTriggers::bridgePropertyWrites_data()
{
    QTest::addColumn<QByteArray>("dst");
    QTest::addColumn<QString>("expected"); // the label's text afterwards

    // The data point carries the value 7; the label starts as "start". A
    // destination falls back on the incoming value where a rule task would
    // write an empty one, and skips a malformed call without a warning.
    QTest::newRow("value") << QByteArray(R"j({"prop": "out.text", "value": "fixed"})j") << "fixed";
    QTest::newRow("absent value writes the incoming value") << QByteArray(R"j({"prop": "out.text"})j") << "7";
    // With no "prop" member, the target is named in the value itself by "prop:", and what is
    // written there is the incoming 7.
    QTest::newRow("relay") << QByteArray(R"j({"value": "prop:out.text"})j") << "7";
    // The condition sees the incoming value as arg_0: 7 > 10 is false, so the label keeps its
    // text.
    QTest::newRow("when false") << QByteArray(R"j({"prop": "out.text", "when": "transform(arg_0 > 10)"})j") << "start";
    QTest::newRow("call without an object part") << QByteArray(R"j({"invoke": "toggle"})j") << "start";
    QTest::newRow("call with the dot first") << QByteArray(R"j({"invoke": ".toggle"})j") << "start";
}

void tst_ActionTriggers::bridgePropertyWrites()
{
    QFETCH(QByteArray, dst);
    QFETCH(QString, expected);

    // The last values live for the whole process: one data point per row.
    const QByteArray point = QTest::currentDataTag();
    ProfileFiles files;
    // The row's name is pasted unescaped into the profile as the property name, so names of rows
    // must not contain quotes or backslashes.
    const QString path = files.write("system.json",
                                     profileWith("bridges", R"j({"src": {"deviceType": "gimbal", "stringKey": ")j"
                                                                + point + R"j("}, "dst": [)j" + dst + "]}"));
    Page page;
    page.out->setText(QStringLiteral("start"));
    ActionManager engine(path, {}, &page.root);
    ScriptableDevice gimbal(IComInterface::gimbal);
    engine.addInterface(&gimbal);
    QSignalSpy toggled(page.toggle, &QCheckBox::toggled);

    // Started after the load, so the count of warnings below covers the notification alone.
    LogCapture log;
    Q_EMIT gimbal.dataChanged(3, 4, {QString::fromLatin1(point)}, {7});
    // Calls from bridges are queued. Without this, a call that was wrongly accepted would not have
    // reached the check box before the counts are compared.
    QCoreApplication::processEvents();

    QCOMPARE(page.out->text(), expected);
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(engineWarnings(log), 0);
}

// An empty write list means that nothing may be sent. Otherwise its six entries follow the order
// used in the comparison, and the unused addressing form stays at its defaults: empty names for
// identifiers, -1 for names.
void tst_ActionTriggers::bridgeDeviceWrites_data()
{
    QTest::addColumn<QByteArray>("dst");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QVariantList>("write"); // device, category, deviceId, catId, property, value
    QTest::addColumn<QString>("warning");

    // The data point: property "zoom" = 4 of device 3, category 4, or of
    // "GENPAYLOAD", "STATUS2".
    QTest::newRow("back to the source") << QByteArray(R"j({"deviceType": "motor"})j") << false
                                        << QVariantList {QString(), QString(), 3, 4, "zoom", 4} << QString();
    QTest::newRow("back to the source by names")
        << QByteArray(R"j({"deviceType": "motor"})j") << true
        << QVariantList {"GENPAYLOAD", "STATUS2", -1, -1, "zoom", 4} << QString();
    // The script receives the incoming 4 as arg_0 and gives 40. The key replaces the property,
    // while the address is still that of the source.
    QTest::newRow("other property and value")
        << QByteArray(R"j({"deviceType": "motor", "stringKey": "speed", "value": "transform(arg_0 * 10)"})j") << false
        << QVariantList {QString(), QString(), 3, 4, "speed", 40} << QString();
    // The destination's own address replaces the source's, even in the other form: the data came
    // by names and the write goes out by numbers, with "0x20" read as 32.
    QTest::newRow("identifiers") << QByteArray(R"j({"deviceType": "motor", "deviceId": 9, "packetId": "0x20"})j")
                                 << true << QVariantList {QString(), QString(), 9, 32, "zoom", 4} << QString();
    QTest::newRow("names") << QByteArray(R"j({"deviceType": "motor", "deviceId": "DAYCAM", "packetId": "DZOOMPOS"})j")
                           << false << QVariantList {"DAYCAM", "DZOOMPOS", -1, -1, "zoom", 4} << QString();
    QTest::newRow("only one given") << QByteArray(R"j({"deviceType": "motor", "packetId": 2})j") << false
                                    << QVariantList()
                                    << "[ActionManager] dst: besoin deviceId & packetId cohérents (soit 2 noms, soit 2 "
                                       "ids).";
    // Mixing a number with a name is refused. The wording of the warning depends on how the data
    // arrived, with \"2 noms\" here and \"deux noms\" in the next row, so both texts have to be
    // kept apart.
    QTest::newRow("identifier and name")
        << QByteArray(R"j({"deviceType": "motor", "deviceId": 1, "packetId": "DZOOMPOS"})j") << false << QVariantList()
        << "[ActionManager] dst: deviceId/packetId doivent être soit 2 noms, soit 2 IDs – tâche ignorée";
    QTest::newRow("identifier and name, data by names")
        << QByteArray(R"j({"deviceType": "motor", "deviceId": 1, "packetId": "DZOOMPOS"})j") << true << QVariantList()
        << "[ActionManager] dst: deviceId/packetId doivent être soit deux noms, soit deux IDs – tâche ignorée";
    QTest::newRow("no device type") << QByteArray(R"j({"stringKey": "zoom"})j") << false << QVariantList()
                                    << "[ActionManager] destination sans 'deviceType' ignorée";
    // A type for which no interface was added is passed over without a write and without a
    // warning.
    QTest::newRow("no interface of that type")
        << QByteArray(R"j({"deviceType": "mavlink"})j") << false << QVariantList() << QString();
}

void tst_ActionTriggers::bridgeDeviceWrites()
{
    QFETCH(QByteArray, dst);
    QFETCH(bool, byName);
    QFETCH(QVariantList, write);
    QFETCH(QString, warning);

    ProfileFiles files;
    const QString path = files.write("system.json", profileWith("bridges", R"j({"src": {"deviceType": "gimbal"},
                                                                              "dst": [)j"
                                                                               + dst + "]}"));
    // No root widget is passed, as these destinations write to devices and touch no widget.
    ActionManager engine(path, {});
    ScriptableDevice gimbal(IComInterface::gimbal);
    ScriptableDevice motor(IComInterface::motor);
    engine.addInterface(&gimbal);
    engine.addInterface(&motor);

    LogCapture log;
    if (byName)
        Q_EMIT gimbal.dataChanged(QStringLiteral("GENPAYLOAD"), QStringLiteral("STATUS2"), {"zoom"}, {4});
    else
        Q_EMIT gimbal.dataChanged(3, 4, {"zoom"}, {4});

    if (!write.isEmpty()) {
        QTRY_COMPARE(motor.writes.size(), 1);
        const FakeComInterface::Write &w = motor.writes.first();
        QCOMPARE(QVariantList({w.device, w.category, w.deviceId, w.catId, w.property, w.value}), write);
    }
    // Handles what is still queued before counting again, so a second, unwanted write would be
    // noticed as well.
    QCoreApplication::processEvents();
    QCOMPARE(motor.writes.size(), write.isEmpty() ? 0 : 1);
    // The source must stay untouched even when the write carries its own identifiers, since the
    // destination is chosen by type.
    QVERIFY(gimbal.writes.isEmpty());
    // The total number of engine warnings is checked along with the text, so an extra warning of
    // another kind fails the row too.
    QCOMPARE(engineWarnings(log), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(log.count(warning), 1);
}

// Covers a bridge that calls a named task list, which in turn calls another. The argument 3
// replaces the default 1 of k, the blanks around " scale " are ignored, and "mark" falls back on
// its own default "!".
void tst_ActionTriggers::bridgeRefs()
{
    ProfileFiles files;
    const QString path = files.write("system.json", R"j({
        "refs": [{"name": "scale", "params": [{"name": "k", "default": 1}],
                  "tasks": [{"prop": "out.text", "value": "transform(arg_0 * param.k)"}, {"ref": "mark"}]},
                 {"name": "mark", "params": [{"name": "m", "default": "!"}],
                  "tasks": [{"prop": "out.text", "value": "transform(state('out.text') + param.m)"}]}],
        "bridges": [{"src": {"deviceType": "gimbal", "stringKey": "ref"},
                     "dst": [{"ref": " scale ", "args": {"k": 3}, "when": "transform(arg_0 > 0)"},
                             {"ref": "missing"}]}]})j");
    Page page;
    ActionManager engine(path, {}, &page.root);
    ScriptableDevice gimbal(IComInterface::gimbal);
    engine.addInterface(&gimbal);

    LogCapture log;
    // The value 2 passes the condition, the first task writes 2 * 3 = 6 and the nested ref appends
    // "!". The unknown ref beside it logs a warning and does not hold back the valid one.
    Q_EMIT gimbal.dataChanged(1, 1, {"ref"}, {2});
    // Each task runs with the parameters of the ref that holds it.
    QCOMPARE(page.out->text(), QStringLiteral("6!"));
    QCOMPARE(log.count("[ActionManager] bridge: ref inconnue:"), 1);

    // The call's "when" goes with every task of the ref.
    Q_EMIT gimbal.dataChanged(1, 1, {"ref"}, {-1});
    QCOMPARE(page.out->text(), QStringLiteral("6!"));
}

void tst_ActionTriggers::bridgeSeesTheRegistryBeforeTheEmission()
{
    // The engine's handlers run before the registry stores the new value, so
    // a script reads the value from before this emission.
    ProfileFiles files;
    const QString path = files.write("system.json", R"j({"bridges": {"src": {"deviceType": "gps", "stringKey": "alt"},
        "dst": [{"prop": "out.text", "value": "transform(device.getById(2, 5, 6, 'alt', 'none') + '->' + arg_0)"}]}})j");
    Page page;
    ActionManager engine(path, {}, &page.root);
    ScriptableDevice gps(IComInterface::gps);
    engine.addInterface(&gps);

    // Nothing is stored for this data point yet, so the script gets the fallback 'none', while
    // arg_0 already carries the new 100.
    Q_EMIT gps.dataChanged(5, 6, {"alt"}, {100});
    QCOMPARE(page.out->text(), QStringLiteral("none->100"));
    // The 100 was stored once the first emission was over, so it is the old value now. If the
    // registry were updated first, the text would be "120->120".
    Q_EMIT gps.dataChanged(5, 6, {"alt"}, {120});
    QCOMPARE(page.out->text(), QStringLiteral("100->120"));
}

// Supplies main() with the application object that has to exist before any widget is created. The
// moc output is included below because the class with Q_OBJECT is defined in a source file, not in
// a header.
QTEST_MAIN(tst_ActionTriggers)
#include "tst_actiontriggers.moc"
