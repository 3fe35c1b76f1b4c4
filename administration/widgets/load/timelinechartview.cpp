/*
 * Turns mouse input into scrolling and zooming of the chart, and tells its owner through two
 * optional callbacks. A right press starts a pan, moves scroll by the distance since the last
 * move, and the right release ends it.
 */
#include "timelinechartview.h"

#include <QChart>
#include <QMouseEvent>
#include <QWheelEvent>

TimelineChartView::TimelineChartView(QChart *chart, QWidget *parent)
    : QChartView(chart, parent)
{
}

void TimelineChartView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    m_panning = true;
    m_lastPanPos = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    if (onUserInteraction)
        onUserInteraction();
    event->accept();
}

void TimelineChartView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (m_panning && chart()) {
        const QPoint delta = position - m_lastPanPos;
        // Moving the mouse 10 pixels right scrolls the visible range 10 to the left, so the plot
        // moves right with it.
        chart()->scroll(-delta.x(), delta.y());
        m_lastPanPos = position;
        event->accept();
    } else {
        QChartView::mouseMoveEvent(event);
    }
    // Mapped after the scroll, so that the value fits the axes as they now stand.
    if (onCursorMoved && chart() && referenceSeries) {
        const QPointF inChart = chart()->mapFromScene(mapToScene(position));
        onCursorMoved(chart()->mapToValue(inChart, referenceSeries));
    }
}

void TimelineChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_panning && event->button() == Qt::RightButton) {
        m_panning = false;
        unsetCursor();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void TimelineChartView::wheelEvent(QWheelEvent *event)
{
    if (chart()) {
        // The two factors are inverses, so one step in and one step out cancel.
        chart()->zoom(event->angleDelta().y() > 0 ? zoomFactor : 1.0 / zoomFactor);
        if (onUserInteraction)
            onUserInteraction();
    }
    event->accept();
}
