/*
 * Presses, drags and releases the mouse on a shown Joystick and compares its tilts with the
 * signals it sends. A tilt is the pointer's offset from the centre divided by half the zone's
 * width, held within a circle, with y growing downwards. The two axes are announced one after the
 * other, so a diagonal move gives two signals, and the tests count on that order. Further tests
 * cover the repeating modes, which send without any mouse event, and the property writes, which
 * must announce and repaint. Spies are created after the set-up they should not count.
 */
#include <widgets/Joystick/Joystick.h>

#include "pointermove.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Integer halves: the 230 by 230 widget of the tests has its centre at (115, 115). It must be
// asked again after a resize.
QPoint centreOf(const QWidget &widget)
{
    return {widget.width() / 2, widget.height() / 2};
}

struct ShownJoystick
{
    ShownJoystick()
    {
        joystick.resize(230, 230);
        joystick.show();
        QVERIFY(QTest::qWaitForWindowExposed(&joystick));
    }
    Joystick joystick;
};

} // namespace

class TestJoystick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressTiltsAndDirection_data();
    void pressTiltsAndDirection();
    void dragFollowsAndReleaseReturnsToZero();
    void repeatsWhileHeldWithoutZero();
    void repeatsZeroWhileUntouched();
    void periodOfZeroDoesNotSpin();
    void resizeRecentresTheStick();
    void writesAnnounceOnlyChanges();
    void lookWritesRepaint_data();
    void lookWritesRepaint();
};

void TestJoystick::pressTiltsAndDirection_data()
{
    QTest::addColumn<int>("zoneWidth");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<double>("tiltX");
    QTest::addColumn<double>("tiltY");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("power");

    // Half the zone is 75 pixels, so an offset of 150 is cut to the edge and gives a full tilt of
    // 1.
    QTest::newRow("far right clamps to the zone") << 150 << QPoint(150, 0) << 1.0 << 0.0 << 0.0 << 1.0;
    // 25 of the 50 pixels available give 0.5. Down is positive, so its angle is 90 and not -90.
    QTest::newRow("half way down") << 100 << QPoint(0, 25) << 0.0 << 0.5 << 90.0 << 0.5;
    // -40 / 50 is -0.8; the power has no sign, the direction being told by the angle of 180.
    QTest::newRow("left") << 100 << QPoint(-40, 0) << -0.8 << 0.0 << 180.0 << 0.8;
    QTest::newRow("up") << 100 << QPoint(0, -50) << 0.0 << -1.0 << -90.0 << 1.0;
    // The offset is about 141 pixels long and is shortened to 50 along its own direction, not axis
    // by axis: both tilts become 0.707 and the power 1, where a cut per axis would give 1 and 1.
    QTest::newRow("diagonal beyond the zone") << 100 << QPoint(100, 100) << M_SQRT1_2 << M_SQRT1_2 << 45.0 << 1.0;
    // The stick can travel half a pixel, and dividing by 1 instead of by that half gives a tilt of
    // 0.5.
    QTest::newRow("zone of 1 px keeps a 1 px divisor") << 1 << QPoint(10, 0) << 0.5 << 0.0 << 0.0 << 0.5;
    QTest::newRow("zone of 0 px holds the stick") << 0 << QPoint(10, 0) << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestJoystick::pressTiltsAndDirection()
{
    QFETCH(int, zoneWidth);
    QFETCH(QPoint, offset);
    QFETCH(double, tiltX);
    QFETCH(double, tiltY);
    QFETCH(double, angle);
    QFETCH(double, power);

    ShownJoystick f;
    f.joystick.setZoneWidth(zoneWidth);
    QSignalSpy moved(&f.joystick, &Joystick::joystickMoved);
    QSignalSpy direction(&f.joystick, &Joystick::joystickDirection);
    QTest::mousePress(&f.joystick, Qt::LeftButton, {}, centreOf(f.joystick) + offset);

    QCOMPARE(f.joystick.tiltX(), tiltX);
    QCOMPARE(f.joystick.tiltY(), tiltY);
    // A power of zero marks the row in which the stick cannot move. It has to return here, as the
    // lists read below would be empty.
    if (power == 0.0) {
        QCOMPARE(moved.count(), 0);
        return;
    }
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toDouble(), tiltX);
    QCOMPARE(moved.last().at(1).toDouble(), tiltY);
    QCOMPARE(direction.last().at(0).toDouble(), angle);
    QCOMPARE(direction.last().at(1).toDouble(), power);
    // A diagonal runs the emission once per axis, the first with the old tiltY.
    const int axes = (offset.x() != 0) + (offset.y() != 0);
    QCOMPARE(moved.count(), axes);
    // With both axes moving, x is announced first, while y still has its value from before the
    // press, which is 0.
    if (axes == 2)
        QCOMPARE(moved.first().at(1).toDouble(), 0.0);
}

