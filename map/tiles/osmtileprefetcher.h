#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
class QProgressDialog;
class QTimer;
QT_END_NAMESPACE

class TerrainRgbProvider;

// One tile of a prefetch run and what it lacks.
struct TileJob
{
    QUrl url; // street-map tile
    int z = 0;
    int x = 0;
    int y = 0;
    bool needMap = false;
    bool needElevation = false;
};

// Fills the tile cache for an area over a range of zooms before the tiles are
// needed: street-map tiles under the names of the map's tile cache and,
// optionally, terrain-RGB tiles under the names the elevation cache reads.
// Missing tiles are queued and sent from a timer, at most two street-map
// requests at a time; progress is reported for each kind. A failed tile
// counts as done, so a run always ends with finished() unless cancelled.
class OsmTilePrefetcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mapId READ mapId WRITE setMapId NOTIFY mapIdChanged)
    Q_PROPERTY(QString cachePath READ cachePath WRITE setCachePath NOTIFY cachePathChanged)
    Q_PROPERTY(bool elevationEnabled READ elevationEnabled WRITE setElevationEnabled NOTIFY elevationEnabledChanged)
    Q_PROPERTY(QString mapboxToken READ mapboxToken WRITE setMapboxToken NOTIFY mapboxTokenChanged)

public:
    // mapId 1, the elevation cache's folder, elevation off, and the terrain
    // service's token from the settings.
    explicit OsmTilePrefetcher(QObject *parent = nullptr);

    static QString mapTilePath(const QString &folder, int mapId, int z, int x, int y);

    int mapId() const { return m_mapId; }
    void setMapId(int value);
    QString cachePath() const { return m_cachePath; }
    void setCachePath(const QString &value);
    bool elevationEnabled() const { return m_elevationEnabled; }
    void setElevationEnabled(bool value);
    QString mapboxToken() const { return m_mapboxToken; }
    void setMapboxToken(const QString &value);

    // The dialog follows the street-map progress, and its cancel button
    // cancels the run.
    void setProgressDialog(QProgressDialog *dialog);

    // How long one tile download may take in all (milliseconds); its body
    // is held to a tile's size besides.
    void setTransferDeadline(int milliseconds);

    // Plans and starts a run; returns every cache path of the area, present
    // or not. Latitudes beyond the projection's range fall in its edge rows.
    Q_INVOKABLE QStringList prefetchArea(double lonMin, double latMin, double lonMax, double latMax, int zMin,
                                         int zMax);
    // Drops the tiles not sent yet; those sent still finish and are stored.
    Q_INVOKABLE void cancel();

public Q_SLOTS:
    void sendBatch();
    void onReplyFinished();
    void onTileElevReady(int z, int x, int y);

Q_SIGNALS:
    void progress(int downloaded, int total);
    void elevationProgress(int downloaded, int total);
    void finished();
    void mapIdChanged();
    void cachePathChanged();
    void elevationEnabledChanged();
    void mapboxTokenChanged();

private:
    void ensureTerrainProvider();
    void dropTerrainProvider();
    void countElevationTile();
    void finishIfDone();

    int m_mapId = 1;
    int m_transferDeadline;
    QString m_cachePath;
    bool m_elevationEnabled = false;
    QString m_mapboxToken;
    QNetworkAccessManager *m_network;
    QTimer *m_timer;
    QList<TileJob> m_queue;
    QPointer<QProgressDialog> m_dialog;
    int m_mapTotal = 0;
    int m_mapDone = 0;
    int m_inFlight = 0;
    int m_elevationTotal = 0;
    int m_elevationDone = 0;
    TerrainRgbProvider *m_terrain = nullptr;
    // Each run has its number: answers of an earlier run are stored but not
    // counted, and a run announces finished() once.
    int m_run = 0;
    bool m_running = false;
};
