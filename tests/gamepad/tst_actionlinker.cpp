// The mapping tab as the operator uses it: a profile shown from the library's
// signal, an action clicked in the list, a played gamepad's input, and the
// mapping file checked on disk; and the configuration window's catalogue of
// callable references.
#include "fakejoystickbackend.h"

#include <scratchdisk.h>
#include <screenshotpath.h>
#include <testfiles.h>

#include <gamepad/config/actionlinker.h>
#include <gamepad/config/manetteconfigurationwidget.h>
#include <gamepad/devices/controlmanette.h>
#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/profiles/gamepaddefinder.h>
#include <gamepad/profiles/gamepadprofilestore.h>

#include <gamepad/actions/actiondesignerwidget.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Anything that is not a JSON object reads as an empty one, so a lookup in it gives an undefined
// value and the comparison fails rather than the program.
QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(TestFiles::read(path)).object();
}

QJsonArray parseArray(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// Two named actions: "zoom" with two tasks, "snap" with none.
QJsonArray namedActions()
{
    // The order matters: "zoom" with its tasks comes before the empty "Zoom", and the first
    // spelling is the one kept. Were the second to win, a mapping to it would have no tasks.
    return parseArray(R"([{"name": "zoom", "tasks": [{"ref": "setZoom", "args": {"v": 1}}, {"ref": "log"}]},
                          {"name": "Zoom"}, {"name": "snap"}, "loose", {"name": "  "}])");
}

// An overlay with one pastille per input key.
QJsonObject overlayWith(const QStringList &keys)
{
    // The overlay is built just for its JSON. Keys are placed from left to right at x = 40, 100,
    // 160 and so on, so six fit into the width of 400, the last at 340.
    InteractiveOverlay overlay;
    overlay.resize(400, 300);
    int x = 40;
    for (const QString &key : keys) {
        overlay.addPastille(QPoint(x, 60), key);
        x += 60;
    }
    return overlay.toJson();
}

} // namespace

class tst_ActionLinker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void listAndPanelFollowTheGamepad();
    void inputsThatAssign_data();
    void inputsThatAssign();
    void firstSaveWritesTheWholeFile();
    void pendingSaveIsKept_data();
    void pendingSaveIsKept();
    void refreshRewritesStoredBridges();
    void fullDiskKeepsTheFormerMapping_data();
    void fullDiskKeepsTheFormerMapping();
    void servicesMerge();
    void systemReferences_data();
    void systemReferences();
    void configurationWindow();

private:
    // Returns the id of a new profile folder. A null config leaves the member out of meta.json,
    // while a blank one is written as it is.
    QUuid makeProfile(const QString &config = {});
    void show(const QUuid &id, const QString &deviceName, const QStringList &keys);
    QListWidgetItem *item(const QString &text) const;

    std::unique_ptr<FakeJoystickBackend> m_backend;
    std::unique_ptr<ActionLinker> m_linker;
    // The folder that holds the profiles. It has to be the one the linker derives from the same
    // standard location, and is set again when a test moves that location.
    QString m_root;
};

void tst_ActionLinker::init()
{
    // The fake backend must exist and have its pad plugged before the manager looks for devices;
    // otherwise no gamepad would be there to bind.
    m_backend = std::make_unique<FakeJoystickBackend>();
    m_backend->plug(0, QStringLiteral("Pad One"), 0x045e, 0x028e);
    GamepadManager::instance()->discoverDevices();
    QCOMPARE(GamepadManager::instance()->gamepads().size(), 1);
    m_root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Gamepads");
    // Profiles left by an earlier test go before the linker is built, so that it starts from an
    // empty folder.
    QDir(m_root).removeRecursively();
    m_linker = std::make_unique<ActionLinker>();
    m_linker->resize(900, 500);
    m_linker->setExternalServices(namedActions());
    m_linker->show();
}

// Takes things down in the reverse order of init(): the linker uses the manager's gamepads, and
// the manager uses the backend. The manager is a singleton, so it is deleted here for the next
// init() to get a new one with its own backend.
void tst_ActionLinker::cleanup()
{
    m_linker.reset();
    delete GamepadManager::instance();
    m_backend.reset();
}

