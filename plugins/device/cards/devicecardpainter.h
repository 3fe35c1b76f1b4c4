#pragma once

#include "devicecardgeometry.h"
#include "devicecardrow.h"

#include <QStyleOptionViewItem>

class QPainter;

// Draws one device card: a dark rounded card with the product picture, the
// name, model and address, the stream chips, the connection dot, warnings,
// the update badge and the selection mark.
class DeviceCardPainter
{
public:
    static const QString warningIconPath;
    static const QString closeIconPath;
    static const QString noLinkIconPath;
    // What a card shows when its picture path names no picture: a payload
    // of a family this build has no picture of.
    static const QString devicePicturePath;

    DeviceCardPainter(QPainter *painter, const QStyleOptionViewItem &option, const DeviceCardRow &row);

    void paint();

private:
    void paintBody();
    void paintUnofficialGlow();
    void paintFrame();
    void paintConnectionDot();
    void paintUpdateBadge();
    void paintImage();
    void paintTextBlock();
    void paintVideoChips();
    void paintNoVideo();
    void paintWarnings();
    void paintDeleteButton();
    void paintCheckBadge();
    // An amber rounded square, drawn where the warning picture is missing.
    void paintWarningFallback(const QRect &rect);

    QPainter *m_painter;
    const QStyleOptionViewItem &m_option;
    const DeviceCardRow &m_row;
    const DeviceCardGeometry m_geometry;
    const bool m_hovered;
    const bool m_focused;
};
