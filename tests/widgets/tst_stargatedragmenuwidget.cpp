// The press-and-drag ring opener: right press, drag and release through the
// window system, the selector's constraint and its gamepad slots, the idle
// close, what never reaches the widgets beneath, and the cable.
#define QTEST_QPA_MOUSE_HANDLING

#include <widgets/StargateDragMenuWidget/stargatecableoverlay.h>
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// A widget that counts the mouse and context-menu events it is given.
class Recorder : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QPair<QEvent::Type, Qt::MouseButton>> mouse;
    int contextMenus = 0;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            mouse.append({event->type(), static_cast<QMouseEvent *>(event)->button()});
            event->accept();
            return true;
        case QEvent::ContextMenu:
            ++contextMenus;
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

// A white host of 800 x 600 px with a child covering its left half, an
// opener and a ring of four items of 300 x 300 px (selector radius 144,
// band from 85 to 149 px): 0 lower right, 1 upper right, 2 upper left,
// 3 lower left.
struct Host
{
    QWidget window;
    Recorder *child = new Recorder(&window);
    StargateDragMenuWidget *opener = new StargateDragMenuWidget(&window);
    StargateRingMenu *ring = new StargateRingMenu;

    static constexpr QPoint centre {400, 300};

    explicit Host(bool withRing = true)
    {
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.setGeometry(100, 100, 800, 600);
        child->setGeometry(0, 0, 400, 600);
        child->setContextMenuPolicy(Qt::DefaultContextMenu);
        if (withRing) {
            ring->setFixedSize(300, 300);
            for (int i = 0; i < 4; ++i)
                ring->addRingAction(QIcon(), QStringLiteral("Item %1").arg(i), QStringLiteral("Item%1").arg(i));
            opener->setRingMenu(ring);
        } else {
            delete ring;
            ring = nullptr;
        }
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The middle of item i's band around a ring centred on `at`.
    static QPoint onItem(int index, QPoint at = centre)
    {
        const double angle = qDegreesToRadians(-90.0 + (index + 0.5) * 90.0);
        return at + QPoint(qRound(std::cos(angle) * 117), qRound(-std::sin(angle) * 117));
    }

    // Right press at `from` and a drag far enough to open the ring.
    void pressAndOpen(QPoint from = centre)
    {
        QTest::mousePress(&window, Qt::RightButton, {}, from);
        QTest::mouseMove(&window, from + QPoint(3, 3));
    }

    StargateCableOverlay *cable() const { return opener->cableOverlay(); }
};

QPointF vectorOf(const QSignalSpy &spy)
{
    return spy.last().first().toPointF();
}

} // namespace

class tst_StargateDragMenuWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void construction();
    void dragAndReleaseSelects();
    void releaseOffTheBandSelectsNothing();
    void pressAndReleaseWithoutDrag();
    void rightClicksNeverReachTheWidgetsBeneath();
    void idleOpenMenuCloses();
    void heldButtonIsNotTimedOut();
    void hoverFollowsTheSelector();

    void moveSelector_data();
    void moveSelector();
    void moveSelectorOnlyWhileOpen();
    void startAndSelect();
    void selectorLeftAtThePressPointPicksNothing();
    void ringStaysInsideTheHost_data();
    void ringStaysInsideTheHost();
    void selectorAndCursorStayInTheRing();

    void ownRingWhenNoneIsGiven();
    void switchingRings();
    void destroyedWhileHeld();

    void strokeWidth_data();
    void strokeWidth();
    void cablePath_data();
    void cablePath();
    void cableGlow_data();
    void cableGlow();
};

void tst_StargateDragMenuWidget::init()
{
    // Keep the real pointer away from the windows of the test.
    QCursor::setPos(1500, 1000);
    QCoreApplication::processEvents();
}

