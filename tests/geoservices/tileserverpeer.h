#pragma once

#include <portpeer.h>
#include <testfiles.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

// The local tile server (tests/peers/tileserver.py) serving a folder on
// 127.0.0.1, for as long as the object lives.
class TileServerPeer
{
public:
    bool start(const QString &root);
    // Ends the server, as a link to it that goes down: what is asked of it
    // afterwards finds nobody listening.
    void stop() { m_peer.stop(); }
    // "http://127.0.0.1:<port>" followed by PATH.
    QString url(const QString &path = QString()) const { return m_peer.url(path); }
    // The "GET <path> UA=<user agent> REFERER=<referer>" lines seen since the
    // last call.
    QStringList takeRequests() { return m_peer.takeLines(); }

private:
    PortPeer m_peer;
};

// A 256 x 256 tile of one colour with a label, encoded as "png", "jpg",
// "webp" or "gif" (the last one made by ffmpeg, as Qt writes no GIF).
QByteArray makeTile(const QString &format, const QColor &color, const QString &label = QString());
// True when tinted tiles (made by makeTile with a saturated colour) cover the
// image: at most one sample in eight on a grid of 80 px is grey, which leaves
// room for tile labels, borders and what is drawn over the map.
bool tilesShown(const QImage &image);
// Writes the PNG tiles of zoom levels 0 to topZoom, each of colour(z, x, y)
// and, when `labelled`, labelled "z/x/y", as ROOT/tiles/z/x/y.png. A label
// needs fonts, which only a GUI application has.
bool writeTilePyramid(const QString &root, int topZoom, const std::function<QColor(int z, int x, int y)> &colour,
                      bool labelled = true);
