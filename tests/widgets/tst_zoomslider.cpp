/*
 * Drives a vertical zoom slider through setters, properties, mouse and wheel events, and checks
 * values, signals, hover zones and grabbed pixels. Fixed numbers pin down the layout class; other
 * tests use that class, through yOf, to find the pixel row of a value for probing or clicking. The
 * signals are told apart: valueChanged follows a drag, zoomChanged comes once at its end or for a
 * step, and a value written to quietValue arrives without zoomChanged and waits while the operator
 * is busy.
 */
#include <widgets/ZoomSlider/zoomsegments.h>
#include <widgets/ZoomSlider/zoomslider.h>
#include <widgets/ZoomSlider/zoomslidergeometry.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

// The slider's pixels over a black background given by a style sheet (which
// also makes the palette's colours black: tests give the colours they probe).
QImage paint(ZoomSlider &slider)
{
    slider.setStyleSheet(QStringLiteral("ZoomSlider { background: black; }"));
    return slider.grab().toImage();
}

bool isBlack(const QColor &c)
{
    return c.red() < 12 && c.green() < 12 && c.blue() < 12;
}

// A slider of 48 x 400 without buttons over the program's zoom range, where
// every whole value has a pixel row of its own.
void makeZoom(ZoomSlider &slider)
{
    slider.resize(48, 400);
    slider.setPlusMinusVisible(false);
    slider.setRange(10, 330);
}

int yOf(const ZoomSlider &slider, double v)
{
    // Built from the slider's present size, buttons and range, so call it only after these are
    // set; a row taken earlier may no longer fit.
    return ZoomSliderGeometry(slider.size(), slider.plusMinusVisible(), slider.minimum(), slider.maximum()).yOf(v);
}

} // namespace

class TestZoomSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newSliderHasNoTrack()
    {
        ZoomSlider slider;
        QCOMPARE(slider.minimum(), 0.0);
        QCOMPARE(slider.maximum(), 63.0);
        // No segment has been set, so none is active and no track is drawn, though the range is
        // already 0 to 63.
        QCOMPARE(slider.activeSegment(), -1);
        QCOMPARE(slider.sizeHint(), QSize(48, 200));
        QCOMPARE(slider.minimumSize(), QSize(20, 150));
        slider.resize(48, 200);
        slider.setHandleColor(Qt::white);
        slider.setTickColor(Qt::white);
        const QImage image = paint(slider);
        // Buttons at the ends and the handle at the bottom, nothing between.
        QVERIFY(!isBlack(image.pixelColor(24, 19)));
        QVERIFY(isBlack(image.pixelColor(24, 100)));
        QVERIFY(!isBlack(image.pixelColor(24, yOf(slider, 0) - 5)));
    }

    void geometry_data()
    {
        // Size and buttons; button radius, handle radius, plus centre,
        // track top and bottom, track thickness.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<int>("rb");
        QTest::addColumn<int>("rh");
        QTest::addColumn<QPoint>("plus");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("thickness");
        // Rows with buttons start the track at the plus centre plus the button radius, 19 + 12 =
        // 31 and 12 + 6 = 18. In all four rows the bottom is the height less the top, 200 - 31 =
        // 169, and x is half the width rounded down, 25 / 2 = 12.
        QTest::newRow("hint") << QSize(48, 200) << true << 12 << 10 << QPoint(24, 19) << 31 << 169 << 11;
        QTest::newRow("no buttons") << QSize(48, 200) << false << 12 << 10 << QPoint(24, 19) << 10 << 190 << 11;
        QTest::newRow("overlay") << QSize(25, 300) << false << 8 << 7 << QPoint(12, 21) << 15 << 285 << 6;
        QTest::newRow("narrow") << QSize(20, 150) << true << 6 << 5 << QPoint(10, 12) << 18 << 132 << 4;
    }

    void geometry()
    {
        QFETCH(QSize, size);
        QFETCH(bool, buttons);
        QFETCH(int, rb);
        QFETCH(int, rh);
        QFETCH(QPoint, plus);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(int, thickness);
        const ZoomSliderGeometry geometry(size, buttons, 0, 100);
        QCOMPARE(geometry.buttonRadius, rb);
        QCOMPARE(geometry.handleRadius, rh);
        QCOMPARE(geometry.plusCentre, plus);
        QCOMPARE(geometry.trackTop, top);
        QCOMPARE(geometry.trackBottom, bottom);
        QCOMPARE(geometry.trackThickness, thickness);
        // Greater values lie higher on the screen, and a position above the track gives the
        // maximum instead of running on.
        QCOMPARE(geometry.yOf(100), top);
        QCOMPARE(geometry.yOf(0), bottom);
        QCOMPARE(geometry.valueAt(top - 10), 100.0);

        // The painted slider agrees: the fill runs from the handle down to
        // the track's bottom in the accent, the track above it is grey.
        ZoomSlider slider;
        slider.setMinimumSize(0, 0);
        slider.resize(size);
        slider.setPlusMinusVisible(buttons);
        slider.setRange(0, 100);
        slider.setActiveRangeColor(QColor(0, 0, 255));
        slider.setTickColor(QColor(255, 255, 255));
        slider.setDrawSegmentBackground(false);
        slider.setValue(50);
        const QImage image = paint(slider);
        const int x = size.width() / 2;
        const int handle = geometry.yOf(50);
        // Both probes keep clear of the handle. In the first row, with the handle at 100, the fill
        // is read at (100 + 10 + 169) / 2 + 1 = 140 and the bare track at (31 + 100 - 10) / 2 =
        // 60.
        const QColor fill = image.pixelColor(x, (handle + rh + bottom) / 2 + 1);
        QVERIFY2(fill.blue() > 2 * fill.red() && fill.blue() > 60, qPrintable(fill.name()));
        const QColor track = image.pixelColor(x, (top + handle - rh) / 2);
        QVERIFY2(!isBlack(track) && std::abs(track.blue() - track.red()) < 12, qPrintable(track.name()));
        QVERIFY(isBlack(image.pixelColor(x - thickness / 2 - 3, (top + handle - rh) / 2)));
    }

    void ticksAreThinned()
    {
        ZoomSlider::Segment segment;
        segment.min = 10;
        segment.max = 330;
        segment.step = 1;
        const QList<double> ticks = ZoomSegments::tickValues(segment, 50);
        // A step of 1 would give 321 ticks for a budget of 50, so the stride becomes 7: 320 / 50 =
        // 6.4, rounded up. That gives 46 ticks from 10 to 10 + 45 * 7 = 325; 332 would be past the
        // end, and the maximum 330 is added as the last.
        QCOMPARE(ticks.size(), 47);
        QCOMPARE(ticks.at(0), 10.0);
        QCOMPARE(ticks.at(1), 17.0);
        QCOMPARE(ticks.at(45), 325.0);
        QCOMPARE(ticks.at(46), 330.0);

        // On screen: a major tick at 10 and 330, minor ones at 17 and 325,
        // nothing at 11.
        ZoomSlider slider;
        makeZoom(slider);
        slider.setTickColor(QColor(255, 255, 255));
        // White like the tick colour, so a tick passes the same brightness test whichever of the
        // two it takes: 10 and 17 lie below the value 170, 325 and 330 above it.
        slider.setActiveRangeColor(QColor(255, 255, 255));
        slider.setDrawSegmentBackground(false);
        // The handle and its shadow away from the ticks probed.
        slider.setValue(170);
        QCOMPARE(slider.segments().size(), 1);
        QCOMPARE(slider.segments().first().step, 1.0);
        const QImage image = paint(slider);
        // t = 11, track from 19 to 30: ticks start at 32, minor ones end at
        // 39, major ones at 42.
        const auto lit = [&](int x, double v) { return image.pixelColor(x, yOf(slider, v)).red() > 60; };
        QVERIFY(lit(33, 17) && lit(38, 17) && !lit(41, 17));
        QVERIFY(lit(33, 325) && !lit(41, 325));
        QVERIFY(lit(41, 330));
        QVERIFY(lit(41, 10));
        QVERIFY(!lit(36, 13));
    }

    void dragAnnouncesOnceAtTheRelease()
    {
        ZoomSlider slider;
        makeZoom(slider);
        slider.setValue(100);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSignalSpy values(&slider, &ZoomSlider::valueChanged);
        QSignalSpy zooms(&slider, &ZoomSlider::zoomChanged);

        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(24, yOf(slider, 100)));
        for (int v = 110; v <= 200; v += 10)
            QTest::mouseMove(&slider, QPoint(24, yOf(slider, v)));
        QVERIFY(slider.isDragging());
        // There are ten moves, from 110 to 200, each to another value; nine changes are enough
        // here, while zoomChanged must stay silent until the release.
        QVERIFY(values.count() >= 9);
        QCOMPARE(zooms.count(), 0);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(24, yOf(slider, 200)));
        QCOMPARE(zooms.count(), 1);
        QCOMPARE(zooms.first().first().toDouble(), 200.0);
        QCOMPARE(slider.value(), 200.0);
        QVERIFY(!slider.isDragging());
    }

    void deviceValueWaitsForTheQuietPeriod()
    {
        ZoomSlider slider;
        slider.resize(48, 200);
        slider.setRange(10, 330);
        slider.setValue(40);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSignalSpy zooms(&slider, &ZoomSlider::zoomChanged);
        QSignalSpy quiet(&slider, &ZoomSlider::quietValueChanged);

        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(24, 19));
        QCOMPARE(slider.value(), 41.0);
        QCOMPARE(zooms.count(), 1);
        QCOMPARE(zooms.first().first().toDouble(), 41.0);

        // The device still reports its old zoom: held back while the
        // operator's step is fresh.
        slider.setProperty("quietValue", 80);
        // The first signal comes with the write although the slider stays at 41; the second comes
        // when the waiting 80 is applied. zoomChanged stays at 1, because a device report is not
        // the operator's request.
        QCOMPARE(quiet.count(), 1);
        QCOMPARE(slider.value(), 41.0);
        QVERIFY(quiet.wait(3000));
        QCOMPARE(quiet.count(), 2);
        QCOMPARE(slider.value(), 80.0);
        QCOMPARE(zooms.count(), 1);

        // Once quiet, a report moves the slider at once, still unannounced.
        slider.setProperty("quietValue", 120);
        QCOMPARE(slider.value(), 120.0);
        QCOMPARE(zooms.count(), 1);

        // The minus button and the wheel announce every step.
        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(24, 181));
        QCOMPARE(slider.value(), 119.0);
        // An angle delta of 120 is one notch of a common wheel and moves one step up, 119 to 120.
        // The minus click and this notch bring the count from 1 to 3.
        QWheelEvent wheel(QPointF(24, 100), slider.mapToGlobal(QPointF(24, 100)), {}, QPoint(0, 120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &wheel);
        QVERIFY(wheel.isAccepted());
        QCOMPARE(slider.value(), 120.0);
        QCOMPARE(zooms.count(), 3);
    }

    void dragThatDidNotMoveTakesTheDeviceValue()
    {
        ZoomSlider slider;
        makeZoom(slider);
        slider.setProperty("quietValue", 100);
        QCOMPARE(slider.value(), 100.0);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSignalSpy zooms(&slider, &ZoomSlider::zoomChanged);
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(24, yOf(slider, 100)));
        // The press alone already counts as holding the handle, so 150 is kept back. The release
        // finds the value unchanged, applies 150 and has nothing to announce.
        slider.setProperty("quietValue", 150);
        QCOMPARE(slider.value(), 100.0);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(24, yOf(slider, 100)));
        QCOMPARE(slider.value(), 150.0);
        QCOMPARE(zooms.count(), 0);
    }

    void hoverZonesSetTheCursor()
    {
        ZoomSlider slider;
        slider.resize(48, 200);
        slider.setRange(10, 330);
        slider.setValue(170);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // The first move brings the pointer in.
        QTest::mouseMove(&slider, QPoint(2, 2));
        // The value 170 is the middle of the range, so the handle sits at row 100. Row 19 is the
        // plus button, 60 the track between button and handle, 181 = 200 - 19 the minus button,
        // and x = 2 lies left of them all.
        QTest::mouseMove(&slider, QPoint(24, yOf(slider, 170)));
        QCOMPARE(slider.hoverZone(), ZoomSlider::Zone::Handle);
        QCOMPARE(slider.cursor().shape(), Qt::SizeVerCursor);
        QTest::mouseMove(&slider, QPoint(24, 19));
        QCOMPARE(slider.hoverZone(), ZoomSlider::Zone::Plus);
        QCOMPARE(slider.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&slider, QPoint(24, 60));
        QCOMPARE(slider.hoverZone(), ZoomSlider::Zone::Track);
        QTest::mouseMove(&slider, QPoint(2, 100));
        QCOMPARE(slider.hoverZone(), ZoomSlider::Zone::None);
        QCOMPARE(slider.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(&slider, QPoint(24, 181));
        QCOMPARE(slider.hoverZone(), ZoomSlider::Zone::Minus);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&slider, &leave);
        QCOMPARE(slider.hoverZone(), ZoomSlider::Zone::None);
        QCOMPARE(slider.cursor().shape(), Qt::ArrowCursor);
    }

    void wheelOutsideEverySegmentIsLeftToTheParent()
    {
        ZoomSlider slider;
        QWheelEvent wheel(QPointF(24, 100), QPointF(24, 100), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        // A new slider has no segment and so no step to take. The event is left unaccepted, which
        // is what lets Qt offer it to a parent widget.
        QApplication::sendEvent(&slider, &wheel);
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(slider.value(), 0.0);
    }

    void tickBudget_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");
        // Budgets below 2 are raised to 2; from 2 upwards the value is kept.
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("14") << 14 << 14;
    }

    void tickBudget()
    {
        QFETCH(int, written);
        QFETCH(int, read);
        ZoomSlider slider;
        QSignalSpy style(&slider, &ZoomSlider::styleChanged);
        slider.setProperty("maxTicksPerSegment", written);
        QCOMPARE(slider.maxTicksPerSegment(), read);
        QCOMPARE(style.count(), 1);
    }

    void rangeColors_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        // Semicolon, comma and space all separate colours. Reading gives them back in one form:
        // alpha first, joined by a comma and a space.
        QTest::newRow("mixed separators") << "red; #00ff00 ,blue"
                                          << "#ffff0000, #ff00ff00, #ff0000ff";
        QTest::newRow("unknown name") << "red;nosuchcolour  #80102030"
                                      << "#ffff0000, #80102030";
        // The commas and spaces inside split the text into pieces such as "rgba(1" and "4)", none
        // of which is a colour, so nothing is left.
        QTest::newRow("commas inside") << "rgba(1, 2, 3, 4)"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void rangeColors()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        ZoomSlider slider;
        slider.setProperty("rangeColors", written);
        QCOMPARE(slider.rangeColors(), read);
    }

    void valuePropertyWrite()
    {
        ZoomSlider slider;
        slider.setRange(10, 330);
        QSignalSpy values(&slider, &ZoomSlider::valueChanged);
        QSignalSpy zooms(&slider, &ZoomSlider::zoomChanged);
        slider.setProperty("value", 500.0);
        // Clamped to the maximum before it is announced: both signals come once and zoomChanged
        // carries 330, not 500.
        QCOMPARE(slider.value(), 330.0);
        QCOMPARE(zooms.count(), 1);
        QCOMPARE(zooms.first().first().toDouble(), 330.0);
        QCOMPARE(values.count(), 1);
        // Not snapped to the step.
        slider.setProperty("value", 100.4);
        QCOMPARE(slider.value(), 100.4);

        // The minimum property is stored as written, without clamping.
        QSignalSpy minimum(&slider, &ZoomSlider::minimumChanged);
        slider.setProperty("minimum", 200.0);
        // The repeated write must not signal again. The value 100.4 now lies below the minimum of
        // 200 and stays there until setMinimum(150) pulls it up to 150.
        slider.setProperty("minimum", 200.0);
        QCOMPARE(minimum.count(), 1);
        QCOMPARE(slider.value(), 100.4);
        slider.setMinimum(150);
        QCOMPARE(slider.value(), 150.0);
    }

    void directSegmentsStepThroughTheirList()
    {
        ZoomSlider slider;
        ZoomSlider::Segment optical;
        optical.min = 1;
        optical.max = 30;
        optical.step = 1;
        ZoomSlider::Segment digital;
        digital.min = 30.5;
        digital.max = 120;
        digital.mode = ZoomSlider::Direct;
        digital.values = {30.5, 60, 120};
        // Passed with the higher segment first; the slider orders them by range, so index 0 is the
        // one from 1 to 30 and index 1 the one with the list.
        slider.setSegments({digital, optical});
        QCOMPARE(slider.minimum(), 1.0);
        QCOMPARE(slider.maximum(), 120.0);
        QCOMPARE(slider.activeSegment(), 0);
        QSignalSpy segments(&slider, &ZoomSlider::activeSegmentChanged);
        slider.setValue(30);
        // 30 stayed in segment 0 without a segment signal. 70 falls in the second segment but is
        // not in its list, so it lands on 60, the nearest of 30.5, 60 and 120, and the active
        // segment changes once, to 1.
        slider.setValue(70);
        QCOMPARE(slider.value(), 60.0);
        QCOMPARE(segments.count(), 1);
        QCOMPARE(segments.first().first().toInt(), 1);
        QCOMPARE(ZoomSegments::stepValue(60, slider.segments().at(1), +1), 120.0);
        // At the last entry a step up stays put instead of leaving the segment.
        QCOMPARE(ZoomSegments::stepValue(120, slider.segments().at(1), +1), 120.0);
    }
};

QTEST_MAIN(TestZoomSlider)
#include "tst_zoomslider.moc"
