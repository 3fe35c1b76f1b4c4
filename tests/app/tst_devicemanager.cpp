/*
 * Drives DeviceManager with small test plug-ins and checks loading, context changes and the way a
 * provider's announcements reach the engine, the pages and the other providers. Most tests take
 * the singleton, which loads the plug-ins beside the program, find a provider through its model
 * and emit the provider's signals by hand. Results are read from signal spies, the captured log,
 * ActionManager and properties the test providers keep on themselves. The manager is shared state,
 * so cleanup() destroys it after each test and the next one starts from a new load.
 */
#include <automation/actionmanager.h>
#include <devicehost/devicemanager.h>
#include <fakecominterface.h>
#include <logcapture.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// Log text used as a counter: loadPlugins() expects it once for a folder that was scanned, even an
// empty one, and missingFolder() expects none.
const QString mergeMarker = QStringLiteral("oooooooooooooooooooooooooooiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiooo");

QString testLibrary(const QString &name)
{
    // Only these two plug-ins are taken from the first folder; any other name is looked up in the
    // extra one. For "testotheriid" the result is TEST_EXTRA_PLUGIN_DIR followed by
    // /libtestotheriid.so.
    const QString dir = name == "testvideoprovider" || name == "testgamepadprovider" ? TEST_PLUGIN_DIR
                                                                                     : TEST_EXTRA_PLUGIN_DIR;
    return dir + QStringLiteral("/lib") + name + QStringLiteral(".so");
}

// A temporary "plugins/DeviceInterface" folder holding copies of test plug-ins.
struct PluginFolder
{
    // Deletes the copies when the test function returns, which is before cleanup() destroys the
    // manager. A library that is already loaded stays mapped on Linux after its file is gone.
    QTemporaryDir root;
    QString path;

    explicit PluginFolder(const QStringList &libraries)
    {
        path = root.filePath(QStringLiteral("plugins/DeviceInterface"));
        // QFile::copy() does not create folders, so the path has to exist first. With an empty
        // list the folder is still made, which is how a test gets an empty folder rather than a
        // missing one.
        QDir().mkpath(path);
        for (const QString &name : libraries)
            QFile::copy(testLibrary(name), path + QStringLiteral("/lib") + name + QStringLiteral(".so"));
    }
};

// Relies on the test providers being the parents of their models, since the manager is only asked
// for models here. An unknown type has no model and gives null.
IComInterfaceModelProvider *providerOf(DeviceManager *manager, const QString &type)
{
    QObject *model = manager->model(type);
    return model ? qobject_cast<IComInterfaceModelProvider *>(model->parent()) : nullptr;
}

// Text that does not parse, or whose root is not an array, gives an empty array and no error, so a
// typing slip in a test row shows up as an empty list.
QJsonArray jsonArray(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

// Makes two arrays comparable whatever their order, while duplicates still count.
QStringList sortedCompact(const QJsonArray &array)
{
    QStringList out;
    // QJsonDocument takes only an object or an array as its root, so each value is wrapped in an
    // array of its own. That way plain values work too: 7 becomes [7] and "text" becomes ["text"].
    for (const QJsonValue &value : array)
        out.append(QString::fromUtf8(QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact)));
    out.sort();
    return out;
}

// Records, in order, what the manager and the engine do during a selection.
class EventLog : public QObject
{
public:
    QStringList events;

    // Must be built before the announcement under test. The connections use the log as their
    // context, so they end with it and no lambda runs on a destroyed log.
    EventLog(DeviceManager *manager, IComInterfaceModelProvider *provider)
    {
        connect(ActionManager::instance(), &ActionManager::ifaceChanged, this, [this] { events << "engine"; });
        connect(manager, &DeviceManager::ifaceChanged, this, [this] { events << "ifaceChanged"; });
        connect(manager, &DeviceManager::infoChanged, this, [this] { events << "infoChanged"; });
        connect(manager, &DeviceManager::selectedInterfacesChanged, this, [this] { events << "selected"; });
        // A merge sends no signal the log could connect to. The test provider counts merges in the
        // dynamic property mergeCount, and setting it sends the provider an event that the filter
        // sees.
        provider->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "mergeCount")
            events << "merge";
        // The log only watches; returning true would keep the event from the provider.
        return false;
    }
};

} // namespace

