// The task runners: property writes, method calls, device writes and ref
// calls with their parameters, conditions and depth limit.

#include "enginewarnings.h"
#include "profilefiles.h"
#include "scriptabledevice.h"

#include <automation/actionmanager.h>
#include <logcapture.h>

#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>

namespace {

// Malformed JSON gives a null document and so an empty object. A typo in a row's text therefore
// shows up as a task that does nothing, not as a parse error.
QJsonObject object(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// As with object(), text that does not parse, or whose top level is not an array, yields an empty
// list, so no task would run at all.
QJsonArray array(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).array();
}

// A page with a few named widgets under one root, as the main window is.
struct Page
{
    // Declared before the widgets because members are initialised in order and their initialisers
    // take its address. It also owns them: destroying the root deletes all three, so the raw
    // pointers need no cleanup.
    QWidget root;
    QLabel *label = new QLabel(QStringLiteral("start"), &root);
    QLabel *trail = new QLabel(&root);
    QCheckBox *toggle = new QCheckBox(&root);

    // The engine finds its targets by object name, so these strings, not the member names, are
    // what "label.text" or "toggle.toggle" in a task refer to.
    Page()
    {
        label->setObjectName(QStringLiteral("label"));
        trail->setObjectName(QStringLiteral("trail"));
        toggle->setObjectName(QStringLiteral("toggle"));
    }
};

} // namespace

// Each test builds its own engine, and its own widgets or devices where it needs them, so no state
// passes from one row to the next. The engine is driven through runTasks(), buildRefParams() or a
// device signal, then judged by the resulting widget texts, recorded device writes and captured
// warnings.
class tst_ActionTasks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void propertyWrites_data();
    void propertyWrites();
    void propertyWriteOutsideTheRoot();
    void methodCalls_data();
    void methodCalls();
    void methodCallOnTheEngine();
    void deviceWrites_data();
    void deviceWrites();
    void refDepthLimit_data();
    void refDepthLimit();
    void refParameters_data();
    void refParameters();
    void refDefaultsHaveNoParameters();
    void refConditions_data();
    void refConditions();
    void refDeviceTypeAndCallMembers();
};

void tst_ActionTasks::propertyWrites_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QVariantList>("args");
    // The label begins as "start", so a row expecting "start" says that nothing was written, while
    // "" says that an empty value was.
    QTest::addColumn<QString>("expected"); // the label's text afterwards
    // An empty text means that no engine warning may appear; otherwise exactly one must,
    // containing this text.
    QTest::addColumn<QString>("warning");

    QTest::newRow("value") << QByteArray(R"j({"prop": "label.text", "value": "hi"})j") << QVariantList() << "hi"
                           << QString();
    QTest::newRow("number into text") << QByteArray(R"j({"prop": "label.text", "value": 2.5})j") << QVariantList()
                                      << "2.5" << QString();
    // Arguments are counted from zero: with {1, "b"}, "arg_1" is "b".
    QTest::newRow("argument") << QByteArray(R"j({"prop": "label.text", "value": "arg_1"})j") << QVariantList {1, "b"}
                              << "b" << QString();
    // The trigger's argument is not a fallback for a missing value, so "ignored" must not reach
    // the label.
    QTest::newRow("absent value writes an empty value")
        << QByteArray(R"j({"prop": "label.text"})j") << QVariantList {"ignored"} << "" << QString();
    // Without a "prop" member, a value starting with "prop:" names the target, and the single
    // argument becomes the value written there.
    QTest::newRow("relay of the one argument")
        << QByteArray(R"j({"value": "prop:label.text"})j") << QVariantList {"relayed"} << "relayed" << QString();
    // The target is still taken from the text, but with no single argument to pass on, the whole
    // text, prefix included, is what gets written.
    QTest::newRow("relay without an argument writes the text")
        << QByteArray(R"j({"value": "prop:label.text"})j") << QVariantList() << "prop:label.text" << QString();
    QTest::newRow("relay with two arguments writes the text")
        << QByteArray(R"j({"value": "prop:label.text"})j") << QVariantList {1, 2} << "prop:label.text" << QString();
    // The prefix is matched with its letter case, so this task has no target and is dropped
    // without a warning.
    QTest::newRow("Prop: is not a relay")
        << QByteArray(R"j({"value": "Prop:label.text"})j") << QVariantList {"x"} << "start" << QString();
    QTest::newRow("when false") << QByteArray(R"j({"prop": "label.text", "value": "no", "when": "arg_0"})j")
                                << QVariantList {0} << "start" << QString();
    QTest::newRow("when true") << QByteArray(R"j({"prop": "label.text", "value": "yes", "when": "arg_0"})j")
                               << QVariantList {1} << "yes" << QString();
    // Only "when" holds back a property write. "condition" counts on ref calls, which
    // refConditions() covers.
    QTest::newRow("condition is not read on a write")
        << QByteArray(R"j({"prop": "label.text", "value": "yes", "condition": false})j") << QVariantList() << "yes"
        << QString();
    // A well-formed spec whose object does not exist is skipped silently, unlike the malformed
    // specs below and unlike a method call on an unknown object.
    QTest::newRow("unknown object") << QByteArray(R"j({"prop": "ghost.text", "value": "x"})j") << QVariantList()
                                    << "start" << QString();
    QTest::newRow("no dot") << QByteArray(R"j({"prop": "label", "value": "x"})j") << QVariantList() << "start"
                            << "[ActionManager] property spec mal formé:";
    QTest::newRow("dot first") << QByteArray(R"j({"prop": ".text", "value": "x"})j") << QVariantList() << "start"
                               << "[ActionManager] property spec mal formé:";
    QTest::newRow("empty spec") << QByteArray(R"j({"prop": "", "value": "x"})j") << QVariantList() << "start"
                                << "[ActionManager] property spec mal formé:";
    // QObject::setProperty() returns false for a name the class does not declare, yet stores the
    // value as a dynamic property. The warning therefore does not mean that nothing was written.
    QTest::newRow("undeclared property") << QByteArray(R"j({"prop": "label.speed", "value": 3})j") << QVariantList()
                                         << "start"
                                         << "[ActionManager] setProperty KO:";
}

