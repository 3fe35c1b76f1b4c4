#pragma once

#include "quickmapshapeitem.h"
#include <geokit/geokit_global.h>

namespace geokit {

// A shape drawn through a path of coordinates that QML sets as it is: the
// polyline, and the polygon that closes it.
class GEOKIT_EXPORT QuickMapPathItem : public QuickMapShapeItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)

public:
    ~QuickMapPathItem() override;

    QVariantList path() const;
    void setPath(const QVariantList &path);

Q_SIGNALS:
    void pathChanged();

protected:
    explicit QuickMapPathItem(bool closed, QQuickItem *parent = nullptr);

    QList<QGeoCoordinate> outline() const override { return m_path; }

private:
    QList<QGeoCoordinate> m_path;
};

} // namespace geokit
