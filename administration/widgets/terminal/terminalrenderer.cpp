/*
 * Plays a shell's output into a text document through a cursor, one text block per terminal line.
 * Sequences without a visible effect are cut out first; the rest is then walked from left to
 * right, as colour changes, cursor operations, control characters or runs of plain text. The
 * current character format is kept between calls, so a colour set in one piece of output still
 * holds in the next. Cursor moves and deletions are clamped to the current line, so that they
 * never join or cross lines.
 */
#include "terminalrenderer.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

#include <array>

namespace {

const QRegularExpression &osc()
{
    // The shortest match is taken, so that text between two such sequences survives; the dot also
    // matches line breaks inside one.
    static const QRegularExpression pattern(QStringLiteral("\\x1B\\].*?(?:\\x07|\\x1B\\\\)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression &dcs()
{
    static const QRegularExpression pattern(QStringLiteral("\\x1BP.*?\\x1B\\\\"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression &bracketedPaste()
{
    // The question mark fits none of the patterns tried later, so without its removal this
    // sequence would be written out as text.
    static const QRegularExpression pattern(QStringLiteral("\\x1B\\[\\?2004[hl]"));
    return pattern;
}

const QRegularExpression &sgr256()
{
    static const QRegularExpression pattern(QStringLiteral("\\x1B\\[(38|48);5;(\\d{1,3})m"));
    return pattern;
}

const QRegularExpression &sgr()
{
    static const QRegularExpression pattern(QStringLiteral("\\x1B\\[([0-9;]*)m"));
    return pattern;
}

const QRegularExpression &csi()
{
    // At most one number and one final character; the number may be missing.
    static const QRegularExpression pattern(QStringLiteral("\\x1B\\[([0-9]*)([@-~])"));
    return pattern;
}

QRegularExpressionMatch matchAt(const QRegularExpression &pattern, const QString &text, qsizetype at)
{
    // Anchored at the offset: otherwise a sequence further on could match, and the text before it
    // would be skipped.
    return pattern.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
}

constexpr QChar escape(0x1B);
constexpr QChar carriageReturn(u'\r');
constexpr QChar lineFeed(u'\n');
constexpr QChar backspace(0x08);
constexpr QChar deleteChar(0x7F);
constexpr QChar bell(0x07);

bool isControl(QChar c)
{
    return c == escape || c == carriageReturn || c == lineFeed || c == backspace || c == deleteChar || c == bell;
}

// How far the cursor may go left or right, or how much it may delete,
// without leaving its line: a terminal never wraps back onto the line above.
int roomLeft(const QTextCursor &cursor)
{
    return cursor.positionInBlock();
}

int roomRight(const QTextCursor &cursor)
{
    // A block's length counts its separator, hence the 1 taken off: in "abc" with the cursor after
    // "a", 4 - 1 - 1 leaves 2.
    return cursor.block().length() - 1 - cursor.positionInBlock();
}

} // namespace

TerminalRenderer::TerminalRenderer()
    : m_format(defaultFormat())
{
}

QTextCharFormat TerminalRenderer::defaultFormat()
{
    // Only the foreground is set, so assigning this format also drops bold and any background.
    QTextCharFormat format;
    format.setForeground(QColor(Qt::lightGray));
    return format;
}

QColor TerminalRenderer::paletteColor(int index)
{
    static const std::array<QColor, 16> palette = {
        QColor(0x2d2d2d), QColor(0xd98484), QColor(0x7ec79c), QColor(0xd7c77e), QColor(0x688af5), QColor(0xc49ec4),
        QColor(0x60c0c0), QColor(0xdcdcdc), QColor(0x6c6c6c), QColor(0xff6b6b), QColor(0x9be39b), QColor(0xffe37e),
        QColor(0x7aa2f7), QColor(0xf29df2), QColor(0x8de6e6), QColor(0xffffff)};
    // An index outside 0 to 15 gives the default text colour.
    if (index < 0 || index >= int(palette.size()))
        return QColor(Qt::lightGray);
    return palette[size_t(index)];
}

QColor TerminalRenderer::color256(int number)
{
    // Out-of-range numbers are clamped. The first 16 come from the palette, and those from 232 on
    // are greys.
    const int n = qBound(0, number, 255);
    if (n < 16)
        return paletteColor(n);
    if (n < 232) {
        // The three colour parts are the base-6 digits of the number less 16: 208 gives 192, with
        // digits 5, 2 and 0.
        const int cube = n - 16;
        const auto level = [](int k) { return 55 + 40 * k; };
        return QColor(level(cube / 36), level((cube / 6) % 6), level(cube % 6));
    }
    // Runs from 8 for number 232 to 238 for number 255.
    const int grey = 8 + 10 * (n - 232);
    return QColor(grey, grey, grey);
}

void TerminalRenderer::render(QTextCursor &cursor, const QString &text)
{
    QString rest = text;
    rest.remove(osc());
    rest.remove(dcs());
    rest.remove(bracketedPaste());

    qsizetype at = 0;
    while (at < rest.size()) {
        if (rest.at(at) == escape && at + 1 < rest.size() && rest.at(at + 1) == u'[') {
            // Must come before the general colour pattern, which would read each number as a code
            // of its own: in "38;5;31" the 31 would select palette colour 1.
            if (const QRegularExpressionMatch colour = matchAt(sgr256(), rest, at); colour.hasMatch()) {
                const QColor value = color256(colour.captured(2).toInt());
                if (colour.captured(1) == QLatin1String("38"))
                    m_format.setForeground(value);
                else
                    m_format.setBackground(value);
                at = colour.capturedEnd();
                continue;
            }
            if (const QRegularExpressionMatch graphics = matchAt(sgr(), rest, at); graphics.hasMatch()) {
                applySgr(graphics.captured(1));
                at = graphics.capturedEnd();
                continue;
            }
        }
        if (rest.at(at) == escape) {
            if (const QRegularExpressionMatch operation = matchAt(csi(), rest, at); operation.hasMatch()) {
                const QString count = operation.captured(1);
                // A missing number means one: "D" alone moves left by one, "4D" by four.
                applyCursorOperation(cursor, operation.captured(2).at(0), count.isEmpty() ? 1 : count.toInt());
                at = operation.capturedEnd();
                continue;
            }
        }
        const QChar c = rest.at(at);
        // The pair is taken as one line end.
        if (c == carriageReturn && at + 1 < rest.size() && rest.at(at + 1) == lineFeed) {
            cursor.movePosition(QTextCursor::EndOfBlock);
            cursor.insertBlock();
            at += 2;
        } else if (c == carriageReturn) {
            // Later text overwrites the line from its start: "10%", a carriage return and "20%"
            // leave "20%".
            cursor.movePosition(QTextCursor::StartOfBlock);
            ++at;
        } else if (c == lineFeed) {
            // A new line after the cursor's line, never in its middle: a line
            // feed that comes apart from its carriage return (two messages)
            // must not push the line's text down.
            cursor.movePosition(QTextCursor::EndOfBlock);
            cursor.insertBlock();
            ++at;
        } else if (c == backspace) {
            if (roomLeft(cursor) > 0)
                cursor.movePosition(QTextCursor::Left);
            ++at;
        } else if (c == deleteChar) {
            if (roomRight(cursor) > 0)
                cursor.deleteChar();
            ++at;
        } else if (c == bell) {
            ++at;
        } else {
            // A run of plain characters (an escape starting no known
            // sequence among them) is written in one go.
            qsizetype end = at + 1;
            while (end < rest.size() && !isControl(rest.at(end)))
                ++end;
            writeText(cursor, rest.mid(at, end - at));
            at = end;
        }
    }
}

void TerminalRenderer::writeText(QTextCursor &cursor, const QString &text)
{
    // Characters overwrite what stands after the cursor on its line.
    const int over = qMin(int(text.size()), roomRight(cursor));
    if (over > 0)
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, over);
    cursor.insertText(text, m_format);
}

void TerminalRenderer::applySgr(const QString &parameters)
{
    // Codes apply in order, so "0;1;31" resets, then sets bold, then palette colour 1. An empty
    // parameter converts to 0, which makes an empty list a reset as well.
    const QStringList codes = parameters.split(QLatin1Char(';'));
    for (const QString &item : codes) {
        const int code = item.toInt();
        if (code == 0) {
            m_format = defaultFormat();
        } else if (code == 1) {
            m_format.setFontWeight(700);
        } else if (code >= 30 && code <= 37) {
            m_format.setForeground(paletteColor(code - 30));
        } else if (code >= 90 && code <= 97) {
            // The bright colours are the palette's upper half: 90 - 82 = 8 up to 97 - 82 = 15, and
            // likewise 100 - 92 = 8 for backgrounds.
            m_format.setForeground(paletteColor(code - 82));
        } else if (code >= 40 && code <= 47) {
            m_format.setBackground(paletteColor(code - 40));
        } else if (code >= 100 && code <= 107) {
            m_format.setBackground(paletteColor(code - 92));
        }
    }
}

void TerminalRenderer::applyCursorOperation(QTextCursor &cursor, QChar operation, int count)
{
    switch (operation.unicode()) {
    case u'D':
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, qMin(count, roomLeft(cursor)));
        break;
    case u'C': {
        // Past the end of the line the shell's cursor stands on blanks.
        const int within = qMin(count, roomRight(cursor));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, within);
        if (count > within)
            cursor.insertText(QString(count - within, QLatin1Char(' ')), m_format);
        break;
    }
    case u'P': {
        // The remainder closes up: erasing 2 after "ab" in "abcdef" leaves "abef".
        const int erased = qMin(count, roomRight(cursor));
        if (erased > 0) {
            cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, erased);
            cursor.removeSelectedText();
        }
        break;
    }
    case u'K':
        // The selection stops before the block's separator, so the line below is not pulled up.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
    case u'@': {
        // The blanks push the remainder to the right, and the cursor then returns to where it
        // stood. A count of zero still inserts one.
        const int blanks = qMax(count, 1);
        cursor.insertText(QString(blanks, QLatin1Char(' ')), m_format);
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, blanks);
        break;
    }
    default:
        // An operation not handled here changes nothing, and the caller steps over its sequence,
        // so it is not shown as text.
        break;
    }
}
