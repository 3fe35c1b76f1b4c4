#include "cardshadow.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

QPixmap CardShadow::render(const QSize &card, qreal cornerRadius, qreal blurRadius, const QColor &color)
{
    if (card.isEmpty())
        return QPixmap();
    // The same blur as Qt's drop-shadow effect, run once over the card's
    // outline filled with the shadow's colour.
    QGraphicsScene scene;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(card)), cornerRadius, cornerRadius);
    auto *shape = scene.addPath(outline, Qt::NoPen, color);
    // The blur effect widens its radius by 2.5 where the shadow effect does
    // not: the same blur asks for the radius divided by that.
    auto *blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(blurRadius / 2.5);
    blur->setBlurHints(QGraphicsBlurEffect::PerformanceHint);
    shape->setGraphicsEffect(blur);

    const int margin = qCeil(blurRadius);
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(card)).adjusted(-margin, -margin, margin, margin);
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
    return QPixmap::fromImage(image);
}
