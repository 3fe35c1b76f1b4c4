/*
 * Lets QML set a line's width and colour as a group, while the shape that owns the object hears of
 * each change by its signal.
 */
#pragma once

#include <geokit/geokit_global.h>

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace geokit {

// The "border" of the filled map shapes and the "line" of a polyline.
class GEOKIT_EXPORT QuickMapLineProperties : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit QuickMapLineProperties(QObject *parent = nullptr);
    ~QuickMapLineProperties() override;

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

Q_SIGNALS:
    void widthChanged(qreal width);
    void colorChanged(const QColor &color);

private:
    // In item pixels at any zoom level: a shape scales its points with the map, but not this
    // width.
    qreal m_width = 1.0;
    QColor m_color = Qt::black;
};

} // namespace geokit
