/*
 * Loads the gamepad plug-in through DeviceManager and checks it from the host's side: model,
 * delegate, configuration window, selection announcements and the way from a button press to an
 * action. init() clears the application data, writes a script with one pad and loads the plug-in
 * under a new root object; cleanup() destroys that root and waits until the manager is gone. The
 * tests steer the plug-in through files: the joystick script, a saved device list and the pad's
 * profile. Its own classes are reached through role names, class names and invokeMethod().
 */
#include <automation/actionmanager.h>
#include <devicehost/devicemanager.h>
#include <interfaces/icominterfacemodelprovider.h>
#include <logcapture.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QPluginLoader>
#include <QPointer>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The gamepad plug-in as the host loads it: the tests' build of the real
// plug-in file, whose joysticks are played from a script file.
namespace {

// Goes into the script, the profile's deviceName and the saved list alike, so that all three speak
// of the same pad.
const QString PadName = QStringLiteral("Scripted Pad");

// initTestCase() passes this path to the plug-in through the environment and writeScript() writes
// to it, so both must take it from here.
QString scriptPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("joysticks.json");
}

// Writes the script whole, so the plug-in never reads half of it.
void writeScript(const QJsonObject &joystick)
{
    // QSaveFile writes to a temporary file and puts it in place of the target in commit(); until
    // then the previous script stays readable.
    QSaveFile file(scriptPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty object gives an empty array, a script with no joystick, and not an array holding
    // one empty entry.
    const QJsonObject script {{"joysticks", joystick.isEmpty() ? QJsonArray() : QJsonArray {joystick}}};
    QVERIFY(file.write(QJsonDocument(script).toJson()) > 0);
    QVERIFY(file.commit());
}

QJsonObject pad(const QJsonArray &pressed = {})
{
    return {{"slot", 0}, {"name", PadName}, {"vendorId", 0x45e}, {"productId", 0x28e},
            {"axes", 2}, {"buttons", 12},   {"pressed", pressed}};
}

void writeJson(const QString &path, const QJsonDocument &document)
{
    // init() removes the whole application data folder, so the parent folders have to be made
    // again before the file can be opened.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(document.toJson()) > 0);
}

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The pad's profile: button 3 calls a reference that writes the button's
// state on the probe object.
void writeProfile()
{
    const QString folder = appData() + QStringLiteral("/Gamepads/scripted");
    writeJson(folder + "/meta.json",
              QJsonDocument(QJsonObject {{"type", "GamepadDefinderMeta"}, {"deviceName", PadName}}));
    // A press of button 3 arrives as "but_3" and matches the bridge's src; the bridge passes arg_0
    // as "state" to "fire", whose task writes it to the property "pressed" of the object named
    // "probe". The key must stay in step with the index given to pad(), and the object name with
    // the one set in the test.
    writeJson(folder + "/configActionGamepad.json", QJsonDocument::fromJson(R"({
        "refs": [{"name": "fire", "params": [{"name": "state", "preferredType": "bool"}],
                  "tasks": [{"prop": "probe.pressed", "value": "param:state"}]}],
        "bridges": [{"src": {"deviceType": "gamepade", "deviceId": 0, "packetId": 1, "stringKey": "but_3"},
                     "dst": [{"ref": "fire", "args": {"state": "arg_0"}}]}]
    })"));
}

// Saves one device, "gp:0", under the folder of the given context. The context name must be the
// one later passed to applyContext().
void writeList(const QString &context, bool selected)
{
    const QJsonObject device {{"name", PadName}, {"deviceId", "0"}, {"kv", QJsonObject {{"selected", selected}}}};
    writeJson(appData() + "/" + context + "/TalvekCom/gamepads.json",
              QJsonDocument(QJsonObject {{"devices", QJsonObject {{"gp:0", device}}}, {"lastCount", 1}}));
}

} // namespace

class tst_HandsetComPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void hostFilesTheGamepadProvider();
    void providerAnswers();
    void configurationWindowFollowsItsLife();
    void delegateRequestsReachTheModel_data();
    void delegateRequestsReachTheModel();
    void contextWriteAnnouncesFromTheEventLoop();
    void buttonPressRunsTheProfileBridge();

