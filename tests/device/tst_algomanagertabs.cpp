/*
 * Drives AlgoManagerTabs against a test peer and checks both what the widgets show and what
 * requests the peer received. A Bench writes the served managers to a file, starts the peer,
 * points the tabs at it and, for the default set, waits until both forms hold the device's values.
 * The tests then act through buttons and menu entries, and answer prompts through a handler set on
 * TuningPrompts. The presets file, the settings and the environment are shared by the tests, so
 * cleanup() resets them after each one.
 */
#include "logcapture.h"
#include "rosbridgepeerprocess.h"
#include "scratchdisk.h"
#include "screenshotpath.h"

#include <device/schemaform/jsonschemaform.h>
#include <device/tuning/algomanagertabs.h>
#include <device/tuning/algopresetstore.h>
#include <device/tuning/tuningprompts.h>

#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>
#include <QToolButton>

#include <memory>

namespace {

// Upper bound in milliseconds. The waits end as soon as their condition holds, so a large value
// costs time only when something fails.
constexpr int waitMs = 30000;

// Text that does not parse, or whose top level is no object, gives an empty object.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// A missing file and one without a JSON object both give an empty object, so where absence itself
// matters a test asks QFile::exists().
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// QSaveFile puts the bytes in place only at commit(), so a failed write leaves a former file as it
// was. The folder must exist already, hence the mkpath() calls in the preset tests.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// loaded() waits for this mode, and the export test finds its spin box by the gain of 3.5, so
// changing either value means changing those places too.
const QJsonObject trackerConfig = parse(R"({"mode":"track","gain":3.5,"enabled":true,"source":{"channel":2},
    "unseen":{"kept":true}})");
// The stabiliser's schema declares only gain, so "kept" can come back in the form's value only if
// the form carries unknown members along.
const QJsonObject stabiliserConfig = parse(R"({"gain":1.5,"kept":"x"})");

// Two nodes: /camera0 with an algorithm manager whose second class serves a
// schema that is no object, /camera1 with a stabilisation manager; a
// manager four segments deep that makes no page.
QJsonObject servedManagers()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/tracker_schema.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject tracker = QJsonDocument::fromJson(file.readAll()).object();
    // A single number property, so that findChild() can pick the gain editor by its type alone.
    const QJsonObject stabiliser = parse(R"({"type":"object","properties":{"gain":{"type":"number","title":"Gain"}}})");
    // The outer keys join the node's name and the manager's. Below them each class holds the
    // schema and the configuration served for it.
    return {
        {"/camera0/AlgoManager",
         QJsonObject {{"Tracker", QJsonObject {{"schema", tracker}, {"config", trackerConfig}}},
                      {"Broken", QJsonObject {{"schema", QJsonArray {1, 2}}, {"config", QJsonObject()}}}}},
        {"/camera1/StabManager",
         QJsonObject {{"Stabiliser", QJsonObject {{"schema", stabiliser}, {"config", stabiliserConfig}}}}},
        {"/ns/camera0/AlgoManager",
         QJsonObject {{"Deep", QJsonObject {{"schema", stabiliser}, {"config", QJsonObject()}}}}},
    };
}

QStringList itemTexts(const QToolBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// A null widget gives an empty list, so the result of tabsOf() can be passed straight in while a
// QTRY comparison is still waiting for the page.
QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        texts.append(tabs->tabText(i));
    return texts;
}

// Null when no page has this exact text, which form() and tabTexts() take as a page not built yet.
QTabWidget *tabsOf(const QToolBox *box, const QString &node)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == node)
            return box->widget(i)->findChild<QTabWidget *>();
    }
    return nullptr;
}

// Matches the full service name, such as /camera0/AlgoManager/get_config. Tests take the size
// before an action and compare it afterwards, so earlier requests do not disturb them.
QList<QJsonObject> requestsTo(const RosBridgePeerProcess &peer, const QString &service)
{
    QList<QJsonObject> found;
    for (const QJsonObject &request : peer.requests()) {
        if (request.value(QStringLiteral("service")).toString() == service)
            found.append(request);
    }
    return found;
}

// Separators come out as "--", so comparing the list checks the grouping as well as the order. A
// submenu shows as its title only.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

