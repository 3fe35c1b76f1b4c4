#include <gamepad/overlay/overlaylines.h>

#include "overlaygeometry.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

#ifdef ORVANTA_HOST_OVERLAY
namespace HostOverlay {
#endif

OverlayLines::OverlayLines(QWidget *parent)
    : QWidget(parent)
{
    // Nothing clears the layer: where neither the picture nor a line is
    // drawn, whatever lies beneath shows through.
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_AlwaysStackOnTop, true);
    setAttribute(Qt::WA_MouseTracking, true);
}

void OverlayLines::setBackgroundPixmap(const QPixmap &pixmap)
{
    m_backgroundPixmap = pixmap;
    update();
    Q_EMIT backgroundPixmapChanged();
}

void OverlayLines::setBackgroundScaleMode(BackgroundScaleMode mode)
{
    if (mode == m_backgroundScaleMode)
        return;
    m_backgroundScaleMode = mode;
    update();
    Q_EMIT backgroundScaleModeChanged();
}

#ifndef ORVANTA_HOST_OVERLAY
int OverlayLines::addLine(QWidget *from, QWidget *to, double sideBias, int dropOffset, const QColor &color,
                          double penWidth)
{
    const int id = m_nextLineId++;
    watch(from);
    watch(to);
    m_lines.append({id, from, to, sideBias, dropOffset, color, penWidth});
    update();
    return id;
}

void OverlayLines::removeLine(int id)
{
    const auto found = std::find_if(m_lines.cbegin(), m_lines.cend(),
                                    [id](const OverlayLine &line) { return line.id == id; });
    if (found == m_lines.cend())
        return;
    const QPointer<QWidget> from = found->from;
    const QPointer<QWidget> to = found->to;
    m_lines.erase(found);
    for (QWidget *widget : {from.data(), to.data()}) {
        removeLinesOf(widget);
        // A widget whose only line this was has nothing left to follow.
        if (widget && !isUsed(widget))
            widget->removeEventFilter(this);
    }
    update();
}

void OverlayLines::clearLines()
{
    for (const OverlayLine &line : std::as_const(m_lines)) {
        if (line.from)
            line.from->removeEventFilter(this);
        if (line.to)
            line.to->removeEventFilter(this);
    }
    m_lines.clear();
    update();
}

#endif

bool OverlayLines::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
        update();
        break;
    case QEvent::Destroy:
        // Sent from the widget's destructor while the guarded pointers still
        // hold it, so its lines can still be found.
        removeLinesOf(qobject_cast<QWidget *>(watched));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayLines::removeLinesOf(QWidget *widget)
{
    if (!widget)
        return;
    const qsizetype erased = m_lines.removeIf(
        [widget](const OverlayLine &line) { return line.from.data() == widget || line.to.data() == widget; });
    if (erased == 0)
        return;
    if (!isUsed(widget))
        widget->removeEventFilter(this);
    update();
}

bool OverlayLines::isUsed(const QWidget *widget) const
{
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [widget](const OverlayLine &line) {
        return line.from.data() == widget || line.to.data() == widget;
    });
}

#ifndef ORVANTA_HOST_OVERLAY
void OverlayLines::watch(QWidget *widget)
{
    if (!widget)
        return;
    // Removed first, so that a widget shared by several lines is filtered once.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
}

#endif

void OverlayLines::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintBackground(painter);
    for (const OverlayLine &line : std::as_const(m_lines))
        paintLine(painter, line);
}

void OverlayLines::paintBackground(QPainter &painter) const
{
    if (m_backgroundPixmap.isNull())
        return;
    const QRect target = OverlayGeometry::contentRect(m_backgroundPixmap.size(), m_backgroundScaleMode, size());
    switch (m_backgroundScaleMode) {
    case Stretch:
    case Contain:
        painter.drawPixmap(target, m_backgroundPixmap);
        break;
    case Cover:
        // A smooth copy at the covering size, its overflow clipped by the
        // widget.
        painter.drawPixmap(target.topLeft(),
                           m_backgroundPixmap.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        break;
    case Center:
        painter.drawPixmap(target.topLeft(), m_backgroundPixmap);
        break;
    }
}

void OverlayLines::paintLine(QPainter &painter, const OverlayLine &line) const
{
    // Points are mapped through the parent chain: a line between widgets
    // that are not inside the overlay would land anywhere, and one whose
    // start is gone or hidden has nowhere to start from.
    const QWidget *to = line.to;
    const QWidget *from = line.from;
    if (!to || !to->isVisible() || !isAncestorOf(to))
        return;
    if (!from || !from->isVisible() || !isAncestorOf(from))
        return;

    const QRect fromRect = from->rect();
    const QPoint start = anchor(from, QPoint(fromRect.center().x(), fromRect.bottom()), line.dropOffset);
    const int bottom = to->rect().bottom();
    const QPoint left = anchor(to, QPoint(0, bottom), line.dropOffset);
    const QPoint right = anchor(to, QPoint(to->width() - 1, bottom), line.dropOffset);

    // The nearer end of the bottom edge first; from above the edge itself,
    // the sign of the bias decides.
    const bool leftFirst = start.x() <= right.x() && (start.x() < left.x() || line.sideBias < 0);
    const QPoint nearEnd = leftFirst ? left : right;
    const QPoint farEnd = leftFirst ? right : left;

    painter.setPen(
        QPen(QBrush(line.color, Qt::SolidPattern), line.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(start, nearEnd);
    painter.drawLine(nearEnd, farEnd);
}

QPoint OverlayLines::anchor(const QWidget *widget, QPoint point, int dropOffset) const
{
    return widget->mapTo(this, point) + QPoint(0, dropOffset);
}

#ifdef ORVANTA_HOST_OVERLAY
} // namespace HostOverlay
#endif