private:
    QAbstractItemModel *gamepadModel();
    IComInterfaceModelProvider *provider();

    // Parent handed to the manager; destroying it stands for the end of the session.
    std::unique_ptr<QObject> m_root;
    // Not owned here. The pointer turns null when the manager is destroyed, which is what
    // cleanup() waits for.
    QPointer<DeviceManager> m_manager;
};

void tst_HandsetComPlugin::initTestCase()
{
    // Runs once before the first init(), so the variable is set before the plug-in is loaded.
    qputenv("OV_SCRIPTED_JOYSTICK", scriptPath().toLocal8Bit());
}

void tst_HandsetComPlugin::init()
{
    // Data is cleared and the script written before loadPlugins(), so the plug-in starts without
    // lists or profiles left by an earlier test and finds the pad present.
    QDir(appData()).removeRecursively();
    writeScript(pad());
    m_root = std::make_unique<QObject>();
    m_manager = DeviceManager::instance(QStringLiteral("default"), m_root.get());
    QVERIFY(m_manager->loadPlugins(SCRIPTED_PLUGIN_DIR));
}

void tst_HandsetComPlugin::cleanup()
{
    m_root.reset();
    // Polls with the event loop running, so that no test starts while the previous manager is
    // still alive. A test that has already reset the root passes here at once.
    QTRY_VERIFY(!m_manager);
}

// Reaches the provider as the parent of its model. Null when there is no model or its parent lacks
// the interface. The call itself asks the manager for the model, so a test that needs a provider
// nobody has used yet goes through QPluginLoader instead.
IComInterfaceModelProvider *tst_HandsetComPlugin::provider()
{
    QObject *model = m_manager->model(QStringLiteral("Gamepad"));
    return model ? qobject_cast<IComInterfaceModelProvider *>(model->parent()) : nullptr;
}

QAbstractItemModel *tst_HandsetComPlugin::gamepadModel()
{
    return qobject_cast<QAbstractItemModel *>(m_manager->model(QStringLiteral("Gamepad")));
}

void tst_HandsetComPlugin::hostFilesTheGamepadProvider()
{
    QCOMPARE(m_manager->types(), QStringList {QStringLiteral("Gamepad")});
    QVERIFY(!m_manager->icon(QStringLiteral("Gamepad")).isNull());

    QAbstractItemModel *model = gamepadModel();
    QVERIFY(model);
    QCOMPARE(model->metaObject()->className(), "Gamepad::LinkerDeviceModel");
    // The row may appear later than the model, hence the polling.
    QTRY_COMPARE(model->rowCount(), 1);
    // Role numbers belong to the plug-in, so roles are looked up by name.
    QCOMPARE(model->index(0, 0).data(model->roleNames().key("name")).toString(), PadName);
    QCOMPARE(model->index(0, 0).data(model->roleNames().key("videoInterfaces")).toStringList(),
             (QStringList {"Axes|axis://2", "Buttons|btn://12"}));

    QStyledItemDelegate *delegate = m_manager->delegate(QStringLiteral("Gamepad"));
    QVERIFY(delegate);
    QCOMPARE(delegate->metaObject()->className(), "Gamepad::DeviceItemDelegate");
    QCOMPARE(m_manager->delegate(QStringLiteral("Gamepad")), delegate);
}

void tst_HandsetComPlugin::providerAnswers()
{
    IComInterfaceModelProvider *gamepads = provider();
    QVERIFY(gamepads);
    QCOMPARE(gamepads->vendorName(), QStringLiteral("talvek"));
    QCOMPARE(gamepads->metaObject()->className(), "HandsetComPlugin");
    QVERIFY(gamepads->qt_metacast(IComInterfaceModelProvider_iid));

    // There is one model per provider: neither another context name nor another parent yields a
    // second, and it is parented to the provider even though the first call passes null.
    QObject *model = gamepads->createModel(QStringLiteral("other"), nullptr);
    QCOMPARE(model, gamepads->createModel(QStringLiteral("default"), gamepads));
    QCOMPARE(model->parent(), gamepads);

    // Services handed in are not echoed back: services() stays empty.
    gamepads->setServices(QJsonObject {{"ref", QJsonArray {QJsonObject {{"name", "zoom"}}}}});
    QVERIFY(gamepads->services().isEmpty());
    QWidget parent;
    QVERIFY(!gamepads->createTuningWidget(&parent));
    QVERIFY(!gamepads->createControlWidget(&parent));
    QVERIFY(!gamepads->createTuningWidget(nullptr));

    // The loader keeps handing out the same root object.
    QPluginLoader loader(QStringLiteral(SCRIPTED_PLUGIN_DIR "/libHandsetComPluginScripted.so"));
    // A second loader on the same file gets the root object the host already uses. Its unload()
    // gives up only this loader's claim, and the library stays loaded while another loader holds
    // it.
    QCOMPARE(loader.instance(), gamepads);
    QCOMPARE(loader.instance(), gamepads);
    loader.unload();
}

