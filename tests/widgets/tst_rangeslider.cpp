#include <widgets/RangeSlider/rangeslider.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

// The slider's pixels over a black background given by a style sheet, which
// also shows that the style paints the widget's background.
QImage paint(RangeSlider &slider)
{
    slider.setStyleSheet(QStringLiteral("RangeSlider { background: black; }"));
    return slider.grab().toImage();
}

bool isBlack(const QColor &c)
{
    return c.red() < 10 && c.green() < 10 && c.blue() < 10;
}

// Where the slider puts a value, from its geometry: handle radius, track
// start and track length.
int xOf(const RangeSlider &slider, double v)
{
    const int r = std::clamp(slider.height() / 2 - 4, 8, 14);
    const int length = slider.width() - 2 * r - 8;
    const double fraction = (v - slider.minimum()) / (slider.maximum() - slider.minimum());
    return r + 4 + int(std::round(fraction * length));
}

// The value a drag gives at the pointer's x.
double valueAt(const RangeSlider &slider, int x)
{
    const int r = std::clamp(slider.height() / 2 - 4, 8, 14);
    const int x0 = r + 4;
    const int span = slider.width() - r - 4 - x0;
    const double clamped = std::clamp(x, x0, x0 + span);
    return (clamped - x0) / span * (slider.maximum() - slider.minimum()) + slider.minimum();
}

} // namespace

class TestRangeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        RangeSlider slider;
        QCOMPARE(slider.minimum(), 0.0);
        QCOMPARE(slider.maximum(), 100.0);
        QCOMPARE(slider.lowerValue(), 25.0);
        QCOMPARE(slider.upperValue(), 75.0);
        QCOMPARE(slider.trackColor(), QColor(255, 255, 255, 38));
        QCOMPARE(slider.rangeColor(), QColor(110, 168, 255, 180));
        QCOMPARE(slider.minimumSize(), QSize(120, 34));
        QCOMPARE(slider.sizeHint(), QSize(180, 38));
        QVERIFY(slider.hasMouseTracking());
    }

    void trackGeometry_data()
    {
        // Height, handle radius and track thickness: the track's rows are
        // lit and the rows just outside it stay black, away from the handles.
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("thickness");
        QTest::newRow("34 px") << 34 << 13 << 6;
        QTest::newRow("28 px") << 28 << 10 << 5;
        QTest::newRow("40 px") << 40 << 14 << 6;
        QTest::newRow("20 px") << 20 << 8 << 4;
    }

    void trackGeometry()
    {
        QFETCH(int, height);
        QFETCH(int, radius);
        QFETCH(int, thickness);
        RangeSlider slider;
        slider.setMinimumSize(0, 0);
        slider.resize(300, height);
        slider.setTrackColor(QColor(200, 200, 200));
        slider.setRange(0, 100);
        slider.setUpperValue(100);
        slider.setLowerValue(90);
        const QImage image = paint(slider);

        const int x0 = radius + 4;
        const int cy = height / 2;
        const int top = cy - thickness / 2;
        // A column of the bare track, far from the handles and the range.
        const int x = x0 + (slider.width() - 2 * radius - 8) / 4;
        QVERIFY(!isBlack(image.pixelColor(x, top + 1)));
        QVERIFY(!isBlack(image.pixelColor(x, top + thickness - 2)));
        QVERIFY(isBlack(image.pixelColor(x, top - 2)));
        QVERIFY(isBlack(image.pixelColor(x, top + thickness + 1)));
        // The lower handle's body, radius r around its centre.
        QCOMPARE(xOf(slider, 90), x0 + int(std::round(0.9 * (300 - 2 * radius - 8))));
        QVERIFY(!isBlack(image.pixelColor(xOf(slider, 90), cy - radius + 3)));
        if (cy - radius - 4 >= 0)
            QVERIFY(isBlack(image.pixelColor(xOf(slider, 90), cy - radius - 4)));
    }

    void ticksAtBothEnds()
    {
        RangeSlider slider;
        slider.resize(200, 34);
        slider.setTickColor(QColor(0, 255, 0));
        slider.setLowerValue(40);
        slider.setUpperValue(60);
        slider.setDrawTicks(true);
        QSignalSpy style(&slider, &RangeSlider::styleChanged);
        slider.setTickCount(1);
        QCOMPARE(slider.tickCount(), 2);
        QCOMPARE(style.count(), 1);
        const QImage image = paint(slider);

        // r = 13, t = 6: ticks start at y0 = 17 + 3 + 4 and the end ticks
        // are 6 px long; with two ticks nothing is drawn in between.
        const int y0 = 24;
        const int x0 = 17;
        const int xEnd = x0 + 200 - 2 * 13 - 8;
        for (const int x : {x0, xEnd}) {
            // A 1 px line on a pixel edge lights two columns at half strength.
            QVERIFY2(image.pixelColor(x, y0 + 3).green() > 100, qPrintable(QString::number(x)));
            QVERIFY(isBlack(image.pixelColor(x, y0 + 8)));
        }
        QVERIFY(isBlack(image.pixelColor((x0 + xEnd) / 2, y0 + 3)));
    }

    void rangeWrites()
    {
        RangeSlider slider;
        slider.setRange(100, 0);
        QCOMPARE(slider.minimum(), 0.0);
        QCOMPARE(slider.maximum(), 100.0);

        QSignalSpy range(&slider, &RangeSlider::rangeChanged);
        QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
        QSignalSpy upper(&slider, &RangeSlider::upperValueChanged);
        slider.setMaximum(50);
        QCOMPARE(range.count(), 1);
        QCOMPARE(lower.count(), 0);
        QCOMPARE(upper.count(), 1);
        QCOMPARE(upper.first().first().toDouble(), 50.0);
        QCOMPARE(slider.upperValue(), 50.0);

        // A minimum written above the maximum turns the scale around it.
        slider.setMinimum(80);
        QCOMPARE(slider.minimum(), 50.0);
        QCOMPARE(slider.maximum(), 80.0);
        QCOMPARE(slider.lowerValue(), 50.0);
        QCOMPARE(slider.upperValue(), 50.0);

        lower.clear();
        slider.setLowerValue(70);
        QCOMPARE(slider.lowerValue(), 50.0);
        QCOMPARE(lower.count(), 0);
        slider.setUpperValue(200);
        QCOMPARE(slider.upperValue(), 80.0);
    }

    void pressPicksAHandle_data()
    {
        // Lower and upper values, where the press lands (a value), which
        // handle must follow a drag to the left.
        QTest::addColumn<double>("lowerValue");
        QTest::addColumn<double>("upperValue");
        QTest::addColumn<double>("pressAt");
        QTest::addColumn<bool>("lowerMoves");
        QTest::newRow("same place") << 50.0 << 50.0 << 50.0 << true;
        QTest::newRow("left of both") << 40.0 << 60.0 << 10.0 << true;
        QTest::newRow("right of both") << 40.0 << 60.0 << 90.0 << false;
        QTest::newRow("nearer the upper") << 20.0 << 80.0 << 70.0 << false;
        QTest::newRow("nearer the lower") << 20.0 << 80.0 << 30.0 << true;
    }

    void pressPicksAHandle()
    {
        QFETCH(double, lowerValue);
        QFETCH(double, upperValue);
        QFETCH(double, pressAt);
        QFETCH(bool, lowerMoves);
        RangeSlider slider;
        slider.resize(400, 34);
        slider.setLowerValue(lowerValue);
        slider.setUpperValue(upperValue);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));

        const QPoint press(xOf(slider, pressAt), 17);
        QTest::mousePress(&slider, Qt::LeftButton, {}, press);
        QTest::mouseMove(&slider, QPoint(xOf(slider, 5), 17));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(xOf(slider, 5), 17));
        if (lowerMoves) {
            QCOMPARE(slider.lowerValue(), valueAt(slider, xOf(slider, 5)));
            QCOMPARE(slider.upperValue(), upperValue);
        } else {
            QCOMPARE(slider.lowerValue(), lowerValue);
            QCOMPARE(slider.upperValue(), lowerValue);
        }
    }

    void dragStopsAtTheOtherHandle()
    {
        RangeSlider slider;
        slider.resize(400, 34);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(xOf(slider, 25), 17));
        QTest::mouseMove(&slider, QPoint(xOf(slider, 50), 17));
        QCOMPARE(slider.lowerValue(), valueAt(slider, xOf(slider, 50)));
        QTest::mouseMove(&slider, QPoint(390, 17));
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(390, 17));
        QCOMPARE(slider.lowerValue(), 75.0);
        QCOMPARE(slider.upperValue(), 75.0);
        QCOMPARE(lower.last().first().toDouble(), 75.0);

        // After the release moves only hover.
        QTest::mouseMove(&slider, QPoint(xOf(slider, 10), 17));
        QCOMPARE(slider.lowerValue(), 75.0);
    }
};

QTEST_MAIN(TestRangeSlider)
#include "tst_rangeslider.moc"
