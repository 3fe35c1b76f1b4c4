/*
 * Turns tegrastats text into labels, core rows and sparkline values of a LoadChartsWidget and
 * checks them, then renders sparklines and looks at their pixels. Most tests hand one report line
 * to show(), so parser and widget run together with no terminal between them. The last test takes
 * the live path: a pane on a simulated board feeds a LoadStream, whose started signal clears the
 * rows and whose sample signal fills them. A figure that is absent or refused leaves its row
 * alone, while a core without a load shows "--".
 */
#include <administration/terminalpane.h>
#include <administration/widgets/load/loadchartswidget.h>
#include <administration/widgets/load/loadreport.h>
#include <administration/widgets/load/loadstream.h>
#include <administration/widgets/load/sparklinewidget.h>

#include "onboardshell.h"

#include "recordedload.h"

#include <screenshotpath.h>

#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Both arguments are parsed from the same line, so the fixed rows and the core rows describe one
// moment. The core list holds -1 for a core that is off, which keeps the later cores at their own
// index.
void show(LoadChartsWidget &charts, const QString &line)
{
    charts.showSample(LoadReport::parseMetrics(line), LoadReport::cpuCoreLoads(line));
}

// The grab renders the widget even if it was never shown. One fixed format lets two pictures be
// compared directly and read pixel by pixel.
QImage pictureOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// How far apart two colours are, channel by channel.
int distance(QColor a, QColor b)
{
    // Runs from 0 for equal colours to 765 for black against white; alpha does not count.
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

} // namespace

// The load rows: their labels and sparklines per sample, the sparkline's
// drawing, and the rows fed by tegrastats through a real terminal pane.
class TestLoadCharts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowValues_data();
    void rowValues();
    void coreRowsGrowAndStay();
    void missingFiguresKeepTheirRows();
    void resetClearsEveryRow();
    void sparklineKeepsItsCapacity();
    void sparklineDrawing_data();
    void sparklineDrawing();
    void recordedStreamThroughATerminalPane();

private:
    // Started only by the terminal pane test, so the other tests run where no shell can be had.
    OnboardShell m_shell;
};

void TestLoadCharts::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_loadcharts"));
}

void TestLoadCharts::rowValues_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    // Kept apart from the label because the two can differ: the label rounds the figure, the curve
    // limits it to its plot.
    QTest::addColumn<double>("drawn");

    // The core that is off does not count: (12 + 5 + 7) / 3 = 8, not 24 / 4 = 6.
    QTest::newRow("cpu mean of the cores on") << orinReportLine << 0 << "8%" << 8.0;
    QTest::newRow("gpu") << orinReportLine << 1 << "31%" << 31.0;
    QTest::newRow("cpu temperature") << orinReportLine << 2 << "45.5 C" << 45.5;
    QTest::newRow("gpu temperature") << orinReportLine << 3 << "43.2 C" << 43.2;
    // 2345 / 7620 is 30.77...%, rounded to 31% in the label but kept unrounded in the curve.
    QTest::newRow("ram with its megabytes") << orinReportLine << 4 << "31% (2345/7620 MB)" << 2345.0 / 7620.0 * 100;
    QTest::newRow("input rail") << orinReportLine << 5 << "5.12 W" << 5.123;
    QTest::newRow("cpu gpu rail") << orinReportLine << 6 << "1.20 W" << 1.204;
    // The label tells the true 105.5 while the curve stores 100, the top of its plot.
    QTest::newRow("hot, drawn at the top") << QStringLiteral("CPU@105.5C") << 2 << "105.5 C" << 100.0;
    // 23456 mW is labelled as 23.46 W and drawn at 20, where this rail's plot ends.
    QTest::newRow("rail above its plot") << QStringLiteral("VDD_IN 23456mW/5000mW") << 5 << "23.46 W" << 20.0;
}

void TestLoadCharts::rowValues()
{
    QFETCH(QString, line);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(double, drawn);

    LoadChartsWidget charts;
    show(charts, line);
    QCOMPARE(charts.valueLabel(row)->text(), label);
    // The size is checked first because constLast() needs at least one value.
    QCOMPARE(charts.sparkline(row)->values().size(), 1);
    QVERIFY(qAbs(charts.sparkline(row)->values().constLast() - drawn) < 1e-9);
}

