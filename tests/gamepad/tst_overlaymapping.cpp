/*
 * Checks how an overlay's nodes become a gamepad mapping and back: parameter substitution and
 * catalogue lookup first, then building bridges, loading them, and the menu commands that read and
 * write JSON files. init() gives each test and each data row a new overlay holding
 * mappingCatalogue, and addNode() puts nodes on it whose boxes supply the calls. The temporary
 * folder is the current directory during a test and lives as long as the test object, so files
 * written by one test are still there for the next. File dialogs and message boxes are answered by
 * a lambda passed to Answers, which also records what was asked.
 */
#include "overlaytestkit.h"

#include <gamepad/actions/actiontoolbox.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/overlay/overlaymapping.h>
#include <gamepad/overlay/toucharea.h>

#include <logcapture.h>
#include <scratchdisk.h>

#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace OverlayTestKit;

namespace {

// Broken JSON gives an empty object rather than an error, so a typo in a literal shows up as a
// failed comparison or, where {} is expected, not at all. array() behaves the same way.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QJsonArray array(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).array();
}

// A QJsonDocument holds an array or an object, so a lone value is wrapped in brackets and taken
// out again: 2.5 is parsed as [2.5]. Empty input gives an undefined value.
QJsonValue value(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").array().at(0);
}

// Replaces a file that already exists. A short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array; tests that care about the difference
// check QFile::exists().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalogue of the mapping cases: parameters named in other letter cases
// than the tasks use them, an entry with only items, and one with nothing.
const QByteArray mappingCatalogue = R"([
    {"name": "zoomTo", "params": [{"name": "Speed", "preferredType": "int"}],
     "tasks": [{"prop": "label.text", "value": "param:speed"}, 7]},
    {"name": "listed", "items": [{"method": "AM.nothing", "when": "PARAM: Speed "}]},
    {"name": "hollow"},
    {"name": "NONE"}
])";

} // namespace

// QtTest runs init() before and cleanup() after each test function, and again for each row of a
// data table.
class tst_OverlayMapping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the suffix;
    // QtTest pairs them by name, so both have to be renamed together.
    void substitution_data();
    void substitution();
    void catalogueHelpers();
    void normalizedCall_data();
    void normalizedCall();
    void bridges_data();
    void bridges();
    void bridgeKeys_data();
    void bridgeKeys();
    void loadingAMapping();
    void loadingWithoutBridges();
    void mappingCatalogueMerge();
    void mappingRoundTrip();
    void assigningAnAction();
    void loadingACatalogueFile_data();
    void loadingACatalogueFile();
    void exportingTheMapping();
    void exportOverAnUnreadableFile();
    void exportOnAFullDisk();
    void jsonFileErrors();

private:
    // A node titled `title` whose box shows `call`.
    void addNode(const QString &title, const QJsonObject &call);

    // Replaced in init() and destroyed in cleanup(), so no node or catalogue passes from one test
    // to the next.
    std::unique_ptr<InteractiveOverlay> m_overlay;
    // Not emptied between tests: a test that needs a file in a known state has to write it first.
    QTemporaryDir m_dir;
    // The current directory before the test, put back by cleanup().
    QString m_startFolder;
};