QUuid tst_ActionLinker::makeProfile(const QString &config)
{
    const QUuid id = QUuid::createUuid();
    const QString folder = m_root + QLatin1Char('/') + id.toString(QUuid::WithoutBraces);
    QDir().mkpath(folder);
    QJsonObject meta {{"type", "GamepadDefinderMeta"}, {"id", id.toString(QUuid::WithoutBraces)}};
    // isNull() and not isEmpty(): a test can pass a blank name and still have the member written.
    if (!config.isNull())
        meta.insert("config", config);
    TestFiles::write(folder + "/meta.json", QJsonDocument(meta).toJson());
    return id;
}

// Stands in for the library's signal. The gamepad is given by its device name, which is what links
// the profile to the plugged pad.
void tst_ActionLinker::show(const QUuid &id, const QString &deviceName, const QStringList &keys)
{
    m_linker->loadGamepadSnapshot(id, QStringLiteral("Profile"), deviceName, overlayWith(keys), {});
}

// MatchExactly respects letter case, so asking for "zoom" would not find an entry spelled "Zoom".
// Returns null when there is no such entry.
QListWidgetItem *tst_ActionLinker::item(const QString &text) const
{
    auto *list = m_linker->findChild<QListWidget *>(QStringLiteral("mappingActionsList"));
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void tst_ActionLinker::listAndPanelFollowTheGamepad()
{
    auto *list = m_linker->findChild<QListWidget *>(QStringLiteral("mappingActionsList"));
    auto *panel = m_linker->findChild<QWidget *>(QStringLiteral("mappingActionsPanel"));
    // Names differing in letter case give one entry; blank and loose ones none.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("zoom"));

    // The pad was plugged as "Pad One": the device name must match whatever its letter case.
    show(makeProfile(), QStringLiteral("pad one"), {QStringLiteral("but_1")});
    QVERIFY(panel->isVisible());
    Q_EMIT list->itemClicked(item(QStringLiteral("zoom")));
    QCOMPARE(m_linker->pendingAction(), QStringLiteral("zoom"));
    // The same action again cancels; a click elsewhere in the tab too.
    Q_EMIT list->itemClicked(item(QStringLiteral("zoom")));
    QVERIFY(m_linker->pendingAction().isEmpty());
    Q_EMIT list->itemClicked(item(QStringLiteral("snap")));
    // The point (5, 5) lies in the corner, away from the centre of the single pastille, which is
    // placed at (40, 60).
    QTest::mouseClick(m_linker->overlay(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_linker->pendingAction().isEmpty());

    // The gamepad unplugged: the panel goes and a pending mapping with it.
    Q_EMIT list->itemClicked(item(QStringLiteral("snap")));
    // Unplugging changes just the backend; the manager notices it at the next discovery, and the
    // panel follows from there.
    m_backend->unplug(0);
    GamepadManager::instance()->discoverDevices();
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(m_linker->pendingAction().isEmpty());

    // Without any action the list shows a single row that has no flags, so it can be neither
    // selected nor clicked as an action.
    m_linker->setExternalServices({});
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
}

// An axis assigns from 40 on in either direction, the limit included: 40 and -40 do, 39.9 does
// not. A button assigns when pressed, not when released, and an input without a pastille has
// nothing to be bound to.
void tst_ActionLinker::inputsThatAssign_data()
{
    QTest::addColumn<bool>("isAxis");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("assigned");
    QTest::newRow("axis at 40") << true << 1 << 40.0 << true;
    QTest::newRow("axis at -40") << true << 1 << -40.0 << true;
    QTest::newRow("axis at 39.9") << true << 1 << 39.9 << false;
    QTest::newRow("button press") << false << 3 << 1.0 << true;
    QTest::newRow("button release") << false << 3 << 0.0 << false;
    QTest::newRow("input without pastille") << false << 7 << 1.0 << false;
}

void tst_ActionLinker::inputsThatAssign()
{
    QFETCH(bool, isAxis);
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(bool, assigned);
    const QUuid id = makeProfile();
    show(id, QStringLiteral("Pad One"), {QStringLiteral("joy_1"), QStringLiteral("but_3")});
    auto *list = m_linker->findChild<QListWidget *>(QStringLiteral("mappingActionsList"));
    Q_EMIT list->itemClicked(item(QStringLiteral("zoom")));
    // Created after the action was chosen, so that any signal it records comes from the input
    // below.
    QSignalSpy dirty(m_linker->overlay(), &InteractiveOverlay::dirty);

    // The input comes from the bound gamepad itself.
    ControlManette *pad = GamepadManager::instance()->gamepads().first();
    if (isAxis)
        Q_EMIT pad->axisChanged(index, value);
    else
        Q_EMIT pad->buttonChanged(index, value > 0);

    // The overlay must change at once on an assignment, before any save, and must stay untouched
    // when the input is refused.
    QCOMPARE(!dirty.isEmpty(), assigned);
    const QString path = m_linker->mappingFilePath(id);
    if (assigned) {
        QVERIFY(m_linker->pendingAction().isEmpty());
        QTRY_VERIFY(QFile::exists(path));
        const QJsonArray bridges = readObject(path).value("bridges").toArray();
        QCOMPARE(bridges.size(), 1);
        // The key is made of the kind of input and its index: axis 1 gives "joy_1" and button 3
        // gives "but_3".
        QCOMPARE(bridges.at(0)["src"]["stringKey"].toString(),
                 QStringLiteral("%1_%2").arg(isAxis ? "joy" : "but").arg(index));
    } else {
        // Twice the save delay, so that a save started by mistake would have had time to write the
        // file.
        QTest::qWait(2 * ActionLinker::SaveDelayMs);
        QVERIFY(!QFile::exists(path));
    }
}

void tst_ActionLinker::firstSaveWritesTheWholeFile()
{
    // A "config" of blanks names the default file.
    const QUuid id = makeProfile(QStringLiteral("  "));
    show(id, QStringLiteral("Pad One"), {QStringLiteral("but_2"), QStringLiteral("but_5")});
    ControlManette *pad = GamepadManager::instance()->gamepads().first();
    // Counts how often the bound gamepad is given its rules again, which is expected once a save
    // has succeeded.
    QSignalSpy republished(pad, &IComInterface::noCodeAppChanged);
    auto *list = m_linker->findChild<QListWidget *>(QStringLiteral("mappingActionsList"));
    Q_EMIT list->itemClicked(item(QStringLiteral("zoom")));
    Q_EMIT pad->buttonChanged(2, true);
    Q_EMIT list->itemClicked(item(QStringLiteral("snap")));
    Q_EMIT pad->buttonChanged(5, true);

    const QString path = m_linker->mappingFilePath(id);
    QVERIFY(path.endsWith("/configActionGamepad.json"));
    // Both assignments fall within one save delay, so they end in one save and one republication.
    // The file is read right after this without waiting, so it must be complete by the time the
    // signal is sent.
    QTRY_COMPARE(republished.size(), 1);
    const QJsonObject file = readObject(path);
    // A missing member reads as undefined, which is not equal to an empty array: the first save
    // has to write all of these even though they are empty.
    for (const char *member : {"signals", "onStartup", "onClose", "timers"})
        QCOMPARE(file.value(member), QJsonValue(QJsonArray()));
    // Reduces each bridge to its action and destination, so that the rest of the bridge does not
    // matter here. QJsonObject sorts its keys, which is why "args" comes before "ref" in the
    // expected text. "snap" has no tasks and gets a single entry with "when" set to false.
    QJsonArray dst;
    for (const QJsonValue &bridge : file.value("bridges").toArray())
        dst.append(QJsonObject {{bridge["action"].toString(), bridge["dst"]}});
    QCOMPARE(QJsonDocument(dst).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"zoom":[{"args":{"v":1},"ref":"setZoom"},{"ref":"log"}]},{"snap":[{"when":false}]}])"));
}

