#include "positionedmenu.h"

#include "widgettoolbutton.h"

#include <QActionEvent>
#include <QBitmap>
#include <QCoreApplication>
#include <QWidgetAction>

PositionedMenu::PositionedMenu(WidgetToolButton *button)
    : QMenu(button)
    , m_button(button)
{
    connect(this, &QMenu::aboutToShow, this, &PositionedMenu::fitContent);
}

void PositionedMenu::fitContent()
{
    QWidget *content = this->content();
    if (!content)
        return;
    // The menu measures its widget once and keeps that size: measured before
    // the widget's style sheet applied, or before a change of language, it
    // cut the longer texts (Arabic "Log in" lost its first letter). Each
    // pop-up measures it again, as its texts now are.
    content->ensurePolished();
    QActionEvent changed(QEvent::ActionChanged, actions().constFirst());
    QCoreApplication::sendEvent(this, &changed);
}

QWidget *PositionedMenu::content() const
{
    const auto *action = actions().isEmpty() ? nullptr : qobject_cast<QWidgetAction *>(actions().constFirst());
    return action ? action->defaultWidget() : nullptr;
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
    QWidget *content = this->content();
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
