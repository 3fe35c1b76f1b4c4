#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QStringList>

// The view state of the offline-zone map: centre, zoom, whether zones may be
// edited, the tile store folder handed to the tile plug-in, the map types it
// offers and the one shown. Every setter assigns only a changed value, then
// emits its notify signal.
class MapGraberController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate mapCenter READ mapCenter WRITE setMapCenter NOTIFY mapCenterChanged)
    Q_PROPERTY(double zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString storageRoot READ storageRoot WRITE setStorageRoot NOTIFY storageRootChanged)
    Q_PROPERTY(QStringList mapList READ mapList WRITE setMapList NOTIFY mapListChanged)
    Q_PROPERTY(QString currentMap READ currentMap WRITE setCurrentMap NOTIFY currentMapChanged)

public:
    static constexpr double minimumZoom = 1.0;
    static constexpr double maximumZoom = 20.0;

    explicit MapGraberController(QObject *parent = nullptr);

    QGeoCoordinate mapCenter() const { return m_mapCenter; }
    void setMapCenter(const QGeoCoordinate &center);
    double zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(double zoom);
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    QString storageRoot() const { return m_storageRoot; }
    void setStorageRoot(const QString &path);
    QStringList mapList() const { return m_mapList; }
    void setMapList(const QStringList &list);
    QString currentMap() const { return m_currentMap; }
    void setCurrentMap(const QString &map);

    Q_INVOKABLE void zoomIn(double step = 1.0);
    Q_INVOKABLE void zoomOut(double step = 1.0);

Q_SIGNALS:
    void mapCenterChanged();
    void zoomLevelChanged();
    void readOnlyChanged();
    void mapListChanged();
    void currentMapChanged();
    void storageRootChanged();

private:
    QGeoCoordinate m_mapCenter {48.8566, 2.3522};
    double m_zoomLevel = 2.0;
    bool m_readOnly = false;
    QString m_storageRoot;
    QStringList m_mapList;
    QString m_currentMap;
};
