/*
 * Drives an action box through the widgets its user touches: the combo that picks a reference, the
 * popup that holds the argument editors, and the box body that is dragged. The usual path is a
 * JSON catalogue into setRefDefinitions, then a call from fromJson or from key presses, then a
 * comparison of the editors' texts and of toJson. The catalogue comes before the call, because a
 * call's name is looked up among the references known at that moment. The free functions find the
 * box's child widgets by type, so the tests depend on its widget structure as well as on its
 * public methods.
 */
#include <gamepad/actions/actiontoolbox.h>

#include <screenshotpath.h>

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using Gamepad::ActionToolBox;

namespace {

// Large enough that the point (1200, 700), clicked at the end of the first test, is inside the
// overlay yet well away from a box at (420, 300) and its popup.
const QSize laptopScreen(1366, 768);

// Text that does not parse, or whose root is not an array, gives an empty array without an error,
// so a typing slip in a literal turns into an empty catalogue.
QJsonArray jsonArray(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

// A literal that does not parse becomes an empty object, which is also what toJson gives for a box
// with no action. Check the literal first when such a comparison behaves oddly.
QJsonObject jsonObject(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// The references an operator's system profile typically offers.
QJsonArray standardCatalogue()
{
    // The parameters of mix cover the four types, with the int ahead of the double. That order
    // decides where arg_0 lands: in n for input kind 0, in b for kind 1. setZoom has no int, so
    // there kind 0 falls to the double, level.
    return jsonArray(R"([
        {"name": "setZoom", "params": [
            {"name": "level", "preferredType": "double", "default": 1.5},
            {"name": "smooth", "preferredType": "bool"}]},
        {"name": "stop"},
        {"name": "mix", "params": [
            {"name": "s", "preferredType": "string"},
            {"name": "n", "preferredType": "int"},
            {"name": "x", "preferredType": "double"},
            {"name": "b", "preferredType": "bool"}]},
        {"name": "say", "params": [{"name": "text", "preferredType": "string", "default": "bonjour"}]}
    ])");
}

// The search goes through the whole widget tree below the box and returns the first combo it
// meets, so the helper relies on the box having a single one.
QComboBox *comboOf(const ActionToolBox &box)
{
    return box.findChild<QComboBox *>();
}

QFrame *popupOf(const ActionToolBox &box)
{
    // The combo's list is a popup too, but a child of the combo.
    const QList<QFrame *> frames = box.findChildren<QFrame *>(Qt::FindDirectChildrenOnly);
    for (QFrame *frame : frames) {
        // windowType() masks out the other window flags, so a popup that is also frameless, for
        // instance, still matches.
        if (frame->windowType() == Qt::Popup)
            return frame;
    }
    return nullptr;
}

// The argument rows as the operator reads them: label text and editor.
QList<std::pair<QString, QLineEdit *>> argumentRows(const ActionToolBox &box)
{
    QList<std::pair<QString, QLineEdit *>> rows;
    // A box without a form gives a null pointer here, and the loop condition tests it before
    // asking for rows, so the result is an empty list.
    const QFormLayout *form = box.findChild<QFormLayout *>();
    for (int row = 0; form && row < form->rowCount(); ++row) {
        // Both cells of a row must be occupied, since itemAt returns null for an empty one. A
        // label cell holding some other widget than a QLabel is tolerated and reads as an empty
        // text.
        const auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        auto *editor = qobject_cast<QLineEdit *>(form->itemAt(row, QFormLayout::FieldRole)->widget());
        rows.append({label ? label->text() : QString(), editor});
    }
    return rows;
}

// Finds an editor by parameter name: "n" matches the row labelled "n:". The result is null when
// the chosen reference has no such parameter.
QLineEdit *argumentEditor(const ActionToolBox &box, const QString &name)
{
    for (const auto &[label, editor] : argumentRows(box)) {
        if (label == name + QLatin1Char(':'))
            return editor;
    }
    return nullptr;
}

// The texts come in form order, top to bottom, which for mix is s, n, x, b. Placeholders are not
// part of them, so an argument left to its default reads as an empty string.
QStringList argumentTexts(const ActionToolBox &box)
{
    QStringList texts;
    for (const auto &row : argumentRows(box))
        texts.append(row.second->text());
    return texts;
}

// An item without a foreground brush yields a default QBrush, whose colour is black, so an
// ordinary entry compares as not orange.
bool isOrange(const QComboBox *combo)
{
    return combo->currentData(Qt::ForegroundRole).value<QBrush>().color() == QColor(255, 165, 0);
}

// Takes global positions because the box moves under the mouse during a drag: the local point is
// worked out afresh for each event from where the widget is now. sendEvent delivers at once, so
// the effects can be checked on the next line.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint local = widget->mapFromGlobal(global);
    // As in real events, a release no longer counts its button as held, while a move reports the
    // held button here and names no button of its own below.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Typed key by key, accented letters and guillemets included, which the
// ASCII key table of QTest::keyClicks cannot press.
void typeText(QWidget *editor, const QString &text)
{
    // The key code says nothing; the editor inserts the text carried by the event. Sending one
    // QChar at a time suits letters such as "é", which fit in a single UTF-16 unit.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

// Keeps no state between slots: each test builds its own box, so they can run alone or in another
// order. Qt Test calls a slot ending in _data first, then the slot of the same name once per row.
class TestGamepadActionToolBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operatorChoosesRefAndTypesArguments();
    void labelsRefsWithTheirParameters_data();
    void labelsRefsWithTheirParameters();
    void catalogueWithoutRefsLeavesNoAction();
    void reloadedCatalogueKeepsTheChosenName();
    void refNamedNoneIsChosenOnlyOnAFreshBox();
    void loadsCalls_data();
    void loadsCalls();
    void fillsTheInputArgumentByKind_data();
    void fillsTheInputArgumentByKind();
    void writesTypedArguments_data();
    void writesTypedArguments();
    void dragsByTheMouseDisplacement();
    void lockedBoxNeitherDragsNorOpens();
};

void TestGamepadActionToolBox::operatorChoosesRefAndTypesArguments()
{
    QWidget overlay;
    overlay.setWindowTitle(QStringLiteral("Manette"));
    overlay.setGeometry(QRect(QPoint(0, 0), laptopScreen));
    // The overlay owns the box as its child and destroys it when the test ends.
    auto *box = new ActionToolBox(&overlay);
    box->move(420, 300);
    box->setTitle(QStringLiteral("Zoom"));
    QVERIFY(box->setRefDefinitions(standardCatalogue()));
    // The kind is given while no reference is chosen yet. The box has to remember it, because
    // arg_0 is expected in n once mix is picked further down.
    box->setInputKind(0);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));

