/*
 * Declares the slider's state, its property interface and the steps that painting and mouse
 * handling are split into. The getters read members inline, while the property writers are slots,
 * so direct calls, signal connections and the meta-object system share one way in. Changes are
 * announced by four signals: one for the scale, one for each of the two values and one shared by
 * the colours and the ticks.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A painted horizontal slider with two round handles that choose a sub-range
// (lower value ... upper value) of a scale; the lower value never passes the
// upper one. Pages and action rules reach it through its properties.
class RangeSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(double lowerValue READ lowerValue WRITE setLowerValue NOTIFY lowerValueChanged)
    Q_PROPERTY(double upperValue READ upperValue WRITE setUpperValue NOTIFY upperValueChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY styleChanged)
    Q_PROPERTY(QColor rangeColor READ rangeColor WRITE setRangeColor NOTIFY styleChanged)
    Q_PROPERTY(QColor handleColor READ handleColor WRITE setHandleColor NOTIFY styleChanged)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor NOTIFY styleChanged)
    Q_PROPERTY(bool drawTicks READ drawTicks WRITE setDrawTicks NOTIFY styleChanged)
    Q_PROPERTY(int tickCount READ tickCount WRITE setTickCount NOTIFY styleChanged)

public:
    // Q_INVOKABLE lets the slider be built through its meta-object, with QMetaObject::newInstance,
    // by code that has no compile-time knowledge of the class.
    Q_INVOKABLE explicit RangeSlider(QWidget *parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double lowerValue() const { return m_lower; }
    double upperValue() const { return m_upper; }
    QColor trackColor() const { return m_trackColor; }
    QColor rangeColor() const { return m_rangeColor; }
    QColor handleColor() const { return m_handleColor; }
    QColor tickColor() const { return m_tickColor; }
    bool drawTicks() const { return m_drawTicks; }
    int tickCount() const { return m_tickCount; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // Serves both minimum and maximum and carries no value, so a listener has to read the
    // properties back.
    void rangeChanged();
    void lowerValueChanged(double value);
    void upperValueChanged(double value);
    // Shared by six properties (four colours, drawTicks and tickCount), so the signal alone does
    // not tell which one changed.
    void styleChanged();

public Q_SLOTS:
    void setRange(double min, double max);
    void setMinimum(double v);
    void setMaximum(double v);
    void setLowerValue(double v);
    void setUpperValue(double v);
    void setTrackColor(QColor c);
    void setRangeColor(QColor c);
    void setHandleColor(QColor c);
    void setTickColor(QColor c);
    void setDrawTicks(bool on);
    void setTickCount(int count);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Handle { None, Lower, Upper };
    // Adds Track to the values of Handle: m_hover can name the bar itself, while m_active can hold
    // a handle or nothing.
    enum class Zone { None, Lower, Upper, Track };

    int handleRadius() const;
    int trackStart() const;
    int trackLength() const;
    int trackThickness() const;
    QRect trackRect() const;
    int xOf(double v) const;
    void dragTo(double x);
    void hoverAt(QPointF pos);
    void changeStyle();
    void paintTrack(QPainter &painter, const QRect &track, bool enabled) const;
    void paintRange(QPainter &painter, bool enabled) const;
    void paintTicks(QPainter &painter, bool enabled) const;
    void paintHandle(QPainter &painter, int x, bool highlighted, bool enabled) const;

    // The defaults choose the middle half of the scale, 25 to 75 of 0 to 100. Changed defaults
    // must keep minimum <= lower <= upper <= maximum.
    double m_minimum = 0;
    double m_maximum = 100;
    double m_lower = 25;
    double m_upper = 75;
    // The fourth number is the alpha: 38 of 255 is about 15 percent opaque, so the background
    // shows through.
    QColor m_trackColor = QColor(255, 255, 255, 38);
    QColor m_rangeColor = QColor(110, 168, 255, 180);
    QColor m_handleColor = QColor(255, 255, 255);
    QColor m_tickColor = QColor(138, 160, 179);
    bool m_drawTicks = false;
    int m_tickCount = 5;
    Handle m_active = Handle::None;
    Zone m_hover = Zone::None;
};
