/*
 * Turns the arbitrary chunks of a terminal pane into whole lines and emits a sample for each line
 * that holds a figure. attach connects the pane and sends the command once it is connected;
 * onStatsOutput then joins each chunk to the partial line in m_loadBuffer, splits it and passes
 * whole lines to handleLine. detach undoes all of this and also runs before each attach and on
 * destruction.
 */
#include "loadstream.h"

#include "loadreport.h"

#include <administration/terminalpane.h>
#include <administration/widgets/terminal/terminaltext.h>

#include <algorithm>

LoadStream::LoadStream(QObject *parent)
    : QObject(parent)
{
}

LoadStream::~LoadStream()
{
    detach();
}

void LoadStream::attach(TerminalPane *pane)
{
    // Dropping the old connections first keeps a pane that is attached twice from delivering each
    // chunk twice.
    detach();
    if (!pane)
        return;
    m_pane = pane;
    m_connections.append(connect(pane, &TerminalPane::output, this, &LoadStream::onStatsOutput));
    m_connections.append(connect(pane, &TerminalPane::statusChanged, this, [this] {
        if (!m_pane)
            return;
        if (m_pane->status() == TerminalPane::Connected)
            sendCommand();
        else
            forgetPartialLine();
    }));
    // Emitted before the command goes out, so directly connected listeners have cleared the old
    // stream before new samples arrive.
    Q_EMIT started();
    if (pane->status() == TerminalPane::Connected)
        sendCommand();
}

void LoadStream::detach()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_pane.clear();
    forgetPartialLine();
}

void LoadStream::forgetPartialLine()
{
    m_loadBuffer.clear();
    m_discarding = false;
}

void LoadStream::sendCommand()
{
    m_pane->sendInput(command + QLatin1Char('\n'));
}

void LoadStream::onStatsOutput(const QString &chunk)
{
    if (chunk.isEmpty())
        return;
    const QString cleaned = TerminalText::clean(chunk);
    if (cleaned.isEmpty())
        return;
    QStringList pieces = (m_loadBuffer + cleaned).split(QLatin1Char('\n'));
    // The last piece has no line feed yet, so it waits: "a\nb\nc" handles a and b and keeps c. A
    // chunk ending in a line feed leaves the buffer empty.
    m_loadBuffer = pieces.takeLast();
    if (pieces.size() > maxLinesPerChunk) {
        pieces.erase(pieces.begin(), pieces.end() - maxLinesPerChunk);
        // The rest of an overlong line, if any, was among the lines dropped.
        m_discarding = false;
    }
    for (const QString &piece : std::as_const(pieces)) {
        if (m_discarding) {
            // The first piece here is the tail of the overlong line; its line feed ends the
            // discarding, and the next piece is read normally.
            m_discarding = false;
            continue;
        }
        handleLine(piece.trimmed());
    }
    if (m_loadBuffer.size() > maxPartialLine) {
        m_loadBuffer.clear();
        m_discarding = true;
    }
}

void LoadStream::handleLine(const QString &line)
{
    if (line.isEmpty())
        return;
    const SystemMetrics metrics = LoadReport::parseMetrics(line);
    const QList<double> cores = LoadReport::cpuCoreLoads(line);
    const bool anyCore = std::any_of(cores.begin(), cores.end(), [](double load) { return load >= 0; });
    if (!metrics.any() && !anyCore)
        return;
    Q_EMIT sample(metrics, cores);
}
