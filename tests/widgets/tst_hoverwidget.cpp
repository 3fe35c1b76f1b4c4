/*
 * Checks that a widget grows by a factor when the pointer enters it and returns to its base size
 * when the pointer leaves. A Scene provides the window and moves the real pointer, and WidestSeen
 * remembers a growth that may pass too quickly to be sampled. Most size checks are retried,
 * because enter and leave events arrive through the event loop. Tests that move the pointer call
 * exposed() first, since the window must be on screen for that.
 */
#include <widgets/HoverWidget/hoverwidget.h>

#include <QCursor>
#include <QLabel>
#include <QtTest>

#include <limits>

namespace {

// A window with a 100 x 40 hover widget holding one child label; the real
// pointer is moved with QCursor::setPos, so enter and leave come from the
// X server as they do for the operator.
struct Scene
{
    Scene()
    {
        window.resize(300, 200);
        hover = new HoverWidget(&window);
        hover->setGeometry(50, 50, 100, 40);
        child = new QLabel(QStringLiteral("x"), hover);
        // In window coordinates the child covers x 60 to 89 and y 60 to 79. The point (70, 70) is
        // therefore on the child, while (140, 80) is on the hover widget alone.
        child->setGeometry(10, 10, 30, 20);
        window.show();
    }
    bool exposed()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // Parks the pointer outside the hover widget, so that the next move onto it produces an
        // enter event wherever the pointer was before.
        pointAt(QPoint(5, 5));
        return true;
    }
    void pointAt(QPoint windowPos) { QCursor::setPos(window.mapToGlobal(windowPos)); }

    QWidget window;
    HoverWidget *hover = nullptr;
    QLabel *child = nullptr;
};

// The widest a widget has been since it was watched.
struct WidestSeen : QObject
{
    explicit WidestSeen(QWidget *watched)
        : width(watched->width())
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt delivers the resize event after the new geometry is set, so width() already gives the
        // new value.
        if (event->type() == QEvent::Resize)
            width = qMax(width, static_cast<QWidget *>(watched)->width());
        return false;
    }
    int width = 0;
};

} // namespace

class TestHoverWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdByClassName()
    {
        // newInstance finds only constructors marked Q_INVOKABLE and returns null without a match.
        // The object has no parent, so the scoped pointer deletes it.
        QScopedPointer<QObject> object(HoverWidget::staticMetaObject.newInstance());
        auto *hover = qobject_cast<HoverWidget *>(object.data());
        QVERIFY(hover);
        QCOMPARE(hover->scaleFactor(), 1.1);
        QCOMPARE(hover->animDuration(), 650);
        QVERIFY(!hover->autoRevert());
    }

    void growsOnEntryAndShrinksOnLeave_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QSize>("grown");
        QTest::newRow("defaults") << 1.1 << 650 << QSize(110, 44);
        QTest::newRow("quarter") << 1.25 << 0 << QSize(125, 50);
        // A factor below 1 or NaN leaves the base size of 100 x 40 alone, and a negative time
        // counts as 0. Otherwise both sides are multiplied: 1.25 gives 125 x 50.
        QTest::newRow("shrink asked") << 0.5 << 0 << QSize(100, 40);
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0 << QSize(100, 40);
        QTest::newRow("negative time") << 1.5 << -5 << QSize(150, 60);
    }

    void growsOnEntryAndShrinksOnLeave()
    {
        QFETCH(double, factor);
        QFETCH(int, duration);
        QFETCH(QSize, grown);
        Scene scene;
        scene.hover->setScaleFactor(factor);
        scene.hover->setAnimDuration(duration);
        QCOMPARE(scene.hover->animDuration(), qMax(0, duration));
        QVERIFY(scene.exposed());

        scene.pointAt(QPoint(140, 80));
        QTRY_VERIFY(scene.hover->underMouse());
        // Without an animation the full size must be there as soon as the pointer is over the
        // widget, so this check is not retried.
        if (duration <= 0)
            QCOMPARE(scene.hover->size(), grown);
        QTRY_COMPARE(scene.hover->size(), grown);

        // Lies outside even the largest grown size, 150 x 60, so the pointer really leaves.
        scene.pointAt(QPoint(250, 150));
        QTRY_VERIFY(!scene.hover->underMouse());
        QTRY_COMPARE(scene.hover->size(), QSize(100, 40));
    }

    void movingOntoAChildKeepsTheSize()
    {
        Scene scene;
        scene.hover->setAnimDuration(0);
        QVERIFY(scene.exposed());
        scene.pointAt(QPoint(140, 80));
        QTRY_COMPARE(scene.hover->size(), QSize(110, 44));
        scene.pointAt(QPoint(70, 70));
        QTRY_VERIFY(scene.child->underMouse());
        // Let the deferred leave check run.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(scene.hover->size(), QSize(110, 44));
    }

    void autoRevertShrinksWhileStillOver()
    {
        Scene scene;
        scene.hover->setAutoRevert(true);
        scene.hover->setAnimDuration(300);
        QVERIFY(scene.exposed());
        // The revert starts as the growth should end: a busy machine may
        // never paint the full size, but the widget grows first.
        WidestSeen widest(scene.hover);
        scene.pointAt(QPoint(140, 80));
        // The size is 100 x 40 before the growth as well, so without this wait the next check
        // could pass before anything happened.
        QTRY_VERIFY(widest.width > 100);
        QTRY_COMPARE_WITH_TIMEOUT(scene.hover->size(), QSize(100, 40), 5000);
        // The pointer has not moved away, so the shrinking came from the revert and not from a
        // leave event.
        QVERIFY(scene.hover->underMouse());
    }

    void baseSizeIsKeptAcrossResizes()
    {
        Scene scene;
        scene.hover->setAnimDuration(0);
        QVERIFY(scene.exposed());
        scene.pointAt(QPoint(140, 80));
        QTRY_COMPARE(scene.hover->size(), QSize(110, 44));
        scene.pointAt(QPoint(250, 150));
        QTRY_COMPARE(scene.hover->size(), QSize(100, 40));
        // Changes the size shown but not the base: the next growth gives 110 x 44 from 100 x 40,
        // not 66 x 33 from 60 x 30.
        scene.hover->setCurrentSize(QSize(60, 30));
        // At a width of 60 the widget no longer reaches the earlier point (140, 80), so a nearer
        // one is used.
        scene.pointAt(QPoint(70, 60));
        QTRY_COMPARE(scene.hover->size(), QSize(110, 44));
    }
};

QTEST_MAIN(TestHoverWidget)
#include "tst_hoverwidget.moc"