void tst_ActionLinker::pendingSaveIsKept_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("another profile shown") << false;
    QTest::newRow("tab closed") << true;
}

void tst_ActionLinker::pendingSaveIsKept()
{
    QFETCH(bool, destroy);
    const QUuid first = makeProfile();
    show(first, QStringLiteral("Pad One"), {QStringLiteral("but_4")});
    auto *list = m_linker->findChild<QListWidget *>(QStringLiteral("mappingActionsList"));
    Q_EMIT list->itemClicked(item(QStringLiteral("zoom")));
    Q_EMIT GamepadManager::instance()->gamepads().first()->buttonChanged(4, true);
    // The path is fetched now because the linker may be gone when the file is checked.
    const QString path = m_linker->mappingFilePath(first);
    // Confirms that the save is still waiting; without this the checks below could pass on a file
    // that was written straight away.
    QVERIFY(!QFile::exists(path));

    // Within the quarter of a second the change waits for.
    const QUuid second = makeProfile();
    // Both ways must write the waiting change before they return: the file is checked next,
    // without running the event loop.
    if (destroy)
        m_linker.reset();
    else
        show(second, QStringLiteral("Pad One"), {QStringLiteral("but_4")});
    QVERIFY(QFile::exists(path));
    QCOMPARE(readObject(path).value("bridges").toArray().at(0)["action"].toString(), QStringLiteral("zoom"));
    if (!destroy) {
        // The waiting save belonged to the first profile. After the switch it must not run a
        // second time and write that mapping for the profile now shown.
        QTest::qWait(2 * ActionLinker::SaveDelayMs);
        QVERIFY(!QFile::exists(m_linker->mappingFilePath(second)));
    }
}

