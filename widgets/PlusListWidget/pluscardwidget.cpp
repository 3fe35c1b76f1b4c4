/*
 * Draws a dashed, hover-sensitive card with a large plus sign and turns a left-button release
 * inside it into clicked().
 */
#include "pluscardwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

PlusCardWidget::PlusCardWidget(QWidget *parent)
    : QWidget(parent)
{
    // Makes Qt repaint the card when the pointer enters or leaves, which the :hover rule needs.
    // The object name set below must match the selector in the style sheet.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setObjectName(QStringLiteral("PlusCardWidget"));
    setStyleSheet(
        QStringLiteral("\n#PlusCardWidget {\n    background: rgba(0,0,0,30);\n    border: 2px dashed "
                       "rgba(0,0,0,80);\n    border-radius: 12px;\n}\n#PlusCardWidget:hover {\n    "
                       "background: rgba(18,18,250,20);\n    border-color: #1212FA;\n}\n"));
}

void PlusCardWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the card cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void PlusCardWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A plain QWidget subclass with its own paintEvent has to draw its style sheet background and
    // border itself.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QFont plusFont = font();
    plusFont.setWeight(QFont::Bold);
    // At a height of 220 the sign is 77 points; below about 69 pixels the floor of 24 applies.
    plusFont.setPointSizeF(qMax(0.35 * height(), 24.0));
    painter.setFont(plusFont);
    painter.setPen(QColor(QStringLiteral("#1212FA")));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("+"));
}
