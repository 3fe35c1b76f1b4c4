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
    // A blur this wide shows no detail that a half-size picture lacks: the
    // shadow is made at half size, a quarter of the work, and scaled up.
    constexpr qreal scale = 0.5;
    const int margin = qCeil(blurRadius);
    const QSize full = card + QSize(2 * margin, 2 * margin);

    // The same blur as Qt's drop-shadow effect, run once over the card's
    // outline filled with the shadow's colour. The blur effect widens its
    // radius by 2.5 where the shadow effect does not: the same blur asks for
    // the radius divided by that.
    QGraphicsScene scene;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(margin, margin) * scale, QSizeF(card) * scale), cornerRadius * scale,
                           cornerRadius * scale);
    auto *shape = scene.addPath(outline, Qt::NoPen, color);
    auto *blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(blurRadius * scale / 2.5);
    blur->setBlurHints(QGraphicsBlurEffect::PerformanceHint);
    shape->setGraphicsEffect(blur);

    QImage half((QSizeF(full) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    half.fill(Qt::transparent);
    QPainter painter(&half);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(half.size())), QRectF(QPointF(0, 0), QSizeF(half.size())));
    painter.end();
    return QPixmap::fromImage(half.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