void tst_StargateDragMenuWidget::construction()
{
    QWidget bare;
    bare.resize(320, 240);
    StargateDragMenuWidget opener(&bare);
    QCOMPARE(opener.geometry(), bare.rect());
    QCOMPARE(opener.cableOverlay()->geometry(), bare.rect());

    // The host's size reaches the cable with the host's resize events.
    Host host;
    QVERIFY(host.show());
    QVERIFY(host.opener->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(host.cable()->parentWidget(), &host.window);
    QCOMPARE(host.cable()->geometry(), host.window.rect());
    QVERIFY(host.cable()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(host.cable()->isHidden());
    QCOMPARE(host.ring->parentWidget(), &host.window);
    QVERIFY(host.ring->isHidden());
    QVERIFY(host.ring->hasMouseTracking());

    host.window.resize(640, 480);
    QTRY_COMPARE(host.cable()->geometry(), QRect(0, 0, 640, 480));
}

void tst_StargateDragMenuWidget::dragAndReleaseSelects()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy opened(host.opener, &StargateDragMenuWidget::menuOpened);
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    QSignalSpy vector(host.opener, &StargateDragMenuWidget::vectorChanged);
    QSignalSpy clicked(host.ring, &StargateRingMenu::itemClicked);
    QSignalSpy triggered(host.ring->action(1), &QAction::triggered);

    const QPoint press = Host::centre;
    QTest::mousePress(&host.window, Qt::RightButton, {}, press);
    QCOMPARE(QWidget::mouseGrabber(), &host.window);
    // 3 px is not yet a drag.
    QTest::mouseMove(&host.window, press + QPoint(3, 0));
    QCOMPARE(opened.count(), 0);
    QVERIFY(host.ring->isHidden());
    QTest::mouseMove(&host.window, press + QPoint(3, 3));
    QCOMPARE(opened.count(), 1);
    QVERIFY(host.ring->isVisible());
    QCOMPARE(host.ring->geometry(), QRect(250, 150, 300, 300));
    QVERIFY(host.cable()->isVisible());

    const QPoint target = Host::onItem(1);
    QTest::mouseMove(&host.window, target);
    QCOMPARE(host.cable()->startPoint(), QPointF(press));
    QCOMPARE(host.cable()->endPoint(), QPointF(target));
    QCOMPARE(vectorOf(vector), QPointF(target - press) / 200.0);
    // The ring learns where the selector is from the opener's own moves.
    QTRY_COMPARE(host.ring->hoverIndex(), 1);

    QTest::mouseRelease(&host.window, Qt::RightButton, {}, target);
    QVERIFY(host.ring->isHidden());
    QVERIFY(host.cable()->isHidden());
    QVERIFY(!QWidget::mouseGrabber());
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(opened.count(), 1);
    // Once for the release and once more for the ring's click.
    QCOMPARE(closed.count(), 2);
    QVERIFY(host.child->mouse.isEmpty());
}

void tst_StargateDragMenuWidget::releaseOffTheBandSelectsNothing()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy clicked(host.ring, &StargateRingMenu::itemClicked);
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    host.pressAndOpen();
    // 40 px from the centre: in the ring's hole.
    QTest::mouseMove(&host.window, Host::centre + QPoint(0, -40));
    QTest::mouseRelease(&host.window, Qt::RightButton, {}, Host::centre + QPoint(0, -40));
    QCOMPARE(closed.count(), 1);
    // Let the ring handle the posted click; it hits nothing.
    QTRY_COMPARE(host.ring->hoverIndex(), -1);
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 0);
}

void tst_StargateDragMenuWidget::pressAndReleaseWithoutDrag()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy opened(host.opener, &StargateDragMenuWidget::menuOpened);
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    QTest::mousePress(&host.window, Qt::RightButton, {}, Host::centre);
    QTest::mouseMove(&host.window, Host::centre + QPoint(2, 2));
    QTest::mouseRelease(&host.window, Qt::RightButton, {}, Host::centre + QPoint(2, 2));
    QCOMPARE(opened.count(), 0);
    QCOMPARE(closed.count(), 1);
    QVERIFY(host.ring->isHidden());
    QVERIFY(!QWidget::mouseGrabber());
}

