/*
 * Declares a widget that keeps the distance last received apart from the one it paints. Properties
 * are written through setters that ignore equal values, and each change reaches a signal first and
 * a protected virtual handler second. The handlers and two timer slots maintain the painted
 * distance, which paintEvent then reads.
 */
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// The aiming mark over the video's centre with the laser range finder's
// distance. A reading may stay on screen a while after the device stops
// sending one, and a value that no longer changes is cleared as stale.
class LrfPointer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QColor crossColor READ crossColor WRITE setCrossColor NOTIFY crossColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(bool enableCapteur READ enableCapteur WRITE setEnableCapteur NOTIFY enableCapteurChanged)
    Q_PROPERTY(int xAdjustment READ xAdjustment WRITE setXAdjustment NOTIFY xAdjustmentChanged)
    Q_PROPERTY(int yAdjustment READ yAdjustment WRITE setYAdjustment NOTIFY yAdjustmentChanged)
    Q_PROPERTY(bool persistentValue READ persistentValue WRITE setPersistentValue NOTIFY persistentValueChanged)
    Q_PROPERTY(int persistenceDurationMs READ persistenceDurationMs WRITE setPersistenceDurationMs NOTIFY
                   persistenceDurationMsChanged)

public:
    explicit LrfPointer(QWidget *parent = nullptr);

    int value() const { return m_value; }
    // Pass -1 for no distance; other numbers are shown as they are, followed by the unit.
    void setValue(int value);
    QColor crossColor() const { return m_crossColor; }
    void setCrossColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    bool enableCapteur() const { return m_enableCapteur; }
    void setEnableCapteur(bool enable);
    int xAdjustment() const { return m_xAdjustment; }
    void setXAdjustment(int adjustment);
    int yAdjustment() const { return m_yAdjustment; }
    void setYAdjustment(int adjustment);
    bool persistentValue() const { return m_persistentValue; }
    void setPersistentValue(bool persistent);
    int persistenceDurationMs() const { return m_persistenceDurationMs; }
    void setPersistenceDurationMs(int duration);

    QSize sizeHint() const override;

Q_SIGNALS:
    void valueChanged();
    void enableCapteurChanged();
    void xAdjustmentChanged();
    void yAdjustmentChanged();
    void persistentValueChanged();
    void persistenceDurationMsChanged();
    void crossColorChanged();
    void textColorChanged();

protected:
    // An override should call the base version, which updates the painted distance, starts or
    // stops the timers and requests the repaint.
    virtual void onValueChanged(const int &value);
    virtual void onCrossColorChanged(const QColor &color);
    virtual void onTextColorChanged(const QColor &color);
    virtual void onEnableCapteurChanged(const bool &enable);
    virtual void onXAdjustmentChanged(const int &adjustment);
    virtual void onYAdjustmentChanged(const int &adjustment);
    // Turning persistence off makes the base version show the current value at once.
    virtual void onPersistentValueChanged(const bool &persistent);
    virtual void onPersistenceDurationMsChanged(const int &duration);

    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    // Ends the hold after a distance was lost; value() doesn't change here.
    void onPersistTimeout();
    // Resets value() to -1 and emits valueChanged if it held a distance.
    void onStaleTimeout();

private:
    void paintReadout(QPainter &painter);

    // The last value set, or -1 after the stale timer fired.
    int m_value = -1;
    QColor m_crossColor = Qt::red;
    QColor m_textColor = Qt::white;
    bool m_enableCapteur = false;
    // Offset of the green mark from the widget's centre, in pixels.
    int m_xAdjustment = 0;
    int m_yAdjustment = 0;
    bool m_persistentValue = true;
    int m_persistenceDurationMs = 2000;
    // The painted distance. It differs from m_value while a lost distance is being held.
    int m_shown = -1;
    // Runs only while a lost distance is held.
    QTimer m_persistTimer;
    // Restarted by each change of value.
    QTimer m_staleTimer;
};
