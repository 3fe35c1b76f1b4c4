#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QStackedWidget>

class QAbstractButton;
class QButtonGroup;

// A page stack that remembers the order in which pages were shown, so the
// operator can step back and forward as in a browser, and that ties a set of
// navigation buttons to its pages: a click shows the button's page and the
// button of the current page stays checked.
class HistoryStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    using NavigationList = QList<QPair<QAbstractButton *, QWidget *>>;

    explicit HistoryStackedWidget(QWidget *parent = nullptr);
    ~HistoryStackedWidget() override;

    void setNavigationButtons(const NavigationList &buttons);

public Q_SLOTS:
    void slotReturn();
    void slotForward();
    void setCurrentIndex(int index);

private:
    void showFromButton(QAbstractButton *button, QWidget *page);
    void recordCurrent();
    void checkCurrentButton();
    void clearNavigation();

    QList<int> m_back;
    QList<int> m_forward;
    bool m_navigating = false;
    QButtonGroup *m_group = nullptr;
    NavigationList m_navigation;
    QHash<QWidget *, QAbstractButton *> m_pageToButton;
    QHash<QAbstractButton *, QWidget *> m_buttonToPage;
    QList<QAbstractButton *> m_ownedButtons;
    QHash<QAbstractButton *, bool> m_formerCheckable;
    QList<QMetaObject::Connection> m_connections;
};
