#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace Gamepad {

// Where each part of a gamepad card sits inside the cell the view gives it.
struct CardGeometry
{
    explicit CardGeometry(const QRect &cell);

    QRect card;
    QRect picture;
    QRect text;
    QRect chips;
    QRect dot;
    QRect close;
    QRect badge;
    // Where the selected card explains the state of its link.
    QRect linkState;
};

enum ChipKind { AxisChip = 0, ButtonChip = 1, TextChip = 2 };

// One control chip of a card, made while painting and while answering a
// tooltip; an entry of the list reads "label|value".
struct DeviceChip
{
    static constexpr int Size = 20;
    static constexpr int Step = 28;

    QRect rect;
    QString label;
    QString value;
    ChipKind kind = TextChip;

    // The number of controls an axis or button chip stands for, read after
    // the scheme of its value ("axis://6").
    int count() const;
};

// As many chips as the area holds, centred, and after them a "+N" chip for
// the entries left out.
QList<DeviceChip> layoutChips(const QRect &area, const QStringList &entries);

} // namespace Gamepad