void tst_StargateDragMenuWidget::rightClicksNeverReachTheWidgetsBeneath()
{
    Host host;
    QVERIFY(host.show());
    const QPoint onChild(200, 300);
    // A right click, and a second one quick enough to be a double click.
    QTest::mouseClick(host.child, Qt::RightButton, {}, onChild);
    QTest::mouseDClick(host.child, Qt::RightButton, {}, onChild);
    QCOMPARE(host.child->mouse.size(), 0);
    QCOMPARE(host.child->contextMenus, 0);

    // Left clicks are the child's.
    QTest::mouseClick(host.child, Qt::LeftButton, {}, onChild);
    QCOMPARE(host.child->mouse.size(), 2);
    QCOMPARE(host.child->mouse.first().second, Qt::LeftButton);

    // So are the application's own synthetic right presses, and a context
    // menu asked for from the keyboard.
    QMouseEvent synthetic(QEvent::MouseButtonPress, QPointF(onChild), QPointF(onChild),
                          QPointF(host.child->mapToGlobal(onChild)), Qt::RightButton, Qt::RightButton, Qt::NoModifier,
                          Qt::MouseEventSynthesizedByApplication);
    QCoreApplication::sendEvent(host.child, &synthetic);
    QCOMPARE(host.child->mouse.size(), 3);
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, onChild, host.child->mapToGlobal(onChild));
    QCoreApplication::sendEvent(host.child, &keyboard);
    QCOMPARE(host.child->contextMenus, 1);
    QVERIFY(!QWidget::mouseGrabber());

    // Widgets of other windows are none of the opener's business.
    Recorder other;
    other.setGeometry(950, 100, 200, 200);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::mouseClick(&other, Qt::RightButton, {}, QPoint(50, 50));
    QCOMPARE(other.mouse.size(), 2);
}

void tst_StargateDragMenuWidget::idleOpenMenuCloses()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    QSignalSpy clicked(host.ring, &StargateRingMenu::itemClicked);
    host.pressAndOpen();
    // Started before the move that restarts the close delay: the move itself
    // may take a while on a busy machine, and that time is resting too.
    QElapsedTimer resting;
    resting.start();
    QTest::mouseMove(&host.window, Host::onItem(2));
    QVERIFY(host.ring->isVisible());

    QVERIFY(closed.wait(5000));
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(resting.elapsed() >= 900, qPrintable(QString::number(resting.elapsed())));
    QVERIFY(host.ring->isHidden());
    QVERIFY(host.cable()->isHidden());
    QVERIFY(!QWidget::mouseGrabber());
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 0);
}

void tst_StargateDragMenuWidget::heldButtonIsNotTimedOut()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy opened(host.opener, &StargateDragMenuWidget::menuOpened);
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    QTest::mousePress(&host.window, Qt::RightButton, {}, Host::centre);
    // Longer than the close delay: the pressed button is still held.
    QVERIFY(!closed.wait(1500));
    QCOMPARE(QWidget::mouseGrabber(), &host.window);
    QTest::mouseMove(&host.window, Host::centre + QPoint(0, 10));
    QCOMPARE(opened.count(), 1);
    QTest::mouseRelease(&host.window, Qt::RightButton, {}, Host::centre + QPoint(0, 10));
    QCOMPARE(closed.count(), 1);
}

void tst_StargateDragMenuWidget::hoverFollowsTheSelector()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy hovered(host.ring, &StargateRingMenu::itemHovered);
    host.pressAndOpen();
    QTest::mouseMove(&host.window, Host::onItem(3));
    QTRY_COMPARE(host.ring->hoverIndex(), 3);
    QTest::mouseMove(&host.window, Host::onItem(0));
    QTRY_COMPARE(host.ring->hoverIndex(), 0);

    // The host holds the mouse: a leave addressed to the ring does not put
    // its hover out.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(host.ring, &leave);
    QCOMPARE(host.ring->hoverIndex(), 0);
    QCOMPARE(hovered.last().first().toInt(), 0);
    QTest::mouseRelease(&host.window, Qt::RightButton, {}, Host::onItem(0));
}