// The catalogue is set before a test adds nodes, because a new box picks the catalogue's "NONE"
// entry by itself. A failure here makes QtTest skip the test function.
void tst_OverlayMapping::init()
{
    m_overlay = std::make_unique<InteractiveOverlay>();
    m_overlay->resize(800, 600);
    m_overlay->setMode(InteractiveOverlay::Normal);
    m_overlay->setExternalServices(array(mappingCatalogue));
    m_startFolder = QDir::currentPath();
    // The file dialogs are expected to start in the current directory, so moving it here keeps
    // their default paths inside the temporary folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void tst_OverlayMapping::cleanup()
{
    // Leaving the temporary folder also lets it be deleted at the end: Windows refuses to remove a
    // process's current directory.
    QDir::setCurrent(m_startFolder);
    m_overlay.reset();
    // The handler is not set on the overlay object, so destroying the overlay does not clear it.
    // The lambdas the tests use capture locals by reference and must not be called once the test
    // has returned.
    OverlayPrompts::setHandler({});
}

// An empty `call` leaves the box as it was created, which with mappingCatalogue means on "NONE". A
// QVERIFY that fails in here marks the test as failed but returns only from this helper; the
// calling test goes on.
void tst_OverlayMapping::addNode(const QString &title, const QJsonObject &call)
{
    // bindings().last() below relies on a new pastille being appended. The menu tests click at
    // (400, 400), away from this point.
    m_overlay->addPastille(QPoint(100, 100), title);
    if (!call.isEmpty())
        QVERIFY(m_overlay->bindings().last().box->fromJson(call));
}

void tst_OverlayMapping::substitution_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("args");
    QTest::addColumn<QByteArray>("expected");
    // Both spellings are present and the exact one wins. QJsonObject sorts its keys, "Speed"
    // before "speed", so a plain search that ignores letter case would meet 4 first.
    QTest::newRow("exact name") << QByteArray(R"("param:speed")") << QByteArray(R"({"speed": 3, "Speed": 4})")
                                << QByteArray("3");
    // The spaces around the text and after the colon are dropped, and the result keeps its type:
    // the boolean true, not a text.
    QTest::newRow("other letter case") << QByteArray(R"(" PARAM: Speed ")") << QByteArray(R"({"speed": true})")
                                       << QByteArray("true");
    // An argument that was not supplied leaves the whole text as it was, rather than null or
    // empty.
    QTest::newRow("unknown name stays") << QByteArray(R"("param:gain")") << QByteArray(R"({"speed": 3})")
                                        << QByteArray(R"("param:gain")");
    // Substitution goes down through arrays and objects, "param:X" finds "x", and the number 1
    // passes through.
    QTest::newRow("nested") << QByteArray(R"({"a": ["param:x", {"b": "param:X"}], "c": 1})")
                            << QByteArray(R"({"x": "arg_0"})")
                            << QByteArray(R"({"a": ["arg_0", {"b": "arg_0"}], "c": 1})");
    // The prefix decides: "prop:" texts are left alone even though an argument has the name
    // "label".
    QTest::newRow("other text") << QByteArray(R"("prop:label.text")") << QByteArray(R"({"label": 1})")
                                << QByteArray(R"("prop:label.text")");
    QTest::newRow("number") << QByteArray("2.5") << QByteArray("{}") << QByteArray("2.5");
}

// The comparison is between JSON values, so a number replaced by its text would fail: 3 is not
// "3".
void tst_OverlayMapping::substitution()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, args);
    QFETCH(QByteArray, expected);
    QCOMPARE(substituteParams(value(input), object(args)), value(expected));
}

void tst_OverlayMapping::catalogueHelpers()
{
    const QJsonArray catalogue = array(mappingCatalogue);
    // The search trims and ignores letter case, but the entry found keeps its own spelling of the
    // name.
    QCOMPARE(findRefDefinition(catalogue, QStringLiteral(" ZOOMTO ")).value("name").toString(),
             QStringLiteral("zoomTo"));
    QVERIFY(findRefDefinition(catalogue, QStringLiteral("  ")).isEmpty());
    QVERIFY(findRefDefinition(catalogue, QStringLiteral("ghost")).isEmpty());
    // A bare string in the catalogue is not found as an entry, even when it equals the name looked
    // for, although refDefinitionKey() can make a key from one.
    QVERIFY(findRefDefinition(array(R"([{"name": " "}, "x"])"), QStringLiteral("x")).isEmpty());

    // The stray 7 among the tasks is dropped, and the parameter the task spells "speed" is filled
    // from the argument "Speed".
    QCOMPARE(expandRefTasks(findRefDefinition(catalogue, QStringLiteral("zoomTo")), object(R"({"Speed": 3})")),
             array(R"([{"prop": "label.text", "value": 3}])"));
    // Without "tasks" the entry's "items" are used, and "when" is substituted like other values:
    // "PARAM: Speed " becomes 1.
    QCOMPARE(expandRefTasks(findRefDefinition(catalogue, QStringLiteral("listed")), object(R"({"speed": 1})")),
             array(R"([{"method": "AM.nothing", "when": 1}])"));
    QVERIFY(expandRefTasks(findRefDefinition(catalogue, QStringLiteral("hollow")), {}).isEmpty());

    // The key is the trimmed, lower-case name, taken from an object's "name" or from a plain
    // string. Other values give an empty key.
    QCOMPARE(refDefinitionKey(value(R"({"name": " Zoom "})")), QStringLiteral("zoom"));
    QCOMPARE(refDefinitionKey(value(R"(" Zoom ")")), QStringLiteral("zoom"));
    QVERIFY(refDefinitionKey(value("3")).isEmpty());

    // An array document is the catalogue itself. In an object, "ref" comes first, and
    // "services.ref" is used when "ref" is not an array.
    QCOMPARE(extractRefDefinitions(QJsonDocument(array(R"([{"name": "a"}])"))), array(R"([{"name": "a"}])"));
    QCOMPARE(extractRefDefinitions(QJsonDocument(object(R"({"ref": [{"name": "a"}], "services": {"ref": []}})"))),
             array(R"([{"name": "a"}])"));
    // "ref" is an object here, so "services.ref" is taken instead. Its content is not filtered:
    // the 1 comes through.
    QCOMPARE(extractRefDefinitions(QJsonDocument(object(R"({"ref": {"name": "a"}, "services": {"ref": [1]}})"))),
             array("[1]"));
    QVERIFY(extractRefDefinitions(QJsonDocument(object(R"({"ref": {"name": "a"}})"))).isEmpty());
}

