#pragma once

#include "systemmetrics.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QScrollArea;
class SparklineWidget;

// The load area of the system tab: one sparkline row with its value per
// figure of the load report (CPU and GPU load, their temperatures, RAM, two
// power rails), then one row per CPU core, added as cores appear. Until the
// stream runs it shows "Waiting for connection..." instead.
class LoadChartsWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fixedRowCount = 7;

    explicit LoadChartsWidget(QWidget *parent = nullptr);

    // Shows the rows (true) or the waiting label (false).
    void setStreaming(bool streaming);
    bool streaming() const;

    // One sample: the figures it gives move their rows, the others stay.
    void showSample(const SystemMetrics &metrics, const QList<double> &cores);
    void updateSparklines(const SystemMetrics &metrics);
    void updateCoreSparklines(const QList<double> &loads);
    // Every row cleared, labels back to "--".
    void resetSparklines();

    SparklineWidget *sparkline(int row) const { return m_sparks.at(row); }
    QLabel *valueLabel(int row) const { return m_values.at(row); }
    QLabel *titleLabel(int row) const { return m_titles.at(row); }
    int coreRowCount() const { return int(m_coreSparks.size()); }
    SparklineWidget *coreSparkline(int core) const { return m_coreSparks.at(core); }
    QLabel *coreValueLabel(int core) const { return m_coreValues.at(core); }
    QLabel *coreTitleLabel(int core) const { return m_coreTitles.at(core); }

private:
    void addSparklineRow(int row, const QString &title, SparklineWidget **spark, QLabel **valueLabel, int maxValue,
                         const QColor &color);
    void ensureCoreSparklines(int count);
    static void setSparklineValue(SparklineWidget *spark, QLabel *valueLabel, double value, int maxValue,
                                  const QString &unit, int decimals);
    void followGridHeight();

    QLabel *m_waiting = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_container = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<QLabel *> m_titles;
    QList<SparklineWidget *> m_sparks;
    QList<QLabel *> m_values;
    QList<QLabel *> m_coreTitles;
    QList<SparklineWidget *> m_coreSparks;
    QList<QLabel *> m_coreValues;
};
