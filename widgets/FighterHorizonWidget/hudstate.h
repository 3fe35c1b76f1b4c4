/*
 * Plain data with defaults for a level, undimmed display, which the painter only reads.
 */
#pragma once

#include <limits>

// The values the head-up display shows, as its properties hold them.
struct HudState
{
    double rollDeg = 0;
    double pitchDeg = 0;
    double yawDeg = 0;
    bool showPitchLadder = true;
    bool showRollScale = true;
    bool showHeadingTape = true;
    bool showSlipSkid = true;
    bool showFPM = true;
    bool showFlightDirector = true;
    double fdPitchCmdDeg = 0;
    double fdRollCmdDeg = 0;
    double fpaPitchDeg = 0;
    double fpaYawOffsetDeg = 0;
    double airspeedKts = 0;
    double altitudeFt = 0;
    double vsiFpm = 0;
    double aoaDeg = 0;
    double gLoad = 1;
    // NaN marks a bug as unset, since 0 is a valid speed, altitude or heading.
    double spdBugKts = std::numeric_limits<double>::quiet_NaN();
    double altBugFt = std::numeric_limits<double>::quiet_NaN();
    double hdgBugDeg = std::numeric_limits<double>::quiet_NaN();
    // Vertical scale shared by horizon, ladder and markers.
    double pxPerDeg = 8;
    double maxPitchShownDeg = 45;
    bool hudGreenTheme = true;
    // Opacity from 0, hidden, to 1, full.
    double dimmer01 = 1;
};
