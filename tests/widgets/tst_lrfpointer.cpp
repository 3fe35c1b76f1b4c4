/*
 * Tests when LrfPointer draws its distance readout, judged by the green pixels in a rendered
 * image. A reading goes in through setValue(), where -1 means none; the readout may outlast it for
 * the persistence time, so value() and what is drawn can differ. The tests walk through the ways
 * this kept readout ends: the countdown, a new reading, persistence switched off, or a value not
 * renewed in time. The widgets are never shown; each look at the readout renders them afresh.
 */
#include <widgets/LrfPointer/lrfpointer.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

// Pixels of the green readout text right of the mark's box, where nothing
// else green is drawn (the boresight stays at the centre).
int readoutPixels(LrfPointer &pointer)
{
    // At the 300 pixels most tests use, the columns counted start at 300 * 3 / 4 - 20 = 205.
    // Another widget size moves that limit with it.
    QImage image(pointer.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    pointer.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() * 3 / 4 - 20; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits are loose so that the softened edges of the letters count too, though the
            // faintest do not. The result is thus a measure of how much text is drawn.
            count += c.green() > 150 && c.red() < 100 && c.blue() < 100;
        }
    return count;
}

bool shows(LrfPointer &pointer)
{
    return readoutPixels(pointer) > 0;
}

} // namespace

class TestLrfPointer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readoutNeedsTheSensor_data();
    void readoutNeedsTheSensor();
    void persistsAfterTheReadingStops();
    void newReadingCancelsTheCountdown();
    void withoutPersistenceClearsAtOnce();
    void staleValueIsCleared();
    void narrowWidgetShrinksTheFontNotBelowItsFloor();
};

void TestLrfPointer::readoutNeedsTheSensor_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("shown");
    QTest::newRow("sensor on with a reading") << true << 1234 << true;
    QTest::newRow("sensor off") << false << 1234 << false;
    // -1 is the value for no reading, and unlike the zero of the next row it must leave the
    // readout empty.
    QTest::newRow("no reading") << true << -1 << false;
    QTest::newRow("zero metres is a reading") << true << 0 << true;
}

void TestLrfPointer::readoutNeedsTheSensor()
{
    QFETCH(bool, enabled);
    QFETCH(int, value);
    QFETCH(bool, shown);
    LrfPointer pointer;
    pointer.resize(300, 300);
    pointer.setEnableCapteur(enabled);
    pointer.setValue(value);
    QCOMPARE(shows(pointer), shown);
}

void TestLrfPointer::persistsAfterTheReadingStops()
{
    LrfPointer pointer;
    pointer.resize(300, 300);
    pointer.setEnableCapteur(true);
    QCOMPARE(pointer.persistenceDurationMs(), 2000);
    // Shortened from the default of two seconds only to keep the test quick.
    pointer.setPersistenceDurationMs(300);
    pointer.setValue(1234);
    pointer.setValue(-1);
    // The value is already -1 here; what is drawn is the last distance, kept for the persistence
    // time.
    QVERIFY(shows(pointer));
    QTRY_VERIFY_WITH_TIMEOUT(!shows(pointer), 5000);
    QCOMPARE(pointer.value(), -1);
}

void TestLrfPointer::newReadingCancelsTheCountdown()
{
    LrfPointer pointer;
    pointer.resize(300, 300);
    pointer.setEnableCapteur(true);
    pointer.setPersistenceDurationMs(200);
    pointer.setValue(1234);
    pointer.setValue(-1);
    // Taken while 1234 is still kept. A single digit has fewer green pixels, so the smaller count
    // below proves that 7 replaced the old text and is not just drawn later.
    const int wide = readoutPixels(pointer);
    pointer.setValue(7);
    QVERIFY(shows(pointer));
    QVERIFY(readoutPixels(pointer) < wide);
    // Well past the old countdown, the new reading is still there.
    QTest::qWait(400);
    QVERIFY(shows(pointer));

    // A longer duration written mid-countdown restarts it with that duration.
    pointer.setValue(-1);
    // The countdown in progress was for 200 ms. If the new duration applied only from the next
    // one, the readout would be gone after the 400 ms waited below.
    pointer.setPersistenceDurationMs(60000);
    QTest::qWait(400);
    QVERIFY(shows(pointer));
}

void TestLrfPointer::withoutPersistenceClearsAtOnce()
{
    LrfPointer pointer;
    pointer.resize(300, 300);
    pointer.setEnableCapteur(true);
    pointer.setPersistentValue(false);
    pointer.setValue(1234);
    QVERIFY(shows(pointer));
    pointer.setValue(-1);
    QVERIFY(!shows(pointer));

    // Switching persistence off mid-countdown drops the kept reading.
    pointer.setPersistentValue(true);
    pointer.setValue(55);
    pointer.setValue(-1);
    QVERIFY(shows(pointer));
    // The kept 55 was waiting for its countdown; the readout must vanish with this call, without
    // an event loop running in between.
    pointer.setPersistentValue(false);
    QVERIFY(!shows(pointer));
}

void TestLrfPointer::staleValueIsCleared()
{
    LrfPointer pointer;
    pointer.resize(300, 300);
    pointer.setEnableCapteur(true);
    QSignalSpy changed(&pointer, &LrfPointer::valueChanged);
    pointer.setValue(1234);
    // Rewriting the same distance changes nothing, so it does not keep it alive.
    pointer.setValue(1234);
    QCOMPARE(changed.count(), 1);
    // Nothing writes -1 here: the widget itself gives the reading up when it is not renewed.
    QTRY_COMPARE_WITH_TIMEOUT(pointer.value(), -1, 10000);
    // One signal for 1234 and one for the return to -1; the repeated write added none.
    QCOMPARE(changed.count(), 2);
    // Persistence has its default here, the one that keeps the readout in
    // persistsAfterTheReadingStops. A stale reading gets no such extra time.
    QVERIFY(!shows(pointer));

    // The same distance as before counts as a change again, because the value has gone back to -1.
    pointer.setValue(1234);
    QVERIFY(shows(pointer));
}

void TestLrfPointer::narrowWidgetShrinksTheFontNotBelowItsFloor()
{
    LrfPointer pointer;
    // Takes away any minimum size, which would otherwise stop the resize from going down to 60
    // pixels.
    pointer.setMinimumSize(0, 0);
    pointer.resize(60, 320);
    pointer.setEnableCapteur(true);
    pointer.setValue(15000);
    // The readout is drawn (clipped at the edge) with a font of at least 20 px.
    QImage image(pointer.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    pointer.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // These start the wrong way round, so the first green pixel sets both; if none is found,
    // bottom is still -1 and the check below fails.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Rows down to 20 below the middle, here 180, are left out so that the green drawn at
            // the centre does not count as text.
            if (c.green() > 150 && c.red() < 100 && c.blue() < 100 && y > image.height() / 2 + 20) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    QVERIFY(bottom >= 0);
    // Digits are lower than the font's size: a 20 pixel font still reaches the 12 rows asked for,
    // a much smaller one does not.
    QVERIFY2(bottom - top + 1 >= 12, qPrintable(QString::number(bottom - top + 1)));
}

QTEST_MAIN(TestLrfPointer)
#include "tst_lrfpointer.moc"
