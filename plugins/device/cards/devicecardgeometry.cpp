/*
 * Derives the rectangles of a card from the item rectangle, once, in the constructor. The card is
 * the item less a margin, and the other parts hang from its edges or from each other: the text
 * block fills what the image and the chips row leave. Parts that depend on a font or on the
 * warnings shown are computed on demand.
 */
#include "devicecardgeometry.h"

#include <QFontMetrics>
#include <QObject>

#include <algorithm>

namespace {
constexpr int cardInset = 6;
constexpr int imageSide = 88;
constexpr int warningStep = 26;
} // namespace

// QRect's right() and bottom() are the last pixel inside. A 200 by 260 item at 0,0 gives a card
// from 6,6 to 193,253, an image from 55,22 to 142,109 and a chips row starting at y 213.
DeviceCardGeometry::DeviceCardGeometry(const QRect &itemRect)
    : card(itemRect.adjusted(cardInset, cardInset, -cardInset, -cardInset))
{
    image = QRect(card.center().x() - imageSide / 2, card.top() + 16, imageSide, imageSide);
    connectionDot = QRect(card.right() - 26, card.top() + 12, 14, 14);
    deleteButton = QRect(itemRect.left() + cardInset, itemRect.top() + cardInset, 24, 24);
    chipsRow = QRect(card.left() + 12, card.bottom() - 40, card.width() - 24, 28);
    const int textTop = image.bottom() + 10;
    // In that example the height is 213 - 6 - 119 = 88; a short item is held at 0 instead of going
    // negative.
    textBlock = QRect(card.left() + 12, textTop, card.width() - 24, std::max(chipsRow.top() - 6 - textTop, 0));
    subnetWarning = QRect(card.left() + 12, card.bottom() - 30, 18, 18);
    udpBindWarning = QRect(card.left() + 12, card.bottom() - 52, 18, 18);
    checkBadge = QRect(card.right() - 38, card.bottom() - 38, 26, 26);
    linkStatus = QRect(image.right() - 26, image.top() - 2, 28, 28);
}

// A 164 pixel row with two warnings leaves 164 - 52 = 112 pixels.
QRect DeviceCardGeometry::chipsArea(int shownWarnings) const
{
    QRect area(0, 0, std::max(chipsRow.width() - warningStep * shownWarnings, 0), chipsRow.height());
    area.moveCenter(chipsRow.center());
    return area;
}

QRect DeviceCardGeometry::updateBadge(const QFont &badgeFont) const
{
    const int advance = QFontMetrics(badgeFont).horizontalAdvance(badgeText());
    // Right of the delete button, which holds the card's top-left 24 pixels:
    // at 12 pixels in, the badge covered half of the button's cross.
    return QRect(card.left() + 30, card.top() + 10, advance + 12, 16);
}

// A font sized in pixels reports a point size of -1, which selects the pixel branch.
QFont DeviceCardGeometry::resizedFont(const QFont &optionFont, int pointDelta, bool bold)
{
    QFont font = optionFont;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + pointDelta);
    else
        font.setPixelSize(font.pixelSize() + pointDelta);
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

QFont DeviceCardGeometry::badgeFont(const QFont &optionFont)
{
    return resizedFont(optionFont, -1, true);
}

QString DeviceCardGeometry::badgeText()
{
    return QObject::tr("MAJ");
}
