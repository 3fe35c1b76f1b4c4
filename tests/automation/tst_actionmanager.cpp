// The action engine object: its creation, its root, the registry of device
// interfaces, loading and unloading profiles, and the close tasks.

#include "profilefiles.h"
#include "scriptabledevice.h"

#include <automation/actionmanager.h>
#include <automation/devicehelper.h>
#include <automation/evalhelper.h>
#include <logcapture.h>

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the records one owner brought in. The owner is compared as an address only and never
// dereferenced.
int ownedBy(const QList<BridgeTrigger> &records, const QObject *owner)
{
    return int(std::count_if(records.cbegin(), records.cend(), [owner](const auto &r) { return r.owner == owner; }));
}

int ownedBy(const QList<TimerTrigger> &records, const QObject *owner)
{
    return int(std::count_if(records.cbegin(), records.cend(), [owner](const auto &r) { return r.owner == owner; }));
}

int ownedBy(const QList<OnCloseEntry> &records, const QObject *owner)
{
    return int(std::count_if(records.cbegin(), records.cend(), [owner](const auto &r) { return r.owner == owner; }));
}

// Signal rules are held through shared pointers, so this overload needs -> to reach the owner.
int ownedBy(const QList<QSharedPointer<SignalTrigger>> &records, const QObject *owner)
{
    return int(std::count_if(records.cbegin(), records.cend(), [owner](const auto &r) { return r->owner == owner; }));
}

// The rules of a device profile: one of each kind, and a ref that shadows the
// system profile's.
const QByteArray deviceProfile = R"j({
    "refs": [{"name": "shared", "tasks": [{"prop": "status.text", "value": "device"}]}],
    "signals": [{"objectName": "go", "signalName": "clicked()", "tasks": [{"prop": "status.text", "value": "clicked"}]}],
    "timers": [{"timerName": "poll", "periodMs": 60000, "tasks": [{"prop": "status.text", "value": "tick"}]}],
    "bridges": [{"src": {"deviceType": "gimbal", "stringKey": "yaw"}, "dst": [{"prop": "status.text"}]}],
    "onClose": [{"prop": "status.text", "value": "device closed"}]
})j";

// Defines the same ref name as deviceProfile, so loading both shows which one wins. Its close task
// writes to a gimbal and not to a label, so the writes a registered device records tell whether it
// ran.
const QByteArray systemProfile = R"j({
    "refs": [{"name": "shared", "tasks": [{"prop": "status.text", "value": "system"}]}],
    "onClose": [{"deviceType": "gimbal", "deviceId": 1, "packetId": 2, "stringKey": "stop", "value": true}]
})j";

} // namespace

// Where the engine is a local variable, it is declared after its root widget. Locals are destroyed
// in reverse order, so the engine goes first and runs its close tasks while the root still has its
// children.
class tst_ActionManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void instanceIsCreatedOnce();
    void rootObject_data();
    void rootObject();
    void scriptGlobalsExistBeforeTheProfile();
    void addAndRemoveInterface();
    void destroyedInterfaceLeaves();
    void profileReloadOnNoCodeAppChanged();
    void closeTasksRunOnceAndOnlyForLoadedOwners();
    void closeTasksWhileTheParentIsDestroyed();
    void loadFailures_data();
    void loadFailures();
    void profileFormat_data();
    void profileFormat();
    void unloadOwnerKeepsOtherOwners();
};

void tst_ActionManager::instanceIsCreatedOnce()
{
    ProfileFiles files;
    const QString first = files.write("first.json", R"j({"refs": {"name": "fromFirst"}})j");
    const QString second = files.write("second.json", R"j({"refs": {"name": "fromSecond"}})j");
    QWidget window;

    QPointer<ActionManager> engine = ActionManager::instance(first, &window);
    QVERIFY(engine);
    // Once an engine exists, the path and the parent passed here are both ignored: the same object
    // comes back, still under window and still with the first profile's ref.
    QCOMPARE(ActionManager::instance(second, nullptr), engine.data());
    QCOMPARE(engine->parent(), &window);
    QVERIFY(engine->refs().contains("fromFirst"));
    QVERIFY(!engine->refs().contains("fromSecond"));

    // Gone with its parent; the next call makes a new one.
    delete engine.data();
    QVERIFY(!engine);
    // Called without arguments, it makes an engine with no profile and no parent, so the test has
    // to delete it itself.
    ActionManager *again = ActionManager::instance();
    QVERIFY(again);
    QVERIFY(again->refs().isEmpty());
    QCOMPARE(again->parent(), nullptr);
    delete again;
}