// Qt Test runs the slots in the order they are declared. A test with a _data slot runs once per
// row, and cleanup() follows every row, so rows do not share a manager.
class tst_DeviceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void instanceLoadsPluginsBesideProgram();
    void unloadingDestroysProviderObjects();
    void signalNumbering();
    void loadPlugins_data();
    void loadPlugins();
    void missingFolder();
    void contextSwitching();
    void typesSortCaseInsensitively();
    void accessors();
    void signalReceiversMayCallBack();

    void firstAnnouncementAndRepeat();
    void repeatedInfo_data();
    void repeatedInfo();
    void selectingAnInterface();
    void duplicateAndNullPointers();
    void deselectAndDestroy();
    void servicesMerge_data();
    void servicesMerge();
};

void tst_DeviceManager::initTestCase()
{
    // The engine exists before any announcement, as the main window makes sure.
    QVERIFY(ActionManager::instance());
}

// Runs after a failed test as well, because a failing check only returns from the test function.
// The variable must go too: with it set, the configurable test provider has a type and would load
// where loadPlugins() expects a refusal.
void tst_DeviceManager::cleanup()
{
    DeviceManager::destroyInstance();
    qunsetenv("ORVANTA_TEST_PROVIDER_TYPE");
}

void tst_DeviceManager::instanceLoadsPluginsBesideProgram()
{
    QCOMPARE(DeviceManager::pluginFolder(), QCoreApplication::applicationDirPath() + "/plugins/DeviceInterface");
    DeviceManager *manager = DeviceManager::instance();
    QCOMPARE(manager, DeviceManager::instance());
    QCOMPARE(manager->context(), QStringLiteral("default"));
    QCOMPARE(manager->types(), QStringList({"Gamepad", "Video"}));
    QObject *model = manager->model("Video");
    QVERIFY(model);
    // The model carries the manager's context as a property, which contextSwitching() follows
    // through later changes.
    QCOMPARE(model->property("context").toString(), QStringLiteral("default"));
    QCOMPARE(manager->model("Video"), model);
}

void tst_DeviceManager::unloadingDestroysProviderObjects()
{
    DeviceManager *manager = DeviceManager::instance();
    // A QPointer turns null when its object is destroyed, so the checks after destroyInstance()
    // can tell that model, delegate and provider are really gone. Asking for the delegate here
    // makes sure there is one to destroy.
    QPointer<QObject> model = manager->model("Video");
    QPointer<QStyledItemDelegate> delegate = manager->delegate("Video");
    QPointer<QObject> provider = model->parent();
    QVERIFY(model && delegate && provider);
    QSignalSpy types(manager, &DeviceManager::typesChanged);

    // Pages are warned while the providers' objects are still alive, once.
    int warnings = 0;
    bool aliveWhenWarned = false;
    // The lambda refers to local variables. Its connection ends with the manager, which is
    // destroyed further down in this function while those variables still exist.
    connect(manager, &DeviceManager::pluginsAboutToUnload, this, [&] {
        ++warnings;
        aliveWhenWarned = model && delegate && provider;
    });

    LogCapture log;
    DeviceManager::destroyInstance();
    QVERIFY(log.contains("DeviceManager delete instance"));
    QVERIFY(!model && !delegate && !provider);
    QCOMPARE(warnings, 1);
    QVERIFY(aliveWhenWarned);

    // The next use loads everything again.
    QCOMPARE(DeviceManager::instance()->types(), QStringList({"Gamepad", "Video"}));
}

void tst_DeviceManager::signalNumbering()
{
    // Receivers elsewhere count on the fixed numbering of the signals; the
    // unload warning comes after them all.
    const QMetaObject *meta = &DeviceManager::staticMetaObject;
    const QList<QByteArray> expected {"pluginLoaded(QString,QString)",
                                      "pluginLoadFailed(QString,QString)",
                                      "typesChanged()",
                                      "contextChanged()",
                                      "selectedInterfacesChanged(QList<IComInterface*>)",
                                      "ifaceChanged(QString,QList<IComInterface*>)",
                                      "infoChanged(QString,QJsonArray)",
                                      "pluginsAboutToUnload()"};
    QList<QByteArray> signalsInOrder;
    // Starting at methodOffset() leaves out the signals inherited from QObject. The meta-object
    // lists signals in declaration order, so a signal inserted in the middle of the class would
    // shift the ones after it and fail the comparison.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signalsInOrder << meta->method(i).methodSignature();
    }
    QCOMPARE(signalsInOrder, expected);
}

