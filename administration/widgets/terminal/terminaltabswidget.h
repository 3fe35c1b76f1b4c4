#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;
class QTabBar;
class TerminalCore;
class TerminalPane;

// Several remote shells of one terminal core in tabs, with a button that
// opens another. The tabs never own their panes: closing a tab closes its
// shell, and the core deletes the pane; a shell that ends by itself takes
// its tab away. The shells of the tabs still open end with the widget.
class TerminalTabsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TerminalTabsWidget(TerminalCore *core, QWidget *parent = nullptr);
    ~TerminalTabsWidget() override;

    QTabBar *tabBar() const { return m_tabs; }
    QStackedWidget *views() const { return m_views; }

public Q_SLOTS:
    void newTab();
    void closeTab(int idx);

private:
    void addPane(TerminalPane *pane);
    int indexOfPane(const QObject *pane) const;
    void retitle(TerminalPane *pane);
    void removeTab(int idx);

    QPointer<TerminalCore> m_core;
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_views = nullptr;
};
