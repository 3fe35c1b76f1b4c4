/*
 * Draws a label's text on one line, cut with an ellipsis at the width available when it paints,
 * and lowers the minimum width so that a layout may shrink it.
 */
#include "elidedlabel.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    // The text is measured and drawn literally, so markup would show as typed.
    setTextFormat(Qt::PlainText);
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The style may change the font, so it must be applied before the font is measured.
    ensurePolished();
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right()
                      + 2 * margin();
    // A text narrower than the ellipsis needs no more than its own width.
    return {qMin(width, sizeHint().width()), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, textArea(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine, palette(),
                          isEnabled(), shownText(), foregroundRole());
}

QRect ElidedLabel::textArea() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textArea().width(), Qt::TextSingleLine);
}