// Searches the menu's own entries, not its submenus. That keeps the two uses of a preset's name
// apart: "night" in the presets menu applies it, "night" in the removal submenu deletes it. Null
// when nothing matches.
QAction *action(const QMenu *menu, const QString &text)
{
    for (QAction *candidate : menu->actions()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Receives the URLs the tabs ask the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // Invoked by name through the meta-object system, so it has to stay a slot that takes one
    // QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

// Tabs pointed at a stand-in of their own, built and loaded.
struct Bench
{
    // Members are destroyed in reverse order: the tabs go first, while the peer and the folder
    // with its services file still exist.
    QTemporaryDir dir;
    RosBridgePeerProcess peer {QStringLiteral(TEST_DATA_DIR "/rosgraph.json")};
    std::unique_ptr<AlgoManagerTabs> tabs = std::make_unique<AlgoManagerTabs>();

    QToolBox *toolBox() const { return tabs->findChild<QToolBox *>(); }

    // False when the services file cannot be written, the peer does not start or the forms do not
    // fill in time. With a set other than the default it returns as soon as the address is set,
    // and the caller waits for the pages it expects.
    bool start(const QJsonObject &served = servedManagers())
    {
        const QString services = dir.filePath(QStringLiteral("services.json"));
        if (!writeBytes(services, QJsonDocument(served).toJson()))
            return false;
        peer.setServicesFile(services);
        if (!peer.start()) {
            qWarning().noquote() << peer.errorText();
            return false;
        }
        tabs->setBoardIp(peer.host());
        if (served != servedManagers())
            return true;
        // The two form checks must come before loaded(), which dereferences both forms.
        return QTest::qWaitFor([this] { return trackerForm() && stabiliserForm() && loaded(); }, waitMs);
    }

    // Both forms hold what the device sent: each class's configuration was
    // read after its form was made.
    bool loaded() const
    {
        // Needs both forms to exist. An edited form fails this test: with the stabiliser's gain at
        // 4.25 it holds again only after 1.5 has been read from the device, which is how the
        // reconnection test recognises the rebuilt tabs.
        return trackerForm()->value().value("mode") == QJsonValue("track")
               && stabiliserForm()->value().value("gain") == QJsonValue(1.5);
    }

    // Looked up anew on each call, because the tabs can be built again and a form kept from before
    // may be gone. Null while the page, the tab or the form is missing.
    JsonSchemaForm *form(const QString &node, const QString &title) const
    {
        // Hides the member of the same name: below, this is the node's tab widget and not the
        // AlgoManagerTabs.
        QTabWidget *tabs = tabsOf(toolBox(), node);
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            if (tabs->tabText(i) == title)
                return tabs->widget(i)->findChild<JsonSchemaForm *>();
        }
        return nullptr;
    }
    JsonSchemaForm *trackerForm() const { return form("/camera0", "[AlgoManager] Tracker"); }
    JsonSchemaForm *stabiliserForm() const { return form("/camera1", "[StabManager] Stabiliser"); }

    // Searches from the form's parent, the page that also holds the buttons, so the button of the
    // same name on another tab is not picked.
    QToolButton *button(JsonSchemaForm *form, const QString &name) const
    {
        return form->parentWidget()->findChild<QToolButton *>(name);
    }

    // The presets menu of the tracker's tab as the operator opens it.
    QMenu *presetsMenu() const
    {
        QMenu *menu = button(trackerForm(), QStringLiteral("btnPresets"))->menu();
        // Emitted by hand, so the entries are brought up to date without a popup on the screen.
        // Tests call this again after a save to get the new list.
        Q_EMIT menu->aboutToShow();
        return menu;
    }

    int configReads() const { return int(requestsTo(peer, "/camera0/AlgoManager/get_config").size()); }
    // Counts the configurations the peer has accepted; a refused export adds none.
    int registrations() const { return int(peer.registered().size()); }
};

// Worked out on each call, since the path depends on the application names set in initTestCase()
// and on XDG_DATA_HOME, which the full disk test changes for a while.
QString presetsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("algo_presets.json");
}

} // namespace

// The private slots are run by Qt Test in the order declared. managers_data() supplies the rows
// for managers(), and cleanup() runs after each row as well as after each test.
class TestAlgoManagerTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void managers_data();
    void managers();
    void onePagePerNodeAndOneTabPerClass();
    void exportSendsTheFormsValue();
    void refusedExportKeepsTheEdits();
    void boardThatVanishesAndComesBack();
    void namesFromTheDeviceAreNoMarkup();
    void presetsSavedAppliedAndDeleted();
    void presetOfTheOlderLayout();
    void presetsFileThatDoesNotParseIsKeptAside();
    void presetOnAFullDisk();
    void presetsFolderOpens();
};