void tst_ActionTasks::propertyWrites()
{
    QFETCH(QByteArray, task);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);
    QFETCH(QString, warning);

    Page page;
    ActionManager engine(QString(), {}, &page.root);
    // Created after the engine, so the counts below cover the task run and not the engine's
    // construction.
    LogCapture log;
    engine.runTasks(QJsonArray {object(task)}, args, 0);

    QCOMPARE(page.label->text(), expected);
    QCOMPARE(engineWarnings(log), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY(log.contains(warning));
    // JSON numbers are doubles, so the 3 of the task is read back from the dynamic property as
    // 3.0.
    if (QTest::currentDataTag() == QLatin1String("undeclared property"))
        QCOMPARE(page.label->property("speed"), QVariant(3.0));
}

void tst_ActionTasks::propertyWriteOutsideTheRoot()
{
    // A top-level widget is not under the root, yet the list of all widgets
    // reaches it; method calls look under the root only.
    Page page;
    // It has no parent, so a search among the root's children cannot find it.
    QLabel floating;
    floating.setObjectName(QStringLiteral("floating"));
    ActionManager engine(QString(), {}, &page.root);
    LogCapture log;

    engine.runTasks(array(R"j([{"prop": "floating.text", "value": "reached"}, {"invoke": "floating.clear"}])j"), {}, 0);
    QCOMPARE(floating.text(), QStringLiteral("reached"));
    // A successful call would only be queued, so the unchanged text alone would not prove the
    // refusal; this message does.
    QVERIFY(log.contains("[ActionManager] invoke: objet introuvable:"));
}

void tst_ActionTasks::methodCalls_data()
{
    QTest::addColumn<QString>("invoke");
    QTest::addColumn<QString>("warning");

    // QAbstractButton::toggle() takes no arguments and turns the unchecked box into a checked one,
    // which makes the call visible.
    QTest::newRow("slot of a descendant") << "toggle.toggle" << QString();
    QTest::newRow("no dot") << "toggle"
                            << "[ActionManager] invoke mal formé:";
    QTest::newRow("dot first") << ".toggle"
                               << "[ActionManager] invoke mal formé:";
    QTest::newRow("unknown object") << "ghost.toggle"
                                    << "[ActionManager] invoke: objet introuvable:";
    QTest::newRow("unknown method") << "toggle.explode"
                                    << "[ActionManager] invoke KO:";
    // setChecked() needs a bool, and a call without arguments matches no such method, so it fails
    // like an unknown name even though the task carries "args".
    QTest::newRow("method with arguments") << "toggle.setChecked"
                                           << "[ActionManager] invoke KO:";
}

