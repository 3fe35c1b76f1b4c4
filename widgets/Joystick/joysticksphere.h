#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

// The stick as a lit sphere, rendered pixel by pixel at twice the screen's
// resolution: banded shading, a checker on the dark side, a bright rim and a
// specular spot facing the light.
QImage joystickSphere(double radius, double devicePixelRatio, const QColor &color, QPointF light, double opacity);
