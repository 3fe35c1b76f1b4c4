/*
 * Checks a device card widget against small item models: how it writes the model's autoDetect
 * property, how it sizes its list's grid cells, and which language its labels take. Attaching a
 * model makes the card write false at once and, if its switch is on, true a little later from the
 * event loop. The tests therefore compare straight after setModel for the first write and wait for
 * the second. The grid tests feed size hints through a delegate and expect the widest width and
 * the tallest height, each plus 24.
 */
#include <app/pages/plugininterface.h>
#include <widgets/toggle/qtoggle.h>

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// A device list whose automatic detection records every write it receives.
class DetectingModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(bool autoDetect READ autoDetect WRITE setAutoDetect NOTIFY autoDetectChanged)

public:
    using QStandardItemModel::QStandardItemModel;
    // Every call is kept in order, redundant ones included, since the append comes before the
    // equality test. A false written to a model already at false still shows here.
    QList<bool> writes;

    bool autoDetect() const { return m_autoDetect; }
    void setAutoDetect(bool enabled)
    {
        writes.append(enabled);
        if (enabled == m_autoDetect)
            return;
        m_autoDetect = enabled;
        Q_EMIT autoDetectChanged();
    }

Q_SIGNALS:
    void autoDetectChanged();

private:
    bool m_autoDetect = false;
};

// Paints nothing, sizes each row from its "hint" data.
class HintDelegate : public QStyledItemDelegate
{
public:
    // The style option is ignored, so the grid depends only on the numbers a test stores in the
    // row.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return index.data(Qt::UserRole).toSize();
    }
};

void addDevice(QStandardItemModel &model, QSize hint)
{
    auto *item = new QStandardItem(QStringLiteral("device"));
    // The hint is set before the row joins the model, so a view told of the insertion already
    // finds the right size. The model then owns the item.
    item->setData(hint, Qt::UserRole);
    model.appendRow(item);
}

// Returns once every timer started before it with a shorter interval has
// fired: timers expire in order.
void letEarlierTimersFire()
{
    QTimer later;
    later.setSingleShot(true);
    QSignalSpy fired(&later, &QTimer::timeout);
    // The 30 ms must stay longer than the card's own delay, or the checks that no late write came
    // would pass without proving anything.
    later.start(30);
    QVERIFY(fired.wait(5000));
}

QListView *listOf(PluginInterface &card)
{
    return card.findChild<QListView *>(QStringLiteral("listViewDevice"));
}

QToggle *switchOf(PluginInterface &card)
{
    return card.findChild<QToggle *>(QStringLiteral("toggleSearchDevice"));
}

} // namespace

class TestPluginInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheCardForm()
    {
        PluginInterface card;
        QListView *list = listOf(card);
        QVERIFY(list);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->flow(), QListView::LeftToRight);
        QVERIFY(list->isWrapping());
        QCOMPARE(list->spacing(), 12);
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QToggle *toggle = switchOf(card);
        // The switch starts on, which is why a new card with a model ends up writing true.
        QVERIFY(toggle->isChecked());
        QCOMPARE(toggle->knobColor(), QColor("#BFD5E2"));
        QCOMPARE(toggle->activeColor(), QColor("#6EC8D7"));
        QCOMPARE(toggle->size(), QSize(40, 20));
        QCOMPARE(card.findChild<QLabel *>("labelPluginName")->text(), QStringLiteral("Plugin Name"));
        card.setPluginName(QStringLiteral("Video"));
        QCOMPARE(card.findChild<QLabel *>("labelPluginName")->text(), QStringLiteral("Video"));
        // Without a model the grid is the default cell.
        QCOMPARE(card.cardGridSize(), QSize(336, 112));
    }

    void newCardRestartsDetection()
    {
        DetectingModel model;
        model.setAutoDetect(true);
        // Drops the write made by the setup line above, leaving only those of the card.
        model.writes.clear();
        PluginInterface card;
        card.setModel(&model);
        // No event has been processed since setModel, so this false was written synchronously.
        QCOMPARE(model.writes, QList<bool> {false});
        QTRY_COMPARE(model.writes, (QList<bool> {false, true}));
        QVERIFY(model.autoDetect());
    }

    void switchWritesDetection()
    {
        DetectingModel model;
        PluginInterface card;
        card.setModel(&model);
        // Both initial writes must be in before the list is cleared, or the late true would mix
        // with those of the clicks.
        QTRY_COMPARE(model.writes.size(), 2);
        model.writes.clear();

        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QToggle *toggle = switchOf(card);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(model.writes, QList<bool> {false});
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(model.writes, (QList<bool> {false, true}));
    }

    void switchWithoutModelWritesNothing()
    {
        DetectingModel model;
        PluginInterface card;
        QToggle *toggle = switchOf(card);
        toggle->setChecked(false);
        toggle->setChecked(true);
        QVERIFY(model.writes.isEmpty());

        // Switched off before the model comes: no delayed write.
        toggle->setChecked(false);
        card.setModel(&model);
        QCOMPARE(model.writes, QList<bool> {false});
        letEarlierTimersFire();
        QCOMPARE(model.writes, QList<bool> {false});
    }

    void modelWithoutThePropertyGetsADynamicOne()
    {
        QStandardItemModel model;
        PluginInterface card;
        card.setModel(&model);
        // The property is valid right after setModel although the class declares none: writing an
        // undeclared name on a QObject creates a dynamic property.
        QCOMPARE(model.property("autoDetect"), QVariant(false));
        QTRY_COMPARE(model.property("autoDetect"), QVariant(true));
        QVERIFY(model.dynamicPropertyNames().contains("autoDetect"));
    }

    void pendingWriteIsDroppedWithTheModel()
    {
        PluginInterface card;
        // On the heap so that the test can destroy it while the delayed write is still pending.
        auto *model = new DetectingModel;
        card.setModel(model);
        delete model;
        QCOMPARE(listOf(card)->model(), nullptr);
        // The delayed write runs into a destroyed model and must drop itself.
        letEarlierTimersFire();
        // The list keeps the grid of the last model.
        QCOMPARE(card.cardGridSize(), QSize(24, 24));
    }

    void gridTakesTheLargestHint_data()
    {
        QTest::addColumn<QList<QSize>>("hints");
        QTest::addColumn<QSize>("grid");
        // Width and height come from different rows: 320 from the second and 110 from the third,
        // giving 320 + 24 = 344 and 110 + 24 = 134.
        QTest::newRow("three devices") << QList<QSize> {{300, 100}, {320, 90}, {310, 110}} << QSize(344, 134);
        QTest::newRow("one device") << QList<QSize> {{200, 60}} << QSize(224, 84);
        QTest::newRow("no device") << QList<QSize> {} << QSize(24, 24);
    }

    void gridTakesTheLargestHint()
    {
        QFETCH(QList<QSize>, hints);
        QFETCH(QSize, grid);
        QStandardItemModel model;
        for (const QSize &hint : hints)
            addDevice(model, hint);
        // Model and delegate are declared before the card, so they outlive it; a view does not own
        // its delegate.
        HintDelegate delegate;
        PluginInterface card;
        card.setModel(&model);
        card.setDelegate(&delegate);
        QCOMPARE(card.cardGridSize(), grid);
        // The computed size must also have reached the view, here after a delegate set later than
        // the model.
        QCOMPARE(listOf(card)->gridSize(), grid);
    }

    void gridFollowsTheModel()
    {
        QStandardItemModel model;
        addDevice(model, {100, 40});
        HintDelegate delegate;
        PluginInterface card;
        card.setModel(&model);
        card.setDelegate(&delegate);
        QCOMPARE(listOf(card)->gridSize(), QSize(124, 64));

        addDevice(model, {150, 40});
        QCOMPARE(listOf(card)->gridSize(), QSize(174, 64));
        // A data change alone resizes the grid: the height becomes 90 + 24 = 114 while the width
        // still comes from the other row.
        model.item(0)->setData(QSize(100, 90), Qt::UserRole);
        QCOMPARE(listOf(card)->gridSize(), QSize(174, 114));
        // Removing the 150 wide row shrinks the grid back to 100 + 24 = 124, so the maximum is
        // taken anew and not just raised.
        model.removeRow(1);
        QCOMPARE(listOf(card)->gridSize(), QSize(124, 114));

        // A model set later is followed, the former one no longer.
        QStandardItemModel other;
        addDevice(other, {60, 30});
        card.setModel(&other);
        QCOMPARE(listOf(card)->gridSize(), QSize(84, 54));
        // Were the former model still followed, this row would enlarge the grid to 524 by 524.
        addDevice(model, {500, 500});
        QCOMPARE(listOf(card)->gridSize(), QSize(84, 54));
    }

    void textsAreThoseOfTheLanguageAtConstruction()
    {
        // Built before the translator is installed, and it keeps its English text afterwards.
        PluginInterface before;
        QTranslator french;
        QVERIFY(french.load(QStringLiteral(":/langue/Ressources/translation/bin/OrvantaTranslation_fr.qm")));
        QCoreApplication::installTranslator(&french);
        PluginInterface after;
        QCOMPARE(after.findChild<QLabel *>("labelSearch")->text(), QStringLiteral("Recherche :"));
        QCOMPARE(before.findChild<QLabel *>("labelSearch")->text(), QStringLiteral("Search:"));
        // The translator is application-wide, so it is taken out before other cards are built.
        QCoreApplication::removeTranslator(&french);
    }
};

QTEST_MAIN(TestPluginInterface)
#include "tst_plugininterface.moc"