void TestAlgoManagerTabs::initTestCase()
{
    // Both names enter the presets path and the place where QSettings stores its values, so they
    // are set before a test touches either.
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
}

void TestAlgoManagerTabs::cleanup()
{
    // The handlers capture locals of the test by reference, and those are gone by now, so the
    // handler must not outlive the test.
    TuningPrompts::setHandler({});
    QFile::remove(presetsFile());
    // A list left here would win over the environment variable in the next row of managers().
    QSettings().remove(QStringLiteral("AlgoManagerTabs"));
    qunsetenv("ALGOTABS_MANAGERS");
}

void TestAlgoManagerTabs::managers_data()
{
    // A null variable leaves the environment alone and an invalid QVariant writes no setting, so a
    // row can tell "not set" from "set but empty".
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QVariant>("settings");
    QTest::addColumn<QStringList>("expected");

    const QStringList defaults {"AlgoManager", "StabManager", "RenderImage"};
    QTest::newRow("default") << QByteArray() << QVariant() << defaults;
    // The value is split at commas, the parts are trimmed and the empty ones dropped, which leaves
    // one name out of five parts.
    QTest::newRow("variable with blanks and empty parts")
        << QByteArray(" ,, StabManager , ,") << QVariant() << QStringList {"StabManager"};
    // Nothing is left after trimming, which counts as no variable at all: the defaults apply.
    QTest::newRow("variable of blanks only") << QByteArray("   ") << QVariant() << defaults;
    // The settings list is tidied as well: the second "Stab" and the empty entry vanish, so a
    // single manager is asked.
    QTest::newRow("settings win over the variable")
        << QByteArray("Other") << QVariant(QStringList {"Stab", "Stab", ""}) << QStringList {"Stab"};
    QTest::newRow("empty settings leave the variable")
        << QByteArray("Other, Third") << QVariant(QStringList()) << QStringList {"Other", "Third"};
}

// With no server to reach, the fallback page asks every configured manager,
// and each one's failure is logged.
void TestAlgoManagerTabs::managers()
{
    QFETCH(QByteArray, variable);
    QFETCH(QVariant, settings);
    QFETCH(QStringList, expected);
    if (!variable.isNull())
        qputenv("ALGOTABS_MANAGERS", variable);
    if (settings.isValid())
        QSettings().setValue(QStringLiteral("AlgoManagerTabs/managers"), settings);

    // Created before the tabs, so that messages logged during their construction are captured too.
    LogCapture log;
    AlgoManagerTabs tabs;
    tabs.setBoardIp(QString());
    const QString prefix = QStringLiteral("[AlgoManagerTabs] list_available_plugins error: /camera0 ");
    // One failure is logged per manager asked, so the count to reach is the number of names
    // expected: three for the defaults, one for the row with "Stab" twice.
    QTRY_COMPARE_WITH_TIMEOUT(log.count(prefix), int(expected.size()), waitMs);
    QStringList asked;
    for (const QString &message : log.messages()) {
        // The manager's name follows the prefix and ends at the next blank: "StabManager rosbridge
        // not connected" gives "StabManager".
        if (message.startsWith(prefix))
            asked.append(message.mid(prefix.size()).section(QLatin1Char(' '), 0, 0));
    }
    // Both lists are sorted, as the order in which the failures arrive is not under test.
    asked.sort();
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(asked, sorted);
    QVERIFY(log.contains(prefix + expected.first() + QStringLiteral(" rosbridge not connected")));
    QCOMPARE(itemTexts(tabs.findChild<QToolBox *>()), QStringList {"/camera0"});
    // The page stays although no manager answered; it just has no tabs.
    QCOMPARE(tabsOf(tabs.findChild<QToolBox *>(), "/camera0")->count(), 0);
}