    QComboBox *combo = comboOf(*box);
    QCOMPARE(combo->currentText(), QString());
    // Four references plus the empty entry at index 0, which stands for no action.
    QCOMPARE(combo->count(), 5);
    QCOMPARE(box->toJson(), QJsonObject());

    QSignalSpy durty(box, &ActionToolBox::durty);
    combo->setFocus();
    // Starting from the empty entry, three presses pass setZoom and stop and end on mix, so the
    // combo must list the references in catalogue order.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("mix(string s, int n = 0, double x = 0.0, bool b = false)"));
    QVERIFY(!durty.isEmpty());

    // Four pixels from the left edge, at mid-height, the event goes to the box itself and not to
    // the combo, which would handle a double click its own way.
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QFrame *popup = popupOf(*box);
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    // The popup is a window, so its position is in screen coordinates and the combo's bottom left
    // corner has to be mapped before they compare.
    QCOMPARE(popup->pos(), combo->mapToGlobal(QPoint(0, combo->height())));

    const QList<std::pair<QString, QLineEdit *>> rows = argumentRows(*box);
    QStringList labels;
    for (const auto &row : rows)
        labels.append(row.first);
    QCOMPARE(labels, QStringList({"s:", "n:", "x:", "b:"}));
    // Only the input argument is filled in. The others stay empty and show their fallback as a
    // placeholder, so nothing has to be erased before typing.
    QCOMPARE(argumentTexts(*box), QStringList({"", "arg_0", "", ""}));
    QCOMPARE(argumentEditor(*box, "s")->placeholderText(), QStringLiteral("<par défaut>"));
    QCOMPARE(argumentEditor(*box, "b")->placeholderText(), QStringLiteral("false"));

