/*
 * Draws load samples as lines over time, with check boxes to hide each line and a window that
 * follows the newest sample. The constructor builds the axes and the control panel first, since
 * the series added after them attach to those axes and put their boxes in that panel.
 * appendTimeline then times each sample from the first one, adds its points, trims old ones and
 * moves the window if following is on. resetTimeline empties the lines but keeps the series and
 * their boxes, and the next sample becomes time zero.
 */
#include "loadtimelinewidget.h"

#include "loadconstants.h"
#include "timelinechartview.h"

#include <QChart>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace {

enum class ValueAxis { Percent, Temperature, Power };

// Describes one series that exists from the start: its untranslated name, its line colour, the
// value axis it is read against and the metric it plots.
struct FixedSeries
{
    const char *name;
    QColor color;
    ValueAxis axis;
    // A pointer to member lets one loop read every metric, so a new row needs no code of its own
    // in appendTimeline.
    double SystemMetrics::*field;
};

// The order of the rows is binding: the constructor creates m_fixedSeries in it, and
// appendTimeline pairs series i with row i. The array size must match the number of rows.
const std::array<FixedSeries, 7> &fixedSeries()
{
    static const std::array<FixedSeries, 7> rows {{
        {QT_TRANSLATE_NOOP("SystemTabWidget", "CPU avg"), QColor(0x6E, 0xC8, 0xD7), ValueAxis::Percent,
         &SystemMetrics::cpuLoad},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "GPU load"), QColor(0x7E, 0xE0, 0x81), ValueAxis::Percent,
         &SystemMetrics::gpuLoad},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "RAM usage"), QColor(0x60, 0xA5, 0xFA), ValueAxis::Percent,
         &SystemMetrics::ramUsage},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "CPU temp"), QColor(0xFF, 0xB8, 0x6C), ValueAxis::Temperature,
         &SystemMetrics::cpuTemp},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "GPU temp"), QColor(0xFF, 0x6B, 0x6B), ValueAxis::Temperature,
         &SystemMetrics::gpuTemp},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "VDD_IN"), QColor(0xF4, 0x72, 0xB6), ValueAxis::Power,
         &SystemMetrics::vddIn},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "VDD_CPU_GPU_CV"), QColor(0xF5, 0x9E, 0x0B), ValueAxis::Power,
         &SystemMetrics::vddCpuGpuCv},
    }};
    return rows;
}

const QString panelStyle = QStringLiteral(
    "QWidget#systemTimelineControls { background: rgba(18, 28, 38, 210); border: 1px solid rgba(110, 200, 215, 60); "
    "border-radius: 12px; }"
    "QLabel#systemTimelineTitle { color: #A6DCE6; font-weight: 600; font-size: 12px; }"
    "QLabel { color: #E8F0F5; }"
    "QScrollArea { background: transparent; }"
    "QScrollArea::viewport { background: transparent; }"
    "QWidget#systemTimelineChecks { background: transparent; }"
    "QCheckBox { color: #E8F0F5; spacing: 10px; padding: 4px 2px; background: transparent; }"
    "QCheckBox:hover { color: #FFFFFF; }"
    "QCheckBox::indicator { width: 18px; height: 18px; border-radius: 5px; border: 1px solid rgba(110, 200, 215, "
    "140); background: rgba(12, 20, 28, 220); }"
    "QCheckBox::indicator:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7BE2F0, stop:1 "
    "#2E93A5); border-color: #7BE2F0; }");

// Makes an axis from 0 to max without an owner; the chart takes ownership when buildChart adds it.
// An empty format leaves the default labels.
QValueAxis *makeAxis(double max, int ticks, const QString &format, const QColor &labels)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, max);
    axis->setTickCount(ticks);
    if (!format.isEmpty())
        axis->setLabelFormat(format);
    axis->setLabelsColor(labels);
    return axis;
}

