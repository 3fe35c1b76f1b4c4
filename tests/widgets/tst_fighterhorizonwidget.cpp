/*
 * Sets readings and options on the head-up display, then checks the result either by reading
 * values and signals back or by painting the widget into an image and sampling pixels. Where a
 * method has a partner ending in _data, Qt Test runs it once for each row the partner adds. The
 * painting tests set the size and readings before they call render(), because the image is a
 * snapshot that later setters do not touch.
 */
#include <widgets/FighterHorizonWidget/fighterhorizonwidget.h>

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Paints the widget without showing it. No render flags are passed, so QWidget adds neither the
// window background nor child widgets, and a pixel with alpha above 0 comes from the widget's own
// painting.
QImage render(FighterHorizonWidget &hud)
{
    QImage image(hud.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so without this fill the alpha checks would read
    // random values.
    image.fill(Qt::transparent);
    hud.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The colour of the outline of the box in a bottom corner of the display:
// the boxes' outer edges lie 10 px inside the display's sides.
QColor boxOutline(const QImage &image, bool left)
{
    // In an 800 x 600 image this reads (9, 584) for the left box and (789, 584) for the right one.
    // A change to the box margins or height in the widget moves the outline away from these
    // points.
    return image.pixelColor(left ? 9 : image.width() - 11, image.height() - 16);
}

} // namespace

class TestFighterHorizonWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesAreClamped_data();
    void writesAreClamped();
    void attitudeAnnouncesOnlyChangesOtherValuesEveryWrite();
    void warningThresholds_data();
    void warningThresholds();
    void themes();
    void dimmerZeroPaintsNothing();
    void oddReadingsStillPaint();
};

void TestFighterHorizonWidget::writesAreClamped_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<double>("written");
    QTest::addColumn<double>("stored");

    QTest::newRow("dimmer below 0") << QByteArray("dimmer01") << -0.5 << 0.0;
    QTest::newRow("dimmer above 1") << QByteArray("dimmer01") << 1.7 << 1.0;
    QTest::newRow("scale below 1") << QByteArray("pxPerDeg") << 0.5 << 1.0;
    // Comparisons with NaN are false, so a clamp has to deal with it explicitly or by the order of
    // its arguments; this row pins the result to the lower bound.
    QTest::newRow("scale NaN") << QByteArray("pxPerDeg") << notANumber << 1.0;
    QTest::newRow("scale kept") << QByteArray("pxPerDeg") << 12.5 << 12.5;
    QTest::newRow("pitch bound below 10") << QByteArray("maxPitchShownDeg") << 5.0 << 10.0;
    QTest::newRow("pitch bound above 90") << QByteArray("maxPitchShownDeg") << 120.0 << 90.0;
}

void TestFighterHorizonWidget::writesAreClamped()
{
    QFETCH(QByteArray, property);
    QFETCH(double, written);
    QFETCH(double, stored);
    FighterHorizonWidget hud;
    // setProperty returns true only for a property the class declares. A misspelt name would
    // create a dynamic property and return false, so the row fails here instead of reading back
    // its own value.
    QVERIFY(hud.setProperty(property.constData(), written));
    QCOMPARE(hud.property(property.constData()).toDouble(), stored);
}

void TestFighterHorizonWidget::attitudeAnnouncesOnlyChangesOtherValuesEveryWrite()
{
    FighterHorizonWidget hud;
    QSignalSpy roll(&hud, &FighterHorizonWidget::rollDegChanged);
    QSignalSpy tapes(&hud, &FighterHorizonWidget::tapesChanged);
    // Roll starts at 0, so this write is no change and emits nothing.
    hud.setRollDeg(0);
    QCOMPARE(roll.count(), 0);
    hud.setRollDeg(12.5);
    QCOMPARE(roll.count(), 1);
    QCOMPARE(roll.last().at(0).toDouble(), 12.5);
    // NaN never equals what is stored, so each write of it is a change.
    hud.setRollDeg(notANumber);
    hud.setRollDeg(notANumber);
    QCOMPARE(roll.count(), 3);

    hud.setAirspeedKts(0);
    hud.setAirspeedKts(0);
    // The second write of 0 is counted too: the tape setters emit without comparing with the
    // stored value.
    QCOMPARE(tapes.count(), 2);
    QVERIFY(std::isnan(hud.spdBugKts()));
    QVERIFY(std::isnan(hud.hdgBugDeg()));
    QCOMPARE(hud.gLoad(), 1.0);
    QCOMPARE(hud.sizeHint(), QSize(800, 600));
    QCOMPARE(hud.minimumSizeHint(), QSize(480, 360));
}