void TestAlgoManagerTabs::onePagePerNodeAndOneTabPerClass()
{
    LogCapture log;
    Bench bench;
    QVERIFY(bench.start());
    QCOMPARE(itemTexts(bench.toolBox()), QStringList({"/camera0", "/camera1"}));
    // The class whose schema is no object loses its tab.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains("[AlgoManagerTabs] get_config_schema absent/invalid for /camera0 "
                                          "AlgoManager Broken :"),
                             waitMs);
    // start() waits only for the two good forms, so the tab of the broken class may still be there
    // when it returns.
    QTRY_COMPARE_WITH_TIMEOUT(tabTexts(tabsOf(bench.toolBox(), "/camera0")), QStringList {"[AlgoManager] Tracker"},
                              waitMs);
    QCOMPARE(tabTexts(tabsOf(bench.toolBox(), "/camera1")), QStringList {"[StabManager] Stabiliser"});

    // Each node is asked only for the managers it has.
    for (const char *service :
         {"/camera0/AlgoManager/list_available_plugins", "/camera1/StabManager/list_available_plugins"})
        QVERIFY2(!requestsTo(bench.peer, QString::fromLatin1(service)).isEmpty(), service);
    // The first two pair a node with a manager that only the other one has. The third is the deep
    // manager, which must not be asked either, not merely go without a page.
    for (const char *service :
         {"/camera0/StabManager/list_available_plugins", "/camera1/AlgoManager/list_available_plugins",
          "/ns/camera0/AlgoManager/list_available_plugins"})
        QVERIFY2(requestsTo(bench.peer, QString::fromLatin1(service)).isEmpty(), service);

    // The form shows the device's configuration, and keeps what it does not
    // show.
    QCOMPARE(bench.trackerForm()->value().value("gain").toDouble(), 3.5);
    QCOMPARE(bench.trackerForm()->value().value("unseen").toObject(), parse(R"({"kept":true})"));
    // Comparing the whole object covers "kept" too, which has no editor in this form.
    QCOMPARE(bench.stabiliserForm()->value(), stabiliserConfig);
    QWidget *page = bench.trackerForm()->parentWidget();
    QVERIFY(page->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly));
    QStringList headers;
    // Direct children only: labels inside the form lie deeper and would mix the field titles with
    // the page's header.
    for (const QLabel *label : page->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        headers.append(label->text());
    QVERIFY2(headers.contains(QStringLiteral("/camera0 · AlgoManager/Tracker")), qPrintable(headers.join('|')));
    QToolButton *exporter = bench.button(bench.trackerForm(), "btnExport");
    QCOMPARE(exporter->text(), QStringLiteral("Exporter"));
    QCOMPARE(exporter->toolTip(), QStringLiteral("Enregistrer la configuration sur le device (/camera0)"));
    QCOMPARE(bench.button(bench.trackerForm(), "btnPresets")->text(), QStringLiteral("Presets ▾"));

    bench.tabs->resize(900, 640);
    bench.tabs->grab().save(screenshotPath(QStringLiteral("algomanagertabs.png")));

    // The same address again builds everything again, from a new hub.
    const int reads = bench.configReads();
    bench.tabs->setBoardIp(bench.peer.host());
    // The old forms already satisfy loaded(), so the read count has to rise as well to show that
    // the device was asked again.
    QTRY_VERIFY_WITH_TIMEOUT(bench.configReads() > reads && bench.trackerForm() && bench.loaded(), waitMs);
    QCOMPARE(itemTexts(bench.toolBox()), QStringList({"/camera0", "/camera1"}));
}

void TestAlgoManagerTabs::exportSendsTheFormsValue()
{
    Bench bench;
    QVERIFY(bench.start());
    JsonSchemaForm *form = bench.trackerForm();
    QDoubleSpinBox *gain = nullptr;
    // The spin boxes are told apart by value: the one at 3.5 shows the gain from trackerConfig.
    // The check after the loop stops the test if none does.
    for (QDoubleSpinBox *spin : form->findChildren<QDoubleSpinBox *>()) {
        if (spin->value() == 3.5)
            gain = spin;
    }
    QVERIFY(gain);
    gain->setValue(7.5);
    // Taken before the click, since the form is refilled from the device after the export.
    const QJsonObject edited = form->value();
    QCOMPARE(edited.value("gain").toDouble(), 7.5);

    const int reads = bench.configReads();
    bench.button(form, "btnExport")->click();
    QVERIFY(bench.peer.waitForEvents(QStringLiteral("registered"), 1));
    const QJsonObject registered = bench.peer.registered().first();
    QCOMPARE(registered.value("service").toString(), QStringLiteral("/camera0/AlgoManager/register_config"));
    QCOMPARE(registered.value("algo_class").toString(), QStringLiteral("Tracker"));
    QCOMPARE(registered.value("config").toObject(), edited);
    // The form is then read again from the device, which now holds the edit.
    QTRY_VERIFY_WITH_TIMEOUT(bench.configReads() == reads + 1, waitMs);
    // The edit has made the round trip through the peer, so equality here also shows that members
    // without an editor were sent and came back.
    QTRY_COMPARE_WITH_TIMEOUT(bench.trackerForm()->value(), edited, waitMs);
}

