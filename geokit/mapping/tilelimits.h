#pragma once

#include <geokit/geokit_global.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What a map tile may be, for every piece of the program that fetches, keeps
// or draws one: the map's fetcher, the offline download, the zone export and
// the area prefetcher. A tile server decides what it sends; these bounds keep
// a server that never ends a body, trickles it or sends an image bomb from
// taking the program's memory or holding its requests for good.
namespace TileLimits {

// A real tile is a few tens of kilobytes, a few hundred at most for a
// detailed aerial image or a terrain-RGB tile; eight times the largest seen
// leaves room for any real server.
inline constexpr qint64 maxTileBytes = 4 * 1024 * 1024;

// Real tiles are 256 or 512 pixels a side (512 for high-density screens);
// twice that is still a tile. A larger image is no tile, whatever its size on
// the wire: a 5600 x 5600 image of 122 KB decodes to 125 MB.
inline constexpr int maxTileSide = 1024;

// How long a tile transfer may go without receiving anything: a server that
// accepts a request and then goes silent.
inline constexpr int silenceTimeoutMs = 20000;

// How long one tile transfer may take from request to last byte. At 64 kbit/s
// the largest real tile arrives in about a minute; the transfer time-out ends
// a silent server sooner.
inline constexpr int transferDeadlineMs = 90000;

// True when BYTES are an image of a recognised tile format whose header gives
// a size of at most maxTileSide pixels a side, and hold at most maxTileBytes.
// Only the header is read: nothing is decoded.
GEOKIT_EXPORT bool isTileImage(const QByteArray &bytes);
// The same for the file at PATH, reading its header only.
GEOKIT_EXPORT bool isTileImageFile(const QString &path);

} // namespace TileLimits