// The rows set the rule for choosing the root: the topmost ancestor without a name, else the
// topmost ancestor, else the engine itself.
void tst_ActionManager::rootObject_data()
{
    // Ancestors of the engine from the topmost down, by object name.
    QTest::addColumn<QStringList>("ancestors");
    QTest::addColumn<int>("root"); // index in ancestors, -1 for the engine

    QTest::newRow("no parent") << QStringList() << -1;
    QTest::newRow("named main window") << QStringList {"MainWindow"} << 0;
    QTest::newRow("unnamed main window") << QStringList {"", "pages"} << 0;
    // Two ancestors are unnamed, at 1 and 3. The one nearer the top wins, and the named "Main"
    // above it is passed over.
    QTest::newRow("highest unnamed ancestor") << QStringList {"Main", "", "stack", ""} << 1;
    // Without an unnamed ancestor the search ends at the top, index 0.
    QTest::newRow("no unnamed ancestor") << QStringList {"Main", "stack"} << 0;
}

void tst_ActionManager::rootObject()
{
    QFETCH(QStringList, ancestors);
    QFETCH(int, root);

    QList<QObject *> chain;
    QObject *parent = nullptr;
    for (const QString &name : ancestors) {
        // Each object becomes the child of the one before, so deleting chain.first() takes the
        // whole chain and the engine with it.
        parent = new QObject(parent);
        parent->setObjectName(name);
        chain.append(parent);
    }
    QPointer<ActionManager> engine = new ActionManager(QString(), {}, parent);
    // A root of -1 means there are no ancestors and the engine has to be its own root.
    QObject *expected = root < 0 ? engine.data() : chain.at(root);
    // A failing QCOMPARE or QVERIFY returns from the function at once; the guard then frees the
    // objects. Without ancestors nothing owns the engine, so it is deleted directly.
    auto cleanup = qScopeGuard([&] {
        if (chain.isEmpty())
            delete engine.data();
        else
            delete chain.first();
    });

    // An empty name asks findAncestor for the root.
    QCOMPARE(engine->findAncestor(QString()), expected);
    // The state helper lives under the root.
    auto *helper = expected->findChild<EvalHelper *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(helper);

    // The engine and its helper go with the topmost ancestor.
    QPointer<EvalHelper> guard = helper;
    // From here on the test deletes the objects itself. A guard left armed would delete
    // chain.first() a second time.
    cleanup.dismiss();
    if (chain.isEmpty())
        delete engine.data();
    else
        delete chain.first();
    QVERIFY(!engine);
    QVERIFY(!guard);
}

void tst_ActionManager::scriptGlobalsExistBeforeTheProfile()
{
    // The system profile's start-up tasks may use "state" and "device" at once.
    ProfileFiles files;
    // The start-up entry has no afterMs and its script joins three results: the types of state and
    // device.getById, both "function", and the source label's text, "ready". If either global were
    // missing, the text would differ.
    const QString path = files.write("system/systemConfig.json", R"j({
        "onStartup": {"tasks": [{"prop": "out.text",
            "value": "transform(typeof state + ',' + typeof device.getById + ',' + state('source.text'))"}]}
    })j");
    QWidget root;
    auto *source = new QLabel(QStringLiteral("ready"), &root);
    source->setObjectName(QStringLiteral("source"));
    auto *out = new QLabel(&root);
    out->setObjectName(QStringLiteral("out"));

    ActionManager engine(path, {}, &root);
    QTRY_COMPARE(out->text(), QStringLiteral("function,function,ready"));
}

