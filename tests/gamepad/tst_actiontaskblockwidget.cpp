/*
 * Exercises a widget that edits one step of an action task, looking only at what an operator sees
 * and at the JSON it reads and writes. The free helpers build catalogues of refs and find the
 * combo box, scroll area, condition edit and parameter rows in the widget's child tree. A
 * catalogue goes in first through setRefDefinitions(), because a step whose ref is not in it is
 * refused. A step is then chosen by key press or fromJson(), and the result is read back through
 * toJson(), the row texts and the changed() signal.
 */
#include <gamepad/actions/actiontaskblockwidget.h>

#include <screenshotpath.h>

#include <QComboBox>
#include <QFormLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Text that does not parse gives an empty array rather than an error, so a typo in a literal shows
// up as a catalogue without refs.
QJsonArray jsonArray(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

QJsonObject jsonObject(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Between them the refs cover a default next to a missing one, no "params" key at all, the four
// types without defaults, and a parameter with an empty name that must not get a row.
QJsonArray standardCatalogue()
{
    return jsonArray(R"([
        {"name": "setZoom", "params": [
            {"name": "level", "preferredType": "double", "default": 1.5},
            {"name": "smooth", "preferredType": "bool"}]},
        {"name": "stop"},
        {"name": "mix", "params": [
            {"name": "s", "preferredType": "string"},
            {"name": "n", "preferredType": "int"},
            {"name": "x", "preferredType": "double"},
            {"name": "b", "preferredType": "bool"},
            {"name": "", "preferredType": "int"}]},
        {"name": "say", "params": [{"name": "text", "preferredType": "string", "default": "hello"}]}
    ])");
}

QJsonArray catalogueWithManyParameters()
{
    QJsonArray params;
    // Twelve rows are meant to need more than the 180 pixels at which the parameter area stops
    // growing.
    for (int i = 0; i < 12; ++i)
        params.append(QJsonObject {{"name", QStringLiteral("p%1").arg(i)}, {"preferredType", "int"}});
    return QJsonArray {QJsonObject {{"name", "many"}, {"params", params}}};
}

// Searches the whole subtree for one match, so it relies on the block holding a single combo box.
QComboBox *comboOf(const ActionTaskBlockWidget &block)
{
    return block.findChild<QComboBox *>();
}

QScrollArea *areaOf(const ActionTaskBlockWidget &block)
{
    return block.findChild<QScrollArea *>();
}

QLineEdit *conditionOf(const ActionTaskBlockWidget &block)
{
    // The condition edit is the block's own child; argument editors live in
    // the parameter area.
    return block.findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// Reads label and editor pairs from the form in row order. Call it again after the ref changes,
// since the rows follow the ref.
QList<std::pair<QLabel *, QLineEdit *>> parameterRows(const ActionTaskBlockWidget &block)
{
    QList<std::pair<QLabel *, QLineEdit *>> rows;
    // The form is looked for below the content widget first, then taken as that widget's own
    // layout.
    const QFormLayout *form = areaOf(block)->widget()->findChild<QFormLayout *>();
    if (!form)
        form = qobject_cast<QFormLayout *>(areaOf(block)->widget()->layout());
    // Each row needs both a label and a field: itemAt() returns null for an empty cell, and
    // widget() is called on it directly.
    for (int row = 0; row < form->rowCount(); ++row)
        rows.append({qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget()),
                     qobject_cast<QLineEdit *>(form->itemAt(row, QFormLayout::FieldRole)->widget())});
    return rows;
}

QStringList parameterTexts(const ActionTaskBlockWidget &block)
{
    QStringList texts;
    for (const auto &row : parameterRows(block))
        texts.append(row.second->text());
    return texts;
}

// Compares the label text exactly and returns null when no row matches. The tests use the result
// unchecked, so the name must belong to the ref on show.
QLineEdit *parameterEditor(const ActionTaskBlockWidget &block, const QString &name)
{
    for (const auto &[tag, editor] : parameterRows(block)) {
        if (tag->text() == name)
            return editor;
    }
    return nullptr;
}

} // namespace

class TestActionTaskBlockWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operatorBuildsAStep();
    void labelsRefsWithTheirParameters_data();
    void labelsRefsWithTheirParameters();
    void parameterAreaFollowsTheChosenRef();
    void refusesStepsOutsideTheCatalogue_data();
    void refusesStepsOutsideTheCatalogue();
    void loadsSteps_data();
    void loadsSteps();
    void reloadedCatalogueKeepsOrDropsTheStep();
};

