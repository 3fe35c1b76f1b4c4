/*
 * Runs RosParamEditorWidget against a rosbridge peer that answers from a JSON graph, and checks
 * both the views it builds and the set_parameters requests it sends. A Bench owns one peer and one
 * editor: start() launches the peer and hands the editor its two configuration files,
 * connectAndDiscover() then connects and waits until the graph is known. Views come from
 * buildForm(), called before or after the discovery, since both orders must fill them. Tests find
 * an editor through the widget property rosParam, which holds the full parameter name, and read
 * writes back from the peer's request log, which covers the whole test. The view filter tests and
 * laterParametersJoinTheEnd() use no peer.
 */
#include "rosbridgepeerprocess.h"

#include <logcapture.h>
#include <screenshotpath.h>

#include <device/editors/checkboxwidget.h>
#include <device/editors/configipwidget.h>
#include <device/editors/doublespinboxwidget.h>
#include <device/editors/editorprompts.h>
#include <device/editors/iconfigwidget.h>
#include <device/editors/lineeditwidget.h>
#include <device/editors/listwidgetwidget.h>
#include <device/ros/rosbridgeclient.h>
#include <device/ros/rosparameditorwidget.h>

#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Upper bound of a wait, in milliseconds. The waits end as soon as their condition holds, so only
// a failing run takes this long.
constexpr int waitMs = 30000;
// The parameters of the stand-in's graph that the node filter keeps.
constexpr int graphParameters = 14;

// The prefix is glued to TEST_DATA_DIR at compile time, so the build has to define that macro as a
// quoted string.
QString data(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/rosforms/") + name;
}

// Text that is no JSON object gives an empty object, which is also what a missing hash entry
// gives; expected texts therefore have to be well formed for a comparison to mean anything.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The editor of FULLNAME in a view.
QWidget *editorIn(QWidget *view, const QString &fullName)
{
    // The search is recursive, so an editor nested in other containers is found too. A widget
    // without the property yields an empty string and cannot match a real name.
    for (QWidget *widget : view->findChildren<QWidget *>()) {
        if (widget->property("rosParam").toString() == fullName)
            return widget;
    }
    // qobject_cast passes null on, so to a caller a missing editor and one of the wrong class look
    // the same.
    return nullptr;
}

// Full names in the order of the form's rows. A row whose field cell holds no widget is skipped,
// and a view without a form layout gives an empty list.
QStringList rowNames(QWidget *view)
{
    QStringList names;
    auto *form = qobject_cast<QFormLayout *>(view->layout());
    for (int row = 0; form && row < form->rowCount(); ++row) {
        if (QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole); field && field->widget())
            names.append(field->widget()->property("rosParam").toString());
    }
    return names;
}

// Empty when the view has no form layout or the editor's row has no QLabel.
QString rowLabel(QWidget *view, QWidget *editor)
{
    auto *form = qobject_cast<QFormLayout *>(view->layout());
    auto *label = form ? qobject_cast<QLabel *>(form->labelForField(editor)) : nullptr;
    return label ? label->text() : QString();
}

// Every set_parameters request so far: node → its "parameters", by name.
QList<QPair<QString, QHash<QString, QJsonObject>>> writes(const RosBridgePeerProcess &peer)
{
    // Rebuilt from the peer's whole log at each call, in request order. Two requests to one node
    // stay two entries; within one request a repeated name keeps its last value.
    QList<QPair<QString, QHash<QString, QJsonObject>>> found;
    for (const QJsonObject &request : peer.requests()) {
        const QString service = request.value(u"service"_s).toString();
        if (!service.endsWith(u"/set_parameters"_s))
            continue;
        QHash<QString, QJsonObject> values;
        for (const QJsonValue &parameter : request.value(u"args"_s).toObject().value(u"parameters"_s).toArray())
            values.insert(parameter[u"name"_s].toString(), parameter[u"value"_s].toObject());
        // "/camera/driver/set_parameters" loses its last 15 characters and leaves the node,
        // "/camera/driver". The endsWith() test above guarantees that there is that much to cut.
        found.append({service.chopped(int(qstrlen("/set_parameters"))), values});
    }
    return found;
}

