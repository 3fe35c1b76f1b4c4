// The load timeline, driven as the operator drives it: xdotool plays the
// mouse and the wheel through the XTEST extension of the test's own X server,
// so the events come the way a hand makes them.
#include <administration/widgets/load/loadreport.h>
#include <administration/widgets/load/loadtimelinewidget.h>
#include <administration/widgets/load/timelinechartview.h>

#include "recordedload.h"
#include "xpointer.h"

#include <screenshotpath.h>

#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTest>
#include <QValueAxis>

namespace {

// Presses BUTTON at FROM, moves to TO in steps and lets go there.
bool drag(int button, QPoint from, QPoint to)
{
    const QString which = QString::number(button);
    if (!XPointer::moveTo(from) || !XPointer::xdotool({QStringLiteral("mousedown"), which}))
        return false;
    const QPoint delta = to - from;
    const int steps = 6;
    for (int step = 1; step <= steps; ++step) {
        if (!XPointer::moveTo(from + delta * step / steps))
            return false;
    }
    return XPointer::xdotool({QStringLiteral("mouseup"), which});
}

// X's wheel: buttons 4 and 5 turn it up and down, 6 and 7 sideways.
bool wheel(QPoint at, int button)
{
    return XPointer::moveTo(at) && XPointer::xdotool({QStringLiteral("click"), QString::number(button)});
}

struct Range
{
    double min;
    double max;
};

Range rangeOf(const QValueAxis *axis)
{
    return {axis->min(), axis->max()};
}

bool near(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

} // namespace

class TestLoadTimeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void followWindow_data();
    void followWindow();
    void historyIsTrimmed();
    void floodStaysBounded();
    void missingFiguresAddNoPoint();
    void coreSeriesAppear();
    void rightDragPansAndStopsFollowing();
    void rubberBandKeepsFollowing();
    void wheelZooms_data();
    void wheelZooms();
    void hoverReadsTheTime();
    void hiddenSeriesSurviveAReset();

private:
    // A sample of every figure at SECONDS after the clock's start.
    void sampleAt(double seconds, const QString &line = {});
    QPoint centre() const;
    bool driven();

    std::unique_ptr<LoadTimelineWidget> m_timeline;
    qint64 m_nowMs = 0;
};

void TestLoadTimeline::init()
{
    m_timeline = std::make_unique<LoadTimelineWidget>();
    m_nowMs = 50000;
    m_timeline->setClock([this] { return m_nowMs; });
    m_timeline->resize(1200, 560);
    m_timeline->move(0, 0);
}

void TestLoadTimeline::cleanup()
{
    m_timeline.reset();
}

void TestLoadTimeline::sampleAt(double seconds, const QString &line)
{
    static const QStringList recorded = recordedLoadLines();
    static int next = 0;
    const QString text = line.isEmpty() ? recorded.at(next++ % 4) : line;
    m_nowMs = 50000 + qRound64(seconds * 1000);
    m_timeline->appendTimeline(LoadReport::parseMetrics(text), LoadReport::cpuCoreLoads(text));
}

QPoint TestLoadTimeline::centre() const
{
    TimelineChartView *view = m_timeline->view();
    const QRectF plot = m_timeline->chart()->plotArea();
    const QPoint inView = view->mapFromScene(m_timeline->chart()->mapToScene(plot.center()));
    return view->viewport()->mapToGlobal(inView);
}

bool TestLoadTimeline::driven()
{
    if (!XPointer::available())
        return false;
    // The pointer comes in from outside, as a hand brings it: a window
    // mapped under a pointer that stays put gets no motion until it leaves.
    if (!XPointer::moveTo(QPoint(1500, 1000)))
        return false;
    m_timeline->show();
    return QTest::qWaitForWindowExposed(m_timeline.get());
}

void TestLoadTimeline::followWindow_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("ticks");
    QTest::newRow("just started") << 0.4 << 0.0 << 0.4 << 2;
    QTest::newRow("growing") << 4.2 << 0.0 << 4.2 << 5;
    QTest::newRow("full window") << 10.0 << 0.0 << 10.0 << 11;
    QTest::newRow("sliding") << 30.0 << 20.0 << 30.0 << 11;
}

void TestLoadTimeline::followWindow()
{
    QFETCH(double, t);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, ticks);

    QCOMPARE(m_timeline->timeAxis()->min(), 0.0);
    QCOMPARE(m_timeline->timeAxis()->max(), 10.0);
    // The clock starts at the first sample, wherever the machine's is.
    m_nowMs = 777000;
    m_timeline->appendTimeline(LoadReport::parseMetrics(QStringLiteral("GR3D_FREQ 5%")), {});
    m_nowMs += qRound64(t * 1000);
    m_timeline->appendTimeline(LoadReport::parseMetrics(QStringLiteral("GR3D_FREQ 6%")), {});
    QVERIFY(near(m_timeline->timeAxis()->min(), min));
    QVERIFY(near(m_timeline->timeAxis()->max(), max));
    QCOMPARE(m_timeline->timeAxis()->tickCount(), ticks);
    QCOMPARE(m_timeline->nowLabel()->text(), QStringLiteral("Now: %1 s").arg(QString::number(t, 'f', 1)));
    QCOMPARE(m_timeline->allSeries().at(1)->at(0).x(), 0.0);
}