void tst_ActionTasks::methodCalls()
{
    QFETCH(QString, invoke);
    QFETCH(QString, warning);

    Page page;
    ActionManager engine(QString(), {}, &page.root);
    LogCapture log;
    // "args" is never passed to a method.
    engine.runTasks(QJsonArray {QJsonObject {{"invoke", invoke}, {"args", QJsonArray {true}}}}, {}, 0);

    if (warning.isEmpty()) {
        // Queued: it runs once control is back in the event loop.
        QVERIFY(!page.toggle->isChecked());
        // QTRY_VERIFY keeps processing events until the box is checked or the timeout passes,
        // which gives the queued call its chance to run.
        QTRY_VERIFY(page.toggle->isChecked());
    } else {
        QCOMPARE(log.count(warning), 1);
        // Deliver anything that was queued in spite of the warning; without this the unchecked box
        // would prove nothing.
        QCoreApplication::processEvents();
        QVERIFY(!page.toggle->isChecked());
    }
}

void tst_ActionTasks::methodCallOnTheEngine()
{
    // "AM" and "ActionManager" name the engine itself.
    ProfileFiles files;
    // The "onClose" task runs while the engine is being destroyed, so the label's text later shows
    // that the engine was really taken down.
    const QString path = files.write("system.json", R"j({"onClose": {"prop": "label.text", "value": "closed"}})j");
    // The page has to outlive the engine, whose closing task still writes to the label.
    Page page;
    // QPointer becomes null when the object is destroyed, which lets the test watch the deletion
    // without touching a dangling pointer.
    QPointer<ActionManager> engine = new ActionManager(path, {}, &page.root);
    engine->runTasks(array(R"j([{"invoke": "AM.deleteLater"}])j"), {}, 0);
    // The engine survives the task run that asked for its deletion; it goes away only once events
    // are processed.
    QVERIFY(engine);
    QTRY_VERIFY(!engine);
    QCOMPARE(page.label->text(), QStringLiteral("closed"));

    engine = new ActionManager(QString(), {}, &page.root);
    LogCapture log;
    engine->runTasks(array(R"j([{"invoke": "ActionManager.processSignalSpies"}, {"invoke": "AM.noSuchSlot"}])j"), {},
                     0);
    // One failure for two calls: processSignalSpies was found under the long name, and only
    // noSuchSlot was refused. The refusal is logged during runTasks(), with no event loop needed.
    QCOMPARE(log.count("[ActionManager] invoke KO:"), 1);
    // QPointer does not own its object, so this second engine is deleted by hand, while the page
    // is still alive.
    delete engine.data();
}