void tst_OverlayMapping::normalizedCall_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ref and action") << QByteArray(R"({"ref": "a", "action": "b", "args": {"x": 1}})")
                                    << QByteArray(R"({"ref": "a", "action": "b", "args": {"x": 1}})");
    // A missing "ref" is copied from "action". The next row shows that the reverse does not
    // happen: "ref" alone gains no "action".
    QTest::newRow("action only") << QByteArray(R"({"action": "b"})")
                                 << QByteArray(R"({"ref": "b", "action": "b", "args": {}})");
    // A null action is removed, and arguments that are not an object, here 3, become {}.
    QTest::newRow("null action") << QByteArray(R"({"ref": "a", "action": null, "args": 3})")
                                 << QByteArray(R"({"ref": "a", "args": {}})");
    QTest::newRow("nothing") << QByteArray("{}") << QByteArray(R"({"args": {}})");
}

void tst_OverlayMapping::normalizedCall()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, expected);
    QCOMPARE(normalizeActionCall(object(call)), object(expected));
}

void tst_OverlayMapping::bridges_data()
{
    QTest::addColumn<QByteArray>("call"); // shown in the node's box
    QTest::addColumn<QByteArray>("bridges");
    // The source expected of a new node titled joy_2 that was taught nothing: the title supplies
    // the key, the other values are the defaults.
    const QByteArray src = R"("src": {"deviceType": "gamepade", "deviceId": 0, "packetId": 1, "stringKey": "joy_2"})";
    // The empty call leaves the new box on "NONE", and such a node adds no bridge, just like the
    // next row where that name is set explicitly.
    QTest::newRow("no action") << QByteArray() << QByteArray("[]");
    QTest::newRow("an action named none") << QByteArray(R"({"ref": "NONE"})") << QByteArray("[]");
    // The arguments appear twice: filled into the tasks under "dst", and unchanged under "args",
    // from which loadMapping() can restore the box.
    QTest::newRow("catalogue tasks with the call's arguments")
        << QByteArray(R"({"ref": "zoomTo", "args": {"Speed": 3}})")
        << "[{" + src + R"(, "dst": [{"prop": "label.text", "value": 3}], "action": "zoomTo", "args": {"Speed": 3}}])";
    // No argument was given, so the parameter text stays as written and the bridge has no "args"
    // member.
    QTest::newRow("items when there are no tasks")
        << QByteArray(R"({"ref": "listed"})")
        << "[{" + src + R"(, "dst": [{"method": "AM.nothing", "when": "PARAM: Speed "}], "action": "listed"}])";
    // An entry that is known but has no tasks gets one whose condition is false, so "dst" is not
    // left empty and the case stays distinct from an unknown action.
    QTest::newRow("an entry without tasks runs nothing")
        << QByteArray(R"({"ref": "hollow"})") << "[{" + src + R"(, "dst": [{"when": false}], "action": "hollow"}])";
    // With no catalogue entry to expand, the call itself becomes the task, with "action" and an
    // empty "args" filled in.
    QTest::newRow("an action the catalogue lacks")
        << QByteArray(R"({"ref": "ghost"})")
        << "[{" + src + R"(, "dst": [{"ref": "ghost", "action": "ghost", "args": {}}], "action": "ghost"}])";
}

void tst_OverlayMapping::bridges()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, bridges);
    addNode(QStringLiteral("joy_2"), object(call));
    // Comparing the whole object also proves that "bridges" is its sole member.
    QCOMPARE(m_overlay->buildBridges(), (QJsonObject {{QStringLiteral("bridges"), array(bridges)}}));
}

void tst_OverlayMapping::bridgeKeys_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stringKey");
    QTest::addColumn<QString>("expected");
    // A title that is itself an input key replaces the stored key and is lowered: BUT_4 gives
    // but_4, not joy_0.
    QTest::newRow("an input key title wins") << "BUT_4"
                                             << "joy_0"
                                             << "but_4";
    QTest::newRow("any other title keeps the key") << "Croix"
                                                   << " joy_6 "
                                                   << "joy_6";
}