void TestLoadTimeline::historyIsTrimmed()
{
    for (int s = 0; s <= 400; ++s)
        sampleAt(s);
    for (QLineSeries *series : m_timeline->allSeries()) {
        if (series->count() == 0)
            continue;
        QVERIFY2(series->at(0).x() >= 100.0, qPrintable(series->name()));
        QVERIFY(series->count() <= 301);
    }
    QCOMPARE(m_timeline->allSeries().at(0)->count(), 301);
}

void TestLoadTimeline::floodStaysBounded()
{
    // A peer that sends lines as fast as it can: whatever the clock says,
    // no series grows past its bound, and the newest points are the ones kept.
    for (int i = 0; i < 2 * LoadTimelineWidget::maxPointsPerSeries; ++i)
        sampleAt(i / 1000.0);
    for (QLineSeries *series : m_timeline->allSeries())
        QVERIFY(series->count() <= LoadTimelineWidget::maxPointsPerSeries);
    QLineSeries *cpu = m_timeline->allSeries().at(0);
    QCOMPARE(cpu->count(), LoadTimelineWidget::maxPointsPerSeries);
    QVERIFY(near(cpu->at(cpu->count() - 1).x(), (2 * LoadTimelineWidget::maxPointsPerSeries - 1) / 1000.0));
}

void TestLoadTimeline::missingFiguresAddNoPoint()
{
    sampleAt(0);
    sampleAt(1, QStringLiteral("GR3D_FREQ 40% CPU@999.0C"));
    const QList<QLineSeries *> &series = m_timeline->allSeries();
    QCOMPARE(series.at(0)->name(), QStringLiteral("CPU avg"));
    QCOMPARE(series.at(1)->count(), 2); // GPU load
    QCOMPARE(series.at(3)->count(), 1); // CPU temp: the garbled figure is no point
    QCOMPARE(series.at(5)->count(), 1); // VDD_IN
}

void TestLoadTimeline::coreSeriesAppear()
{
    sampleAt(0, QStringLiteral("CPU [12%@1190,off]"));
    QCOMPARE(m_timeline->coreSeries().size(), 2);
    sampleAt(1, QStringLiteral("CPU [12%@1190,off,5%@1190,7%@1190]"));
    const QList<QLineSeries *> &cores = m_timeline->coreSeries();
    QCOMPARE(cores.size(), 4);
    QCOMPARE(cores.at(3)->name(), QStringLiteral("CPU3"));
    QCOMPARE(cores.at(0)->count(), 2);
    QCOMPARE(cores.at(1)->count(), 0);
    QCOMPARE(cores.at(2)->count(), 1);
    QCOMPARE(m_timeline->allSeries().size(), 7 + 4);
    QVERIFY(m_timeline->checkBoxFor(cores.at(3)));
    QCOMPARE(m_timeline->checkBoxFor(cores.at(3))->text(), QStringLiteral("CPU3"));
}

void TestLoadTimeline::rightDragPansAndStopsFollowing()
{
    if (!driven())
        QSKIP("xdotool is not installed");
    for (int s = 0; s <= 30; ++s)
        sampleAt(s);
    QVERIFY(m_timeline->followLive()->isChecked());
    const Range before = rangeOf(m_timeline->timeAxis());

    // Dragged to the right, the plot follows the mouse: earlier times show.
    const QPoint from = centre();
    QVERIFY(drag(3, from, from + QPoint(200, 0)));
    QTRY_VERIFY(!m_timeline->followLive()->isChecked());
    QTRY_VERIFY(m_timeline->timeAxis()->min() < before.min - 1);
    QTRY_VERIFY(!m_timeline->view()->panning());
    const Range panned = rangeOf(m_timeline->timeAxis());
    QVERIFY(near(panned.max - panned.min, 10));

    // Free: new samples leave the axis where the operator put it.
    sampleAt(31);
    QVERIFY(near(m_timeline->timeAxis()->min(), panned.min));
    m_timeline->followLive()->setChecked(true);
    QVERIFY(near(m_timeline->timeAxis()->min(), 21));
    QVERIFY(near(m_timeline->timeAxis()->max(), 31));
}

void TestLoadTimeline::rubberBandKeepsFollowing()
{
    if (!driven())
        QSKIP("xdotool is not installed");
    for (int s = 0; s <= 30; ++s)
        sampleAt(s);
    const Range percent = rangeOf(m_timeline->percentAxis());
    const QPoint c = centre();
    QVERIFY(drag(1, c - QPoint(100, 60), c + QPoint(100, 60)));
    QTRY_VERIFY(m_timeline->percentAxis()->max() - m_timeline->percentAxis()->min() < percent.max - percent.min - 1);
    QVERIFY(m_timeline->followLive()->isChecked());
    const Range zoomed = rangeOf(m_timeline->percentAxis());

    // The next sample takes the time axis back to the newest ten seconds;
    // the value axes keep their zoom.
    sampleAt(32);
    QVERIFY(near(m_timeline->timeAxis()->min(), 22));
    QVERIFY(near(m_timeline->timeAxis()->max(), 32));
    QVERIFY(near(m_timeline->percentAxis()->min(), zoomed.min));
    QVERIFY(near(m_timeline->percentAxis()->max(), zoomed.max));
}