QString nowText()
{
    return LoadConstants::translated(QT_TRANSLATE_NOOP("SystemTabWidget", "Now: --"));
}

QString cursorText()
{
    return LoadConstants::translated(QT_TRANSLATE_NOOP("SystemTabWidget", "Cursor: --"));
}

} // namespace

LoadTimelineWidget::LoadTimelineWidget(QWidget *parent)
    : QWidget(parent)
{
    m_timer.start();
    // The default clock reads the widget's own timer; setClock can replace it, so times are taken
    // through m_clock and not from the timer directly.
    m_clock = [this] { return m_timer.elapsed(); };

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Must run before the series are added, because it creates the chart and the axes they attach
    // to.
    buildChart();
    layout->addWidget(m_view, 1);
    auto *panel = new QWidget;
    // Creates m_checkLayout, which addCheckBox needs for each series added below.
    buildControls(panel);
    layout->addWidget(panel, 0);

    QLineSeries *series = nullptr;
    for (const FixedSeries &row : fixedSeries()) {
        QValueAxis *axis = row.axis == ValueAxis::Percent       ? m_percentAxis
                           : row.axis == ValueAxis::Temperature ? m_temperatureAxis
                                                                : m_powerAxis;
        addTimelineSeries(LoadConstants::translated(row.name), row.color, axis, &series);
        m_fixedSeries.append(series);
    }

    m_view->referenceSeries = m_fixedSeries.constFirst();
    // Unchecking the box stops appendTimeline from moving the time axis, so the range the user
    // chose stays while points keep arriving.
    m_view->onUserInteraction = [this] { m_follow->setChecked(false); };
    m_view->onCursorMoved = [this](const QPointF &p) {
        m_cursor->setText(LoadConstants::translated(QT_TRANSLATE_NOOP("SystemTabWidget", "Cursor: %1 s"))
                              .arg(QString::number(p.x(), 'f', 1)));
    };
}

void LoadTimelineWidget::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // Start and current time must come from the same clock, so the start is dropped and the next
    // sample sets it anew.
    m_startMs.reset();
}

void LoadTimelineWidget::buildChart()
{
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundRoundness(10);
    m_chart->setBackgroundBrush(QColor(15, 23, 32, 190));
    m_chart->setPlotAreaBackgroundVisible(true);
    m_chart->setPlotAreaBackgroundBrush(QColor(12, 18, 25, 190));
    m_chart->setMargins(QMargins(12, 12, 12, 12));

    const QColor axisLabels(0xA6, 0xDC, 0xE6);
    // One tick more than there are seconds puts a tick on each second: a window of 10 s gets 11.
    m_timeAxis = makeAxis(followWindow, int(followWindow) + 1, QStringLiteral("%.1f s"), axisLabels);
    m_timeAxis->setMinorTickCount(4);
    m_timeAxis->setGridLineColor(QColor(110, 200, 215, 60));
    m_timeAxis->setMinorGridLineColor(QColor(110, 200, 215, 25));
    // Ticks count both ends, so 6 over 0 to 100 fall every 20 %; likewise 7 over 120 fall every 20
    // degrees and 5 over 20 every 5 W.
    m_percentAxis = makeAxis(100, 6, QString(), axisLabels);
    m_percentAxis->setMinorTickCount(1);
    m_percentAxis->setGridLineColor(QColor(110, 200, 215, 40));
    m_percentAxis->setMinorGridLineColor(QColor(110, 200, 215, 20));
    m_temperatureAxis = makeAxis(120, 7, QStringLiteral("%.0f C"), QColor(0xFF, 0xB8, 0x6C));
    m_powerAxis = makeAxis(20, 5, QStringLiteral("%.1f W"), QColor(0xF5, 0x9E, 0x0B));
    // Only the percent axis draws horizontal grid lines; three grids with different steps would
    // overlap and be unreadable.
    for (QValueAxis *axis : {m_temperatureAxis, m_powerAxis}) {
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
    }
    // Axes have to belong to the chart before a series can attach to them.
    m_chart->addAxis(m_timeAxis, Qt::AlignBottom);
    m_chart->addAxis(m_percentAxis, Qt::AlignLeft);
    m_chart->addAxis(m_temperatureAxis, Qt::AlignRight);
    m_chart->addAxis(m_powerAxis, Qt::AlignRight);

    m_view = new TimelineChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setRubberBand(QChartView::RectangleRubberBand);
    m_view->setDragMode(QGraphicsView::NoDrag);
    m_view->setMouseTracking(true);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_view->setStyleSheet(QStringLiteral("background: transparent;"));
}