void tst_OverlayMapping::bridgeKeys()
{
    QFETCH(QString, title);
    QFETCH(QString, stringKey);
    QFETCH(QString, expected);
    // A key that nobody taught the pastille reaches the overlay through its
    // file.
    const QJsonObject node {{QStringLiteral("title"), title},
                            {QStringLiteral("src"), QJsonObject {{QStringLiteral("stringKey"), stringKey}}}};
    QVERIFY(m_overlay->fromJson(QJsonObject {{"type", "InteractiveOverlay"}, {"nodes", QJsonArray {node}}}));
    // The binding keeps the key exactly as the file had it, spaces included. " joy_6 " is trimmed
    // when the bridge is built.
    QCOMPARE(m_overlay->bindings().first().stringKey, stringKey);
    // A node without an action produces no bridge, and there would be no "src" to look at below.
    QVERIFY(m_overlay->bindings().first().box->fromJson(object(R"({"ref": "zoomTo"})")));
    const QJsonObject bridge = m_overlay->buildBridges().value("bridges").toArray().at(0).toObject();
    QCOMPARE(bridge.value("src").toObject().value("stringKey").toString(), expected);
}

void tst_OverlayMapping::loadingAMapping()
{
    // The first two nodes start with a call and the last two share one key in different letter
    // case, so the load has to clear, replace and fill several nodes at once.
    addNode(QStringLiteral("joy_0"), object(R"({"ref": "zoomTo"})"));
    addNode(QStringLiteral("Croix"), object(R"({"ref": "zoomTo"})"));
    addNode(QStringLiteral("BUT_2"), {});
    addNode(QStringLiteral("but_2"), {});
    QSignalSpy dirty(m_overlay.get(), &InteractiveOverlay::dirty);

    // The text that is not an object and the bridge for "ghost", which no node answers to, are
    // passed over without making the load fail.
    QVERIFY(m_overlay->loadMapping(object(R"({"bridges": [
        {"src": {"deviceType": "gamepade", "stringKey": ""}, "dst": [{"ref": "zoomTo"}], "action": "zoomTo"},
        "not a bridge",
        {"src": {"deviceType": "controler", "deviceId": "0x2", "packetId": 4.8, "stringKey": " but_2 "},
         "dst": [{"prop": "label.text", "value": 3}], "action": " zoomTo ", "args": {"Speed": 5}},
        {"src": {"stringKey": "croix"}, "dst": [{"when": false}, {"ref": " listed "}]},
        {"src": {"stringKey": "ghost"}, "dst": [{"ref": "zoomTo"}], "action": "zoomTo"}
    ]})")));
    QVERIFY(dirty.count() >= 1);

    // joy_0 held zoomTo before the load, so its empty box shows that loading replaces the calls of
    // all nodes instead of adding to them.
    const QList<PastilleBinding> nodes = m_overlay->bindings();
    // The bridge without a key reached nobody: the first node shows none.
    QVERIFY(nodes.at(0).box->toJson().isEmpty());
    // This bridge has no "action", so the name comes from its "dst": {"when": false} is passed
    // over and the "ref" after it is trimmed to "listed".
    QCOMPARE(nodes.at(1).box->toJson().value("ref").toString(), QStringLiteral("listed"));
    for (int i : {2, 3}) {
        const PastilleBinding &node = nodes.at(i);
        // The call is rebuilt from "action" and "args", not from the tasks: Speed is 5 although
        // the expanded task holds 3.
        QCOMPARE(node.box->toJson(), object(R"({"ref": "zoomTo", "action": "zoomTo", "args": {"Speed": 5}})"));
        QCOMPARE(node.stringKey, QStringLiteral("but_2"));
        QVERIFY(!node.isJoy);
        QCOMPARE(node.deviceType, QStringLiteral("controler"));
        // The identifier was the text "0x2", read as hexadecimal; the packet number 4.8 below
        // loses its fraction.
        QCOMPARE(node.deviceId, 2);
        QCOMPARE(node.packetId, 4);
    }
    // Titles are never changed by a mapping.
    QCOMPARE(nodes.at(2).pastille->title(), QStringLiteral("BUT_2"));
    // The node takes over the bridge's key while its title stays free text, so a later
    // buildBridges() can still name the input.
    QCOMPARE(nodes.at(1).stringKey, QStringLiteral("croix"));
}

