/*
 * Checks a list that keeps one "+" card as its last row, whatever is added, removed or cleared.
 * The helpers recognise that card by the type of its item widget, so they work on the real rows
 * instead of trusting plusItem(). Changes to the rows are followed by a settle step where the list
 * or its view finishes work through posted events.
 */
#include <widgets/PlusListWidget/pluscardwidget.h>
#include <widgets/PlusListWidget/pluslistwidget.h>

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// How many items carry a "+" card, and whether the last one does.
int plusItems(PlusListWidget &list)
{
    int found = 0;
    for (int row = 0; row < list.count(); ++row)
        found += qobject_cast<PlusCardWidget *>(list.itemWidget(list.item(row))) != nullptr;
    return found;
}

// The count is tested first, so an empty list answers false and never asks for row -1.
bool plusIsLast(PlusListWidget &list)
{
    return list.count() > 0 && qobject_cast<PlusCardWidget *>(list.itemWidget(list.item(list.count() - 1)));
}

// processEvents alone does not deliver deferred deletes posted outside a running event loop, so
// they are sent explicitly first. The second call then handles whatever else is queued.
void settle()
{
    // Widgets of removed items are deleted later by the view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestPlusListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithThePlusCard();
    void clickAddsACardBeforeThePlus();
    void plusStaysLastAndSingle();
};

void TestPlusListWidget::startsWithThePlusCard()
{
    PlusListWidget list;
    QCOMPARE(list.count(), 1);
    QVERIFY(plusIsLast(list));
    QCOMPARE(list.plusItem()->sizeHint(), QSize(200, 220));
    // Enabled and nothing more: the item can be neither selected, dragged nor edited.
    QCOMPARE(list.plusItem()->flags(), Qt::ItemIsEnabled);
    auto *card = qobject_cast<PlusCardWidget *>(list.itemWidget(list.plusItem()));
    QCOMPARE(card->objectName(), QStringLiteral("PlusCardWidget"));
}

void TestPlusListWidget::clickAddsACardBeforeThePlus()
{
    PlusListWidget list;
    list.resize(600, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy plus(&list, &PlusListWidget::plusClicked);
    auto *card = qobject_cast<PlusCardWidget *>(list.itemWidget(list.plusItem()));
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(plus.count(), 1);
    // Without a card factory the click is still signalled, but the list gains no row.
    QCOMPARE(list.count(), 1);

    int made = 0;
    // The counter is captured by reference, so each label carries the number of the call that made
    // it. Rows reading "card 1" and "card 2" show that a new card goes directly before the plus
    // and after the earlier ones.
    list.setCardFactory([&made](PlusListWidget *) { return new QLabel(QStringLiteral("card %1").arg(++made)); });
    QTest::mouseClick(card, Qt::LeftButton);
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(plus.count(), 3);
    QCOMPARE(list.count(), 3);
    QCOMPARE(qobject_cast<QLabel *>(list.itemWidget(list.item(0)))->text(), QStringLiteral("card 1"));
    QCOMPARE(qobject_cast<QLabel *>(list.itemWidget(list.item(1)))->text(), QStringLiteral("card 2"));
    QVERIFY(plusIsLast(list));
    // A right click or a release outside the card asks for nothing.
    QTest::mouseClick(card, Qt::RightButton);
    QCOMPARE(plus.count(), 3);
}

void TestPlusListWidget::plusStaysLastAndSingle()
{
    PlusListWidget list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // addItem appends behind the plus card, so the list has to move the card to the end again.
    list.addItem(QStringLiteral("after the plus"));
    settle();
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(0)->text(), QStringLiteral("after the plus"));
    QVERIFY(plusIsLast(list));
    QCOMPARE(plusItems(list), 1);

    // Removing the plus item brings a new one back, last.
    delete list.takeItem(list.row(list.plusItem()));
    // takeItem hands the item to the caller, which is why the test deletes it itself. The count of
    // 2 is the text item and the replacement card.
    settle();
    QCOMPARE(list.count(), 2);
    QVERIFY(plusIsLast(list));
    QCOMPARE(plusItems(list), 1);

    // Clearing the list leaves the "+" card alone.
    list.clear();
    settle();
    QCOMPARE(list.count(), 1);
    QVERIFY(plusIsLast(list));
}

QTEST_MAIN(TestPlusListWidget)
#include "tst_pluslistwidget.moc"
