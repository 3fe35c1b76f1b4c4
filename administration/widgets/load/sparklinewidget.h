#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A small line chart of the latest values of one figure, drawn from 0 at the
// bottom to maxValue at the top inside a rounded frame, with the area under
// the line shaded and a dot on the newest value.
class SparklineWidget : public QWidget
{
public:
    // 24 s of reports at one every 200 ms.
    static constexpr int defaultCapacity = 120;

    explicit SparklineWidget(int maxValue, QWidget *parent = nullptr);

    // Appends VALUE, drops the oldest beyond the capacity, and repaints.
    void addValue(double value);
    void clear();

    const QList<double> &values() const { return m_values; }
    int capacity() const { return m_capacity; }
    int maxValue() const { return m_maxValue; }

    // The owner sets the colours directly, then repaints.
    QColor lineColor {110, 200, 215, 255};
    QColor fillColor {110, 200, 215, 80};
    QColor gridColor {110, 200, 215, 45};
    QColor borderColor {110, 200, 215, 60};
    QColor backgroundColor {15, 23, 32, 190};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_values;
    int m_capacity = defaultCapacity;
    int m_maxValue;
};
