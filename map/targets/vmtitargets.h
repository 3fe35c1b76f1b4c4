#pragma once

#include <QGeoCoordinate>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include "vmtidetection.h"

#include <functional>

class VmtiModel;

// Turns the VMTI set of each metadata packet into geolocated detections in
// the model. Each packet replaces its camera's rows; a camera silent for more
// than expiryMs loses its rows when a packet with a valid frame size arrives
// from any camera.
class VmtiTargets
{
public:
    static constexpr qint64 expiryMs = 1000;

    // The ground point of an image pixel, invalid when there is none.
    using PixelProjection = std::function<QGeoCoordinate(int imgW, int imgH, double px, double py)>;

    VmtiTargets(VmtiModel *model, PixelProjection projection);

    // origin is the carrier's position, nowMs a monotonic time in milliseconds.
    void ingest(const QString &cameraName, const QJsonObject &vmti, const QGeoCoordinate &origin, qint64 nowMs);
    // Places every detection again from its pixel with the projection as it
    // is now, seen from origin: the carrier or the camera has moved since its
    // packet came (the packet's own position often arrives just after its
    // targets). The detections keep their time.
    void reproject(const QGeoCoordinate &origin);

private:
    // The ground point of the detection's centroid, and its offsets from
    // origin; NaN where there is none.
    void locate(VmtiDetection &detection, const QGeoCoordinate &origin) const;

    VmtiModel *m_model;
    PixelProjection m_project;
    QHash<QString, qint64> m_cameraLastSeen;
};
