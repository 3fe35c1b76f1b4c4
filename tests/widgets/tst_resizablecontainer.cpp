// Mouse events go through the window system's entry point, so that Qt finds
// the widget under the pointer and keeps the press's grab as for a real mouse.
#define QTEST_QPA_MOUSE_HANDLING

#include <widgets/ResizableContainer/floatingwindow.h>
#include <widgets/ResizableContainer/resizablecontainer.h>

#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window with the panel's parent inside it, smaller than the window, so
// that a drag can run past the parent's edges and still stay in the window.
struct Host
{
    // Owns everything below it: area, panel and content are in its child tree and are deleted with
    // it, so the two raw pointers must not be deleted separately.
    QWidget window;
    QWidget *area = nullptr;
    ResizableContainer *panel = nullptr;
    // Guarded because the content can move to a floating window and be destroyed there; the
    // pointer then turns null by itself.
    QPointer<QLabel> content;

    // The area sits at the window's origin, so a position in the area is also a position in the
    // window. The panel is created with its parent already sized, and takes the content before
    // anything is shown.
    explicit Host(QSize areaSize, QSize windowSize = QSize(1000, 800))
    {
        window.resize(windowSize);
        area = new QWidget(&window);
        area->setGeometry(QRect(QPoint(0, 0), areaSize));
        panel = new ResizableContainer(area);
        content = new QLabel(QStringLiteral("carte"));
        content->setAutoFillBackground(true);
        panel->setContentWidget(content);
    }

    // Has to succeed before a test sends mouse events, since these go to the window's native
    // handle, which is only there once the window has been created.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Events sent to a QWindow use window coordinates, so a point on a nested handle or button has
    // to be translated first.
    QPoint inWindow(const QWidget *widget, QPoint point) const { return widget->mapTo(&window, point); }
};

// Gives the corner that must stay put when the panel changes size. QRect's right and bottom are
// inclusive, so for QRect(12, 388, 300, 200) the bottom-left corner is (12, 587), not (12, 588).
// The bottom-left case leaves the switch and shares the final return, which also serves values
// outside the enum.
QPoint anchoredCorner(const QRect &rect, ResizableContainer::Anchor anchor)
{
    switch (anchor) {
    case ResizableContainer::BottomRight:
        return rect.bottomRight();
    case ResizableContainer::TopLeft:
        return rect.topLeft();
    case ResizableContainer::TopRight:
        return rect.topRight();
    case ResizableContainer::BottomLeft:
        break;
    }
    return rect.bottomLeft();
}

} // namespace

