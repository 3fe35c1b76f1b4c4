/*
 * Stores each new value before its signal goes out, so a slot that reads the property back gets
 * the new one; setting an equal value emits nothing.
 */
#include "quickmaplineproperties.h"

namespace geokit {

QuickMapLineProperties::QuickMapLineProperties(QObject *parent)
    : QObject(parent)
{
}

QuickMapLineProperties::~QuickMapLineProperties() = default;

void QuickMapLineProperties::setWidth(qreal width)
{
    if (m_width == width)
        return;
    m_width = width;
    Q_EMIT widthChanged(width);
}

void QuickMapLineProperties::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged(color);
}

} // namespace geokit
