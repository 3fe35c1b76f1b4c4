/*
 * Draws a disabled icon as a copy of its pixmap faded by the set opacity; other modes and null
 * pixmaps go to the base style.
 */
#include "themestyle.h"

#include <QPainter>

ThemeStyle::ThemeStyle(const QString &baseStyle)
    : QProxyStyle(baseStyle)
{
}

void ThemeStyle::setDisabledOpacity(qreal opacity)
{
    m_disabledOpacity = qBound(0.0, opacity, 1.0);
}

QPixmap ThemeStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap, const QStyleOption *option) const
{
    if (mode != QIcon::Disabled || pixmap.isNull())
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    QPixmap faded(pixmap.size());
    // Without the same ratio a 2x pixmap would cover a quarter of the copy.
    faded.setDevicePixelRatio(pixmap.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(m_disabledOpacity);
    painter.drawPixmap(0, 0, pixmap);
    return faded;
}
