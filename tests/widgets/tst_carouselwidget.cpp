// The carousel driven by the keyboard as an operator drives it: the chord
// opens the view of the pages' snapshots, further presses and the arrows turn
// it, releasing the chord's modifier shows the chosen page. Pixel probes on
// the painted view tell which page sits where.

#include <carouselwidget.h>

#include <logcapture.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// The order matches the return values of dominant(): page i is filled with colour i, so a probe's
// result is the index of the page under it. This holds for up to three pages; a fourth would be
// red again.
const QList<QColor> pageColours {Qt::red, Qt::green, Qt::blue};

// The channel that stands out in a pixel: 0 red, 1 green, 2 blue.
int dominant(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    // The margin of 40 keeps neutral pixels out: the carousel's default background (100, 100, 100)
    // has no leading channel and gives -1, as do black and white.
    if (r > g + 40 && r > b + 40)
        return 0;
    if (g > r + 40 && g > b + 40)
        return 1;
    if (b > r + 40 && b > g + 40)
        return 2;
    return -1;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint event go on to the watched widget; the filter only
        // counts.
        return false;
    }
};

struct Fixture
{
    explicit Fixture(int pageCount)
    {
        // The name turns up in the log line that everyKeyPressIsLogged looks for, and the pixel
        // positions in the grab tests are worked out for 600 x 400.
        carousel.setObjectName(QStringLiteral("carousel"));
        carousel.resize(600, 400);
        for (int i = 0; i < pageCount; ++i) {
            auto *page = new QLabel(QString::number(i), &carousel);
            page->setAutoFillBackground(true);
            QPalette palette = page->palette();
            palette.setColor(QPalette::Window, pageColours.at(i % pageColours.size()));
            page->setPalette(palette);
            pages.append(page);
        }
        carousel.show();
    }

    // QTest sends a press of Ctrl itself before the Tab press, so the carousel receives two key
    // presses from one call. The release of Ctrl is left to release(), which sends that one event
    // alone.
    void open() { QTest::keyPress(&carousel, Qt::Key_Tab, Qt::ControlModifier); }
    void release() { QTest::keyRelease(&carousel, Qt::Key_Control, Qt::NoModifier); }
    QList<bool> visibility() const
    {
        QList<bool> shown;
        for (QWidget *page : pages)
            shown.append(page->isVisible());
        return shown;
    }

    CarouselWidget carousel;
    // The carousel owns the pages as their parent; this list only points to them. A test that
    // deletes a page or moves it away must also take it off the list, or visibility() would read a
    // page that is gone or no longer belongs here.
    QList<QWidget *> pages;
};

} // namespace

class tst_CarouselWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void pagesAreTheChildren();
    void ctrlTabTurnsToTheNextPage();
    void stepping_data();
    void stepping();
    void pictureViewPlacesTheNeighbours();
    void stackedViewShowsTheCurrentPageInFront();
    void onePageStaysCentred();
    void noPageOpensNothing();
    void emptySequenceDisablesOpening();
    void removingTheCurrentLastPageShowsTheNewLast();
    void backgroundColourWaitsCornerRadiusRepaints();
    void unknownViewStyleLeavesTheViewUnpainted();
    void everyKeyPressIsLogged();
};

