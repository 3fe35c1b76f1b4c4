#pragma once

#include <geokit/geokit_global.h>
#include <geokit/mapping/geoprojection.h>
#include <geokit/providers/geocameracapabilities.h>
#include <geokit/providers/geocameradata.h>
#include <geokit/providers/geomaptype.h>

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoShape>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace geokit {

class GeoMap;
class GeoMappingManagerEngine;
class QuickMapItemBase;
class QuickPlugin;

// The map element. Its engine and map are made while it completes, before
// any Component.onCompleted handler runs, from the provider of its Plugin.
// It has no gestures of its own and shows no attribution. The zoom level and
// the tilt are kept within what the active map type's camera may do; the
// bearing is kept within [0, 360). The map never shows space beyond the
// poles: the zoom level is at least the one at which the world fills the
// element, and the centre's latitude keeps the element's (turned) edges
// within the world.
class GEOKIT_EXPORT QuickMap : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Map)
    Q_MOC_INCLUDE("quickplugin.h")
    Q_MOC_INCLUDE("quickmapitembase.h")
    Q_PROPERTY(geokit::QuickPlugin *plugin READ plugin WRITE setPlugin NOTIFY pluginChanged)
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(qreal minimumZoomLevel READ minimumZoomLevel NOTIFY minimumZoomLevelChanged)
    Q_PROPERTY(qreal maximumZoomLevel READ maximumZoomLevel NOTIFY maximumZoomLevelChanged)
    Q_PROPERTY(qreal bearing READ bearing WRITE setBearing NOTIFY bearingChanged)
    Q_PROPERTY(qreal tilt READ tilt WRITE setTilt NOTIFY tiltChanged)
    Q_PROPERTY(QList<geokit::GeoMapType> supportedMapTypes READ supportedMapTypes NOTIFY supportedMapTypesChanged)
    Q_PROPERTY(geokit::GeoMapType activeMapType READ activeMapType WRITE setActiveMapType NOTIFY activeMapTypeChanged)
    Q_PROPERTY(QGeoShape visibleRegion READ visibleRegion NOTIFY visibleRegionChanged)
    Q_PROPERTY(bool mapReady READ mapReady NOTIFY mapReadyChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit QuickMap(QQuickItem *parent = nullptr);
    ~QuickMap() override;

    QuickPlugin *plugin() const;
    void setPlugin(QuickPlugin *plugin);
    QGeoCoordinate center() const { return m_camera.center(); }
    void setCenter(const QGeoCoordinate &center);
    qreal zoomLevel() const { return m_camera.zoomLevel(); }
    void setZoomLevel(qreal zoomLevel);
    // From the active map type's camera capabilities; the minimum is raised
    // to the zoom level at which the world fills the element.
    qreal minimumZoomLevel() const { return m_minimumZoomLevel; }
    qreal maximumZoomLevel() const { return m_maximumZoomLevel; }
    qreal bearing() const { return m_camera.bearing(); }
    void setBearing(qreal bearing);
    qreal tilt() const { return m_camera.tilt(); }
    void setTilt(qreal tilt);
    QList<GeoMapType> supportedMapTypes() const { return m_supportedMapTypes; }
    GeoMapType activeMapType() const { return m_activeMapType; }
    void setActiveMapType(const GeoMapType &type);
    QGeoShape visibleRegion() const;
    bool mapReady() const { return m_mapReady; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Item positions of this element. With clipping, a point outside the
    // element (its edges belong to it) gives NaN coordinates, and a position
    // outside it an invalid coordinate.
    Q_INVOKABLE QGeoCoordinate toCoordinate(const QPointF &position, bool clipToViewPort = true) const;
    Q_INVOKABLE QPointF fromCoordinate(const QGeoCoordinate &coordinate, bool clipToViewPort = true) const;
    Q_INVOKABLE void clearData();
    Q_INVOKABLE void addMapItem(geokit::QuickMapItemBase *item);
    Q_INVOKABLE void removeMapItem(geokit::QuickMapItemBase *item);
    // Moves the centre to the point dx, dy pixels away from the middle.
    Q_INVOKABLE void pan(int dx, int dy);

    const GeoProjection &projection() const { return m_projection; }
    GeoMap *map() const;
    GeoMappingManagerEngine *engine() const;

    // The map an item belongs to: its parent when that is a map, else the
    // map of its parent group.
    static QuickMap *mapFor(const QQuickItem *item);
    // Items and groups on the map are re-laid out at each change of the view.
    void addFollower(QQuickItem *item);
    void removeFollower(QQuickItem *item);

Q_SIGNALS:
    void pluginChanged(geokit::QuickPlugin *plugin);
    void centerChanged(const QGeoCoordinate &coordinate);
    void zoomLevelChanged(qreal zoomLevel);
    void minimumZoomLevelChanged(qreal minimumZoomLevel);
    void maximumZoomLevelChanged(qreal maximumZoomLevel);
    void bearingChanged(qreal bearing);
    void tiltChanged(qreal tilt);
    void supportedMapTypesChanged();
    void activeMapTypeChanged();
    void visibleRegionChanged();
    void mapReadyChanged(bool mapReady);
    void colorChanged(const QColor &color);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void createMap();
    void pluginAttached();
    void engineMapTypesChanged();
    void engineInitialized();
    GeoCameraCapabilities capabilities() const;
    void updateZoomLimits();
    // Brings the camera within the capabilities and the viewport rule, then
    // hands it on.
    void applyCamera(const GeoCameraData &requested);
    QGeoCoordinate clampedCenter(const QGeoCoordinate &center, double zoomLevel, double bearing) const;
    void viewChanged();
    void setMapReady(bool ready);

    QPointer<QuickPlugin> m_plugin;
    GeoCameraData m_camera;
    qreal m_minimumZoomLevel = 0;
    qreal m_maximumZoomLevel = GeoCameraCapabilities().maximumZoomLevel();
    GeoProjection m_projection;
    QColor m_color;
    QList<GeoMapType> m_supportedMapTypes;
    GeoMapType m_activeMapType;
    QPointer<GeoMappingManagerEngine> m_engine;
    QPointer<GeoMap> m_map;
    QList<QPointer<QQuickItem>> m_followers;
    bool m_complete = false;
    bool m_mapReady = false;
};

} // namespace geokit
