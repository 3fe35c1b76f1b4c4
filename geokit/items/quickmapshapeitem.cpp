/*
 * Turns an outline of coordinates into a drawn shape in steps. updateMapGeometry() remakes the
 * points, in item pixels, when the outline, line width or zoom level has changed, and otherwise
 * only moves and turns the item. updatePaintNode() then makes triangles of the points, or hands
 * them to a painter node under the software renderer. m_outlineChanged and m_pointsChanged carry
 * the pending work between the steps, so panning or turning the map remakes neither points nor
 * triangles.
 */
#include "quickmapshapeitem.h"

#include "geoshapepainternode.h"
#include "geoshaperotation.h"
#include "geoshapetessellator.h"
#include "quickmaplineproperties.h"
#include <geokit/mapping/geoprojection.h>
#include <geokit/quick/quickmap.h>

#include <QJSValue>
#include <QPolygonF>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace geokit {

namespace {

// The shape for the geometry-based renderers: fill below, outline above,
// each vertex coloured with its colour at the vertex's coverage.
class ShapeGeometryNode : public QSGNode
{
public:
    struct Part
    {
        QSGGeometryNode node;
        // One entry per vertex, kept so that setColor() can colour the vertices again without the
        // mesh.
        QList<float> coverage;
        QColor color;
    };

    ShapeGeometryNode()
    {
        for (Part *part : {&fill, &line}) {
            auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
            geometry->setDrawingMode(QSGGeometry::DrawTriangles);
            part->node.setGeometry(geometry);
            part->node.setFlag(QSGNode::OwnsGeometry);
            part->node.setMaterial(new QSGVertexColorMaterial);
            part->node.setFlag(QSGNode::OwnsMaterial);
            // Members, not heap nodes: the parent must not delete them.
            part->node.setFlag(QSGNode::OwnedByParent, false);
            appendChildNode(&part->node);
        }
    }
    // Unlinks the parts while they are still alive: as members they are destroyed before the base
    // node is.
    ~ShapeGeometryNode() override { removeAllChildNodes(); }

    static void setMesh(Part &part, const GeoShapeTessellator::Mesh &mesh, const QColor &color)
    {
        QSGGeometry *geometry = part.node.geometry();
        geometry->allocate(int(mesh.points.size()));
        QSGGeometry::ColoredPoint2D *vertices = geometry->vertexDataAsColoredPoint2D();
        for (qsizetype i = 0; i < mesh.points.size(); ++i)
            vertices[i].x = float(mesh.points.at(i).x()), vertices[i].y = float(mesh.points.at(i).y());
        part.coverage = mesh.coverage;
        // The new vertices have no colour yet. Forgetting the old one keeps setColor() from
        // returning early when the shape's valid colour is the same as before.
        part.color = QColor();
        setColor(part, color);
    }

    static void setColor(Part &part, const QColor &color)
    {
        if (part.color == color)
            return;
        part.color = color;
        // Premultiplied, as the material blends.
        const float r = color.redF(), g = color.greenF(), b = color.blueF(), a = color.alphaF();
        QSGGeometry::ColoredPoint2D *vertices = part.node.geometry()->vertexDataAsColoredPoint2D();
        for (qsizetype i = 0; i < part.coverage.size(); ++i) {
            // Opaque red at coverage 0.25 gives alpha 0.25, stored as r = 64 and a = 64.
            const float alpha = a * part.coverage.at(i);
            vertices[i].r = uchar(std::lround(r * alpha * 255));
            vertices[i].g = uchar(std::lround(g * alpha * 255));
            vertices[i].b = uchar(std::lround(b * alpha * 255));
            vertices[i].a = uchar(std::lround(alpha * 255));
        }
        part.node.markDirty(QSGNode::DirtyGeometry);
    }

