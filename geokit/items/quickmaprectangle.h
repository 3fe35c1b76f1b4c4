/*
 * Lets QML give a closed shape by two corners instead of a path. Only the corners are kept here;
 * outline() derives the four points from them when the base class makes its geometry.
 */
#pragma once

#include "quickmapshapeitem.h"
#include <geokit/geokit_global.h>

namespace geokit {

// A rectangle of latitudes and longitudes on the map, from its north-west
// corner to its south-east one.
class GEOKIT_EXPORT QuickMapRectangle : public QuickMapShapeItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapRectangle)
    Q_MOC_INCLUDE("quickmaplineproperties.h")
    Q_PROPERTY(QGeoCoordinate topLeft READ topLeft WRITE setTopLeft NOTIFY topLeftChanged)
    Q_PROPERTY(QGeoCoordinate bottomRight READ bottomRight WRITE setBottomRight NOTIFY bottomRightChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(geokit::QuickMapLineProperties *border READ border CONSTANT)

public:
    explicit QuickMapRectangle(QQuickItem *parent = nullptr);
    ~QuickMapRectangle() override;

    QGeoCoordinate topLeft() const { return m_topLeft; }
    // The corners may be set in either order, as nothing is drawn until both are valid.
    void setTopLeft(const QGeoCoordinate &topLeft);
    QGeoCoordinate bottomRight() const { return m_bottomRight; }
    void setBottomRight(const QGeoCoordinate &bottomRight);
    QColor color() const { return fillColor(); }
    void setColor(const QColor &color);
    QuickMapLineProperties *border() const { return lineProperties(); }

Q_SIGNALS:
    void topLeftChanged(const QGeoCoordinate &topLeft);
    void bottomRightChanged(const QGeoCoordinate &bottomRight);
    void colorChanged(const QColor &color);

protected:
    // Gives four points without repeating the first at the end, since the shape is made as a
    // closed one.
    QList<QGeoCoordinate> outline() const override;

private:
    // Both start out invalid, as a default QGeoCoordinate is.
    QGeoCoordinate m_topLeft;
    QGeoCoordinate m_bottomRight;
};

} // namespace geokit