// Follows one device through registration, data and removal. What it brought has to arrive with
// addInterface and leave with removeInterface, while the system profile's close task stays.
void tst_ActionManager::addAndRemoveInterface()
{
    ProfileFiles files;
    const QString systemPath = files.write("system.json", systemProfile);
    const QString devicePath = files.write("device.json", deviceProfile);
    QWidget root;
    auto *status = new QLabel(&root);
    status->setObjectName(QStringLiteral("status"));
    auto *go = new QPushButton(&root);
    go->setObjectName(QStringLiteral("go"));

    ActionManager engine(systemPath, {}, &root);
    auto *registry = engine.findChild<DeviceHelper *>();
    QVERIFY(registry);
    // The spies start after the engine is built and before the device is added, so each count
    // below belongs to a call made in this test.
    QSignalSpy changed(&engine, &ActionManager::ifaceChanged);
    QSignalSpy added(registry, &DeviceHelper::deviceAdded);
    QSignalSpy removed(registry, &DeviceHelper::deviceRemoved);

    ScriptableDevice device(IComInterface::gimbal);
    // The empty path is passed over, and the counts of one below show that the second path is
    // still loaded. The profiles are set before addInterface, which then reads them.
    device.setProfiles({QString(), devicePath});
    engine.addInterface(&device);

    QCOMPARE(engine.interfaces(), QList<IComInterface *>({&device}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QList<IComInterface *>>(), QList<IComInterface *>({&device}));
    QCOMPARE(added.count(), 1);
    QCOMPARE(ownedBy(engine.bridges(), &device), 1);
    QCOMPARE(ownedBy(engine.timerRules(), &device), 1);
    // The button "go" already exists, so the rule is active at once and not among the pending
    // ones.
    QCOMPARE(ownedBy(engine.signalRules(), &device), 1);
    QCOMPARE(ownedBy(engine.closeEntries(), &device), 1);
    // The device profile is loaded after the system one and takes over the name "shared", so the
    // ref now belongs to the device.
    QCOMPARE(engine.refs().value("shared").owner, &device);
    // The timer runs with a signal rule that is already connected, not only while one is pending.
    QVERIFY(engine.isSpyTimerActive());

    // A second registration changes nothing.
    engine.addInterface(&device);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(added.count(), 1);

    // The device's data reaches its bridge and the registry.
    Q_EMIT device.dataChanged(1, 2, {"yaw"}, {12.5});
    // The bridge names only a type and a key, so data from device 1, packet 2 matches it. The
    // value is written before the emit returns, hence no waiting: as text in the label, as the
    // number 12.5 in the registry.
    QCOMPARE(status->text(), QStringLiteral("12.5"));
    QCOMPARE(registry->getById(IComInterface::gimbal, 1, 2, "yaw"), QVariant(12.5));

    // Capturing starts before the removal so that the unload message is caught.
    LogCapture log;
    engine.removeInterface(&device);
    QVERIFY(engine.interfaces().isEmpty());
    QCOMPARE(changed.count(), 2);
    QVERIFY(changed.at(1).at(0).value<QList<IComInterface *>>().isEmpty());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(engine.bridges().size(), 0);
    QCOMPARE(engine.timerRules().size(), 0);
    // Adding active and pending rules catches a rule that was only moved from one list to the
    // other.
    QCOMPARE(engine.signalRules().size() + engine.pendingSignalRules().size(), 0);
    // Entries from the system profile have the engine itself as owner, so unloading the device
    // does not touch this one.
    QCOMPARE(ownedBy(engine.closeEntries(), &engine), 1);
    QCOMPARE(engine.closeEntries().size(), 1);
    QVERIFY(!engine.isSpyTimerActive());
    QVERIFY(log.contains("[ActionManager] Unload owner done:"));

    // The device's ref had replaced the system's; it is not restored.
    QVERIFY(!engine.refs().contains("shared"));
    // Running the lost name makes the engine log the ref as unknown; it does not fall back to the
    // system's tasks.
    engine.runTasks(QJsonArray {QJsonObject {{"ref", "shared"}}}, {}, 0);
    QVERIFY(log.contains("[ActionManager] ref inconnue (tasks):"));

    // Its data no longer reaches the engine; removing it again does nothing.
    Q_EMIT device.dataChanged(1, 2, {"yaw"}, {99});
    // The label still shows 12.5 and not 99, so the device's signal no longer leads to the bridge.
    QCOMPARE(status->text(), QStringLiteral("12.5"));
    engine.removeInterface(&device);
    QCOMPARE(changed.count(), 2);
}

void tst_ActionManager::destroyedInterfaceLeaves()
{
    ProfileFiles files;
    const QString devicePath = files.write("device.json", deviceProfile);
    QWidget root;
    auto *status = new QLabel(&root);
    status->setObjectName(QStringLiteral("status"));
    auto *go = new QPushButton(&root);
    go->setObjectName(QStringLiteral("go"));
    ActionManager engine(QString(), {}, &root);
    auto *registry = engine.findChild<DeviceHelper *>();
    QSignalSpy changed(&engine, &ActionManager::ifaceChanged);
    QSignalSpy removed(registry, &DeviceHelper::deviceRemoved);

    ScriptableDevice other(IComInterface::gps);
    // Made on the heap so that it can be deleted while it is still registered.
    auto *device = new ScriptableDevice(IComInterface::gimbal);
    device->setProfiles({devicePath});
    // A second interface without profiles shows that only the deleted one is taken out.
    engine.addInterface(&other);
    engine.addInterface(device);
    QCOMPARE(engine.bridges().size(), 1);

    // There is no removeInterface call; the destruction alone has to clear the same things as an
    // ordinary removal.
    delete device;
    QCOMPARE(engine.interfaces(), QList<IComInterface *>({&other}));
    // The list sent with the signal must already be without the deleted device, since receivers
    // may use its pointers.
    QCOMPARE(changed.last().at(0).value<QList<IComInterface *>>(), QList<IComInterface *>({&other}));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(engine.bridges().size(), 0);
    QCOMPARE(engine.timerRules().size(), 0);
    QCOMPARE(engine.signalRules().size() + engine.pendingSignalRules().size(), 0);
    QCOMPARE(engine.closeEntries().size(), 0);
    // No system profile is loaded here, so the device's ref was the only one.
    QVERIFY(engine.refs().isEmpty());
    QVERIFY(!engine.isSpyTimerActive());
}

void tst_ActionManager::profileReloadOnNoCodeAppChanged()
{
    ProfileFiles files;
    // Each section is a single object instead of a list, which the loader accepts as a list of
    // one.
    const QString path = files.write("device.json", R"j({
        "refs": {"name": "zoom", "tasks": [{"prop": "out.text", "value": "first"}]},
        "bridges": {"src": {"deviceType": "gimbal"}, "dst": [{"prop": "out.text"}]},
        "signals": {"objectName": "later", "signalName": "clicked()", "tasks": [{"ref": "zoom"}]}
    })j");
    QWidget root;
    auto *out = new QLabel(&root);
    out->setObjectName(QStringLiteral("out"));
    ActionManager engine(QString(), {}, &root);
    ScriptableDevice device(IComInterface::gimbal);
    device.setProfiles({path});
    engine.addInterface(&device);
    // No object is called "later" yet, so its rule has to wait among the pending ones.
    QCOMPARE(engine.pendingSignalRules().size(), 1);

    // The button appears; the profile is read again with new content.
    auto *later = new QPushButton(&root);
    later->setObjectName(QStringLiteral("later"));
    files.write("device.json", R"j({
        "refs": {"name": "zoom", "tasks": [{"prop": "out.text", "value": "second"}]},
        "bridges": {"src": {"deviceType": "gimbal"}, "dst": [{"prop": "out.text"}]},
        "signals": {"objectName": "later", "signalName": "clicked()", "tasks": [{"ref": "zoom"}]}
    })j");
    // Setting the profiles of a registered device reloads them at once. The path is the same as
    // before, so the file must be read again and not skipped as unchanged.
    device.setProfiles({path});

    QCOMPARE(engine.bridges().size(), 1);
    // The button exists by now, so the reload connects the rule directly. The event loop has not
    // run and connectPendingSignals was not called.
    QCOMPARE(engine.signalRules().size(), 1);
    QCOMPARE(engine.pendingSignalRules().size(), 0);
    // The click runs the ref by name and must find its new tasks; "first" here would mean that the
    // old ref had survived.
    later->click();
    QTRY_COMPARE(out->text(), QStringLiteral("second"));

    // The same paths again: the rules are replaced, never doubled.
    device.setProfiles({path});
    // Loading without unloading first would make this 2.
    QCOMPARE(engine.bridges().size(), 1);
    QCOMPARE(engine.signalRules().size(), 1);
    QCOMPARE(engine.refs().size(), 1);

    // No paths at all: the interface stays registered without rules.
    device.setProfiles({});
    QCOMPARE(engine.bridges().size(), 0);
    QCOMPARE(engine.interfaces(), QList<IComInterface *>({&device}));
}