void tst_CarouselWidget::defaults()
{
    QScopedPointer<QObject> created(CarouselWidget::staticMetaObject.newInstance());
    auto *carousel = qobject_cast<CarouselWidget *>(created.data());
    QVERIFY(carousel);
    QCOMPARE(carousel->property("CarouselWidgetRotation").toInt(), 0);
    QCOMPARE(carousel->depthRotation(), QSize(0, 30));
    QCOMPARE(carousel->spacing(), QSize(40, 25));
    QCOMPARE(carousel->cornerRadius(), 10);
    QCOMPARE(carousel->backgroundColor(), QColor(100, 100, 100, 255));
    QCOMPARE(carousel->activationSequence(), QKeySequence(QStringLiteral("Ctrl+Tab")));
    QCOMPARE(carousel->viewStyle(), CarouselWidget::VistaStyle);
    QCOMPARE(carousel->focusPolicy(), Qt::StrongFocus);

    QSignalSpy radius(carousel, &CarouselWidget::cornerRadiusChanged);
    // Setting the value already held emits nothing. setProperty() below returns true only for a
    // declared property, so it also proves that cornerRadius is reachable by name.
    carousel->setCornerRadius(10);
    QCOMPARE(radius.count(), 0);
    QVERIFY(carousel->setProperty("cornerRadius", 4));
    QCOMPARE(radius.count(), 1);
}

void tst_CarouselWidget::pagesAreTheChildren()
{
    Fixture f(3);
    QCOMPARE(f.visibility(), (QList<bool> {true, false, false}));
    for (QWidget *page : f.pages)
        QCOMPARE(page->geometry(), f.carousel.rect());
    // Hidden pages must follow the resize too, so that whichever page is shown next already fills
    // the carousel.
    f.carousel.resize(500, 300);
    for (QWidget *page : f.pages)
        QCOMPARE(page->geometry(), QRect(0, 0, 500, 300));
}

void tst_CarouselWidget::ctrlTabTurnsToTheNextPage()
{
    Fixture f(3);
    f.open();
    QVERIFY(f.carousel.isOpen());
    QCOMPARE(f.visibility(), (QList<bool> {false, false, false}));
    // The first press only opens the view and leaves the index at 0; the second press is the one
    // that turns to page 1. All pages are hidden meanwhile, since the carousel paints their
    // snapshots itself.
    QCOMPARE(f.carousel.currentIndex(), 0);
    // Closing depends on seeing the modifier's release, so the open view holds the keyboard grab;
    // it must be given back on closing, as checked at the end.
    QCOMPARE(QWidget::keyboardGrabber(), &f.carousel);

    QTest::keyPress(&f.carousel, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.carousel.currentIndex(), 1);
    QVERIFY(f.carousel.isOpen());

    // Releasing another key keeps it open; releasing Ctrl shows the choice.
    QKeyEvent tabUp(QEvent::KeyRelease, Qt::Key_Tab, Qt::ControlModifier);
    // Sent by hand because QTest::keyRelease() with a Ctrl modifier would release Ctrl as well and
    // so close the view.
    QCoreApplication::sendEvent(&f.carousel, &tabUp);
    QVERIFY(f.carousel.isOpen());
    f.release();
    QVERIFY(!f.carousel.isOpen());
    QCOMPARE(f.visibility(), (QList<bool> {false, true, false}));
    QCOMPARE(f.carousel.property("CarouselWidgetRotation").toInt(), 0);
    QVERIFY(!QWidget::keyboardGrabber());
}

void tst_CarouselWidget::stepping_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");

    // Opening does not turn, so the keys count from page 0, modulo 3: one step left gives 2, and
    // three steps right give 0 again.
    QTest::newRow("left wraps back") << QList<int> {Qt::Key_Left} << 2;
    QTest::newRow("backtab wraps back") << QList<int> {Qt::Key_Backtab} << 2;
    QTest::newRow("right") << QList<int> {Qt::Key_Right} << 1;
    QTest::newRow("right wraps forward") << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 0;
    QTest::newRow("forward and back") << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 1;
}

void tst_CarouselWidget::stepping()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);

    Fixture f(3);
    f.open();
    for (const int key : keys) {
        // Qt reports Shift+Tab as Key_Backtab, so that press carries Shift next to the held Ctrl.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ControlModifier | Qt::ShiftModifier
                                                                       : Qt::ControlModifier;
        QTest::keyPress(&f.carousel, Qt::Key(key), modifiers);
    }
    QCOMPARE(f.carousel.currentIndex(), expected);
    f.release();
    QList<bool> shown {false, false, false};
    shown[expected] = true;
    QCOMPARE(f.visibility(), shown);
}