void TestFighterHorizonWidget::warningThresholds_data()
{
    QTest::addColumn<bool>("green");
    QTest::addColumn<double>("aoa");
    QTest::addColumn<double>("load");
    QTest::addColumn<bool>("aoaWarns");
    QTest::addColumn<bool>("loadWarns");

    // Each theme gets the same seven rows. The limits themselves do not warn: 15 for the angle,
    // 0.5 and 5 for the load. All three are exact in binary, so the boundary rows do not depend on
    // rounding.
    for (const bool green : {true, false}) {
        const char *theme = green ? "green" : "colour";
        QTest::addRow("%s: normal", theme) << green << 5.0 << 1.0 << false << false;
        QTest::addRow("%s: aoa 15 is not a warning", theme) << green << 15.0 << 1.0 << false << false;
        QTest::addRow("%s: aoa 15.1", theme) << green << 15.1 << 1.0 << true << false;
        QTest::addRow("%s: load 5 and 0.5 are not warnings", theme) << green << 0.0 << 5.0 << false << false;
        QTest::addRow("%s: load 0.5", theme) << green << 0.0 << 0.5 << false << false;
        QTest::addRow("%s: load 5.01", theme) << green << 0.0 << 5.01 << false << true;
        QTest::addRow("%s: load 0.49", theme) << green << 0.0 << 0.49 << false << true;
    }
}

void TestFighterHorizonWidget::warningThresholds()
{
    QFETCH(bool, green);
    QFETCH(double, aoa);
    QFETCH(double, load);
    QFETCH(bool, aoaWarns);
    QFETCH(bool, loadWarns);

    FighterHorizonWidget hud;
    hud.resize(800, 600);
    hud.setHudGreenTheme(green);
    hud.setAoaDeg(aoa);
    hud.setGLoad(load);
    const QImage image = render(hud);
    const QColor warning = QColor::fromRgbF(1.0f, 0.25f, 0.25f);
    const QColor symbol = green ? QColor::fromRgbF(0.3f, 1.0f, 0.3f) : QColor(Qt::white);
    // rgb() reduces both colours to 8 bits a channel with full alpha. Comparing the QColor objects
    // directly would fail, since fromRgbF keeps finer channel values than a pixel read from the
    // image.
    QCOMPARE(boxOutline(image, true).rgb(), (aoaWarns ? warning : symbol).rgb());
    QCOMPARE(boxOutline(image, false).rgb(), (loadWarns ? warning : symbol).rgb());
}

void TestFighterHorizonWidget::themes()
{
    FighterHorizonWidget hud;
    hud.resize(800, 600);
    // Away from every symbol: high in the sky, low in the ground.
    const QPoint sky(400, 140);
    const QPoint ground(400, 520);
    // The first image uses the theme a new widget starts with, which leaves sky and ground clear.
    // The test therefore also pins that default.
    QImage image = render(hud);
    QCOMPARE(image.pixelColor(sky).alpha(), 0);
    QCOMPARE(image.pixelColor(ground).alpha(), 0);

    hud.setHudGreenTheme(false);
    image = render(hud);
    const QColor skyColour = image.pixelColor(sky);
    const QColor groundColour = image.pixelColor(ground);
    // Margins between channels are tested instead of exact colours, so a shade may be adjusted as
    // long as the sky stays clearly blue and the ground clearly reddish.
    QVERIFY2(skyColour.alpha() > 150 && skyColour.blue() > skyColour.red() + 50, qPrintable(skyColour.name()));
    QVERIFY2(groundColour.alpha() > 150 && groundColour.red() > groundColour.blue() + 30,
             qPrintable(groundColour.name()));
}

void TestFighterHorizonWidget::dimmerZeroPaintsNothing()
{
    FighterHorizonWidget hud;
    hud.resize(640, 480);
    // This theme fills sky and ground, and both bugs get values below, so a part that ignores the
    // dimmer has something to show.
    hud.setHudGreenTheme(false);
    hud.setDimmer01(0);
    hud.setSpdBugKts(10);
    hud.setHdgBugDeg(20);
    const QImage image = render(hud);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(image.pixelColor(x, y).alpha() == 0, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestFighterHorizonWidget::oddReadingsStillPaint()
{
    // Huge, infinite and unknown readings draw what they can and return.
    FighterHorizonWidget hud;
    hud.resize(480, 360);
    // At this size adding a small step to a double leaves it unchanged, so a loop that walks tape
    // marks by value would never end.
    hud.setAirspeedKts(1e300);
    hud.setAltitudeFt(std::numeric_limits<double>::infinity());
    hud.setYawDeg(notANumber);
    hud.setVsiFpm(notANumber);
    hud.setAltBugFt(-1e9);
    const QImage image = render(hud);
    // This is the centre of the 480 x 360 widget. The theme is left at its default, which paints
    // no sky or ground, so a visible pixel here means that a symbol was drawn despite the
    // readings.
    QVERIFY(image.pixelColor(240, 180).alpha() > 0);
}

QTEST_MAIN(TestFighterHorizonWidget)
#include "tst_fighterhorizonwidget.moc"
