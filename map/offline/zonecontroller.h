#pragma once

#include "zonerecord.h"

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

class GrabMapWidget;
class QQuickWidget;
class ZoneConfigWidget;

// The model behind drawing and downloading offline zones: a drawn rectangle
// becomes the pending zone, the download form is shown over the map and its
// requests reach the tile plug-in through the page; a zone downloaded well is
// added to the list kept in the zone file "test.xpd" of the current folder.
class ZoneController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList zoneList READ zoneList WRITE setZoneList NOTIFY zoneListChanged)
    Q_PROPERTY(QVariantList pendingZone READ pendingZone NOTIFY pendingZoneChanged)
    Q_PROPERTY(int mapId READ mapId WRITE setMapId NOTIFY mapIdChanged)
    Q_PROPERTY(int hoveredZoneIndex READ hoveredZoneIndex WRITE setHoveredZoneIndex NOTIFY hoveredZoneIndexChanged)
    Q_PROPERTY(QVariantList selectedZoneIndexes READ selectedZoneIndexes WRITE setSelectedZoneIndexes NOTIFY
                   selectedZoneIndexesChanged)

public:
    static const QString zoneFileName;

    explicit ZoneController(QObject *parent = nullptr);
    ~ZoneController() override;

    QVariantList zoneList() const { return m_zoneList; }
    void setZoneList(const QVariantList &list);
    QVariantList pendingZone() const { return m_pendingZone; }
    int mapId() const { return m_mapId; }
    void setMapId(int id);
    int hoveredZoneIndex() const { return m_hoveredZoneIndex; }
    void setHoveredZoneIndex(int index);
    QVariantList selectedZoneIndexes() const { return m_selectedZoneIndexes; }
    void setSelectedZoneIndexes(const QVariantList &indexes);

    // Where the tile plug-in keeps its tiles: removing a zone deletes only
    // files below it. Empty, nothing is deleted.
    QString tilesRoot() const { return m_tilesRoot; }
    void setTilesRoot(const QString &path);

    void setViewMap(QQuickWidget *view);
    ZoneConfigWidget *form() const { return m_form; }

    Q_INVOKABLE void addZone(const QVariant &path);
    Q_INVOKABLE QVariantList getZones() const { return m_zoneList; }
    Q_INVOKABLE QString zoneName(int i) const;
    Q_INVOKABLE int zoneMaxZoom(int i) const;
    Q_INVOKABLE int zoneMapId(int i) const;
    Q_INVOKABLE int zoneDiskSize(int i) const;
    Q_INVOKABLE QStringList zoneFilesList(int i) const;
    Q_INVOKABLE QString zoneId(int i) const;
    Q_INVOKABLE QString zoneMapName(int i) const;
    Q_INVOKABLE bool zoneHasElevation(int i) const;
    Q_INVOKABLE bool removeZoneById(const QString &id);

    void removeZoneAt(int index);
    // False when the list cannot be written whole; the file on disk then
    // keeps its former content.
    bool saveZonesToFile(const QString &path) const;
    bool loadZonesFromFile(const QString &path);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void zoneListChanged();
    void pendingZoneChanged();
    void zoneGrabbed(const QVariantList &path);
    void zoneRemoved(int index);
    void mapIdChanged();
    void hoveredZoneIndexChanged();
    void selectedZoneIndexesChanged();

private:
    static QString newZoneId();
    QString proposeZoneName() const;
    GrabMapWidget *mapWidget() const;
    QVariantMap zoneRequest(const QVariantList &ring, int mapId, int maxZoom, double lonMin, double latMin,
                            double lonMax, double latMax) const;
    void requestPlan(const QVariantList &ring, int mapId, int maxZoom, bool withElevation, double lonMin, double latMin,
                     double lonMax, double latMax);
    void requestDownload(const QVariantList &ring, const QString &name, int maxZoom, int mapId, bool withElevation,
                         double lonMin, double latMin, double lonMax, double latMax);
    void storeCompletedZone(const QString &downloadId, const QVariantList &ring, const QString &name, int maxZoom,
                            const QStringList &files, int mapId, int diskSize);
    void clearPendingZone();
    bool deletableTile(const QString &path) const;
    // The page's top-level widget or its native window.
    bool isTopLevelWindow(QObject *object) const;
    void placeZoneForm();
    void placeZoneFormLater();
    void watchTopLevelWindow();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onMinimizedChanged(bool minimized, bool wasMinimized);

    int m_mapId = 0;
    int m_hoveredZoneIndex = -1;
    QVariantList m_selectedZoneIndexes;
    QVariantList m_zoneList;
    QList<ZoneRecord> m_records;
    QPointer<QQuickWidget> m_view;
    ZoneConfigWidget *m_form = nullptr;
    bool m_hiddenByController = false;
    QVariantList m_pendingZone;
    bool m_withElevation = false;
    QString m_tilesRoot;
};
