/*
 * Works an ActionDesignerWidget with simulated mouse clicks and key strokes, then compares what
 * its list and fields show, what actions() returns and what the JSON file holds. The helpers find
 * child widgets by object name, text or tool tip, so the tests depend on those strings. Tests that
 * start from stored actions write the file before building the widget, because it is read during
 * construction. The step rows and the file may lag behind an edit, which is why many of these
 * checks use the retrying QTRY macros.
 */
#include <gamepad/actions/actiondesignerwidget.h>
#include <gamepad/actions/actiontaskblockwidget.h>
#include <gamepad/actions/namedactionsfile.h>

#include <screenshotpath.h>

#include <testfiles.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Malformed text gives a null document and so an empty array, without any error: a typo in a
// literal shows up as a failed comparison in the test that uses it.
QJsonArray jsonArray(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).array();
}

// Three shapes of service: a parameter with a default, no parameter, and a parameter without
// default. The tests rely on the labels made from them, "setZoom(double level=1.5)" and
// "record(bool on=false)".
QJsonArray catalogue()
{
    return jsonArray(R"([
        {"name": "setZoom", "params": [{"name": "level", "preferredType": "double", "default": 1.5}]},
        {"name": "stop"},
        {"name": "record", "params": [{"name": "on", "preferredType": "bool"}]}
    ])");
}

QString actionsFile()
{
    return NamedActionsFile::actionsFilePath();
}

// QVERIFY returns from this helper alone: on a failed write the failure is recorded, but the
// calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(TestFiles::write(path, bytes));
}

// A file that is missing or not yet complete JSON gives a null document, whose object() is empty.
// That lets QTRY_COMPARE poll here until the expected content is there.
QJsonDocument readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll());
}

// The search goes through all descendants, so the widget passed in sets the scope: with a step row
// it finds that row's "Supprimer" and not the one for the action list. The result is null when
// nothing matches.
QToolButton *button(const QWidget &designer, const QString &text)
{
    const QList<QToolButton *> buttons = designer.findChildren<QToolButton *>();
    for (QToolButton *candidate : buttons) {
        // The text must be equal, not just contained, which keeps "+" apart from "+ Etape". A tool
        // tip counts only on a button that also has a text.
        if (candidate->text() == text || (!candidate->text().isEmpty() && candidate->toolTip() == text))
            return candidate;
    }
    return nullptr;
}

QListWidget *listOf(const QWidget &designer)
{
    return designer.findChild<QListWidget *>(QStringLiteral("actionsList"));
}

QLineEdit *nameEditOf(const QWidget &designer)
{
    return designer.findChild<QLineEdit *>(QStringLiteral("actionNameEdit"));
}

// The step rows as shown, top to bottom.
QList<QWidget *> stepRows(const QWidget &designer)
{
    QList<QWidget *> rows;
    const QWidget *panel = designer.findChild<QWidget *>(QStringLiteral("stepsPanel"));
    // Direct children only, so that nothing nested inside a row is taken for a row. The panel
    // itself must exist; it is not checked for null.
    for (QWidget *row : panel->findChildren<QWidget *>(QStringLiteral("stepRow"), Qt::FindDirectChildrenOnly)) {
        if (!row->isHidden())
            rows.append(row);
    }
    // The order of child objects need not be the order on screen. The rows share one parent, so
    // their y() values compare directly.
    std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    return rows;
}

QStringList listTexts(const QWidget &designer)
{
    QStringList texts;
    for (int i = 0; i < listOf(designer)->count(); ++i)
        texts.append(listOf(designer)->item(i)->text());
    return texts;
}

// Gives one entry per task, with an empty string for a task that is no object or has no "ref";
// such a task therefore makes a comparison fail instead of being passed over.
QStringList taskRefs(const QJsonObject &action)
{
    QStringList refs;
    for (const QJsonValue &task : action.value("tasks").toArray())
        refs.append(task.toObject().value("ref").toString());
    return refs;
}

void chooseRef(QWidget *row, const QString &name)
{
    QComboBox *combo = row->findChild<QComboBox *>();
    for (int i = 0; i < combo->count(); ++i) {
        // The opening bracket ends the name, so that "stop" could not match a longer name that
        // begins with it. Without a match the combo box keeps its selection.
        if (combo->itemText(i).startsWith(name + QLatin1Char('(')))
            combo->setCurrentIndex(i);
    }
}

} // namespace

class TestActionDesignerWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void operatorDesignsAnAction();
    void editsTheActionList();
    void movesAndRemovesSteps();
    void readsActionDocuments_data();
    void readsActionDocuments();
    void firstStartTakesTheDeployedList_data();
    void firstStartTakesTheDeployedList();
    void stepsTheCatalogueCannotShowSurvive();
    void editJustBeforeClosingIsWritten();

private:
    // Holds the folder the process works in. Assigning a new one in init() deletes the previous
    // test's folder together with any deployed file put there.
    std::unique_ptr<QTemporaryDir> m_workDir;
};

void TestActionDesignerWidget::init()
{
    // Each test starts without actions file and in a folder of its own, where
    // a deployed fallback file may be put.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_workDir->path()));
}

void TestActionDesignerWidget::operatorDesignsAnAction()
{
    // Not even the folder exists, so the file read at the end proves that saving creates the
    // folder too.
    QVERIFY(!QFileInfo::exists(QFileInfo(actionsFile()).path()));
    ActionDesignerWidget designer;
    designer.resize(1366, 768);
    designer.setServices(catalogue());
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    QSignalSpy announced(&designer, &ActionDesignerWidget::actionsChanged);

    QTest::mouseClick(button(designer, "+"), Qt::LeftButton);
    QCOMPARE(listTexts(designer), QStringList({"Nouvelle action"}));
    QCOMPARE(nameEditOf(designer)->text(), QStringLiteral("Nouvelle action"));

    // Typing then replaces the default name instead of adding to it, and the blanks around the
    // typed name must not reach the list.
    nameEditOf(designer)->selectAll();
    QTest::keyClicks(nameEditOf(designer), QStringLiteral("  LockOn "));
    QCOMPARE(listTexts(designer), QStringList({"LockOn"}));

    QTest::mouseClick(button(designer, "+ Etape"), Qt::LeftButton);
    QTest::mouseClick(button(designer, "+ Etape"), Qt::LeftButton);
    QTest::mouseClick(button(designer, "+ Etape"), Qt::LeftButton);
    QList<QWidget *> rows = stepRows(designer);
    // The rows are fetched again on every attempt, and the last list fetched, the one with three
    // rows, is used below.
    QTRY_COMPARE((rows = stepRows(designer)).size(), 3);
    chooseRef(rows.at(0), "setZoom");
    // Nothing is selected first, so the argument field has to start empty for the value to come
    // out as 2.5.
    QTest::keyClicks(rows.at(0)->findChild<QScrollArea *>()->widget()->findChild<QLineEdit *>(), QStringLiteral("2.5"));
    chooseRef(rows.at(1), "record");
    // The condition field is a direct child of the block. A recursive search could return a field
    // of the argument editors instead.
    QLineEdit *condition = rows.at(1)->findChild<ActionTaskBlockWidget *>()->findChild<QLineEdit *>(
        QString(), Qt::FindDirectChildrenOnly);
    QTest::keyClicks(condition, QStringLiteral("arg_0"));
    // The third step is left without a reference: it is not an action.

    QTRY_VERIFY(!announced.isEmpty());
    QTRY_COMPARE(stepRows(designer).first()->findChild<QComboBox *>()->currentText(),
                 QStringLiteral("setZoom(double level=1.5)"));
    QVERIFY(designer.grab().save(screenshotPath(QStringLiteral("gamepad-action-designer.png"))));

    // "level" is stored as a number although it was typed as text, "on" is written as false
    // although nobody touched it, and "when" appears only on the step whose condition was filled
    // in.
    const QJsonArray expected = jsonArray(R"([{"name": "LockOn", "tasks": [
        {"ref": "setZoom", "args": {"level": 2.5}},
        {"ref": "record", "args": {"on": false}, "when": "arg_0"}]}])");
    // Several edits may be announced one after the other; the last announcement must carry the
    // final state.
    QCOMPARE(announced.last().at(0).toJsonArray(), expected);
    QCOMPARE(designer.actions(), expected);
    QCOMPARE(readFile(actionsFile()).object(), QJsonObject({{"ref", expected}}));
}