    // Choosing the reference has already emitted the signal; clearing the spy makes the next check
    // depend on the typing alone.
    durty.clear();
    typeText(argumentEditor(*box, "s"), QStringLiteral("caméra « 2 »"));
    QTest::keyClicks(argumentEditor(*box, "x"), QStringLiteral("2.5"));
    QVERIFY(!durty.isEmpty());

    // The popup is a window of its own: drawn where the operator sees it.
    QImage shot = overlay.grab().toImage();
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&shot);
        painter.drawPixmap(overlay.mapFromGlobal(popup->pos()), popup->grab());
    }
    QVERIFY(shot.save(screenshotPath(QStringLiteral("gamepad-action-toolbox.png"))));

    // The text typed in x is written as the number 2.5, arg_0 stays a string although n is an int,
    // and b, never touched, is written with its fallback false.
    QCOMPARE(box->toJson(), jsonObject(R"({"ref": "mix", "action": "mix",
        "args": {"s": "caméra « 2 »", "n": "arg_0", "x": 2.5, "b": false}})"));

    // What was written comes back as it was typed.
    ActionToolBox reloaded;
    reloaded.setRefDefinitions(standardCatalogue());
    QVERIFY(reloaded.fromJson(box->toJson()));
    // The fallback false was written out like a typed value, so b now holds the text "false" where
    // the first box had an empty editor.
    QCOMPARE(argumentTexts(reloaded), QStringList({"caméra « 2 »", "arg_0", "2.5", "false"}));

    // A popup takes every press; one outside it closes it.
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(overlay.mapToGlobal(QPoint(1200, 700))));
    QTRY_VERIFY(!popup->isVisible());
}

void TestGamepadActionToolBox::labelsRefsWithTheirParameters_data()
{
    // A label is the name followed by "type name = default" for each parameter. Without a default
    // an int shows 0, a double 0.0 and a bool false, while a string shows no value.
    QTest::addColumn<QByteArray>("ref");
    QTest::addColumn<QString>("label");
    QTest::newRow("defaults and fallbacks")
        << QByteArray(R"({"name": "setZoom", "params": [{"name": "level", "preferredType": "double", "default": 1.5},
                          {"name": "smooth", "preferredType": "bool"}]})")
        << "setZoom(double level = 1.5, bool smooth = false)";
    // An empty parameter list gives the bare name, without parentheses.
    QTest::newRow("no parameters") << QByteArray(R"({"name": "stop", "params": []})") << "stop";
    QTest::newRow("string default quoted")
        << QByteArray(R"({"name": "say", "params": [{"name": "t", "default": "hi"}]})") << "say(string t = \"hi\")";
    QTest::newRow("string without default")
        << QByteArray(R"({"name": "say", "params": [{"name": "t", "preferedType": "String"}]})") << "say(string t)";
    // int64 is shown as int and gets the int fallback. The next row has a type outside the four:
    // it is kept in lower case, "uint", with its own default.
    QTest::newRow("int without default") << QByteArray(
        R"({"name": "go", "params": [{"name": "n", "preferredType": "int64"}]})")
                                         << "go(int n = 0)";
    QTest::newRow("unknown type") << QByteArray(
        R"({"name": "go", "params": [{"name": "u", "preferredType": "UInt", "default": 3}]})")
                                  << "go(uint u = 3)";
    // The missing name leaves its place empty, hence the two spaces between "bool" and "=".
    QTest::newRow("unnamed parameter") << QByteArray(R"({"name": "go", "params": [{"preferredType": "bool"}]})")
                                       << "go(bool  = false)";
}

