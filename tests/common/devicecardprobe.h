#pragma once

#include <QAbstractItemModel>
#include <QColor>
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