// A profile with no bridges, whether missing or an empty list, is refused before any node is
// cleared, unlike a load with bridges, which empties the nodes it does not reach.
void tst_OverlayMapping::loadingWithoutBridges()
{
    addNode(QStringLiteral("joy_0"), object(R"({"ref": "zoomTo"})"));
    QVERIFY(!m_overlay->loadMapping({}));
    QVERIFY(!m_overlay->loadMapping(object(R"({"bridges": []})")));
    QCOMPARE(m_overlay->bindings().first().box->toJson().value("ref").toString(), QStringLiteral("zoomTo"));
}

void tst_OverlayMapping::mappingCatalogueMerge()
{
    // Starting from an empty catalogue makes what comes out of the merge exactly what the profile
    // brought.
    m_overlay->setExternalServices({});
    addNode(QStringLiteral("joy_0"), {});
    QSignalSpy changed(m_overlay.get(), &InteractiveOverlay::externalServicesChanged);
    const QJsonObject profile = object(R"({"ref": [{"name": "Zoom"}, {"name": "zoom "}, {"name": ""}, 4],
                                           "bridges": []})");
    // With the flag set, the profile's "ref" list is ignored, without a signal.
    m_overlay->setKeepExternalServices(true);
    QVERIFY(!m_overlay->loadMapping(profile));
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_overlay->externalServices().isEmpty());

    // "zoom " has the same key as "Zoom" and is dropped, the first spelling staying. The entries
    // without a usable name are kept, so four become three.
    m_overlay->setKeepExternalServices(false);
    // The return value speaks for the bridges alone: it is false here although the catalogue was
    // merged.
    QVERIFY(!m_overlay->loadMapping(profile));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_overlay->externalServices(), array(R"([{"name": "Zoom"}, {"name": ""}, 4])"));
    // The boxes offer what was merged: the empty item and "Zoom".
    QCOMPARE(m_overlay->bindings().first().box->findChild<QComboBox *>()->count(), 2);

    // Nothing new: the property stays, the catalogue is handed out again.
    QSignalSpy dirty(m_overlay.get(), &InteractiveOverlay::dirty);
    // The profile brings its nameless entries again, yet there is no second change signal.
    QVERIFY(!m_overlay->loadMapping(profile));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dirty.count(), 1);
}

// The second overlay has its nodes in another order and one title in capitals, so calls must find
// their node by key and not by position. "ghost" must survive too, although the catalogue lacks
// it.
void tst_OverlayMapping::mappingRoundTrip()
{
    addNode(QStringLiteral("joy_0"), object(R"({"ref": "zoomTo", "args": {"Speed": 9}})"));
    addNode(QStringLiteral("but_1"), object(R"({"ref": "ghost"})"));
    addNode(QStringLiteral("but_5"), {});
    const QJsonObject mapping = m_overlay->buildBridges();

    InteractiveOverlay other;
    other.setExternalServices(array(mappingCatalogue));
    for (const char *title : {"but_5", "JOY_0", "but_1"})
        other.addPastille(QPoint(10, 10), QString::fromLatin1(title));
    QVERIFY(other.loadMapping(mapping));
    QCOMPARE(other.bindings().at(1).box->toJson(), m_overlay->bindings().at(0).box->toJson());
    QCOMPARE(other.bindings().at(2).box->toJson(), m_overlay->bindings().at(1).box->toJson());
    // but_5 had no action, so the mapping has no bridge for it and loading leaves its box empty.
    QVERIFY(other.bindings().at(0).box->toJson().isEmpty());
    // JSON arrays compare in order. This holds because joy_0 still comes before but_1 in the
    // second overlay.
    QCOMPARE(other.buildBridges(), mapping);
}

