#include "logstream.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QVariant>

QString LogStream::cleanTerminalText(const QString &text)
{
    // Operating-system commands (ended by BEL or ESC \), then device
    // control, privacy and application strings, then control sequences.
    static const QRegularExpression osc(QStringLiteral("\\x1B\\][^\\x07]*(?:\\x07|\\x1B\\\\)"));
    static const QRegularExpression strings(QStringLiteral("\\x1B[P\\^_].*?\\x1B\\\\"));
    static const QRegularExpression csi(QStringLiteral("\\x1B\\[[0-?]*[ -/]*[@-~]"));
    QString cleaned = text;
    cleaned.remove(osc);
    cleaned.remove(strings);
    cleaned.remove(csi);
    cleaned.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cleaned.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return cleaned;
}

bool LogStream::isNoiseLine(const QString &command, const QString &line)
{
    static const QRegularExpression prompt(QStringLiteral("^\\S+@\\S+:.+[#$]\\s*"));
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return false;
    return trimmed.contains(QStringLiteral("Cannot open display")) || (!command.isEmpty() && trimmed.contains(command))
           || trimmed == QStringLiteral("Sorry, try again.") || trimmed.startsWith(QStringLiteral("sudo:"))
           || prompt.match(trimmed).hasMatch();
}

QStringList LogStream::completeLines(QString &pending, const QString &chunk)
{
    QStringList pieces = (pending + cleanTerminalText(chunk)).split(QLatin1Char('\n'));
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
    view->setProperty(pendingProperty, pending);
    if (out.isEmpty())
        return;
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(out);
    view->setTextCursor(cursor);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
}