// Each slot builds its own parent and panel, so the tests can run alone or in any order. Most of
// them compare exact rectangles, which depend on the default margin of 12 px, the default minimum
// of 160 x 120 and the default bottom-left anchor; changing one of these defaults changes many
// expected values.
class TestResizableContainer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data()
    {
        // The anchor travels as an int, the form in which the tests hand it to setAnchor.
        QTest::addColumn<QSize>("parentSize");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QRect>("expected");
        // A third of 1920 is 640, which the limit of 600 passed to placeInCorner cuts down; 600 /
        // (16 / 9) = 337.5 becomes 337. The top edge is then 1080 - 12 - 337 = 731, and for the
        // right-hand anchors the left edge is 1920 - 12 - 600 = 1308.
        QTest::newRow("full HD, bottom-left")
            << QSize(1920, 1080) << int(ResizableContainer::BottomLeft) << QRect(12, 731, 600, 337);
        QTest::newRow("full HD, bottom-right")
            << QSize(1920, 1080) << int(ResizableContainer::BottomRight) << QRect(1308, 731, 600, 337);
        QTest::newRow("full HD, top-left")
            << QSize(1920, 1080) << int(ResizableContainer::TopLeft) << QRect(12, 12, 600, 337);
        QTest::newRow("full HD, top-right")
            << QSize(1920, 1080) << int(ResizableContainer::TopRight) << QRect(1308, 12, 600, 337);
        // A third of 300 is under the minimum width; the parent's own shape
        // (1.5) is narrower than 16:9 and gives 106, under the minimum height.
        QTest::newRow("300x200, bottom-left")
            << QSize(300, 200) << int(ResizableContainer::BottomLeft) << QRect(12, 68, 160, 120);
        // The width is 900 / 3 = 300, and the parent's ratio of 900 / 1600 = 0.5625 gives a height
        // of 300 / 0.5625, cut to 533.
        QTest::newRow("tall parent keeps its shape")
            << QSize(900, 1600) << int(ResizableContainer::TopLeft) << QRect(12, 12, 300, 533);
        // Margins of 12 on both sides need 24 px but the parent is 20 wide, so the expected result
        // is an empty rectangle at the margin corner. It counts as invalid, which makes the test
        // skip its size hint check.
        QTest::newRow("no free area") << QSize(20, 300) << int(ResizableContainer::BottomLeft) << QRect(12, 12, 0, 0);
    }

    void placement()
    {
        QFETCH(QSize, parentSize);
        QFETCH(int, anchor);
        QFETCH(QRect, expected);
        QWidget parent;
        parent.resize(parentSize);
        // Declared after its parent, so it is destroyed first and leaves the parent's child list;
        // in the reverse order the parent would delete an object that lives on the stack.
        ResizableContainer panel(&parent);
        panel.setAnchor(anchor);
        panel.placeInCorner(600, 16.0 / 9.0);
        QCOMPARE(panel.geometry(), expected);
        // The rectangle is remembered, and the panel asks its layout for it.
        if (expected.isValid()) {
            // Has to come before the call that logs. It also acts as a check, because the test
            // fails if the announced message never appears.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("sizeHint \\(pinned\\)"));
            QCOMPARE(panel.sizeHint(), expected.size());
        }
    }

    void requestedRectanglesKeepOnlyTheirSize_data()
    {
        QTest::addColumn<QRect>("requested");
        QTest::addColumn<QRect>("expected");
        // The parent is 800 x 600, so the free area is 776 x 576. The requested position is
        // dropped and the anchor decides: the top edge becomes 600 - 12 - 200 = 388.
        QTest::newRow("moved away") << QRect(500, 40, 300, 200) << QRect(12, 388, 300, 200);
        QTest::newRow("larger than the free area") << QRect(0, 0, 2000, 2000) << QRect(12, 12, 776, 576);
        QTest::newRow("under the minimum") << QRect(0, 0, 20, 10) << QRect(12, 468, 160, 120);
    }

    void requestedRectanglesKeepOnlyTheirSize()
    {
        QFETCH(QRect, requested);
        QFETCH(QRect, expected);
        QWidget parent;
        parent.resize(800, 600);
        ResizableContainer panel(&parent);
        panel.setContainerGeometry(requested);
        QCOMPARE(panel.geometry(), expected);
        // Margins and minimum re-apply the geometry at once.
        panel.setOuterMargins(QMargins(20, 20, 20, 20));
        // With a bottom margin of 20 the last row inside is 600 - 20 - 1 = 579. This holds for
        // every row of the table, whatever size the panel had.
        QCOMPARE(anchoredCorner(panel.geometry(), ResizableContainer::BottomLeft), QPoint(20, 579));
        panel.setMinSize(QSize(400, 300));
        QVERIFY(panel.width() >= 400 && panel.height() >= 300);
    }

    void followsItsParent()
    {
        Host host(QSize(900, 600));
        // A hidden widget gets its resize event only when it is shown, so the host must be visible
        // for the area's resizes below to take effect at once.
        QVERIFY(host.show());
        QCOMPARE(host.panel->geometry(), QRect(12, 388, 300, 200));
        host.area->resize(1500, 700);
        // A third of 1500 is 500. The parent's ratio of about 2.14 is wider than 16:9, so 16:9
        // applies and gives 281; the top edge is 700 - 12 - 281 = 407.
        QCOMPARE(host.panel->geometry(), QRect(12, 407, 500, 281));

        // Once the operator sized it, it keeps that size and only its place
        // follows the parent.
        host.panel->resizeKeepingAnchor(QSize(400, 250));
        host.area->resize(1000, 500);
        QCOMPARE(host.panel->geometry(), QRect(12, 238, 400, 250));
        host.area->resize(300, 200);
        // The chosen 400 x 250 no longer fits, so it is cut to what the margins leave: 300 - 24 =
        // 276 by 200 - 24 = 176.
        QCOMPARE(host.panel->geometry(), QRect(12, 12, 276, 176));
    }

    void propertyWrites()
    {
        ResizableContainer panel;
        panel.setCornerRadius(-4);
        panel.setBorderWidth(-1);
        QCOMPARE(panel.cornerRadius(), 0);
        QCOMPARE(panel.borderWidth(), 0);

        QSignalSpy margin(&panel, &ResizableContainer::marginChanged);
        QSignalSpy resize(&panel, &ResizableContainer::resizeEnableChanged);
        QSignalSpy floating(&panel, &ResizableContainer::floatingEnableChanged);
        panel.setMargin(2);
        panel.setMargin(2);
        QCOMPARE(margin.count(), 1);
        QCOMPARE(panel.layout()->contentsMargins(), QMargins(2, 2, 2, 2));
        // Both switches start off, so writing false changes nothing and must stay silent.
        panel.setResizeEnable(false);
        panel.setFloatingEnable(false);
        QCOMPARE(resize.count(), 0);
        QCOMPARE(floating.count(), 0);

        panel.setResizeEnable(true);
        panel.setFloatingEnable(true);
        QCOMPARE(resize.count(), 1);
        QCOMPARE(floating.count(), 1);
        auto *handle = panel.findChild<QWidget *>(QStringLiteral("resizeHandle"));
        auto *button = panel.findChild<QWidget *>(QStringLiteral("windowButton"));
        QVERIFY(handle && button);
        // The panel is never shown, so isVisible() would be false in any case. isVisibleTo() tells
        // whether the control would appear along with the panel.
        QVERIFY(handle->isVisibleTo(&panel));
        QVERIFY(button->isVisibleTo(&panel));
        // With the default bottom-left anchor the handle sits top right, so the cursor has to show
        // the diagonal between those two corners.
        QCOMPARE(handle->cursor().shape(), Qt::SizeBDiagCursor);
        QCOMPARE(button->toolTip(), QStringLiteral("Détacher / Re-docker"));
        panel.setResizeEnable(false);
        panel.setFloatingEnable(false);
        QVERIFY(!handle->isVisibleTo(&panel));
        QVERIFY(!button->isVisibleTo(&panel));
    }

    void controlsSitInTheFreeCorner_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QPoint>("handle");
        QTest::addColumn<QPoint>("button");
        // A 300 x 200 panel: the handle is 26 px, the button 22 px, 6 px in.
        QTest::newRow("bottom-left") << int(ResizableContainer::BottomLeft) << QPoint(268, 6) << QPoint(6, 6);
        QTest::newRow("bottom-right") << int(ResizableContainer::BottomRight) << QPoint(6, 6) << QPoint(272, 6);
        QTest::newRow("top-left") << int(ResizableContainer::TopLeft) << QPoint(268, 168) << QPoint(6, 172);
        QTest::newRow("top-right") << int(ResizableContainer::TopRight) << QPoint(6, 168) << QPoint(272, 172);
    }

    void controlsSitInTheFreeCorner()
    {
        QFETCH(int, anchor);
        QFETCH(QPoint, handle);
        QFETCH(QPoint, button);
        QWidget parent;
        parent.resize(800, 600);
        ResizableContainer panel(&parent);
        panel.setResizeEnable(true);
        panel.setFloatingEnable(true);
        panel.setAnchor(anchor);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        panel.setContainerGeometry(QRect(0, 0, 300, 200));
        QCOMPARE(panel.findChild<QWidget *>(QStringLiteral("resizeHandle"))->geometry(), QRect(handle, QSize(26, 26)));
        QCOMPARE(panel.findChild<QWidget *>(QStringLiteral("windowButton"))->geometry(), QRect(button, QSize(22, 22)));
    }

    void handleDragKeepsTheAnchoredCorner_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QPoint>("growth");
        // Growth is the direction that points away from the anchored corner, so moving the pointer
        // along it enlarges the panel in both dimensions and moving against it shrinks both.
        QTest::newRow("bottom-left") << int(ResizableContainer::BottomLeft) << QPoint(1, -1);
        QTest::newRow("bottom-right") << int(ResizableContainer::BottomRight) << QPoint(-1, -1);
        QTest::newRow("top-left") << int(ResizableContainer::TopLeft) << QPoint(1, 1);
        QTest::newRow("top-right") << int(ResizableContainer::TopRight) << QPoint(-1, 1);
    }

    void handleDragKeepsTheAnchoredCorner()
    {
        QFETCH(int, anchor);
        QFETCH(QPoint, growth);
        const auto corner = ResizableContainer::Anchor(anchor);
        Host host(QSize(800, 600));
        host.panel->setAnchor(anchor);
        host.panel->setResizeEnable(true);
        QVERIFY(host.show());
        const QRect start = host.panel->geometry();
        // The automatic size: 800 / 3 is cut to 266, and the parent's 4:3 shape gives 199.5, cut
        // to 199.
        QCOMPARE(start.size(), QSize(266, 199));

        QSignalSpy started(host.panel, &ResizableContainer::userResizeStarted);
        QSignalSpy finished(host.panel, &ResizableContainer::userResizeFinished);
        auto *handle = host.panel->findChild<QWidget *>(QStringLiteral("resizeHandle"));
        const QPoint press = host.inWindow(handle, handle->rect().center());
        QTest::mousePress(host.window.windowHandle(), Qt::LeftButton, {}, press);
        QCOMPARE(started.count(), 1);
        // Moves in four steps of 20 px to a total of 80 on each axis. The size must grow by
        // exactly that total, so a step counted twice or measured from a handle that has itself
        // moved would show here.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(host.window.windowHandle(), press + growth * 20 * step);
        QCOMPARE(host.panel->size(), start.size() + QSize(80, 80));
        QCOMPARE(anchoredCorner(host.panel->geometry(), corner), anchoredCorner(start, corner));

        // Far past the parent's edges the panel stops at the free area.
        QTest::mouseMove(host.window.windowHandle(), press + growth * 600);
        // Growing by 600 would give 866 x 799, beyond the 776 x 576 that the margins leave in an
        // 800 x 600 parent.
        QCOMPARE(host.panel->size(), QSize(776, 576));
        QCOMPARE(anchoredCorner(host.panel->geometry(), corner), anchoredCorner(start, corner));
        // And back the other way it stops at the minimum.
        QTest::mouseMove(host.window.windowHandle(), press - growth * 300);
        QCOMPARE(host.panel->size(), QSize(160, 120));
        QTest::mouseRelease(host.window.windowHandle(), Qt::LeftButton, {}, press - growth * 300);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toSize(), QSize(160, 120));
        QCOMPARE(anchoredCorner(host.panel->geometry(), corner), anchoredCorner(start, corner));

        // The operator's size now survives a resize of the parent.
        host.area->resize(700, 500);
        // An automatic size would be about 233 x 166 in the new parent, so an unchanged 160 x 120
        // shows that the dragged size is being kept.
        QCOMPARE(host.panel->size(), QSize(160, 120));
    }

    void detachAndDockBack()
    {
        Host host(QSize(800, 600));
        host.panel->setFloatingEnable(true);
        host.panel->setResizeEnable(true);
        QVERIFY(host.show());
        const QRect docked = host.panel->geometry();
        auto *button = host.panel->findChild<QWidget *>(QStringLiteral("windowButton"));
        QVERIFY(button->isVisible());

        // All messages the click causes are announced beforehand. The bracketed setContent text
        // goes through a regular expression anchored at its start, because the rest of that
        // message is left open.
        QTest::ignoreMessage(QtDebugMsg, "mousePressEvent");
        QTest::ignoreMessage(QtDebugMsg, "mouseReleaseEvent");
        QTest::ignoreMessage(QtDebugMsg, "[FloatingWindow] ctor");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\[FloatingWindow\\] setContent"));
        QTest::mouseClick(host.window.windowHandle(), Qt::LeftButton, {}, host.inWindow(button, QPoint(8, 8)));
        QVERIFY(host.panel->isFloating());
        FloatingWindow *window = host.panel->floatingWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The content itself moves into the new window, so window() on the label now returns the
        // floating window instead of the host.
        QCOMPARE(host.content->window(), window);
        QCOMPARE(window->size(), docked.size());
        QCOMPARE(window->pos(), host.panel->mapToGlobal(QPoint(30, 30)));
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        // The panel stays in place while it is empty, and this attribute lets mouse events pass
        // through it to whatever lies underneath.
        QVERIFY(host.panel->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!button->isVisible());
        QVERIFY(!host.panel->findChild<QWidget *>(QStringLiteral("resizeHandle"))->isVisible());
        QCOMPARE(host.panel->layout()->count(), 0);

        // Closing the window docks the content back where it was.
        QTest::ignoreMessage(QtDebugMsg, "[FloatingWindow] closeEvent, dockFromFloating");
        // The window is destroyed after closing, so the raw pointer must not be used from here on.
        // The guarded one turns null at that moment, and the QTRY check keeps the event loop
        // running until it does.
        QPointer<FloatingWindow> watched(window);
        window->close();
        QTRY_VERIFY(!watched);
        QVERIFY(!host.panel->isFloating());
        QCOMPARE(host.content->parentWidget(), host.panel);
        QVERIFY(host.content->isVisible());
        QCOMPARE(host.panel->layout()->indexOf(host.content), 0);
        QCOMPARE(host.panel->geometry(), docked);
        QVERIFY(!host.panel->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(button->isVisible());
        QVERIFY(host.panel->findChild<QWidget *>(QStringLiteral("resizeHandle"))->isVisible());
    }

    void detachWithoutContentDoesNothing()
    {
        QWidget parent;
        parent.resize(800, 600);
        auto *panel = new ResizableContainer(&parent);
        panel->setFloatingEnable(true);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto *button = panel->findChild<QWidget *>(QStringLiteral("windowButton"));
        QTest::ignoreMessage(QtDebugMsg, "mousePressEvent");
        QTest::ignoreMessage(QtDebugMsg, "mouseReleaseEvent");
        QTest::mouseClick(parent.windowHandle(), Qt::LeftButton, {}, button->mapTo(&parent, QPoint(8, 8)));
        // The click did reach the button, as the two announced messages require, yet with no
        // content there is nothing to detach.
        QVERIFY(!panel->isFloating());
        QVERIFY(!panel->floatingWindow());
    }

    void contentChangesHands()
    {
        ResizableContainer panel;
        auto *first = new QLabel(QStringLiteral("un"));
        QPointer<QLabel> second = new QLabel(QStringLiteral("deux"));
        panel.setContentWidget(first);
        QCOMPARE(first->parentWidget(), &panel);
        // The old content goes back to the caller, alive and unparented.
        panel.setContentWidget(second);
        // Once released, the widget belongs to the caller, hence the explicit deletes here; the
        // panel would no longer free it.
        QCOMPARE(first->parentWidget(), nullptr);
        QCOMPARE(panel.layout()->indexOf(first), -1);
        QCOMPARE(panel.layout()->indexOf(second), 0);
        delete first;
        panel.setContentWidget(nullptr);
        // Tests the guarded pointer before it is used: clearing the content must release the
        // widget and not delete it.
        QVERIFY(second);
        QCOMPARE(second->parentWidget(), nullptr);
        delete second;
    }

    void panelDestroyedWhileDetached()
    {
        // Held by a unique_ptr so that the whole host can be destroyed in the middle of the test
        // while the detached window is still open.
        auto host = std::make_unique<Host>(QSize(800, 600));
        host->panel->setFloatingEnable(true);
        QVERIFY(host->show());
        QTest::ignoreMessage(QtDebugMsg, "mousePressEvent");
        QTest::ignoreMessage(QtDebugMsg, "mouseReleaseEvent");
        QTest::ignoreMessage(QtDebugMsg, "[FloatingWindow] ctor");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\[FloatingWindow\\] setContent"));
        auto *button = host->panel->findChild<QWidget *>(QStringLiteral("windowButton"));
        QTest::mouseClick(host->window.windowHandle(), Qt::LeftButton, {}, host->inWindow(button, QPoint(8, 8)));
        QPointer<FloatingWindow> window = host->panel->floatingWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Copied out of the host, whose own pointer disappears with it.
        QPointer<QLabel> content = host->content;

        // The window closes by itself and never reaches back into the panel.
        QTest::ignoreMessage(QtDebugMsg, "[FloatingWindow] closeEvent, dockFromFloating");
        host.reset();
        QTRY_VERIFY(!window);
        // The content was inside the floating window when the panel went away, so it has to be
        // destroyed along with that window and not left without an owner.
        QVERIFY(!content);
    }

    void painting()
    {
        QWidget parent;
        parent.resize(400, 300);
        // Without a selector the rule also reaches the child panel, so the colours read below show
        // that the panel paints its own fill and border despite an inherited style sheet.
        parent.setStyleSheet(QStringLiteral("background: black"));
        ResizableContainer panel(&parent);
        panel.setBorderColor(QColor(255, 0, 0));
        panel.setBackgroundColor(QColor(0, 255, 0));
        panel.setBorderWidth(4);
        panel.setContainerGeometry(QRect(0, 0, 200, 150));
        const QImage image = panel.grab().toImage();
        // At half height, x = 1 lies inside the 4 px border and far from the corners, so corner
        // rounding cannot affect the sample. The next point is the middle of the panel, which has
        // no content to cover its fill.
        QCOMPARE(image.pixelColor(1, 75), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(100, 75), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestResizableContainer)
#include "tst_resizablecontainer.moc"