void tst_StargateDragMenuWidget::moveSelector_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<QPoint>("offset"); // from the ring's centre, selector radius 144

    QTest::newRow("corner lands on the rim, on the diagonal") << 100.0 << 100.0 << QPoint(102, 102);
    QTest::newRow("full right") << 100.0 << 0.0 << QPoint(144, 0);
    QTest::newRow("half right") << 50.0 << 0.0 << QPoint(72, 0);
    QTest::newRow("centre") << 0.0 << 0.0 << QPoint(0, 0);
    QTest::newRow("beyond 100 % is clamped") << 250.0 << 0.0 << QPoint(144, 0);
    QTest::newRow("full left") << -100.0 << 0.0 << QPoint(-144, 0);
    QTest::newRow("half up") << 0.0 << -50.0 << QPoint(0, -72);
    QTest::newRow("not a number counts as the centre") << qQNaN() << 100.0 << QPoint(0, 144);
    QTest::newRow("infinity is the rim") << -qInf() << 0.0 << QPoint(-144, 0);
}

void tst_StargateDragMenuWidget::moveSelector()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(QPoint, offset);

    Host host;
    QVERIFY(host.show());
    QSignalSpy vector(host.opener, &StargateDragMenuWidget::vectorChanged);
    host.opener->startStargateMenu(Host::centre);
    host.opener->moveSelector(dx, dy);
    QCOMPARE(host.cable()->endPoint(), QPointF(Host::centre + offset));
    QCOMPARE(vectorOf(vector), QPointF(offset) / 200.0);
    host.opener->selectMenu();
}

void tst_StargateDragMenuWidget::moveSelectorOnlyWhileOpen()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy vector(host.opener, &StargateDragMenuWidget::vectorChanged);
    host.opener->moveSelector(100, 0);
    QCOMPARE(vector.count(), 0);
    QVERIFY(host.cable()->isHidden());

    host.opener->startStargateMenu(Host::centre);
    host.opener->selectMenu();
    const int count = vector.count();
    host.opener->moveSelector(100, 0);
    QCOMPARE(vector.count(), count);
}

void tst_StargateDragMenuWidget::startAndSelect()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy opened(host.opener, &StargateDragMenuWidget::menuOpened);
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    QSignalSpy clicked(host.ring, &StargateRingMenu::itemClicked);
    QSignalSpy triggered(host.ring->action(2), &QAction::triggered);

    host.opener->startStargateMenu(Host::centre);
    QCOMPARE(opened.count(), 1);
    QVERIFY(host.opener->isOpen());
    QVERIFY(host.ring->isVisible());
    QCOMPARE(host.ring->geometry().center() + QPoint(1, 1), Host::centre);
    // Until the menu closes, the host holds the mouse.
    QCOMPARE(QWidget::mouseGrabber(), &host.window);

    host.opener->moveSelector(0, -100);
    QTRY_COMPARE(host.ring->hoverIndex(), 2);
    host.opener->selectMenu();
    QVERIFY(!host.opener->isOpen());
    QVERIFY(!QWidget::mouseGrabber());
    QTRY_COMPARE(triggered.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(closed.count() >= 1);
}

void tst_StargateDragMenuWidget::selectorLeftAtThePressPointPicksNothing()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy clicked(host.ring, &StargateRingMenu::itemClicked);
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    host.opener->startStargateMenu(Host::centre);
    host.opener->selectMenu();
    QCOMPARE(closed.count(), 1);
    QTRY_COMPARE(host.ring->hoverIndex(), -1);
    QCoreApplication::processEvents();
    QCOMPARE(clicked.count(), 0);
}

void tst_StargateDragMenuWidget::ringStaysInsideTheHost_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("ringPosition");
    QTest::newRow("top left corner") << QPoint(20, 20) << QPoint(0, 0);
    QTest::newRow("bottom right corner") << QPoint(790, 590) << QPoint(499, 299);
    QTest::newRow("room enough") << QPoint(300, 400) << QPoint(150, 250);
}

