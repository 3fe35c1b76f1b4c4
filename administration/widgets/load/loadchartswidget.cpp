/*
 * Shows system load as rows of title, sparkline and value label: a fixed set described by one
 * table, followed by one row per processor core, added as samples first report them. A sample
 * passes through showSample, which updates the fixed rows and then the cores, both ending in
 * setSparklineValue. The rows sit in a scroll area that trades places with a waiting label;
 * switching between them and clearing the curves are separate calls, so neither implies the other.
 */
#include "loadchartswidget.h"

#include "loadconstants.h"
#include "sparklinewidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// What one fixed row needs to draw itself. The title is the untranslated source text, translated
// when the row is built, and the member pointer picks the reading out of a sample, so one loop can
// serve every row.
struct FixedRow
{
    const char *title;
    QColor color;
    int maxValue;
    const char *unit;
    int decimals;
    double SystemMetrics::*field;
};

// The order here is the order on screen and also the index into m_sparks and m_values. An array
// with fewer entries than fixedRowCount would still compile, leaving rows with a null title and a
// null member pointer.
const std::array<FixedRow, LoadChartsWidget::fixedRowCount> &fixedRows()
{
    static const std::array<FixedRow, LoadChartsWidget::fixedRowCount> rows {{
        {QT_TRANSLATE_NOOP("SystemTabWidget", "CPU load"), QColor(0x6E, 0xC8, 0xD7), 100, "%", 0,
         &SystemMetrics::cpuLoad},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "GPU load"), QColor(0x7E, 0xE0, 0x81), 100, "%", 0,
         &SystemMetrics::gpuLoad},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "CPU temp"), QColor(0xFF, 0xB8, 0x6C), 100, " C", 1,
         &SystemMetrics::cpuTemp},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "GPU temp"), QColor(0xFF, 0x6B, 0x6B), 100, " C", 1,
         &SystemMetrics::gpuTemp},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "RAM usage"), QColor(0x60, 0xA5, 0xFA), 100, "%", 0,
         &SystemMetrics::ramUsage},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "VDD_IN"), QColor(0xF4, 0x72, 0xB6), 20, " W", 2, &SystemMetrics::vddIn},
        {QT_TRANSLATE_NOOP("SystemTabWidget", "VDD_CPU_GPU_CV"), QColor(0xF5, 0x9E, 0x0B), 15, " W", 2,
         &SystemMetrics::vddCpuGpuCv},
    }};
    return rows;
}

// Index of "RAM usage" in the table above; it must move with that entry, or the megabyte text
// lands on another row.
constexpr int ramRow = 4;
const QColor rowGridColor(110, 200, 215, 35);

