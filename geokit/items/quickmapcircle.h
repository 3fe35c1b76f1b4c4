/*
 * Offers the circle to QML as MapCircle. Centre and radius are held here, while the fill colour
 * and the border are kept by the base class and only passed through. The override of outline() is
 * what joins the two: it gives the base class the circle as points.
 */
#pragma once

#include "quickmapshapeitem.h"
#include <geokit/geokit_global.h>

namespace geokit {

// A circle of a radius in metres on the ground, drawn through points at that
// distance from its centre.
class GEOKIT_EXPORT QuickMapCircle : public QuickMapShapeItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapCircle)
    Q_MOC_INCLUDE("quickmaplineproperties.h")
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(geokit::QuickMapLineProperties *border READ border CONSTANT)

public:
    explicit QuickMapCircle(QQuickItem *parent = nullptr);
    ~QuickMapCircle() override;

    QGeoCoordinate center() const { return m_center; }
    void setCenter(const QGeoCoordinate &center);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor color() const { return fillColor(); }
    void setColor(const QColor &color);
    QuickMapLineProperties *border() const { return lineProperties(); }

Q_SIGNALS:
    void centerChanged(const QGeoCoordinate &center);
    void radiusChanged(qreal radius);
    void colorChanged(const QColor &color);

protected:
    // Empty while the centre is invalid or the radius is not a positive, finite number.
    QList<QGeoCoordinate> outline() const override;

private:
    // Invalid until set, so a circle with only a radius has no outline.
    QGeoCoordinate m_center;
    // In metres; the initial 0 gives no outline either.
    qreal m_radius = 0;
};

} // namespace geokit