void TestGamepadActionToolBox::labelsRefsWithTheirParameters()
{
    QFETCH(QByteArray, ref);
    QFETCH(QString, label);
    ActionToolBox box;
    QVERIFY(box.setRefDefinitions(QJsonArray {QJsonDocument::fromJson(ref).object()}));
    // Index 0 is the empty entry, so the single reference of the row is at index 1.
    QCOMPARE(comboOf(box)->itemText(1), label);
}

void TestGamepadActionToolBox::catalogueWithoutRefsLeavesNoAction()
{
    ActionToolBox box;
    // None of the four entries is usable: a string, a number, an empty name and an object without
    // a name. The result is false, unlike for an empty array, which
    // reloadedCatalogueKeepsTheChosenName expects to be accepted.
    QVERIFY(!box.setRefDefinitions(jsonArray(R"(["stop", 3, {"name": ""}, {"params": []}])")));
    QComboBox *combo = comboOf(box);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QString());
    // Reading an item without data as an int would give 0, so -1 shows that the value was really
    // stored on the empty entry.
    QCOMPARE(combo->itemData(0).toInt(), -1);
    QCOMPARE(box.toJson(), QJsonObject());
}

void TestGamepadActionToolBox::reloadedCatalogueKeepsTheChosenName()
{
    ActionToolBox box;
    box.setRefDefinitions(standardCatalogue());
    QVERIFY(box.fromJson(jsonObject(R"({"ref": "setZoom", "args": {"level": 3}})")));

    // The new setZoom has no level, so the 3 loaded above has nowhere to go and is dropped. speed
    // is filled with arg_0 although setInputKind was never called: a box that was told no kind
    // fills an int as for kind 0.
    QVERIFY(box.setRefDefinitions(jsonArray(R"([{"name": "stop"},
        {"name": "setZoom", "params": [{"name": "speed", "preferredType": "int"}]}])")));
    QCOMPARE(comboOf(box)->currentText(), QStringLiteral("setZoom(int speed = 0)"));
    QVERIFY(!isOrange(comboOf(box)));
    QCOMPARE(box.toJson(), jsonObject(R"({"ref": "setZoom", "action": "setZoom", "args": {"speed": "arg_0"}})"));
    QSignalSpy durty(&box, &ActionToolBox::durty);

    // A catalogue without the reference, even an empty one, keeps the name.
    durty.clear();
    // With no definition left the parameters are unknown, so the label shrinks to the bare name in
    // orange, the argument rows disappear and toJson writes empty args.
    QVERIFY(box.setRefDefinitions(QJsonArray()));
    QCOMPARE(comboOf(box)->currentText(), QStringLiteral("setZoom"));
    QVERIFY(isOrange(comboOf(box)));
    QVERIFY(argumentRows(box).isEmpty());
    QCOMPARE(box.toJson(), jsonObject(R"({"ref": "setZoom", "action": "setZoom", "args": {}})"));
    // The chosen name is the same as before, and losing its definition must not be announced as a
    // change.
    QVERIFY(durty.isEmpty());
}

// A reference whose name is "none" in whatever case is picked by default when the box gets its
// first catalogue. Once a box has been through a catalogue with nothing chosen, the empty choice
// is kept.
void TestGamepadActionToolBox::refNamedNoneIsChosenOnlyOnAFreshBox()
{
    const QJsonArray withNone = jsonArray(R"([{"name": "stop"}, {"name": "NoNe"}])");
    ActionToolBox fresh;
    fresh.setRefDefinitions(withNone);
    QCOMPARE(fresh.toJson().value("ref").toString(), QStringLiteral("NoNe"));

    ActionToolBox cleared;
    cleared.setRefDefinitions(standardCatalogue());
    cleared.setRefDefinitions(withNone);
    QCOMPARE(cleared.toJson(), QJsonObject());
}

// Each row gives the call to load, the editors' texts after it, the object toJson must then
// produce and whether the name shows in orange. The texts and the object differ where an empty
// editor is written as its type's fallback.
void TestGamepadActionToolBox::loadsCalls_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("orange");
    QTest::newRow("empty call") << QByteArray("{}") << QStringList() << QByteArray("{}") << false;
    QTest::newRow("action none") << QByteArray(R"({"action": "NONE"})") << QStringList() << QByteArray("{}") << false;
    // The name in "ref" is tried first. As it is unknown here, the known name in "action" is used,
    // and both keys are then written with it.
    QTest::newRow("unknown ref, known action")
        << QByteArray(R"({"ref": "ghost", "action": "stop"})") << QStringList()
        << QByteArray(R"({"ref": "stop", "action": "stop", "args": {}})") << false;
    // With no known name to fall back on, the unknown one is kept. Its argument a is lost, since
    // no definition gives it a row.
    QTest::newRow("unknown ref kept") << QByteArray(R"({"ref": "ghost", "args": {"a": 1}})") << QStringList()
                                      << QByteArray(R"({"ref": "ghost", "action": "ghost", "args": {}})") << true;
    // level has a default of 1.5, yet the input argument takes its place: the default is a
    // placeholder and does not count as a value.
    QTest::newRow("action when ref is empty")
        << QByteArray(R"({"ref": "", "action": "setZoom"})") << QStringList({"arg_0", ""})
        << QByteArray(R"({"ref": "setZoom", "action": "setZoom", "args": {"level": "arg_0", "smooth": false}})")
        << false;
    QTest::newRow("names match exactly") << QByteArray(R"({"ref": "SETZOOM"})") << QStringList()
                                         << QByteArray(R"({"ref": "SETZOOM", "action": "SETZOOM", "args": {}})")
                                         << true;
    QTest::newRow("empty args fill the input")
        << QByteArray(R"({"ref": "mix", "args": {}})") << QStringList({"", "arg_0", "", ""})
        << QByteArray(R"({"ref": "mix", "action": "mix", "args": {"s": "", "n": "arg_0", "x": 0, "b": false}})")
        << false;
    // 3.9 becomes 3 in the editor already. The call brought an argument, so loading puts arg_0
    // nowhere, not even in the empty x.
    QTest::newRow("int argument truncated")
        << QByteArray(R"({"ref": "mix", "args": {"n": 3.9}})") << QStringList({"", "3", "", ""})
        << QByteArray(R"({"ref": "mix", "action": "mix", "args": {"s": "", "n": 3, "x": 0, "b": false}})") << false;
    // Null, an array and an object leave their editors empty and are written as fallbacks, and the
    // unknown "extra" is dropped. Only b has a usable value.
    QTest::newRow("odd argument values")
        << QByteArray(R"({"ref": "mix", "args": {"s": null, "n": [1], "x": {"v": 2}, "b": true, "extra": 4}})")
        << QStringList({"", "", "", "true"})
        << QByteArray(R"({"ref": "mix", "action": "mix", "args": {"s": "", "n": 0, "x": 0, "b": true}})") << false;
    // After JSON parsing the text still has a backslash before each inner quote, and the box
    // removes it. The raw strings need the delimiter j because the expression itself contains a
    // closing parenthesis followed by a quote.
    QTest::newRow("escaped expression")
        << QByteArray(R"j({"ref": "say", "args": {"text": "transform(state(\\\"cam.zoom\\\") * 2)"}})j")
        << QStringList({R"(transform(state("cam.zoom") * 2))"})
        << QByteArray(R"j({"ref": "say", "action": "say", "args": {"text": "transform(state(\"cam.zoom\") * 2)"}})j")
        << false;
}