// Select all, then type, so the keys replace the old content. Key events pass through the field's
// validator and emit textEdited, which setText() would not; each key is a change of its own, so
// "300" goes through "3" and "30".
void typeOver(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// A parameter editor on a stand-in of its own, with the descriptor and node
// filter files of the tests' data.
struct Bench
{
    // Declared before the editor and so destroyed after it: the editor never outlives the peer it
    // talks to.
    RosBridgePeerProcess peer {data(u"graph.json"_s)};
    RosParamEditorWidget editor;

    RosParamCatalogue *catalogue() const { return editor.findChild<RosParamCatalogue *>(); }

    bool start()
    {
        if (!peer.start()) {
            qWarning().noquote() << peer.errorText();
            return false;
        }
        // Both files are set before the editor gets an address, so the first discovery already
        // runs with them.
        editor.setFilterConfigFile(data(u"filter_config.json"_s));
        editor.setWidgetDescriptorFile(data(u"EditorConfig.json"_s));
        return true;
    }

    bool connectAndDiscover()
    {
        // wait() only counts an emission that arrives while it runs the event loop, so
        // factoryReady has to come after setRosUrl() has returned.
        QSignalSpy ready(&editor, &RosParamEditorWidget::factoryReady);
        editor.setRosUrl(RosBridgeClient::urlForBoard(peer.host()));
        // Two conditions, because factoryReady does not by itself prove that the catalogue holds
        // the whole graph. The catalogue is looked up only once the first has held; a count that
        // settles above or below 14 runs into the timeout.
        return ready.wait(waitMs)
               && QTest::qWaitFor([&] { return catalogue()->parameters().size() == graphParameters; }, waitMs);
    }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, viewFilters() once for each
// row of viewFilters_data(). Each test builds its own objects, so none depends on an earlier one.
class TestRosParamEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewFilters_data();
    void viewFilters();
    void viewFilterWarnings();
    void viewsFollowTheDescriptorTypes();
    void editsAreWrittenNodeByNode();
    void viewsLetGoOfDeletedContainers();
    void laterParametersJoinTheEnd();
    void refreshWhileDisconnected();
};

// Each row gives a filter file, a node, a parameter name and the verdict. A file without usable
// members accepts everything; otherwise some member whose node pattern matches has to accept the
// name.
void TestRosParamEditor::viewFilters_data()
{
    QTest::addColumn<QByteArray>("filter");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("empty object") << QByteArray("{}") << u"/any"_s << u"x"_s << true;
    QTest::newRow("not an object") << QByteArray("[1]") << u"/any"_s << u"x"_s << true;
    QTest::newRow("empty array") << QByteArray(R"({"/cam": []})") << u"/cam"_s << u"x"_s << true;
    // A member's value of the wrong shape counts like the empty array above it: the whole node is
    // accepted.
    QTest::newRow("not an array") << QByteArray(R"({"/cam": 3})") << u"/cam"_s << u"x"_s << true;
    QTest::newRow("other node") << QByteArray(R"({"/cam": []})") << u"/gps"_s << u"x"_s << false;
    QTest::newRow("ALL in capitals") << QByteArray(R"({"/cam": ["ALL"]})") << u"/cam"_s << u"x"_s << true;
    QTest::newRow("star") << QByteArray(R"({"/cam": ["gain", "*"]})") << u"/cam"_s << u"x"_s << true;
    // The word changes meaning with its place. Within the array "ALL" accepts every name, but as a
    // node pattern it only matches a node called ALL; there the wildcard is the lower-case "all".
    QTest::newRow("node pattern ALL is a name") << QByteArray(R"({"ALL": []})") << u"/cam"_s << u"x"_s << false;
    QTest::newRow("node named ALL") << QByteArray(R"({"ALL": []})") << u"ALL"_s << u"x"_s << true;
    QTest::newRow("node pattern all") << QByteArray(R"({"all": ["gain"]})") << u"/cam"_s << u"gain"_s << true;
    // "/cam*" matches /camera, and "*_id" matches frame_id although "exp*" does not: one matching
    // pattern is enough.
    QTest::newRow("parameter patterns") << QByteArray(R"({"/cam*": ["exp*", "*_id"]})") << u"/camera"_s << u"frame_id"_s
                                        << true;
    QTest::newRow("parameter patterns, none matches")
        << QByteArray(R"({"/cam*": ["exp*", "*_id"]})") << u"/camera"_s << u"gain"_s << false;
    QTest::newRow("case-sensitive") << QByteArray(R"({"/cam": ["Gain"]})") << u"/cam"_s << u"gain"_s << false;
    // Entries that are no strings match nothing, yet they do not make the list count as empty: []
    // accepts every name, [1, 2] accepts none.
    QTest::newRow("numbers only accept nothing") << QByteArray(R"({"/cam": [1, 2]})") << u"/cam"_s << u"x"_s << false;
    // Members are alternatives. "/cam" rejects x, but "/c*" matches the same node and lists x, so
    // the name is accepted.
    QTest::newRow("another member still accepts")
        << QByteArray(R"({"/cam": [1, 2], "/c*": ["x"]})") << u"/cam"_s << u"x"_s << true;
}

void TestRosParamEditor::viewFilters()
{
    QFETCH(QByteArray, filter);
    QFETCH(QString, node);
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    QTemporaryDir dir;
    QFile file(dir.filePath(u"view.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(filter) == filter.size());
    // Closed before the load, since the bytes may still sit in QFile's own buffer until then.
    file.close();
    const auto rules = RosParamEditorWidget::loadUiFilter(file.fileName());
    QCOMPARE(RosParamEditorWidget::viewAccepts(rules, node, name), accepted);
}

void TestRosParamEditor::viewFilterWarnings()
{
    QTemporaryDir dir;
    // In place before the first load, so that the warnings logged by the loads below are caught.
    LogCapture log;
    const QString missing = dir.filePath(u"missing.json"_s);
    QVERIFY(RosParamEditorWidget::loadUiFilter(missing).isEmpty());
    // Both failures give the same empty rules, so only the log tells them apart. The en dash and
    // the non-breaking hyphen are escaped because they look like plain hyphens, with which the
    // text would not match.
    QVERIFY(log.contains(u"UiFilter file \"%1\" not found \u2013 using accept\u2011all"_s.arg(missing)));
    QFile file(dir.filePath(u"bad.json"_s));
    // Well-formed JSON, but an array at the top: that already counts as an invalid file.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("[]") == 2);
    file.close();
    QVERIFY(RosParamEditorWidget::loadUiFilter(file.fileName()).isEmpty());
    QVERIFY(log.contains(u"UiFilter file %1 invalid \u2013 accept\u2011all"_s.arg(file.fileName())));
}

void TestRosParamEditor::viewsFollowTheDescriptorTypes()
{
    Bench bench;
    QVERIFY(bench.start());
    // The views come first: every parameter reaches them as it is
    // discovered.
    QWidget *camera = bench.editor.buildForm(data(u"configviews/camera.json"_s));
    QWidget *network = bench.editor.buildForm(data(u"configviews/network.json"_s));
    QWidget *tracker = bench.editor.buildForm(data(u"configviews/tracker.json"_s));
    QVERIFY(bench.connectAndDiscover());

    // The views hold 6, 2 and 6 rows, which adds up to the 14 parameters connectAndDiscover()
    // waits for.
    QCOMPARE(rowNames(camera).size(), 6);
    QCOMPARE(rowNames(network), (QStringList {u"/camera/network/address"_s, u"/camera/network/port"_s}));
    QCOMPARE(rowNames(tracker).size(), 6);
    // Both nodes begin with /camera, so this checks that the view tells them apart by more than
    // the common prefix.
    QVERIFY(!editorIn(camera, u"/camera/network/port"_s));

    // The editor follows the declared type: "threshold" holds an integer but
    // is declared a double.
    auto *threshold = qobject_cast<DoubleSpinBoxWidget *>(editorIn(camera, u"/camera/driver/threshold"_s));
    QVERIFY(threshold);
    QCOMPARE(threshold->value(), QVariant(3.0));
    auto *exposure = qobject_cast<DoubleSpinBoxWidget *>(editorIn(camera, u"/camera/driver/exposure"_s));
    QVERIFY(exposure);
    QCOMPARE(exposure->decimals(), 3);
    QCOMPARE(exposure->value(), QVariant(0.25));
    // The row shows a display text, not the last part of the parameter's name.
    QCOMPARE(rowLabel(camera, exposure), u"Exposition (s)"_s);
    QCOMPARE(qobject_cast<QSpinBox *>(editorIn(camera, u"/camera/driver/gain"_s))->value(), 4);
    QVERIFY(qobject_cast<CheckboxWidget *>(editorIn(camera, u"/camera/driver/enabled"_s))->isChecked());
    // An integer shown in a line reads as its digits.
    QCOMPARE(qobject_cast<LineEditWidget *>(editorIn(camera, u"/camera/driver/serial"_s))->text(), u"77"_s);
    QCOMPARE(qobject_cast<LineEditWidget *>(editorIn(camera, u"/camera/driver/frame_id"_s))->text(),
             u"gimbal_camera"_s);
    auto *address = qobject_cast<ConfigIPWidget *>(editorIn(network, u"/camera/network/address"_s));
    QVERIFY(address);
    QCOMPARE(address->ipAddress(), u"192.168.1.10"_s);
    QCOMPARE(rowLabel(network, address), u"Adresse de diffusion"_s);

    // The widget hands its items back as strings whatever the element type, so the integers 1, 2,
    // 3 are compared as "1", "2", "3". If the cast fails, the "no list" entry makes the comparison
    // fail with a readable message instead of a null access.
    auto listOf = [&](const char *name) {
        auto *list = qobject_cast<ListWidgetWidget *>(editorIn(tracker, u"/tracker/core/"_s + QLatin1String(name)));
        return list ? list->stringListVariant().toStringList() : QStringList {u"no list"_s};
    };
    QCOMPARE(listOf("classes"), (QStringList {u"person"_s, u"car"_s}));
    QCOMPARE(listOf("zones"), (QStringList {u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(listOf("weights"), (QStringList {u"0.5"_s, u"1.5"_s}));
    QCOMPARE(listOf("masks"), (QStringList {u"true"_s, u"false"_s}));
    QCOMPARE(listOf("lut"), (QStringList {u"1"_s, u"200"_s}));
    // Compared by class name, which needs no header of that class here.
    QCOMPARE(QString::fromLatin1(editorIn(tracker, u"/tracker/core/note"_s)->metaObject()->className()),
             u"PlainTextEditWidget"_s);

    // The host's frames around the views, on an operator's laptop screen.
    QWidget window;
    window.resize(1366, 768);
    auto *row = new QHBoxLayout(&window);
    for (auto [title, view] : {std::pair {u"Caméra"_s, camera}, {u"Réseau"_s, network}, {u"Suivi"_s, tracker}}) {
        // Adding the view to the frame's layout makes the frame its parent. The window is declared
        // after the bench, so it goes first and deletes the views while the editor still exists.
        auto *frame = new QGroupBox(title, &window);
        (new QVBoxLayout(frame))->addWidget(view);
        row->addWidget(frame, 1, Qt::AlignTop);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Layout changes are posted as events; delivering them now brings the geometry up to date
    // before the widths are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *field : {static_cast<QWidget *>(exposure), static_cast<QWidget *>(address)})
        QVERIFY2(field->width() >= field->minimumSizeHint().width(), field->metaObject()->className());
    QVERIFY(window.grab().save(screenshotPath(u"rosparameditor.png"_s)));
}

// Edits pile up in the editor until saveAll() sends them, one request for each node touched. The
// test saves twice, and the second save relies on the fields refused in the first still being on
// screen with their bad text.
void TestRosParamEditor::editsAreWrittenNodeByNode()
{
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(bench.connectAndDiscover());
    // The views come after the discovery: buildForm fills them itself.
    QWidget *camera = bench.editor.buildForm(data(u"configviews/camera.json"_s));
    QWidget *network = bench.editor.buildForm(data(u"configviews/network.json"_s));
    QWidget *tracker = bench.editor.buildForm(data(u"configviews/tracker.json"_s));
    bench.editor.resize(900, 1000);
    bench.editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.editor));

    // Nothing edited, nothing written.
    bench.editor.saveAll();

    auto *exposure = qobject_cast<QDoubleSpinBox *>(editorIn(camera, u"/camera/driver/exposure"_s));
    // A QDoubleSpinBox reads its text by locale, so the separator is taken from there: "1.5" or
    // "1,5".
    typeOver(exposure, u"1"_s + QLocale().decimalPoint() + u"5"_s);
    QCOMPARE(exposure->value(), 1.5);
    // Unchecking "enabled" makes the gain's rule set the gain to 0: queued
    // too.
    qobject_cast<QCheckBox *>(editorIn(camera, u"/camera/driver/enabled"_s))->click();
    QCOMPARE(qobject_cast<QSpinBox *>(editorIn(camera, u"/camera/driver/gain"_s))->value(), 0);
    // The serial number is an integer shown in a line: a text that is no
    // number is refused, and the edits typed before it are taken back.
    LogCapture log;
    auto *serial = qobject_cast<QLineEdit *>(editorIn(camera, u"/camera/driver/serial"_s));
    typeOver(serial, u"12x"_s);
    QVERIFY(log.contains(
        u"[RosParamCatalogue] /camera/driver/serial: \"12x\" does not fit the parameter's type (integer)"_s));
    QVERIFY(serial->styleSheet().contains(u"red"_s));
    // The operator reads the type in the interface's words.
    QVERIFY2(serial->toolTip().contains(u"(nombre entier)"_s), qPrintable(serial->toolTip()));

    QList<EditorPrompts::Request> asked;
    // Answers on the spot, so no dialog opens and click() below returns with the item added. The
    // list is recognised by the rosParam of the request's parent; the blanks around "truck" are
    // there to see them trimmed before the write.
    EditorPrompts::setHandler([&](const EditorPrompts::Request &request, const EditorPrompts::Answer &answer) {
        asked.append(request);
        answer({true, request.parent->property("rosParam").toString().endsWith(u"zones"_s) ? u"4"_s : u" truck "_s});
    });
    // The handler is shared by the whole process and refers to locals of this test, so it has to
    // be reset even when a failing check returns early.
    auto restore = qScopeGuard([] { EditorPrompts::setHandler({}); });
    for (const char *name : {"classes", "zones"}) {
        QWidget *list = editorIn(tracker, u"/tracker/core/"_s + QLatin1String(name));
        for (QToolButton *button : list->findChildren<QToolButton *>()) {
            if (button->text() == u"+"_s)
                button->click();
        }
    }
    // One prompt for each of the two lists: a "+" button that asked twice, or not at all, would
    // show here.
    QCOMPARE(asked.size(), 2);

    // The address's last octet typed as 300: marked, and refused.
    auto *address = qobject_cast<ConfigIPWidget *>(editorIn(network, u"/camera/network/address"_s));
    QLineEdit *octet = address->findChildren<QLineEdit *>().last();
    typeOver(octet, u"300"_s);
    // ipAddress() returns the text as typed, even out of range; it also confirms that last()
    // picked the fourth octet.
    QCOMPARE(address->ipAddress(), u"192.168.1.300"_s);
    QVERIFY(octet->styleSheet().contains(u"red"_s));
    QVERIFY(!address->toolTip().isEmpty());
    QVERIFY(bench.editor.grab().save(screenshotPath(u"rosparameditor-refused.png"_s)));

    bench.editor.saveAll();
    // Waits for at least two rather than exactly two, so that a surplus request already received
    // fails the comparison below with its count.
    QVERIFY(bench.peer.waitFor([&] { return writes(bench.peer).size() >= 2; }, waitMs));
    auto written = writes(bench.peer);
    QCOMPARE(written.size(), 2);
    // The order of the nodes is not part of the check, hence the lookup by node. Two requests to
    // the same node would collapse into one key, which the count of keys catches.
    QHash<QString, QHash<QString, QJsonObject>> byNode;
    for (const auto &[node, values] : written)
        byNode.insert(node, values);
    QCOMPARE(byNode.keys().size(), 2);
    const QHash<QString, QJsonObject> driver = byNode.value(u"/camera/driver"_s);
    // Exposure, enabled and the gain set by its rule. The serial is left out because "12x" is no
    // integer, and its refusal does not hold back the node's other edits.
    QCOMPARE(driver.size(), 3);
    // Objects are compared whole, so a request carrying further value fields besides the one that
    // goes with its type would fail.
    QCOMPARE(driver.value(u"exposure"_s), parse(R"({"type": 3, "double_value": 1.5})"));
    QCOMPARE(driver.value(u"enabled"_s), parse(R"({"type": 1, "bool_value": false})"));
    QCOMPARE(driver.value(u"gain"_s), parse(R"({"type": 2, "integer_value": 0})"));
    const QHash<QString, QJsonObject> core = byNode.value(u"/tracker/core"_s);
    QCOMPARE(core.size(), 2);
    QCOMPARE(core.value(u"classes"_s), parse(R"({"type": 9, "string_array_value": ["person", "car", "truck"]})"));
    QCOMPARE(core.value(u"zones"_s), parse(R"({"type": 7, "integer_array_value": [1, 2, 3, 4]})"));

    // Mended, the address is written, and it alone.
    typeOver(octet, u"20"_s);
    QCOMPARE(address->toolTip(), QString());
    // Removes the "x" from "12x"; the remaining "12" fits the integer type.
    QTest::keyClick(serial, Qt::Key_Backspace);
    bench.editor.saveAll();
    // The log keeps the first two requests. The second save adds one for /camera/network and one
    // for /camera/driver, so the loop below starts at index 2.
    QVERIFY(bench.peer.waitFor([&] { return writes(bench.peer).size() >= 4; }, waitMs));
    written = writes(bench.peer);
    QCOMPARE(written.size(), 4);
    byNode.clear();
    for (qsizetype i = 2; i < written.size(); ++i)
        byNode.insert(written.at(i).first, written.at(i).second);
    QCOMPARE(byNode.value(u"/camera/network"_s).value(u"address"_s),
             parse(R"({"type": 4, "string_value": "192.168.1.20"})"));
    QCOMPARE(byNode.value(u"/camera/driver"_s).value(u"serial"_s), parse(R"({"type": 2, "integer_value": 12})"));
    QCOMPARE(byNode.value(u"/camera/network"_s).size(), 1);
}

void TestRosParamEditor::viewsLetGoOfDeletedContainers()
{
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(bench.connectAndDiscover());
    QWidget *first = bench.editor.buildForm(data(u"configviews/camera.json"_s));
    QWidget *second = bench.editor.buildForm(data(u"configviews/camera.json"_s));
    auto *gain = qobject_cast<QSpinBox *>(editorIn(first, u"/camera/driver/gain"_s));
    auto *copy = qobject_cast<QSpinBox *>(editorIn(second, u"/camera/driver/gain"_s));
    gain->setValue(9);
    // Both views show the same parameter, so a value set in one has to appear in the other.
    QCOMPARE(copy->value(), 9);

    // The host moves a view into a frame of its own and deletes the frame
    // when it rebuilds: the editor must not reach into it afterwards.
    auto *frame = new QWidget;
    (new QVBoxLayout(frame))->addWidget(first);
    // Deletes the view and its editors along with the frame; first and gain dangle from here on
    // and are not used again.
    delete frame;
    QSignalSpy ready(&bench.editor, &RosParamEditorWidget::factoryReady);
    bench.editor.refresh();
    QVERIFY(ready.wait(waitMs));
    QTRY_COMPARE(rowNames(second).size(), 6);
    // The refresh rebuilds the rows, so the spin box has to be looked up again; the earlier
    // pointer belongs to the old ones.
    copy = qobject_cast<QSpinBox *>(editorIn(second, u"/camera/driver/gain"_s));
    copy->setValue(5);
    bench.editor.saveAll();
    QVERIFY(bench.peer.waitFor([&] { return writes(bench.peer).size() == 1; }, waitMs));
    QCOMPARE(writes(bench.peer).first().second.value(u"gain"_s), parse(R"({"type": 2, "integer_value": 5})"));
}

// Needs no connection: the parameters are fed in through onParameterDiscovered(), which gives full
// control over their order and repetition.
void TestRosParamEditor::laterParametersJoinTheEnd()
{
    RosParamEditorWidget editor;
    QWidget *camera = editor.buildForm(data(u"configviews/camera.json"_s));
    QWidget *network = editor.buildForm(data(u"configviews/network.json"_s));
    const RosParamCatalogue::ParamInfo gain {u"/camera/driver"_s, u"gain"_s, u"int"_s, qlonglong(4)};
    const RosParamCatalogue::ParamInfo mode {u"/camera/driver"_s, u"mode"_s, u"string"_s, u"day"_s};
    editor.onParameterDiscovered(u"/camera/driver/gain"_s, gain);
    editor.onParameterDiscovered(u"/camera/driver/mode"_s, mode);
    // Gain is reported a second time and must neither get a second row nor move behind mode.
    editor.onParameterDiscovered(u"/camera/driver/gain"_s, gain);
    QCOMPARE(rowNames(camera), (QStringList {u"/camera/driver/gain"_s, u"/camera/driver/mode"_s}));
    QVERIFY(rowNames(network).isEmpty());

    // A name from the onboard computer is shown as it is, never as markup.
    const RosParamCatalogue::ParamInfo marked {u"/camera/driver"_s, u"<b>gain"_s, u"bool"_s, true};
    editor.onParameterDiscovered(u"/camera/driver/<b>gain"_s, marked);
    auto *form = qobject_cast<QFormLayout *>(camera->layout());
    auto *label = qobject_cast<QLabel *>(form->labelForField(editorIn(camera, u"/camera/driver/<b>gain"_s)));
    QVERIFY(label);
    QCOMPARE(label->text(), u"<b>gain"_s);
    // QLabel's default format guesses from the text and would render "<b>gain" as bold.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestRosParamEditor::refreshWhileDisconnected()
{
    Bench bench;
    QVERIFY(bench.start());
    QVERIFY(bench.connectAndDiscover());
    QWidget *camera = bench.editor.buildForm(data(u"configviews/camera.json"_s));
    QCOMPARE(rowNames(camera).size(), 6);
    qobject_cast<QSpinBox *>(editorIn(camera, u"/camera/driver/gain"_s))->setValue(8);

    auto *client = bench.catalogue()->findChild<RosBridgeClient *>();
    QVERIFY(bench.peer.stopListening());
    // The client learns of the loss only through its event loop; a refresh before that would still
    // count as connected.
    QTRY_VERIFY_WITH_TIMEOUT(!client->isConnected(), waitMs);
    bench.editor.refresh();
    // The rows must go at once, without waiting for a connection. rowNames() skips rows that have
    // no field, so the layout's own row count is checked as well.
    QVERIFY(rowNames(camera).isEmpty());
    // The rows go whole, labels included.
    QCOMPARE(qobject_cast<QFormLayout *>(camera->layout())->rowCount(), 0);

    // Back again, the next discovery fills the view; the edit before it is
    // gone with it, so there is nothing to write.
    QSignalSpy ready(&bench.editor, &RosParamEditorWidget::factoryReady);
    // No address is set again: the client has to reconnect by itself and start the discovery.
    QVERIFY(bench.peer.startListening());
    QVERIFY(ready.wait(waitMs));
    QTRY_COMPARE(rowNames(camera).size(), 6);
    bench.editor.saveAll();
    // Proves an absence: the refresh sends its requests after anything saveAll() may have sent, so
    // once the log has grown, a write would be in it.
    const qsizetype before = bench.peer.requests().size();
    bench.editor.refresh();
    QVERIFY(bench.peer.waitFor([&] { return bench.peer.requests().size() > before; }, waitMs));
    QVERIFY(writes(bench.peer).isEmpty());
}

// QTEST_MAIN creates the QApplication that widgets need.
QTEST_MAIN(TestRosParamEditor)
#include "tst_rosparameditor.moc"