void TestAlgoManagerTabs::refusedExportKeepsTheEdits()
{
    LogCapture log;
    Bench bench;
    QVERIFY(bench.start());
    // In force before the click, so that the very first export is refused.
    QVERIFY(bench.peer.refuse(QStringLiteral("/camera1/StabManager/register_config")));
    JsonSchemaForm *form = bench.stabiliserForm();
    auto *gain = form->findChild<QDoubleSpinBox *>();
    QVERIFY(gain);
    gain->setValue(4.25);
    // Counted right before the click, so that a read caused by the refused export would show as a
    // difference.
    const int reads = int(requestsTo(bench.peer, "/camera1/StabManager/get_config").size());
    bench.button(form, "btnExport")->click();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains("[AlgoManagerTabs] register_config error: /camera1 StabManager Stabiliser "
                                          "service call failed"),
                             waitMs);
    // Nothing is read back: the operator's values stay.
    QVERIFY(bench.peer.accept(QStringLiteral("/camera1/StabManager/register_config")));
    QCOMPARE(int(requestsTo(bench.peer, "/camera1/StabManager/get_config").size()), reads);
    QCOMPARE(form->value().value("gain").toDouble(), 4.25);
    QCOMPARE(bench.registrations(), 0);
}

// While the onboard computer is away the tabs keep what they show and an
// export fails at once; once it is back, the tabs are built again from it.
void TestAlgoManagerTabs::boardThatVanishesAndComesBack()
{
    LogCapture log;
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(bench.peer.stopListening());
    // The edit serves two checks: it must survive the loss of the link, and it keeps loaded()
    // false until the tabs have been filled again.
    auto *gain = bench.stabiliserForm()->findChild<QDoubleSpinBox *>();
    QVERIFY(gain);
    gain->setValue(4.25);
    const QString failed = QStringLiteral(
        "[AlgoManagerTabs] register_config error: /camera1 StabManager Stabiliser "
        "rosbridge not connected");
    // The link notices the loss on its own, and the exports that go out
    // meanwhile end at once rather than after the time-out.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Clicks again in each round, because an export sent before the loss is noticed may
            // fail with another text. The inner wait gives each click up to a second to produce
            // the expected message.
            bench.button(bench.stabiliserForm(), "btnExport")->click();
            return QTest::qWaitFor([&] { return log.contains(failed); }, 1000);
        },
        waitMs));
    QCOMPARE(bench.stabiliserForm()->value().value("gain").toDouble(), 4.25);
    QCOMPARE(itemTexts(bench.toolBox()), QStringList({"/camera0", "/camera1"}));

    const int reads = bench.configReads();
    QVERIFY(bench.peer.startListening());
    // All three conditions beside the read count matter: the forms can be missing for a moment
    // during the rebuild, and their values arrive later than the forms.
    QTRY_VERIFY_WITH_TIMEOUT(
        bench.configReads() > reads && bench.trackerForm() && bench.stabiliserForm() && bench.loaded(), waitMs);
    QCOMPARE(itemTexts(bench.toolBox()), QStringList({"/camera0", "/camera1"}));
    // None of the exports tried while the peer was away is delivered after it returns.
    QCOMPARE(bench.registrations(), 0);
}

void TestAlgoManagerTabs::namesFromTheDeviceAreNoMarkup()
{
    // Shown as rich text, this name would lose its tags and turn italic; the ampersand checks
    // escaping separately from the angle brackets.
    const QString node = QStringLiteral("/<i>cam&0<i>");
    QJsonObject served = servedManagers();
    // The new node serves the same classes as /camera0, so the tab to look for has the same title.
    served.insert(node + QStringLiteral("/AlgoManager"), served.value("/camera0/AlgoManager"));
    Bench bench;
    QVERIFY(bench.start(served));
    // This set differs from the default, so start() has not waited for any form.
    QTRY_VERIFY_WITH_TIMEOUT(bench.form(node, "[AlgoManager] Tracker"), waitMs);
    QWidget *page = bench.form(node, "[AlgoManager] Tracker")->parentWidget();
    QLabel *header = page->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(header->text(), node + QStringLiteral(" · AlgoManager/Tracker"));
    QCOMPARE(header->textFormat(), Qt::PlainText);
    // Qt shows a tool tip that looks like markup as rich text, and this name does. The expected
    // text is therefore a paragraph with the name escaped, "&" as "&amp;", while the tool tip for
    // the plain /camera0 has no paragraph around it.
    QCOMPARE(page->findChild<QToolButton *>("btnExport")->toolTip(),
             QStringLiteral("<p>Enregistrer la configuration sur le device (/&lt;i&gt;cam&amp;0&lt;i&gt;)</p>"));
}