void LoadTimelineWidget::buildControls(QWidget *panel)
{
    panel->setObjectName(QStringLiteral("systemTimelineControls"));
    panel->setMinimumWidth(220);
    panel->setMaximumWidth(320);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(panelStyle);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);

    auto *title = new QLabel(LoadConstants::translated(QT_TRANSLATE_NOOP("SystemTabWidget", "Series")));
    title->setObjectName(QStringLiteral("systemTimelineTitle"));
    layout->addWidget(title);
    m_now = new QLabel(nowText());
    layout->addWidget(m_now);
    m_cursor = new QLabel(cursorText());
    layout->addWidget(m_cursor);
    m_follow = new QCheckBox(LoadConstants::translated(QT_TRANSLATE_NOOP("SystemTabWidget", "Follow live")));
    m_follow->setChecked(true);
    // Turning the box on moves the window to the present at once instead of at the next sample.
    // Turning it off, or on before any sample, leaves the axis as it is.
    connect(m_follow, &QCheckBox::toggled, this, [this](bool on) {
        if (const std::optional<double> t = elapsedSeconds(); on && t)
            followAt(*t);
    });
    layout->addWidget(m_follow);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *checks = new QWidget;
    checks->setObjectName(QStringLiteral("systemTimelineChecks"));
    m_checkLayout = new QVBoxLayout(checks);
    m_checkLayout->setContentsMargins(0, 0, 0, 0);
    m_checkLayout->setSpacing(4);
    // The stretch stays the last item and pushes the boxes to the top; addCheckBox counts on it
    // being there.
    m_checkLayout->addStretch();
    scroll->setWidget(checks);
    layout->addWidget(scroll, 1);
}

void LoadTimelineWidget::addTimelineSeries(const QString &name, const QColor &color, QValueAxis *valueAxis,
                                           QLineSeries **out)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(color, 2.0));
    // The series must be in the chart before its axes are attached; the chart also takes ownership
    // of it.
    m_chart->addSeries(series);
    series->attachAxis(m_timeAxis);
    series->attachAxis(valueAxis);
    m_allSeries.append(series);
    addCheckBox(series);
    *out = series;
}

void LoadTimelineWidget::addCheckBox(QLineSeries *series)
{
    auto *box = new QCheckBox(series->name());
    box->setChecked(true);
    // Inserts just before the closing stretch, so boxes appear in the order their series were
    // created.
    m_checkLayout->insertWidget(m_checkLayout->count() - 1, box);
    m_checks.insert(box, series);
    // Unchecking only hides the line. Its points are still added and trimmed, so checking it again
    // shows the history without a gap.
    connect(box, &QCheckBox::toggled, series, &QLineSeries::setVisible);
}

QCheckBox *LoadTimelineWidget::checkBoxFor(const QLineSeries *series) const
{
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
        if (it.value() == series)
            return it.key();
    }
    return nullptr;
}

