/*
 * Synthesises mouse events and offscreen renders to check a frameless window's flags and defaults,
 * its dragging and edge resizing, its hover cursors, its change signals and the pixels of its
 * header. Two helpers build the events: one sends a single event at a local point, the other plays
 * a press, a move and a release as one gesture. The gesture and cursor tests are driven by tables
 * whose points assume a 400 by 300 window. Each test run creates its own window, so no state
 * passes from one to the next.
 */
#include <app/window/framelesswindow.h>

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Mouse events with explicit local and global positions, as the window
// system delivers them.
void mouse(QWidget *window, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    // Derived from the window's current geometry, so the event stays consistent after the window
    // has moved: with the window at (200, 150), local (100, 30) becomes global (300, 180).
    const QPoint global = window->geometry().topLeft() + local;
    // The held buttons describe the state after the event: a press includes its button, a release
    // holds none, and a move holds whatever the caller passed. Passing Qt::NoButton with a move
    // therefore makes a plain hover.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::MouseButtons(type == QEvent::MouseMove ? button : Qt::NoButton)
                                      : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // Delivery is synchronous, so the window has handled the event by the time the helper returns
    // and callers can check the result at once.
    QCoreApplication::sendEvent(window, &event);
}

// A drag by `delta` from a press at `start`, in window coordinates at the press.
void drag(QWidget *window, QPoint start, QPoint delta)
{
    // Read before the press, so the end point is fixed on the screen whatever the window does
    // during the gesture.
    const QPoint origin = window->geometry().topLeft();
    mouse(window, QEvent::MouseButtonPress, start);
    const QPoint globalEnd = origin + start + delta;
    QMouseEvent move(QEvent::MouseMove, QPointF(globalEnd - window->geometry().topLeft()), QPointF(globalEnd),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    // The local position is worked out again because the move may have shifted the window.
    // Dragging from (100, 30) by (40, 25) takes a window at (200, 150) to (240, 175), so the
    // release at global (340, 205) is local (100, 30) once more.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(globalEnd - window->geometry().topLeft()),
                        QPointF(globalEnd), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace

class tst_FrameLessWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction()
    {
        FrameLessWindow window;
        // An exact comparison: an extra flag fails it as much as a missing one.
        QCOMPARE(window.windowFlags(), Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        QCOMPARE(window.size(), QSize(800, 600));
        QCOMPARE(window.headerHeight(), 30);
        // Without tracking, Qt does not hand a widget moves made with no button held, and the
        // hover cursors depend on those.
        QVERIFY(window.hasMouseTracking());
    }

    void dragAndResize_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("delta");
        // Relative to the start geometry (dx, dy, dw, dh). A resized edge goes
        // to the cursor, wherever in the band the press was.
        QTest::addColumn<QRect>("expected");
        // The corner lands on the cursor: 3 - 20 = -17 and 3 - 15 = -12. The size grows by the
        // same 17 and 12, which keeps the opposite corner still.
        QTest::newRow("top-left corner grows, bottom-right kept")
            << QPoint(3, 3) << QPoint(-20, -15) << QRect(-17, -12, 17, 12);
        // With the default header height of 30, y = 30 still drags and y = 31 does not.
        QTest::newRow("header's last row drags") << QPoint(100, 30) << QPoint(40, 25) << QRect(40, 25, 0, 0);
        QTest::newRow("below the header nothing") << QPoint(100, 31) << QPoint(40, 25) << QRect(0, 0, 0, 0);
        // The cursor ends at 397 + 30 = 427, which becomes the width, so the 400 wide window gains
        // 27 and not 30.
        QTest::newRow("right edge") << QPoint(397, 200) << QPoint(30, 0) << QRect(0, 0, 27, 0);
        QTest::newRow("bottom edge") << QPoint(200, 298) << QPoint(0, 40) << QRect(0, 0, 0, 38);
        QTest::newRow("left edge shrinks") << QPoint(2, 200) << QPoint(50, 0) << QRect(52, 0, -52, 0);
    }

    void dragAndResize()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        // Without a window manager the window system has no move or resize of
        // its own to offer: the window does them itself.
        FrameLessWindow window;
        window.setGeometry(200, 150, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read back once the window is exposed, since the platform may place it elsewhere than
        // asked. The expected values are offsets from this rectangle.
        const QRect start = window.geometry();
        drag(&window, press, delta);
        QCOMPARE(window.geometry(), QRect(start.x() + expected.x(), start.y() + expected.y(),
                                          start.width() + expected.width(), start.height() + expected.height()));
        // The release ends the gesture: a later move changes nothing.
        const QRect after = window.geometry();
        // The point lies well away from the edges and no button is held, so a change of geometry
        // here could only come from a gesture still in progress.
        mouse(&window, QEvent::MouseMove, QPoint(150, 150), Qt::NoButton);
        QCOMPARE(window.geometry(), after);
    }

    void hoverCursor_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("shape");
        // Near a corner both bands apply and the diagonal cursor wins over the single-edge ones.
        QTest::newRow("top-left") << QPoint(2, 2) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(398, 1) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left") << QPoint(0, 297) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPoint(398, 298) << int(Qt::SizeFDiagCursor);
        QTest::newRow("two inside the right edge") << QPoint(398, 150) << int(Qt::SizeHorCursor);
        QTest::newRow("left band") << QPoint(5, 150) << int(Qt::SizeHorCursor);
        QTest::newRow("top band") << QPoint(200, 4) << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPoint(200, 150) << int(Qt::ArrowCursor);
    }

    void hoverCursor()
    {
        QFETCH(QPoint, position);
        QFETCH(int, shape);
        FrameLessWindow window;
        window.resize(400, 300);
        mouse(&window, QEvent::MouseMove, position, Qt::NoButton);
        QCOMPARE(int(window.cursor().shape()), shape);
    }

    void properties()
    {
        FrameLessWindow window;
        QSignalSpy header(&window, &FrameLessWindow::headerHeightChanged);
        QSignalSpy icon(&window, &FrameLessWindow::windowIconChanged);
        QSignalSpy title(&window, &FrameLessWindow::titleChanged);

        // setProperty() returns true only for a declared, writable property, so this checks the
        // declaration too. 30 is already the value, hence no signal.
        QVERIFY(window.setProperty("headerHeight", 30));
        QCOMPARE(header.count(), 0);
        QVERIFY(window.setProperty("headerHeight", 40));
        QCOMPARE(header.count(), 1);

        QPixmap red(16, 16);
        red.fill(Qt::red);
        const QIcon same(red);
        window.setWindowIcon(same);
        window.setWindowIcon(same);
        // Setting the same icon twice signals twice, unlike the title and the header height, which
        // signal only on a real change.
        QCOMPARE(icon.count(), 2);
        // The header's icon is the window's own, not the window system's.
        QVERIFY(static_cast<QWidget &>(window).windowIcon().cacheKey() != same.cacheKey());

        window.setTitle(QStringLiteral("Réglages"));
        window.setTitle(QStringLiteral("Réglages"));
        QCOMPARE(title.count(), 1);
        QCOMPARE(window.property("title").toString(), QStringLiteral("Réglages"));
    }

    void painting()
    {
        FrameLessWindow window;
        window.resize(300, 120);
        QPixmap red(64, 64);
        red.fill(Qt::red);
        window.setWindowIcon(QIcon(red));
        window.setTitle(QStringLiteral("WWWWWWWW"));
        // The image starts with undefined pixels, so the colours checked below come from the
        // rendering alone.
        QImage image(window.size(), QImage::Format_RGB32);
        window.render(&image);

        QCOMPARE(image.pixelColor(150, 100), QColor(Qt::white));
        QCOMPARE(image.pixelColor(299, 0), QColor(240, 240, 240));
        QCOMPARE(image.pixelColor(299, 29), QColor(240, 240, 240));
        QCOMPARE(image.pixelColor(299, 30), QColor(Qt::white));
        // A 22 x 22 icon at (8, 4).
        QCOMPARE(image.pixelColor(8, 4), QColor(Qt::red));
        // The icon covers columns 8 to 29 and rows 4 to 25, so (29, 25) is its last pixel. The
        // next three probes sit one pixel outside its right, left and bottom sides.
        QCOMPARE(image.pixelColor(29, 25), QColor(Qt::red));
        QCOMPARE(image.pixelColor(30, 15), QColor(240, 240, 240));
        QCOMPARE(image.pixelColor(7, 15), QColor(240, 240, 240));
        QCOMPARE(image.pixelColor(18, 26), QColor(240, 240, 240));
        // The title starts at x = 38, in black.
        int firstDark = -1;
        // Starts just past the icon because pure red has a qGray of 87, below the limit of 100,
        // and would be taken for text.
        for (int x = 30; x < 300 && firstDark < 0; ++x) {
            for (int y = 0; y < 30; ++y) {
                if (qGray(image.pixel(x, y)) < 100) {
                    firstDark = x;
                    break;
                }
            }
        }
        // The few pixels of slack allow for the glyph's side bearing and antialiasing. If no dark
        // pixel was found, the -1 fails here as well.
        QVERIFY2(firstDark >= 38 && firstDark <= 41, qPrintable(QString::number(firstDark)));
    }
};

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(tst_FrameLessWindow)
#include "tst_framelesswindow.moc"
