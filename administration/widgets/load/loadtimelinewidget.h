#pragma once

#include "systemmetrics.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QChart;
class QCheckBox;
class QLabel;
class QLineSeries;
class QValueAxis;
class QVBoxLayout;
class TimelineChartView;

// The load timeline of the system tab: the last five minutes of load samples
// on one chart with a time axis and three value axes (percent, degrees,
// watts). It follows the newest ten seconds until the operator pans or
// zooms with the wheel; a check box per series shows or hides it.
class LoadTimelineWidget : public QWidget
{
    Q_OBJECT

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    static constexpr double followWindow = 10.0;
    static constexpr double keptHistory = 300.0;
    // Points kept per series whatever the clock says: five minutes at five
    // reports a second, twice over, so a peer that floods lines cannot grow
    // the chart without end.
    static constexpr int maxPointsPerSeries = 3000;

    explicit LoadTimelineWidget(QWidget *parent = nullptr);

    // Replaces the clock the samples are timed by (tests play time).
    void setClock(Clock clock);

    void appendTimeline(const SystemMetrics &metrics, const QList<double> &cores);
    void resetTimeline();

    TimelineChartView *view() const { return m_view; }
    QChart *chart() const { return m_chart; }
    QValueAxis *timeAxis() const { return m_timeAxis; }
    QValueAxis *percentAxis() const { return m_percentAxis; }
    QCheckBox *followLive() const { return m_follow; }
    QLabel *nowLabel() const { return m_now; }
    QLabel *cursorLabel() const { return m_cursor; }
    const QList<QLineSeries *> &allSeries() const { return m_allSeries; }
    const QList<QLineSeries *> &coreSeries() const { return m_coreSeries; }
    QCheckBox *checkBoxFor(const QLineSeries *series) const;

private:
    void buildChart();
    void buildControls(QWidget *panel);
    void addTimelineSeries(const QString &name, const QColor &color, QValueAxis *valueAxis, QLineSeries **out);
    void addCheckBox(QLineSeries *series);
    void ensureCoreSeries(int count);
    void followAt(double t);
    void trim(double t);
    std::optional<double> elapsedSeconds() const;

    QElapsedTimer m_timer;
    Clock m_clock;
    std::optional<qint64> m_startMs;

    QChart *m_chart = nullptr;
    TimelineChartView *m_view = nullptr;
    QValueAxis *m_timeAxis = nullptr;
    QValueAxis *m_percentAxis = nullptr;
    QValueAxis *m_temperatureAxis = nullptr;
    QValueAxis *m_powerAxis = nullptr;
    QList<QLineSeries *> m_fixedSeries;
    QList<QLineSeries *> m_allSeries;
    QList<QLineSeries *> m_coreSeries;
    QHash<QCheckBox *, QLineSeries *> m_checks;
    QVBoxLayout *m_checkLayout = nullptr;
    QLabel *m_now = nullptr;
    QLabel *m_cursor = nullptr;
    QCheckBox *m_follow = nullptr;
};
