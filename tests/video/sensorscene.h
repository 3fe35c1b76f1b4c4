#pragma once

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QSize>

// What a payload's camera tells in its video's metadata, frame by frame: the
// frame's time, the sensor's place and attitude (1500 m above sea level,
// heading 30 degrees, its camera turned 20 degrees to the right and looking
// 35 degrees down, a 20 by 15 degree field) once
// the frame `firstPlacedFrame` is reached, and two moving-target boxes of
// `targetSize`, the first one centred on `firstTarget`, the second one on
// `secondTarget`.
struct SensorScene
{
    double lat = 0;
    double lon = 0;
    int frameWidth = 320;
    int frameHeight = 240;
    int firstPlacedFrame = 0;
    QPoint firstTarget {110, 70};
    QSize targetSize {40, 30};
    QPoint secondTarget {230, 160};

    static constexpr double altitude = 1500;
    static constexpr double heading = 30;
    static constexpr double relativeAzimuth = 20;
    static constexpr double relativeElevation = -35;
    static constexpr double horizontalFov = 20;
    static constexpr double verticalFov = 15;

    // The frame's ST 0601 local set, with its ST 0903 set inside.
    QByteArray metadata(int frame) const;
    // Where the line of sight through the frame's pixel (column, row) meets
    // flat ground at sea level, in metres east (x) and north (y) of the
    // sensor: a pinhole camera on a level platform.
    QPointF groundOffset(double column, double row) const;
};
