/*
 * Gives QML a coordinate path, a fill colour and a border, while the base class turns the outline
 * into screen geometry and paints it.
 */
#pragma once

#include "geokit_global.h"
#include "quickmapshapeitem.h"

namespace geokit {

// A filled polygon on the map.
class GEOKIT_EXPORT QuickMapPolygon : public QuickMapShapeItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapPolygon)
    Q_MOC_INCLUDE("quickmaplineproperties.h")
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(geokit::QuickMapLineProperties *border READ border CONSTANT)

public:
    explicit QuickMapPolygon(QQuickItem *parent = nullptr);
    ~QuickMapPolygon() override;

    QVariantList path() const;
    void setPath(const QVariantList &path);
    QColor color() const { return fillColor(); }
    void setColor(const QColor &color);
    // Constant as a pointer: the base creates the object once, and its own signals report changes
    // of width and colour.
    QuickMapLineProperties *border() const { return lineProperties(); }

Q_SIGNALS:
    void pathChanged();
    void colorChanged(const QColor &color);

protected:
    // Invalid coordinates may stay in this list, since the base leaves them out when it projects
    // the outline.
    QList<QGeoCoordinate> outline() const override { return m_path; }

private:
    QList<QGeoCoordinate> m_path;
};

} // namespace geokit
