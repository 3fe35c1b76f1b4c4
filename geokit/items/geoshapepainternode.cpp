/*
 * Paints a polygon or a line with the QPainter of the window's renderer. setShape stores the shape
 * and marks the node dirty; render later reads what was stored and draws it under the node's
 * matrix, clip and inherited opacity.
 */
#include "geoshapepainternode.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace geokit {

GeoShapePainterNode::GeoShapePainterNode(QQuickWindow *window)
    : m_window(window)
{
}

GeoShapePainterNode::~GeoShapePainterNode() = default;

void GeoShapePainterNode::setShape(const QPolygonF &outline, bool closed, const QColor &fill, const QColor &lineColor,
                                   qreal lineWidth, const QRectF &bounds)
{
    m_outline = outline;
    m_closed = closed;
    m_fill = fill;
    m_lineColor = lineColor;
    m_lineWidth = lineWidth;
    m_bounds = bounds;
    markDirty(QSGNode::DirtyMaterial);
}

void GeoShapePainterNode::render(const RenderState *state)
{
    auto *painter = static_cast<QPainter *>(
        m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter || m_outline.size() < 2)
        return;
    painter->save();
    const QRegion *clip = state->clipRegion();
    // QPainter maps a clip region through the transform in force, so the clip is set before the
    // node's matrix is.
    if (clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath path;
    path.addPolygon(m_outline);
    if (m_closed) {
        path.closeSubpath();
        if (m_fill.alpha() > 0)
            painter->fillPath(path, m_fill);
    }
    if (m_lineWidth > 0 && m_lineColor.alpha() > 0) {
        QPen pen(m_lineColor, m_lineWidth);
        pen.setJoinStyle(Qt::BevelJoin);
        painter->strokePath(path, pen);
    }
    painter->restore();
}

QSGRenderNode::StateFlags GeoShapePainterNode::changedStates() const
{
    // The save and restore in render undo what it changes on the painter, so there is no state to
    // report.
    return {};
}

QSGRenderNode::RenderingFlags GeoShapePainterNode::flags() const
{
    // This promises that nothing is painted outside rect(), so the bounds given to setShape must
    // leave room for the line's width.
    return BoundedRectRendering;
}

QRectF GeoShapePainterNode::rect() const
{
    return m_bounds;
}

} // namespace geokit
