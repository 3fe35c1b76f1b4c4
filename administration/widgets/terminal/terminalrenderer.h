#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>

class QTextCursor;

// Draws a shell's output into a text document with the small part of the
// terminal escape sequences that a login shell and its line editor send:
// colours and bold, cursor left and right, deleting, inserting and erasing
// characters, carriage return, line feed and backspace. Anything else that
// starts with an escape is shown as text, so that nothing is silently lost.
class TerminalRenderer
{
public:
    TerminalRenderer();

    // Draws TEXT at CURSOR, which ends where the shell's cursor is.
    void render(QTextCursor &cursor, const QString &text);

    QTextCharFormat currentFormat() const { return m_format; }

    static QTextCharFormat defaultFormat();
    // The 16 colours of the SGR codes; light grey outside 0 to 15.
    static QColor paletteColor(int index);
    // The colour of a 256-colour code; numbers above 255 count as 255.
    static QColor color256(int number);

private:
    void applySgr(const QString &parameters);
    void applyCursorOperation(QTextCursor &cursor, QChar operation, int count);
    void writeText(QTextCursor &cursor, const QString &text);

    QTextCharFormat m_format;
};
