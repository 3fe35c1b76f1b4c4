/*
 * Computes where the parts and chips of a gamepad card lie, without drawing anything. The painter
 * and the tooltip code both build their rectangles here from the same cell, so what is drawn and
 * what answers the pointer stay in step.
 */
#include <gamepad/cards/cardlayout.h>

namespace Gamepad {

namespace {

QPoint centreOf(const QRect &rect)
{
    return {(rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2};
}

ChipKind kindOf(const QString &value)
{
    if (value.startsWith(QLatin1String("axis://")))
        return AxisChip;
    if (value.startsWith(QLatin1String("btn://")))
        return ButtonChip;
    return TextChip;
}

} // namespace

// A 300 by 240 cell at the origin gives a card from (6, 6) to (293, 233), a picture at (101, 22),
// a chip row starting at y 193 and a text block 60 pixels high from y 127.
CardGeometry::CardGeometry(const QRect &cell)
    : card(cell.adjusted(6, 6, -6, -6))
{
    const QPoint centre = centreOf(card);
    picture = QRect(centre.x() - 48, card.top() + 16, 96, 96);
    chips = QRect(card.left() + 12, card.bottom() - 40, card.width() - 24, 28);
    const int textTop = picture.bottom() + 10;
    // In a cell too short for everything the text height stops at 0 instead of turning negative.
    text = QRect(card.left() + 12, textTop, card.width() - 24, qMax(0, chips.top() - textTop - 6));
    dot = QRect(card.right() - 26, card.top() + 12, 14, 14);
    close = QRect(cell.left() + 6, cell.top() + 6, 24, 24);
    badge = QRect(card.right() - 38, card.bottom() - 38, 26, 26);
    linkState = QRect(picture.right() - 28, picture.top() - 2, 30, 30);
}

int DeviceChip::count() const
{
    const qsizetype scheme = value.indexOf(QLatin1String("://"));
    return scheme < 0 ? 0 : value.mid(scheme + 3).toInt();
}

QList<DeviceChip> layoutChips(const QRect &area, const QStringList &entries)
{
    QList<DeviceChip> chips;
    if (area.width() <= 0)
        return chips;

    const int n = static_cast<int>(entries.size());
    // The last chip needs no gap after it, so the 8 pixels are added back before dividing: a width
    // of 264 gives 272 / 28, which is 9 chips in a row of 244 pixels.
    const int fit = qMax(0, (area.width() + 8) / DeviceChip::Step);
    const int shown = qMin(n, fit);
    const int rowWidth = shown > 0 ? shown * DeviceChip::Step - 8 : 0;
    const QPoint centre = centreOf(area);
    int x = centre.x() - rowWidth / 2;
    const int y = centre.y() - DeviceChip::Size / 2;

    for (int i = 0; i < shown; ++i) {
        const QString &entry = entries.at(i);
        DeviceChip chip;
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        if (bar >= 1) {
            chip.label = entry.left(bar);
            chip.value = entry.mid(bar + 1);
        } else {
            chip.value = entry;
        }
        chip.rect = QRect(x, y, DeviceChip::Size, DeviceChip::Size);
        chip.kind = kindOf(chip.value);
        chips.append(chip);
        x += DeviceChip::Step;
    }

    if (shown > 0 && shown < n) {
        DeviceChip more;
        more.label = more.value = QStringLiteral("+%1").arg(n - shown);
        more.rect = QRect(x, y, DeviceChip::Size, DeviceChip::Size);
        more.kind = TextChip;
        chips.append(more);
    }
    return chips;
}

} // namespace Gamepad