void tst_DeviceManager::loadPlugins_data()
{
    QTest::addColumn<QStringList>("libraries");
    QTest::addColumn<QStringList>("loadedTypes");
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<int>("duplicateWarnings");
    QTest::addColumn<int>("typesChangedCount");

    // The manager already holds the two types that instance() loaded. Even an empty folder
    // therefore changes the list, from two types to none, and gives one typesChanged.
    QTest::newRow("empty folder") << QStringList() << QStringList() << QStringList() << 0 << 1;
    QTest::newRow("video and gamepad") << QStringList {"testvideoprovider", "testgamepadprovider"}
                                       << QStringList {"Gamepad", "Video"} << QStringList() << 0 << 2;
    // Two libraries offer the type Video, so one is turned away with a duplicate warning that is
    // not counted among the refusals. The configurable provider is refused because no type is set
    // for it in the environment. The refusals stand in sorted order, as the test sorts what it
    // collects.
    QTest::newRow("every kind of library")
        << QStringList {"testvideoprovider",   "testsecondvideoprovider",
                        "testgamepadprovider", "testconfigurableprovider",
                        "testotheriid",        "testnotaplugin"}
        << QStringList {"Gamepad", "Video"}
        << QStringList {"testconfigurableprovider:entryType() vide", "testnotaplugin:*",
                        "testotheriid:Plugin ne supporte pas IComInterfaceModelProvider"}
        << 1 << 2;
}

void tst_DeviceManager::loadPlugins()
{
    QFETCH(QStringList, libraries);
    QFETCH(QStringList, loadedTypes);
    QFETCH(QStringList, refusals);
    QFETCH(int, duplicateWarnings);
    QFETCH(int, typesChangedCount);

    // Has to come before the spies and the log capture: the first use loads the plug-ins beside
    // the program, and that load must not be counted with the one under test.
    DeviceManager *manager = DeviceManager::instance();
    PluginFolder folder(libraries);
    QSignalSpy loaded(manager, &DeviceManager::pluginLoaded);
    QSignalSpy failed(manager, &DeviceManager::pluginLoadFailed);
    QSignalSpy types(manager, &DeviceManager::typesChanged);
    LogCapture log;

    // The result is true only if at least one type was loaded, so an existing but empty folder
    // gives false.
    QCOMPARE(manager->loadPlugins(folder.path), !loadedTypes.isEmpty());

    QStringList loadedNow;
    for (const auto &args : loaded) {
        QVERIFY(QFileInfo(args.at(0).toString()).isAbsolute());
        QVERIFY(args.at(0).toString().startsWith(folder.path));
        loadedNow << args.at(1).toString();
    }
    loadedNow.sort();
    QCOMPARE(loadedNow, loadedTypes);
    QCOMPARE(manager->types(), loadedTypes);

    QStringList refusedNow;
    const QStringList warned = log.messages(QtWarningMsg).filter("[DeviceManager] error loading plugin");
    // Equal sizes rule out a warning without a signal; the loop below rules out a signal without
    // its warning.
    QCOMPARE(warned.size(), failed.size());
    for (const auto &args : failed) {
        // Cuts the path down to the plug-in's name: libtestotheriid.so loses its suffix, then the
        // three letters of "lib", and leaves testotheriid.
        const QString name = QFileInfo(args.at(0).toString()).completeBaseName().mid(3);
        const QString error = args.at(1).toString();
        QVERIFY2(!error.isEmpty(), qPrintable(name));
        // Each refusal is also a warning with the path and the reason, so the
        // operator sees it in the log console.
        QVERIFY2(!warned.filter(args.at(0).toString()).filter(error).isEmpty(), qPrintable(warned.join('\n')));
        // The loader's own text for a library that is not a plug-in is Qt's.
        refusedNow << name + ":" + (name == "testnotaplugin" ? QStringLiteral("*") : error);
    }
    refusedNow.sort();
    QCOMPARE(refusedNow, refusals);

    QCOMPARE(log.count("[DeviceManager] Type déjà fourni:"), duplicateWarnings);
    if (duplicateWarnings) {
        // The provider listed first by the file system keeps the type; the
        // warning names the other one.
        QString firstVideo;
        // NoSort keeps the order in which the file system lists the folder, the order that decides
        // which provider wins. The search text matches both video libraries but not the gamepad's.
        for (const QString &file : QDir(folder.path).entryList({"*.so"}, QDir::Files, QDir::NoSort)) {
            if (file.contains("videoprovider")) {
                firstVideo = file;
                break;
            }
        }
        QString winner;
        for (const auto &args : loaded) {
            if (args.at(1) == "Video")
                winner = QFileInfo(args.at(0).toString()).fileName();
        }
        QCOMPARE(winner, firstVideo);
        const QString warning = log.messages(QtWarningMsg).filter("Type déjà fourni").first();
        // The next check accepts either video library, so it is this one that proves the warning
        // names the loser.
        QVERIFY(!warning.contains(winner));
        QVERIFY(warning.contains("videoprovider.so"));
    }
    QCOMPARE(types.count(), typesChangedCount);
    QCOMPARE(log.count(mergeMarker), 1);
}

