/*
 * Declares the value-driven icon with its Qt properties and the two parallel image lists behind
 * it. The setters compute the index and the tinted copies in advance, and paintEvent() reads the
 * result.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

// Shows one image of an ordered list according to a value within a range
// (battery or signal levels), optionally tinted in one colour.
class ProgressIcon : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QStringList iconPaths READ iconPaths WRITE setIconPaths NOTIFY iconPathsChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY rangeChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY rangeChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    Q_INVOKABLE explicit ProgressIcon(QWidget *parent = nullptr);

    QStringList iconPaths() const { return m_iconPaths; }
    void setIconPaths(const QStringList &paths);
    double minValue() const { return m_minValue; }
    // The two bounds are set one at a time and share rangeChanged(), so the range may be reversed
    // for a moment between the calls.
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    double value() const { return m_value; }
    void setValue(double value);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);

    // The image shown, among the loaded ones.
    int currentIndex() const;

Q_SIGNALS:
    void iconPathsChanged();
    void rangeChanged();
    void valueChanged();
    void tintChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildTinted();

    QStringList m_iconPaths;
    double m_minValue = 0.0;
    double m_maxValue = 100.0;
    double m_value = 0.0;
    // Transparent, like an invalid colour, stands for no tint.
    QColor m_tint = Qt::transparent;
    QList<QImage> m_sources;
    // One entry for each of m_sources, in the same order.
    QList<QImage> m_tinted;
    // Set by setValue() and possibly past the end after the list shrinks; read it through
    // currentIndex().
    int m_index = 0;
};
