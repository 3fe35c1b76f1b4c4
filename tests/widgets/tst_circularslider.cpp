/*
 * Drives a ring-shaped slider with real mouse events and compares the resulting value with the
 * angle of the pointer. onRing() turns an angle into a widget point, and ShownSlider supplies a
 * visible slider of the size those points assume. Values grow clockwise from the start angle,
 * while angles themselves are counted counterclockwise from the right. The remaining tests cover
 * the painted handle, the normalising of angles and the way range limits push each other and the
 * value.
 */
#include <widgets/CircularSlider/CircularSlider.h>

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// At 200 x 200 with the default handle and thickness, the ring is centred on
// (100, 100) with a radius of 88 px.
constexpr double ringRadius = 88.0;

// Widget y grows downwards, so the sine is subtracted: 0 is the right, 90 the top (100, 12), 180
// the left and 270 the bottom (100, 188). Negative angles work too, -90 being the bottom again.
QPoint onRing(double degrees, double radius = ringRadius)
{
    const double radians = qDegreesToRadians(degrees);
    return QPoint(qRound(100.0 + radius * std::cos(radians)), qRound(100.0 - radius * std::sin(radians)));
}

struct ShownSlider
{
    ShownSlider()
    {
        slider.resize(200, 200);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
    }
    CircularSlider slider;
};

} // namespace

class TestCircularSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressMapsPointerToValue_data();
    void pressMapsPointerToValue();
    void dragOfTheHandleFollowsThePointer();
    void handleSitsAtItsAngle();
    void anglesAreReducedAndClamped();
    void minimumAboveTheRangeCarriesMaximumAndValue();
};

void TestCircularSlider::pressMapsPointerToValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("expected");

    QTest::newRow("below the centre") << 0 << 100 << 0.0 << 360.0 << onRing(270) << 25;
    QTest::newRow("above the centre") << 0 << 100 << 0.0 << 360.0 << onRing(90) << 75;
    QTest::newRow("left") << 0 << 100 << 0.0 << 360.0 << onRing(180) << 50;
    QTest::newRow("inner edge of the ring") << 0 << 100 << 0.0 << 360.0 << onRing(270, ringRadius - 4) << 25;
    QTest::newRow("inside the ring: nothing") << 0 << 100 << 0.0 << 360.0 << onRing(270, ringRadius - 20) << 0;
    QTest::newRow("outside the ring: nothing") << 0 << 100 << 0.0 << 360.0 << QPoint(2, 2) << 0;
    // The start of -90 is the bottom. Clockwise from there the right lies three quarters round,
    // -180 + 270 = 90, and the left one quarter round, -180 + 90 = -90.
    QTest::newRow("north marker, east") << -180 << 180 << -90.0 << 360.0 << onRing(0) << 90;
    QTest::newRow("north marker, west") << -180 << 180 << -90.0 << 360.0 << onRing(180) << -90;
    // A sweep of 270 runs clockwise from the right to the top. A press in the gap left over gives
    // the end value 100; the left lies at 180 of 270 degrees, 66.7, rounded to 67.
    QTest::newRow("partial ring, in the gap") << 0 << 100 << 0.0 << 270.0 << onRing(45) << 100;
    QTest::newRow("partial ring, on the arc") << 0 << 100 << 0.0 << 270.0 << onRing(180) << 67;
}

void TestCircularSlider::pressMapsPointerToValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(QPoint, pointer);
    QFETCH(int, expected);

    ShownSlider f;
    f.slider.setMaximum(maximum);
    f.slider.setMinimum(minimum);
    f.slider.setStartAngle(start);
    f.slider.setSweepAngle(sweep);
    // Lowering the minimum may leave the old value standing, so the start value is set explicitly;
    // a press that misses the ring must then leave it there.
    f.slider.setValue(minimum);
    // Keep the handle out of the way of the press.
    f.slider.setHandleRadius(0.5);
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, pointer);
    QCOMPARE(f.slider.value(), qMax(expected, minimum));
    // This point lies on the ring 10 degrees before the start, away from the value just set, so a
    // right button that acted would show.
    QTest::mouseClick(&f.slider, Qt::RightButton, {}, onRing(start + 10));
    QCOMPARE(f.slider.value(), qMax(expected, minimum));
}

