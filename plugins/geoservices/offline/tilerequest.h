#pragma once

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Requests of single tiles from a layer's upstream server, for the offline
// download and the zone export. Every request carries a transfer time-out, a
// deadline and a tile's size cap (TileLimits), so a server that accepts a
// tile and then stalls, trickles or never ends its body turns it into a
// failed tile instead of holding a download or an export for ever.
namespace TileRequest {

inline constexpr int defaultTransferTimeoutMs = 20000;

// The tile's URL from the layer's template in the catalogue, the terrain
// service's token filled in; empty when the layer has none or the template
// is not a web address.
QString tileUrlFor(const QString &layer, int z, int x, int y);
// The same from a template the caller has looked up already (MapDatabase's
// urlFor, token filled in): a walk over many tiles looks it up once.
QString tileUrl(const QString &urlTemplate, int z, int x, int y);

// Sends the GET request for URL on MANAGER; the reply is aborted once it
// runs past DEADLINEMS or its body past a tile's size.
QNetworkReply *get(QNetworkAccessManager *manager, const QString &url, int transferTimeoutMs, int deadlineMs);

// Why a finished reply gives no tile: its limits, its network error, an
// empty body or a body that is no tile image; empty when BODY is a tile.
QString failureOf(const QNetworkReply *reply, const QByteArray &body);
// The same but for the image check, which a caller may make elsewhere
// (the download makes it on its writing thread): empty when BODY came whole.
QString transferFailureOf(const QNetworkReply *reply, const QByteArray &body);
// Why BODY is not to be kept as a tile; empty when it is a tile image.
QString imageFailureOf(const QByteArray &body);

} // namespace TileRequest
