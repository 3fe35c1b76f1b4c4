#pragma once

#include <QFont>
#include <QRect>

// Where each part of a device card sits inside the item rectangle the view
// gives it. Painting, clicks and tooltips all hit-test against the same
// rectangles, so they are computed in one place.
struct DeviceCardGeometry
{
    explicit DeviceCardGeometry(const QRect &itemRect);

    QRect card;
    QRect image;
    QRect connectionDot;
    QRect deleteButton;
    QRect chipsRow;
    QRect textBlock;
    QRect subnetWarning;
    QRect udpBindWarning;
    QRect checkBadge;
    QRect linkStatus;

    // The chips row narrowed for each warning icon shown beside it, kept
    // centred on the row.
    QRect chipsArea(int shownWarnings) const;
    // The update badge, as wide as its text in the badge font.
    QRect updateBadge(const QFont &badgeFont) const;

    // The option's font POINTDELTA points larger (or pixels, for a pixel
    // sized font), bold when asked.
    static QFont resizedFont(const QFont &optionFont, int pointDelta, bool bold);
    static QFont badgeFont(const QFont &optionFont);
    static QString badgeText();
};
