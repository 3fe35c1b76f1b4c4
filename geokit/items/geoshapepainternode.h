#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QSGRenderNode>

QT_BEGIN_NAMESPACE
class QQuickWindow;
QT_END_NAMESPACE

namespace geokit {

// A map shape for the software renderer, which draws no geometry nodes: the
// outline is painted with the renderer's own painter.
class GeoShapePainterNode : public QSGRenderNode
{
public:
    explicit GeoShapePainterNode(QQuickWindow *window);
    ~GeoShapePainterNode() override;

    void setShape(const QPolygonF &outline, bool closed, const QColor &fill, const QColor &lineColor, qreal lineWidth,
                  const QRectF &bounds);

    void render(const RenderState *state) override;
    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    QRectF rect() const override;

private:
    QQuickWindow *m_window;
    QPolygonF m_outline;
    bool m_closed = true;
    QColor m_fill;
    QColor m_lineColor;
    qreal m_lineWidth = 0;
    QRectF m_bounds;
};

} // namespace geokit