void TestLoadCharts::coreRowsGrowAndStay()
{
    LoadChartsWidget charts;
    QCOMPARE(charts.coreRowCount(), 0);
    show(charts, orinReportLine);
    QCOMPARE(charts.coreRowCount(), 4);
    const QStringList titles {"CPU0", "CPU1", "CPU2", "CPU3"};
    const QStringList values {"12%", "--", "5%", "7%"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(charts.coreTitleLabel(i)->text(), titles.at(i));
        QCOMPARE(charts.coreValueLabel(i)->text(), values.at(i));
    }
    // A core that is off gets a row but no point, so its curve stays empty instead of dropping to
    // zero.
    QVERIFY(charts.coreSparkline(1)->values().isEmpty());
    QCOMPARE(charts.coreValueLabel(2)->styleSheet(), QStringLiteral("color: #ffb86c;"));

    // Fewer cores later: the higher rows are cleared but stay on screen.
    show(charts, QStringLiteral("CPU [30%@1190,40%@1190]"));
    QCOMPARE(charts.coreRowCount(), 4);
    QCOMPARE(charts.coreValueLabel(0)->text(), QStringLiteral("30%"));
    QCOMPARE(charts.coreValueLabel(1)->text(), QStringLiteral("40%"));
    QCOMPARE(charts.coreValueLabel(2)->text(), QStringLiteral("--"));
    QVERIFY(charts.coreSparkline(3)->values().isEmpty());
    // The second report is appended to the first one's curve; a change in the number of cores does
    // not restart it.
    QCOMPARE(charts.coreSparkline(0)->values(), QList<double>({12, 30}));
}

void TestLoadCharts::missingFiguresKeepTheirRows()
{
    // A report without a figure, or with one no board gives, leaves that
    // row drawn and labelled as it was; one without a CPU group leaves the
    // core rows alone.
    LoadChartsWidget charts;
    show(charts, orinReportLine);
    // Only the GPU load is usable here. The parser turns 999.0 C into -1, the same as a figure
    // that is absent, so the CPU temperature must keep its 45.5 from the first line.
    show(charts, QStringLiteral("GR3D_FREQ 50% CPU@999.0C"));
    QCOMPARE(charts.valueLabel(1)->text(), QStringLiteral("50%"));
    QCOMPARE(charts.valueLabel(2)->text(), QStringLiteral("45.5 C"));
    // Still one value: the refused figure is neither plotted nor replaced by a repeat of the last
    // one.
    QCOMPARE(charts.sparkline(2)->values(), QList<double>({45.5}));
    QCOMPARE(charts.valueLabel(4)->text(), QStringLiteral("31% (2345/7620 MB)"));
    QCOMPARE(charts.coreValueLabel(0)->text(), QStringLiteral("12%"));
    QCOMPARE(charts.coreSparkline(0)->values().size(), 1);
}

void TestLoadCharts::resetClearsEveryRow()
{
    LoadChartsWidget charts;
    QVERIFY(!charts.streaming());
    for (int row = 0; row < LoadChartsWidget::fixedRowCount; ++row)
        QCOMPARE(charts.valueLabel(row)->text(), QStringLiteral("--"));
    show(charts, orinReportLine);
    charts.setStreaming(true);
    QVERIFY(charts.streaming());
    charts.resetSparklines();
    for (int row = 0; row < LoadChartsWidget::fixedRowCount; ++row) {
        QCOMPARE(charts.valueLabel(row)->text(), QStringLiteral("--"));
        QVERIFY(charts.sparkline(row)->values().isEmpty());
    }
    // A reset empties the core rows without removing them, so the layout does not jump when a
    // stream starts again.
    QCOMPARE(charts.coreRowCount(), 4);
    QCOMPARE(charts.coreValueLabel(0)->text(), QStringLiteral("--"));
}

void TestLoadCharts::sparklineKeepsItsCapacity()
{
    SparklineWidget spark(100);
    QCOMPARE(spark.minimumHeight(), 160);
    QCOMPARE(spark.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spark.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The loop includes its upper end and so adds one value too many: 0 to 120 go in, 0 is pushed
    // out, and 1 to 120 remain.
    for (int i = 0; i <= SparklineWidget::defaultCapacity; ++i)
        spark.addValue(i);
    QCOMPARE(spark.values().size(), SparklineWidget::defaultCapacity);
    QCOMPARE(spark.values().constFirst(), 1.0);
    QCOMPARE(spark.values().constLast(), 120.0);
}

void TestLoadCharts::sparklineDrawing_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<double>>("values");
    // Where the newest value must appear; a negative x means that nothing may be drawn. On a scale
    // of 100, the value 50 lies at y = 154 - 148 x 0.5 = 80.
    QTest::addColumn<QPoint>("dot");

    // Plot area of a 200 x 160 sparkline: x 10 to 190, y 6 to 154.
    QTest::newRow("one value: a dot at the left edge") << 200 << QList<double> {50} << QPoint(10, 80);
    QTest::newRow("newest at the right edge") << 200 << QList<double> {10, 20, 100} << QPoint(189, 6);
    // -5 would fall below the plot, so it is held at the bottom, one pixel inside the edge at 154.
    QTest::newRow("negative drawn at the bottom") << 200 << QList<double> {40, -5} << QPoint(189, 153);
    // With margins of 10 on both sides, a width of 20 leaves no plot to draw in.
    QTest::newRow("too narrow: frame only") << 20 << QList<double> {50, 60} << QPoint(-1, -1);
}