void TestLoadTimeline::wheelZooms_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("factor");
    QTest::newRow("up zooms in") << 4 << 1 / TimelineChartView::zoomFactor;
    QTest::newRow("down zooms out") << 5 << TimelineChartView::zoomFactor;
    QTest::newRow("sideways zooms out") << 6 << TimelineChartView::zoomFactor;
}

void TestLoadTimeline::wheelZooms()
{
    QFETCH(int, button);
    QFETCH(double, factor);
    if (!driven())
        QSKIP("xdotool is not installed");
    for (int s = 0; s <= 30; ++s)
        sampleAt(s);
    QVERIFY(wheel(centre(), button));
    QTRY_VERIFY(!m_timeline->followLive()->isChecked());
    const Range after = rangeOf(m_timeline->timeAxis());
    QVERIFY2(qAbs((after.max - after.min) - 10 * factor) < 0.05,
             qPrintable(QStringLiteral("%1 to %2").arg(after.min).arg(after.max)));
    // The read-out goes on after the wheel.
    QVERIFY(XPointer::moveTo(centre() + QPoint(40, 0)));
    QTRY_VERIFY2(m_timeline->cursorLabel()->text() != QStringLiteral("Cursor: --"),
                 qPrintable(m_timeline->cursorLabel()->text()));
}

void TestLoadTimeline::hoverReadsTheTime()
{
    if (!driven())
        QSKIP("xdotool is not installed");
    for (int s = 0; s <= 30; ++s)
        sampleAt(s);
    QCOMPARE(m_timeline->cursorLabel()->text(), QStringLiteral("Cursor: --"));
    // The middle of the plot is 25 s while following 20 to 30 s; a pixel
    // is about a hundredth of a second here.
    // A window just mapped may miss the first motions while it settles
    // under the pointer, so the hand keeps moving a pixel to and fro.
    static const QRegularExpression reading(QStringLiteral("^Cursor: (\\d+\\.\\d) s$"));
    int moves = 0;
    const bool read = QTest::qWaitFor(
        [&] {
            return reading.match(m_timeline->cursorLabel()->text()).hasMatch()
                   || !XPointer::moveTo(centre() + QPoint(++moves % 2, 0));
        },
        10000);
    QVERIFY2(read && reading.match(m_timeline->cursorLabel()->text()).hasMatch(),
             qPrintable(m_timeline->cursorLabel()->text()));
    const double at = reading.match(m_timeline->cursorLabel()->text()).captured(1).toDouble();
    QVERIFY2(qAbs(at - 25.0) <= 0.2, qPrintable(m_timeline->cursorLabel()->text()));
    QVERIFY(m_timeline->followLive()->isChecked());

    QVERIFY(m_timeline->grab().save(screenshotPath(QStringLiteral("load-timeline.png"))));
}

void TestLoadTimeline::hiddenSeriesSurviveAReset()
{
    for (int s = 0; s <= 30; ++s)
        sampleAt(s);
    QLineSeries *gpuTemp = m_timeline->allSeries().at(4);
    QCOMPARE(gpuTemp->name(), QStringLiteral("GPU temp"));
    m_timeline->checkBoxFor(gpuTemp)->setChecked(false);
    QVERIFY(!gpuTemp->isVisible());
    QVERIFY(m_timeline->allSeries().at(3)->isVisible());
    m_timeline->followLive()->setChecked(false);

    m_timeline->resetTimeline();
    QVERIFY(!m_timeline->checkBoxFor(gpuTemp)->isChecked());
    QVERIFY(!gpuTemp->isVisible());
    QVERIFY(m_timeline->followLive()->isChecked());
    for (QLineSeries *series : m_timeline->allSeries())
        QCOMPARE(series->count(), 0);
    QCOMPARE(m_timeline->timeAxis()->min(), 0.0);
    QCOMPARE(m_timeline->timeAxis()->max(), 10.0);
    QCOMPARE(m_timeline->nowLabel()->text(), QStringLiteral("Now: --"));
    QCOMPARE(m_timeline->cursorLabel()->text(), QStringLiteral("Cursor: --"));
    QCOMPARE(m_timeline->coreSeries().size(), 4);

    // The clock starts again at the next sample.
    m_nowMs += 123456;
    m_timeline->appendTimeline(LoadReport::parseMetrics(QStringLiteral("GR3D_FREQ 6%")), {});
    QCOMPARE(m_timeline->nowLabel()->text(), QStringLiteral("Now: 0.0 s"));
}

QTEST_MAIN(TestLoadTimeline)
#include "tst_loadtimeline.moc"
