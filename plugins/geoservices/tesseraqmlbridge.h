#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The plug-in's object for QML, the singleton "Tessera" of the module
// "Tessera" 1.0: one per QML engine, made on the engine's first use of the
// type. It shows the map catalogue and the stored offline zones, adds and
// removes map definitions, plans, replaces and removes offline zones, and
// moves the table store to another storage root. Every call runs on the
// engine's thread and is finished, file work included, when it returns.
struct OfflineDownloadJob;
class MissingTileFetch;

class TesseraQmlBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList offlineZones READ offlineZones NOTIFY offlineZonesChanged)
    Q_PROPERTY(QVariantList maps READ maps NOTIFY mapsChanged)
    Q_PROPERTY(QString storageRoot READ storageRoot WRITE setStorageRoot NOTIFY storageRootChanged)
    Q_PROPERTY(QVariantList activeDownloads READ activeDownloads NOTIFY activeDownloadsChanged)

public:
    explicit TesseraQmlBridge(QObject *parent = nullptr);
    ~TesseraQmlBridge() override;

    QVariantList offlineZones() const { return m_offlineZones; }
    QVariantList maps() const { return m_maps; }
    QString storageRoot() const { return m_storageRoot; }
    QVariantList activeDownloads() const { return m_activeDownloads; }
    // The map new zones are filed under when none is named: the first map of
    // the catalogue, "standard" when it is empty.
    QString defaultMapName() const { return m_defaultMapName; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE bool setStorageRoot(const QString &path);
    Q_INVOKABLE bool removeOfflineZone(const QString &zoneId);
    Q_INVOKABLE int removeOfflineZonesFor(const QString &map, int zoom);
    Q_INVOKABLE QVariantMap planOfflineZone(const QVariantMap &zone, bool withElevation);
    Q_INVOKABLE QString startOfflineDownload(const QVariantMap &zone, bool withElevation);
    Q_INVOKABLE QVariantList offlineZonesForMap(const QString &map) const;
    Q_INVOKABLE bool setOfflineZones(const QVariantList &zones);
    // Downloads the tiles the store lacks while the caller waits: the
    // thread's other events go on, offlineExportProgress tells how far the
    // downloads are, and cancelOfflineExport ends the export (false).
    Q_INVOKABLE bool exportOfflineZones(const QVariantList &zoneIds, const QString &filePath);
    Q_INVOKABLE void cancelOfflineExport();
    Q_INVOKABLE int importOfflineZones(const QString &filePath, const QString &mapName);
    // How long a tile request may go without data before it fails.
    void setTileTransferTimeout(int milliseconds);
    // How long a tile request may take in all before it fails.
    void setTileTransferDeadline(int milliseconds);

    Q_INVOKABLE bool saveMap(const QString &name, const QString &url);
    Q_INVOKABLE bool removeMap(const QString &name);

Q_SIGNALS:
    void offlineZonesChanged();
    void mapsChanged();
    void storageRootChanged();
    void activeDownloadsChanged();
    void offlineDownloadStarted(const QString &id, const QVariantMap &meta);
    void offlineDownloadProgress(const QString &id, int percent, int tilesDone, int tilesTotal, qlonglong bytes,
                                 bool withElevation);
    void offlineDownloadFinished(const QString &id, bool ok, const QString &errorString);
    // With each progress step and once more at the end: what each layer has
    // on disk and what failed, so that a layer that fails is not shown done
    // (see OfflineDownloadJob::layerCounts for the keys).
    void offlineDownloadCounts(const QString &id, const QVariantMap &counts);
    // Of the tiles a running export has to download, how many are answered.
    void offlineExportProgress(int tilesDone, int tilesMissing);

private:
    void reloadMapDefinitions();
    // Reads the table "offline_zones" again into offlineZones; always emits.
    void refreshOfflineZones();
    static QString quobbaDbRoot();

    void absorbOverlappingZones(QVariantMap &plan);
    void pumpOfflineDownload(const QString &id);
    void queuePump(const QString &id);
    // Counts the requests the download's fetches answered and lets it walk on.
    void onTilesFetched(const QString &id);
    // Counts what the download's writes committed and lets it walk on.
    void onTilesWritten(const QString &id);
    void publishDownloadProgress(OfflineDownloadJob &job);
    void finishOfflineDownload(OfflineDownloadJob &job);
    void abortOfflineDownload(OfflineDownloadJob &job, const QString &message);
    void rebuildActiveDownloads();
    void storeDownloadedZone(const OfflineDownloadJob &job, bool ok);
    // Stops a job's requests; those answered before are counted, no answer
    // comes after.
    static void dropPendingReplies(OfflineDownloadJob &job);

    QVariantList m_offlineZones;
    QVariantList m_maps;
    QString m_storageRoot;
    QVariantList m_activeDownloads;
    QString m_defaultMapName = QStringLiteral("standard");
    QHash<QString, OfflineDownloadJob *> m_downloads;
    QHash<QString, QVariantMap> m_downloadMeta;
    // Zones a running download absorbed: their rows go once the merged zone
    // is stored, so a download that stores nothing loses nothing.
    QHash<QString, QStringList> m_absorbedZones;
    int m_tileTransferTimeout;
    int m_tileTransferDeadline;
    // The export waits for tiles in a nested event loop, where QML could
    // call in again.
    bool m_archiveBusy = false;
    // The running export's downloads, which cancelOfflineExport ends.
    MissingTileFetch *m_exportFetch = nullptr;
};