// Goes through a whole edit by keyboard. The second block holds its own step throughout, to show
// that edits in the first do not reach it.
void TestActionTaskBlockWidget::operatorBuildsAStep()
{
    QWidget designer;
    designer.setWindowTitle(QStringLiteral("Actions nommées"));
    designer.resize(1366, 768);
    auto *layout = new QVBoxLayout(&designer);
    auto *block = new ActionTaskBlockWidget(&designer);
    auto *second = new ActionTaskBlockWidget(&designer);
    layout->addWidget(block);
    layout->addWidget(second);
    layout->addStretch(1);
    block->setRefDefinitions(standardCatalogue());
    second->setRefDefinitions(standardCatalogue());
    QVERIFY(second->fromJson(jsonObject(R"({"ref": "say", "args": {"text": "bonjour « à tous »"}})")));
    designer.show();
    // The visibility checks below need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&designer));

    // Until a ref is chosen the combo box shows a prompt as item 0, and the step is written as an
    // empty object.
    QCOMPARE(comboOf(*block)->currentText(), QStringLiteral("Choisir une action"));
    QVERIFY(areaOf(*block)->isHidden());
    QCOMPARE(block->toJson(), QJsonObject());

    QSignalSpy changed(block, &ActionTaskBlockWidget::changed);
    comboOf(*block)->setFocus();
    // Three presses lead from the prompt at item 0 past "setZoom" and "stop" to "mix" at item 3.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(comboOf(*block), Qt::Key_Down);
    // A parameter without a default is labelled with the zero value of its type, except a string,
    // which shows its name alone.
    QCOMPARE(comboOf(*block)->currentText(), QStringLiteral("mix(string s, int n=0, double x=0.0, bool b=false)"));
    QVERIFY(!changed.isEmpty());
    QTRY_VERIFY(areaOf(*block)->isVisible());
    QStringList tags;
    for (const auto &row : parameterRows(*block))
        tags.append(row.first->text());
    QCOMPARE(tags, QStringList({"s", "n", "x", "b"}));
    // No input is bound to a step: nothing is filled in.
    QCOMPARE(parameterTexts(*block), QStringList({"", "", "", ""}));
    QCOMPARE(parameterEditor(*block, "s")->placeholderText(), QStringLiteral("<defaut>"));

    // Cleared before each kind of edit, so that a signal left from the previous one cannot satisfy
    // the next check.
    changed.clear();
    QTest::keyClicks(parameterEditor(*block, "n"), QStringLiteral("7"));
    QTest::keyClicks(parameterEditor(*block, "x"), QStringLiteral("transform(arg_0 / 2)"));
    QVERIFY(!changed.isEmpty());
    changed.clear();
    QTest::keyClicks(conditionOf(*block), QStringLiteral("state(\"cam.rec\") == 1"));
    QVERIFY(!changed.isEmpty());

    // The block grows around its parameters: the condition row stays below them.
    QTRY_VERIFY(conditionOf(*block)->geometry().top() >= areaOf(*block)->geometry().bottom());
    const QImage shot = designer.grab().toImage();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("gamepad-task-steps.png"))));
    // Between two parameter rows the dark block shows, not the window colour.
    const QLineEdit *first = parameterEditor(*block, "s");
    // Three pixels below the first editor, halfway along it, lies in the spacing between two rows.
    // The point is mapped to the window because the picture shows the whole window.
    const QPoint gap = first->mapTo(&designer, QPoint(first->width() / 2, first->height() + 3));
    // The picture is measured in device pixels: at a ratio of 2, the point (100, 50) is read at
    // (200, 100).
    QVERIFY2(shot.pixelColor(gap * shot.devicePixelRatio()).lightness() < 80, qPrintable(shot.pixelColor(gap).name()));

    // The typed 7 is written as a number and the expression as a string, while the untouched rows
    // get the defaults of their types. The j delimiter is needed because the text contains a
    // bracket followed by a quote, which would end a plain raw string.
    const QJsonObject written = jsonObject(R"j({"ref": "mix", "when": "state(\"cam.rec\") == 1",
        "args": {"s": "", "n": 7, "x": "transform(arg_0 / 2)", "b": false}})j");
    QCOMPARE(block->toJson(), written);
    QCOMPARE(second->toJson(), jsonObject(R"({"ref": "say", "args": {"text": "bonjour « à tous »"}})"));
}