void tst_ActionTasks::deviceWrites_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("target"); // "gimbal", "gps" or "" for none
    QTest::addColumn<bool>("queued");
    // A write by identifiers leaves device and category empty, and a write by names leaves both
    // identifiers at -1, so the row also shows which route the engine took.
    QTest::addColumn<QVariantList>("write"); // device, category, deviceId, catId, property, value
    QTest::addColumn<QString>("warning");

    QTest::newRow("identifiers") << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 1, "packetId": 2,
                                                   "stringKey": "zoom", "value": 4})j")
                                 << QVariantList() << "gimbal" << false
                                 << QVariantList {QString(), QString(), 1, 2, "zoom", 4.0} << QString();
    // Identifier texts follow the C prefixes: "0x10" is 16 and "010" is octal, hence 8. The blanks
    // around the device type are trimmed.
    QTest::newRow("identifiers as texts") << QByteArray(R"j({"deviceType": " gimbal ", "deviceId": "0x10",
                                                            "packetId": "010", "stringKey": "zoom", "value": "arg_0"})j")
                                          << QVariantList {"fast"} << "gimbal" << false
                                          << QVariantList {QString(), QString(), 16, 8, "zoom", "fast"} << QString();
    // Names lose their surrounding blanks, and the value is computed first: arg_0 is 2, so the
    // write carries 3. This route is queued, unlike the one by identifiers.
    QTest::newRow("names through the meta-object")
        << QByteArray(R"j({"deviceType": "gimbal", "deviceId": " GENPAYLOAD ", "packetId": "MODE",
                         "stringKey": "Mode", "value": "transform(arg_0 + 1)"})j")
        << QVariantList {2} << "gimbal" << true << QVariantList {"GENPAYLOAD", "MODE", -1, -1, "Mode", 3} << QString();
    // A plain FakeComInterface lacks the invokable that ScriptableDevice offers, so the task is
    // dropped with a warning.
    QTest::newRow("names to an interface without the invokable")
        << QByteArray(R"j({"deviceType": "gps", "deviceId": "a", "packetId": "b", "stringKey": "k", "value": 1})j")
        << QVariantList() << "" << false << QVariantList()
        << "[ActionManager] setValue(name,name,...) indisponible – tâche ignorée";
    // The two must be of one kind. A number beside a name is refused as a whole, with no attempt
    // to use the half that is valid.
    QTest::newRow("identifier and name") << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 1, "packetId": "MODE",
                                                           "stringKey": "k", "value": 1})j")
                                         << QVariantList() << "" << false << QVariantList()
                                         << "[ActionManager] Task device: besoin deviceId & packetId cohérents (soit "
                                            "2 noms, soit 2 ids).";
    QTest::newRow("only a device") << QByteArray(R"j({"deviceType": "gimbal", "deviceId": 1, "stringKey": "k"})j")
                                   << QVariantList() << "" << false << QVariantList()
                                   << "[ActionManager] Task device: besoin deviceId & packetId cohérents (soit 2 noms, "
                                      "soit 2 ids).";
    // Without "stringKey" the task is dropped before any write, and no warning tells of it.
    QTest::newRow("no property") << QByteArray(
        R"j({"deviceType": "gimbal", "deviceId": 1, "packetId": 2, "value": 1})j")
                                 << QVariantList() << "" << false << QVariantList() << QString();
    // The type is trimmed but compared with its letter case, so "Gimbal" matches no interface and
    // the task ends silently.
    QTest::newRow("capitalised type") << QByteArray(R"j({"deviceType": "Gimbal", "deviceId": 1, "packetId": 2,
                                                        "stringKey": "k"})j")
                                      << QVariantList() << "" << false << QVariantList() << QString();
    QTest::newRow("no interface of the type") << QByteArray(R"j({"deviceType": "motor", "deviceId": 1, "packetId": 2,
                                                                "stringKey": "k"})j")
                                              << QVariantList() << "" << false << QVariantList() << QString();
    // With neither a target member nor the "prop:" prefix, a value alone is not a task, and it
    // passes without a warning.
    QTest::newRow("only a value") << QByteArray(R"j({"value": "text"})j") << QVariantList() << "" << false
                                  << QVariantList() << QString();
}

