#pragma once

#include "geokit_global.h"
#include "quickmapitembase.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QList>
#include <QPointF>
#include <QVariantList>

namespace geokit {

class QuickMapLineProperties;

// A shape drawn on the map from an outline of coordinates: filled and
// bordered when closed, a line when open. The item covers the shape's
// bounding box on screen; neighbouring coordinates are joined the short way
// round, across the antimeridian when that is shorter.
class GEOKIT_EXPORT QuickMapShapeItem : public QuickMapItemBase
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    ~QuickMapShapeItem() override;

    // A path as QML and C++ give it: coordinates, or maps with "latitude",
    // "longitude" and "altitude"; other values read as invalid coordinates.
    static QList<QGeoCoordinate> coordinatesOf(const QVariantList &path);
    static QVariantList variantsOf(const QList<QGeoCoordinate> &path);

protected:
    explicit QuickMapShapeItem(bool closed, QQuickItem *parent = nullptr);

    virtual QList<QGeoCoordinate> outline() const = 0;

    QColor fillColor() const { return m_fillColor; }
    // False, and nothing done, when the colour is the one already in use.
    bool setFillColor(const QColor &color);
    QuickMapLineProperties *lineProperties() const { return m_line; }

    void updateMapGeometry() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    const bool m_closed;
    QColor m_fillColor = Qt::transparent;
    QuickMapLineProperties *m_line;
    QList<QPointF> m_points;
    bool m_pointsChanged = true;
};

} // namespace geokit
