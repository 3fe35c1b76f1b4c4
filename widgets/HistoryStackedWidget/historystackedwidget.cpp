/*
 * Keeps two stacks of page indices around the current page, one to go back and one to go forward.
 * Ordinary page changes record the page being left and drop the forward stack, while stepping
 * moves indices between the two. Buttons in an exclusive group follow the current page.
 */
#include "historystackedwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDebug>

HistoryStackedWidget::HistoryStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
    , m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
}

HistoryStackedWidget::~HistoryStackedWidget() = default;

void HistoryStackedWidget::recordCurrent()
{
    const int current = currentIndex();
    if (m_navigating || current == -1)
        return;
    m_back.append(current);
    m_forward.clear();
}

// The base method is not virtual, so a call through a QStackedWidget pointer bypasses the history.
// Recording comes first, while the old index is still current.
void HistoryStackedWidget::setCurrentIndex(int index)
{
    if (index != currentIndex())
        recordCurrent();
    QStackedWidget::setCurrentIndex(index);
    checkCurrentButton();
}

// After pages 0, 1, 2 the back stack holds 0, 1; returning shows 1 and puts 2 on the forward
// stack.
void HistoryStackedWidget::slotReturn()
{
    if (m_back.isEmpty())
        return;
    // Keeps a slot that reacts to the page change from recording it and clearing the forward
    // stack.
    m_navigating = true;
    m_forward.append(currentIndex());
    QStackedWidget::setCurrentIndex(m_back.takeLast());
    checkCurrentButton();
    m_navigating = false;
}

void HistoryStackedWidget::slotForward()
{
    if (m_forward.isEmpty())
        return;
    m_navigating = true;
    m_back.append(currentIndex());
    QStackedWidget::setCurrentIndex(m_forward.takeLast());
    checkCurrentButton();
    m_navigating = false;
}

void HistoryStackedWidget::showFromButton(QAbstractButton *button, QWidget *page)
{
    qDebug() << "[HistoryStackedWidget] navigation button" << button->objectName();
    const int index = indexOf(page);
    if (index >= 0 && index < count() && index != currentIndex()) {
        qDebug() << "[HistoryStackedWidget] show page" << index;
        recordCurrent();
        QStackedWidget::setCurrentIndex(index);
        checkCurrentButton();
    }
    qDebug() << "[HistoryStackedWidget] navigation button" << button->objectName();
}

void HistoryStackedWidget::checkCurrentButton()
{
    // A page without a button yields null and leaves the checked button as it was.
    if (QAbstractButton *button = m_pageToButton.value(currentWidget()))
        button->setChecked(true);
}

// Undoes the previous setup but keeps pages and history. Buttons taken into the group are used
// here, so they must still exist.
void HistoryStackedWidget::clearNavigation()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (QAbstractButton *button : std::as_const(m_ownedButtons)) {
        m_group->removeButton(button);
        const auto former = m_formerCheckable.constFind(button);
        if (former != m_formerCheckable.constEnd())
            button->setCheckable(*former);
    }
    m_pageToButton.clear();
    m_buttonToPage.clear();
    m_ownedButtons.clear();
    m_formerCheckable.clear();
    m_navigation.clear();
}

void HistoryStackedWidget::setNavigationButtons(const NavigationList &buttons)
{
    clearNavigation();
    m_navigation = buttons;
    for (const auto &[button, page] : buttons) {
        if (!button || !page)
            continue;
        if (indexOf(page) < 0)
            addWidget(page);
        // A button already in another group stays there and is only connected; others join this
        // group, their checkable state noted for later restoring.
        if (!button->group()) {
            if (!m_formerCheckable.contains(button))
                m_formerCheckable.insert(button, button->isCheckable());
            m_group->addButton(button);
            if (!m_ownedButtons.contains(button))
                m_ownedButtons.append(button);
            button->setCheckable(true);
        } else if (button->group() == m_group && !m_ownedButtons.contains(button)) {
            m_ownedButtons.append(button);
        }
        // If several buttons share a page, the last one listed is the one checked.
        m_pageToButton.insert(page, button);
        m_buttonToPage.insert(button, page);
        m_connections.append(
            connect(button, &QAbstractButton::clicked, this, [this, button, page] { showFromButton(button, page); }));
    }
    checkCurrentButton();
}
