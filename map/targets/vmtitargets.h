#pragma once

#include <QGeoCoordinate>
#include <QHash>
#include <QJsonObject>
#include <QString>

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

private:
    VmtiModel *m_model;
    PixelProjection m_project;
    QHash<QString, qint64> m_cameraLastSeen;
};
