/*
 * Tracks the open panes; closePane only starts the socket's close, and the pane's closed signal
 * does the removal.
 */
#include "terminalcore.h"

#include "apisession.h"
#include "terminalpane.h"

TerminalCore::TerminalCore(ApiSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
}

TerminalPane *TerminalCore::createPane()
{
    auto *pane = new TerminalPane(m_session, int(m_panes.size()) + 1, this);
    m_panes.append(pane);
    connect(pane, &TerminalPane::closed, this, [this, pane] { removePane(pane); });
    return pane;
}

void TerminalCore::closePane(TerminalPane *pane)
{
    if (!pane)
        return;
    pane->closeSocket();
}

void TerminalCore::removePane(TerminalPane *pane)
{
    m_panes.removeOne(pane);
    // Runs inside the pane's own closed signal, after which onClosed still starts its timer: no
    // direct delete.
    pane->deleteLater();
}