void TestActionTaskBlockWidget::labelsRefsWithTheirParameters_data()
{
    QTest::addColumn<QByteArray>("ref");
    QTest::addColumn<QString>("label");
    QTest::newRow("string default unquoted")
        << QByteArray(R"({"name": "say", "params": [{"name": "text", "preferredType": "string", "default": "hello"}]})")
        << "say(string text=hello)";
    QTest::newRow("no parameters") << QByteArray(R"({"name": "stop"})") << "stop()";
    // "number" is shown as double and "boolean" as bool, and a parameter without a type counts as
    // a string. A given default is shown as written, so 2 does not become 2.0.
    QTest::newRow("defaults") << QByteArray(
        R"({"name": "setZoom", "params": [{"name": "level", "preferredType": "number", "default": 2},
                          {"name": "smooth", "preferredType": "boolean", "default": true}, {"name": "t"}]})")
                              << "setZoom(double level=2, bool smooth=true, string t)";
    QTest::newRow("unnamed parameter dropped")
        << QByteArray(R"({"name": "go", "params": [{"preferredType": "int"}, {"name": "n", "preferredType": "int"}]})")
        << "go(int n=0)";
}

void TestActionTaskBlockWidget::labelsRefsWithTheirParameters()
{
    QFETCH(QByteArray, ref);
    QFETCH(QString, label);
    ActionTaskBlockWidget block;
    block.setRefDefinitions(QJsonArray {jsonObject(ref)});
    // Item 0 is the prompt, so the only ref of this catalogue is item 1.
    QCOMPARE(comboOf(block)->itemText(1), label);
}

void TestActionTaskBlockWidget::parameterAreaFollowsTheChosenRef()
{
    QWidget designer;
    auto *layout = new QVBoxLayout(&designer);
    auto *block = new ActionTaskBlockWidget(&designer);
    layout->addWidget(block);
    QJsonArray catalogue = standardCatalogue();
    catalogue.append(catalogueWithManyParameters().at(0));
    block->setRefDefinitions(catalogue);
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    QScrollArea *area = areaOf(*block);

    QVERIFY(block->fromJson(jsonObject(R"({"ref": "setZoom"})")));
    QCOMPARE(parameterRows(*block).size(), 2);
    // The area is as tall as its content asks for plus 6 pixels.
    const int fitted = area->widget()->sizeHint().height() + 6;
    // If the two rows already reached the limit of 180, the checks below would measure the limit
    // and not the fit.
    QVERIFY(fitted < 180);
    // Equal minimum and maximum pin the height, so the layout can neither stretch nor squeeze the
    // area.
    QCOMPARE(area->minimumHeight(), fitted);
    QCOMPARE(area->maximumHeight(), fitted);
    QTRY_VERIFY(area->isVisible());

    QVERIFY(block->fromJson(jsonObject(R"({"ref": "many"})")));
    QCOMPARE(parameterRows(*block).size(), 12);
    QCOMPARE(area->maximumHeight(), 180);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());

    QVERIFY(block->fromJson(jsonObject(R"({"ref": "stop"})")));
    QVERIFY(parameterRows(*block).isEmpty());
    QTRY_VERIFY(area->isHidden());
    // "args" is written even when the ref has no parameters, as an empty object.
    QCOMPARE(block->toJson(), jsonObject(R"({"ref": "stop", "args": {}})"));
}

void TestActionTaskBlockWidget::refusesStepsOutsideTheCatalogue_data()
{
    QTest::addColumn<QByteArray>("step");
    // Only "ref" names the step; "action" does not stand in for it, whether "ref" is missing or
    // empty.
    QTest::newRow("action without ref") << QByteArray(R"({"action": "stop"})");
    QTest::newRow("empty ref") << QByteArray(R"({"ref": "", "action": "stop"})");
    QTest::newRow("unknown ref") << QByteArray(R"({"ref": "ghost", "args": {"a": 1}})");
    QTest::newRow("letter case counts") << QByteArray(R"({"ref": "STOP"})");
}

void TestActionTaskBlockWidget::refusesStepsOutsideTheCatalogue()
{
    QFETCH(QByteArray, step);
    ActionTaskBlockWidget block;
    block.setRefDefinitions(standardCatalogue());
    // Ref, condition and argument are all filled in, so a refusal that cleared just one of them
    // would be noticed.
    const QJsonObject shown = jsonObject(R"({"ref": "say", "when": "ok", "args": {"text": "hi"}})");
    QVERIFY(block.fromJson(shown));
    // Created after the accepted step, so that it records only what the refused one emits.
    QSignalSpy changed(&block, &ActionTaskBlockWidget::changed);

    QVERIFY(!block.fromJson(jsonObject(step)));
    QVERIFY(changed.isEmpty());
    QCOMPARE(block.toJson(), shown);
}