void tst_ActionTasks::deviceWrites()
{
    QFETCH(QByteArray, task);
    QFETCH(QVariantList, args);
    QFETCH(QString, target);
    QFETCH(bool, queued);
    QFETCH(QVariantList, write);
    QFETCH(QString, warning);

    QWidget root;
    ActionManager engine(QString(), {}, &root);
    FakeComInterface gps(IComInterface::gps);
    ScriptableDevice gimbal(IComInterface::gimbal);
    // A second device of the same type shows that a write goes to the first one registered and is
    // not sent to both.
    ScriptableDevice secondGimbal(IComInterface::gimbal);
    // The gps is registered first, so a gimbal write can only arrive correctly if the engine
    // chooses by type and not by position.
    engine.addInterface(&gps);
    engine.addInterface(&gimbal);
    engine.addInterface(&secondGimbal);

    LogCapture log;
    engine.runTasks(QJsonArray {object(task)}, args, 0);

    FakeComInterface *written = target == "gimbal" ? static_cast<FakeComInterface *>(&gimbal)
                                : target == "gps"  ? &gps
                                                   : nullptr;
    // Checked before any event is processed: a write by names must not have reached the device
    // yet.
    if (queued)
        QVERIFY(gimbal.writes.isEmpty());
    if (written) {
        // Passes at once for a direct write and waits in the event loop for a queued one.
        QTRY_COMPARE(written->writes.size(), 1);
        const FakeComInterface::Write &w = written->writes.first();
        QCOMPARE(QVariantList({w.device, w.category, w.deviceId, w.catId, w.property, w.value}), write);
    }
    // Another turn of the event loop lets a late or repeated write arrive, so that the totals
    // below would catch it.
    QCoreApplication::processEvents();
    QCOMPARE(gimbal.writes.size() + secondGimbal.writes.size() + gps.writes.size(), written ? 1 : 0);
    QCOMPARE(secondGimbal.writes.size(), 0);
    QCOMPARE(engineWarnings(log), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(log.count(warning), 1);
}

void tst_ActionTasks::refDepthLimit_data()
{
    QTest::addColumn<bool>("bridge");
    QTest::addColumn<QString>("trail");
    QTest::addColumn<QString>("warning");

    // Task lists run eight nested levels; bridge destinations are expanded
    // from depth 0 to 8 and refused at 9.
    QTest::newRow("tasks") << false << "12345678"
                           << "[ActionManager] profondeur de ref excessive, abort.";
    QTest::newRow("bridge") << true << "123456789"
                            << "[ActionManager] bridge: profondeur de ref excessive";
}

void tst_ActionTasks::refDepthLimit()
{
    QFETCH(bool, bridge);
    QFETCH(QString, trail);
    QFETCH(QString, warning);

    // level1 calls level2 ... level11; each level marks the trail first.
    QJsonArray refs;
    // Eleven levels go past both limits. Without a limit the trail would go on to "...1011", so a
    // missing check cannot pass unnoticed.
    for (int level = 1; level <= 11; ++level) {
        // Appends to what the trail already shows: with "12" there, level 3 writes "123". The
        // order and number of the levels run can then be read from one text.
        const QString mark = QStringLiteral("transform(state('trail.text') + '%1')").arg(level);
        refs.append(
            QJsonObject {{"name", QStringLiteral("level%1").arg(level)},
                         {"tasks", QJsonArray {QJsonObject {{"prop", "trail.text"}, {"value", mark}},
                                               QJsonObject {{"ref", QStringLiteral("level%1").arg(level + 1)}}}}});
    }
    QJsonObject profile {{"refs", refs}};
    // The source names only a device type, so the packet emitted below needs no particular
    // identifiers to set off the bridge.
    if (bridge)
        profile.insert("bridges", QJsonArray {QJsonObject {{"src", QJsonObject {{"deviceType", "gimbal"}}},
                                                           {"dst", QJsonArray {QJsonObject {{"ref", "level1"}}}}}});
    ProfileFiles files;
    const QString path = files.write("refs.json", QJsonDocument(profile).toJson());

    Page page;
    ActionManager engine(path, {}, &page.root);
    ScriptableDevice gimbal(IComInterface::gimbal);
    engine.addInterface(&gimbal);

    LogCapture log;
    // The trail is compared without an event loop turn in between, so the bridge has to run within
    // this emit.
    if (bridge)
        Q_EMIT gimbal.dataChanged(1, 1, {"depth"}, {1});
    else
        engine.runTasks(array(R"j([{"ref": "level1"}])j"), {}, 0);

    QCOMPARE(page.trail->text(), trail);
    QCOMPARE(log.count(warning), 1);
    // The refusal is reported once and not again by each level on the way back, and no other
    // warning may come with it.
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
}

void tst_ActionTasks::refParameters_data()
{
    QTest::addColumn<QByteArray>("argsValue");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QString>("warning");

    // The values of the profile in refParameters() after conversion: "0x10" becomes 16, and the
    // name " Speed " has lost its blanks. Both places must be changed together.
    const QVariantMap defaults {{"Speed", 1}, {"mode", "auto"}, {"gain", 16}};
    // Lays a row's changes over a copy of the defaults. The keys must use the declared spelling,
    // since "speed" would add a fourth entry instead of replacing "Speed".
    auto with = [&defaults](const QVariantMap &changes) {
        QVariantMap map = defaults;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            map.insert(it.key(), it.value());
        return map;
    };

    QTest::newRow("defaults") << QByteArray() << QVariantList() << defaults << QString();
    // Members are matched whatever their letter case, but the result keeps the declared names, and
    // "5" is converted to the parameter's type.
    QTest::newRow("object in another letter case")
        << QByteArray(R"j({"speed": "5", "MODE": "manual"})j") << QVariantList()
        << with({{"Speed", 5}, {"mode", "manual"}}) << QString();
    QTest::newRow("unknown member") << QByteArray(R"j({"zoom": 3})j") << QVariantList() << defaults
                                    << "[ActionManager] args: param inconnu:";
    // Positions follow the order of the declaration: Speed, mode, gain. The third has no element
    // here and keeps its default of 16.
    QTest::newRow("array by position") << QByteArray(R"j([7, "manual"])j") << QVariantList()
                                       << with({{"Speed", 7}, {"mode", "manual"}}) << QString();
    // The fourth element has no parameter to go to and is dropped without a warning, unlike an
    // unknown member of an object.
    QTest::newRow("longer array") << QByteArray(R"j([7, "m", "0x3", 99])j") << QVariantList()
                                  << with({{"Speed", 7}, {"mode", "m"}, {"gain", 3}}) << QString();
    // With {"fast", 4}, arg_0 gives the mode and arg_1 * 2 gives 8.
    QTest::newRow("from the trigger's arguments")
        << QByteArray(R"j({"mode": "arg_0", "Speed": "transform(arg_1 * 2)"})j") << QVariantList {"fast", 4}
        << with({{"Speed", 8}, {"mode", "fast"}}) << QString();
    QTest::newRow("args of another type") << QByteArray(R"j("text")j") << QVariantList() << defaults << QString();
    // The failed lookup leaves "mode" in the map with an invalid value; it does not fall back to
    // "auto".
    QTest::newRow("no named parameters inside args")
        << QByteArray(R"j({"mode": "param:Speed"})j") << QVariantList() << with({{"mode", QVariant()}})
        << "[ActionManager] param inconnu:";
}

void tst_ActionTasks::refParameters()
{
    QFETCH(QByteArray, argsValue);
    QFETCH(QVariantList, args);
    QFETCH(QVariantMap, expected);
    QFETCH(QString, warning);

    ProfileFiles files;
    // Speed carries both spellings of the type member, and "preferedType" wins, as the int results
    // show. "refs" may be a single object instead of an array.
    const QString path = files.write("refs.json", R"j({"refs": {"name": "zoom", "params": [
        {"name": " Speed ", "default": 1, "preferedType": "int", "preferredType": "string"},
        {"name": "mode", "default": "auto"},
        {"name": "gain", "default": "0x10", "preferredType": "Integer"},
        {"name": "", "default": 5}, "text"]}})j");
    ActionManager engine(path, {});
    const RefDefinition ref = engine.refs().value("zoom");
    // The entry with an empty name and the one that is not an object are left out, so three of
    // five remain.
    QCOMPARE(ref.params.size(), 3);

    LogCapture log;
    // The brackets turn any JSON value, a bare text included, into a document that can be parsed.
    // An empty column stands for a call with no "args" member at all.
    const QJsonValue value = argsValue.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                                 : QJsonDocument::fromJson("[" + argsValue + "]").array().at(0);
    const QVariantMap params = engine.buildRefParams(ref, value, args);
    QCOMPARE(params, expected);
    // Checked apart from the map, because QVariant finds the int 5 and the double 5.0 equal and
    // the comparison above would miss a lost conversion.
    QCOMPARE(params.value("Speed").typeId(), int(QMetaType::Int));
    QCOMPARE(engineWarnings(log), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY(log.contains(warning));
}

