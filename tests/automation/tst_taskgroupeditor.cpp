// A task list edited as a column of cards: numbering, move buttons, keys,
// duplicate, delete, moves and the changes announced.

#include <automation/designer/actionjsondesigner.h>
#include <automation/designer/nocodeconfig.h>
#include <automation/designer/taskcardwidget.h>
#include <automation/designer/taskeditorwidget.h>
#include <automation/designer/taskgroupeditor.h>
#include <automation/designer/tasklistwidget.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The cards come in row order, so an index into the result is also the card's row. A row whose
// widget is not a TaskCardWidget gives a null entry, which the helpers below would dereference.
QList<TaskCardWidget *> cardsOf(const TaskGroupEditor &group)
{
    QList<TaskCardWidget *> cards;
    for (int row = 0; row < group.list()->count(); ++row)
        cards.append(qobject_cast<TaskCardWidget *>(group.list()->itemWidget(group.list()->item(row))));
    return cards;
}

// A title is the first QLabel that findChild() meets in the card. A label added ahead of it would
// break the title checks here.
QStringList titlesOf(const TaskGroupEditor &group)
{
    QStringList titles;
    for (TaskCardWidget *card : cardsOf(group))
        titles.append(card->findChild<QLabel *>()->text());
    return titles;
}

// The JSON is read from the card editors at the time of the call, so one comparison covers both
// the order of the rows and the content of the forms.
QJsonArray tasksOf(const TaskGroupEditor &group)
{
    QJsonArray tasks;
    for (TaskCardWidget *card : cardsOf(group))
        tasks.append(card->editor()->toJson());
    return tasks;
}

QJsonObject invoke(const QString &path)
{
    return {{"invoke", path}};
}

// The header's buttons, in order: expand, up, down, duplicate, delete.
QToolButton *button(TaskCardWidget *card, int which)
{
    // findChildren() follows the order of the header's children, so adding or reordering buttons
    // there shifts the numbers used in these tests. The header is found by its object name.
    return card->findChild<QWidget *>("CardHeader")->findChildren<QToolButton *>().at(which);
}

// Three cards, a.one, b.two and c.three, in a shown window. Tests create their spies after it, so
// the three insertions are not in their counts.
struct Group
{
    TaskGroupEditor editor;
    Group()
    {
        editor.resize(500, 700);
        editor.show();
        for (const char *path : {"a.one", "b.two", "c.three"})
            editor.addTask(invoke(path));
    }
};

} // namespace

class tst_TaskGroupEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyThenNumbered();
    void duplicateInsertsACopyAfter();
    void deleteTheOnlyCard();
    void moves();
    void keys();
    void contextMenu();
    void editsReachTheGroup();
    void collapse();
    void createdByClassName_data();
    void createdByClassName();
};

void tst_TaskGroupEditor::emptyThenNumbered()
{
    TaskGroupEditor editor;
    editor.show();
    QVERIFY(!editor.list()->isVisible());
    // With no cards, the first label found in the group is the text that stands in for the hidden
    // list.
    QVERIFY(editor.findChild<QLabel *>()->isVisible());

    QSignalSpy changed(&editor, &TaskGroupEditor::tasksChanged);
    for (int i = 0; i < 3; ++i)
        editor.addTask();
    // Each addTask() announces itself once, even with no task given.
    QCOMPARE(changed.count(), 3);
    QVERIFY(editor.list()->isVisible());
    QCOMPARE(titlesOf(editor), (QStringList {"Tâche 1", "Tâche 2", "Tâche 3"}));
    const QList<TaskCardWidget *> cards = cardsOf(editor);
    // Button 1 is up and 2 is down: the first card cannot go up, the last cannot go down, and the
    // middle one can do both.
    QVERIFY(!button(cards.at(0), 1)->isEnabled());
    QVERIFY(button(cards.at(0), 2)->isEnabled());
    QVERIFY(button(cards.at(1), 1)->isEnabled() && button(cards.at(1), 2)->isEnabled());
    QVERIFY(!button(cards.at(2), 2)->isEnabled());
    // These cards are unfolded, and collapse() expects the same 150 once a card is folded.
    QCOMPARE(editor.list()->item(0)->sizeHint().height(), 150);
    // Indexes count from 0 and titles from 1: the card at index 2 reads "Tâche 3".
    QCOMPARE(cards.at(2)->index(), 2);
}

void tst_TaskGroupEditor::duplicateInsertsACopyAfter()
{
    Group group;
    QSignalSpy changed(&group.editor, &TaskGroupEditor::tasksChanged);
    button(cardsOf(group.editor).first(), 3)->click();
    // Inserting the copy and renumbering the rows after it count as a single change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(titlesOf(group.editor), (QStringList {"Tâche 1", "Tâche 2", "Tâche 3", "Tâche 4"}));
    QCOMPARE(tasksOf(group.editor),
             (QJsonArray {invoke("a.one"), invoke("a.one"), invoke("b.two"), invoke("c.three")}));
    // Row 2 was the end of the list before the copy went in. It is now the third of four, so its
    // down button must be on.
    QVERIFY(button(cardsOf(group.editor).at(2), 2)->isEnabled());
}

