#pragma once

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class MapGraberController;
class QQuickWidget;
class ZoneController;

// The map of the map configuration page: pans and zooms the tile plug-in's
// maps, lets the operator draw a rectangle to download as an offline zone, and
// shows the stored zones with their delete badges. The configuration page
// reaches the tile plug-in's QML singleton only through the invokable methods
// here, each of which calls the page's function of that name.
class GrabMapWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ToolMode toolMode READ toolMode WRITE setToolMode NOTIFY toolModeChanged)
    Q_PROPERTY(QString currentMap READ currentMap WRITE setCurrentMap NOTIFY currentMapChanged)
    Q_PROPERTY(QStringList mapList READ mapList WRITE setMapList NOTIFY mapListChanged)
    Q_PROPERTY(int mapId READ mapId WRITE setMapId NOTIFY mapIdChanged)
    Q_PROPERTY(QVariantList offlineZones READ offlineZones WRITE setOfflineZones NOTIFY offlineZonesChanged)
    Q_PROPERTY(QVariantList selectedOfflineZoneIds READ selectedOfflineZoneIds WRITE setSelectedOfflineZoneIds NOTIFY
                   selectedOfflineZoneIdsChanged)

public:
    enum ToolMode { OffLineMap = 0, PathTracking = 1, ZoneDelim = 2 };
    Q_ENUM(ToolMode)

    explicit GrabMapWidget(QWidget *parent = nullptr);
    ~GrabMapWidget() override;

    ToolMode toolMode() const { return m_toolMode; }
    void setToolMode(ToolMode mode);
    QString currentMap() const { return m_currentMap; }
    void setCurrentMap(const QString &map);
    QStringList mapList() const { return m_mapList; }
    void setMapList(const QStringList &list);
    int mapId() const { return m_mapId; }
    void setMapId(int id);
    QVariantList offlineZones() const { return m_offlineZones; }
    void setOfflineZones(const QVariantList &zones);
    QVariantList selectedOfflineZoneIds() const { return m_selectedOfflineZoneIds; }
    void setSelectedOfflineZoneIds(const QVariantList &ids);

    MapGraberController *mapController() const { return m_mapController; }
    ZoneController *zoneController() const { return m_zoneController; }
    QQuickWidget *view() const { return m_view; }

    Q_INVOKABLE QString startOfflineDownload(const QVariantMap &zone, bool withElevation);
    Q_INVOKABLE QVariantMap planOfflineZone(const QVariantMap &zone, bool withElevation);
    Q_INVOKABLE QVariantList offlineZonesForMap(const QString &map);
    // Waits for the tiles the store lacks, which the export downloads: the
    // program's other events go on meanwhile, exportProgress tells how far
    // it is and cancelExport ends it.
    Q_INVOKABLE bool exportOfflineZones(const QVariantList &zoneIds, const QString &filePath);
    Q_INVOKABLE void cancelExport();
    Q_INVOKABLE int importOfflineZones(const QString &filePath, const QString &map);
    Q_INVOKABLE QVariantList mapCatalog();
    Q_INVOKABLE bool saveMapDefinition(const QString &name, const QString &url);
    Q_INVOKABLE bool removeMapDefinition(const QString &name);
    Q_INVOKABLE bool removeOfflineZone(const QString &zoneId);
    Q_INVOKABLE int removeOfflineZonesFor(const QString &map, int zoom);
    Q_INVOKABLE bool saveZones(const QString &file);
    Q_INVOKABLE bool loadZones(const QString &file);

    void setTopOverlay(QWidget *w);
    void setSideOverlay(QWidget *w);

Q_SIGNALS:
    void zoneGrabbed(const QVariantList &path);
    void zoneRemoved(int index);
    void mapListChanged();
    void currentMapChanged();
    void mapIdChanged();
    void offlineZonesChanged();
    void selectedOfflineZoneIdsChanged();
    void toolModeChanged();
    void offlineDownloadStarted(const QString &id, const QVariantMap &meta);
    void offlineDownloadProgress(const QString &id, int percent, int tilesDone, int tilesTotal, qlonglong bytes,
                                 bool withElevation);
    void offlineDownloadFinished(const QString &id, bool ok, const QString &error);
    // What each layer of the download has on disk and what failed.
    void offlineDownloadCounts(const QString &id, const QVariantMap &counts);
    void exportProgress(int tilesDone, int tilesMissing);
    void downloadToastRequested(const QString &message);

public Q_SLOTS:
    void onQmlOfflineDownloadStarted(const QString &id, const QVariant &meta);
    void onQmlOfflineDownloadProgress(const QString &id, int percent, int tilesDone, int tilesTotal,
                                      const QVariant &bytes, bool withElevation);
    void onQmlOfflineDownloadFinished(const QString &id, bool ok, const QString &error);
    void onQmlOfflineDownloadCounts(const QString &id, const QVariant &counts);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static void preloadTileLibrary();
    void mirrorProperties();
    // Calls the page's function NAME; false when there is no page or the call fails.
    bool callPage(const char *name, QVariant *result, const QVariantList &arguments);
    void replaceOverlay(QPointer<QWidget> &slot, QWidget *w);
    void layoutOverlays();

    QString m_currentMap;
    QStringList m_mapList;
    int m_mapId = 0;
    QVariantList m_offlineZones;
    QVariantList m_selectedOfflineZoneIds;
    ToolMode m_toolMode = OffLineMap;
    QQuickWidget *m_view = nullptr;
    MapGraberController *m_mapController = nullptr;
    ZoneController *m_zoneController = nullptr;
    QPointer<QWidget> m_topOverlay;
    QPointer<QWidget> m_sideOverlay;
};
