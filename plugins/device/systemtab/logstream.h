#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

// Turns a terminal pane's raw output into the clean lines of a log: escape
// sequences and carriage returns out, lines cut at line feeds with the
// unfinished rest kept for the next chunk, and the shell's prompt, the echo
// of the typed command and sudo's messages dropped.
class LogStream
{
public:
    // The lines a log view keeps: a log that follows for days would otherwise
    // grow without end; the oldest go first.
    static constexpr int keptLines = 10000;

    // The rest of a line a view waits for, kept on the view itself.
    static constexpr const char *pendingProperty = "logPending";

    static bool isNoiseLine(const QString &command, const QString &line);

    // CHUNK cleaned and joined to PENDING; returns the complete lines and
    // leaves in PENDING what follows the last line feed.
    static QStringList completeLines(QString &pending, const QString &chunk);

    // The complete lines of CHUNK that are not noise, added at the end of
    // VIEW, which then scrolls to them.
    static void appendLogChunk(QPlainTextEdit *view, const QString &command, const QString &chunk);
};