void tst_ActionLinker::refreshRewritesStoredBridges()
{
    const QUuid id = makeProfile(QStringLiteral("mine.json"));
    const QString path = m_root + QLatin1Char('/') + id.toString(QUuid::WithoutBraces) + "/mine.json";
    // The first bridge names no action, but its "ref" is the name of one: it gains "action" and
    // its destination becomes the two tasks of "zoom". The second knows its action, the third
    // matches none, and the 5 is no bridge at all.
    TestFiles::write(path, R"({"ref": [], "keep": 7, "bridges": [
        {"src": {"stringKey": "but_1"}, "dst": [{"ref": "zoom"}]},
        {"src": {"stringKey": "but_2"}, "action": "snap", "dst": [{"ref": "old"}]},
        {"src": {"stringKey": "but_3"}, "dst": [{"ref": "unknown"}]}, 5]})");
    // A folder without meta.json is no profile.
    QDir().mkpath(m_root + "/stray");
    TestFiles::write(m_root + "/stray/configActionGamepad.json", R"({"bridges": [{"dst": [{"ref": "zoom"}]}]})");

    // No profile was shown before this call: the mapping files are found from the profile folders
    // on disk.
    m_linker->refreshProfileBridges(namedActions());

    const QJsonObject file = readObject(path);
    // Members that the refresh does not deal with have to survive the rewriting of the file.
    QCOMPARE(file.value("keep").toInt(), 7);
    const QJsonArray bridges = file.value("bridges").toArray();
    QCOMPARE(bridges.at(0)["action"].toString(), QStringLiteral("zoom"));
    QCOMPARE(bridges.at(0)["dst"].toArray().size(), 2);
    // An action whose definition has no task keeps what was stored.
    QCOMPARE(bridges.at(1)["dst"].toArray(), parseArray(R"([{"ref": "old"}])"));
    QCOMPARE(bridges.at(2)["dst"].toArray(), parseArray(R"([{"ref": "unknown"}])"));
    // The entry that is no object keeps its place, so the positions of the bridges do not shift.
    QCOMPARE(bridges.at(3).toInt(), 5);
    QCOMPARE(readObject(m_root + "/stray/configActionGamepad.json")["bridges"][0]["dst"][0]["ref"].toString(),
             QStringLiteral("zoom"));
    QVERIFY(!readObject(m_root + "/stray/configActionGamepad.json")["bridges"][0].toObject().contains("action"));
}

void tst_ActionLinker::fullDiskKeepsTheFormerMapping_data()
{
    QTest::addColumn<bool>("closedAtOnce");
    QTest::newRow("tab closed before the save") << true;
    QTest::newRow("saved on its timer") << false;
}