void tst_StargateDragMenuWidget::ringStaysInsideTheHost()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, ringPosition);
    Host host;
    QVERIFY(host.show());
    host.pressAndOpen(press);
    QCOMPARE(host.ring->pos(), ringPosition);
    QTest::mouseRelease(&host.window, Qt::RightButton, {}, press);
}

void tst_StargateDragMenuWidget::selectorAndCursorStayInTheRing()
{
    Host host;
    QVERIFY(host.show());
    QSignalSpy vector(host.opener, &StargateDragMenuWidget::vectorChanged);
    // Near the corner the ring sits at (0, 0): its centre is (150, 150),
    // not the press point.
    const QPoint press(20, 20);
    host.pressAndOpen(press);
    QCOMPARE(host.ring->pos(), QPoint(0, 0));
    // The drag point (23, 23) lies beyond the selector's disc: it is put back
    // on the rim towards the ring's centre, and so is the pointer.
    const QPoint rim(150 - 102, 150 - 102);
    QCOMPARE(host.cable()->endPoint(), QPointF(rim));
    QTRY_COMPARE(QCursor::pos(), host.window.mapToGlobal(rim));

    // Far to the right: the selector stops 144 px right of the centre, which
    // is more than 200 px from the press point: the x component saturates.
    QTest::mouseMove(&host.window, QPoint(600, 150));
    QCOMPARE(host.cable()->endPoint(), QPointF(294, 150));
    QCOMPARE(vectorOf(vector), QPointF(1.0, (150 - 20) / 200.0));
    QTRY_COMPARE(QCursor::pos(), host.window.mapToGlobal(QPoint(294, 150)));
    QTest::mouseRelease(&host.window, Qt::RightButton, {}, QPoint(294, 150));
}

void tst_StargateDragMenuWidget::ownRingWhenNoneIsGiven()
{
    Host host(false);
    QVERIFY(host.show());
    QVERIFY(!host.opener->ringMenu());
    host.opener->startStargateMenu(QPoint(400, 300));
    QPointer<StargateRingMenu> own = host.opener->ringMenu();
    QVERIFY(own);
    QCOMPARE(own->parentWidget(), &host.window);
    QCOMPARE(own->size(), QSize(300, 300));
    QVERIFY(own->isVisible());
    QCOMPARE(own->count(), 0);
    host.opener->selectMenu();

    // A ring that goes away is replaced at the next opening.
    delete own;
    host.opener->moveSelector(50, 50);
    host.opener->selectMenu();
    host.opener->startStargateMenu(QPoint(400, 300));
    QVERIFY(host.opener->ringMenu());
    QVERIFY(host.opener->ringMenu()->isVisible());
    host.opener->selectMenu();
}

void tst_StargateDragMenuWidget::switchingRings()
{
    Host host;
    QVERIFY(host.show());
    StargateRingMenu *first = host.ring;
    auto *second = new StargateRingMenu;
    second->setFixedSize(300, 300);
    second->addRingAction(QIcon(), QStringLiteral("Only"), QStringLiteral("Only"));
    host.opener->setRingMenu(second);
    QCOMPARE(second->parentWidget(), &host.window);
    QVERIFY(second->isHidden());
    QVERIFY(second->testAttribute(Qt::WA_Hover));

    // The first ring's clicks no longer close the menu.
    QSignalSpy closed(host.opener, &StargateDragMenuWidget::menuClosed);
    host.opener->startStargateMenu(Host::centre);
    Q_EMIT first->itemClicked(0);
    QCOMPARE(closed.count(), 0);
    QVERIFY(second->isVisible());
    Q_EMIT second->itemClicked(0);
    QCOMPARE(closed.count(), 1);
}