void TestGamepadActionToolBox::loadsCalls()
{
    QFETCH(QByteArray, call);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, written);
    QFETCH(bool, orange);
    ActionToolBox box;
    box.setRefDefinitions(standardCatalogue());
    // The box starts with a real call, so that a row such as the empty call has something to clear
    // and a change to announce.
    box.fromJson(jsonObject(R"({"ref": "stop"})"));
    QSignalSpy durty(&box, &ActionToolBox::durty);

    // Loading succeeds even for an unknown reference or an empty object.
    QVERIFY(box.fromJson(QJsonDocument::fromJson(call).object()));
    QVERIFY(!durty.isEmpty());
    QCOMPARE(argumentTexts(box), shown);
    QCOMPARE(box.toJson(), QJsonDocument::fromJson(written).object());
    QCOMPARE(isOrange(comboOf(box)), orange);
}

// Kind 0 looks for an empty int, then an empty double; kind 1 looks for an empty bool; kind 2
// fills nothing.
void TestGamepadActionToolBox::fillsTheInputArgumentByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("args");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("axis") << 0 << QByteArray("{}") << QStringList({"", "arg_0", "", ""});
    QTest::newRow("button") << 1 << QByteArray("{}") << QStringList({"", "", "", "arg_0"});
    // n already has its 5, so the next number, x, receives arg_0.
    QTest::newRow("axis skips a filled int") << 0 << QByteArray(R"({"n": 5})") << QStringList({"", "5", "arg_0", ""});
    // A stored false counts as filled, and mix has no second bool, so arg_0 is not placed.
    QTest::newRow("button with the bool filled")
        << 1 << QByteArray(R"({"b": false})") << QStringList({"", "", "", "false"});
    QTest::newRow("other kinds fill nothing") << 2 << QByteArray(R"({"s": "x"})") << QStringList({"x", "", "", ""});
}

