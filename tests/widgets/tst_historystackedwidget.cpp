/*
 * Checks the back and forward history of a stacked widget and the buttons tied to its pages.
 * Choosing another page, by index or by button, makes the page left behind reachable through
 * slotReturn and drops what slotForward could reach. Further tests cover what setNavigationButtons
 * changes on the buttons and restores when the set is replaced.
 */
#include <historystackedwidget.h>

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestHistoryStackedWidget : public QObject
{
    Q_OBJECT

private:
    // The stack becomes the parent of the labels and deletes them. Adding the first page makes
    // index 0 current, so the history tests start there.
    static void addPages(HistoryStackedWidget &stack, int count)
    {
        for (int i = 0; i < count; ++i)
            stack.addWidget(new QLabel(QString::number(i)));
    }

private Q_SLOTS:
    void backAndForward_data()
    {
        // Steps: a digit shows that page through setCurrentIndex, 'b' steps
        // back, 'f' steps forward; then the current page after each step.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("back twice then forward") << "012bbf" << QList<int> {0, 1, 2, 1, 0, 1};
        // After two steps back from 2 the current page is 0 with 1 and 2 ahead. Choosing 2
        // directly drops both, so the last 'f' stays on 2.
        QTest::newRow("new page drops the forward history") << "012bb2f" << QList<int> {0, 1, 2, 1, 0, 2, 2};
        // The repeated 0 and 1 leave no entries, so a single step back from 1 reaches 0. If the
        // second 1 were recorded, 'b' would stay on 1.
        QTest::newRow("same page records nothing") << "0011b" << QList<int> {0, 0, 1, 1, 0};
        QTest::newRow("empty histories do nothing") << "bf0bf" << QList<int> {0, 0, 0, 0, 0};
        QTest::newRow("forward after back after forward") << "0123bbbfff" << QList<int> {0, 1, 2, 3, 2, 1, 0, 1, 2, 3};
    }

    void backAndForward()
    {
        QFETCH(QString, steps);
        QFETCH(QList<int>, pages);
        HistoryStackedWidget stack;
        addPages(stack, 4);
        QList<int> seen;
        for (const QChar step : steps) {
            if (step == QLatin1Char('b'))
                stack.slotReturn();
            else if (step == QLatin1Char('f'))
                stack.slotForward();
            else
                stack.setCurrentIndex(step.digitValue());
            // Recording the page after every step makes the comparison fail at the first wrong
            // step, even if the last page happens to be right.
            seen.append(stack.currentIndex());
        }
        QCOMPARE(seen, pages);
    }

    void buttonsFollowAndDriveThePages()
    {
        HistoryStackedWidget stack;
        QPushButton first, second, third;
        // Declared after the stack, the pages are destroyed before it and leave it by themselves.
        // In the opposite order the stack, as their parent, would delete objects that were not
        // created with new.
        QLabel page0, page1, page2;
        stack.addWidget(&page0);
        // page1 and page2 join the stack through the navigation set.
        stack.setNavigationButtons({{&first, &page0}, {&second, &page1}, {&third, &page2}});
        // page0 was in the stack already and must not be counted twice.
        QCOMPARE(stack.count(), 3);
        QVERIFY(first.isCheckable() && first.isChecked());

        QTest::mouseClick(&third, Qt::LeftButton);
        QCOMPARE(stack.currentWidget(), &page2);
        QVERIFY(third.isChecked());
        QVERIFY(!first.isChecked());

        // The button of the current page records nothing.
        QTest::mouseClick(&third, Qt::LeftButton);
        // One step back from page2 reaches page0, which shows that the second click added no
        // entry; the next step finds the history empty and stays.
        stack.slotReturn();
        QCOMPARE(stack.currentWidget(), &page0);
        QVERIFY(first.isChecked());
        stack.slotReturn();
        QCOMPARE(stack.currentWidget(), &page0);

        // After stepping back, a page chosen by button drops the forward history.
        QTest::mouseClick(&second, Qt::LeftButton);
        // Stepping back from page2 had left it ahead. The click on the second button cleared that,
        // so the current page stays page1.
        stack.slotForward();
        QCOMPARE(stack.currentWidget(), &page1);
    }

    void foreignGroupsAndCheckableStateAreRespected()
    {
        HistoryStackedWidget stack;
        addPages(stack, 2);
        QPushButton own, foreign;
        // Sets the state that must come back once the navigation set is replaced.
        own.setCheckable(false);
        QButtonGroup other;
        other.addButton(&foreign);

        stack.setNavigationButtons({{&own, stack.widget(0)}, {&foreign, stack.widget(1)}});
        QVERIFY(own.isCheckable());
        QVERIFY(own.group() != nullptr);
        QCOMPARE(foreign.group(), &other);

        // The foreign button still drives its page.
        foreign.click();
        QCOMPARE(stack.currentIndex(), 1);

        // Replacing the set gives the button its former state back and drops
        // its connection.
        stack.setNavigationButtons({});
        QVERIFY(!own.isCheckable());
        QCOMPARE(own.group(), nullptr);
        // Page 1 is current and this button belonged to page 0, so a connection left behind would
        // show as a page change.
        own.click();
        QCOMPARE(stack.currentIndex(), 1);
    }

    void nullPairsAreSkipped()
    {
        HistoryStackedWidget stack;
        QPushButton button;
        QLabel orphan;
        // A pair lacking either half has no effect on the other: the label is not added and the
        // button stays uncheckable.
        stack.setNavigationButtons({{nullptr, &orphan}, {&button, nullptr}});
        QCOMPARE(stack.count(), 0);
        QVERIFY(!button.isCheckable());
    }
};

QTEST_MAIN(TestHistoryStackedWidget)
#include "tst_historystackedwidget.moc"