void tst_ActionLinker::fullDiskKeepsTheFormerMapping()
{
    QFETCH(bool, closedAtOnce);
    // A disk of 2 MiB (2097152 bytes) of its own, so that filling it leaves the real data folder
    // alone. The test is skipped where such a disk cannot be set up.
    ScratchDisk disk(2 * 1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    // Runs on every way out, a failed QVERIFY included. It is declared after the disk and so
    // destroyed before it: the location points back to its former place before the disk goes.
    auto restore = qScopeGuard([home] { qputenv("XDG_DATA_HOME", home); });
    qputenv("XDG_DATA_HOME", disk.path().toUtf8());
    // The linker from init() belongs to the former location, so it is closed and a new one built
    // once the variable points to the disk.
    m_linker.reset();
    m_root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Gamepads");
    // Makes sure that the redirection took effect; otherwise the files below would land in the
    // usual data folder and the full disk would have no influence.
    QVERIFY(m_root.startsWith(disk.path()));
    m_linker = std::make_unique<ActionLinker>();
    m_linker->setExternalServices(namedActions());

    const QUuid id = makeProfile();
    const QString path = m_linker->mappingFilePath(id);
    const QByteArray former = R"({"bridges": [{"src": {"stringKey": "but_6"}, "dst": [{"ref": "kept"}]}]})";
    QVERIFY(TestFiles::write(path, former));
    show(id, QStringLiteral("Pad One"), {QStringLiteral("but_6")});
    ControlManette *pad = GamepadManager::instance()->gamepads().first();
    QSignalSpy republished(pad, &IComInterface::noCodeAppChanged);
    auto *list = m_linker->findChild<QListWidget *>(QStringLiteral("mappingActionsList"));
    Q_EMIT list->itemClicked(item(QStringLiteral("zoom")));
    Q_EMIT pad->buttonChanged(6, true);
    // Filled after the former mapping is stored and the change is made, but before the event loop
    // runs again: the waiting save is the first write to meet the full disk.
    QVERIFY(disk.fill());

    // Closing the tab writes the waiting save at once; else it runs on its
    // timer. It fails, says so, and the host keeps the former rules.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ActionLinker\\] mapping save failed:")));
    if (!closedAtOnce) {
        // The pastille shows the binding: the tab tells the operator it was
        // not kept.
        auto *hint = m_linker->findChild<QLabel *>(QStringLiteral("mappingActionsHint"));
        QTRY_VERIFY(hint->text().contains(path));
    }
    // In the "closed at once" row this is where the save is attempted; in the other row it has
    // already failed.
    m_linker.reset();
    // Compared byte by byte: a failed save may neither shorten nor replace the file that was
    // there.
    QCOMPARE(TestFiles::read(path), former);
    QCOMPARE(republished.size(), 0);
}

void tst_ActionLinker::servicesMerge()
{
    // The host's entry comes first and wins: " zoom " is the same name once trimmed and compared
    // without letter case. The string "tilt" repeats "Tilt" in the same way and is dropped.
    // Entries without a name cannot be compared by it, so both are kept.
    const QJsonArray host = parseArray(R"([{"name": "Zoom", "from": "host"}])");
    const QJsonArray system = parseArray(
        R"([{"name": " zoom "}, {"name": "Tilt"}, "tilt", {"params": []}, {"params": [1]}])");
    QCOMPARE(ManetteConfigurationWidget::mergeServices(host, system),
             parseArray(R"([{"name": "Zoom", "from": "host"}, {"name": "Tilt"}, {"params": []}, {"params": [1]}])"));
}

// The list may be the document itself or sit under "services", "ref" or "refs", and its entries
// may be plain strings. With both "ref" and "refs" present, the first is taken; a document without
// a list, or one that is not JSON, gives an empty array.
void tst_ActionLinker::systemReferences_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("array") << QByteArray(R"([{"name": "a"}])") << QByteArray(R"([{"name":"a"}])");
    QTest::newRow("services ref") << QByteArray(R"({"services": {"ref": ["s"]}})") << QByteArray(R"(["s"])");
    QTest::newRow("refs") << QByteArray(R"({"refs": ["r"]})") << QByteArray(R"(["r"])");
    QTest::newRow("ref wins over refs") << QByteArray(R"({"ref": ["a"], "refs": ["r"]})") << QByteArray(R"(["a"])");
    QTest::newRow("none") << QByteArray(R"({"bridges": []})") << QByteArray("[]");
    QTest::newRow("not JSON") << QByteArray("{oops") << QByteArray("[]");
}