    Part fill;
    Part line;
};

// Takes a coordinate, a JavaScript value (unwrapped and tried again), a map, or whatever Qt can
// convert. Anything else gives an invalid coordinate.
QGeoCoordinate coordinateOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QGeoCoordinate>())
        return value.value<QGeoCoordinate>();
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return coordinateOf(value.value<QJSValue>().toVariant());
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        bool latOk = false;
        bool lonOk = false;
        const double latitude = map.value(QStringLiteral("latitude")).toDouble(&latOk);
        const double longitude = map.value(QStringLiteral("longitude")).toDouble(&lonOk);
        // Both numbers are needed: a map with a latitude alone gives an invalid coordinate.
        if (!latOk || !lonOk)
            return {};
        if (map.contains(QStringLiteral("altitude")))
            return QGeoCoordinate(latitude, longitude, map.value(QStringLiteral("altitude")).toDouble());
        return QGeoCoordinate(latitude, longitude);
    }
    if (value.canConvert<QGeoCoordinate>())
        return value.value<QGeoCoordinate>();
    return {};
}

} // namespace

// The geometry zoom starts as NaN, which differs from every zoom level, so the first pass with a
// map makes the geometry.
QuickMapShapeItem::QuickMapShapeItem(bool closed, QQuickItem *parent)
    : QuickMapItemBase(parent)
    , m_closed(closed)
    , m_line(new QuickMapLineProperties(this))
    , m_rotation(new GeoShapeRotation(this))
    , m_geometryZoom(qQNaN())
{
    setFlag(ItemHasContents, true);
    m_rotation->appendToItem(this);
    // The width shapes both the margin and the triangles, so it counts as an outline change; a
    // colour needs only a repaint.
    connect(m_line, &QuickMapLineProperties::widthChanged, this, &QuickMapShapeItem::outlineChanged);
    connect(m_line, &QuickMapLineProperties::colorChanged, this, &QQuickItem::update);
}

QuickMapShapeItem::~QuickMapShapeItem() = default;

// Keeps an entry for each element, invalid where it is no coordinate; makeGeometry() leaves those
// out later.
QList<QGeoCoordinate> QuickMapShapeItem::coordinatesOf(const QVariantList &path)
{
    QList<QGeoCoordinate> coordinates;
    coordinates.reserve(path.size());
    for (const QVariant &value : path)
        coordinates.append(coordinateOf(value));
    return coordinates;
}

QVariantList QuickMapShapeItem::variantsOf(const QList<QGeoCoordinate> &path)
{
    QVariantList list;
    list.reserve(path.size());
    for (const QGeoCoordinate &coordinate : path)
        list.append(QVariant::fromValue(coordinate));
    return list;
}

// Returns whether the colour changed, so that a subclass knows whether to emit its own signal.
bool QuickMapShapeItem::setFillColor(const QColor &color)
{
    if (m_fillColor == color)
        return false;
    m_fillColor = color;
    update();
    return true;
}

// Only marks the work, so several changes before the next polish cost one remake.
void QuickMapShapeItem::outlineChanged()
{
    m_outlineChanged = true;
    polish();
}

void QuickMapShapeItem::updateMapGeometry()
{
    QuickMap *map = quickMap();
    if (!map) {
        m_points.clear();
        m_pointsChanged = true;
        // Makes sure that the geometry is made again once there is a map.
        m_geometryZoom = qQNaN();
        setSize(QSizeF(0, 0));
        update();
        return;
    }
    if (m_outlineChanged || map->zoomLevel() != m_geometryZoom) {
        m_outlineChanged = false;
        makeGeometry(map->zoomLevel());
    }
    // Runs even when the points were kept, as the map's centre or bearing may have changed.
    if (!m_points.isEmpty())
        place(*map);
}