void tst_HandsetComPlugin::configurationWindowFollowsItsLife()
{
    IComInterfaceModelProvider *gamepads = provider();
    QVERIFY(gamepads);
    // Services handed over before any window exists reach the first one.
    gamepads->setServices(QJsonObject {{"ref", QJsonArray {QJsonObject {{"name", "zoomStep"}}}}});
    QPointer<QMainWindow> window = qobject_cast<QMainWindow *>(gamepads->createConfigurationWindow(nullptr));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Gamepad"));
    // The plug-in's classes are its own: they are known here by name only.
    QWidget *content = window->centralWidget();
    QVERIFY(content);
    QCOMPARE(content->metaObject()->className(), "ManetteConfigurationWidget");
    auto *tabs = content->findChild<QTabWidget *>(QStringLiteral("tabWidget_4"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    // While the window lives, a further request returns it and builds no second one.
    QCOMPARE(gamepads->createConfigurationWindow(nullptr), window.data());

    // Closed by the operator (the host deletes it): the next request builds anew.
    delete window;
    QPointer<QMainWindow> again = qobject_cast<QMainWindow *>(gamepads->createConfigurationWindow(nullptr));
    QVERIFY(again);
    QVERIFY(again->centralWidget());
    delete again;

    // A card's "Configurer" shows the window.
    QStyledItemDelegate *delegate = gamepads->createDelegate(gamepads);
    gamepads->createModel(QStringLiteral("default"), gamepads);
    QVERIFY(QMetaObject::invokeMethod(delegate, "requestConfig", Q_ARG(QString, QStringLiteral("usn"))));
    // Asking for the window returns the one the delegate's request has just opened, which gives
    // the test a handle on it.
    QPointer<QMainWindow> shown = qobject_cast<QMainWindow *>(gamepads->createConfigurationWindow(nullptr));
    QVERIFY(shown && shown->isVisible());
    QVERIFY(shown->testAttribute(Qt::WA_DeleteOnClose));
    // Whole on a screen lower than the window's form.
    const QSize free = shown->screen()->availableGeometry().size();
    QVERIFY2(shown->width() <= free.width() && shown->height() <= free.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(shown->width())
                            .arg(shown->height())
                            .arg(free.width())
                            .arg(free.height())));
    // With WA_DeleteOnClose the deletion is deferred to the event loop, so the pointer is polled
    // and not checked at once.
    shown->close();
    QTRY_VERIFY(!shown);

    // Left open at log-out, it goes before the plug-in's code does.
    QVERIFY(QMetaObject::invokeMethod(delegate, "requestConfig", Q_ARG(QString, QStringLiteral("usn"))));
    shown = qobject_cast<QMainWindow *>(gamepads->createConfigurationWindow(nullptr));
    QVERIFY(shown && shown->isVisible());
    // The window was requested without a parent, so destroying the root does not take it along by
    // ownership. It must be gone by the time the manager is, hence the plain check without a wait.
    m_root.reset();
    QTRY_VERIFY(!m_manager);
    QVERIFY(!shown);
}

void tst_HandsetComPlugin::delegateRequestsReachTheModel_data()
{
    // The delegate's requests have to reach the model whichever of the two is created first, so
    // each order gets a row.
    QTest::addColumn<bool>("delegateFirst");
    QTest::newRow("model first, as the host asks") << false;
    QTest::newRow("delegate first") << true;
}

void tst_HandsetComPlugin::delegateRequestsReachTheModel()
{
    QFETCH(bool, delegateFirst);
    // The provider the host loaded, before anyone asked it for anything.
    QPluginLoader loader(QStringLiteral(SCRIPTED_PLUGIN_DIR "/libHandsetComPluginScripted.so"));
    auto *gamepads = qobject_cast<IComInterfaceModelProvider *>(loader.instance());
    QVERIFY(gamepads);
    // Gives the loader's claim back even when a failed check returns early.
    auto release = qScopeGuard([&] { loader.unload(); });
    QStyledItemDelegate *delegate = delegateFirst ? gamepads->createDelegate(gamepads) : nullptr;
    QAbstractItemModel *model = gamepadModel();
    if (!delegate)
        delegate = m_manager->delegate(QStringLiteral("Gamepad"));
    // The manager hands out the very delegate created above, so requests sent to it are the ones
    // the host's view would send.
    QCOMPARE(m_manager->delegate(QStringLiteral("Gamepad")), delegate);
    QTRY_COMPARE(model->rowCount(), 1);
    const int selectedRole = model->roleNames().key("selected");

    // Within one thread invokeMethod() calls directly, so the result can be checked on the next
    // line without waiting.
    QVERIFY(QMetaObject::invokeMethod(delegate, "toggledSelect", Q_ARG(QString, "gp:0"), Q_ARG(bool, true)));
    QVERIFY(model->index(0, 0).data(selectedRole).toBool());

    // The row goes at once, although the script still lists the pad.
    QVERIFY(QMetaObject::invokeMethod(delegate, "requestDelete", Q_ARG(QString, "gp:0")));
    QCOMPARE(model->rowCount(), 0);
}

void tst_HandsetComPlugin::contextWriteAnnouncesFromTheEventLoop()
{
    writeList(QStringLiteral("pilote"), true);
    IComInterfaceModelProvider *gamepads = provider();
    QTRY_COMPARE(gamepadModel()->rowCount(), 1);
    // Set up after the pad has appeared, so announcements made before that are not counted.
    QSignalSpy announced(gamepads, &IComInterfaceModelProvider::selectedInterfacesChanged);

    // The host holds its lock while it asks for the model and writes the
    // context: nothing may come back into it before both have returned.
    QObject *model = gamepads->createModel(QStringLiteral("pilote"), gamepads);
    DeviceManager::applyContext(model, QStringLiteral("pilote"));
    // No event has been processed since createModel(), so a count of 0 shows that neither call
    // emitted the signal directly.
    QCOMPARE(announced.count(), 0);

    QTRY_VERIFY(!announced.isEmpty());
    // The last announcement is taken, since there may be several. Its arguments are the selected
    // interfaces and a JSON array that describes them.
    const QList<IComInterface *> selected = announced.last().at(0).value<QList<IComInterface *>>();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(announced.last().at(1).toJsonArray().at(0).toObject().value("name").toString(), PadName);
}

void tst_HandsetComPlugin::buttonPressRunsTheProfileBridge()
{
    writeProfile();
    LogCapture log;
    ActionManager *engine = ActionManager::instance(QString(), m_root.get());
    // The engine finds objects by name under its own root; the host may have
    // made it already, without a parent.
    auto probe = std::make_unique<QObject>(engine);
    probe->setObjectName(QStringLiteral("probe"));

    QAbstractItemModel *model = gamepadModel();
    QTRY_COMPARE(model->rowCount(), 1);
    // Selecting the pad is what brings its interface to the engine.
    QVERIFY(model->setData(model->index(0, 0), true, model->roleNames().key("selected")));
    QTRY_COMPARE(engine->interfaces().size(), 1);
    IComInterface *gamepad = engine->interfaces().constFirst();
    QCOMPARE(gamepad->deviceType(), IComInterface::gamepade);

    // The pad publishes once its axes are calibrated at rest.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("[ready] all present axes calibrated → start publishing")),
                             10000);

    writeScript(pad({3}));
    // The probe declares no such property, so it is invalid until the bridge first writes it; true
    // therefore proves that the action ran.
    QTRY_COMPARE(probe->property("pressed"), QVariant(true));
    writeScript(pad({}));
    QTRY_COMPARE(probe->property("pressed"), QVariant(false));
}

QTEST_MAIN(tst_HandsetComPlugin)
#include "tst_handsetcomplugin.moc"
