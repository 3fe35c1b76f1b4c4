#pragma once

#include <QGeoCoordinate>
#include <QQuaternion>
#include <QVector3D>

// The carrier's attitude in degrees: heading clockwise from north, pitch
// positive nose up, roll positive right wing down.
struct CameraAttitude
{
    double heading = 0;
    double pitch = 0;
    double roll = 0;
};

// Camera orientation in the local East-North-Up frame, in single precision.
// With every angle 0 the camera looks north along the horizon; pan turns it to
// the right of the nose, tilt lowers it (90 looks straight down).
namespace CameraGeometry {

// A unit quaternion turning the camera frame (x right, y forward, z up) into
// East-North-Up; each step turns about an axis the previous steps have turned.
QQuaternion cameraRotation(const CameraAttitude &attitude, double panDeg, double tiltDeg);

// A length within 1e-5 of 1 is kept, a length of at most 1e-5 gives the zero
// vector, any other is divided out.
QVector3D normalised(const QVector3D &v);

} // namespace CameraGeometry

// The camera's axes and the half-extents of its image plane.
struct CameraAxes
{
    QVector3D forward;
    QVector3D right;
    QVector3D up;
    double tanH = 0;
    double tanV = 0;

    // fovDeg is the horizontal field of view, limited to [0.1, 179.9]; aspect
    // is image width over height, 1 when not positive.
    static CameraAxes from(const QQuaternion &rotation, double fovDeg, double aspect);
    static double limitedFov(double fovDeg);

    // The direction through the normalised image point (a, b): a from -1 (left
    // edge) to +1 (right edge), b from -1 (top edge) to +1 (bottom edge).
    QVector3D direction(double a, double b) const;
};

// The camera axes of the last pixel projection, kept while the inputs they
// came from stay the same: the projection runs for every target, every box
// corner and every mouse move over the video.
class CameraAxesMemo
{
public:
    struct Inputs
    {
        QGeoCoordinate position;
        CameraAttitude attitude;
        double pan = 0;
        double tilt = 0;
        double fov = 0;
        double aspect = 0;
    };

    const CameraAxes &axes(const Inputs &inputs);

private:
    bool holds(const Inputs &inputs) const;

    bool m_valid = false;
    Inputs m_inputs;
    CameraAxes m_axes;
};
