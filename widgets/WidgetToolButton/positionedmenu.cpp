#include "positionedmenu.h"

#include "widgettoolbutton.h"

PositionedMenu::PositionedMenu(WidgetToolButton *button)
    : QMenu(button)
    , m_button(button)
{
}

void PositionedMenu::showEvent(QShowEvent *event)
{
    QMenu::showEvent(event);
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
    const int y = m_button->verticalPosition() == WidgetToolButton::Bas
        ? origin.y() + buttonSize.height()
        : origin.y() - menuSize.height();
    move(x + m_button->offsetX(), y + m_button->offsetY());
}
