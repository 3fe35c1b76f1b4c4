/*
 * Keeps one command running in a terminal pane by typing it into the pane's shell. The list of
 * signal connections doubles as the running flag: start() fills it and stop() empties it, so a
 * second start() or stop() does nothing. Stopping a running stream also lets go of the pane, after
 * which start() returns at once.
 */
#include "terminalstream.h"

#include "systemtabconstants.h"

#include <administration/terminalpane.h>

TerminalStream::TerminalStream(TerminalPane *pane, const QString &command, QObject *parent)
    : QObject(parent)
    , m_pane(pane)
    , m_command(command.trimmed())
{
}

TerminalStream::~TerminalStream()
{
    stop();
}

void TerminalStream::start()
{
    if (!m_pane || isRunning())
        return;
    m_connections.append(connect(m_pane, &TerminalPane::output, this, &TerminalStream::output));
    m_connections.append(connect(m_pane, &TerminalPane::statusChanged, this, [this] {
        if (m_pane && m_pane->status() == TerminalPane::Connected)
            typeCommand();
    }));
    if (m_pane->status() == TerminalPane::Connected)
        typeCommand();
}

void TerminalStream::stop()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    // Read before the list is cleared, because isRunning() only looks at whether it is empty.
    const bool wasRunning = isRunning();
    m_connections.clear();
    if (!wasRunning || !m_pane)
        return;
    endOnBoard(m_pane);
    m_pane = nullptr;
}

void TerminalStream::endOnBoard(TerminalPane *pane)
{
    if (!pane)
        return;
    pane->sendInput(SystemTabConstants::interrupt);
    pane->closeSocket();
}

void TerminalStream::typeCommand()
{
    m_pane->sendInput(m_command + QLatin1Char('\n'));
}