void tst_StargateDragMenuWidget::destroyedWhileHeld()
{
    Host host;
    QVERIFY(host.show());
    QPointer<StargateCableOverlay> cable = host.cable();
    host.pressAndOpen();
    QCOMPARE(QWidget::mouseGrabber(), &host.window);
    delete host.opener;
    QVERIFY(!QWidget::mouseGrabber());
    QVERIFY(!cable);
    // Right clicks reach the widgets again.
    QTest::mouseRelease(&host.window, Qt::RightButton, {}, Host::centre);
    QTest::mouseClick(host.child, Qt::RightButton, {}, QPoint(100, 100));
    QCOMPARE(host.child->mouse.size(), 2);
}

void tst_StargateDragMenuWidget::strokeWidth_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("width");
    QTest::newRow("no length") << 0.0 << 4.0;
    QTest::newRow("150 px") << 150.0 << 4.5;
    QTest::newRow("300 px reaches the largest factor") << 300.0 << 5.0;
    QTest::newRow("longer stays at it") << 900.0 << 5.0;
}

void tst_StargateDragMenuWidget::strokeWidth()
{
    QFETCH(double, length);
    QFETCH(double, width);
    QCOMPARE(StargateCableOverlay::strokeWidth(length, CableStyle()), width);
}

void tst_StargateDragMenuWidget::cablePath_data()
{
    QTest::addColumn<bool>("curved");
    QTest::addColumn<double>("curvature");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QList<QPointF>>("points"); // after the start (0, 0)

    QTest::newRow("straight when not curved") << false << 0.25 << QPointF(100, 0) << QList<QPointF> {{100, 0}};
    QTest::newRow("straight without curvature") << true << 0.0 << QPointF(100, 0) << QList<QPointF> {{100, 0}};
    // Bent along the normal (-dy, dx) / L by curvature x min(L, 160).
    QTest::newRow("bent by a quarter") << true << 0.25 << QPointF(100, 0)
                                       << QList<QPointF> {{35, 25}, {65, 25}, {100, 0}};
    QTest::newRow("bend capped at 0.6 x 160 px")
        << true << 1.0 << QPointF(0, 300) << QList<QPointF> {{-96, 105}, {-96, 195}, {0, 300}};
}

void tst_StargateDragMenuWidget::cablePath()
{
    QFETCH(bool, curved);
    QFETCH(double, curvature);
    QFETCH(QPointF, end);
    QFETCH(QList<QPointF>, points);

    CableStyle style;
    style.curved = curved;
    style.curvature = curvature;
    const QPainterPath path = StargateCableOverlay::cablePath(QPointF(0, 0), end, style);
    QCOMPARE(path.elementCount(), points.size() + 1);
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 0));
    for (int i = 0; i < points.size(); ++i)
        QCOMPARE(QPointF(path.elementAt(i + 1)), points.at(i));
}

void tst_StargateDragMenuWidget::cableGlow_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<bool>("glow");
    QTest::newRow("default glow") << 3 << true;
    QTest::newRow("no glow layers") << 0 << false;
}

void tst_StargateDragMenuWidget::cableGlow()
{
    QFETCH(int, layers);
    QFETCH(bool, glow);

    Host host;
    CableStyle style;
    style.glowLayers = layers;
    style.curved = false;
    style.flowEnabled = false;
    style.showTip = false;
    host.opener->setCableStyle(style);
    QVERIFY(host.show());
    host.cable()->setPoints(QPointF(450, 100), QPointF(750, 100));
    host.cable()->show();
    const QImage image = host.window.grab().toImage();
    // The stroke is 5 px wide; 6 px off its axis only the glow (up to 17 px
    // wide) can reach.
    const QColor onAxis = image.pixelColor(600, 100);
    const QColor aside = image.pixelColor(600, 106);
    QVERIFY2(onAxis.blue() > 200 && onAxis.red() < 150, qPrintable(onAxis.name()));
    QVERIFY2((aside != QColor(Qt::white)) == glow, qPrintable(aside.name()));
    if (glow)
        QVERIFY2(aside.blue() > aside.red() + 10, qPrintable(aside.name()));
}

QTEST_MAIN(tst_StargateDragMenuWidget)
#include "tst_stargatedragmenuwidget.moc"
