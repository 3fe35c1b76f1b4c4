/*
 * Builds a tile's web address, sends the request for it and judges the answer. The address comes
 * out empty when it cannot be used, and get() does not look again, so callers test it first.
 * Judging has two halves, the transfer and then the image; failureOf() runs both in that order,
 * and a caller may run them apart.
 */
#include "tilerequest.h"

#include <geokit/mapping/tilelimits.h>
#include <geoservices/mapdatabase.h>
#include <geoservices/tileservertilefetcher.h>
#include <geoservices/urlpolicy.h>
#include <support/replylimits.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace TileRequest {

namespace {

const QByteArray userAgent = QByteArrayLiteral("TesseraPlugin/1.0");

} // namespace

QString tileUrlFor(const QString &layer, int z, int x, int y)
{
    // Trimmed and in lower case, so that " Topo " and "topo" ask for the same entry.
    return tileUrl(MapDatabase::instance()->urlFor(layer.trimmed().toLower()), z, x, y);
}

QString tileUrl(const QString &urlTemplate, int z, int x, int y)
{
    if (urlTemplate.isEmpty())
        return QString();
    const QString url = TileServerTileFetcher::buildTileUrl(urlTemplate, z, x, y);
    return UrlPolicy::isWebUrl(url) ? url : QString();
}

QNetworkReply *get(QNetworkAccessManager *manager, const QString &url, int transferTimeoutMs, int deadlineMs)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("User-Agent", userAgent);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = manager->get(request);
    ReplyLimits::apply(reply, TileLimits::maxTileBytes, deadlineMs);
    return reply;
}

QString failureOf(const QNetworkReply *reply, const QByteArray &body)
{
    if (const QString transfer = transferFailureOf(reply, body); !transfer.isEmpty())
        return transfer;
    return imageFailureOf(body);
}

QString transferFailureOf(const QNetworkReply *reply, const QByteArray &body)
{
    // Asked before the network error: a reply aborted over a limit carries one too, and its
    // general text would hide the cause.
    if (const QString limit = ReplyLimits::failure(reply); !limit.isEmpty())
        return limit;
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    // A success status can still come with no bytes.
    if (body.isEmpty())
        return QStringLiteral("Empty tile payload");
    return QString();
}

QString imageFailureOf(const QByteArray &body)
{
    // An error page served with a success status, or an image far larger
    // than a tile, would be kept as the tile for good.
    if (!TileLimits::isTileImage(body))
        return QStringLiteral("Not a tile image");
    return QString();
}

} // namespace TileRequest