void TestAlgoManagerTabs::presetsSavedAppliedAndDeleted()
{
    // The separators and the missing removal entry checked below hold only when no presets exist
    // yet.
    QVERIFY(!QFile::exists(presetsFile()));
    Bench bench;
    QVERIFY(bench.start());
    QMenu *menu = bench.presetsMenu();
    const QString save = QStringLiteral("Enregistrer comme preset…");
    const QString reload = QStringLiteral("Recharger depuis le device");
    const QString folder = QStringLiteral("Ouvrir le dossier des presets");
    // With no presets the two separators stand side by side; the preset names go between them
    // later.
    QCOMPARE(actionTexts(menu), QStringList({save, reload, "--", "--", folder}));

    QList<TuningPrompts::Request> asked;
    QList<TuningPrompts::Reply> replies;
    // Records each request and answers it at once from the queue, so the checks can follow
    // trigger() directly. An exhausted queue gives a default Reply.
    TuningPrompts::setHandler([&](const TuningPrompts::Request &request, const TuningPrompts::Answer &answer) {
        asked.append(request);
        answer(replies.isEmpty() ? TuningPrompts::Reply() : replies.takeFirst());
    });

    // Saved under a name of the operator's.
    replies = {TuningPrompts::Reply(true, QStringLiteral("  night  "))};
    action(menu, save)->trigger();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().kind, TuningPrompts::Kind::TextInput);
    QCOMPARE(asked.first().title, QStringLiteral("Nom du preset"));
    QCOMPARE(asked.first().label, QStringLiteral("Nom du preset:"));
    QVERIFY2(QRegularExpression(QStringLiteral("^preset_\\d{8}_\\d{6}$")).match(asked.first().text).hasMatch(),
             qPrintable(asked.first().text));
    const QJsonObject saved = bench.trackerForm()->value();
    // The path in the file is node, manager, class and preset name. The blanks typed around
    // "night" are not part of the key.
    QCOMPARE(readJson(presetsFile()).value("presets")["/camera0"]["AlgoManager"]["Tracker"]["night"].toObject(), saved);
    menu = bench.presetsMenu();
    QCOMPARE(actionTexts(menu), QStringList({save, reload, "--", "night", "--", "Supprimer…", "--", folder}));

    // The same name again asks first; No writes nothing, Yes replaces.
    asked.clear();
    // Which spin box this is does not matter: one step of 1 makes the form differ from the saved
    // preset, so a replacement can be seen.
    auto *gain = bench.trackerForm()->findChildren<QDoubleSpinBox *>().first();
    gain->setValue(gain->value() + 1);
    // Consumed in order: the first reply answers the name prompt, the second the question whether
    // to replace.
    replies = {TuningPrompts::Reply(true, QStringLiteral("night")), TuningPrompts::Reply(QMessageBox::No)};
    action(menu, save)->trigger();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).kind, TuningPrompts::Kind::Question);
    QCOMPARE(asked.at(1).title, QStringLiteral("Remplacer ?"));
    QCOMPARE(asked.at(1).text, QStringLiteral("Le preset « night » existe déjà.\nLe remplacer ?"));
    QCOMPARE(readJson(presetsFile()).value("presets")["/camera0"]["AlgoManager"]["Tracker"]["night"].toObject(), saved);
    replies = {TuningPrompts::Reply(true, QStringLiteral("night")), TuningPrompts::Reply(QMessageBox::Yes)};
    action(menu, save)->trigger();
    const QJsonObject replaced = bench.trackerForm()->value();
    QVERIFY(replaced != saved);
    QCOMPARE(readJson(presetsFile()).value("presets")["/camera0"]["AlgoManager"]["Tracker"]["night"].toObject(),
             replaced);

    // A name of blanks, or a cancelled question, writes nothing.
    const QJsonObject before = readJson(presetsFile());
    replies = {TuningPrompts::Reply(true, QStringLiteral("   "))};
    action(menu, save)->trigger();
    // This reply carries a usable name but is not accepted, so the acceptance has to decide and
    // not the text.
    replies = {TuningPrompts::Reply(false, QStringLiteral("cancelled"))};
    action(menu, save)->trigger();
    QCOMPARE(readJson(presetsFile()), before);

    // Applying sends the preset to the device, then reads the form back.
    const int reads = bench.configReads();
    menu = bench.presetsMenu();
    action(menu, QStringLiteral("night"))->trigger();
    QVERIFY(bench.peer.waitForEvents(QStringLiteral("registered"), 1));
    QCOMPARE(bench.peer.registered().first().value("config").toObject(), replaced);
    // Reads back once, as after an export from the button.
    QTRY_VERIFY_WITH_TIMEOUT(bench.configReads() == reads + 1, waitMs);

    // Deleting the class's last preset leaves the node, empty.
    QMenu *removal = action(menu, QStringLiteral("Supprimer…"))->menu();
    QVERIFY(removal);
    action(removal, QStringLiteral("night"))->trigger();
    // The class and manager levels go together with their last preset.
    QCOMPARE(readJson(presetsFile()), parse(R"({"presets":{"/camera0":{}}})"));
    // The menu is not asked to show again here: its entries have to follow the deletion by
    // themselves.
    QTRY_COMPARE_WITH_TIMEOUT(actionTexts(menu), QStringList({save, reload, "--", "--", folder}), waitMs);
}