void tst_CarouselWidget::pictureViewPlacesTheNeighbours()
{
    Fixture f(3);
    f.carousel.setViewStyle(CarouselWidget::PictureStyle);
    f.carousel.setDepthRotation(QSize(0, 0));
    f.open();
    // Snapshots of 300 x 200; the neighbours sit 260 px to each side, 25 lower.
    QImage view = f.carousel.grab().toImage();
    // Page 0 is in the middle, page 2 wraps round to its left and page 1 is on its right. The
    // offset of 260 equals the snapshot width of 300 less the default horizontal spacing of 40,
    // and 25 equals the vertical spacing.
    QCOMPARE(dominant(view.pixel(300, 200)), 0);
    QCOMPARE(dominant(view.pixel(300 - 260, 225)), 2);
    QCOMPARE(dominant(view.pixel(300 + 260, 225)), 1);
    QCOMPARE(view.pixel(3, 3), QColor(100, 100, 100).rgb());

    QTest::keyPress(&f.carousel, Qt::Key_Tab, Qt::ControlModifier);
    view = f.carousel.grab().toImage();
    QCOMPARE(dominant(view.pixel(300, 200)), 1);
    QCOMPARE(dominant(view.pixel(300 - 260, 225)), 0);
    QCOMPARE(dominant(view.pixel(300 + 260, 225)), 2);
}

void tst_CarouselWidget::stackedViewShowsTheCurrentPageInFront()
{
    Fixture f(3);
    f.carousel.setDepthRotation(QSize(0, 0));
    f.open();
    QImage view = f.carousel.grab().toImage();
    QCOMPARE(dominant(view.pixel(300, 200)), 0);
    // The page right after the current one is the farthest back: 2 x 4 % of
    // the width to the left and 2 x 2.5 % of the height lower, at 90 %:
    // its left edge shows between x 117 and 133.
    QCOMPARE(dominant(view.pixel(125, 220)), 1);
    // Past the strip of page 1 the middle of the stack shows, which is page 2: going back from the
    // front the order is 0, 2, 1.
    QCOMPARE(dominant(view.pixel(140, 220)), 2);
    QTest::keyPress(&f.carousel, Qt::Key_Right, Qt::ControlModifier);
    view = f.carousel.grab().toImage();
    QCOMPARE(dominant(view.pixel(300, 200)), 1);
}

