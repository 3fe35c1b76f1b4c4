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
    const bool wasRunning = isRunning();
    m_connections.clear();
    if (!wasRunning || !m_pane)
        return;
    // Ctrl-C ends the command in its shell; closing the socket ends the shell
    // itself, and the pane's core deletes the pane once it has closed.
    m_pane->sendInput(SystemTabConstants::interrupt);
    m_pane->closeSocket();
    m_pane = nullptr;
}

void TerminalStream::typeCommand()
{
    m_pane->sendInput(m_command + QLatin1Char('\n'));
}