void TestCircularSlider::dragOfTheHandleFollowsThePointer()
{
    ShownSlider f;
    QSignalSpy changed(&f.slider, &CircularSlider::valueChanged);
    // Value 0 puts the handle at the start angle, on the right.
    QTest::mousePress(&f.slider, Qt::LeftButton, {}, onRing(0));
    QTest::mouseMove(&f.slider, onRing(-45));
    // An eighth of a turn is 12.5 of 100 and rounds up to 13.
    QCOMPARE(f.slider.value(), 13);
    QTest::mouseMove(&f.slider, onRing(-90));
    QCOMPARE(f.slider.value(), 25);
    // Only 30 px from the centre, where a fresh press would do nothing: once the drag has begun,
    // only the direction of the pointer counts.
    QTest::mouseMove(&f.slider, onRing(-180, 30));
    QCOMPARE(f.slider.value(), 50);
    QTest::mouseRelease(&f.slider, Qt::LeftButton, {}, onRing(-180, 30));
    QCOMPARE(changed.count(), 3);

    // After the release, moving no longer drags.
    QTest::mouseMove(&f.slider, onRing(90));
    QCOMPARE(f.slider.value(), 50);
}

void TestCircularSlider::handleSitsAtItsAngle()
{
    ShownSlider f;
    f.slider.setMaximum(180);
    f.slider.setMinimum(-180);
    f.slider.setStartAngle(-90);
    f.slider.setHandleColor(Qt::green);
    // With the ring transparent, green can come only from the handle. Value 0 is the middle of
    // -180 to 180, half a turn from the bottom, so the handle must be at the top.
    f.slider.setForegroundColor(Qt::transparent);
    f.slider.setBackgroundColor(Qt::transparent);
    f.slider.setValue(0);
    QCOMPARE(f.slider.startAngle(), 270.0);
    const QImage image = f.slider.grab().toImage();
    QCOMPARE(image.pixelColor(onRing(90)), QColor(Qt::green));
    QVERIFY(image.pixelColor(onRing(270)) != QColor(Qt::green));
}

void TestCircularSlider::anglesAreReducedAndClamped()
{
    CircularSlider slider;
    QSignalSpy angles(&slider, &CircularSlider::anglesChanged);
    slider.setStartAngle(450);
    QCOMPARE(slider.startAngle(), 90.0);
    // -270 reduces to the 90 already held, so no second signal follows. The same goes for 400,
    // which is clamped to the full 360 already set.
    slider.setStartAngle(-270);
    QCOMPARE(angles.count(), 1);
    slider.setSweepAngle(400);
    QCOMPARE(slider.sweepAngle(), 360.0);
    QCOMPARE(angles.count(), 1);
    slider.setSweepAngle(-5);
    QCOMPARE(slider.sweepAngle(), 0.0);
    QCOMPARE(angles.last(), (QList<QVariant> {90.0, 0.0}));
}

void TestCircularSlider::minimumAboveTheRangeCarriesMaximumAndValue()
{
    CircularSlider slider;
    QStringList order;
    connect(&slider, &CircularSlider::valueChanged, this, [&](int v) { order << QStringLiteral("value %1").arg(v); });
    connect(&slider, &CircularSlider::rangeChanged, this,
            [&](int mn, int mx) { order << QStringLiteral("range %1 %2").arg(mn).arg(mx); });
    slider.setMinimum(150);
    // The new minimum lifts the maximum and the value with it. The value is announced first, then
    // the range, once each and already in its final state.
    QCOMPARE(order, (QStringList {QStringLiteral("value 150"), QStringLiteral("range 150 150")}));
    // The other direction: a maximum below the minimum pulls the minimum down, and the value with
    // it.
    slider.setMaximum(10);
    QCOMPARE(slider.minimum(), 10);
    QCOMPARE(slider.value(), 10);
    slider.setValue(500);
    QCOMPARE(slider.value(), 10);
}

QTEST_MAIN(TestCircularSlider)
#include "tst_circularslider.moc"
