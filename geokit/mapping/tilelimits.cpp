/*
 * Judges bytes or a file as a map tile in two steps, the cheap length bound first and then the
 * image header, through one shared check so that both entry points accept the same images.
 */
#include "tilelimits.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace TileLimits {

namespace {

bool readsAsTile(QIODevice *device)
{
    QImageReader reader(device);
    // Only the formats tile servers use: a text page is never read as some
    // lenient format's image.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "webp" && format != "gif")
        return false;
    // A header that yields no size gives an invalid QSize and is refused; 1024 x 1024 passes, 1025
    // x 10 does not.
    const QSize size = reader.size();
    return size.isValid() && size.width() >= 1 && size.height() >= 1 && size.width() <= maxTileSide
           && size.height() <= maxTileSide;
}

} // namespace

bool isTileImage(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxTileBytes)
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && readsAsTile(&buffer);
}

bool isTileImageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 1 || file.size() > maxTileBytes)
        return false;
    return readsAsTile(&file);
}

} // namespace TileLimits
