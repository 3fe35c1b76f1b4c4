/*
 * Projects an outline of coordinates to item pixels and paints it through the scene graph.
 * updateMapGeometry() runs first: it fills m_points, relative to the item's top left corner,
 * places the item around them and raises m_pointsChanged. updatePaintNode() then hands the points
 * to a painter node under the software renderer, or turns them into triangles for the others and
 * lowers the flag. A change of colour alone skips the projection and the triangles.
 */
#include "quickmapshapeitem.h"

#include "geoprojection.h"
#include "geoshapepainternode.h"
#include "geoshapetessellator.h"
#include "quickmap.h"
#include "quickmaplineproperties.h"

#include <QJSValue>
#include <QPolygonF>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>

#include <cmath>

namespace geokit {

namespace {

// The shape for the geometry-based renderers: fill below, outline above.
class ShapeGeometryNode : public QSGNode
{
public:
    ShapeGeometryNode()
    {
        for (QSGGeometryNode *node : {&fill, &line}) {
            auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
            geometry->setDrawingMode(QSGGeometry::DrawTriangles);
            node->setGeometry(geometry);
            node->setFlag(QSGNode::OwnsGeometry);
            node->setMaterial(new QSGFlatColorMaterial);
            node->setFlag(QSGNode::OwnsMaterial);
            // Members, not heap nodes: the parent must not delete them.
            node->setFlag(QSGNode::OwnedByParent, false);
            appendChildNode(node);
        }
    }
    // Detaches the two members while this node is still whole; they are destroyed right after this
    // body, before the QSGNode base.
    ~ShapeGeometryNode() override
    {
        removeAllChildNodes();
    }

    // Expects three points per triangle; an empty list leaves the node with nothing to draw.
    static void setTriangles(QSGGeometryNode &node, const QList<QPointF> &triangles, const QColor &color)
    {
        QSGGeometry *geometry = node.geometry();
        // allocate() does not keep the old vertices, so every one is written again below.
        geometry->allocate(int(triangles.size()));
        QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
        for (qsizetype i = 0; i < triangles.size(); ++i)
            vertices[i].set(float(triangles.at(i).x()), float(triangles.at(i).y()));
        node.markDirty(QSGNode::DirtyGeometry);
        auto *material = static_cast<QSGFlatColorMaterial *>(node.material());
        if (material->color() != color) {
            material->setColor(color);
            node.markDirty(QSGNode::DirtyMaterial);
        }
    }

