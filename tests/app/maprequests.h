#pragma once

#include <geokit/mapping/tilegrid.h>

#include <QList>
#include <QRegularExpression>
#include <QString>

// Where the map of a run of the program looks, for the program tests: the
// tiles it asked for, read off its output. With no route to the tile
// servers, each request shows there as its error.

// The map tiles the program asked for since `from` in its output, as
// "zoom/column/row".
inline QList<QList<int>> tilesAsked(const QString &output, qsizetype from)
{
    static const QRegularExpression tile(QStringLiteral("GeoTileSpec\\(\"tessera\", \\d+, (\\d+)/(\\d+)/(\\d+)\\)"));
    QList<QList<int>> tiles;
    for (auto it = tile.globalMatch(output.mid(from)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tiles.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return tiles;
}

// Whether the map shows the place: since `from`, the map asked for the tile
// under the place at zoom 6 (where places a few hundred kilometres apart lie
// on tiles apart) or closer.
inline bool mapShows(const QString &output, qsizetype from, double lat, double lon)
{
    for (const QList<int> &t : tilesAsked(output, from)) {
        if (t[0] >= 6 && t[1] == TileGrid::column(lon, t[0]) && t[2] == TileGrid::row(lat, t[0]))
            return true;
    }
    return false;
}