void tst_ActionTasks::refDefaultsHaveNoParameters()
{
    // A default naming another parameter finds nothing: defaults are read
    // without named parameters.
    ProfileFiles files;
    const QString path = files.write("refs.json", R"j({"refs": {"name": "r", "params": [
        {"name": "a", "default": 2}, {"name": "b", "default": "param:a"}],
        "tasks": [{"prop": "label.text", "value": "transform(param.a + '/' + param.b)"}]}})j");
    Page page;
    ActionManager engine(path, {}, &page.root);
    LogCapture log;
    engine.runTasks(array(R"j([{"ref": "r"}])j"), {}, 0);
    // a is 2 and b has no value, which the expression joins to the text as "undefined".
    QCOMPARE(page.label->text(), QStringLiteral("2/undefined"));
    QCOMPARE(log.count("[ActionManager] param inconnu:"), 1);
}

void tst_ActionTasks::refConditions_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<bool>("runs");

    // The ref has "when": "param:on" and "condition": false. It runs with the default true, so
    // "when" alone decides if both are present.
    QTest::newRow("ref's own condition, default") << QByteArray(R"j({"ref": "guarded"})j") << true;
    // "off" is converted to the bool false by the parameter's type, and the ref's "when" then
    // stops it.
    QTest::newRow("ref's own condition, argument")
        << QByteArray(R"j({"ref": "guarded", "args": {"on": "off"}})j") << false;
    // The call's condition takes the place of both of the ref's own members; it is not combined
    // with them, or "off" would still stop the ref.
    QTest::newRow("call condition replaces the ref's")
        << QByteArray(R"j({"ref": "guarded", "args": {"on": "off"}, "condition": true})j") << true;
    QTest::newRow("call when comes before condition")
        << QByteArray(R"j({"ref": "guarded", "args": {"on": "off"}, "when": "yes", "condition": false})j") << true;
    QTest::newRow("call when false") << QByteArray(R"j({"ref": "guarded", "when": 0})j") << false;
    // The call's parameters are built before its condition is read, so "no" is already the bool
    // false here.
    QTest::newRow("call condition sees the call's parameters")
        << QByteArray(R"j({"ref": "guarded", "args": {"on": "no"}, "condition": "param:on"})j") << false;
    // Ref names are not trimmed on a call, unlike parameter names and device types, so the
    // trailing blank makes this another name.
    QTest::newRow("unknown ref") << QByteArray(R"j({"ref": "guarded "})j") << false;
}