void TestLoadCharts::sparklineDrawing()
{
    QFETCH(int, width);
    QFETCH(QList<double>, values);
    QFETCH(QPoint, dot);

    // Same size and scale but no values, so any difference between the two pictures comes from the
    // curve.
    SparklineWidget empty(100);
    SparklineWidget spark(100);
    for (SparklineWidget *w : {&empty, &spark})
        w->resize(width, 160);
    for (double value : values)
        spark.addValue(value);
    const QImage drawn = pictureOf(spark);
    const QImage frameOnly = pictureOf(empty);
    if (dot.x() < 0) {
        QCOMPARE(drawn, frameOnly);
        return;
    }
    QVERIFY(drawn != frameOnly);
    // The limit of 60 leaves room for a line colour blended with its background at the edges.
    QVERIFY2(distance(drawn.pixelColor(dot), spark.lineColor) < 60,
             qPrintable(drawn.pixelColor(dot).name(QColor::HexArgb)));
    // Nothing drawn left of the plot beside the dot.
    QVERIFY(distance(drawn.pixelColor(4, 80), frameOnly.pixelColor(4, 80)) < 10);
}

void TestLoadCharts::recordedStreamThroughATerminalPane()
{
    // Only a shell that reports itself unavailable skips the test. Any other failed start goes on
    // to the next check and fails there with its error text.
    if (!m_shell.session() && !m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));

    const QStringList recorded = recordedLoadLines();
    QVERIFY(recorded.size() >= 6);
    // The present state is read and one key added, so the rest of it is handed back as it was.
    QJsonObject state = m_shell.sim().stubState();
    state.insert(QStringLiteral("tegrastats"),
                 QJsonObject {{QStringLiteral("lines"), QJsonArray::fromStringList(recorded)}});
    QVERIFY(m_shell.sim().setStubState(state));

    TerminalPane *pane = m_shell.connectedPane();
    QVERIFY(pane);
    LoadChartsWidget charts;
    charts.resize(1000, 1400);
    LoadStream stream;
    QList<SystemMetrics> samples;
    // Connected before attach(), because started comes out during that call when the pane is
    // already connected; the check of streaming() below does not wait for it.
    connect(&stream, &LoadStream::started, &charts, [&] {
        charts.resetSparklines();
        charts.setStreaming(true);
    });
    connect(&stream, &LoadStream::sample, &charts, [&](const SystemMetrics &m, const QList<double> &cores) {
        samples.append(m);
        charts.showSample(m, cores);
    });
    stream.attach(pane);
    charts.show();
    QVERIFY(charts.streaming());

    // Twice round the recording: the command's echo, the prompt and the
    // line cut short give no sample; the garbled temperature gives none.
    QTRY_VERIFY_WITH_TIMEOUT(samples.size() >= 10, 30000);
    const QList<QJsonObject> calls = m_shell.sim().toolCalls(QStringLiteral("tegrastats"));
    // One call in all: the command is typed once and runs on, rather than once per sample.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).value(QStringLiteral("argv")).toArray(), QJsonArray({"--interval", "200"}));
    const QList<double> cycle {31, 44, 62, 12, 27};
    // The first sample seen may be any of the five, so its place is looked up. Starting at 62, the
    // next ones must be 12, 27, 31 and 44.
    const int start = int(cycle.indexOf(samples.at(0).gpuLoad));
    QVERIFY(start >= 0);
    for (int i = 0; i < samples.size(); ++i) {
        QCOMPARE(samples.at(i).gpuLoad, cycle.at((start + i) % cycle.size()));
        QVERIFY(samples.at(i).cpuTemp < 100);
    }
    QCOMPARE(charts.coreRowCount(), 4);
    QCOMPARE(charts.coreValueLabel(1)->text(), QStringLiteral("--"));
    QCOMPARE(charts.titleLabel(6)->text(), QStringLiteral("VDD_CPU_GPU_CV"));
    QVERIFY(charts.sparkline(1)->values().size() >= 10);
    QVERIFY(pictureOf(charts).save(screenshotPath(QStringLiteral("load-charts.png"))));

    // Detached, the pane's output goes on but reaches the rows no more.
    stream.detach();
    const qsizetype seen = samples.size();
    QSignalSpy output(pane, &TerminalPane::output);
    // Waiting for more output shows that the pane is still talking, so an unchanged sample count
    // is due to the detach and not to silence.
    QTRY_VERIFY_WITH_TIMEOUT(output.size() >= 5, 20000);
    QCOMPARE(samples.size(), seen);
    // Ctrl+C, since tegrastats would otherwise keep running in the shell.
    pane->sendInput(QStringLiteral("\x03"));
}

QTEST_MAIN(TestLoadCharts)
#include "tst_loadcharts.moc"