    QSGGeometryNode fill;
    QSGGeometryNode line;
};

// Turns one path element into a coordinate by trying its exact type first and a general conversion
// last; whatever fits nothing gives an invalid coordinate.
QGeoCoordinate coordinateOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QGeoCoordinate>())
        return value.value<QGeoCoordinate>();
    // A script value is unwrapped and tried again, so a JavaScript object literal ends up in the
    // map branch below.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return coordinateOf(value.value<QJSValue>().toVariant());
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        bool latOk = false;
        bool lonOk = false;
        const double latitude = map.value(QStringLiteral("latitude")).toDouble(&latOk);
        const double longitude = map.value(QStringLiteral("longitude")).toDouble(&lonOk);
        // A missing key fails the conversion just as a text that is not a number does, so half a
        // position is never taken as 0.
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

QuickMapShapeItem::QuickMapShapeItem(bool closed, QQuickItem *parent)
    : QuickMapItemBase(parent)
    , m_closed(closed)
    , m_line(new QuickMapLineProperties(this))
{
    setFlag(ItemHasContents, true);
    // The width is part of the item's bounds and needs the geometry again, while a colour only
    // needs a repaint.
    connect(m_line, &QuickMapLineProperties::widthChanged, this, &QQuickItem::polish);
    connect(m_line, &QuickMapLineProperties::colorChanged, this, &QQuickItem::update);
}

QuickMapShapeItem::~QuickMapShapeItem() = default;

QList<QGeoCoordinate> QuickMapShapeItem::coordinatesOf(const QVariantList &path)
{
    QList<QGeoCoordinate> coordinates;
    coordinates.reserve(path.size());
    // Unreadable elements keep their place as invalid coordinates, so the list stays as long as
    // the path given.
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

bool QuickMapShapeItem::setFillColor(const QColor &color)
{
    if (m_fillColor == color)
        return false;
    m_fillColor = color;
    update();
    return true;
}

void QuickMapShapeItem::updateMapGeometry()
{
    // Emptied before the early return below, so an outline that became too short also vanishes
    // from the screen.
    m_points.clear();
    m_pointsChanged = true;
    update();
    QuickMap *map = quickMap();
    QList<QGeoCoordinate> coordinates;
    if (map) {
        for (const QGeoCoordinate &coordinate : outline()) {
            if (coordinate.isValid())
                coordinates.append(coordinate);
        }
    }
    // A closed shape needs three valid points to have an area, an open one two to have a length.
    if (coordinates.size() < (m_closed ? 3 : 2)) {
        setSize(QSizeF(0, 0));
        return;
    }

    // Each point is taken on the copy of the world nearest to the one
    // before, then the whole shape on the copy nearest to the centre.
    QList<QPointF> mercator;
    mercator.reserve(coordinates.size());
    double minX = 0;
    double maxX = 0;
    for (const QGeoCoordinate &coordinate : std::as_const(coordinates)) {
        QPointF m = GeoProjection::coordinateToMercator(coordinate);
        // The world is 1 wide here, so rounding the step gives the whole worlds to take off. From
        // x 0.9 to 0.1 the step is -0.8, rounded to -1, and the point moves to 1.1: a step of 0.2
        // eastwards instead of 0.8 back.
        if (!mercator.isEmpty())
            m.rx() -= std::round(m.x() - mercator.last().x());
        minX = mercator.isEmpty() ? m.x() : std::min(minX, m.x());
        maxX = mercator.isEmpty() ? m.x() : std::max(maxX, m.x());
        mercator.append(m);
    }
    const GeoProjection &projection = map->projection();
    // A whole number of worlds, so the shape keeps its form. With the centre at 0.1 and a shape
    // from 0.9 to 1.1, the shift is round(0.1 - 1.0) = -1 and the shape lands on -0.1 to 0.1.
    const double shift = std::round(projection.centerMercator().x() - (minX + maxX) / 2.0);

    QList<QPointF> points;
    points.reserve(mercator.size());
    QPointF low;
    QPointF high;
    for (const QPointF &m : std::as_const(mercator)) {
        const QPointF p = projection.mercatorToItemPosition(QPointF(m.x() + shift, m.y()), false);
        // The first point seeds both corners; starting from (0, 0) would stretch the bounds to the
        // map's corner.
        low = points.isEmpty() ? p : QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = points.isEmpty() ? p : QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
        points.append(p);
    }
    // Half the line lies outside the outline, plus one pixel to spare: a width of 4 gives a margin
    // of 3. A negative width counts as 0.
    const double margin = std::max(0.0, m_line->width()) / 2.0 + 1.0;
    const QRectF bounds(low - QPointF(margin, margin), high + QPointF(margin, margin));
    // The item is moved to the bounds' corner below, so the points must lose that offset or it
    // would count twice.
    for (QPointF &p : points)
        p -= bounds.topLeft();
    m_points = points;
    setPosition(bounds.topLeft());
    setSize(bounds.size());
}

QSGNode *QuickMapShapeItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The casts of oldNode below rely on this answer staying the same for the window, since each
    // branch gets back the node type it made.
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const QColor fill = m_closed ? m_fillColor : QColor(Qt::transparent);
    const QColor lineColor = m_line->color();
    const double lineWidth = m_line->width();

    if (software) {
        auto *node = static_cast<GeoShapePainterNode *>(oldNode);
        if (!node)
            node = new GeoShapePainterNode(window());
        node->setShape(QPolygonF(m_points), m_closed, fill, lineColor, lineWidth, boundingRect());
        return node;
    }

    auto *node = static_cast<ShapeGeometryNode *>(oldNode);
    if (!node) {
        node = new ShapeGeometryNode;
        // A new node has no vertices, so they are built even if the outline has not changed since
        // the last node was dropped.
        m_pointsChanged = true;
    }
    // Triangles are made again only when the outline moved; a colour change
    // keeps them.
    if (m_pointsChanged) {
        m_pointsChanged = false;
        ShapeGeometryNode::setTriangles(node->fill, m_closed ? GeoShapeTessellator::fill(m_points) : QList<QPointF>(), fill);
        ShapeGeometryNode::setTriangles(node->line, GeoShapeTessellator::stroke(m_points, lineWidth, m_closed), lineColor);
    } else {
        for (auto [geometryNode, color] : {std::pair {&node->fill, fill}, std::pair {&node->line, lineColor}}) {
            auto *material = static_cast<QSGFlatColorMaterial *>(geometryNode->material());
            if (material->color() != color) {
                material->setColor(color);
                geometryNode->markDirty(QSGNode::DirtyMaterial);
            }
        }
    }
    return node;
}

} // namespace geokit
