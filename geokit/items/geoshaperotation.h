#pragma once

#include <QQuickItem>

namespace geokit {

// Turns an item about its top-left corner, apart from the item's own
// rotation: a map shape follows the map's bearing through it.
class GeoShapeRotation : public QQuickTransform
{
    Q_OBJECT

public:
    explicit GeoShapeRotation(QObject *parent = nullptr);
    ~GeoShapeRotation() override;

    // Degrees clockwise on screen.
    void setAngle(double angle);
    double angle() const { return m_angle; }

    void applyTo(QMatrix4x4 *matrix) const override;

private:
    double m_angle = 0;
};

} // namespace geokit