// One gimbal stays registered and a second leaves before the engine is deleted. The system's close
// task must reach the first, and the second's own close task must not run.
void tst_ActionManager::closeTasksRunOnceAndOnlyForLoadedOwners()
{
    ProfileFiles files;
    const QString systemPath = files.write("system.json", systemProfile);
    const QString devicePath = files.write("device.json", deviceProfile);
    QWidget root;
    auto *status = new QLabel(QStringLiteral("untouched"), &root);
    status->setObjectName(QStringLiteral("status"));
    // Both devices are declared before the engine is made and outlive it, because the close task
    // writes to this one from within the engine's destructor.
    ScriptableDevice gimbal(IComInterface::gimbal);
    ScriptableDevice removedDevice(IComInterface::gimbal);
    removedDevice.setProfiles({devicePath});

    // Has to exist before the engine is deleted, as the message counted at the end is logged by
    // the destructor.
    LogCapture log;
    auto *engine = new ActionManager(systemPath, {}, &root);
    engine->addInterface(&gimbal);
    engine->addInterface(&removedDevice);
    engine->removeInterface(&removedDevice);
    // The close tasks run inside this delete, so the results can be checked right after it without
    // waiting.
    delete engine;

    // The system profile's close task wrote the stop command to the gimbal.
    QCOMPARE(gimbal.writes.size(), 1);
    QCOMPARE(gimbal.writes.at(0).deviceId, 1);
    QCOMPARE(gimbal.writes.at(0).catId, 2);
    QCOMPARE(gimbal.writes.at(0).property, QStringLiteral("stop"));
    QCOMPARE(gimbal.writes.at(0).value, QVariant(true));
    // The removed device's close task is gone with its rules.
    QCOMPARE(status->text(), QStringLiteral("untouched"));
    QCOMPARE(log.count("[ActionManager] onClose exécuté (destructeur)"), 1);
}

