/*
 * Turns an icon value or a path into a pixmap of the asked size. Path lookups go through
 * QPixmapCache under a text key made of the path, the size and, where it applies, the tint. A miss
 * loads through QIcon, recolours if needed and stores the result.
 */
#include "cardpixmaps.h"

#include <QIcon>
#include <QPainter>
#include <QPixmapCache>

namespace {

// Shared by the key and the drawing, so a tinted picture is never stored under an untinted key.
bool tints(const QColor &tint)
{
    return tint.isValid() && tint.alpha() >= 1;
}

QPixmap tinted(const QPixmap &source, const QColor &tint)
{
    QPixmap result(source.size());
    result.setDevicePixelRatio(source.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, source);
    // SourceIn keeps the alpha already drawn and replaces the colour, so the fill recolours the
    // shape and not its background.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), tint);
    return result;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

namespace CardPixmaps {

QPixmap imagePixmap(const QVariant &value, const QSize &size)
{
    // Icon values skip the cache: they carry no path to build a key from.
    if (value.userType() == QMetaType::QIcon)
        return value.value<QIcon>().pixmap(size, QIcon::Normal, QIcon::Off);
    if (value.userType() != QMetaType::QString)
        return QPixmap();
    const QString path = value.toString();
    const QString key = QStringLiteral("img:%1:%2").arg(path, sizeText(size));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QIcon(path).pixmap(size);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// An opaque white tint at 24 by 24 ends the key in ":24x24:ffffffff".
QString resourceKey(const QString &path, const QSize &size, const QColor &tint)
{
    if (tints(tint))
        return QStringLiteral("resTint:%1:%2:%3").arg(path, sizeText(size), QString::number(tint.rgba(), 16));
    return QStringLiteral("res:%1:%2").arg(path, sizeText(size));
}

QPixmap resourcePixmap(const QString &path, const QSize &size, const QColor &tint)
{
    if (path.isEmpty())
        return QPixmap();
    const QString key = resourceKey(path, size, tint);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QIcon(path).pixmap(size);
    if (!pixmap.isNull() && tints(tint))
        pixmap = tinted(pixmap, tint);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace CardPixmaps