void TestJoystick::dragFollowsAndReleaseReturnsToZero()
{
    ShownJoystick f;
    f.joystick.setZoneWidth(100);
    QSignalSpy moved(&f.joystick, &Joystick::joystickMoved);
    const QPoint c = centreOf(f.joystick);
    QTest::mousePress(&f.joystick, Qt::LeftButton, {}, c);
    // Pressing at the exact centre leaves both tilts at zero, so there is no change to announce.
    QCOMPARE(moved.count(), 0);
    QTest::mouseMove(&f.joystick, c + QPoint(20, 0));
    // 20 pixels out of 50; the move below adds -30 / 50, which is -0.6, and leaves x alone.
    QCOMPARE(f.joystick.tiltX(), 0.4);
    QTest::mouseMove(&f.joystick, c + QPoint(20, -30));
    QCOMPARE(f.joystick.tiltY(), -0.6);
    QTest::mouseRelease(&f.joystick, Qt::LeftButton, {}, c + QPoint(20, -30));
    QCOMPARE(f.joystick.tiltX(), 0.0);
    QCOMPARE(f.joystick.tiltY(), 0.0);
    // In the mode used here zero is announced too, so the last of the release's signals carries
    // both axes back at rest.
    QCOMPARE(moved.last().at(0).toDouble(), 0.0);
    QCOMPARE(moved.last().at(1).toDouble(), 0.0);

    // Once released, moving the pointer moves nothing.
    const int before = int(moved.count());
    QVERIFY(movePointer(&f.joystick, c + QPoint(40, 0)));
    QCOMPARE(moved.count(), before);
}

void TestJoystick::repeatsWhileHeldWithoutZero()
{
    ShownJoystick f;
    f.joystick.setZoneWidth(100);
    f.joystick.setFrequency(10);
    f.joystick.setJoystickMode(Joystick::RepeateIfNotNull);
    QSignalSpy moved(&f.joystick, &Joystick::joystickMoved);
    const QPoint c = centreOf(f.joystick);
    // The offset is about 35 pixels long, inside the 50 of the zone, so it is not shortened and
    // both tilts are 0.5.
    QTest::mousePress(&f.joystick, Qt::LeftButton, {}, c + QPoint(25, 25));
    // The press accounts for two signals, one per axis, so a count of six can only be reached by
    // repeats.
    QTRY_VERIFY_WITH_TIMEOUT(moved.count() >= 6, 5000);
    QTest::mouseRelease(&f.joystick, Qt::LeftButton, {}, c + QPoint(25, 25));
    const int atRelease = int(moved.count());
    // The release's last emission still carries the old tiltY.
    QCOMPARE(moved.last().at(0).toDouble(), 0.0);
    // The release first sends (0, 0.5). When y follows, the position is (0, 0), which this mode
    // does not send, so the last signal seen is not the resting position.
    QCOMPARE(moved.last().at(1).toDouble(), 0.5);
    // Long enough for several repeats at the setting of 10 used here, had the repeating gone on.
    QTest::qWait(100);
    QCOMPARE(moved.count(), atRelease);
    for (const QList<QVariant> &emission : moved)
        QVERIFY(emission.at(0).toDouble() != 0.0 || emission.at(1).toDouble() != 0.0);
}

