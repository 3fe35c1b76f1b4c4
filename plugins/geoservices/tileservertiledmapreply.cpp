/*
 * Carries one tile request to its end, whether the bytes come ready from the fetcher or over a
 * network reply. A transfer enters through handleNetworkError or handleFinished and leaves through
 * failWith or deliverPayload, which let go of the network reply before this reply ends. Both
 * handlers test isFinished() first, because Qt emits finished after an error for the same
 * transfer. Error texts pass through AccessToken::redact before they are logged or stored.
 */
#include "tileservertiledmapreply.h"

#include "accesstoken.h"
#include "tesseralog.h"
#include "tileservertilefetcher.h"

#include <support/replylimits.h>

TileServerTiledMapReply::TileServerTiledMapReply(const geokit::GeoTileSpec &spec, TileServerTileFetcher *fetcher)
    : GeoTiledMapReply(spec, fetcher)
{
}

TileServerTiledMapReply::TileServerTiledMapReply(QNetworkReply *reply, const geokit::GeoTileSpec &spec,
                                                 TileServerTileFetcher *fetcher)
    : GeoTiledMapReply(spec, fetcher)
    , networkReply(reply)
{
    // Without a transfer no signal would ever end this reply, so it fails right in the
    // constructor.
    if (!networkReply) {
        failWith(UnknownError, tr("Empty network reply."));
        return;
    }
    connect(networkReply, &QNetworkReply::finished, this, &TileServerTiledMapReply::handleFinished);
    connect(networkReply, &QNetworkReply::errorOccurred, this, &TileServerTiledMapReply::handleNetworkError);
}

TileServerTiledMapReply::~TileServerTiledMapReply()
{
    releaseNetworkReply();
}

void TileServerTiledMapReply::setPayloadCallback(PayloadCallback callback)
{
    payloadCallback = std::move(callback);
}

void TileServerTiledMapReply::handleFinished()
{
    // A failed transfer was reported on its error signal, which comes first.
    if (isFinished())
        return;
    if (!networkReply) {
        failWith(UnknownError, tr("Tile reply detached."));
        return;
    }
    // Catches a failed transfer that is still open at this point, so that its body is not
    // delivered as a tile.
    if (networkReply->error() != QNetworkReply::NoError) {
        failWith(CommunicationError, networkReply->errorString());
        return;
    }
    const QByteArray bytes = networkReply->readAll();
    qCInfo(tesseraPluginLog) << "[TesseraReply] tile finished size=" << bytes.size();
    // The callback gets the bytes before deliverPayload checks them, even an empty body, so it has
    // to judge them itself.
    if (payloadCallback)
        payloadCallback(bytes);
    deliverPayload(bytes, false);
}

void TileServerTiledMapReply::handleNetworkError(QNetworkReply::NetworkError code)
{
    if (isFinished())
        return;
    if (!networkReply) {
        failWith(UnknownError, tr("Tile reply detached."));
        return;
    }
    // This reply cuts its connections before it aborts a transfer itself: a
    // cancellation that still arrives is the transfer's limits (its size or
    // its deadline) or the transfer time-out, which Qt reports as a plain
    // "Operation canceled".
    const QString limit = ReplyLimits::failure(networkReply);
    // The order matters: a limit also ends in a cancellation, so its own reason is asked for
    // first, and only a cancellation without one counts as the time-out. With a time-out of 20000
    // the text says "no data for 20000 ms". It is built here because failWith lets go of the
    // network reply.
    const QString text =
        !limit.isEmpty() ? tr("Tile transfer stopped: %1.").arg(limit)
        : code == QNetworkReply::OperationCanceledError
            ? tr("Tile transfer timed out: no data for %1 ms.").arg(networkReply->request().transferTimeout())
            : networkReply->errorString();
    qCWarning(tesseraPluginLog).noquote() << "[TesseraReply] network error:" << AccessToken::redact(text);
    failWith(CommunicationError, text);
}

void TileServerTiledMapReply::failWith(Error error, const QString &errorString)
{
    // The text reaches the operator: it carries no secret of the URL.
    const QString text = AccessToken::redact(errorString);
    qCWarning(tesseraPluginLog).noquote() << "[TesseraReply] finalize error" << int(error) << text;
    releaseNetworkReply();
    setError(error, text);
}

void TileServerTiledMapReply::deliverPayload(const QByteArray &bytes, bool cached)
{
    // A transfer can succeed and still have no body; that ends as an error, not as a blank tile.
    if (bytes.isEmpty()) {
        failWith(CommunicationError, tr("Empty tile payload."));
        return;
    }
    setCached(cached);
    setMapImageData(bytes);
    setMapImageFormat(detectImageFormat(bytes));
    // Done before the reply is marked finished, so whoever reacts to that finds no transfer
    // attached.
    releaseNetworkReply();
    setFinished(true);
}

void TileServerTiledMapReply::abort()
{
    if (networkReply) {
        // Aborting a running transfer makes Qt emit its error and finished signals; with the
        // handlers still connected, a cancelled tile would be reported as a failed one.
        networkReply->disconnect(this);
        networkReply->abort();
    }
    releaseNetworkReply();
    GeoTiledMapReply::abort();
}

void TileServerTiledMapReply::releaseNetworkReply()
{
    if (!networkReply)
        return;
    networkReply->disconnect(this);
    // Deletion is deferred because this also runs inside slots called by the network reply's own
    // signals. The null pointer then makes a second call, such as the destructor's, do nothing.
    networkReply->deleteLater();
    networkReply = nullptr;
}

QString TileServerTiledMapReply::recognisedImageFormat(const QByteArray &bytes)
{
    static const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a");
    if (bytes.size() >= 8 && bytes.startsWith(png))
        return QStringLiteral("png");
    if (bytes.size() >= 3 && bytes.startsWith(QByteArray::fromHex("ffd8ff")))
        return QStringLiteral("jpg");
    if (bytes.size() >= 6 && (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")))
        return QStringLiteral("gif");
    // RIFF is a container shared with other formats such as WAV: bytes 4 to 7 hold a size, and
    // only bytes 8 to 11 name the content, hence the minimum of 12.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    return QString();
}

QString TileServerTiledMapReply::detectImageFormat(const QByteArray &bytes)
{
    const QString format = recognisedImageFormat(bytes);
    return format.isEmpty() ? QStringLiteral("png") : format;
}
