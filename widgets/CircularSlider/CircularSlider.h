/*
 * Holds a ring slider's range, value, colours, sizes, angles and icon in plain members and exposes
 * them as Qt properties. Each property pairs an inline getter, which returns the stored member,
 * with a setter defined out of line and a notify signal, so code can bind to the slider by
 * property name as well as through the C++ calls. The mouse, general event and paint handlers
 * override those of QWidget, and private helpers work from pointer positions given as QPointF.
 * Geometry, hover and drag state stay private and have no property.
 */
#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QWidget>

// A ring slider: the value is an arc running clockwise from the start angle,
// with a round handle (optionally an icon) that the operator drags around.
class CircularSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor handleColor READ handleColor WRITE setHandleColor NOTIFY handleColorChanged)
    Q_PROPERTY(double ringThickness READ ringThickness WRITE setRingThickness NOTIFY ringThicknessChanged)
    Q_PROPERTY(double handleRadius READ handleRadius WRITE setHandleRadius NOTIFY handleRadiusChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY anglesChanged)
    Q_PROPERTY(double sweepAngle READ sweepAngle WRITE setSweepAngle NOTIFY anglesChanged)
    Q_PROPERTY(bool showBaseRing READ showBaseRing WRITE setShowBaseRing NOTIFY showBaseRingChanged)
    Q_PROPERTY(
        double progressBarRadius READ progressBarRadius WRITE setProgressBarRadius NOTIFY progressBarRadiusChanged)
    Q_PROPERTY(QIcon handleIcon READ handleIcon WRITE setHandleIcon NOTIFY handleIconChanged)
    Q_PROPERTY(double handleHoverScaleFactor READ handleHoverScaleFactor WRITE setHandleHoverScaleFactor NOTIFY
                   handleHoverScaleFactorChanged)

public:
    explicit CircularSlider(QWidget *parent = nullptr);

    Q_INVOKABLE int minimum() const { return m_minimum; }
    Q_INVOKABLE int maximum() const { return m_maximum; }
    // The setters marked Q_INVOKABLE can be called by name through the meta-object system, in
    // addition to being the WRITE side of their properties.
    Q_INVOKABLE void setMinimum(int mn);
    Q_INVOKABLE void setMaximum(int mx);
    Q_INVOKABLE int value() const { return m_value; }
    Q_INVOKABLE void setValue(int val);
    Q_INVOKABLE void setBackgroundColor(QColor color);
    Q_INVOKABLE void setForegroundColor(QColor color);
    Q_INVOKABLE void setHandleColor(QColor color);
    Q_INVOKABLE void setRingThickness(double t);
    Q_INVOKABLE void setHandleRadius(double r);
    Q_INVOKABLE void setProgressBarRadius(double radius);
    Q_INVOKABLE void setStartAngle(double deg);
    Q_INVOKABLE void setSweepAngle(double deg);
    Q_INVOKABLE void setShowBaseRing(bool show);
    Q_INVOKABLE void setHandleIcon(QIcon icon);
    Q_INVOKABLE void setHandleHoverScaleFactor(double factor);

    // Unlike the range and value getters above, these are not invokable by name; dynamic code
    // reads them through the properties instead.
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor handleColor() const { return m_handleColor; }
    double ringThickness() const { return m_ringThickness; }
    double handleRadius() const { return m_handleRadius; }
    double startAngle() const { return m_startAngle; }
    double sweepAngle() const { return m_sweepAngle; }
    bool showBaseRing() const { return m_showBaseRing; }
    double progressBarRadius() const { return m_progressBarRadius; }
    QIcon handleIcon() const { return m_handleIcon; }
    double handleHoverScaleFactor() const { return m_handleHoverScaleFactor; }

Q_SIGNALS:
    // Serves as the notify signal of both minimum and maximum and carries the two bounds together,
    // so a listener need not read the other one back.
    void rangeChanged(int min, int max);
    void valueChanged(int val);
    void backgroundColorChanged(QColor);
    void foregroundColorChanged(QColor);
    void handleColorChanged(QColor);
    void ringThicknessChanged(double);
    void handleRadiusChanged(double radius);
    // Shared by startAngle and sweepAngle in the same way: both angles travel in one signal, since
    // the arc is defined by the pair.
    void anglesChanged(double start, double sweep);
    void showBaseRingChanged(bool);
    void progressBarRadiusChanged(double radius);
    // Carries no argument, unlike the other notify signals, so a listener has to call handleIcon()
    // to get the icon.
    void handleIconChanged();
    void handleHoverScaleFactorChanged(double);

protected:
    // QWidget::event() is what dispatches to the mouse and paint handlers below. An override has
    // to pass on what it does not consume, or those handlers stop being called.
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void computeRing();
    double fraction() const;
    double handleAngle() const;
    QPointF handleCentre() const;
    bool onHandle(const QPointF &pointer);
    void applyPointer(const QPointF &pointer);
    void setHovered(bool hovered);

    int m_minimum = 0;
    int m_maximum = 100;
    // The defaults agree with one another: value 0 lies on the lower bound of the range 0 to 100.
    // Changing one of the three means checking the other two.
    int m_value = 0;
    QColor m_backgroundColor = Qt::lightGray;
    QColor m_foregroundColor = Qt::blue;
    QColor m_handleColor = Qt::red;
    double m_ringThickness = 10.0;
    double m_handleRadius = 8.0;
    double m_startAngle = 0.0;
    // In degrees, like the start angle; the default of 360 is a full turn.
    double m_sweepAngle = 360.0;
    bool m_showBaseRing = true;
    double m_progressBarRadius = 0.0;
    QIcon m_handleIcon;
    double m_handleHoverScaleFactor = 1.2;
    // Default-constructed and therefore empty until a method assigns it, so it holds no usable
    // geometry before that.
    QRectF m_ring;
    // Separate from m_dragging because the two can differ: with the button held down, the pointer
    // may leave the handle.
    bool m_hovered = false;
    bool m_dragging = false;
};
