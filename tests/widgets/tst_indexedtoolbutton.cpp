/*
 * Checks a tool button that picks its default action by position, from its menu's entries or,
 * without a menu, from its own actions. Writing a new valid index sets the action and emits the
 * signal before the number is stored. The index thus records the last accepted write and can
 * differ from the action the button currently shows.
 */
#include <widgets/IndexedToolButton/indexedtoolbutton.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The owner becomes only the parent that deletes the actions; the caller still has to add them to
// a widget's action list. They are checkable so that a test can see the chosen one being checked.
QList<QAction *> addActions(QWidget *owner, int count)
{
    QList<QAction *> actions;
    for (int i = 0; i < count; ++i) {
        auto *action = new QAction(QStringLiteral("entry %1").arg(i), owner);
        action->setCheckable(true);
        actions.append(action);
    }
    return actions;
}

} // namespace

class TestIndexedToolButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writingAnIndexPicksTheMenuEntry()
    {
        IndexedToolButton button;
        auto *menu = new QMenu(&button);
        const QList<QAction *> actions = addActions(menu, 5);
        menu->addActions(actions);
        button.setMenu(menu);
        QCOMPARE(button.property("defaultActionIndex").toInt(), 0);

        // A receiver of the signal still reads the previous index.
        QList<int> seen;
        connect(&button, &IndexedToolButton::defaultActionIndexChanged, &button,
                [&] { seen.append(button.property("defaultActionIndex").toInt()); });
        QSignalSpy changed(&button, &IndexedToolButton::defaultActionIndexChanged);
        QVERIFY(button.setProperty("defaultActionIndex", 3));
        QCOMPARE(button.defaultAction(), actions.at(3));
        // QToolButton takes its text from the default action, so the label follows the index.
        QCOMPARE(button.text(), QStringLiteral("entry 3"));
        QVERIFY(actions.at(3)->isChecked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 3);
        QCOMPARE(seen, QList<int> {0});
        QCOMPARE(button.property("defaultActionIndex").toInt(), 3);

        button.setProperty("defaultActionIndex", 3);
        QCOMPARE(changed.count(), 1);

        // The operator picks another entry: the page's menu handler changes
        // the default action, the recorded index stays, and writing it again
        // changes nothing.
        button.setDefaultAction(actions.at(1));
        QCOMPARE(button.property("defaultActionIndex").toInt(), 3);
        // The write is compared with the recorded 3 and not with the current action, so it does
        // not bring entry 3 back.
        button.setProperty("defaultActionIndex", 3);
        QCOMPARE(button.defaultAction(), actions.at(1));
        QCOMPARE(changed.count(), 1);
    }

    void indexesOutsideTheListChangeNothing_data()
    {
        QTest::addColumn<int>("index");
        // Five entries have the indexes 0 to 4, so 5 is the first one outside.
        QTest::newRow("past the end") << 5;
        QTest::newRow("negative") << -1;
    }

    void indexesOutsideTheListChangeNothing()
    {
        QFETCH(int, index);
        IndexedToolButton button;
        auto *menu = new QMenu(&button);
        menu->addActions(addActions(menu, 5));
        button.setMenu(menu);
        QSignalSpy changed(&button, &IndexedToolButton::defaultActionIndexChanged);
        button.setProperty("defaultActionIndex", index);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(button.property("defaultActionIndex").toInt(), 0);
        // The index reads 0 although no entry has been chosen: 0 is also the starting value, so it
        // does not prove that a default action exists.
        QVERIFY(!button.defaultAction());
    }

    void withoutAMenuTheButtonsOwnActionsCount()
    {
        IndexedToolButton button;
        const QList<QAction *> actions = addActions(&button, 3);
        // The helper only made the button the parent; this call puts the actions in the list that
        // the index counts through.
        button.addActions(actions);
        button.setProperty("defaultActionIndex", 1);
        QCOMPARE(button.defaultAction(), actions.at(1));
        // QToolButton adds a default action to its own list only if it is missing, so the first
        // choice leaves the order alone and 2 still means the third action.
        button.setProperty("defaultActionIndex", 2);
        QCOMPARE(button.defaultAction(), actions.at(2));
        QCOMPARE(button.property("defaultActionIndex").toInt(), 2);
    }
};

QTEST_MAIN(TestIndexedToolButton)
#include "tst_indexedtoolbutton.moc"
