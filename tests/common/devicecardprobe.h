#pragma once

#include <algorithm>

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QList>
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

// The cards whose connection dots are painted in `dot` on a picture of the
// screen, found by the dots' pixels, in the order the picture shows them
// (top to bottom, left to right).
inline QList<QRect> cardsWithDot(const QImage &screen, const QColor &dot)
{
    struct Disc
    {
        QRect box;
        int count = 0;
    };
    QList<Disc> discs;
    for (int y = 0; y < screen.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xffffff) != (dot.rgb() & 0xffffff))
                continue;
            const QRect pixel(x, y, 1, 1);
            auto disc = std::find_if(discs.begin(), discs.end(),
                                     [&](const Disc &d) { return d.box.adjusted(-16, -16, 16, 16).contains(x, y); });
            if (disc == discs.end()) {
                discs.append({pixel, 1});
            } else {
                disc->box |= pixel;
                ++disc->count;
            }
        }
    }
    QList<QRect> cards;
    for (const Disc &disc : std::as_const(discs)) {
        // The disc's inside only: its rim is blended with the outline.
        if (disc.count < 60 || disc.box.width() > 14 || disc.box.height() > 14)
            continue;
        const QPoint centre = disc.box.center();
        const int right = centre.x() + 19;
        const int top = centre.y() - 19;
        cards.append(QRect(right - cardWidth + 1, top, cardWidth, cardHeight));
    }
    return cards;
}

// The one card whose connection dot is painted in `dot`; null when the
// picture shows none, or more than one.
inline QRect cardWithDot(const QImage &screen, const QColor &dot)
{
    const QList<QRect> cards = cardsWithDot(screen, dot);
    return cards.size() == 1 ? cards.first() : QRect();
}

// The one card with `dot` in the picture's lower half: on a page scrolled to
// its gamepads' row, their card, clear of the payloads' row above it.
inline QRect cardInLowerHalf(const QImage &screen, const QColor &dot)
{
    const int half = screen.height() / 2;
    const QRect card = cardWithDot(screen.copy(0, half, screen.width(), half), dot);
    return card.isNull() ? card : card.translated(0, half);
}

// A card, present or absent: the first one the picture shows.
inline QRect anyCard(const QImage &screen)
{
    QList<QRect> cards = cardsWithDot(screen, presentDot);
    if (cards.isEmpty())
        cards = cardsWithDot(screen, absentDot);
    return cards.isEmpty() ? QRect() : cards.first();
}

// Whether the selected card's badge shows on the card.
inline bool showsCheckBadge(const QImage &screen, const QRect &card)
{
    // The badge's top, clear of its tick.
    const QPoint probe(card.right() - 25, card.bottom() - 33);
    return screen.rect().contains(probe) && near(screen.pixelColor(probe), checkBadge);
}
