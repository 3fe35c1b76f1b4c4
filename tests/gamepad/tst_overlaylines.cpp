/*
 * Checks what OverlayLines puts on the screen: its background picture in four scale modes and the
 * lines that join two of its child widgets. A test works on a fresh black window covered by the
 * overlay; box() adds widgets to join, and pixel() and onLine() read colours back by grabbing the
 * window. Painting normally happens later, in the event loop, so tests wait with a QTRY macro for
 * a pixel that must change and then check with QVERIFY what the same repaint settles. Expected
 * positions follow QRect, whose bottom() is top plus height minus one.
 */
#include <gamepad/overlay/overlaylines.h>
#include <gamepad/overlay/toucharea.h>

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <screenshotpath.h>

#include <memory>

namespace {

// An upper limit, not a delay: the QTRY macros go on as soon as their condition holds, so only a
// failing check takes this long.
constexpr int waitMs = 10000;

// A 200 by 200 picture: a red band over its top quarter, blue below, so that
// where the band ends tells how the picture was scaled and placed.
QPixmap bandedPicture()
{
    QPixmap pixmap(200, 200);
    pixmap.fill(Qt::blue);
    QPainter painter(&pixmap);
    painter.fillRect(0, 0, 200, 50, Qt::red);
    return pixmap;
}

bool isWhite(const QColor &c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// A 2 pixel line drawn at a slant lights its middle pixel fully only where
// it crosses a pixel's centre: one of three side by side is then white.
bool whiteAround(const QImage &row)
{
    for (int x = 0; x < row.width(); ++x) {
        if (isWhite(row.pixelColor(x, 0)))
            return true;
    }
    return false;
}

bool isDark(const QColor &c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

} // namespace

// An overlay 400 by 300 inside a window of its own, read back from the
// screen as the operator sees it.
class tst_OverlayLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void backgroundScaleModes_data();
    void backgroundScaleModes();
    void propertySignals();
    void lineRunsToNearerEnd_data();
    void lineRunsToNearerEnd();
    void lineFollowsItsWidgets();
    void removeLineTakesLinesSharingAWidget();
    void destroyedWidgetTakesItsLines();
    void lineToWidgetOutsideIsNotDrawn();
    void look();

private:
    QColor pixel(QPoint at) const;
    bool onLine(QPoint at) const;
    QWidget *box(QRect geometry);

    std::unique_ptr<QWidget> m_window;
    OverlayLines *m_overlay = nullptr;
};

// The window is painted black so that white lines and bare spots can be told apart, and it must be
// exposed before a test reads the screen.
void tst_OverlayLines::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->setFixedSize(400, 300);
    m_window->setAutoFillBackground(true);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_window->setPalette(palette);
    m_overlay = new OverlayLines(m_window.get());
    m_overlay->setGeometry(0, 0, 400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_OverlayLines::cleanup()
{
    m_window.reset();
}

QColor tst_OverlayLines::pixel(QPoint at) const
{
    return m_window->screen()->grabWindow(m_window->winId(), at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool tst_OverlayLines::onLine(QPoint at) const
{
    return whiteAround(m_window->screen()->grabWindow(m_window->winId(), at.x() - 1, at.y(), 3, 1).toImage());
}

// Makes the widget a child of the overlay, which owns it and can place a line's ends on it. show()
// is needed because a child created after its parent was shown stays hidden.
QWidget *tst_OverlayLines::box(QRect geometry)
{
    auto *widget = new QWidget(m_overlay);
    widget->setGeometry(geometry);
    widget->show();
    return widget;
}

// The 200 by 200 picture in the 400 by 300 overlay. Contain scales by the smaller ratio, 1.5, and
// leaves 50 pixels at each side; Cover scales by the larger, 2, and loses 50 rows at the top and
// at the bottom; Center keeps the size, so (400 - 200) / 2 = 100 and (300 - 200) / 2 = 50.
void tst_OverlayLines::backgroundScaleModes_data()
{
    QTest::addColumn<OverlayLines::BackgroundScaleMode>("mode");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("stretch") << OverlayLines::Stretch << QRect(0, 0, 400, 300);
    QTest::newRow("contain") << OverlayLines::Contain << QRect(50, 0, 300, 300);
    QTest::newRow("cover") << OverlayLines::Cover << QRect(0, -50, 400, 400);
    QTest::newRow("center") << OverlayLines::Center << QRect(100, 50, 200, 200);
}

void tst_OverlayLines::backgroundScaleModes()
{
    QFETCH(OverlayLines::BackgroundScaleMode, mode);
    QFETCH(QRect, drawn);
    m_overlay->setBackgroundScaleMode(mode);
    m_overlay->setBackgroundPixmap(bandedPicture());

    const QRect window = m_window->rect();
    // An eighth of the height lies in the middle of the red band. With Cover that is -50 + 400 / 8
    // = 0, the first visible row; max() keeps the point from rising above the window.
    const int redY = std::max(0, drawn.top() + drawn.height() / 8);
    const int blueY = drawn.top() + drawn.height() * 5 / 8;
    const QList<std::pair<QPoint, QColor>> expected {
        {{drawn.center().x(), redY}, Qt::red},
        {{drawn.left() + 2, blueY}, Qt::blue},
        {{drawn.right() - 2, blueY}, Qt::blue},
        // The band's end: a quarter of the drawn height down.
        {{drawn.center().x(), drawn.top() + drawn.height() / 4 - 2}, Qt::red},
        {{drawn.center().x(), drawn.top() + drawn.height() / 4 + 2}, Qt::blue},
        // Around the picture, nothing was painted over the window.
        {{drawn.left() - 2, blueY}, Qt::black},
        {{drawn.right() + 2, blueY}, Qt::black},
        {{drawn.center().x(), drawn.top() - 2}, Qt::black},
        {{drawn.center().x(), drawn.bottom() + 2}, Qt::black},
    };
    for (const auto &[at, colour] : expected) {
        if (!window.contains(at))
            continue;
        QTRY_COMPARE_WITH_TIMEOUT(pixel(at), colour, waitMs);
    }
}

// Setting a mode that is already set stays silent, so three calls give two signals. A pixmap is
// announced at each call, even when it is the same one.
void tst_OverlayLines::propertySignals()
{
    QCOMPARE(m_overlay->backgroundScaleMode(), OverlayLines::Contain);
    QVERIFY(m_overlay->backgroundPixmap().isNull());
    QSignalSpy modeChanged(m_overlay, &OverlayLines::backgroundScaleModeChanged);
    QSignalSpy pixmapChanged(m_overlay, &OverlayLines::backgroundPixmapChanged);
    m_overlay->setBackgroundScaleMode(OverlayLines::Cover);
    m_overlay->setBackgroundScaleMode(OverlayLines::Cover);
    m_overlay->setBackgroundScaleMode(OverlayLines::Contain);
    const QPixmap picture = bandedPicture();
    m_overlay->setBackgroundPixmap(picture);
    m_overlay->setBackgroundPixmap(picture);
    QCOMPARE(modeChanged.count(), 2);
    QCOMPARE(pixmapChanged.count(), 2);
    QVERIFY(m_overlay->setProperty("backgroundScaleMode", QVariant::fromValue(OverlayLines::Center)));
    QCOMPARE(m_overlay->backgroundScaleMode(), OverlayLines::Center);
}

void tst_OverlayLines::lineRunsToNearerEnd_data()
{
    // The target's bottom edge runs from (200, 185) to (299, 185) once
    // dropped by 6; the start is 6 below the bottom centre of a 40 by 40
    // box whose left edge is fromX, at y 65.
    QTest::addColumn<int>("fromX");
    QTest::addColumn<double>("sideBias");
    QTest::addColumn<QPoint>("nearEnd");
    // Beyond the target's ends the bias does not count: a start at x 39 goes to 200 despite a
    // positive bias, one at 349 to 299 despite a negative one. Above the target the sign decides,
    // not the distance: the start at 229 is 29 from the left end and 70 from the right, yet a bias
    // of 0.1 or 0.0 sends the line to 299.
    QTest::newRow("from the left") << 20 << 0.1 << QPoint(200, 185);
    QTest::newRow("from the right") << 330 << -0.1 << QPoint(299, 185);
    QTest::newRow("from above, positive bias") << 210 << 0.1 << QPoint(299, 185);
    QTest::newRow("from above, no bias") << 210 << 0.0 << QPoint(299, 185);
    QTest::newRow("from above, negative bias") << 210 << -0.1 << QPoint(200, 185);
}

void tst_OverlayLines::lineRunsToNearerEnd()
{
    QFETCH(int, fromX);
    QFETCH(double, sideBias);
    QFETCH(QPoint, nearEnd);
    QWidget *from = box(QRect(fromX, 20, 40, 40));
    QWidget *to = box(QRect(200, 150, 100, 30));
    m_overlay->addLine(from, to, sideBias, 6, Qt::white, 2.0);

    const QPoint start(fromX + 19, 65);
    // If the line took the other end, offLeg would lie on it. With the start at (39, 65) and the
    // near end at 200, onLeg is (120, 125) and offLeg is (169, 125).
    const QPoint farEnd(nearEnd.x() == 200 ? 299 : 200, 185);
    const QPoint onLeg = (start + nearEnd) / 2;
    const QPoint offLeg = (start + farEnd) / 2;
    QTRY_VERIFY_WITH_TIMEOUT(onLine(onLeg), waitMs);
    QVERIFY(isWhite(pixel(QPoint(250, 185))));
    QVERIFY(!onLine(offLeg));
    // The box ends at row 179 and the underline is at 185, so row 180 shows the gap between them.
    QVERIFY(isDark(pixel(QPoint(250, 180))));
}

// A line needs no further call to keep up: hiding, showing, moving or resizing a joined widget has
// to repaint it by itself.
void tst_OverlayLines::lineFollowsItsWidgets()
{
    QWidget *from = box(QRect(20, 20, 40, 40));
    QWidget *to = box(QRect(200, 150, 100, 30));
    m_overlay->addLine(from, to, 0.1, 6, Qt::white, 2.0);
    QTRY_VERIFY_WITH_TIMEOUT(isWhite(pixel(QPoint(250, 185))), waitMs);

    to->hide();
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(QPoint(250, 185))), waitMs);
    to->show();
    QTRY_VERIFY_WITH_TIMEOUT(isWhite(pixel(QPoint(250, 185))), waitMs);

    to->move(200, 230);
    // The new underline is at 230 + 29 + 6 = 265. Once it shows there, the same repaint must have
    // emptied the old place, so that check does not wait.
    QTRY_VERIFY_WITH_TIMEOUT(isWhite(pixel(QPoint(250, 265))), waitMs);
    QVERIFY(isDark(pixel(QPoint(250, 185))));

    to->resize(60, 30);
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(QPoint(280, 265))), waitMs);
    QVERIFY(isWhite(pixel(QPoint(230, 265))));