void TestGamepadActionToolBox::fillsTheInputArgumentByKind()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, args);
    QFETCH(QStringList, shown);
    ActionToolBox box;
    box.setRefDefinitions(standardCatalogue());
    const QJsonObject argsObject = QJsonDocument::fromJson(args).object();
    QJsonObject call = jsonObject(R"({"ref": "mix"})");
    call.insert("args", argsObject);
    // A call without arguments is filled as it is loaded, one with arguments
    // when the box learns its input.
    box.setInputKind(kind);
    box.fromJson(call);
    // The same kind is given a second time, so setInputKind has to fill the arguments even when
    // the kind does not change.
    if (!argsObject.isEmpty())
        box.setInputKind(kind);
    QCOMPARE(argumentTexts(box), shown);
}

// Text that reads completely as the parameter's type is written as a JSON number or boolean, and
// the rest stays a string. The comparison is by type too: the number 12 differs from the string
// "12".
void TestGamepadActionToolBox::writesTypedArguments_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QJsonValue>("written");
    QTest::newRow("int") << "n"
                         << "12" << QJsonValue(12);
    // A number followed by letters is not cut down to 12; the whole text is kept.
    QTest::newRow("int with letters") << "n"
                                      << "12abc" << QJsonValue("12abc");
    QTest::newRow("int left empty") << "n"
                                    << "" << QJsonValue(0);
    QTest::newRow("bool True") << "b"
                               << "True" << QJsonValue(true);
    QTest::newRow("bool 0") << "b"
                            << "0" << QJsonValue(false);
    QTest::newRow("bool maybe") << "b"
                                << "maybe" << QJsonValue("maybe");
    QTest::newRow("double expression") << "x"
                                       << "transform(arg_0 * 2)" << QJsonValue("transform(arg_0 * 2)");
    QTest::newRow("state anywhere") << "b"
                                    << "!state(\"cam.rec\")" << QJsonValue("!state(\"cam.rec\")");
    QTest::newRow("string trimmed") << "s"
                                    << "  nord " << QJsonValue("nord");
}

