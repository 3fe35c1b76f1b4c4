#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariant>

// The pictures of the device cards, through the process-wide pixmap cache so
// that repainting many cards neither loads, scales nor tints them again. A
// null pixmap is never stored: a picture that is missing now is looked for
// again on the next paint.
namespace CardPixmaps {

// A product picture: an icon value, or a file or resource path.
QPixmap imagePixmap(const QVariant &value, const QSize &size);
// An icon of the resources at SIZE, recoloured with TINT when it is a valid
// colour that is not fully transparent.
QPixmap resourcePixmap(const QString &path, const QSize &size, const QColor &tint = QColor());

QString resourceKey(const QString &path, const QSize &size, const QColor &tint);

} // namespace CardPixmaps
