/*
 * Turns a slider's size and value range into pixel positions once, in the constructor; the two
 * mappings then work from the stored track ends. Pixel y grows downwards while values grow
 * upwards, hence the inverted fraction in both.
 */
#include "zoomslidergeometry.h"

#include <algorithm>
#include <cmath>

ZoomSliderGeometry::ZoomSliderGeometry(QSize size, bool buttonsShown, double minimum, double maximum)
    : width(size.width())
    , height(size.height())
    , minimum(minimum)
    , maximum(maximum)
{
    const int s = std::max(std::min(int(0.8 * width), int(0.15 * height)), 10);
    buttonRadius = int(0.8 * s) / 2;
    handleRadius = int(0.7 * s) / 2;
    const int gap = int(0.1 * s);
    margin = int(0.05 * height);
    if (margin < 5)
        margin = 4;
    plusCentre = QPoint(width / 2, margin + buttonRadius - gap);
    minusCentre = QPoint(width / 2, height - margin - buttonRadius + gap);
    if (!buttonsShown) {
        trackTop = margin;
        trackBottom = height - margin;
    } else if (height <= 0) {
        trackTop = 0;
        trackBottom = height;
    } else {
        // The track starts at the lower edge of the plus button: at 40 by 300 the radius is 12,
        // the gap 3 and the margin 15, so trackTop is 15 - 3 + 24 = 36 and trackBottom is 264.
        trackTop = margin - gap + 2 * buttonRadius;
        trackBottom = height - margin + gap - 2 * buttonRadius;
    }
    trackThickness = int(std::round(0.22 * width));
    if (trackThickness < 5)
        trackThickness = 4;
    track = QRect(width / 2 - trackThickness / 2, trackTop, trackThickness, trackBottom - trackTop);
}

int ZoomSliderGeometry::yOf(double v) const
{
    const double clamped = std::max(std::min(v, maximum), minimum);
    // The 1e-12 floor avoids a division by zero when minimum equals maximum; the result is then
    // trackBottom.
    const double fraction = (clamped - minimum) / std::max(maximum - minimum, 1e-12);
    return trackTop + int(std::round((1.0 - fraction) * (trackBottom - trackTop)));
}

double ZoomSliderGeometry::valueAt(double y) const
{
    const double yc = std::max(std::min(y, double(trackBottom)), double(trackTop));
    // A collapsed track counts as one pixel, so the division below stays valid.
    int span = trackBottom - trackTop;
    if (span < 2)
        span = 1;
    return (1.0 - (yc - trackTop) / span) * (maximum - minimum) + minimum;
}
