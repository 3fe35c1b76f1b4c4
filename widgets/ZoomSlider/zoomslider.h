/*
 * Declares a slider whose state is a value, a range and a sorted list of segments, with style
 * properties that share one change signal. Writing value or quietValue by property runs through a
 * virtual hook, while the setValue(), setMinimum() and setMaximum() slots act directly. Until
 * setRange() or setSegments() supplies segments, values are clamped but not snapped, and plus,
 * minus and wheel have no effect.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// A vertical, painted slider for a camera's zoom. Whatever the operator does
// (drag, wheel, plus, minus, setValue) is announced once through
// zoomChanged(); the zoom the device reports, written into quietValue, moves
// the slider without announcing anything and is held back while the operator
// is at work and for a second after the operator's last command, so that a
// late report never pulls the handle back under the operator's hand.
class ZoomSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE writeValue NOTIFY valueChanged)
    Q_PROPERTY(int quietValue READ quietValue WRITE writeQuietValue NOTIFY quietValueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE writeMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE writeMaximum NOTIFY maximumChanged)
    Q_PROPERTY(QColor handleColor READ handleColor WRITE setHandleColor NOTIFY styleChanged)
    Q_PROPERTY(QColor tickColor READ tickColor WRITE setTickColor NOTIFY styleChanged)
    Q_PROPERTY(QColor activeRangeColor READ activeRangeColor WRITE setActiveRangeColor NOTIFY styleChanged)
    Q_PROPERTY(QString rangeColors READ rangeColors WRITE setRangeColors NOTIFY styleChanged)
    Q_PROPERTY(bool drawSegmentBackground READ drawSegmentBackground WRITE setDrawSegmentBackground NOTIFY styleChanged)
    Q_PROPERTY(bool drawSegmentLabels READ drawSegmentLabels WRITE setDrawSegmentLabels NOTIFY styleChanged)
    Q_PROPERTY(int maxTicksPerSegment READ maxTicksPerSegment WRITE setMaxTicksPerSegment NOTIFY styleChanged)
    Q_PROPERTY(bool plusMinusVisible READ plusMinusVisible WRITE setPlusMinusVisible NOTIFY styleChanged)

public:
    // The value arithmetic singles out Direct alone, and only when values are listed; Numeric and
    // Digital both follow the step.
    enum Mode { Numeric = 0, Digital = 1, Direct = 2 };
    Q_ENUM(Mode)

    struct Segment
    {
        double min = 0.0;
        double max = 1.0;
        // Zero or less makes the step span the whole segment, leaving only its two ends: in 0..10,
        // 4 snaps to 0 and 6 to 10.
        double step = 0.1;
        Mode mode = Numeric;
        QStringList labels;
        // Used only in Direct mode. List them in ascending order, as a step up moves to the next
        // entry.
        QList<double> values;
        QColor color;
    };

    // The part under the pointer, which selects the cursor; see hoverAt().
    enum class Zone { None, Handle, Plus, Minus, Track };

    Q_INVOKABLE explicit ZoomSlider(QWidget *parent = nullptr);

    double value() const { return m_value; }
    int quietValue() const { return m_quietValue; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // A reference to the slider's own list, sorted by min; the next setSegments() changes it, so
    // copy it to keep it.
    const QList<Segment> &segments() const { return m_segments; }
    // An index into segments(), or -1 when no segment holds the value.
    int activeSegment() const { return m_activeSegment; }
    QColor handleColor() const { return m_handleColor; }
    QColor tickColor() const { return m_tickColor; }
    QColor activeRangeColor() const { return m_activeRangeColor; }
    const QList<QColor> &rangeColorList() const { return m_rangeColors; }
    QString rangeColors() const;
    bool drawSegmentBackground() const { return m_drawSegmentBackground; }
    bool drawSegmentLabels() const { return m_drawSegmentLabels; }
    int maxTicksPerSegment() const { return m_maxTicksPerSegment; }
    bool plusMinusVisible() const { return m_plusMinusVisible; }
    bool isDragging() const { return m_dragging; }
    Zone hoverZone() const { return m_hover; }

    void setRange(double a, double b);
    void setSegments(const QList<Segment> &segments);

    void writeValue(double value);
    void writeQuietValue(int value);
    void writeMinimum(double value);
    void writeMaximum(double value);
    void setHandleColor(QColor color);
    void setTickColor(QColor color);
    void setActiveRangeColor(QColor color);
    void setRangeColors(const QString &names);
    void setDrawSegmentBackground(bool on);
    void setDrawSegmentLabels(bool on);
    void setMaxTicksPerSegment(int count);
    void setPlusMinusVisible(bool on);

    QSize sizeHint() const override;

Q_SIGNALS:
    // Also fires during a drag and for applied device reports, where zoomChanged() stays silent.
    void valueChanged();
    void zoomChanged(double value);
    void quietValueChanged();
    void activeSegmentChanged(int segmentIndex);
    void styleChanged();
    void minimumChanged();
    void maximumChanged();

public Q_SLOTS:
    void setValue(double v);
    void setMinimum(double v);
    void setMaximum(double v);

protected:
    // Called by writeValue() with m_value already holding the unclamped value. An override that
    // skips the base version loses the clamping and zoomChanged().
    virtual void onValueChanged(const double &value);
    // Called after quietValueChanged() has been emitted. The base version decides between applying
    // the report and holding it back, so an override must call it for reports to move the handle.
    virtual void onQuietValueChanged(const int &value);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Returns true when the value or its segment changed. restartTimer matters only together with
    // emitZoom.
    bool applyValue(double x, bool emitZoom, bool restartTimer);
    void step(int direction);
    double valueAtY(double y) const;
    void hoverAt(QPointF pos);
    void quietTimeout();
    void changeStyle();

    double m_value = 0;
    int m_quietValue = 0;
    // These bounds hold until a range or segments are set; an empty segment list changes them to
    // 0..1.
    double m_minimum = 0;
    double m_maximum = 63;
    QList<Segment> m_segments;
    QList<QColor> m_rangeColors;
    int m_activeSegment = -1;
    QColor m_handleColor;
    QColor m_tickColor;
    QColor m_activeRangeColor;
    bool m_drawSegmentBackground = true;
    bool m_drawSegmentLabels = false;
    int m_maxTicksPerSegment = 50;
    bool m_plusMinusVisible = true;
    // While it runs, incoming reports are held back.
    QTimer m_quietTimer;
    bool m_dragging = false;
    // Set when the current drag has changed the value, so the release owes a zoomChanged().
    bool m_moved = false;
    // True while m_pendingValue holds a report not yet applied; without it the number there has no
    // meaning.
    bool m_pending = false;
    double m_pendingValue = 0;
    Zone m_hover = Zone::None;
};