void tst_ActionManager::closeTasksWhileTheParentIsDestroyed()
{
    // The main window destroys its pages before the engine, then the engine
    // runs its close tasks: lookups must cope with a parent that is half way
    // through deleting its children.
    ProfileFiles files;
    // The first and third tasks refer to the page, which is gone by then; the second uses a label
    // outside the window. The second can only succeed if the failure of the first does not stop
    // the list.
    const QString path = files.write("system.json", R"j({
        "onClose": [{"prop": "page.text", "value": "closing"},
                    {"prop": "keeper.text", "value": "closed"},
                    {"prop": "x", "value": "transform(state('page.text'))"}]
    })j");
    auto *window = new QWidget;
    // Qt deletes children in the order they were added, so the page has to be created before the
    // engine for it to be gone when the close tasks run.
    auto *page = new QLabel(window);
    page->setObjectName(QStringLiteral("page"));
    QPointer<ActionManager> engine = new ActionManager(path, {}, window);
    // It has no parent and so survives the window, which lets the test read its text afterwards.
    // The engine has to find it outside its own root.
    QLabel keeper;
    keeper.setObjectName(QStringLiteral("keeper"));

    delete window;
    QVERIFY(!engine);
    QCOMPARE(keeper.text(), QStringLiteral("closed"));
}

void tst_ActionManager::loadFailures_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("warning");

    QTest::newRow("missing file") << QByteArray() << "[ActionManager] loadJsonProfile: ouverture KO";
    // An array is valid JSON but no profile, and gets the same warning as a syntax error.
    QTest::newRow("array root") << QByteArray(R"j([{"refs": []}])j")
                                << "[ActionManager] loadJsonProfile: JSON invalide:";
    QTest::newRow("syntax error") << QByteArray(R"j({"refs": [)j") << "[ActionManager] loadJsonProfile: JSON invalide:";
    // The file holds one space, because empty content in this table means that no file is written.
    QTest::newRow("empty file") << QByteArray(" ") << "[ActionManager] loadJsonProfile: JSON invalide:";
}

