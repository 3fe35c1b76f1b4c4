#pragma once

#include <QColor>

// The look of the cable that runs from the press point to the ring's
// selector, copied whole into the cable overlay.
struct CableStyle
{
    QColor color {0x2D, 0x8C, 0xFF};            // main stroke and tip body
    QColor glowColor {45, 140, 255, 180};       // glow strokes and tip halo
    QColor highlightColor {255, 255, 255, 210}; // core line, flowing dashes, tip centre
    double width = 4.0;                         // base stroke width in px
    double maxWidthScale = 1.25;                // the stroke widens with length up to this factor
    double curvature = 0.25;                    // sideways bend
    bool curved = true;
    int glowLayers = 3;
    double glowWidth = 12.0; // extra width of the widest glow stroke
    bool flowEnabled = true;
    double dashLength = 12.0; // px
    double gapLength = 8.0;   // px
    double flowSpeed = 140.0; // px per second
    bool showTip = true;
    double tipRadius = 7.5; // px
};
