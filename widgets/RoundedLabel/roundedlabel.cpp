/*
 * Paints a label's picture scaled to cover the label, centred and clipped to rounded corners, and
 * leaves a label without a picture to QLabel.
 */
#include "roundedlabel.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal cornerRadius = 30.0;

} // namespace

RoundedLabel::RoundedLabel(QWidget *parent)
    : QLabel(parent)
{
}

void RoundedLabel::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    const QPixmap scaled = picture.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect(), cornerRadius, cornerRadius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    // The overhang is split evenly: a 200 x 100 picture in a 100 x 100 label is drawn at x = -50.
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}
