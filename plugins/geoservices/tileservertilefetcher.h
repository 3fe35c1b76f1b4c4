#pragma once

#include <geokit/mapping/geotilefetcher.h>

#include <QPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QNetworkAccessManager;
class QNetworkReply;
QT_END_NAMESPACE

class TileServerMappingManagerEngine;
class TileServerTiledMapReply;

// Answers the map's tile requests. In embedded mode a tile comes from the
// tile store when its file is there, else from the map's upstream server,
// and a downloaded image is written back into the store; in remote mode
// every tile comes from the remote server and the store is left alone.
class TileServerTileFetcher : public geokit::GeoTileFetcher
{
    Q_OBJECT

public:
    explicit TileServerTileFetcher(TileServerMappingManagerEngine *engine, QObject *parent = nullptr);
    ~TileServerTileFetcher() override;

    // Never null; a request that cannot be served gets a reply that has
    // already failed.
    geokit::GeoTiledMapReply *getTileImage(const geokit::GeoTileSpec &spec) override;

    static QString buildTileUrl(const QString &urlTemplate, int z, int x, int y);
    QNetworkAccessManager *networkManager();

    // How long a download may go without receiving anything before it is
    // given up (milliseconds).
    int transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(int milliseconds);
    // How long a download may take in all before it is given up
    // (milliseconds); its body is held to a tile's size besides.
    int transferDeadline() const { return m_transferDeadline; }
    void setTransferDeadline(int milliseconds);

private:
    TileServerTiledMapReply *fetchDirectFromProvider(const geokit::GeoTileSpec &spec);
    TileServerTiledMapReply *fetchFromRemoteServer(const geokit::GeoTileSpec &spec);
    QNetworkReply *sendTileRequest(const QString &url);
    TileServerTiledMapReply *failedReply(const geokit::GeoTileSpec &spec, int error, const QString &errorString);

    QPointer<TileServerMappingManagerEngine> m_engine;
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    int m_transferTimeout;
    int m_transferDeadline;
};