void tst_OverlayMapping::assigningAnAction()
{
    addNode(QStringLiteral("JOY_1"), {});
    addNode(QString(), {});
    addNode(QStringLiteral("joy_1"), {});
    QSignalSpy dirty(m_overlay.get(), &InteractiveOverlay::dirty);

    // A blank action and a key that no node has both change nothing, so the overlay must not be
    // reported as modified.
    m_overlay->assignActionToKey(QStringLiteral("  "), QStringLiteral("joy_1"));
    m_overlay->assignActionToKey(QStringLiteral("zoomTo"), QStringLiteral("but_9"));
    QCOMPARE(dirty.count(), 0);

    // Both arguments are trimmed, and all nodes that match are assigned: JOY_1 and joy_1 alike.
    m_overlay->assignActionToKey(QStringLiteral(" zoomTo "), QStringLiteral(" joy_1"));
    QVERIFY(dirty.count() >= 1);
    const QList<PastilleBinding> nodes = m_overlay->bindings();
    QCOMPARE(nodes.at(0).box->toJson().value("ref").toString(), QStringLiteral("zoomTo"));
    QCOMPARE(nodes.at(2).box->toJson().value("ref").toString(), QStringLiteral("zoomTo"));
    // A new box takes the catalogue's "none" by itself; the untitled node is
    // still "Bouton 1", not named after it.
    QCOMPARE(nodes.at(1).box->toJson().value("ref").toString(), QStringLiteral("NONE"));
    QCOMPARE(nodes.at(1).pastille->title(), QStringLiteral("Bouton 1"));
    QVERIFY(!nodes.at(0).autoTitle);

    // An untitled node assigned through its generated title stops following
    // its box.
    m_overlay->assignActionToKey(QStringLiteral("listed"), QStringLiteral("bouton 1"));
    // `nodes` is a copy taken before this assignment, so the flag has to be read from a new call
    // to bindings(). If the title still followed the box, it would now be "listed".
    QVERIFY(!m_overlay->bindings().at(1).autoTitle);
    QCOMPARE(m_overlay->bindings().at(1).pastille->title(), QStringLiteral("Bouton 1"));
}

void tst_OverlayMapping::loadingACatalogueFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the dialog is cancelled
    QTest::addColumn<QString>("message");    // how the last message begins, %1 the file
    QTest::addColumn<QJsonArray>("catalogue");
    // Must equal what init() sets: the test also uses this comparison to decide whether a change
    // signal is due.
    const QJsonArray untouched = array(mappingCatalogue);
    QTest::newRow("cancelled") << QByteArray() << QString() << untouched;
    QTest::newRow("services' ref") << QByteArray(R"({"services": {"ref": [{"name": "a"}, {"name": "b"}]}})")
                                   << "Loaded 2 functions" << array(R"([{"name": "a"}, {"name": "b"}])");
    QTest::newRow("an array") << QByteArray(R"([{"name": "a"}])") << "Loaded 1 functions"
                              << array(R"([{"name": "a"}])");
    // A "ref" of the wrong type and an empty one are reported alike, and neither replaces the
    // catalogue in use.
    QTest::newRow("ref that is an object")
        << QByteArray(R"({"ref": {"name": "a"}})") << "No 'ref' array found in %1" << untouched;
    QTest::newRow("empty ref") << QByteArray(R"({"ref": []})") << "No 'ref' array found in %1" << untouched;
    // The expected text stops at the bracket because what follows is left to vary; the test
    // compares just the beginning.
    QTest::newRow("invalid JSON") << QByteArray(R"({"ref": [)") << "Invalid JSON in %1 (" << untouched;
}

void tst_OverlayMapping::loadingACatalogueFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QJsonArray, catalogue);
    addNode(QStringLiteral("joy_0"), {});
    // A new box stands on "NONE". Choosing the empty entry first leaves no name from the old
    // catalogue selected when the entries are counted at the end.
    QVERIFY(chooseAction(m_overlay->bindings().first().box, QString()));
    const QString path = m_dir.filePath(QStringLiteral("refs.json"));
    QVERIFY(content.isEmpty() || writeFile(path, content));
    // An empty path stands for a cancelled dialog. The return type is written out because the two
    // branches return different types, a path and a button.
    Answers answers([&](const OverlayPrompts::Request &request) -> OverlayPrompts::Reply {
        if (request.kind == OverlayPrompts::Kind::OpenFile)
            return content.isEmpty() ? QString() : path;
        return QMessageBox::Ok;
    });
    QSignalSpy changed(m_overlay.get(), &InteractiveOverlay::externalServicesChanged);

    QVERIFY(chooseFromMenu(m_overlay.get(), QPoint(400, 400), QStringLiteral("Charger fonctions (ref)...")));

    const OverlayPrompts::Request &dialog = answers.asked.first();
    QCOMPARE(dialog.kind, OverlayPrompts::Kind::OpenFile);
    QCOMPARE(dialog.title, QStringLiteral("Charger fonctions (ref)"));
    QCOMPARE(dialog.path, QDir::currentPath());
    QCOMPARE(dialog.filter, QStringLiteral("JSON (*.json)"));
    QCOMPARE(dialog.parent, m_overlay.get());
    // Cancelling ends the command silently, with the file dialog as the sole prompt. Otherwise one
    // message follows it.
    QCOMPARE(answers.asked.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty()) {
        const OverlayPrompts::Request &shown = answers.asked.last();
        QCOMPARE(shown.kind, OverlayPrompts::Kind::Message);
        QCOMPARE(shown.title, QStringLiteral("Fonctions"));
        // The path appears here as the dialog returned it, whereas the message after a successful
        // export uses native separators.
        QVERIFY2(shown.text.startsWith(message.arg(path)), qPrintable(shown.text));
        QCOMPARE(shown.icon, message.startsWith("Loaded") ? QMessageBox::Information : QMessageBox::Warning);
    }
    QCOMPARE(m_overlay->externalServices(), catalogue);
    // A catalogue that stays the same must not be announced.
    QCOMPARE(changed.count(), catalogue == array(mappingCatalogue) ? 0 : 1);
    // The node's box offers the catalogue's entries after the empty one.
    QCOMPARE(m_overlay->bindings().first().box->findChild<QComboBox *>()->count(), catalogue.size() + 1);
}