    // A start that is gone or hidden has nowhere to start from.
    from->hide();
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(QPoint(230, 265))), waitMs);
}

// Removing a line also removes those that share a widget with it: the first two lines both start
// at shared, so one call takes both and spares the unrelated third.
void tst_OverlayLines::removeLineTakesLinesSharingAWidget()
{
    QWidget *shared = box(QRect(20, 20, 40, 40));
    const int first = m_overlay->addLine(shared, box(QRect(100, 100, 80, 20)), 0.1, 6, Qt::white, 2.0);
    m_overlay->addLine(shared, box(QRect(100, 200, 80, 20)), 0.1, 6, Qt::white, 2.0);
    const int other = m_overlay->addLine(box(QRect(300, 20, 40, 40)), box(QRect(250, 250, 100, 20)), 0.1, 6, Qt::white,
                                         2.0);
    const QList<QPoint> underlines {{140, 125}, {140, 225}, {300, 275}};
    for (const QPoint &at : underlines)
        QTRY_VERIFY_WITH_TIMEOUT(isWhite(pixel(at)), waitMs);

    m_overlay->removeLine(other + 100);
    // An unknown identifier must change nothing. There is no change to wait for, so time is given
    // in which a wrong repaint would show.
    QTest::qWait(50);
    for (const QPoint &at : underlines)
        QVERIFY(isWhite(pixel(at)));

    m_overlay->removeLine(first);
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(underlines.at(0))), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(underlines.at(1))), waitMs);
    QVERIFY(isWhite(pixel(underlines.at(2))));

    // Identifiers keep rising across a clear.
    m_overlay->clearLines();
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(underlines.at(2))), waitMs);
    QCOMPARE(m_overlay->addLine(shared, box(QRect(100, 100, 80, 20)), 0.1, 6, Qt::white, 2.0), other + 1);
}

