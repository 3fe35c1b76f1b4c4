#pragma once

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Requests of single tiles from a layer's upstream server, for the offline
// download and the zone export. Every request carries a transfer time-out,
// so a server that accepts a tile and then stalls turns it into a failed
// tile instead of holding a download or an export for ever.
namespace TileRequest {

inline constexpr int defaultTransferTimeoutMs = 20000;

// The tile's URL from the layer's template in the catalogue, the terrain
// service's token filled in; empty when the layer has none or the template
// is not a web address.
QString tileUrlFor(const QString &layer, int z, int x, int y);

// Sends the GET request for URL on MANAGER.
QNetworkReply *get(QNetworkAccessManager *manager, const QString &url, int transferTimeoutMs);

// The tile's bytes, waited for in a nested event loop (the thread's other
// events go on meanwhile); empty on any failure.
QByteArray fetchTileBlocking(const QString &layer, int z, int x, int y,
                             int transferTimeoutMs = defaultTransferTimeoutMs);

} // namespace TileRequest
