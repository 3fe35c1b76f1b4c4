/*
 * Filters terminal output into a log view, chunk by chunk. appendLogChunk joins a chunk to the
 * rest saved on the view, lets isNoiseLine sift the complete lines and inserts what remains; the
 * class itself holds no state.
 */
#include "logstream.h"

#include <administration/widgets/terminal/terminaltext.h>

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QVariant>

bool LogStream::isNoiseLine(const QString &command, const QString &line)
{
    static const QRegularExpression prompt(QStringLiteral("^\\S+@\\S+:.+[#$]\\s*"));
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return false;
    // An empty command must be ruled out first, since every text contains the empty one.
    return trimmed.contains(QStringLiteral("Cannot open display")) || (!command.isEmpty() && trimmed.contains(command))
           || trimmed == QStringLiteral("Sorry, try again.") || trimmed.startsWith(QStringLiteral("sudo:"))
           || prompt.match(trimmed).hasMatch();
}

QStringList LogStream::completeLines(QString &pending, const QString &chunk)
{
    // A pending "ab" and a chunk of "c", a line feed and "de" give the line "abc" and leave "de".
    // split returns at least one piece, so takeLast has one to take.
    QStringList pieces = (pending + TerminalText::clean(chunk)).split(QLatin1Char('\n'));
    pending = pieces.takeLast();
    return pieces;
}

void LogStream::appendLogChunk(QPlainTextEdit *view, const QString &command, const QString &chunk)
{
    if (!view)
        return;
    QString pending = view->property(pendingProperty).toString();
    QString out;
    for (const QString &line : completeLines(pending, chunk)) {
        if (!isNoiseLine(command, line))
            out += line + QLatin1Char('\n');
    }
    // Saved before the early return, or a chunk without a complete line would be lost.
    view->setProperty(pendingProperty, pending);
    if (out.isEmpty())
        return;
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(out);
    view->setTextCursor(cursor);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
}
