/*
 * Keeps the placement settings of the button and wraps a caller's widget in a PositionedMenu,
 * which reads those settings back each time it is shown. A setter called while the menu is open
 * therefore takes effect at the next pop-up. hideMenu() and setMenuVisible() do nothing until a
 * menu is set.
 */
#include "widgettoolbutton.h"

#include "positionedmenu.h"

#include <QWidgetAction>

WidgetToolButton::WidgetToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
}

void WidgetToolButton::setVerticalPosition(PositionVertical position)
{
    if (position == m_verticalPosition)
        return;
    m_verticalPosition = position;
    Q_EMIT verticalPositionChanged();
}

void WidgetToolButton::setHorizontalPosition(PositionHorizontal position)
{
    if (position == m_horizontalPosition)
        return;
    m_horizontalPosition = position;
    Q_EMIT horizontalPositionChanged();
}

void WidgetToolButton::setOffsetX(int offset)
{
    if (offset == m_offsetX)
        return;
    m_offsetX = offset;
    Q_EMIT offsetXChanged();
}

void WidgetToolButton::setOffsetY(int offset)
{
    if (offset == m_offsetY)
        return;
    m_offsetY = offset;
    Q_EMIT offsetYChanged();
}

void WidgetToolButton::setWidgetMenu(QWidget *customWidget)
{
    if (!customWidget)
        return;
    if (customWidget->parentWidget())
        customWidget->setParent(nullptr);
    auto *menu = new PositionedMenu(this);
    menu->setStyleSheet(QStringLiteral("QMenu { background-color: transparent; border: none; }"));
    auto *action = new QWidgetAction(menu);
    // The action takes ownership of the widget and the menu owns the action, so the widget is
    // deleted along with the menu, which is itself a child of the button.
    action->setDefaultWidget(customWidget);
    menu->addAction(action);
    setMenu(menu);
}

void WidgetToolButton::hideMenu()
{
    if (QMenu *current = menu())
        current->hide();
}

void WidgetToolButton::setMenuVisible(bool visible)
{
    QMenu *current = menu();
    if (!current)
        return;
    if (visible)
        showMenu();
    else
        current->hide();
}