void tst_DeviceManager::missingFolder()
{
    DeviceManager *manager = DeviceManager::instance();
    QTemporaryDir root;
    const QString missing = root.filePath("plugins/DeviceInterface");
    QSignalSpy failed(manager, &DeviceManager::pluginLoadFailed);
    QSignalSpy loaded(manager, &DeviceManager::pluginLoaded);
    QSignalSpy unloading(manager, &DeviceManager::pluginsAboutToUnload);
    LogCapture log;

    QVERIFY(!manager->loadPlugins(missing));
    // The reload drops the loaded plug-ins; a second one finds nothing to drop.
    QCOMPARE(unloading.count(), 1);
    QVERIFY(!manager->loadPlugins(missing));
    QCOMPARE(unloading.count(), 1);
    // Clearing here leaves only the third attempt in the spy. The log is not cleared, which is why
    // it must hold three warnings below.
    failed.clear();
    QVERIFY(!manager->loadPlugins(missing));

    QCOMPARE(failed.count(), 1);
    // When the folder itself is missing, the first argument is the folder's path instead of a
    // library's.
    QCOMPARE(failed.at(0), QVariantList({missing, QStringLiteral("Répertoire introuvable")}));
    QCOMPARE(log.messages(QtWarningMsg).filter(missing).filter("Répertoire introuvable").size(), 3);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(log.count(mergeMarker), 0);
    QVERIFY(manager->types().isEmpty());
}

void tst_DeviceManager::contextSwitching()
{
    DeviceManager *manager = DeviceManager::instance();
    QSignalSpy changed(manager, &DeviceManager::contextChanged);
    QObject *videoModel = manager->model("Video");
    QObject *gamepadModel = manager->model("Gamepad");

    // An empty name asks for the manager without choosing a context, so nothing changes.
    // signalReceiversMayCallBack() depends on the same rule while another context is being set.
    DeviceManager::instance(QString());
    QCOMPARE(manager->context(), QStringLiteral("default"));
    QCOMPARE(changed.count(), 0);

    // The first call switches the context and the second finds it already set, so together they
    // give one signal.
    DeviceManager::instance("alice");
    DeviceManager::instance("alice");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(manager->context(), QStringLiteral("alice"));
    QCOMPARE(videoModel->property("context").toString(), QStringLiteral("alice"));
    // The provider made its model once, with the first context it was given.
    QCOMPARE(videoModel->parent()->property("firstContext").toString(), QStringLiteral("default"));
    // A model without the property is left untouched.
    QVERIFY(gamepadModel->dynamicPropertyNames().isEmpty());
    // setProperty() with an undeclared name would have created a dynamic property, and both this
    // check and the one above would notice it.
    QVERIFY(!gamepadModel->property("context").isValid());

    // Unlike an empty name given to instance(), an empty context written here means "default".
    // Coming from "alice" that is a real change, so it is announced.
    manager->setProperty("context", QString());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(manager->context(), QStringLiteral("default"));
    QCOMPARE(videoModel->property("context").toString(), QStringLiteral("default"));

    // Both calls resolve to the context already in force, so the count stays at two.
    manager->setContext(QString());
    manager->setContext("default");
    QCOMPARE(changed.count(), 2);
}

