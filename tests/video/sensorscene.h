#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>

// What a payload's camera tells in its video's metadata, frame by frame: the
// frame's time, the sensor's place and attitude (1500 m above sea level,
// heading 30 degrees, looking 35 degrees down, a 20 by 15 degree field) once
// the frame `firstPlacedFrame` is reached, and two moving-target boxes of
// `targetSize`, the first one centred on `firstTarget`, the second one on
// (230, 160).
struct SensorScene
{
    double lat = 0;
    double lon = 0;
    int frameWidth = 320;
    int frameHeight = 240;
    int firstPlacedFrame = 0;
    QPoint firstTarget {110, 70};
    QSize targetSize {40, 30};

    // The frame's ST 0601 local set, with its ST 0903 set inside.
    QByteArray metadata(int frame) const;
};