void tst_OverlayMapping::exportingTheMapping()
{
    addNode(QStringLiteral("joy_0"), object(R"({"ref": "zoomTo", "args": {"Speed": 2}})"));
    // This node has no action. It is there to show that the exported file leaves it out, hence the
    // single bridge expected below.
    addNode(QStringLiteral("but_1"), {});
    // Chosen without a suffix, so the export has to add ".json" itself.
    const QString chosen = m_dir.filePath(QStringLiteral("gamepad mapping"));
    Answers answers([&](const OverlayPrompts::Request &request) -> OverlayPrompts::Reply {
        if (request.kind == OverlayPrompts::Kind::SaveFile)
            return chosen;
        return QMessageBox::Ok;
    });

    QVERIFY(chooseFromMenu(m_overlay.get(), QPoint(400, 400), QStringLiteral("Exporter mapping JSON...")));

    QCOMPARE(answers.asked.size(), 2);
    QCOMPARE(answers.asked.at(0).kind, OverlayPrompts::Kind::SaveFile);
    QCOMPARE(answers.asked.at(0).title, QStringLiteral("Exporter mapping JSON"));
    QCOMPARE(answers.asked.at(0).path, QDir::current().filePath(QStringLiteral("configActionGamepad.json")));
    QCOMPARE(answers.asked.at(0).filter, QStringLiteral("JSON (*.json)"));
    const QString written = chosen + QStringLiteral(".json");
    QCOMPARE(answers.asked.at(1).icon, QMessageBox::Information);
    QCOMPARE(answers.asked.at(1).title, QStringLiteral("Exporter mapping"));
    QCOMPARE(answers.asked.at(1).text, QStringLiteral("Mapping exported to %1").arg(QDir::toNativeSeparators(written)));

    QJsonDocument document;
    QString error;
    QVERIFY2(readJsonDocumentFile(written, &document, &error), qPrintable(error));
    const QJsonObject profile = document.object();
    // The export is a whole profile, with other sections beside the bridges. QJsonObject returns
    // its keys sorted, so the expected list is alphabetical.
    QCOMPARE(profile.keys(), (QStringList {"bridges", "onClose", "onStartup", "signals", "timers"}));
    QCOMPARE(profile.value("bridges"), m_overlay->buildBridges().value("bridges"));
    QCOMPARE(profile.value("bridges").toArray().size(), 1);
    // A line break, four spaces and a quote: the file is written indented, not on one line.
    QVERIFY(readFile(written).contains("\n    \""));
    // There was no file at this path to keep aside, so no copy may appear.
    QVERIFY(!QFile::exists(written + QStringLiteral(".bak")));
}

