/*
 * Converts the JSON metadata of a video frame into detections on the ground and feeds them to the
 * model. ingest() replaces a camera's rows with the targets of its latest frame and drops cameras
 * that have been silent too long. reproject() keeps the pixels and computes the positions anew for
 * another origin. Both rely on locate(), which sends the centroid through the projection function
 * and derives the offsets from the origin.
 */
#include "vmtitargets.h"

#include "vmtidetection.h"
#include "vmtimodel.h"

#include <support/jsonnumber.h>

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

// A JSON number that is a whole number within the int range, else -1.
int wholeNumber(const QJsonValue &value)
{
    return JsonNumber::toInt(value).value_or(-1);
}

// Column and row of a pixel number in a frame of the given width; both -1
// for a negative number.
void pixel(int number, int width, int *col, int *row)
{
    // Pixels are counted row by row from 0: in a frame 640 wide, number 1925 is column 5 of row 3.
    // The width must be above 0, which ingest() checks beforehand.
    if (number < 0) {
        *col = -1;
        *row = -1;
        return;
    }
    *col = number % width;
    *row = number / width;
}

} // namespace

VmtiTargets::VmtiTargets(VmtiModel *model, PixelProjection projection)
    : m_model(model)
    , m_project(std::move(projection))
{
}

void VmtiTargets::ingest(const QString &cameraName, const QJsonObject &vmti, const QGeoCoordinate &origin, qint64 nowMs)
{
    // Cleared first, so targets absent from the new frame disappear, also when the frame size
    // turns out to be unusable.
    m_model->removeCamera(cameraName);
    const int width = wholeNumber(vmti.value(QLatin1String("VMTI_FRAME_WIDTH")));
    const int height = wholeNumber(vmti.value(QLatin1String("VMTI_FRAME_HEIGHT")));
    if (width <= 0 || height <= 0)
        return;

    const QJsonArray series = vmti.value(QLatin1String("VMTI_VTARGET_SERIES")).toArray();
    for (const QJsonValue &element : series) {
        const QJsonObject target = element.toObject();
        const int id = wholeNumber(target.value(QLatin1String("VTARGET_ID")));
        // Without an id there is no key of its own for the row. Two targets with the same id share
        // one row, and the later one wins.
        if (id < 0)
            continue;
        VmtiDetection d;
        d.key = cameraName + QLatin1Char('#') + QString::number(id);
        d.cameraName = cameraName;
        d.id = id;
        d.imgW = width;
        d.imgH = height;

        d.col = wholeNumber(target.value(QLatin1String("VTARGET_CENTROID_COLUMN")));
        d.row = wholeNumber(target.value(QLatin1String("VTARGET_CENTROID_ROW")));
        // If either half of the centroid is missing, both are taken from the single pixel number
        // instead.
        if (d.col < 0 || d.row < 0)
            pixel(wholeNumber(target.value(QLatin1String("VTARGET_CENTROID"))), width, &d.col, &d.row);
        if (target.contains(QLatin1String("VTARGET_BBOX_TOP_LEFT_PIXEL")))
            pixel(wholeNumber(target.value(QLatin1String("VTARGET_BBOX_TOP_LEFT_PIXEL"))), width, &d.tl_col, &d.tl_row);
        if (target.contains(QLatin1String("VTARGET_BBOX_BOTTOM_RIGHT_PIXEL")))
            pixel(wholeNumber(target.value(QLatin1String("VTARGET_BBOX_BOTTOM_RIGHT_PIXEL"))), width, &d.br_col,
                  &d.br_row);

        locate(d, origin);
        d.updatedMs = nowMs;
        m_model->upsert(d);
    }

    m_cameraLastSeen.insert(cameraName, nowMs);
    // The camera just stored has age 0 and stays. erase() returns the next entry, so the iterator
    // advances only in the other branch.
    for (auto it = m_cameraLastSeen.begin(); it != m_cameraLastSeen.end();) {
        if (nowMs - it.value() > expiryMs) {
            m_model->removeCamera(it.key());
            it = m_cameraLastSeen.erase(it);
        } else {
            ++it;
        }
    }
}

void VmtiTargets::reproject(const QGeoCoordinate &origin)
{
    // This copy keeps the loop on the former list while upsert() writes to the model's own.
    const QList<VmtiDetection> detections = m_model->detections();
    for (VmtiDetection d : detections) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        // locate() returns early when there is no ground point, so without this reset the old
        // position would survive. updatedMs is kept, since no new frame has arrived.
        d.lat = d.lon = d.alt = d.dx = d.dy = d.dist = none;
        locate(d, origin);
        m_model->upsert(d);
    }
}

// Expects the position fields to be NaN on entry, because it leaves them untouched when the
// centroid or its projection is unknown.
void VmtiTargets::locate(VmtiDetection &d, const QGeoCoordinate &origin) const
{
    if (d.col < 0 || d.row < 0)
        return;
    const QGeoCoordinate p = m_project(d.imgW, d.imgH, d.col, d.row);
    if (!p.isValid())
        return;
    d.lat = p.latitude();
    d.lon = p.longitude();
    d.alt = std::isfinite(p.altitude()) ? p.altitude() : std::numeric_limits<double>::quiet_NaN();
    const double distance = origin.distanceTo(p);
    // The azimuth is in degrees clockwise from north, so the sine gives the east part and the
    // cosine the north part: 100 m at 90 degrees is dx 100 and dy 0.
    const double azimuth = origin.azimuthTo(p) * M_PI / 180.0;
    d.dx = distance * std::sin(azimuth);
    d.dy = distance * std::cos(azimuth);
    d.dist = std::hypot(d.dx, d.dy);
}
