#pragma once

#include <geokit/mapping/tilegrid.h>

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Where the map of a run of the program looks, for the program tests: the
// tiles it asked for, read off its output (with no route to the tile
// servers, each request shows there as its error) or off the request lines
// of the tile server it was pointed at.

// Whether one of `tiles` ("zoom/column/row") lies under the place at zoom 6
// (where places a few hundred kilometres apart lie on tiles apart) or closer.
inline bool tilesCover(const QList<QList<int>> &tiles, double lat, double lon)
{
    for (const QList<int> &t : tiles) {
        if (t[0] >= 6 && t[1] == TileGrid::column(lon, t[0]) && t[2] == TileGrid::row(lat, t[0]))
            return true;
    }
    return false;
}

// The tiles matched by `tile`, whose first three captures are the zoom, the
// column and the row, in `text`.
inline QList<QList<int>> tilesIn(const QString &text, const QRegularExpression &tile)
{
    QList<QList<int>> tiles;
    for (auto it = tile.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tiles.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return tiles;
}

// The map tiles the program asked for since `from` in its output.
inline QList<QList<int>> tilesAsked(const QString &output, qsizetype from)
{
    static const QRegularExpression tile(QStringLiteral("GeoTileSpec\\(\"tessera\", \\d+, (\\d+)/(\\d+)/(\\d+)\\)"));
    return tilesIn(output.mid(from), tile);
}

// Whether the map shows the place: since `from`, the map asked for the tile
// under it.
inline bool mapShows(const QString &output, qsizetype from, double lat, double lon)
{
    return tilesCover(tilesAsked(output, from), lat, lon);
}

// The tiles a tile server serving "/tiles/{z}/{x}/{y}.png" was asked for, in
// its request lines ("GET /tiles/6/36/18.png UA=...").
inline QList<QList<int>> tilesRequested(const QStringList &requests)
{
    static const QRegularExpression tile(QStringLiteral("^GET /tiles/(\\d+)/(\\d+)/(\\d+)\\.png"),
                                         QRegularExpression::MultilineOption);
    return tilesIn(requests.join(QLatin1Char('\n')), tile);
}
