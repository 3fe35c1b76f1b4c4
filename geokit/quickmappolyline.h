/*
 * Gives QML an open line made of a coordinate path and a pen, leaving projection and painting to
 * the base class.
 */
#pragma once

#include "geokit_global.h"
#include "quickmapshapeitem.h"

namespace geokit {

// A line through coordinates on the map.
class GEOKIT_EXPORT QuickMapPolyline : public QuickMapShapeItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapPolyline)
    Q_MOC_INCLUDE("quickmaplineproperties.h")
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(geokit::QuickMapLineProperties *line READ line CONSTANT)

public:
    explicit QuickMapPolyline(QQuickItem *parent = nullptr);
    ~QuickMapPolyline() override;

    QVariantList path() const;
    void setPath(const QVariantList &path);
    // The object is made once by the base constructor, so QML may bind to its width and colour for
    // the item's whole life.
    QuickMapLineProperties *line() const { return lineProperties(); }

Q_SIGNALS:
    void pathChanged();

protected:
    QList<QGeoCoordinate> outline() const override { return m_path; }

private:
    QList<QGeoCoordinate> m_path;
};

} // namespace geokit
