#pragma once

#include <QColor>
#include <QWidget>

// A two-state switch: a rounded track with a round knob, at the left when off
// and at the right when on. Forms give its colours and knob scale as
// properties; the action engine writes `checked` and binds its signals by the
// object name.
class QToggle : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(QColor activeColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(QColor inactiveColor READ inactiveColor WRITE setInactiveColor)
    Q_PROPERTY(QColor knobColor READ knobColor WRITE setKnobColor)
    Q_PROPERTY(double knobScale READ knobScale WRITE setKnobScale)

public:
    Q_INVOKABLE explicit QToggle(QWidget *parent = nullptr);

    bool isChecked() const { return m_checked; }
    QColor activeColor() const { return m_activeColor; }
    QColor inactiveColor() const { return m_inactiveColor; }
    QColor knobColor() const { return m_knobColor; }
    double knobScale() const { return m_knobScale; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void checkedChanged(bool checked);
    void clicked(bool checked);

public Q_SLOTS:
    void setChecked(bool checked);
    void setActiveColor(QColor color);
    void setInactiveColor(QColor color);
    void setKnobColor(QColor color);
    void setKnobScale(double scale);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_checked = false;
    QColor m_activeColor = Qt::green;
    QColor m_inactiveColor = Qt::gray;
    QColor m_knobColor = Qt::white;
    double m_knobScale = 1.0;
};