// Only ever adds series, starting at the first core without one: with 4 present, a count of 6
// creates cores 4 and 5. A smaller count removes nothing, so a core's index stays valid.
void LoadTimelineWidget::ensureCoreSeries(int count)
{
    for (int i = int(m_coreSeries.size()); i < count; ++i) {
        auto *series = new QLineSeries;
        series->setName(LoadConstants::coreName(i));
        series->setPen(QPen(LoadConstants::coreColor(i), 1.6));
        m_chart->addSeries(series);
        series->attachAxis(m_timeAxis);
        series->attachAxis(m_percentAxis);
        m_allSeries.append(series);
        m_coreSeries.append(series);
        addCheckBox(series);
    }
}

std::optional<double> LoadTimelineWidget::elapsedSeconds() const
{
    // No start means no sample since construction, the last reset or a clock change; callers must
    // handle the empty result.
    if (!m_startMs)
        return std::nullopt;
    return double(m_clock() - *m_startMs) / 1000.0;
}

void LoadTimelineWidget::appendTimeline(const SystemMetrics &metrics, const QList<double> &cores)
{
    // The first sample defines time zero, so it is plotted at 0 s however long the widget has
    // existed.
    if (!m_startMs)
        m_startMs = m_clock();
    const double t = *elapsedSeconds();
    m_now->setText(
        LoadConstants::translated(QT_TRANSLATE_NOOP("SystemTabWidget", "Now: %1 s")).arg(QString::number(t, 'f', 1)));

    for (int i = 0; i < m_fixedSeries.size(); ++i) {
        const double value = metrics.*(fixedSeries().at(i).field);
        // A missing figure adds no point instead of a false zero; the line then runs straight
        // between the neighbouring readings.
        if (value >= 0)
            m_fixedSeries.at(i)->append(t, value);
    }
    if (!cores.isEmpty()) {
        ensureCoreSeries(int(cores.size()));
        for (int i = 0; i < cores.size() && i < m_coreSeries.size(); ++i) {
            if (cores.at(i) >= 0)
                m_coreSeries.at(i)->append(t, cores.at(i));
        }
    }
    // Runs on each sample and over all series, so lines whose figure is no longer reported lose
    // their old points too.
    trim(t);
    if (m_follow->isChecked())
        followAt(t);
}

void LoadTimelineWidget::trim(double t)
{
    // With 300 s kept, a sample at 310 s removes points before 10 s; until 300 s have passed the
    // cutoff stays 0.
    const double cutoff = std::max(0.0, t - keptHistory);
    for (QLineSeries *series : std::as_const(m_allSeries)) {
        const int count = series->count();
        int old = 0;
        // Points are appended in time order, so the old ones all sit at the front and the scan can
        // stop at the first recent one.
        while (old < count && series->at(old).x() < cutoff)
            ++old;
        // Whichever limit removes more wins: with 3200 points of which 50 are too old, 200 go. The
        // result is negative for a short series without old points only before the maximum with
        // old, which is at least 0.
        old = std::max(old, count - maxPointsPerSeries);
        if (old > 0)
            series->removePoints(0, old);
    }
}

void LoadTimelineWidget::followAt(double t)
{
    // The window starts at 0 until it is full: at 4 s it shows 0 to 4, at 25 s it shows 15 to 25.
    const double from = std::max(0.0, t - followWindow);
    m_timeAxis->setRange(from, t);
    const double span = t - from;
    // The first sample has no span, so the tick count is left alone. Later it gives about one tick
    // per second: 4 s gives 5 ticks, and 0.2 s would give 1 but is raised to 2, the fewest an axis
    // can have.
    if (span > 0)
        m_timeAxis->setTickCount(std::clamp(int(span + 0.5) + 1, 2, 21));
}

void LoadTimelineWidget::resetTimeline()
{
    // Must come before the follow box is checked: its handler would otherwise still find a start
    // time and move the axis to the old stream's time.
    m_startMs.reset();
    m_now->setText(nowText());
    m_cursor->setText(cursorText());
    m_follow->setChecked(true);
    for (QLineSeries *series : std::as_const(m_allSeries))
        series->clear();
    m_timeAxis->setRange(0, followWindow);
}