void TestActionDesignerWidget::editsTheActionList()
{
    ActionDesignerWidget designer;
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    QTest::mouseClick(button(designer, "+"), Qt::LeftButton);
    QTest::mouseClick(button(designer, "Dupliquer"), Qt::LeftButton);
    QCOMPARE(listTexts(designer), QStringList({"Nouvelle action", "Nouvelle action (copy)"}));
    QCOMPARE(listOf(designer)->currentRow(), 1);

    nameEditOf(designer)->selectAll();
    // A name of blanks is not kept: the second entry falls back to "Action 2", in the list as well
    // as in actions().
    QTest::keyClicks(nameEditOf(designer), QStringLiteral("   "));
    QCOMPARE(listTexts(designer), QStringList({"Nouvelle action", "Action 2"}));
    QCOMPARE(designer.actions().at(1).toObject().value("name").toString(), QStringLiteral("Action 2"));

    // The third action is added and deleted again. The selection must land on the entry that is
    // now last, row 1, and the name field must follow it.
    QTest::mouseClick(button(designer, "+"), Qt::LeftButton);
    QTest::mouseClick(button(designer, "Supprimer"), Qt::LeftButton);
    QCOMPARE(listTexts(designer), QStringList({"Nouvelle action", "Action 2"}));
    QCOMPARE(listOf(designer)->currentRow(), 1);
    QCOMPARE(nameEditOf(designer)->text(), QStringLiteral("Action 2"));

    QTest::mouseClick(button(designer, "Supprimer"), Qt::LeftButton);
    QTest::mouseClick(button(designer, "Supprimer"), Qt::LeftButton);
    QVERIFY(listTexts(designer).isEmpty());
    QVERIFY(nameEditOf(designer)->text().isEmpty());
    QTRY_VERIFY(stepRows(designer).isEmpty());
    // Nothing to delete or duplicate any more.
    QTest::mouseClick(button(designer, "Supprimer"), Qt::LeftButton);
    QTest::mouseClick(button(designer, "Dupliquer"), Qt::LeftButton);
    QVERIFY(designer.actions().isEmpty());
    // An emptied list is still written, as an empty "ref" array, so the file does not keep the
    // deleted actions.
    QTRY_COMPARE(readFile(actionsFile()).object(), QJsonObject({{"ref", QJsonArray()}}));
}

void TestActionDesignerWidget::movesAndRemovesSteps()
{
    // The number 7 among the tasks is no step: four stored entries give three rows.
    writeFile(actionsFile(), R"({"ref": [{"name": "Suite", "color": "red", "tasks": [
        {"ref": "setZoom", "args": {"level": 1}}, 7, {"ref": "stop", "args": {}},
        {"ref": "record", "args": {"on": true}}]}]})");
    ActionDesignerWidget designer;
    designer.setServices(catalogue());
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));
    QList<QWidget *> rows = stepRows(designer);
    QCOMPARE(rows.size(), 3);

    // The row is looked up anew for each click, because a move changes which step is at which
    // position.
    const auto click = [&](int row, const QString &toolTip) {
        QTest::mouseClick(button(*stepRows(designer).at(row), toolTip), Qt::LeftButton);
    };
    const QJsonArray stored = designer.actions();
    // The first step cannot go up and the last cannot go down. Whole arrays are compared, so
    // neither click may alter the stored data in any way.
    click(0, "Monter");
    click(2, "Descendre");
    QCOMPARE(designer.actions(), stored);
    // From setZoom, stop, record: moving row 0 down gives stop, setZoom, record; moving row 2 up
    // then gives stop, record, setZoom.
    click(0, "Descendre");
    QTRY_COMPARE(taskRefs(designer.actions().at(0).toObject()), QStringList({"stop", "setZoom", "record"}));
    click(2, "Monter");
    QTRY_COMPARE(taskRefs(designer.actions().at(0).toObject()), QStringList({"stop", "record", "setZoom"}));
    // Waits until the rows on screen have the new order too. The next click goes by position and
    // would otherwise hit the wrong step.
    QTRY_COMPARE(stepRows(designer).at(1)->findChild<QComboBox *>()->currentText(),
                 QStringLiteral("record(bool on=false)"));
    click(0, "Supprimer");
    QTRY_COMPARE(stepRows(designer).size(), 2);
    QCOMPARE(taskRefs(designer.actions().at(0).toObject()), QStringList({"record", "setZoom"}));

    // Members the designer does not edit stay in the file.
    QTRY_COMPARE(readFile(actionsFile()).object().value("ref").toArray().at(0).toObject().value("color").toString(),
                 QStringLiteral("red"));
}

// "ref" is preferred when it is an array, and "refs" is read only otherwise; the two are not
// merged. Any other layout, or broken JSON, gives an empty list.
void TestActionDesignerWidget::readsActionDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("top-level array") << QByteArray(R"([{"name": "a"}, {"name": "b"}])") << QStringList({"a", "b"});
    QTest::newRow("ref") << QByteArray(R"({"ref": [{"name": "a"}], "refs": [{"name": "b"}]})") << QStringList({"a"});
    QTest::newRow("refs when ref is no array")
        << QByteArray(R"({"ref": {"name": "a"}, "refs": [{"name": "b"}]})") << QStringList({"b"});
    QTest::newRow("neither") << QByteArray(R"({"actions": [{"name": "a"}]})") << QStringList();
    QTest::newRow("not JSON") << QByteArray(R"({"ref": [)") << QStringList();
}