// Loads a good profile, then a bad one into the same engine. A failed load must return false, warn
// once and leave the rules already loaded as they were.
void tst_ActionManager::loadFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);

    ProfileFiles files;
    const QString good = files.write("good.json", deviceProfile);
    // files.path only builds the name, so "absent.json" does not exist when the engine tries to
    // open it.
    const QString path = content.isEmpty() ? files.path("absent.json") : files.write("bad.json", content);
    QWidget root;
    ActionManager engine(good, {}, &root);
    // Counts taken before the failed load, to be compared with those after it.
    const int bridges = int(engine.bridges().size());
    const int timers = int(engine.timerRules().size());
    // The root has no button called "go", so the good profile's signal rule is found among the
    // pending ones.
    const int rules = int(engine.pendingSignalRules().size());
    const int closes = int(engine.closeEntries().size());

    LogCapture log;
    QVERIFY(!engine.loadJsonProfile(path, nullptr));
    QCOMPARE(log.count(warning), 1);
    QCOMPARE(engine.bridges().size(), bridges);
    QCOMPARE(engine.timerRules().size(), timers);
    QCOMPARE(engine.pendingSignalRules().size(), rules);
    QCOMPARE(engine.closeEntries().size(), closes);
    QCOMPARE(engine.refs().size(), 1);

    // A device whose profile fails stays registered.
    ScriptableDevice device;
    // The same bad path now comes with a device: its profile cannot be loaded, yet the device must
    // appear in interfaces().
    device.setProfiles({path});
    engine.addInterface(&device);
    QCOMPARE(engine.interfaces(), QList<IComInterface *>({&device}));
}