void tst_TaskGroupEditor::deleteTheOnlyCard()
{
    TaskGroupEditor editor;
    editor.show();
    editor.addTask(invoke("a.one"));
    // The group destroys the card, and a QPointer turns null when that happens, where a plain
    // pointer would dangle.
    QPointer<TaskCardWidget> card = cardsOf(editor).first();
    QSignalSpy changed(&editor, &TaskGroupEditor::tasksChanged);
    button(card, 4)->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.list()->count(), 0);
    QVERIFY(!editor.list()->isVisible());
    QVERIFY(editor.findChild<QLabel *>()->isVisible());
    // QTRY_VERIFY keeps the event loop running while it polls, so a card destroyed by a deferred
    // delete passes as well.
    QTRY_VERIFY(card.isNull());

    // A card that is no longer in the list is ignored.
    editor.addTask(invoke("b.two"));
    TaskCardWidget stray(new TaskEditorWidget, nullptr);
    // The handlers are called directly, since no button of the group could name a card outside its
    // list. The remaining task must come through all three calls untouched.
    editor.onDeleteCard(&stray);
    editor.onMoveUp(&stray);
    editor.onDuplicateCard(&stray);
    QCOMPARE(tasksOf(editor), QJsonArray {invoke("b.two")});
}

void tst_TaskGroupEditor::moves()
{
    Group group;
    // If a move destroyed the card and built another, this pointer would turn null and the
    // identity check below would fail.
    QPointer<TaskCardWidget> first = cardsOf(group.editor).first();
    QSignalSpy changed(&group.editor, &TaskGroupEditor::tasksChanged);

    // The card is already at the top, so nothing moves and nothing is announced.
    group.editor.onMoveUp(first);
    QCOMPARE(changed.count(), 0);
    group.editor.onMoveDown(first);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("b.two"), invoke("a.one"), invoke("c.three")}));
    // The same card, renumbered, with its buttons in step.
    QCOMPARE(cardsOf(group.editor).at(1), first.data());
    QCOMPARE(titlesOf(group.editor), (QStringList {"Tâche 1", "Tâche 2", "Tâche 3"}));
    QVERIFY(button(first, 1)->isEnabled());

    // The first call takes the card from row 1 to row 2. The second finds it at the bottom and
    // does nothing, so the count rises only from 1 to 2.
    group.editor.onMoveDown(first);
    group.editor.onMoveDown(first);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("b.two"), invoke("c.three"), invoke("a.one")}));
    QVERIFY(!button(first, 2)->isEnabled());

    group.editor.onMoveUp(first);
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("b.two"), invoke("a.one"), invoke("c.three")}));

    // A drag moves the row itself; the titles follow once the list says so.
    group.editor.list()->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0);
    // The row was moved through the model, without a drop, so the signal is emitted by hand to
    // make the group renumber its cards.
    Q_EMIT group.editor.list()->orderChanged();
    // Two moves down, one up and this reordering make 4. The refused moves and the model's own row
    // move add nothing.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(cardsOf(group.editor).first()->index(), 0);
    // Taking row 2 to row 0 turns b, a, c into c, b, a.
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("c.three"), invoke("b.two"), invoke("a.one")}));
}

void tst_TaskGroupEditor::keys()
{
    Group group;
    TaskCardWidget *first = cardsOf(group.editor).first();
    // Ctrl+Up on the top card must leave the order alone.
    QTest::keyClick(first, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("a.one"), invoke("b.two"), invoke("c.three")}));
    QTest::keyClick(first, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(group.editor.list()->count(), 4);
    // After Ctrl+D the tasks are a, a, b, c. Swapping the two equal ones would not show in the
    // JSON, so the card itself is compared.
    QTest::keyClick(first, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(cardsOf(group.editor).at(1), first);
    // The original card, now in row 1, is deleted and its copy stays in row 0, which gives a, b, c
    // again.
    QTest::keyClick(first, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("a.one"), invoke("b.two"), invoke("c.three")}));
}