void QuickMapShapeItem::makeGeometry(double zoomLevel)
{
    m_geometryZoom = zoomLevel;
    m_points.clear();
    // Set before the early return below, so that the old triangles go when too few points are
    // left.
    m_pointsChanged = true;
    update();
    QList<QGeoCoordinate> coordinates;
    for (const QGeoCoordinate &coordinate : outline()) {
        if (coordinate.isValid())
            coordinates.append(coordinate);
    }
    if (coordinates.size() < (m_closed ? 3 : 2)) {
        setSize(QSizeF(0, 0));
        return;
    }

    // Each point is taken on the copy of the world nearest to the one
    // before.
    QList<QPointF> mercator;
    mercator.reserve(coordinates.size());
    QPointF low;
    QPointF high;
    for (const QGeoCoordinate &coordinate : std::as_const(coordinates)) {
        QPointF m = GeoProjection::coordinateToMercator(coordinate);
        // One world is 1 wide here. From longitude 170 to -170 x falls by about 0.944, which
        // rounds to -1, so 1 is added and the edge crosses the date line the short way.
        if (!mercator.isEmpty())
            m.rx() -= std::round(m.x() - mercator.last().x());
        // The first point starts the bounds, as (0, 0) need not lie within the outline.
        low = mercator.isEmpty() ? m : QPointF(std::min(low.x(), m.x()), std::min(low.y(), m.y()));
        high = mercator.isEmpty() ? m : QPointF(std::max(high.x(), m.x()), std::max(high.y(), m.y()));
        mercator.append(m);
    }
    // Room for the line and its smooth edge.
    const double scale = GeoProjection::worldSize(zoomLevel);
    // A width of 4 gives a margin of 4, half the line and 2 more; a negative width counts as 0.
    m_margin = std::max(0.0, m_line->width()) / 2.0 + 2.0;
    m_origin = low;
    m_middleX = (low.x() + high.x()) / 2.0;
    // Points are measured from the shape's own low corner, not the world's, which keeps them small
    // for the float vertices at high zoom levels.
    m_points.reserve(mercator.size());
    for (const QPointF &m : std::as_const(mercator))
        m_points.append((m - low) * scale + QPointF(m_margin, m_margin));
    setSize(QSizeF((high.x() - low.x()) * scale + 2 * m_margin, (high.y() - low.y()) * scale + 2 * m_margin));
}

void QuickMapShapeItem::place(const QuickMap &map)
{
    // The whole shape on the copy of the world nearest to the centre.
    const GeoProjection &projection = map.projection();
    // With the centre at x 0.95 and the shape's middle at 0.05 the shift is 1, which puts the
    // shape at 1.05. Only the position takes the shift; the points stay as they are.
    const double shift = std::round(projection.centerMercator().x() - m_middleX);
    const QPointF origin = projection.mercatorToItemPosition(QPointF(m_origin.x() + shift, m_origin.y()), false);
    // The item turns about its top-left corner, which lies a margin away
    // from the outline's north-west corner along the turned axes.
    const double angle = -map.bearing();
    const double turn = qDegreesToRadians(angle);
    // This is (m_margin, m_margin) turned by the angle: a margin of 4 gives (4, 4) at 0 degrees
    // and (-4, 4) at 90.
    const QPointF margin(m_margin * (std::cos(turn) - std::sin(turn)), m_margin * (std::sin(turn) + std::cos(turn)));
    m_rotation->setAngle(angle);
    setPosition(origin - margin);
}

// Qt calls this while the GUI thread is blocked, so the members can be read without a lock. The
// casts of oldNode rely on the window keeping the same kind of renderer.
QSGNode *QuickMapShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const QColor fill = m_closed ? m_fillColor : QColor(Qt::transparent);
    const QColor lineColor = m_line->color();
    const double lineWidth = m_line->width();

    if (software) {
        auto *node = static_cast<GeoShapePainterNode *>(oldNode);
        if (!node)
            node = new GeoShapePainterNode(window());
        // The painter node is given the whole shape each time, whatever m_pointsChanged says.
        node->setShape(QPolygonF(m_points), m_closed, fill, lineColor, lineWidth, boundingRect());
        return node;
    }

    auto *node = static_cast<ShapeGeometryNode *>(oldNode);
    if (!node) {
        node = new ShapeGeometryNode;
        // A new node has no vertices, so it needs its mesh even if the points have not changed
        // since the last one.
        m_pointsChanged = true;
    }
    // Triangles are made again only when the points moved; a colour change
    // only colours them again.
    if (m_pointsChanged) {
        m_pointsChanged = false;
        ShapeGeometryNode::setMesh(
            node->fill, m_closed ? GeoShapeTessellator::smoothFill(m_points) : GeoShapeTessellator::Mesh(), fill);
        ShapeGeometryNode::setMesh(node->line, GeoShapeTessellator::smoothStroke(m_points, lineWidth, m_closed),
                                   lineColor);
    } else {
        // Returns at once when the colour is the same, so a repaint for the other part's sake
        // costs nothing here.
        ShapeGeometryNode::setColor(node->fill, fill);
        ShapeGeometryNode::setColor(node->line, lineColor);
    }
    return node;
}

} // namespace geokit