void tst_ActionTasks::refConditions()
{
    QFETCH(QByteArray, call);
    QFETCH(bool, runs);

    ProfileFiles files;
    const QString path = files.write("refs.json", R"j({"refs": [{"name": "guarded",
        "params": [{"name": "on", "default": true, "preferredType": "bool"}],
        "when": "param:on", "condition": false,
        "tasks": [{"prop": "label.text", "value": "ran"}]}]})j");
    Page page;
    ActionManager engine(path, {}, &page.root);
    LogCapture log;
    engine.runTasks(QJsonArray {object(call)}, {}, 0);
    QCOMPARE(page.label->text(), runs ? QStringLiteral("ran") : QStringLiteral("start"));
    if (QTest::currentDataTag() == QLatin1String("unknown ref"))
        QVERIFY(log.contains("[ActionManager] ref inconnue (tasks):"));
}

void tst_ActionTasks::refDeviceTypeAndCallMembers()
{
    ProfileFiles files;
    // "items" serves as the task list just as "tasks" does in the other profiles. Only the second
    // task names a device type of its own.
    const QString path = files.write("refs.json", R"j({"refs": [{"name": "stow", "deviceType": "gimbal", "items": [
        {"deviceId": 1, "packetId": 2, "stringKey": "mode", "value": 3},
        {"deviceType": "gps", "deviceId": 5, "packetId": 6, "stringKey": "fix", "value": "param:x"}],
        "params": [{"name": "x", "default": 7}]}]})j");
    ActionManager engine(path, {});
    ScriptableDevice gimbal(IComInterface::gimbal);
    ScriptableDevice gps(IComInterface::gps);
    ScriptableDevice motor(IComInterface::motor);
    engine.addInterface(&gps);
    engine.addInterface(&gimbal);
    engine.addInterface(&motor);

    // The ref's type goes to its tasks without one of their own.
    engine.runTasks(array(R"j([{"ref": "stow"}])j"), {}, 0);
    // No event loop is needed before these checks, because writes by identifiers are made directly
    // within runTasks().
    QCOMPARE(gimbal.writes.size(), 1);
    QCOMPARE(gimbal.writes.at(0).property, QStringLiteral("mode"));
    QCOMPARE(gps.writes.size(), 1);
    // Without a preferred type the default keeps its JSON form, so 7 arrives as a double.
    QCOMPARE(gps.writes.at(0).value, QVariant(7.0));

    // The call's own members, "deviceType" among them, replace the tasks'.
    engine.runTasks(array(R"j([{"ref": "stow", "args": [9], "deviceType": "motor", "value": "param:x"}])j"), {}, 0);
    // Both tasks go to the motor, even the one that names "gps". Their "value" is replaced too:
    // [9] sets x by position, so the first task writes 9 and not its own 3.
    QCOMPARE(motor.writes.size(), 2);
    QCOMPARE(motor.writes.at(0).property, QStringLiteral("mode"));
    QCOMPARE(motor.writes.at(0).value, QVariant(9.0));
    // Members the call does not give, such as "stringKey", stay those of each task.
    QCOMPARE(motor.writes.at(1).property, QStringLiteral("fix"));
    // Still the single writes of the first call, so the second one reached neither of the earlier
    // devices.
    QCOMPARE(gimbal.writes.size(), 1);
    QCOMPARE(gps.writes.size(), 1);
}

// With Qt Widgets in the build, this main() creates a QApplication, which the widgets in these
// tests need. The moc file is included below because the class with Q_OBJECT is defined in a
// source file.
QTEST_MAIN(tst_ActionTasks)
#include "tst_actiontasks.moc"
