/*
 * Checks a toggle switch from outside, through its properties, its signals, synthetic mouse
 * presses and the pixels it paints. Each test slot builds its own toggle, so no state passes
 * between tests. A slot with a matching _data slot runs once per row, and QFETCH reads the row's
 * columns by name and type. Pixel tests paint into an image through the render helper, while the
 * repaint test needs an exposed window and counts paint events with a filter.
 */
#include <widgets/toggle/qtoggle.h>

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    // Returning false passes the event on, so the watched widget still paints and counting does
    // not change what is measured.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Paints the toggle over solid black, so a pixel that is still black was not touched. Passing
// DrawChildren alone drops the default DrawWindowBackground flag; with that flag Qt would fill the
// widget's background first and hide the black the tests look for. The toggle needs its final size
// beforehand, because the image takes it.
QImage render(QToggle &toggle)
{
    QImage image(toggle.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    toggle.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

class TestQToggle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        QToggle toggle;
        QVERIFY(!toggle.isChecked());
        QCOMPARE(toggle.activeColor(), QColor(Qt::green));
        QCOMPARE(toggle.inactiveColor(), QColor(Qt::gray));
        QCOMPARE(toggle.knobColor(), QColor(Qt::white));
        QCOMPARE(toggle.knobScale(), 1.0);
        QCOMPARE(toggle.sizeHint(), QSize(50, 30));
        QCOMPARE(toggle.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(toggle.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    void geometry_data()
    {
        // Size, scale, knob centre off and on, knob radius, a point inside
        // the track but outside the knob (off state) and the track's inset.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("knobOff");
        QTest::addColumn<QPointF>("knobOn");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("inset");

        // Here the radius is half the height less the inset, 15 - 2 = 13, and the knob centres lie
        // half a height from either end: x = 15 when off, 50 - 15 = 35 when on.
        QTest::newRow("50x30 at 1.0") << QSize(50, 30) << 1.0 << QPointF(15, 15) << QPointF(35, 15) << 13.0 << 2.0;
        QTest::newRow("46x24 at 0.95") << QSize(46, 24) << 0.95 << QPointF(11.5, 12) << QPointF(34.5, 12) << 9.5 << 1.5;
        QTest::newRow("50x15 at 1.2") << QSize(50, 15) << 1.2 << QPointF(8.5, 7.5) << QPointF(41.5, 7.5) << 6.5 << 3.0;
    }

    void geometry()
    {
        QFETCH(QSize, size);
        QFETCH(double, scale);
        QFETCH(QPointF, knobOff);
        QFETCH(QPointF, knobOn);
        QFETCH(double, radius);
        QFETCH(double, inset);

        QToggle toggle;
        toggle.resize(size);
        toggle.setKnobScale(scale);
        const QColor knob(Qt::white), active(Qt::red), inactive(Qt::blue);
        toggle.setKnobColor(knob);
        toggle.setActiveColor(active);
        toggle.setInactiveColor(inactive);

        for (const bool checked : {false, true}) {
            toggle.setChecked(checked);
            const QImage image = render(toggle);
            const QPointF centre = checked ? knobOn : knobOff;
            const QPointF other = checked ? knobOff : knobOn;
            const QColor track = checked ? active : inactive;
            QCOMPARE(image.pixelColor(centre.toPoint()), knob);
            // The far end of the track shows the state's colour.
            const QPoint farEnd(qRound(other.x() + (checked ? -radius / 2 : radius / 2)), qRound(other.y()));
            // In the first row, off state, this samples x = 35 + 6.5 rounded to 42, well clear of
            // a knob that ends near 28. When on it samples 15 - 6.5 rounded to 9, on the left.
            QCOMPARE(image.pixelColor(farEnd), track);
            // Outside the inset nothing is drawn.
            QCOMPARE(image.pixelColor(QPoint(int(inset) - 1, int(inset) - 1)), QColor(Qt::black));
        }
    }

    void setCheckedSignals()
    {
        QToggle toggle;
        QSignalSpy changed(&toggle, &QToggle::checkedChanged);
        QSignalSpy clicked(&toggle, &QToggle::clicked);
        toggle.setChecked(true);
        // Writing the value it already has must emit nothing, so the count below stays at 1.
        toggle.setChecked(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(clicked.count(), 0);
        // setProperty returns true only for a declared property, so this checks both that
        // "checked" is one and that writing it notifies like the setter.
        QVERIFY(toggle.setProperty("checked", false));
        QCOMPARE(changed.count(), 2);
    }

    void mousePresses_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("flips");
        QTest::newRow("left flips and clicks") << Qt::LeftButton << true;
        QTest::newRow("right does nothing") << Qt::RightButton << false;
        QTest::newRow("middle does nothing") << Qt::MiddleButton << false;
    }

    void mousePresses()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, flips);
        QWidget parent;
        int parentPresses = 0;
        struct Filter : QObject
        {
            int *count;
            explicit Filter(int *c)
                : count(c)
            {
            }
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    ++*count;
                return false;
            }
        } filter(&parentPresses);
        // Qt offers a mouse press the child ignores to its parent, where this filter would count
        // it. A final count of 0 therefore means the toggle accepts presses of the other buttons
        // too, even though they change nothing.
        parent.installEventFilter(&filter);
        auto *toggle = new QToggle(&parent);
        toggle->resize(50, 30);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        QList<QString> order;
        // Both handlers append to one list, so the comparison covers the order as well as the
        // count: checkedChanged has to arrive before clicked, each carrying the new state.
        connect(toggle, &QToggle::checkedChanged, this,
                [&](bool on) { order << QStringLiteral("changed:%1").arg(on); });
        connect(toggle, &QToggle::clicked, this, [&](bool on) { order << QStringLiteral("clicked:%1").arg(on); });
        QTest::mousePress(toggle, button, {}, QPoint(25, 15));
        QTest::mouseRelease(toggle, button, {}, QPoint(25, 15));
        QCOMPARE(toggle->isChecked(), flips);
        const QList<QString> expected = flips ? QList<QString> {"changed:1", "clicked:1"} : QList<QString> {};
        QCOMPARE(order, expected);
        QCOMPARE(parentPresses, 0);
    }

    // A style sheet that gives every widget a background and a border (the
    // program's base style sheet does) draws no box behind the switch: only
    // the track and the knob are painted.
    void drawsTrackAndKnobOnly()
    {
        QWidget parent;
        parent.setStyleSheet(QStringLiteral("QWidget { background: #ff00ff; border: 2px solid #00ff00; }"));
        auto *toggle = new QToggle(&parent);
        toggle->resize(50, 30);
        toggle->setInactiveColor(Qt::blue);
        parent.show();
        const QImage image = render(*toggle);
        for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 29), QPoint(49, 29)})
            QCOMPARE(image.pixelColor(corner), QColor(Qt::black));
        // With the knob on the left, x = 40 falls on bare track.
        QCOMPARE(image.pixelColor(QPoint(40, 15)), QColor(Qt::blue));
    }

    void repaintOnColourButNotOnSameScale()
    {
        QToggle toggle;
        toggle.resize(50, 30);
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        toggle.setKnobScale(0.95);
        // Handles the paints caused by showing and scaling before the counter is installed;
        // otherwise they could be counted below.
        QCoreApplication::processEvents();
        PaintCounter counter;
        toggle.installEventFilter(&counter);

        // Writing the same colour again still has to cause one repaint, unlike writing the same
        // scale.
        toggle.setActiveColor(toggle.activeColor());
        QTRY_COMPARE(counter.paints, 1);
        toggle.setKnobScale(0.95);
        // A paint that must not happen cannot be waited for, so the queued events are flushed
        // before the count is compared again.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        toggle.setKnobScale(0.9);
        QTRY_COMPARE(counter.paints, 2);
    }
};

// The macro supplies main() and runs the private slots. The moc output is included below it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestQToggle)
#include "tst_qtoggle.moc"
