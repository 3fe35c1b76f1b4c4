/*
 * Checks how a widget with two views shows one in full and the other in a small inset panel. A
 * fixture puts the switch in a 1200 x 700 window and reaches its panel, repaint timer and stack
 * through findChild, so the tests depend on the panel's object name and on where the timer sits in
 * the object tree. Most tests give the two views, enable the inset and then compare sizes, parents
 * and signal counts. Sizes are checked after the window is exposed.
 */
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>

#include <QSignalSpy>
#include <QStackedLayout>
#include <QTimer>
#include <QtTest>

namespace {

// A view that counts its paint events.
class View : public QWidget
{
public:
    // Set back to zero by a test just before the action whose repaints it wants to count.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// The window is declared first and owns the switch, so destroying the fixture destroys the switch
// with it. The two views start without a parent and join the widget tree through setViews, which
// each test using this fixture calls.
struct Switch
{
    QWidget window;
    PiPSwitchWidget *pip = nullptr;
    View *first = new View;
    View *second = new View;

    Switch()
    {
        // The expected panel sizes in the tests are shares of these 1200 x 700 pixels.
        window.resize(1200, 700);
        pip = new PiPSwitchWidget(&window);
        pip->resize(1200, 700);
    }

    ResizableContainer *panel() const { return pip->findChild<ResizableContainer *>(QStringLiteral("pipContainer")); }
    // The search is limited to direct children, so a timer owned by the panel or by a view cannot
    // be picked up by mistake.
    QTimer *repaintTimer() const { return pip->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly); }
    QStackedLayout *stack() const { return pip->findChild<QStackedLayout *>(); }
};

} // namespace

class TestPiPSwitchWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ratioIsClamped_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("signals");
        // The ratio is held between 10 and 90, and a write that changes the stored value is
        // signalled once, after clamping. The last row writes 30, the starting value, and expects
        // silence.
        QTest::newRow("5") << 5 << 10 << 1;
        QTest::newRow("95") << 95 << 90 << 1;
        QTest::newRow("10") << 10 << 10 << 1;
        QTest::newRow("current value") << 30 << 30 << 0;
    }

    void ratioIsClamped()
    {
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(int, signals);
        PiPSwitchWidget pip;
        QSignalSpy changed(&pip, &PiPSwitchWidget::pipRatioChanged);
        pip.setPipRatio(written);
        QCOMPARE(pip.pipRatio(), stored);
        QCOMPARE(changed.count(), signals);
    }

    void announcedOnlyProperties()
    {
        PiPSwitchWidget pip;
        QSignalSpy cut(&pip, &PiPSwitchWidget::pipCutSizeChanged);
        QSignalSpy border(&pip, &PiPSwitchWidget::pipBorderWidthChanged);
        // A negative cut size is stored as 0. The second write stores 0 again and is still
        // announced, which makes two signals; the ratio differs here, since writing its current
        // value sends none.
        pip.setPipCutSize(-3);
        QCOMPARE(pip.pipCutSize(), 0);
        pip.setPipCutSize(0);
        pip.setPipBorderWidth(-1);
        pip.setPipBorderWidth(4);
        QCOMPARE(cut.count(), 2);
        QCOMPARE(border.count(), 2);
        QCOMPARE(pip.pipBorderWidth(), 4);
    }

    void panelSizeFollowsTheRatio_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QSize>("size");
        // 30 % of 1200 x 700 is 360 x 210. 10 % would be 120 x 70, which is raised to the 200 x
        // 140 minimum. 90 % gives 1080 x 630.
        QTest::newRow("30 %") << 30 << QSize(360, 210);
        QTest::newRow("10 % stops at the minimum") << 10 << QSize(200, 140);
        QTest::newRow("90 % stops at the free area") << 90 << QSize(1080, 630);
    }

    void panelSizeFollowsTheRatio()
    {
        QFETCH(int, ratio);
        QFETCH(QSize, size);
        Switch s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // The ratio is set before there is any view, and the panel must still use it when it first
        // appears.
        s.pip->setPipRatio(ratio);
        s.pip->setViews(s.first, s.second);
        s.pip->setPipEnabled(true);
        ResizableContainer *panel = s.panel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->size(), size);
        // Glued to the bottom-right corner, 28 px in.
        QCOMPARE(panel->mapTo(s.pip, panel->rect().bottomRight()), QPoint(1200 - 28 - 1, 700 - 28 - 1));
        QCOMPARE(panel->contentWidget(), s.second);
        QCOMPARE(s.stack()->currentWidget(), s.first);
        QCOMPARE(panel->borderColor(), QColor(Qt::yellow));
        QCOMPARE(panel->layout()->contentsMargins(), QMargins(2, 2, 2, 2));

        // The panel follows the switch's size.
        s.pip->resize(1000, 600);
        // bottomRight() is the last pixel inside the rectangle, hence the extra 1: the corner
        // moves from (1171, 671) to (971, 571).
        QCOMPARE(panel->mapTo(s.pip, panel->rect().bottomRight()), QPoint(1000 - 28 - 1, 600 - 28 - 1));
    }

    void enabledBeforeTheViews()
    {
        Switch s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // With no views there is nothing to put in the panel, so it stays hidden. The request is
        // remembered, and setViews alone then brings the panel up at the default 30 %.
        s.pip->setPipEnabled(true);
        QVERIFY(!s.panel()->isVisible());
        s.pip->setViews(s.first, s.second);
        QVERIFY(s.panel()->isVisible());
        QCOMPARE(s.panel()->size(), QSize(360, 210));
    }

    void swappingTheMainView()
    {
        Switch s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.pip->setViews(s.first, s.second);
        s.pip->setPipEnabled(true);
        QSignalSpy screen(s.pip, &PiPSwitchWidget::screenChanged);
        s.pip->setMainViewIndex(1);
        QCOMPARE(screen.count(), 1);
        QCOMPARE(s.panel()->contentWidget(), s.first);
        // The swap gives the first view a new parent, which hides a widget in Qt, so both views
        // are checked for visibility below.
        QCOMPARE(s.first->parentWidget(), s.panel());
        QCOMPARE(s.stack()->currentWidget(), s.second);
        QVERIFY(s.second->isVisible());
        QVERIFY(s.first->isVisible());
        s.pip->setMainViewIndex(1);
        // Neither writing the current index nor an index beyond the two views changes anything or
        // sends a signal. view(0) and view(1) keep the order given to setViews, whichever of them
        // is the main one.
        s.pip->setMainViewIndex(2);
        QCOMPARE(screen.count(), 1);
        QCOMPARE(s.pip->mainViewIndex(), 1);
        QCOMPARE(s.pip->view(0), s.first);
        QCOMPARE(s.pip->view(1), s.second);

        // Giving the same pair again keeps the inset in its panel.
        s.pip->setViews(s.first, s.second);
        QCOMPARE(s.panel()->contentWidget(), s.first);
        QVERIFY(s.first->isVisible());
    }

    void customSizeWinsUntilCleared()
    {
        Switch s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.pip->setViews(s.first, s.second);
        s.pip->setPipEnabled(true);
        s.pip->setCustomPipSize(QSize(500, 300));
        QCOMPARE(s.panel()->size(), QSize(500, 300));
        // The ratio is stored but has no effect on the panel while a custom size is set. It shows
        // after the clearing: 50 % of 1200 x 700 is 600 x 350.
        s.pip->setPipRatio(50);
        QCOMPARE(s.panel()->size(), QSize(500, 300));
        // A size with a zero side is ignored and leaves the earlier custom size in force.
        s.pip->setCustomPipSize(QSize(0, 300));
        QCOMPARE(s.panel()->size(), QSize(500, 300));
        s.pip->clearCustomPipSize();
        QCOMPARE(s.panel()->size(), QSize(600, 350));
    }

    void turningItOffAndTheRepaintBurst()
    {
        Switch s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.pip->setViews(s.first, s.second);
        // Drops any paints from before the inset was enabled. The check right after setPipEnabled
        // runs without returning to the event loop, so the first paint has to happen inside that
        // call.
        s.second->paints = 0;
        s.pip->setPipEnabled(true);
        // Painted at once, then on two more ticks; the timer stops after.
        QVERIFY(s.second->paints >= 1);
        QTRY_VERIFY(!s.repaintTimer()->isActive());
        QVERIFY(s.second->paints >= 3);

        s.pip->setPipEnabled(false);
        QVERIFY(!s.panel()->isVisible());
        QVERIFY(!s.repaintTimer()->isActive());
        // Turning the inset off empties the panel and puts the second view back in the stack,
        // where it is hidden because the first one is current.
        QCOMPARE(s.panel()->contentWidget(), nullptr);
        QVERIFY(s.stack()->indexOf(s.second) >= 0);
        QCOMPARE(s.stack()->currentWidget(), s.first);
        QVERIFY(!s.second->isVisible());
    }

    void overlaysStayAboveTheViews()
    {
        Switch s;
        s.pip->setViews(s.first, s.second);
        auto *overlay = new QWidget(s.pip);
        overlay->resize(s.pip->size());
        overlay->show();
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // childAt returns the topmost visible child at that point, so a view raised over the
        // overlay when the window is shown would be returned instead.
        QCOMPARE(s.pip->childAt(QPoint(5, 5)), overlay);
    }
};

QTEST_MAIN(TestPiPSwitchWidget)
#include "tst_pipswitchwidget.moc"
