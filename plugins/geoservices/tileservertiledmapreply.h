#pragma once

#include <geokit/mapping/geotiledmapreply.h>

#include <QNetworkReply>

#include <functional>

class TileServerTileFetcher;

// The answer to one tile request: either finished at once by the fetcher
// (a store hit or an early failure) or following one network reply. It ends
// in exactly one of three ways: image bytes delivered, failed with an error
// code and text, or aborted; the network reply is released then.
class TileServerTiledMapReply : public geokit::GeoTiledMapReply
{
    Q_OBJECT

public:
    using PayloadCallback = std::function<void(const QByteArray &)>;

    TileServerTiledMapReply(const geokit::GeoTileSpec &spec, TileServerTileFetcher *fetcher);
    TileServerTiledMapReply(QNetworkReply *networkReply, const geokit::GeoTileSpec &spec,
                            TileServerTileFetcher *fetcher);
    ~TileServerTiledMapReply() override;

    // Runs with the downloaded bytes before they are delivered.
    void setPayloadCallback(PayloadCallback callback);
    void failWith(Error error, const QString &errorString);
    void deliverPayload(const QByteArray &bytes, bool cached);
    void abort() override;

    // The image format named by the bytes' signature, "png" when none is
    // recognised.
    static QString detectImageFormat(const QByteArray &bytes);
    // The same, but empty when no signature is recognised.
    static QString recognisedImageFormat(const QByteArray &bytes);

private Q_SLOTS:
    void handleFinished();
    void handleNetworkError(QNetworkReply::NetworkError code);

private:
    void releaseNetworkReply();

    QNetworkReply *networkReply = nullptr;
    PayloadCallback payloadCallback;
};