void tst_OverlayMapping::exportOverAnUnreadableFile()
{
    addNode(QStringLiteral("joy_0"), object(R"({"ref": "zoomTo"})"));
    const QString path = m_dir.filePath(QStringLiteral("configActionGamepad.json"));
    const QByteArray damaged = R"({"bridges": [{"src": )";
    QVERIFY(writeFile(path, damaged));
    // A copy from earlier is already there; it has to give way to the file that is damaged now.
    QVERIFY(writeFile(path + QStringLiteral(".bak"), "an older copy"));
    Answers answers([&](const OverlayPrompts::Request &request) -> OverlayPrompts::Reply {
        if (request.kind == OverlayPrompts::Kind::SaveFile)
            return path;
        return QMessageBox::Ok;
    });
    LogCapture log;

    QVERIFY(chooseFromMenu(m_overlay.get(), QPoint(400, 400), QStringLiteral("Exporter mapping JSON...")));

    // The damaged bytes are kept exactly, so whatever they still contain can be recovered by hand.
    QCOMPARE(readFile(path + QStringLiteral(".bak")), damaged);
    QJsonDocument document;
    QVERIFY(readJsonDocumentFile(path, &document, nullptr));
    QCOMPARE(document.object().value("bridges"), m_overlay->buildBridges().value("bridges"));
    // The file dialog, the warning about the kept copy, then the success message: the damaged file
    // does not stop the export.
    QCOMPARE(answers.asked.size(), 3);
    QCOMPARE(answers.asked.at(1).icon, QMessageBox::Warning);
    QCOMPARE(answers.asked.at(1).text,
             QStringLiteral("%1 could not be read: it is kept as %2.")
                 .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(path + QStringLiteral(".bak"))));
    QCOMPARE(answers.asked.at(2).icon, QMessageBox::Information);
    QVERIFY(log.contains(QStringLiteral("[InteractiveOverlay] unreadable mapping file kept aside as")));

    // A readable mapping is simply replaced, and the copy kept aside stays.
    addNode(QStringLiteral("joy_1"), object(R"({"ref": "listed"})"));
    // Forgets the first export's prompts so that the count below covers the second one alone.
    answers.asked.clear();
    QVERIFY(chooseFromMenu(m_overlay.get(), QPoint(400, 400), QStringLiteral("Exporter mapping JSON...")));
    QCOMPARE(answers.asked.size(), 2);
    // The file was readable this time. Copying it aside as well would have overwritten the damaged
    // original.
    QCOMPARE(readFile(path + QStringLiteral(".bak")), damaged);
    QVERIFY(readJsonDocumentFile(path, &document, nullptr));
    QCOMPARE(document.object().value("bridges").toArray().size(), 2);
}

void tst_OverlayMapping::exportOnAFullDisk()
{
    // A disk of 256 KiB can really be filled. Where one cannot be set up, the test is skipped
    // rather than failed.
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("configActionGamepad.json"));
    const QByteArray before = R"({"bridges": []})";
    // Written before the disk is filled, since there would be no room for it afterwards.
    QVERIFY(writeFile(path, before));
    QVERIFY(disk.fill());
    // Forty bridges make the new mapping far larger than the 15 bytes already in the file, so
    // writing it needs space the disk no longer has.
    for (int i = 0; i < 40; ++i)
        addNode(QStringLiteral("joy_%1").arg(i), object(R"({"ref": "zoomTo", "args": {"Speed": 1}})"));
    Answers answers([&](const OverlayPrompts::Request &request) -> OverlayPrompts::Reply {
        if (request.kind == OverlayPrompts::Kind::SaveFile)
            return path;
        return QMessageBox::Ok;
    });

    QVERIFY(chooseFromMenu(m_overlay.get(), QPoint(400, 400), QStringLiteral("Exporter mapping JSON...")));

    // The file dialog and one warning: no success message may follow a failed write.
    QCOMPARE(answers.asked.size(), 2);
    QCOMPARE(answers.asked.at(1).icon, QMessageBox::Warning);
    QVERIFY2(answers.asked.at(1).text.startsWith(QStringLiteral("Cannot write %1").arg(path)),
             qPrintable(answers.asked.at(1).text));
    QVERIFY(answers.asked.at(1).text.contains(QStringLiteral("The disk is full")));
    // A failed export must leave the previous mapping byte for byte, so the target cannot be
    // emptied before the new content is safely written.
    QCOMPARE(readFile(path), before);
}

void tst_OverlayMapping::jsonFileErrors()
{
    QJsonDocument document;
    QString error;
    const QString missing = m_dir.filePath(QStringLiteral("missing.json"));
    QVERIFY(!readJsonDocumentFile(missing, &document, &error));
    QCOMPARE(error, QStringLiteral("Cannot open %1").arg(missing));
    // The error text is optional: a null pointer is accepted and the result is still false. The
    // writing function is held to the same rule at the end.
    QVERIFY(!readJsonDocumentFile(missing, &document, nullptr));

    // A folder standing where the file should go makes the write fail without relying on
    // permissions, which an administrator account could bypass.
    const QString folder = m_dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!writeJsonObjectFile(folder, {}, &error));
    QVERIFY(error.startsWith(QStringLiteral("Cannot write %1").arg(folder)));
    // The failed write must not have removed or replaced the folder.
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!writeJsonObjectFile(folder, {}, nullptr));
}

// The overlay is a widget and needs an application object, which this macro creates before running
// the tests. The .moc file is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(tst_OverlayMapping)
#include "tst_overlaymapping.moc"