QLabel *valueLabelFor(const QColor &color)
{
    auto *label = new QLabel(QStringLiteral("--"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(64);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

LoadChartsWidget::LoadChartsWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_waiting = new QLabel(
        LoadConstants::translated(QT_TRANSLATE_NOOP("SystemTabWidget", "Waiting for connection...")));
    m_waiting->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_waiting);

    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // Starts hidden, with the waiting label showing, until setStreaming(true).
    m_scroll->hide();
    layout->addWidget(m_scroll, 3);

    m_container = new QWidget;
    m_container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_container->setStyleSheet(QStringLiteral("background: transparent;"));
    m_grid = new QGridLayout(m_container);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(12);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnMinimumWidth(1, 260);
    m_grid->setSizeConstraint(QLayout::SetMinimumSize);
    m_scroll->setWidget(m_container);

    for (int row = 0; row < fixedRowCount; ++row) {
        const FixedRow &fixed = fixedRows().at(row);
        SparklineWidget *spark = nullptr;
        QLabel *value = nullptr;
        addSparklineRow(row, LoadConstants::translated(fixed.title), &spark, &value, fixed.maxValue, fixed.color);
    }
    followGridHeight();
    resetSparklines();
}

void LoadChartsWidget::setStreaming(bool streaming)
{
    m_waiting->setVisible(!streaming);
    m_scroll->setVisible(streaming);
}

// Asks isHidden rather than isVisible: the latter is also false while the window around this
// widget is not shown, even though streaming was switched on.
bool LoadChartsWidget::streaming() const
{
    return !m_scroll->isHidden();
}

// Appends to the lists whatever the row number, so calls must come in row order, starting at 0,
// for list index and grid row to agree.
void LoadChartsWidget::addSparklineRow(int row, const QString &title, SparklineWidget **spark, QLabel **valueLabel,
                                       int maxValue, const QColor &color)
{
    auto *titleLabel = new QLabel(title);
    *spark = new SparklineWidget(maxValue);
    (*spark)->lineColor = color;
    (*spark)->fillColor = withAlpha(color, 90);
    (*spark)->gridColor = rowGridColor;
    *valueLabel = valueLabelFor(color);
    m_grid->addWidget(titleLabel, row, 0);
    m_grid->addWidget(*spark, row, 1);
    m_grid->addWidget(*valueLabel, row, 2);
    m_titles.append(titleLabel);
    m_sparks.append(*spark);
    m_values.append(*valueLabel);
}

// Only ever adds rows: with four present and a count of six, cores 4 and 5 are created below the
// others. A smaller count removes nothing, so existing curves survive a short sample.
void LoadChartsWidget::ensureCoreSparklines(int count)
{
    if (count <= coreRowCount())
        return;
    for (int i = coreRowCount(); i < count; ++i) {
        const QColor color = LoadConstants::coreColor(i);
        auto *title = new QLabel(LoadConstants::coreName(i));
        auto *spark = new SparklineWidget(100);
        spark->lineColor = color;
        spark->fillColor = withAlpha(color, 80);
        spark->gridColor = rowGridColor;
        QLabel *value = valueLabelFor(color);
        m_grid->addWidget(title, fixedRowCount + i, 0);
        m_grid->addWidget(spark, fixedRowCount + i, 1);
        m_grid->addWidget(value, fixedRowCount + i, 2);
        m_coreTitles.append(title);
        m_coreSparks.append(spark);
        m_coreValues.append(value);
    }
    followGridHeight();
}

// The scroll area resizes the container to its viewport but respects its minimum height. Keeping
// that at the grid's own height makes extra rows scroll instead of being squeezed, so this must
// run after rows are added.
void LoadChartsWidget::followGridHeight()
{
    m_container->setMinimumHeight(m_grid->sizeHint().height());
}

void LoadChartsWidget::setSparklineValue(SparklineWidget *spark, QLabel *valueLabel, double value, int maxValue,
                                         const QString &unit, int decimals)
{
    // A negative value stands for "no reading": it wipes the curve as well as the text.
    if (value < 0) {
        spark->clear();
        valueLabel->setText(QStringLiteral("--"));
        return;
    }
    // Only the curve is clamped to the scale; the label tells the real value. With a maximum of 20
    // and two decimals, 23.456 W is drawn at 20 and written as "23.46 W".
    spark->addValue(std::min(double(maxValue), std::max(0.0, value)));
    valueLabel->setText(QString::number(value, 'f', decimals) + unit);
}

void LoadChartsWidget::showSample(const SystemMetrics &metrics, const QList<double> &cores)
{
    updateSparklines(metrics);
    updateCoreSparklines(cores);
}

void LoadChartsWidget::updateSparklines(const SystemMetrics &metrics)
{
    for (int row = 0; row < fixedRowCount; ++row) {
        const FixedRow &fixed = fixedRows().at(row);
        const double value = metrics.*fixed.field;
        // A missing reading leaves the row's last value and curve in place, unlike the core rows,
        // which are cleared.
        if (value >= 0)
            setSparklineValue(m_sparks.at(row), m_values.at(row), value, fixed.maxValue,
                              QString::fromLatin1(fixed.unit), fixed.decimals);
    }
    // Runs after the loop because it overwrites the plain percentage written there. A usage of
    // 41.6 with 3200 of 7620 MB reads "42% (3200/7620 MB)"; without valid memory figures the plain
    // percentage stays.
    if (metrics.ramUsage >= 0 && metrics.ramUsedMb >= 0 && metrics.ramTotalMb > 0) {
        m_values.at(ramRow)->setText(QStringLiteral("%1% (%2/%3 MB)")
                                         .arg(QString::number(metrics.ramUsage, 'f', 0),
                                              QString::number(metrics.ramUsedMb, 'f', 0),
                                              QString::number(metrics.ramTotalMb, 'f', 0)));
    }
}

void LoadChartsWidget::updateCoreSparklines(const QList<double> &loads)
{
    // An empty list leaves the core rows as they were rather than clearing them.
    if (loads.isEmpty())
        return;
    ensureCoreSparklines(int(loads.size()));
    for (int i = 0; i < coreRowCount(); ++i) {
        // Rows beyond the end of the list get -1 and are cleared: after eight cores, a sample of
        // six blanks rows 6 and 7.
        const double load = i < loads.size() ? loads.at(i) : -1;
        setSparklineValue(m_coreSparks.at(i), m_coreValues.at(i), load, 100, QStringLiteral("%"), 0);
    }
}

// Sends -1 to every row, which empties curves and labels but keeps the core rows themselves. It
// bypasses updateSparklines, which would skip the negative values.
void LoadChartsWidget::resetSparklines()
{
    for (int row = 0; row < fixedRowCount; ++row) {
        const FixedRow &fixed = fixedRows().at(row);
        setSparklineValue(m_sparks.at(row), m_values.at(row), -1, fixed.maxValue, QString::fromLatin1(fixed.unit),
                          fixed.decimals);
    }
    for (int i = 0; i < coreRowCount(); ++i)
        setSparklineValue(m_coreSparks.at(i), m_coreValues.at(i), -1, 100, QStringLiteral("%"), 0);
}
