#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// What the tests of the device list read off its model and its painted
// cards.

// The colours of a card that tell its state apart.
inline const QColor presentDot(60, 200, 120);
inline const QColor absentDot(200, 70, 70);
inline const QColor checkBadge(110, 200, 215);

// A card is 188 by 228 pixels inside its 200 by 240 item; its connection dot
// is a 14-pixel disc 26 pixels left of its right edge and 12 below its top.
constexpr int cardWidth = 188;
constexpr int cardHeight = 228;

// Each channel within `tolerance`: painted edges are blended.
inline bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The row of the device `usn` in a device list model; -1 when it is not
// listed.
inline int rowOf(const QAbstractItemModel &model, const QString &usn)
{
    const int role = model.roleNames().key("usn");
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(role).toString() == usn)
            return row;
    }
    return -1;
}

// The card whose connection dot is painted in `dot` on a picture of the
// screen, found by the dot's pixels; null when the picture shows none.
inline QRect cardWithDot(const QImage &screen, const QColor &dot)
{
    QRect box;
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xffffff) == (dot.rgb() & 0xffffff)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    // The disc's inside only: its rim is blended with the outline.
    if (count < 60 || box.width() > 14 || box.height() > 14)
        return QRect();
    const QPoint centre = box.center();
    const int right = centre.x() + 19;
    const int top = centre.y() - 19;
    return QRect(right - cardWidth + 1, top, cardWidth, cardHeight);
}

// A card, present or absent.
inline QRect anyCard(const QImage &screen)
{
    const QRect present = cardWithDot(screen, presentDot);
    return present.isNull() ? cardWithDot(screen, absentDot) : present;
}

// Whether the selected card's badge shows on the card.
inline bool showsCheckBadge(const QImage &screen, const QRect &card)
{
    // The badge's top, clear of its tick.
    const QPoint probe(card.right() - 25, card.bottom() - 33);
    return screen.rect().contains(probe) && near(screen.pixelColor(probe), checkBadge);
}