void tst_CarouselWidget::onePageStaysCentred()
{
    Fixture f(1);
    f.carousel.setViewStyle(CarouselWidget::PictureStyle);
    f.open();
    QVERIFY(f.carousel.isOpen());
    const QImage view = f.carousel.grab().toImage();
    QCOMPARE(dominant(view.pixel(300, 200)), 0);
    // A centred 300 x 200 snapshot covers x 150 to 450 and y 100 to 300. This point is 10 px
    // inside its top left corner, the next one 10 px outside, where the background must show.
    QCOMPARE(dominant(view.pixel(160, 110)), 0);
    QCOMPARE(view.pixel(140, 90), QColor(100, 100, 100).rgb());
    QTest::keyPress(&f.carousel, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(f.carousel.currentIndex(), 0);
}

void tst_CarouselWidget::noPageOpensNothing()
{
    Fixture f(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    // A new key event starts out accepted. Clearing that first makes the check below prove that
    // the carousel took the chord even with nothing to open.
    press.ignore();
    QCoreApplication::sendEvent(&f.carousel, &press);
    QVERIFY(press.isAccepted());
    QVERIFY(!f.carousel.isOpen());
}

void tst_CarouselWidget::emptySequenceDisablesOpening()
{
    Fixture f(2);
    f.carousel.setActivationSequence(QKeySequence());
    f.open();
    QVERIFY(!f.carousel.isOpen());

    // Another chord, closed by its own modifier.
    f.carousel.setActivationSequence(QKeySequence(QStringLiteral("Alt+Right")));
    QTest::keyPress(&f.carousel, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(f.carousel.isOpen());
    QTest::keyPress(&f.carousel, Qt::Key_Right, Qt::AltModifier);
    // Ctrl does not belong to the new chord, so its release must leave the view open; only Alt
    // closes it.
    f.release();
    QVERIFY(f.carousel.isOpen());
    QTest::keyRelease(&f.carousel, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(!f.carousel.isOpen());
    QCOMPARE(f.visibility(), (QList<bool> {false, true}));
}

void tst_CarouselWidget::removingTheCurrentLastPageShowsTheNewLast()
{
    Fixture f(3);
    f.open();
    QTest::keyPress(&f.carousel, Qt::Key_Left, Qt::ControlModifier);
    f.release();
    QCOMPARE(f.carousel.currentIndex(), 2);
    // takeLast() drops the pointer from the list as the page is deleted. The current index 2 no
    // longer exists then and falls back to 1.
    delete f.pages.takeLast();
    QCOMPARE(f.carousel.currentIndex(), 1);
    QCOMPARE(f.visibility(), (QList<bool> {false, true}));

    // A page moved elsewhere leaves the carousel too.
    QWidget elsewhere;
    f.pages.first()->setParent(&elsewhere);
    f.pages.removeFirst();
    // The shown page stays the same, but its index drops from 1 to 0 because the page before it
    // left.
    QCOMPARE(f.carousel.currentIndex(), 0);
    QCOMPARE(f.visibility(), (QList<bool> {true}));
}

void tst_CarouselWidget::backgroundColourWaitsCornerRadiusRepaints()
{
    // Open, so that no page covers the carousel; the opening turn ends first.
    Fixture f(2);
    QVERIFY(QTest::qWaitForWindowExposed(&f.carousel));
    f.open();
    // The turn repaints at each step, so counting may start only once the rotation rests at 15.
    // The events still pending are then flushed and the counter is cleared.
    QTRY_COMPARE(f.carousel.property("CarouselWidgetRotation").toInt(), 15);
    PaintCounter counter;
    f.carousel.installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;

    f.carousel.setBackgroundColor(Qt::black);
    // A requested update would be delivered here, so a count of 0 shows that the new colour is
    // merely stored until something else causes a paint.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    f.carousel.setCornerRadius(3);
    QTRY_VERIFY(counter.paints > 0);
}

void tst_CarouselWidget::unknownViewStyleLeavesTheViewUnpainted()
{
    Fixture f(2);
    QVERIFY(f.carousel.setProperty("viewStyle", 2));
    QCOMPARE(int(f.carousel.viewStyle()), 2);
    f.open();
    QVERIFY(f.carousel.isOpen());
    const QImage view = f.carousel.grab().toImage();
    // The view opens and hides the pages, but neither the carousel's background nor a snapshot is
    // drawn.
    QVERIFY(view.pixel(3, 3) != QColor(100, 100, 100).rgb());
    QCOMPARE(dominant(view.pixel(300, 200)), -1);
}

void tst_CarouselWidget::everyKeyPressIsLogged()
{
    Fixture f(2);
    LogCapture log;
    for (const auto &[key, modifiers] : QList<std::pair<int, Qt::KeyboardModifiers>> {
             {Qt::Key_A, Qt::NoModifier}, {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Left, Qt::ControlModifier}}) {
        // Sent by hand so that three presses reach the carousel; QTest::keyPress() would add
        // presses of Ctrl and raise the count.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&f.carousel, &press);
    }
    QVERIFY(f.carousel.isOpen());
    QCOMPARE(log.count(QStringLiteral("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!keyPressEvent \"carousel\"")), 3);
}

QTEST_MAIN(tst_CarouselWidget)
#include "tst_carouselwidget.moc"
