#pragma once

#include <geokit/mapping/geotiledmappingmanagerengine.h>
#include <geokit/providers/geoserviceprovider.h>

#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
QT_END_NAMESPACE

// What one map type is built from: its map id, its display name and the URL
// template of its upstream server (empty when the store or the remote
// server alone serves its tiles).
struct MapTypeSource
{
    QString id;
    QString name;
    QString url;
};

// The tiled mapping engine of one "tessera" provider. In embedded mode (the
// default) its map types are the definitions of the map database and its
// fetcher serves tiles from the tile store, downloading missing ones from
// each map's upstream server; in remote mode a tile and catalogue server of
// the deployment serves both, and the map types follow its catalogue once
// that arrives.
class TileServerMappingManagerEngine : public geokit::GeoTiledMappingManagerEngine
{
    Q_OBJECT

public:
    TileServerMappingManagerEngine(const QVariantMap &parameters, geokit::GeoServiceProvider::Error *error,
                                   QString *errorString);
    ~TileServerMappingManagerEngine() override;

    geokit::GeoMap *createMap() override;

    bool remoteMode() const { return m_remoteMode; }
    QString defaultMap() const { return m_defaultMap; }
    QString serverUrl() const { return m_serverUrl; }
    QString tilePath() const { return m_tilePath; }
    QString mapsEndpoint() const { return m_mapsEndpoint; }
    bool forceDefaultStyleSegment() const { return m_forceDefaultStyleSegment; }

    // The map id of a map-type id; the default map for an unknown one.
    QString mapNameForId(int mapId) const;
    // The upstream URL template of a map, empty when none is known.
    QString sourceUrlForMap(const QString &name) const;
    QString remoteTilePath(const QString &mapName, int z, int x, int y) const;
    // Empty in embedded mode.
    QString remoteTileUrl(const QString &mapName, int z, int x, int y) const;

    static QString normalizeServerUrl(const QString &text);
    static QString normalizeEndpointPath(const QString &text, const QString &fallback);
    static QList<MapTypeSource> parseMapCatalog(const QByteArray &payload);

private Q_SLOTS:
    void onMapCatalogFinished();
    void onMapCatalogError(QNetworkReply::NetworkError code);

private:
    void configureStorageRoots();
    QList<MapTypeSource> buildLocalMapSources() const;
    void applyMapSources(const QList<MapTypeSource> &sources);
    void addMapType(const MapTypeSource &source, QList<geokit::GeoMapType> &mapTypes);
    void resetMapTypeIds();
    void fetchMapCatalog();

    QString m_serverUrl;
    QString m_tilePath;
    QString m_mapsEndpoint;
    QString m_defaultMap;
    bool m_forceDefaultStyleSegment = false;
    bool m_remoteMode = false;
    QHash<int, QString> m_mapIdToName;
    QHash<QString, int> m_mapIdByName;
    QHash<QString, QString> m_sourceUrlByMap;
    QSet<QString> m_registeredMaps;
    int m_nextMapId = 1;
    QPointer<QNetworkAccessManager> m_networkManager;
    QPointer<QNetworkReply> m_catalogReply;
    QVariantMap m_parameters;
    geokit::GeoCameraCapabilities m_capabilities;
};
