#include "positionedmenu.h"

#include "widgettoolbutton.h"

#include <QBitmap>
#include <QWidgetAction>

PositionedMenu::PositionedMenu(WidgetToolButton *button)
    : QMenu(button)
    , m_button(button)
{
}

void PositionedMenu::showEvent(QShowEvent *event)
{
    QMenu::showEvent(event);
    clipToContent();
    if (!m_button)
        return;

    const QPoint origin = m_button->mapToGlobal(QPoint(0, 0));
    const QSize buttonSize = m_button->size();
    const QSize menuSize = sizeHint();

    int x = origin.x();
    switch (m_button->horizontalPosition()) {
    case WidgetToolButton::Gauche:
        break;
    case WidgetToolButton::Droite:
        x += buttonSize.width() - menuSize.width();
        break;
    case WidgetToolButton::Centre:
        x += (buttonSize.width() - menuSize.width()) / 2;
        break;
    }
    const int y = m_button->verticalPosition() == WidgetToolButton::Bas ? origin.y() + buttonSize.height()
                                                                        : origin.y() - menuSize.height();
    move(x + m_button->offsetX(), y + m_button->offsetY());
}

void PositionedMenu::clipToContent()
{
    const auto *action = actions().isEmpty() ? nullptr : qobject_cast<QWidgetAction *>(actions().constFirst());
    QWidget *content = action ? action->defaultWidget() : nullptr;
    if (!content)
        return;
    // Without a compositor a transparent window shows black where nothing is
    // drawn (the rounded corners of the content): the window keeps only the
    // pixels its content paints.
    content->ensurePolished();
    // Rendered without a window background: only what the content paints.
    QImage shape(content->size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    content->render(&shape, QPoint(), QRegion(), QWidget::DrawChildren);
    QRegion painted(QBitmap::fromImage(shape.createAlphaMask(Qt::ThresholdAlphaDither)));
    if (painted.isEmpty())
        return;
    setMask(painted.translated(content->pos()));
}
