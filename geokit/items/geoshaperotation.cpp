/*
 * Holds one angle and applies it as a rotation about the z axis, asking for an update only when
 * the angle changes.
 */
#include "geoshaperotation.h"

#include <QMatrix4x4>

namespace geokit {

GeoShapeRotation::GeoShapeRotation(QObject *parent)
    : QQuickTransform(parent)
{
}

GeoShapeRotation::~GeoShapeRotation() = default;

void GeoShapeRotation::setAngle(double angle)
{
    if (m_angle == angle)
        return;
    m_angle = angle;
    update();
}

void GeoShapeRotation::applyTo(QMatrix4x4 *matrix) const
{
    if (m_angle != 0)
        matrix->rotate(float(m_angle), 0, 0, 1);
}

} // namespace geokit