void TestJoystick::repeatsZeroWhileUntouched()
{
    ShownJoystick f;
    f.joystick.setFrequency(10);
    QSignalSpy direction(&f.joystick, &Joystick::joystickDirection);
    // No mouse event takes place in this test: the signals counted come from the repeating alone,
    // and in this mode a stick at rest is sent as well.
    f.joystick.setJoystickMode(Joystick::Repeate);
    QTRY_VERIFY_WITH_TIMEOUT(direction.count() >= 3, 5000);
    QCOMPARE(direction.last().at(1).toDouble(), 0.0);

    f.joystick.setJoystickMode(Joystick::ValueChangedOnly);
    // Counted after the switch, so that signals sent before it do not matter.
    const int stopped = int(direction.count());
    QTest::qWait(60);
    QCOMPARE(direction.count(), stopped);
}

void TestJoystick::periodOfZeroDoesNotSpin()
{
    ShownJoystick f;
    f.joystick.setFrequency(0);
    QSignalSpy moved(&f.joystick, &Joystick::joystickMoved);
    QElapsedTimer clock;
    // Started before the repeating, so the elapsed time covers every signal counted; the 1 added
    // in the check leaves room for one sent at the very start.
    clock.start();
    f.joystick.setJoystickMode(Joystick::Repeate);
    QTest::qWait(50);
    // At least a millisecond between repeats, whatever the machine's load.
    QVERIFY2(moved.count() <= clock.elapsed() + 1, qPrintable(QString::number(moved.count())));
}

void TestJoystick::resizeRecentresTheStick()
{
    ShownJoystick f;
    f.joystick.setZoneWidth(100);
    const QPoint c = centreOf(f.joystick);
    QTest::mousePress(&f.joystick, Qt::LeftButton, {}, c + QPoint(30, 0));
    QCOMPARE(f.joystick.tiltX(), 0.6);
    // The button is still down: the resize alone must bring the stick from 30 / 50 back to the
    // middle. The check below polls, since the resize may be handled a little later.
    f.joystick.resize(300, 300);
    QTRY_COMPARE(f.joystick.tiltX(), 0.0);
    QTest::mouseRelease(&f.joystick, Qt::LeftButton, {}, centreOf(f.joystick));
}

void TestJoystick::writesAnnounceOnlyChanges()
{
    // The zone's write stores and announces once per change.
    ShownJoystick f;
    QSignalSpy changed(&f.joystick, &Joystick::zoneWidthChanged);
    f.joystick.setZoneWidth(100);
    f.joystick.setZoneWidth(100);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.joystick.sizeHint(), QSize(180, 180));
    f.joystick.setBaseWidth(300);
    // The hint has to follow the new base width at once, from 180 to 300, without waiting for a
    // layout or a paint.
    QCOMPARE(f.joystick.sizeHint(), QSize(300, 300));
}

void TestJoystick::lookWritesRepaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("zoneWidth") << QByteArray("zoneWidth") << QVariant(90);
    QTest::newRow("baseWidth") << QByteArray("baseWidth") << QVariant(120);
    QTest::newRow("stickRadius") << QByteArray("stickRadius") << QVariant(35);
    QTest::newRow("stickTransparencyFactor") << QByteArray("stickTransparencyFactor") << QVariant(0.4f);
    QTest::newRow("baseColor") << QByteArray("baseColor") << QVariant(QColor(Qt::red));
    QTest::newRow("stickColor") << QByteArray("stickColor") << QVariant(QColor(60, 80, 70, 220));
    QTest::newRow("arrowColor") << QByteArray("arrowColor") << QVariant(QColor(Qt::yellow));
    QTest::newRow("boubaArrow") << QByteArray("boubaArrow") << QVariant(6);
}

// A rule of the action engine may write these while the page shows: the
// widget must not keep the old look until something else repaints it.
void TestJoystick::lookWritesRepaint()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    ShownJoystick f;
    // It needs no Q_OBJECT, since it only overrides a virtual function. Returning false lets the
    // paint go on to the widget, which is still drawn as usual.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    f.joystick.installEventFilter(&counter);
    f.joystick.update();
    // A first paint has to be seen before the count is reset; otherwise a paint left over from
    // showing the window could be taken for the effect of the write.
    QTRY_VERIFY(counter.paints > 0);
    counter.paints = 0;

    // setProperty() gives false for a name the class does not declare, so a renamed property fails
    // here instead of becoming a dynamic one.
    QVERIFY(f.joystick.setProperty(property.constData(), value));
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 5000);
}

QTEST_MAIN(TestJoystick)
#include "tst_joystick.moc"