// Each row holds a profile, the counts it must produce and the warnings it must cause. A warning
// expected several times is listed that many times. An entry can be left out without a warning,
// and the empty lists of warnings check that too.
void tst_ActionManager::profileFormat_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<QStringList>("refs");
    QTest::addColumn<int>("signalRules"); // active and pending
    QTest::addColumn<int>("timers");
    QTest::addColumn<int>("bridges");
    QTest::addColumn<int>("closeTasks");
    QTest::addColumn<int>("startups");
    QTest::addColumn<QStringList>("warnings");

    // The object counts as one signal rule that lacks its fields, hence the single warning. The
    // onStartup and onClose inside it are not read.
    QTest::newRow("signals written as a start-up holder")
        << QByteArray(R"j({"signals": {"onStartup": [], "onClose": []}})j") << QStringList() << 0 << 0 << 0 << 0 << 0
        << QStringList {"[ActionManager] Signal JSON mal défini:"};
    // A filled "refs" hides "ref" altogether: "b" is not loaded and nothing is logged.
    QTest::newRow("refs wins over ref") << QByteArray(R"j({"refs": [{"name": "a"}], "ref": [{"name": "b"}]})j")
                                        << QStringList {"a"} << 0 << 0 << 0 << 0 << 0 << QStringList();
    QTest::newRow("empty refs falls back to ref") << QByteArray(R"j({"refs": [], "ref": [{"name": "b"}]})j")
                                                  << QStringList {"b"} << 0 << 0 << 0 << 0 << 0 << QStringList();
    // The blanks around the name are trimmed, and a single object stands for a list of one.
    QTest::newRow("one ref object") << QByteArray(R"j({"refs": {"name": " one "}})j") << QStringList {"one"} << 0 << 0
                                    << 0 << 0 << 0 << QStringList();
    // The missing name, the blank one and the number 5 give one warning each. The string "text" is
    // no object and is skipped silently, and "ok" is still loaded after them.
    QTest::newRow("refs without names") << QByteArray(
        R"j({"refs": [{"tasks": []}, {"name": "  "}, {"name": 5}, "text", {"name": "ok"}]})j")
                                        << QStringList {"ok"} << 0 << 0 << 0 << 0 << 0
                                        << QStringList {"[ActionManager] Ref sans 'name' ignorée",
                                                        "[ActionManager] Ref sans 'name' ignorée",
                                                        "[ActionManager] Ref sans 'name' ignorée"};
    // A section of the wrong type counts as empty, without a warning and without failing the load.
    QTest::newRow("list members of other types") << QByteArray(
        R"j({"refs": "x", "signals": 5, "timers": null, "bridges": true, "onClose": "x", "onStartup": 3})j")
                                                 << QStringList() << 0 << 0 << 0 << 0 << 0 << QStringList();
    // Only "a" is complete. The others lack an object name, a signal name or tasks; the last has
    // tasks written as a single object, which is not accepted here although whole sections may be
    // written that way.
    QTest::newRow("signal rules")
        << QByteArray(R"j({"signals": [
               {"objectName": "a", "signalName": "clicked()", "tasks": [{"invoke": "a.b"}]},
               {"objectName": "", "signalName": "clicked()", "tasks": [{"invoke": "a.b"}]},
               {"objectName": "b", "signalName": "", "tasks": [{"invoke": "a.b"}]},
               {"objectName": "c", "signalName": "clicked()", "tasks": []},
               {"objectName": "d", "signalName": "clicked()", "tasks": {"invoke": "a.b"}}]})j")
        << QStringList() << 1 << 0 << 0 << 0 << 0
        << QStringList {"[ActionManager] Signal JSON mal défini:", "[ActionManager] Signal JSON mal défini:",
                        "[ActionManager] Signal JSON mal défini:", "[ActionManager] Signal JSON mal défini:"};
    // Ten entries: 1 and "x" are skipped silently, both timers named "good" are kept since names
    // need not be unique, and the other six give a warning each. The period must be a whole number
    // above 0, so "100" as text and 10.5 are refused.
    QTest::newRow("timers") << QByteArray(R"j({"timers": [
               1, "x",
               {"timerName": "good", "periodMs": 60000, "tasks": [{"invoke": "a.b"}]},
               {"timerName": "good", "periodMs": 60000, "tasks": [{"invoke": "a.b"}]},
               {"timerName": "zero", "periodMs": 0, "tasks": [{"invoke": "a.b"}]},
               {"timerName": "negative", "periodMs": -20, "tasks": [{"invoke": "a.b"}]},
               {"timerName": "text", "periodMs": "100", "tasks": [{"invoke": "a.b"}]},
               {"timerName": "fraction", "periodMs": 10.5, "tasks": [{"invoke": "a.b"}]},
               {"timerName": "no tasks", "periodMs": 100},
               {"periodMs": 100, "tasks": [{"invoke": "a.b"}]}]})j")
                            << QStringList() << 0 << 2 << 0 << 0 << 0
                            << QStringList(6, "[ActionManager] Timer JSON mal défini:");
    // Six entries give four warnings and one bridge, so one entry is dropped in silence. The type
    // is compared with its case, which is why "Gimbal" is refused.
    QTest::newRow("bridges") << QByteArray(R"j({"bridges": [
               {"src": {}, "dst": [{"prop": "a.b"}]},
               {"src": {"deviceType": "gimbal"}},
               {"src": {"deviceType": "Gimbal"}, "dst": [{"prop": "a.b"}]},
               {"src": {"deviceId": 3}, "dst": [{"prop": "a.b"}]},
               {"src": {"deviceType": "gimbal"}, "dst": [1, "x"]},
               {"src": {"deviceType": " gimbal "}, "dst": [{"prop": "a.b"}], "action": "ignored"}]})j")
                             << QStringList() << 0 << 0 << 1 << 0 << 0
                             << QStringList {"[ActionManager] Bridge mal défini", "[ActionManager] Bridge mal défini",
                                             "[ActionManager] Bridge src: deviceType invalide",
                                             "[ActionManager] Bridge src: deviceType invalide"};
    // Two of the six entries are scheduled: the one with a task list and the one that is itself a
    // task next to its afterMs. The delay of 60000 ms keeps the tasks from running during the
    // test.
    QTest::newRow("start-up array") << QByteArray(R"j({"onStartup": [
               {"afterMs": 60000, "tasks": [{"invoke": "a.b"}]}, {}, {"afterMs": 60000},
               {"afterMs": 60000, "invoke": "a.b"}, {"tasks": []}, 7]})j")
                                    << QStringList() << 0 << 0 << 0 << 0 << 2 << QStringList();
    // One object holds both the delay and the task.
    QTest::newRow("start-up object") << QByteArray(R"j({"onStartup": {"afterMs": 60000, "invoke": "a.b"}})j")
                                     << QStringList() << 0 << 0 << 0 << 0 << 1 << QStringList();
    QTest::newRow("close object") << QByteArray(R"j({"onClose": {"invoke": "a.b"}})j") << QStringList() << 0 << 0 << 0
                                  << 1 << 0 << QStringList();
    // The expected 2 counts tasks and not entries, because the check adds up the tasks of each
    // close entry.
    QTest::newRow("close array") << QByteArray(R"j({"onClose": [{"invoke": "a.b"}, {"invoke": "a.c"}]})j")
                                 << QStringList() << 0 << 0 << 0 << 2 << 0 << QStringList();
    QTest::newRow("empty close array") << QByteArray(R"j({"onClose": []})j") << QStringList() << 0 << 0 << 0 << 0 << 0
                                       << QStringList();
}