// A preset kept by an earlier version, without the manager level, is listed,
// applied and deleted; the file's other members survive every write.
void TestAlgoManagerTabs::presetOfTheOlderLayout()
{
    QDir().mkpath(QFileInfo(presetsFile()).path());
    // Here the class sits directly below the node, and "version" is a member the preset code has
    // to carry along.
    QVERIFY(writeBytes(presetsFile(),
                       R"({"version":3,"presets":{"/camera0":{"Tracker":{"old":{"mode":"scan","gain":1}}}}})"));
    Bench bench;
    QVERIFY(bench.start());
    QMenu *menu = bench.presetsMenu();
    QVERIFY(action(menu, QStringLiteral("old")));
    action(menu, QStringLiteral("old"))->trigger();
    QVERIFY(bench.peer.waitForEvents(QStringLiteral("registered"), 1));
    // The preset goes out exactly as stored: members the form holds besides, such as "enabled",
    // are not added to it.
    QCOMPARE(bench.peer.registered().first().value("config").toObject(), parse(R"({"mode":"scan","gain":1})"));

    TuningPrompts::setHandler([](const TuningPrompts::Request &, const TuningPrompts::Answer &answer) {
        answer(TuningPrompts::Reply(true, QStringLiteral("day")));
    });
    action(menu, QStringLiteral("Enregistrer comme preset…"))->trigger();
    QJsonObject file = readJson(presetsFile());
    QCOMPARE(file.value("version").toInt(), 3);
    // New presets are written with the manager level, while the old entry stays where it was and
    // is not moved.
    QVERIFY(file.value("presets")["/camera0"]["AlgoManager"]["Tracker"]["day"].isObject());
    QVERIFY(file.value("presets")["/camera0"]["Tracker"]["old"].isObject());

    menu = bench.presetsMenu();
    // One entry from each layout: "day" and "old".
    QCOMPARE(action(menu, QStringLiteral("Supprimer…"))->menu()->actions().size(), 2);
    action(action(menu, QStringLiteral("Supprimer…"))->menu(), QStringLiteral("old"))->trigger();
    file = readJson(presetsFile());
    QCOMPARE(file.value("version").toInt(), 3);
    // The class level directly below the node disappears with its last preset; the node stays, as
    // "day" still lies under its manager.
    QVERIFY(!file.value("presets")["/camera0"].toObject().contains("Tracker"));
    QVERIFY(file.value("presets")["/camera0"]["AlgoManager"]["Tracker"]["day"].isObject());
}