void TestActionDesignerWidget::readsActionDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, names);
    writeFile(actionsFile(), document);
    ActionDesignerWidget designer;
    // No event loop runs between construction and this check, so the constructor itself must have
    // filled the list.
    QCOMPARE(listTexts(designer), names);
}

void TestActionDesignerWidget::firstStartTakesTheDeployedList_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("Gamepads folder made") << true;
    QTest::newRow("no Gamepads folder") << false;
}

void TestActionDesignerWidget::firstStartTakesTheDeployedList()
{
    QFETCH(bool, folderExists);
    // The deployed file is found relative to the working directory. It holds a bare array, while
    // the copy stored later wraps it in "ref"; the accented name checks that the text survives the
    // copy.
    writeFile(QDir::current().filePath("configuration/Gamepads/actions.json"),
              R"([{"name": "Déployée", "tasks": [{"ref": "stop"}]}])");
    if (folderExists)
        QVERIFY(QDir().mkpath(QFileInfo(actionsFile()).path()));

    ActionDesignerWidget designer;
    QCOMPARE(listTexts(designer), QStringList({"Déployée"}));
    const QJsonArray deployed = jsonArray(R"([{"name": "Déployée", "tasks": [{"ref": "stop"}]}])");
    QCOMPARE(designer.actions(), deployed);
    // The list is shown in both cases, but the copy is stored only where the folder already
    // exists. Starting the designer must not create that folder.
    QCOMPARE(QFileInfo::exists(actionsFile()), folderExists);
    if (folderExists)
        QCOMPARE(readFile(actionsFile()).object(), QJsonObject({{"ref", deployed}}));
}

void TestActionDesignerWidget::stepsTheCatalogueCannotShowSurvive()
{
    const QJsonArray stored = jsonArray(R"([{"name": "Zoom", "tasks": [
        {"ref": "setZoom", "args": {"level": 3}, "when": "arg_0"}, {"ref": "legacy", "args": {"x": 1}}]}])");
    writeFile(actionsFile(), QJsonDocument(QJsonObject {{"ref", stored}}).toJson());
    ActionDesignerWidget designer;
    designer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&designer));

    // Renamed before the services are known: the steps stay.
    QTest::keyClicks(nameEditOf(designer), QStringLiteral("2"));
    QCOMPARE(taskRefs(designer.actions().at(0).toObject()), QStringList({"setZoom", "legacy"}));

    // The catalogue arrives after the rows were built from stored data. It has no "legacy", yet
    // that step must keep its row.
    designer.setServices(catalogue());
    QTRY_COMPARE(stepRows(designer).size(), 2);
    QCOMPARE(stepRows(designer).at(0)->findChild<QComboBox *>()->currentText(),
             QStringLiteral("setZoom(double level=1.5)"));
    QTest::keyClicks(nameEditOf(designer), QStringLiteral("x"));
    const QJsonObject action = designer.actions().at(0).toObject();
    QCOMPARE(action.value("name").toString(), QStringLiteral("Zoom2x"));
    // Compares the complete tasks: level stays 3 and is not replaced by the default 1.5, and both
    // the condition and the arguments of "legacy" are still there.
    QCOMPARE(action.value("tasks").toArray(), stored.at(0).toObject().value("tasks").toArray());
}

void TestActionDesignerWidget::editJustBeforeClosingIsWritten()
{
    auto designer = std::make_unique<ActionDesignerWidget>();
    QTest::mouseClick(button(*designer, "+"), Qt::LeftButton);
    QTest::keyClicks(nameEditOf(*designer), QStringLiteral(" bis"));
    // The spy is set up after the edits, so it would record just what the destruction emits.
    // Closing must write the file but announce nothing.
    QSignalSpy announced(designer.get(), &ActionDesignerWidget::actionsChanged);
    designer.reset();
    QVERIFY(announced.isEmpty());
    const QJsonArray saved = readFile(actionsFile()).object().value("ref").toArray();
    QCOMPARE(saved.at(0).toObject().value("name").toString(), QStringLiteral("Nouvelle action bis"));
}

QTEST_MAIN(TestActionDesignerWidget)
#include "tst_actiondesignerwidget.moc"