void tst_ActionLinker::systemReferences()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, expected);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                         + "/system/systemConfig.json";
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A new time each row, so that the cache reads the file again.
    static int row = 0;
    // The counter is static and so keeps its value from row to row: the rows get times of 10, 20,
    // 30 seconds ahead and so on, which differ even when the rows run within the same second.
    const QDateTime time = QDateTime::currentDateTime().addSecs(++row * 10);
    // The time is set after the writing, since writing would change it again. A failed check
    // returns from the lambda alone, not from the test.
    const auto writeAt = [&](const QByteArray &bytes) {
        QVERIFY(TestFiles::write(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    writeAt(document);
    QCOMPARE(ManetteConfigurationWidget::locateSystemConfig(), QDir::cleanPath(path));
    const auto loaded = [] {
        return QJsonDocument(ManetteConfigurationWidget::loadSystemServices()).toJson(QJsonDocument::Compact);
    };
    QCOMPARE(loaded(), expected);
    // Other bytes under the same time: the file is not read again.
    if (expected != "[]") {
        writeAt(R"(["changed"])");
        QCOMPARE(loaded(), expected);
    }
    // With the file removed, the search must come back empty instead of returning the path it
    // found before.
    QFile::remove(path);
    QVERIFY(ManetteConfigurationWidget::locateSystemConfig().isEmpty());
}

void tst_ActionLinker::configurationWindow()
{
    // The window brings a linker of its own, so the one from init() is closed first and does not
    // act on the same files and gamepad.
    m_linker.reset();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_root);
    // Written before the window is built, because the designer reads its actions during
    // construction.
    TestFiles::write(m_root + "/actions.json",
                     R"({"ref": [{"name": "Zoom avant", "tasks": [{"ref": "setZoom", "args": {"v": 2}}]}]})");
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(70, 90, 110));
    QVERIFY(picture.save(data + "/pad.png"));
    GamepadProfileStore store;
    GamepadProfile profile;
    QString error;
    // The profile names the device "Pad One", the one plugged in init(), so the window can show it
    // as connected.
    QVERIFY2(store.create("Pad", data + "/pad.png", "Pad One", overlayWith({"but_1", "joy_0"}), profile, &error),
             qPrintable(error));

    ManetteConfigurationWidget window;
    window.resize(1023, 772);
    // The host's services come as an object with a "ref" list, not as a bare array.
    window.setServices(QJsonObject {{"ref", parseArray(R"([{"name": "setZoom"}])")}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTabWidget *tabs = window.tabs();
    QCOMPARE(tabs->count(), 3);
    // The library's list holds its tiles whole: none is cut, nothing scrolls
    // sideways, whatever the window's style sheet adds around the list.
    auto *library = tabs->widget(0)->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QTRY_VERIFY(library->viewport()->rect().contains(library->visualItemRect(library->item(0)))
                && !library->horizontalScrollBar()->isVisible());
    QCOMPARE(tabs->tabText(1), QStringLiteral("Mapping"));
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("ManageGamepade"));
    // The linker's catalogue is the designer's named actions, and it shows
    // the library's profile with its gamepad connected.
    QCOMPARE(window.linker()->externalServices(), window.designer()->actions());
    QCOMPARE(window.linker()->externalServices().at(0)["name"].toString(), QStringLiteral("Zoom avant"));
    tabs->setCurrentIndex(1);
    auto *panel = window.linker()->findChild<QWidget *>(QStringLiteral("mappingActionsPanel"));
    QTRY_VERIFY(panel->isVisible());

    // A new named action reaches the mapping list.
    QVERIFY(QMetaObject::invokeMethod(window.designer(), "onAddAction"));
    QTRY_COMPARE(window.linker()->externalServices().size(), 2);

    const QStringList names {"gamepad-configuration-library", "gamepad-configuration-mapping",
                             "gamepad-configuration-designer"};
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        // Lets the pending layout and show events of the new tab run before the picture is taken.
        // The file names follow the order of the tabs.
        QCoreApplication::processEvents();
        QVERIFY(window.grab().save(screenshotPath(names.at(tab) + ".png")));
    }
}

QTEST_MAIN(tst_ActionLinker)
#include "tst_actionlinker.moc"
