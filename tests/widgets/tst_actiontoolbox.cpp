#include <widgets/ActionToolBox/actiontoolbox.h>

#include "pointermove.h"

#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// A box at (10, 10) over a shown 400 x 300 parent.
struct Scene
{
    Scene()
    {
        parent.resize(400, 300);
        box = new ActionToolBox(&parent);
        box->move(10, 10);
        parent.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&parent); }

    QWidget parent;
    ActionToolBox *box = nullptr;
};

} // namespace

class TestActionToolBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdByClassName()
    {
        QScopedPointer<QObject> object(ActionToolBox::staticMetaObject.newInstance());
        auto *box = qobject_cast<ActionToolBox *>(object.data());
        QVERIFY(box);
        QCOMPARE(box->height(), 32);
        QCOMPARE(box->findChild<QLabel *>()->text(), QStringLiteral("ActionToolBox"));
        QStringList buttons;
        for (const QToolButton *button : box->findChildren<QToolButton *>())
            buttons.append(button->text());
        QCOMPARE(buttons, QStringList({QStringLiteral("▶"), QStringLiteral("⚙")}));
    }

    void leftDragMovesTheBox()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        ActionToolBox *box = scene.box;
        QSignalSpy moved(box, &ActionToolBox::moved);

        // QTest delivers to the widget it is given: aim every event at the
        // box, at the parent point the pointer is over.
        const auto at = [&](QPoint parentPoint) { return box->mapFrom(&scene.parent, parentPoint); };
        const QPoint press(14, 26);
        QTest::mousePress(box, Qt::LeftButton, {}, at(press));
        QCOMPARE(box->cursor().shape(), Qt::ClosedHandCursor);
        QTest::mouseMove(box, at(press + QPoint(50, 30)));
        QCOMPARE(box->pos(), QPoint(60, 40));
        QTest::mouseMove(box, at(press + QPoint(300, 250)));
        QCOMPARE(box->pos(), QPoint(310, 260));
        QTest::mouseRelease(box, Qt::LeftButton, {}, at(press + QPoint(300, 250)));
        QCOMPARE(moved.count(), 2);
        QCOMPARE(box->cursor().shape(), Qt::OpenHandCursor);

        // After the release, moving the pointer over the box's own frame (its
        // children keep the moves they are given) leaves the box where it is.
        QVERIFY(!box->childAt(QPoint(5, 2)));
        QVERIFY(movePointer(box, QPoint(5, 2)));
        QCOMPARE(box->pos(), QPoint(310, 260));
        QCOMPARE(moved.count(), 2);
    }

    void rightButtonDoesNotDrag()
    {
        Scene scene;
        QVERIFY(scene.exposed());
        ActionToolBox *box = scene.box;
        QSignalSpy moved(box, &ActionToolBox::moved);
        QTest::mousePress(box, Qt::RightButton, {}, QPoint(4, 16));
        QTest::mouseMove(box, QPoint(70, 70));
        QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(70, 70));
        QCOMPARE(box->pos(), QPoint(10, 10));
        QCOMPARE(moved.count(), 0);
    }
};

QTEST_MAIN(TestActionToolBox)
#include "tst_actiontoolbox.moc"