void tst_DeviceManager::typesSortCaseInsensitively()
{
    // Must be set before the folder is loaded, since the provider takes its type from it. A
    // case-sensitive sort would put "camera" last, because capitals compare below small letters.
    qputenv("ORVANTA_TEST_PROVIDER_TYPE", "camera");
    DeviceManager *manager = DeviceManager::instance();
    PluginFolder folder({"testvideoprovider", "testgamepadprovider", "testconfigurableprovider"});
    QVERIFY(manager->loadPlugins(folder.path));
    QCOMPARE(manager->types(), QStringList({"camera", "Gamepad", "Video"}));
}

void tst_DeviceManager::accessors()
{
    DeviceManager *manager = DeviceManager::instance();

    QVERIFY(!manager->model("Nope"));
    QVERIFY(!manager->delegate("Nope"));
    QVERIFY(!manager->configurationWindow("Nope", nullptr));
    QVERIFY(!manager->tuningWidget("Nope", nullptr));
    QVERIFY(!manager->controlWidget("Nope", nullptr));
    QVERIFY(manager->icon("Nope").isNull());

    QVERIFY(!manager->icon("Video").isNull());
    QCOMPARE(manager->delegate("Video"), manager->delegate("Video"));
    // Model and delegate share the provider as their parent, so both go when it is destroyed at
    // unloading.
    QCOMPARE(manager->delegate("Video")->parent(), manager->model("Video")->parent());

    // Owns the control widget created below. Both are gone when the function returns, before
    // cleanup() unloads the plug-in that made the widget.
    QWidget page;
    QWidget *control = manager->controlWidget("Video", &page);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), &page);
    QCOMPARE(control->objectName(), QStringLiteral("VideoControlWidget"));
    // Created without a parent, so nothing else would delete the window.
    std::unique_ptr<QWidget> window(manager->configurationWindow("Gamepad", nullptr));
    QCOMPARE(window->objectName(), QStringLiteral("GamepadConfigurationWindow"));
    // A known type may also lack a widget, so callers have to expect null here just as for an
    // unknown type.
    QVERIFY(!manager->tuningWidget("Gamepad", &page));
    QVERIFY(!manager->controlWidget("Gamepad", &page));
}

void tst_DeviceManager::signalReceiversMayCallBack()
{
    // Receivers run while the manager holds its locks and call it again on
    // the same thread; none of this may block.
    DeviceManager *manager = DeviceManager::instance();
    QStringList seen;
    connect(manager, &DeviceManager::pluginLoaded, this, [&](const QString &, const QString &type) {
        // Records the type with the number of types known at that moment, such as "Video:1". The
        // number depends on the load order, so the check below only looks at the part before it.
        seen << type + ":" + QString::number(DeviceManager::instance()->types().size());
        QVERIFY(DeviceManager::instance()->model(type));
    });
    connect(manager, &DeviceManager::typesChanged, this,
            [&] { seen << "types:" + DeviceManager::instance()->context(); });
    PluginFolder folder({"testvideoprovider", "testgamepadprovider"});
    QVERIFY(manager->loadPlugins(folder.path));
    QVERIFY(seen.contains("types:default"));
    QCOMPARE(seen.filter(QRegularExpression("^(Video|Gamepad):")).size(), 2);

    // During a context change the provider announces its selection, and the
    // pages ask the manager for widgets from inside that announcement.
    providerOf(manager, "Video")->setProperty("announceOnContext", true);
    QWidget page;
    int controlWidgets = 0;
    // Runs in the middle of the change to "bob". Calling instance() with an empty name must
    // neither block nor set the context back, which the check for "bob" below confirms.
    connect(manager, &DeviceManager::infoChanged, this, [&](const QString &type) {
        if (DeviceManager::instance("")->controlWidget(type, &page))
            ++controlWidgets;
    });
    DeviceManager::instance("bob");
    QCOMPARE(controlWidgets, 1);
    QCOMPARE(manager->context(), QStringLiteral("bob"));
    // The lambdas refer to local variables, but the test object they are tied to lives on. Without
    // this, the signals of a later load or unload of this manager could reach variables that no
    // longer exist.
    manager->disconnect(this);
}