// Loads the profile of each row into an empty engine. The load returns true even for rows full of
// faulty entries; only the counts and the warnings differ.
void tst_ActionManager::profileFormat()
{
    QFETCH(QByteArray, profile);
    QFETCH(QStringList, refs);
    QFETCH(int, signalRules);
    QFETCH(int, timers);
    QFETCH(int, bridges);
    QFETCH(int, closeTasks);
    QFETCH(int, startups);
    QFETCH(QStringList, warnings);

    ProfileFiles files;
    const QString path = files.write("profile.json", profile);
    QWidget root;
    ActionManager engine(QString(), {}, &root);

    // Starts after the engine is built, so that only messages of the load are counted.
    LogCapture log;
    QVERIFY(engine.loadJsonProfile(path, nullptr));

    QStringList names = engine.refs().keys();
    // Sorted so that the order in which the refs are stored does not matter; a row that expects
    // several names has to list them sorted.
    names.sort();
    QCOMPARE(names, refs);
    // The root has no child objects to match, so a valid rule stays pending; the sum is right for
    // either state.
    QCOMPARE(engine.signalRules().size() + engine.pendingSignalRules().size(), signalRules);
    QCOMPARE(engine.timerRules().size(), timers);
    QCOMPARE(engine.bridges().size(), bridges);
    int tasks = 0;
    for (const OnCloseEntry &entry : engine.closeEntries())
        tasks += int(entry.tasks.size());
    QCOMPARE(tasks, closeTasks);
    // Scheduled start-ups are counted by their log line, one for each.
    QCOMPARE(log.count("[ActionManager] onStartup("), startups);

    // Every warning counts, including Qt's own, so an unexpected one fails the row even if the
    // listed ones are all there.
    QCOMPARE(log.messages(QtWarningMsg).size(), warnings.size());
    // A text listed three times must be logged three times; it is then compared three times with
    // the same result.
    for (const QString &warning : std::as_const(warnings))
        QCOMPARE(log.count(warning), int(warnings.count(warning)));
}

void tst_ActionManager::unloadOwnerKeepsOtherOwners()
{
    // The system profile and a device both watch the same button; the device
    // leaves, the button is destroyed and created again: the system rule
    // follows it and the device rule is gone.
    ProfileFiles files;
    // The system rule adds 1 to the number in the label, so the text tells how often it ran. The
    // device rule below writes 1000, which would show up at once if it survived.
    const QString systemPath = files.write("system.json", R"j({"signals": [{"objectName": "fire",
        "signalName": "clicked()", "tasks": [{"prop": "count.text", "value": "transform(Number(state('count.text')) + 1)"}]}]})j");
    const QString devicePath = files.write("device.json", R"j({"signals": [{"objectName": "fire",
        "signalName": "clicked()", "tasks": [{"prop": "count.text", "value": "1000"}]}]})j");
    QWidget root;
    auto *count = new QLabel(QStringLiteral("0"), &root);
    count->setObjectName(QStringLiteral("count"));
    auto *fire = new QPushButton(&root);
    fire->setObjectName(QStringLiteral("fire"));
    ActionManager engine(systemPath, {}, &root);
    ScriptableDevice device;
    device.setProfiles({devicePath});
    engine.addInterface(&device);
    // Both owners have a rule of their own on the one button.
    QCOMPARE(engine.signalRules().size(), 2);

    engine.removeInterface(&device);
    QCOMPARE(engine.signalRules().size(), 1);
    // The device is gone, but the system's rule still needs the timer.
    QVERIFY(engine.isSpyTimerActive());

    // The rule loses its sender and has to move to the pending list instead of being dropped.
    delete fire;
    QCOMPARE(engine.signalRules().size(), 0);
    QCOMPARE(engine.pendingSignalRules().size(), 1);
    // The new button is linked to the old one by its object name alone.
    fire = new QPushButton(&root);
    fire->setObjectName(QStringLiteral("fire"));
    // Called directly so that the test need not wait for the new button to be noticed.
    engine.connectPendingSignals();
    QCOMPARE(engine.signalRules().size(), 1);

    fire->click();
    // One click must add exactly 1; a rule connected twice would add more. Waiting here also
    // ensures that the first click has been handled before the second reads the label.
    QTRY_COMPARE(count->text(), QStringLiteral("1"));
    fire->click();
    QTRY_COMPARE(count->text(), QStringLiteral("2"));
}

// Sets up the QApplication that the labels and buttons of these tests need, in a build with Qt
// Widgets.
QTEST_MAIN(tst_ActionManager)
#include "tst_actionmanager.moc"