void tst_OverlayLines::destroyedWidgetTakesItsLines()
{
    QWidget *shared = box(QRect(20, 20, 40, 40));
    auto *first = box(QRect(100, 100, 80, 20));
    auto *second = box(QRect(100, 200, 80, 20));
    m_overlay->addLine(shared, first, 0.1, 6, Qt::white, 2.0);
    m_overlay->addLine(shared, second, 0.1, 6, Qt::white, 2.0);
    const int kept = m_overlay->addLine(box(QRect(300, 20, 40, 40)), box(QRect(250, 250, 100, 20)), 0.1, 6, Qt::white,
                                        2.0);
    QTRY_VERIFY_WITH_TIMEOUT(isWhite(pixel(QPoint(140, 225))), waitMs);

    delete shared;
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(QPoint(140, 225))), waitMs);
    QVERIFY(isDark(pixel(QPoint(140, 125))));
    QVERIFY(isWhite(pixel(QPoint(300, 275))));
    // The destroyed widget's lines are gone from the record, so the
    // widgets they joined are free of the overlay: moving one repaints
    // nothing of theirs, and removing the line left alone still works.
    first->move(100, 150);
    second->deleteLater();
    m_overlay->removeLine(kept);
    QTRY_VERIFY_WITH_TIMEOUT(isDark(pixel(QPoint(300, 275))), waitMs);
}

