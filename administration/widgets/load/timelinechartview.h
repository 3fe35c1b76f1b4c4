#pragma once

#include <QChartView>
#include <QPoint>
#include <QPointF>

#include <functional>

class QAbstractSeries;

// The load timeline's chart view: the right button pans (the plot follows
// the mouse), the wheel zooms in and out by 1.2, the left button draws the
// zoom rubber band, and every mouse move reports the chart value under the
// mouse in the axes of the reference series.
class TimelineChartView : public QChartView
{
public:
    static constexpr double zoomFactor = 1.2;

    explicit TimelineChartView(QChart *chart, QWidget *parent = nullptr);

    // Called on a right-button press and on each wheel zoom.
    std::function<void()> onUserInteraction;
    // Called with the chart value under the mouse on each mouse move.
    std::function<void(const QPointF &)> onCursorMoved;
    // The series whose axes map positions to values.
    QAbstractSeries *referenceSeries = nullptr;

    bool panning() const { return m_panning; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_panning = false;
    QPoint m_lastPanPos;
};