void tst_TaskGroupEditor::contextMenu()
{
    Group group;
    TaskCardWidget *first = cardsOf(group.editor).first();
    // Opens the card's menu, picks `entry` and returns the entries the menu showed, disabled ones
    // marked " (off)". The timer is set before the event is sent because sendEvent() has to block
    // in the menu's own event loop. The callback runs inside that loop, and it writes to the local
    // `shown`, so it must finish before this function returns.
    const auto choose = [first](const QString &entry) {
        QStringList shown;
        QTimer::singleShot(0, first, [&shown, entry] {
            // With no popup open, `shown` stays empty and the comparison of the entries fails.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    shown.append(action->text() + (action->isEnabled() ? "" : " (off)"));
            }
            for (QAction *action : menu->actions()) {
                if (action->text() == entry && action->isEnabled())
                    menu->setActiveAction(action);
            }
            // Chosen as the operator would, with the keyboard; Escape when
            // the entry is disabled.
            QTest::keyClick(menu, menu->activeAction() ? Qt::Key_Return : Qt::Key_Escape);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), first->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(first, &event);
        return shown;
    };

    // The card is in the first row, so "Monter" is disabled, the menu is left with Escape and the
    // order stays as it was.
    QCOMPARE(choose("Monter"), (QStringList {"Dupliquer", "Supprimer", "Monter (off)", "Descendre"}));
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("a.one"), invoke("b.two"), invoke("c.three")}));
    choose("Descendre");
    QCOMPARE(cardsOf(group.editor).at(1), first);
    choose("Dupliquer");
    QCOMPARE(tasksOf(group.editor),
             (QJsonArray {invoke("b.two"), invoke("a.one"), invoke("a.one"), invoke("c.three")}));
    // The original in row 1 goes and its copy moves up from row 2, so one a.one is left between
    // b.two and c.three.
    choose("Supprimer");
    QCOMPARE(tasksOf(group.editor), (QJsonArray {invoke("b.two"), invoke("a.one"), invoke("c.three")}));
}

void tst_TaskGroupEditor::editsReachTheGroup()
{
    Group group;
    TaskCardWidget *card = cardsOf(group.editor).at(1);
    QSignalSpy cardChanged(card, &TaskCardWidget::changed);
    QSignalSpy changed(&group.editor, &TaskGroupEditor::tasksChanged);
    QLineEdit *method = nullptr;
    // The editor may hold several line edits, so the method's field is recognised by its
    // placeholder text. A change to that text must be repeated here.
    for (QLineEdit *field : card->editor()->findChildren<QLineEdit *>()) {
        if (field->placeholderText() == "ex: showAbout")
            method = field;
    }
    QVERIFY(method);
    // With the cursor at the end the key appends, and b.two becomes b.twoX.
    method->setCursorPosition(method->text().size());
    QTest::keyClicks(method, "X");
    // One key typed gives one signal from the card and one from the group, with no repeats on the
    // way up.
    QCOMPARE(cardChanged.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tasksOf(group.editor).at(1), QJsonValue(invoke("b.twoX")));
}

void tst_TaskGroupEditor::collapse()
{
    Group group;
    TaskCardWidget *card = cardsOf(group.editor).first();
    // Folding hides the editor's parent widget, so visibility is checked there.
    QWidget *body = card->editor()->parentWidget();
    QSignalSpy toggled(card, &TaskCardWidget::expandToggled);
    button(card, 0)->click();
    QVERIFY(!card->isExpanded());
    // isExpanded() changes at once, but the signal comes later. wait() counts only what is emitted
    // after it is called, so a signal sent during the click would make this fail.
    QVERIFY(toggled.wait(2000));
    QCOMPARE(toggled.first().first().toBool(), false);
    QVERIFY(!body->isVisible());
    QCOMPARE(group.editor.list()->item(0)->sizeHint().height(), 150);

    card->onToggleExpand();
    QVERIFY(toggled.wait(2000));
    QCOMPARE(toggled.last().first().toBool(), true);
    QVERIFY(body->isVisible());
    // A widget squeezed to zero height still counts as visible, so the height limit left by the
    // folding is checked too.
    QVERIFY(body->maximumHeight() > 0);
}

void tst_TaskGroupEditor::createdByClassName_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::newRow("task editor") << &TaskEditorWidget::staticMetaObject;
    QTest::newRow("task list") << &TaskListWidget::staticMetaObject;
    QTest::newRow("profile holder") << &NoCodeConfig::staticMetaObject;
    QTest::newRow("profile designer") << &ActionJsonDesigner::staticMetaObject;
}

// newInstance() answers null unless the class has an invokable constructor that takes no
// arguments. The checks after the casts apply only to the row whose class fits.
void tst_TaskGroupEditor::createdByClassName()
{
    QFETCH(const QMetaObject *, meta);
    QScopedPointer<QObject> object(meta->newInstance());
    QVERIFY(object);
    QCOMPARE(object->metaObject(), meta);

    if (auto *editor = qobject_cast<TaskEditorWidget *>(object.data()))
        QCOMPARE(editor->toJson(), QJsonObject());
    if (auto *list = qobject_cast<TaskListWidget *>(object.data())) {
        // Internal moves with the move action make a drop reorder the rows instead of copying
        // them.
        QCOMPARE(list->dragDropMode(), QAbstractItemView::InternalMove);
        QCOMPARE(list->defaultDropAction(), Qt::MoveAction);
        QCOMPARE(list->spacing(), 8);
    }
    if (auto *designer = qobject_cast<ActionJsonDesigner *>(object.data()))
        QCOMPARE(designer->buildProfileJson(), QJsonObject());
    if (auto *config = qobject_cast<NoCodeConfig *>(object.data()))
        QVERIFY(config->references.isEmpty() && config->signalRules.isEmpty() && config->bridges.isEmpty());
}

// These are widgets, so the generated main() has to create a QApplication.
QTEST_MAIN(tst_TaskGroupEditor)
#include "tst_taskgroupeditor.moc"
