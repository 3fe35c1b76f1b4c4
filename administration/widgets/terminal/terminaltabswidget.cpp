/*
 * Keeps a tab bar and a stack of terminal views in step, so that one index names the same shell in
 * both. The pane's address in the tab data is the link from a tab to its pane, and indexOfPane
 * looks it up afresh because indexes shift when tabs move or go. A tab goes through the close
 * button, the pane's closed signal or the pane's destruction. Each way ends in removeTab, which
 * ignores an index of -1, so a second report for the same pane does nothing.
 */
#include "terminaltabswidget.h"

#include "terminalview.h"

#include <administration/terminalcore.h>
#include <administration/terminalpane.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

QString statusSymbol(int status)
{
    switch (status) {
    case TerminalPane::Connecting:
        return QString(QChar(0x2026));
    case TerminalPane::Connected:
        return QString(QChar(0x25CF));
    case TerminalPane::Closed:
        return QString(QChar(0x00D7));
    case TerminalPane::Error:
        return QString(QChar(0x26A0));
    default:
        return QString();
    }
}

// A pane as tab data: compared by address only, never followed, since a
// pane whose core went away is gone.
QObject *paneOf(const QVariant &data)
{
    return data.value<QObject *>();
}

} // namespace

TerminalTabsWidget::TerminalTabsWidget(TerminalCore *core, QWidget *parent)
    : QWidget(parent)
    , m_core(core)
    , m_tabs(new QTabBar(this))
    , m_views(new QStackedWidget(this))
{
    m_tabs->setMovable(true);
    m_tabs->setTabsClosable(true);
    auto *add = new QPushButton(QStringLiteral("+"), this);
    add->setFixedWidth(24);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_tabs);
    row->addWidget(add);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addWidget(m_views);

    connect(m_tabs, &QTabBar::currentChanged, m_views, &QStackedWidget::setCurrentIndex);
    connect(m_tabs, &QTabBar::tabCloseRequested, this, &TerminalTabsWidget::closeTab);
    // The stack must follow a dragged tab. Moving 0 to 2 in A B C takes A out, leaving B C, and
    // puts it back at 2, giving B C A. Taking a view out can change the current page, so it is set
    // again from the bar.
    connect(m_tabs, &QTabBar::tabMoved, this, [this](int from, int to) {
        QWidget *view = m_views->widget(from);
        m_views->removeWidget(view);
        m_views->insertWidget(to, view);
        m_views->setCurrentIndex(m_tabs->currentIndex());
    });
    connect(add, &QPushButton::clicked, this, &TerminalTabsWidget::newTab);

    newTab();
}

// The core outlives its views (a page made again, a window closed): a pane
// that nobody shows any more would keep its shell open on the board.
TerminalTabsWidget::~TerminalTabsWidget()
{
    QList<TerminalPane *> panes;
    for (int idx = 0; idx < m_tabs->count(); ++idx) {
        if (QObject *pane = paneOf(m_tabs->tabData(idx)))
            panes.append(static_cast<TerminalPane *>(pane));
    }
    // A pane closes at once: its tab must not be taken away under this loop.
    for (TerminalPane *pane : std::as_const(panes)) {
        pane->disconnect(this);
        if (m_core)
            m_core->closePane(pane);
    }
}

void TerminalTabsWidget::newTab()
{
    if (m_core)
        addPane(m_core->createPane());
}

void TerminalTabsWidget::addPane(TerminalPane *pane)
{
    auto *view = new TerminalView(pane, m_views);
    // The view goes in before the tab: the first tab added becomes current at once, and
    // currentChanged then needs a page at its index.
    m_views->addWidget(view);
    const int idx = m_tabs->addTab(QString());
    m_tabs->setTabData(idx, QVariant::fromValue<QObject *>(pane));
    connect(pane, &TerminalPane::statusChanged, this, [this, pane] { retitle(pane); });
    connect(pane, &TerminalPane::closed, this, [this, pane] { removeTab(indexOfPane(pane)); });
    // Panes go with their core (a new board): their tabs go with them.
    connect(pane, &QObject::destroyed, this, [this, pane] { removeTab(indexOfPane(pane)); });
    retitle(pane);
    m_tabs->setCurrentIndex(idx);
    m_views->setCurrentIndex(idx);
}

int TerminalTabsWidget::indexOfPane(const QObject *pane) const
{
    for (int idx = 0; idx < m_tabs->count(); ++idx) {
        if (paneOf(m_tabs->tabData(idx)) == pane)
            return idx;
    }
    return -1;
}

void TerminalTabsWidget::retitle(TerminalPane *pane)
{
    const int idx = indexOfPane(pane);
    if (idx >= 0)
        m_tabs->setTabText(idx, pane->title() + QLatin1Char(' ') + statusSymbol(pane->status()));
}

void TerminalTabsWidget::removeTab(int idx)
{
    if (idx < 0 || !paneOf(m_tabs->tabData(idx)))
        return;
    // Out of the stack first, since removing the tab can emit currentChanged with an index that
    // already counts without it. removeWidget leaves the view alive, hence deleteLater.
    QWidget *view = m_views->widget(idx);
    m_views->removeWidget(view);
    view->deleteLater();
    m_tabs->removeTab(idx);
}

void TerminalTabsWidget::closeTab(int idx)
{
    QObject *pane = paneOf(m_tabs->tabData(idx));
    if (!pane)
        return;
    // The tab goes before the pane is closed, so that signals caused by the closing find no tab of
    // that pane left.
    removeTab(idx);
    if (m_core)
        m_core->closePane(static_cast<TerminalPane *>(pane));
}