// "shown" holds the row texts after loading and "written" what toJson() gives back. The two differ
// where an empty row is written as a default.
void TestActionTaskBlockWidget::loadsSteps_data()
{
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty args write defaults")
        << QByteArray(R"({"ref": "mix", "args": {}})") << QStringList({"", "", "", ""}) << ""
        << QByteArray(R"({"ref": "mix", "args": {"s": "", "n": 0, "x": 0, "b": false}})");
    QTest::newRow("condition read as when") << QByteArray(R"({"ref": "stop", "condition": "arg_0"})") << QStringList()
                                            << "arg_0" << QByteArray(R"({"ref": "stop", "args": {}, "when": "arg_0"})");
    QTest::newRow("when before condition")
        << QByteArray(R"({"ref": "stop", "when": "on", "condition": "off"})") << QStringList() << "on"
        << QByteArray(R"({"ref": "stop", "args": {}, "when": "on"})");
    // The blanks stay in the edit as loaded; only the written step leaves the condition out.
    QTest::newRow("blank condition not written") << QByteArray(R"({"ref": "stop", "when": "   "})") << QStringList()
                                                 << "   " << QByteArray(R"({"ref": "stop", "args": {}})");
    // The step's JSON strings hold a backslash before each inner quote. Loading drops that
    // backslash, so the edits show plain quotes and the step is written back with plain quotes.
    QTest::newRow("escaped expressions")
        << QByteArray(R"j({"ref": "say", "args": {"text": "transform(state(\\\"a.b\\\"))"},
                         "when": "state(\\\"cam.rec\\\")"})j")
        << QStringList({R"(transform(state("a.b")))"}) << R"(state("cam.rec"))"
        << QByteArray(
               R"j({"ref": "say", "args": {"text": "transform(state(\"a.b\"))"}, "when": "state(\"cam.rec\")"})j");
    // Values are fitted to the parameter type: 5 becomes the text "5", 2.7 is cut to 2, and null
    // leaves the row empty, which writes 0. "maybe" is no bool and stays text, and the argument
    // with an empty name is dropped.
    QTest::newRow("argument values")
        << QByteArray(R"({"ref": "mix", "args": {"s": 5, "n": 2.7, "x": null, "b": "maybe", "": 3}})")
        << QStringList({"5", "2", "", "maybe"}) << ""
        << QByteArray(R"({"ref": "mix", "args": {"s": "5", "n": 2, "x": 0, "b": "maybe"}})");
}

void TestActionTaskBlockWidget::loadsSteps()
{
    QFETCH(QByteArray, step);
    QFETCH(QStringList, shown);
    QFETCH(QString, condition);
    QFETCH(QByteArray, written);
    ActionTaskBlockWidget block;
    block.setRefDefinitions(standardCatalogue());
    QSignalSpy changed(&block, &ActionTaskBlockWidget::changed);

    QVERIFY(block.fromJson(jsonObject(step)));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(parameterTexts(block), shown);
    QCOMPARE(conditionOf(block)->text(), condition);
    QCOMPARE(block.toJson(), jsonObject(written));
}

void TestActionTaskBlockWidget::reloadedCatalogueKeepsOrDropsTheStep()
{
    ActionTaskBlockWidget block;
    block.setRefDefinitions(standardCatalogue());
    QVERIFY(block.fromJson(jsonObject(R"({"ref": "setZoom", "when": "arg_0", "args": {"level": 4}})")));
    QTest::keyClicks(parameterEditor(block, "smooth"), QStringLiteral("1"));
    // Taken from the block itself, so the comparison after the reload does not depend on how the
    // typed "1" is written.
    const QJsonObject edited = block.toJson();

    QJsonArray reordered = standardCatalogue();
    // Moves "setZoom" from item 1 to item 2, so the step survives only if it is found again by
    // name and not by position.
    reordered.prepend(QJsonObject {{"name", "first"}});
    block.setRefDefinitions(reordered);
    QCOMPARE(block.toJson(), edited);
    QCOMPARE(conditionOf(block)->text(), QStringLiteral("arg_0"));

    // With "setZoom" gone the block returns to the prompt, and the condition goes with the step
    // although it does not depend on the ref.
    block.setRefDefinitions(jsonArray(R"([{"name": "stop"}])"));
    QCOMPARE(comboOf(block)->currentText(), QStringLiteral("Choisir une action"));
    QVERIFY(parameterRows(block).isEmpty());
    QVERIFY(conditionOf(block)->text().isEmpty());
    QCOMPARE(block.toJson(), QJsonObject());
}

QTEST_MAIN(TestActionTaskBlockWidget)
#include "tst_actiontaskblockwidget.moc"
