#pragma once

#include <QColor>
#include <QPointF>
#include <QSize>

class QPainter;

// What the joystick's painting reads of the widget, so that the drawing can
// live apart from the input handling.
struct JoystickLook
{
    QPointF centre;
    QPointF stick;
    QSize size;
    int zoneWidth = 0;
    int baseWidth = 0;
    int stickRadius = 0;
    double transparency = 1.0;
    QColor baseColor;
    QColor stickColor;
    QColor arrowColor;
    int boubaArrow = 0;
    double tiltX = 0.0;
    double tiltY = 0.0;
    double devicePixelRatio = 1.0;
};

// Draws the joystick: arrows, a brushed-metal base lit from the tilt's side,
// the zone ring and a shaded sphere as the stick.
class JoystickPainter
{
public:
    JoystickPainter(QPainter &painter, const JoystickLook &look);

    void paint();

private:
    void paintArrows();
    void paintGlow();
    void paintBase();
    void paintSpeckles();
    void paintRings();
    void paintRadialLines();
    void paintBand();
    void paintScratches();
    void paintSheen();
    void paintGlints();
    void paintZone();
    void paintStick();

    QColor faded(const QColor &color, double fraction) const;

    QPainter &m_painter;
    const JoystickLook &m_look;
    double m_baseRadius = 0.0;
    double m_zoneRadius = 0.0;
    double m_power = 0.0;
    QPointF m_light;
    QColor m_base;
};
