/*
 * Holds the joystick's settings, its current tilts and the timer that repeats them. Each property
 * has a setter that ignores an unchanged value, stores a new one and emits its signal. The
 * appearance setters then just repaint, while tilts, mode and frequency go on to a protected
 * virtual hook that does the follow-up work. The stick's position is kept apart from the tilts,
 * which the mouse and resize handlers derive from it.
 */
#pragma once

#include <QColor>
#include <QPointF>
#include <QTimer>
#include <QWidget>

// A painted stick that the operator drags inside a circular zone; its offset
// becomes two tilts in -1 ... 1, announced as a move and as a direction. The
// action engine's rules route these signals to a device by object name.
class Joystick : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int zoneWidth READ zoneWidth WRITE setZoneWidth NOTIFY zoneWidthChanged)
    Q_PROPERTY(int baseWidth READ baseWidth WRITE setBaseWidth NOTIFY baseWidthChanged)
    Q_PROPERTY(int stickRadius READ stickRadius WRITE setStickRadius NOTIFY stickRadiusChanged)
    Q_PROPERTY(float stickTransparencyFactor READ stickTransparencyFactor WRITE setStickTransparencyFactor NOTIFY
                   stickTransparencyFactorChanged)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY baseColorChanged)
    Q_PROPERTY(QColor stickColor READ stickColor WRITE setStickColor NOTIFY stickColorChanged)
    Q_PROPERTY(QColor arrowColor READ arrowColor WRITE setArrowColor NOTIFY arrowColorChanged)
    Q_PROPERTY(int boubaArrow READ boubaArrow WRITE setBoubaArrow NOTIFY boubaArrowChanged)
    Q_PROPERTY(double tiltX READ tiltX WRITE setTiltX NOTIFY tiltXChanged)
    Q_PROPERTY(double tiltY READ tiltY WRITE setTiltY NOTIFY tiltYChanged)
    Q_PROPERTY(JoystickModeEnum joystickMode READ joystickMode WRITE setJoystickMode NOTIFY joystickModeChanged)
    Q_PROPERTY(int frequency READ frequency WRITE setFrequency NOTIFY frequencyChanged)

public:
    // ValueChangedOnly sends movement just when a tilt changes. RepeateIfNotNull also repeats it
    // while the stick is held off centre, and Repeate repeats it all the time, even untouched.
    enum JoystickModeEnum { ValueChangedOnly = 0, RepeateIfNotNull = 1, Repeate = 2 };
    Q_ENUM(JoystickModeEnum)

    explicit Joystick(QWidget *parent = nullptr);

    int zoneWidth() const { return m_zoneWidth; }
    void setZoneWidth(int width);
    int baseWidth() const { return m_baseWidth; }
    void setBaseWidth(int width);
    int stickRadius() const { return m_stickRadius; }
    void setStickRadius(int radius);
    float stickTransparencyFactor() const { return m_stickTransparencyFactor; }
    void setStickTransparencyFactor(float factor);
    QColor baseColor() const { return m_baseColor; }
    void setBaseColor(const QColor &color);
    QColor stickColor() const { return m_stickColor; }
    void setStickColor(const QColor &color);
    QColor arrowColor() const { return m_arrowColor; }
    void setArrowColor(const QColor &color);
    int boubaArrow() const { return m_boubaArrow; }
    void setBoubaArrow(int depth);
    double tiltX() const { return m_tiltX; }
    void setTiltX(double tilt);
    double tiltY() const { return m_tiltY; }
    void setTiltY(double tilt);
    JoystickModeEnum joystickMode() const { return m_joystickMode; }
    void setJoystickMode(JoystickModeEnum mode);
    int frequency() const { return m_frequency; }
    // The value is the timer's interval in milliseconds, not a rate: 30 means about 33 repeats a
    // second, and a larger number means fewer.
    void setFrequency(int period);

    QSize sizeHint() const override;

Q_SIGNALS:
    void zoneWidthChanged();
    void baseWidthChanged();
    void stickRadiusChanged();
    void baseColorChanged();
    void stickColorChanged();
    void arrowColorChanged();
    void tiltXChanged();
    void tiltYChanged();
    void boubaArrowChanged();
    void stickTransparencyFactorChanged();
    void joystickModeChanged();
    void frequencyChanged();
    void joystickMoved(double tiltX, double tiltY);
    // The angle is in degrees from -180 to 180, with 0 to the right. Widget y grows downwards, so
    // a tilt of (0, -1), straight up, gives -90. The power is the length of the tilt vector.
    void joystickDirection(double angle, double power);

protected:
    // The base versions of the hooks send the movement or control the timer, so an override that
    // does not call them loses that behaviour.
    virtual void onTiltXChanged(const double &tilt);
    virtual void onTiltYChanged(const double &tilt);
    virtual void onJoystickModeChanged(const JoystickModeEnum &mode);
    virtual void onFrequencyChanged(const int &period);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF centre() const;
    void placeStick(const QPointF &pointer);
    // Reads m_stick, so the stick must be placed or recentred before this is called.
    void updateTilt();
    void emitMovement();
    int repeatPeriod() const;

    // A diameter: the stick can travel half of it from the centre.
    int m_zoneWidth = 150;
    int m_baseWidth = 150;
    int m_stickRadius = 20;
    // Scales the alpha of the arrows, glow, zone and stick; 1 is full strength and 0 makes the
    // sphere fully transparent.
    float m_stickTransparencyFactor = 1.0f;
    QColor m_baseColor = QColor(100, 100, 100);
    QColor m_stickColor = QColor(220, 220, 220);
    QColor m_arrowColor = QColor(100, 220, 220);
    // Added to a depth of 8 pixels when the arrow heads are drawn, so 0 still gives a visible
    // point.
    int m_boubaArrow = 0;
    double m_tiltX = 0.0;
    double m_tiltY = 0.0;
    JoystickModeEnum m_joystickMode = ValueChangedOnly;
    int m_frequency = 30;
    // Held in widget coordinates, not as an offset from the centre, which is why a resize has to
    // reset it.
    QPointF m_stick;
    // Gates mouse moves, so that a move without a press cannot tilt the stick.
    bool m_pressed = false;
    QTimer m_repeatTimer;
};