// What the operator had is never lost to a file that does not parse: it is
// kept aside before the new file replaces it.
void TestAlgoManagerTabs::presetsFileThatDoesNotParseIsKeptAside()
{
    QDir().mkpath(QFileInfo(presetsFile()).path());
    // Cut off in the middle of an object, as a broken write would leave it.
    const QByteArray damaged = R"({"presets":{"/camera0":{"AlgoManager":{"Tracker":{"dusk":{"gain":2)";
    QVERIFY(writeBytes(presetsFile(), damaged));
    Bench bench;
    QVERIFY(bench.start());
    QMenu *menu = bench.presetsMenu();
    // Nothing can be read from the damaged file, so there is no preset to delete and the entry is
    // absent.
    QVERIFY(!action(menu, QStringLiteral("Supprimer…")));
    TuningPrompts::setHandler([](const TuningPrompts::Request &, const TuningPrompts::Answer &answer) {
        answer(TuningPrompts::Reply(true, QStringLiteral("dawn")));
    });
    action(menu, QStringLiteral("Enregistrer comme preset…"))->trigger();
    QVERIFY(readJson(presetsFile()).value("presets")["/camera0"]["AlgoManager"]["Tracker"]["dawn"].isObject());
    const QStringList aside =
        QFileInfo(presetsFile()).dir().entryList({QStringLiteral("algo_presets.unreadable-*.json")});
    // Exactly one copy, made by the single save above.
    QCOMPARE(aside.size(), 1);
    QFile kept(QFileInfo(presetsFile()).dir().filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    // cleanup() removes only the presets file itself. A copy left behind would make the next run
    // find two.
    QVERIFY(kept.remove());
}

// A full disk: the operator is told, and the presets file is left whole.
void TestAlgoManagerTabs::presetOnAFullDisk()
{
    ScratchDisk disk(256 * 1024);
    // Without such a disk the case cannot be set up, so the test is skipped with the reason and
    // does not fail.
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // AppDataLocation follows this variable, so from here on presetsFile() lies on the scratch
    // disk.
    qputenv("XDG_DATA_HOME", QFile::encodeName(disk.path()));
    // Runs on an early return from a failed check too, and before cleanup(), which then works on
    // the usual path again.
    auto restore = qScopeGuard([&dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
    QDir().mkpath(QFileInfo(presetsFile()).path());
    const QByteArray existing = R"({"presets":{"/camera0":{"AlgoManager":{"Tracker":{"kept":{"gain":4}}}}}})";
    QVERIFY(writeBytes(presetsFile(), existing));

    Bench bench;
    QVERIFY(bench.start());
    // Filled last: the existing presets file and the loaded form have to be in place before the
    // space runs out.
    QVERIFY(disk.fill());
    QList<TuningPrompts::Request> asked;
    TuningPrompts::setHandler([&asked](const TuningPrompts::Request &request, const TuningPrompts::Answer &answer) {
        asked.append(request);
        // The first request asks for the name, the next one is the error message, which only needs
        // closing.
        answer(asked.size() == 1 ? TuningPrompts::Reply(true, QStringLiteral("full"))
                                 : TuningPrompts::Reply(QMessageBox::Ok));
    });
    // A long form value, so that it cannot fit where the filler left room.
    auto *name = bench.trackerForm()->findChildren<QLineEdit *>().first();
    // One byte per letter makes at least 65536 bytes of JSON for this field alone.
    name->setText(QString(64 * 1024, QLatin1Char('n')));
    QMenu *menu = bench.presetsMenu();
    action(menu, QStringLiteral("Enregistrer comme preset…"))->trigger();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).kind, TuningPrompts::Kind::Message);
    QCOMPARE(asked.at(1).icon, QMessageBox::Warning);
    QCOMPARE(asked.at(1).title, QStringLiteral("Erreur"));
    QCOMPARE(asked.at(1).text, QStringLiteral("Impossible d'enregistrer le preset."));
    QFile file(presetsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: a save that truncated the file before failing would show here.
    QCOMPARE(file.readAll(), existing);
}

void TestAlgoManagerTabs::presetsFolderOpens()
{
    OpenedUrls opened;
    // The handler keeps a plain pointer to the local object. The guard is declared after that
    // object and so unregisters it before it is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    Bench bench;
    QVERIFY(bench.start());
    // With the folder gone, the menu entry has to create it before asking the desktop to open it;
    // the last check looks for it on the disk.
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively());
    action(bench.presetsMenu(), QStringLiteral("Ouvrir le dossier des presets"))->trigger();
    QCOMPARE(opened.urls,
             QList<QUrl>({QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))}));
    QVERIFY(QFileInfo(opened.urls.first().toLocalFile()).isDir());
}

// Creates the application object the widgets need. The moc output follows because the classes with
// Q_OBJECT are defined in this source file.
QTEST_MAIN(TestAlgoManagerTabs)
#include "tst_algomanagertabs.moc"
