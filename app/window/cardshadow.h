#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

// The soft shadow of a rounded card, as a picture to draw beneath it: what
// a drop-shadow effect draws, without redrawing it for every repaint of the
// card. The picture is larger than the card by the blur on every side.
namespace CardShadow {

QPixmap render(const QSize &card, qreal cornerRadius, qreal blurRadius, const QColor &color);

} // namespace CardShadow