void tst_DeviceManager::firstAnnouncementAndRepeat()
{
    DeviceManager *manager = DeviceManager::instance();
    IComInterfaceModelProvider *provider = providerOf(manager, "Video");
    QSignalSpy info(manager, &DeviceManager::infoChanged);
    QSignalSpy iface(manager, &DeviceManager::ifaceChanged);
    QSignalSpy selected(manager, &DeviceManager::selectedInterfacesChanged);
    // Loading may already have merged services, so the checks count from here and not from zero.
    const int merges = provider->property("mergeCount").toInt();

    // Even an empty first announcement is passed on as infoChanged, because no information was
    // known for this type before. The interfaces stay the same empty list, so the other two
    // signals are silent.
    Q_EMIT provider->selectedInterfacesChanged({}, {});
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.at(0).at(0).toString(), QStringLiteral("Video"));
    QCOMPARE(info.at(0).at(1).toJsonArray(), QJsonArray());
    QCOMPARE(iface.count(), 0);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(provider->property("mergeCount").toInt(), merges + 1);

    Q_EMIT provider->selectedInterfacesChanged({}, {});
    QCOMPARE(info.count(), 1);
    QCOMPARE(provider->property("mergeCount").toInt(), merges + 1);
}

void tst_DeviceManager::repeatedInfo_data()
{
    // Each row is the second announcement, compared with the first one in repeatedInfo(). The
    // column "changes" says whether it differs in more than time stamps and order.
    QTest::addColumn<QJsonArray>("repeat");
    QTest::addColumn<bool>("changes");

    QTest::newRow("identical") << jsonArray(
        R"([{"name":"A","updateDateTime":"2026-01-01T00:00:00.000","deviceProp":{"video":[{"url":"rtsp://a","seenAt":1},{"url":"rtsp://b"}],"LastSeen":5}},{"name":"B","SEEN_AT":"x"}])")
                               << false;
    QTest::newRow("time stamps at any depth, any case") << jsonArray(
        R"([{"name":"A","updateDateTime":"2026-12-17T10:00:00.123","deviceProp":{"video":[{"url":"rtsp://a","seenAt":99},{"url":"rtsp://b"}],"LastSeen":6}},{"name":"B","SEEN_AT":"y"}])")
                                                        << false;
    QTest::newRow("time stamp members added or dropped") << jsonArray(
        R"([{"name":"A","UPDATEDATETIME":"now","last_seen":1,"deviceProp":{"video":[{"url":"rtsp://a"},{"url":"rtsp://b"}]}},{"name":"B"}])")
                                                         << false;
    QTest::newRow("devices and nested objects reordered") << jsonArray(
        R"([{"SEEN_AT":"x","name":"B"},{"deviceProp":{"LastSeen":5,"video":[{"url":"rtsp://b"},{"seenAt":1,"url":"rtsp://a"}]},"name":"A","updateDateTime":"2026-01-01T00:00:00.000"}])")
                                                          << false;
    QTest::newRow("a name changed") << jsonArray(
        R"([{"name":"A2","updateDateTime":"2026-01-01T00:00:00.000","deviceProp":{"video":[{"url":"rtsp://a","seenAt":1},{"url":"rtsp://b"}],"LastSeen":5}},{"name":"B","SEEN_AT":"x"}])")
                                    << true;
    QTest::newRow("a nested value changed") << jsonArray(
        R"([{"name":"A","updateDateTime":"2026-01-01T00:00:00.000","deviceProp":{"video":[{"url":"rtsp://c","seenAt":1},{"url":"rtsp://b"}],"LastSeen":5}},{"name":"B","SEEN_AT":"x"}])")
                                            << true;
}

void tst_DeviceManager::repeatedInfo()
{
    QFETCH(QJsonArray, repeat);
    QFETCH(bool, changes);

    DeviceManager *manager = DeviceManager::instance();
    IComInterfaceModelProvider *provider = providerOf(manager, "Video");
    FakeComInterface device;
    const QJsonArray first = jsonArray(
        R"([{"name":"A","updateDateTime":"2026-01-01T00:00:00.000","deviceProp":{"video":[{"url":"rtsp://a","seenAt":1},{"url":"rtsp://b"}],"LastSeen":5}},{"name":"B","SEEN_AT":"x"}])");
    // Sent before the spies exist, so that they count only what the repeat causes.
    Q_EMIT provider->selectedInterfacesChanged({&device}, first);

    QSignalSpy info(manager, &DeviceManager::infoChanged);
    QSignalSpy iface(manager, &DeviceManager::ifaceChanged);
    QSignalSpy selected(manager, &DeviceManager::selectedInterfacesChanged);
    QSignalSpy engine(ActionManager::instance(), &ActionManager::ifaceChanged);
    const int merges = provider->property("mergeCount").toInt();

    Q_EMIT provider->selectedInterfacesChanged({&device}, repeat);

    QCOMPARE(info.count(), changes ? 1 : 0);
    // The information is passed on as it was announced, with its time stamps and order, and not in
    // normalised form.
    if (changes)
        QCOMPARE(info.at(0).at(1).toJsonArray(), repeat);
    QCOMPARE(provider->property("mergeCount").toInt(), merges + (changes ? 1 : 0));
    // The same interface is announced both times, so neither the manager's interface signals nor
    // the engine react, even in rows where the information changed.
    QCOMPARE(iface.count(), 0);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(engine.count(), 0);
}

void tst_DeviceManager::selectingAnInterface()
{
    DeviceManager *manager = DeviceManager::instance();
    IComInterfaceModelProvider *provider = providerOf(manager, "Video");
    FakeComInterface device;
    EventLog log(manager, provider);
    QSignalSpy iface(manager, &DeviceManager::ifaceChanged);

    Q_EMIT provider->selectedInterfacesChanged({&device}, jsonArray(R"([{"name":"A"}])"));

    // The order is part of the contract: the engine already knows the interface when ifaceChanged
    // arrives, and the services are merged only after all receivers have heard of the selection.
    QCOMPARE(log.events, QStringList({"engine", "ifaceChanged", "infoChanged", "selected", "merge"}));
    QCOMPARE(ActionManager::instance()->interfaces(), QList<IComInterface *>({&device}));
    QCOMPARE(iface.at(0).at(0).toString(), QStringLiteral("Video"));
}

void tst_DeviceManager::duplicateAndNullPointers()
{
    DeviceManager *manager = DeviceManager::instance();
    IComInterfaceModelProvider *provider = providerOf(manager, "Video");
    FakeComInterface device;
    QSignalSpy iface(manager, &DeviceManager::ifaceChanged);
    QSignalSpy selected(manager, &DeviceManager::selectedInterfacesChanged);

    // Null and repeated entries are dropped for the engine and for selectedInterfacesChanged.
    // ifaceChanged carries the list exactly as announced, so its receivers must expect both.
    const QList<IComInterface *> announced {&device, nullptr, &device};
    Q_EMIT provider->selectedInterfacesChanged(announced, {});

    QCOMPARE(ActionManager::instance()->interfaces(), QList<IComInterface *>({&device}));
    QCOMPARE(iface.count(), 1);
    QCOMPARE(iface.at(0).at(1).value<QList<IComInterface *>>(), announced);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QList<IComInterface *>>(), QList<IComInterface *>({&device}));
}

void tst_DeviceManager::deselectAndDestroy()
{
    DeviceManager *manager = DeviceManager::instance();
    IComInterfaceModelProvider *video = providerOf(manager, "Video");
    IComInterfaceModelProvider *gamepad = providerOf(manager, "Gamepad");
    FakeComInterface a;
    // On the heap because the test destroys it halfway, while it is still selected.
    auto *b = new FakeComInterface;
    FakeComInterface pad(IComInterface::gamepade);
    QSignalSpy selected(manager, &DeviceManager::selectedInterfacesChanged);
    ActionManager *engine = ActionManager::instance();

    Q_EMIT video->selectedInterfacesChanged({&a, b}, {});
    Q_EMIT gamepad->selectedInterfacesChanged({&pad}, {});
    QCOMPARE(engine->interfaces().size(), 3);

    // Deselecting takes the interface out of the engine and the union.
    Q_EMIT video->selectedInterfacesChanged({b}, {});
    QVERIFY(!engine->interfaces().contains(&a));
    auto unionNow = selected.last().at(0).value<QList<IComInterface *>>();
    // Compared as sets, so the test does not fix the order in which the providers' interfaces are
    // joined.
    QCOMPARE(QSet<IComInterface *>(unionNow.begin(), unionNow.end()), QSet<IComInterface *>({b, &pad}));

    // A destroyed interface leaves the engine at once and the union at the
    // next announcement of any provider.
    delete b;
    QCOMPARE(engine->interfaces(), QList<IComInterface *>({&pad}));
    const int before = selected.count();
    // The gamepad's own list is unchanged, yet the signal comes once more because the union shrank
    // from two interfaces to one when the other was destroyed.
    Q_EMIT gamepad->selectedInterfacesChanged({&pad}, {});
    QCOMPARE(selected.count(), before + 1);
    QCOMPARE(selected.last().at(0).value<QList<IComInterface *>>(), QList<IComInterface *>({&pad}));
}

void tst_DeviceManager::servicesMerge_data()
{
    QTest::addColumn<QJsonObject>("videoServices");
    QTest::addColumn<QJsonObject>("gamepadServices");
    QTest::addColumn<QJsonArray>("merged");

    const QJsonObject zoom {{"name", "zoom"}};
    // Equal references from two providers are both kept; merging does not remove duplicates.
    QTest::newRow("same reference twice") << QJsonObject {{"ref", QJsonArray {zoom}}}
                                          << QJsonObject {{"ref", QJsonArray {zoom}}} << QJsonArray {zoom, zoom};
    QTest::newRow("a provider without ref")
        << QJsonObject {{"ref", QJsonArray {zoom, "text"}}} << QJsonObject() << QJsonArray {zoom, "text"};
    QTest::newRow("null ref") << QJsonObject {{"ref", QJsonValue::Null}} << QJsonObject {{"ref", QJsonArray {zoom}}}
                              << QJsonArray {zoom};
    // A "ref" that is not an array counts as a single entry, so an object and the number 7 give an
    // array of two.
    QTest::newRow("ref of other kinds") << QJsonObject {{"ref", zoom}} << QJsonObject {{"ref", 7}}
                                        << QJsonArray {zoom, 7};
}

void tst_DeviceManager::servicesMerge()
{
    QFETCH(QJsonObject, videoServices);
    QFETCH(QJsonObject, gamepadServices);
    QFETCH(QJsonArray, merged);

    DeviceManager *manager = DeviceManager::instance();
    IComInterfaceModelProvider *video = providerOf(manager, "Video");
    IComInterfaceModelProvider *gamepad = providerOf(manager, "Gamepad");
    video->setProperty("servicesJson", videoServices);
    gamepad->setProperty("servicesJson", gamepadServices);

    // The signal's argument is empty on purpose: the merged list has to come from what both
    // providers report, not from what the signal carries.
    Q_EMIT gamepad->servicesChanged({});

    // Both providers must receive the result, including the one that did not ask for it. The
    // entries are compared sorted, as the order of the providers is left open.
    for (IComInterfaceModelProvider *provider : {video, gamepad}) {
        const QJsonObject received = provider->property("receivedServices").toJsonObject();
        QCOMPARE(received.keys(), QStringList({"ref"}));
        QCOMPARE(sortedCompact(received.value("ref").toArray()), sortedCompact(merged));
    }
}

// The tests create widgets and delegates, so they need the full application object that this macro
// sets up.
QTEST_MAIN(tst_DeviceManager)
#include "tst_devicemanager.moc"
