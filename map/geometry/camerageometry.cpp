/*
 * Turns the carrier's attitude and the camera's pan and tilt into ray directions. cameraRotation
 * builds the orientation, CameraAxes::from derives the axes and image half-extents from it, and
 * direction combines these for one image point. CameraAxesMemo runs the first two steps again only
 * when its inputs have changed.
 */
#include "camerageometry.h"

#include <algorithm>
#include <cmath>

QQuaternion CameraGeometry::cameraRotation(const CameraAttitude &attitude, double panDeg, double tiltDeg)
{
    const QVector3D east(1, 0, 0);
    const QVector3D north(0, 1, 0);
    const QVector3D up(0, 0, 1);
    // Heading is clockwise, while a positive turn about up is counterclockwise, hence the minus:
    // heading 90 carries north onto east.
    const QQuaternion qh = QQuaternion::fromAxisAndAngle(up, float(-attitude.heading));
    const QQuaternion qp = QQuaternion::fromAxisAndAngle(qh.rotatedVector(east), float(attitude.pitch));
    const QQuaternion qr = QQuaternion::fromAxisAndAngle((qp * qh).rotatedVector(north), float(attitude.roll));
    // Each axis is already expressed in East-North-Up, so later turns multiply on the left.
    const QQuaternion body = qr * qp * qh;
    const QQuaternion qpan = QQuaternion::fromAxisAndAngle(body.rotatedVector(up), float(-panDeg));
    // A positive turn about the right axis would raise the view; tilt lowers it.
    const QQuaternion qtilt = QQuaternion::fromAxisAndAngle((qpan * body).rotatedVector(east), float(-tiltDeg));
    return qtilt * qpan * body;
}

QVector3D CameraGeometry::normalised(const QVector3D &v)
{
    const float length = v.length();
    if (std::abs(length - 1.0f) <= 1e-5f)
        return v;
    if (length <= 1e-5f)
        return QVector3D();
    return v / length;
}

double CameraAxes::limitedFov(double fovDeg)
{
    // Keeps the tangent of the half angle finite and above zero.
    return std::clamp(fovDeg, 0.1, 179.9);
}

CameraAxes CameraAxes::from(const QQuaternion &rotation, double fovDeg, double aspect)
{
    CameraAxes axes;
    axes.forward = CameraGeometry::normalised(rotation.rotatedVector(QVector3D(0, 1, 0)));
    axes.right = CameraGeometry::normalised(rotation.rotatedVector(QVector3D(1, 0, 0)));
    axes.up = CameraGeometry::normalised(rotation.rotatedVector(QVector3D(0, 0, 1)));
    // Dividing by 360 converts to radians and halves the angle in one step: 90 degrees gives tan
    // 45, which is 1.
    axes.tanH = std::tan(limitedFov(fovDeg) * M_PI / 360.0);
    // Amounts to tanH / aspect: a tanH of 1 with an aspect of 16/9 gives 0.5625.
    axes.tanV = std::tan(std::atan(axes.tanH / (aspect > 0 ? aspect : 1.0)));
    return axes;
}

QVector3D CameraAxes::direction(double a, double b) const
{
    // b grows downwards in the image, so the up axis is subtracted.
    const QVector3D d = forward + float(a * tanH) * right - float(b * tanV) * up;
    const float length = d.length();
    return length > 0 ? d / length : d;
}

bool CameraAxesMemo::holds(const Inputs &inputs) const
{
    // A NaN on either side fails the comparison, so the axes are then computed afresh.
    const auto near = [](double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; };
    const QGeoCoordinate &p = m_inputs.position;
    const QGeoCoordinate &q = inputs.position;
    return m_valid && p.latitude() == q.latitude() && p.longitude() == q.longitude() && p.altitude() == q.altitude()
           && near(m_inputs.pan, inputs.pan, 1e-6) && near(m_inputs.tilt, inputs.tilt, 1e-6)
           && near(CameraAxes::limitedFov(m_inputs.fov), CameraAxes::limitedFov(inputs.fov), 1e-6)
           && near(m_inputs.attitude.heading, inputs.attitude.heading, 1e-6)
           && near(m_inputs.attitude.pitch, inputs.attitude.pitch, 1e-6)
           && near(m_inputs.attitude.roll, inputs.attitude.roll, 1e-6) && near(m_inputs.aspect, inputs.aspect, 1e-9);
}

const CameraAxes &CameraAxesMemo::axes(const Inputs &inputs)
{
    if (!holds(inputs)) {
        m_axes = CameraAxes::from(CameraGeometry::cameraRotation(inputs.attitude, inputs.pan, inputs.tilt), inputs.fov,
                                  inputs.aspect);
        m_inputs = inputs;
        m_valid = true;
    }
    // The reference is to the member: a later call with other inputs changes what the caller sees
    // through it.
    return m_axes;
}
