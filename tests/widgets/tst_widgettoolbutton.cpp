/*
 * Checks a tool button that shows a given widget in a pop-up menu: defaults, change signals, where
 * the menu opens, the shape its window keeps and what becomes of a replaced menu. Opening the menu
 * blocks until it closes, so the tests that open it first queue a zero timer, whose lambda records
 * geometry or mask and then hides the menu. The checks run on those records once the opening call
 * is back. Each test builds its own button.
 */
#include <positionedmenu.h>
#include <widgettoolbutton.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestWidgetToolButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        WidgetToolButton button;
        QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
        QCOMPARE(button.verticalPosition(), WidgetToolButton::Bas);
        QCOMPARE(button.horizontalPosition(), WidgetToolButton::Centre);
        QCOMPARE(button.offsetX(), 0);
        QCOMPARE(button.offsetY(), 0);
    }

    void propertiesSignalOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("changed");
        // The new values must differ from the defaults (Bas, Centre, 0, 0), or the write would be
        // no change and no signal would come.
        QTest::newRow("verticalPosition")
            << QByteArray("verticalPosition") << QVariant::fromValue(WidgetToolButton::Haut);
        QTest::newRow("horizontalPosition")
            << QByteArray("horizontalPosition") << QVariant::fromValue(WidgetToolButton::Gauche);
        QTest::newRow("offsetX") << QByteArray("offsetX") << QVariant(-7);
        QTest::newRow("offsetY") << QByteArray("offsetY") << QVariant(12);
    }

    void propertiesSignalOnlyOnChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, changed);
        WidgetToolButton button;
        // Looked up by name, so the test goes through the declared property with its notify
        // signal. An unknown name gives index -1 and an invalid property, whose write returns
        // false and fails the test.
        const QMetaProperty meta = button.metaObject()->property(button.metaObject()->indexOfProperty(property));
        QSignalSpy spy(&button, meta.notifySignal());
        QVERIFY(meta.write(&button, meta.read(&button)));
        QCOMPARE(spy.count(), 0);
        QVERIFY(meta.write(&button, changed));
        QCOMPARE(spy.count(), 1);
        QVERIFY(meta.write(&button, changed));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(meta.read(&button), changed);
    }

    void popupPlacement_data()
    {
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("menuWidth");
        // Expected top-left relative to the button's top-left, with the
        // button 40 x 30 and the menu's height h.
        QTest::addColumn<int>("expectedX");
        QTest::addColumn<bool>("above");

        QTest::newRow("defaults: below, centred")
            << int(WidgetToolButton::Bas) << int(WidgetToolButton::Centre) << QPoint() << 100 << -30 << false;
        // (40 - 101) / 2 is -30.5; the expected -30 fixes rounding towards zero, as in C++ integer
        // division, not down to -31.
        QTest::newRow("odd width centred")
            << int(WidgetToolButton::Bas) << int(WidgetToolButton::Centre) << QPoint() << 101 << -30 << false;
        QTest::newRow("above, right edges")
            << int(WidgetToolButton::Haut) << int(WidgetToolButton::Droite) << QPoint() << 100 << -60 << true;
        QTest::newRow("below, left edges, offset") << int(WidgetToolButton::Bas) << int(WidgetToolButton::Gauche)
                                                   << QPoint(-10, 10) << 100 << -10 << false; // offset included
    }

    void popupPlacement()
    {
        QFETCH(int, vertical);
        QFETCH(int, horizontal);
        QFETCH(QPoint, offset);
        QFETCH(int, menuWidth);
        QFETCH(int, expectedX);
        QFETCH(bool, above);

        QWidget window;
        window.resize(400, 400);
        auto *button = new WidgetToolButton(&window);
        button->setGeometry(180, 180, 40, 30);
        button->setVerticalPosition(static_cast<WidgetToolButton::PositionVertical>(vertical));
        button->setHorizontalPosition(static_cast<WidgetToolButton::PositionHorizontal>(horizontal));
        button->setOffsetX(offset.x());
        button->setOffsetY(offset.y());
        auto *panel = new QWidget;
        panel->setFixedSize(menuWidth, 50);
        button->setWidgetMenu(panel);
        QMenu *menu = button->menu();
        QVERIFY(qobject_cast<PositionedMenu *>(menu));
        // The menu is now the panel's parent, so the panel is deleted with it.
        QCOMPARE(panel->parentWidget(), menu);
        // Size the panel so that the whole pop-up is exactly menuWidth wide.
        panel->setFixedSize(2 * menuWidth - menu->sizeHint().width(), 50);
        window.move(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QRect shownAt;
        QSize hint;
        // Must be queued before the menu opens, because nothing after that call runs until the
        // menu hides. The captured locals still exist then, since this function is waiting in the
        // call.
        QTimer::singleShot(0, menu, [&] {
            shownAt = menu->geometry();
            hint = menu->sizeHint();
            button->hideMenu();
        });
        // The button's own menu showing runs a nested loop until the pop-up hides.
        button->setMenuVisible(true);
        QVERIFY(shownAt.isValid());
        // Holds only if the second panel size made up for what the menu adds around it: were the
        // hint 102 for a panel of 100, the panel would become 200 - 102 = 98 and the hint 100. The
        // expected x values rely on this width.
        QCOMPARE(hint.width(), menuWidth);

        const QPoint origin = button->mapToGlobal(QPoint(0, 0));
        // A positive offset moves the menu down on either side of the button: the last row gives
        // origin + 30 + 10.
        const int expectedTop = (above ? origin.y() - hint.height() : origin.y() + 30) + offset.y();
        QCOMPARE(shownAt.topLeft(), QPoint(origin.x() + expectedX, expectedTop));
        QVERIFY(!menu->isVisible());
    }

    // A rounded panel: the pop-up window keeps the pixels the panel paints,
    // so that no black corner shows where no compositor blends it.
    void popupKeepsOnlyThePaintedShape()
    {
        QWidget window;
        window.resize(300, 300);
        auto *button = new WidgetToolButton(&window);
        button->setGeometry(130, 20, 40, 30);
        auto *panel = new QWidget;
        panel->setObjectName(QStringLiteral("panel"));
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setStyleSheet(QStringLiteral("#panel { background: #F0F4F8; border-radius: 14px; }"));
        panel->setFixedSize(120, 90);
        button->setWidgetMenu(panel);
        QMenu *menu = button->menu();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QRegion shape;
        QPoint panelAt;
        QTimer::singleShot(0, menu, [&] {
            // The mask is in the menu's coordinates and so is pos(), the panel being the menu's
            // child, so both can be compared directly.
            shape = menu->mask();
            panelAt = panel->pos();
            button->hideMenu();
        });
        button->setMenuVisible(true);
        // An empty region means that no mask is set; the corner checks would then pass for
        // nothing.
        QVERIFY(!shape.isEmpty());
        // QRect's right and bottom are the last pixels inside: at (0, 0) the panel's far corner is
        // (119, 89). The radius of 14 leaves the corners unpainted but not the middles of the
        // edges.
        const QRect inner(panelAt, panel->size());
        for (const QPoint &corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
            QVERIFY2(!shape.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        QVERIFY(shape.contains(inner.center()));
        QVERIFY(shape.contains(QPoint(inner.center().x(), inner.top())));
        QVERIFY(shape.contains(QPoint(inner.left(), inner.center().y())));
    }

    void nullWidgetKeepsTheMenu()
    {
        WidgetToolButton button;
        // With no menu yet, null creates none, and hiding or showing must simply return.
        button.setWidgetMenu(nullptr);
        QCOMPARE(button.menu(), nullptr);
        button.hideMenu();
        button.setMenuVisible(true);

        auto *panel = new QWidget;
        button.setWidgetMenu(panel);
        QMenu *first = button.menu();
        button.setWidgetMenu(nullptr);
        QCOMPARE(button.menu(), first);
        QCOMPARE(first->styleSheet(), QStringLiteral("QMenu { background-color: transparent; border: none; }"));

        // A second widget replaces the menu; the first stays a child of the
        // button and is deleted with it.
        QPointer<QMenu> former(first);
        // A QPointer turns null when its object is deleted, so it can tell whether the old menu
        // still lives.
        button.setWidgetMenu(new QWidget);
        QVERIFY(button.menu() != first);
        QVERIFY(former);
        QCOMPARE(former->parent(), &button);
    }
};

QTEST_MAIN(TestWidgetToolButton)
#include "tst_widgettoolbutton.moc"