void tst_OverlayLines::lineToWidgetOutsideIsNotDrawn()
{
    // Points of a widget that is not inside the overlay cannot be placed on
    // it: such a line is left out, without a word from Qt at every repaint.
    QWidget elsewhere;
    elsewhere.setGeometry(0, 0, 100, 30);
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
    QWidget *from = box(QRect(20, 20, 40, 40));
    m_overlay->addLine(from, &elsewhere, 0.1, 6, Qt::white, 2.0);
    m_overlay->addLine(&elsewhere, box(QRect(200, 150, 100, 30)), 0.1, 6, Qt::white, 2.0);
    // From this call on, a Qt warning fails the test; it comes after the windows are shown so that
    // only the painting is judged. repaint() paints before it returns, so its warnings fall within
    // the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_overlay->repaint();
    QVERIFY(isDark(pixel(QPoint(250, 185))));
    QVERIFY(isDark(pixel(QPoint(40, 65))));
}

// Puts together one scene with the Normal, Listening and Active states, the oval shape and a long
// title, and saves it for people to look at. Only the first underline and the saving itself are
// checked.
void tst_OverlayLines::look()
{
    m_window->setFixedSize(900, 560);
    m_overlay->setGeometry(m_window->rect());
    QPixmap picture(600, 360);
    picture.fill(QColor(70, 74, 82));
    {
        // The painter ends with this block, so it no longer works on the picture when the overlay
        // takes it.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(38, 40, 46));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(60, 80, 480, 220), 110, 110);
    }
    m_overlay->setBackgroundPixmap(picture);

    const struct
    {
        QRect geometry;
        QString title;
        TouchArea::State state;
        bool oval;
        QRect action;
    } areas[] = {
        {{260, 210, 56, 56}, "A", TouchArea::Normal, false, {40, 40, 180, 30}},
        {{330, 250, 56, 56}, "Écoute", TouchArea::Listening, false, {40, 470, 180, 30}},
        {{560, 210, 56, 56}, "Croix", TouchArea::Active, false, {680, 40, 180, 30}},
        {{600, 290, 90, 40}, "Gâchette droite « R2 »", TouchArea::Normal, true, {680, 470, 180, 30}},
    };
    for (const auto &wanted : areas) {
        auto *area = new TouchArea(m_overlay);
        area->setTitle(wanted.title);
        area->setFreeAspect(wanted.oval);
        area->setGeometry(wanted.geometry);
        area->setFixedSize(wanted.geometry.size());
        area->setState(wanted.state);
        area->show();
        auto *action = new QLabel(QStringLiteral("Action de %1").arg(wanted.title), m_overlay);
        action->setStyleSheet(QStringLiteral("color: white; background: rgba(0, 0, 0, 120);"));
        action->setGeometry(wanted.action);
        action->show();
        m_overlay->addLine(area, action, 0.1, 6, Qt::white, 2.0);
    }
    // The first action box's underline, drawn once everything is shown.
    QTRY_VERIFY_WITH_TIMEOUT(isWhite(pixel(QPoint(130, 75))), waitMs);
    const QImage shot = m_window->screen()->grabWindow(m_window->winId()).toImage();
    QVERIFY(shot.save(screenshotPath(QStringLiteral("gamepad-overlay.png"))));
}

QTEST_MAIN(tst_OverlayLines)
#include "tst_overlaylines.moc"