void TestGamepadActionToolBox::writesTypedArguments()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QJsonValue, written);
    ActionToolBox box;
    box.setRefDefinitions(standardCatalogue());
    // Kind 2 leaves the editors empty. With kind 0, the keys sent to n would be added to arg_0.
    box.setInputKind(2);
    QVERIFY(box.fromJson(jsonObject(R"({"ref": "mix"})")));
    // The popup stays closed: the keys go straight to the editor, and toJson reads the editors
    // whether or not they are on screen.
    QTest::keyClicks(argumentEditor(box, field), typed);
    QCOMPARE(box.toJson().value("args").toObject().value(field), written);
}

void TestGamepadActionToolBox::dragsByTheMouseDisplacement()
{
    QWidget overlay;
    overlay.resize(800, 600);
    auto *box = new ActionToolBox(&overlay);
    box->move(100, 120);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    QSignalSpy moved(box, &ActionToolBox::moved);
    const QRect start = box->geometry();
    const QPoint grip = box->mapToGlobal(QPoint(5, 5));

    sendMouse(box, QEvent::MouseButtonPress, grip);
    QCOMPARE(box->cursor().shape(), Qt::ClosedHandCursor);
    // Offsets from the grip, not from one step to the next: the last one takes the box from (100,
    // 120) to (300, 30). The first, a single pixel, shows that a drag has no starting threshold.
    const QList<QPoint> steps {{1, 0}, {1, 1}, {-40, 25}, {200, -90}};
    for (const QPoint &step : steps) {
        sendMouse(box, QEvent::MouseMove, grip + step);
        QCOMPARE(box->geometry(), start.translated(step));
    }
    QCOMPARE(moved.size(), steps.size());
    sendMouse(box, QEvent::MouseButtonRelease, grip + steps.last());
    QCOMPARE(box->cursor().shape(), Qt::OpenHandCursor);
    // sendMouse reports the left button as held on this move, so the box has to stay put because
    // the release ended its drag, not because the event says so.
    sendMouse(box, QEvent::MouseMove, grip);
    QCOMPARE(box->geometry(), start.translated(steps.last()));

    // Only the left button drags.
    sendMouse(box, QEvent::MouseButtonPress, grip, Qt::RightButton);
    sendMouse(box, QEvent::MouseMove, grip + QPoint(30, 30));
    QCOMPARE(moved.size(), steps.size());
}

// Sends a locked box the gestures that would move and open it, then opens it by a call, which the
// lock does not prevent.
void TestGamepadActionToolBox::lockedBoxNeitherDragsNorOpens()
{
    QWidget overlay;
    overlay.resize(800, 600);
    auto *box = new ActionToolBox(&overlay);
    box->setRefDefinitions(standardCatalogue());
    box->setEditable(false);
    QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    QSignalSpy moved(box, &ActionToolBox::moved);
    const QRect start = box->geometry();
    const QPoint grip = box->mapToGlobal(QPoint(5, 5));

    sendMouse(box, QEvent::MouseButtonPress, grip);
    sendMouse(box, QEvent::MouseMove, grip + QPoint(20, 20));
    sendMouse(box, QEvent::MouseButtonRelease, grip + QPoint(20, 20));
    sendMouse(box, QEvent::MouseButtonDblClick, grip);
    QCOMPARE(box->geometry(), start);
    QVERIFY(moved.isEmpty());
    // The popup already exists, hidden, before it is first opened, so its visibility can be read
    // here.
    QVERIFY(!popupOf(*box)->isVisible());

    // The program may still open the arguments of a locked box.
    box->openSettings();
    QTRY_VERIFY(popupOf(*box)->isVisible());
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included below the declaration.
QTEST_MAIN(TestGamepadActionToolBox)
#include "tst_gamepadactiontoolbox.moc"
