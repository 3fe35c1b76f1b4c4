#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>

// One target of a video frame's VMTI metadata, placed on the ground. -1 in a
// pixel field and NaN in a position field mean that the value is not known.
struct VmtiDetection
{
    QString key; // cameraName + "#" + id, unique among the model's rows
    QString cameraName;
    int id = -1;
    int imgW = -1;
    int imgH = -1;
    int col = -1; // centroid
    int row = -1;
    int tl_col = -1; // bounding box
    int tl_row = -1;
    int br_col = -1;
    int br_row = -1;
    double lat = std::numeric_limits<double>::quiet_NaN(); // ground point of the centroid
    double lon = std::numeric_limits<double>::quiet_NaN();
    double alt = std::numeric_limits<double>::quiet_NaN();
    double dx = std::numeric_limits<double>::quiet_NaN();   // metres east of the carrier
    double dy = std::numeric_limits<double>::quiet_NaN();   // metres north of the carrier
    double dist = std::numeric_limits<double>::quiet_NaN(); // horizontal distance, metres
    qint64 updatedMs = 0;                                   // monotonic time of the update
};
