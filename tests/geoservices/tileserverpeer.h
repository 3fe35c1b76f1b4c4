#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// The local tile server (tileserver.py) serving a folder on 127.0.0.1, for as
// long as the object lives.
class TileServerPeer
{
public:
    TileServerPeer() = default;
    ~TileServerPeer();
    TileServerPeer(const TileServerPeer &) = delete;
    TileServerPeer &operator=(const TileServerPeer &) = delete;

    bool start(const QString &root);
    // "http://127.0.0.1:<port>" followed by PATH.
    QString url(const QString &path = QString()) const;
    // The "GET <path> <user agent>" lines seen since the last call.
    QStringList takeRequests();

private:
    QProcess m_process;
    int m_port = 0;
};

// A 256 x 256 tile of one colour with a label, encoded as "png", "jpg",
// "webp" or "gif" (the last one made by ffmpeg, as Qt writes no GIF).
QByteArray makeTile(const QString &format, const QColor &color, const QString &label = QString());
// True when tinted tiles (made by makeTile with a saturated colour) cover the
// image: at most one sample in eight on a grid of 80 px is grey, which leaves
// room for tile labels, borders and what is drawn over the map.
bool tilesShown(const QImage &image);
// Writes the PNG tiles of zoom levels 0 to topZoom, each of colour(z, x, y)
// and labelled "z/x/y", as ROOT/tiles/z/x/y.png.
bool writeTilePyramid(const QString &root, int topZoom, const std::function<QColor(int z, int x, int y)> &colour);
// Writes BYTES to PATH, creating its folders.
bool writeFile(const QString &path, const QByteArray &bytes);
// The whole file, empty when it cannot be read.
QByteArray readFile(const QString &path);
