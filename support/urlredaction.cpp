#include "urlredaction.h"

namespace {

// Where the authority of a URL ends: at its path, query or fragment, and, in
// a line of text, at the blank or quote that ends the URL itself.
bool endsAuthority(QChar c)
{
    switch (c.unicode()) {
    case '/':
    case '?':
    case '#':
    case '"':
    case '\'':
    case '<':
    case '>':
    case '`':
        return true;
    default:
        return c.isSpace();
    }
}

const QLatin1String separator("://");

// Where a password that holds blanks or quotes may still run: up to the
// path, query or fragment, the end of the line or the next URL.
qsizetype endOfLooseAuthority(const QString &text, qsizetype from)
{
    const qsizetype nextUrl = text.indexOf(separator, from);
    const qsizetype limit = nextUrl < 0 ? text.size() : nextUrl;
    qsizetype end = from;
    while (end < limit) {
        const char16_t c = text.at(end).unicode();
        if (c == '/' || c == '?' || c == '#' || c == '\n' || c == '\r')
            break;
        ++end;
    }
    return end;
}

// The character before the scheme of the URL whose "://" is at POS.
QChar beforeScheme(const QString &text, qsizetype pos)
{
    qsizetype start = pos;
    while (start > 0) {
        const QChar c = text.at(start - 1);
        if (!c.isLetterOrNumber() && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            break;
        --start;
    }
    return start > 0 ? text.at(start - 1) : QChar();
}

} // namespace

QString UrlRedaction::withoutUserInfo(const QString &text)
{
    QString out;
    qsizetype copied = 0;
    qsizetype pos = 0;
    while ((pos = text.indexOf(separator, pos)) >= 0) {
        const qsizetype authority = pos + separator.size();
        qsizetype end = authority;
        while (end < text.size() && !endsAuthority(text.at(end)))
            ++end;
        // The last "@" of the authority ends the user information, as in
        // FFmpeg's and Qt's parsers: a password may hold an "@" of its own.
        qsizetype at = end > authority ? text.lastIndexOf(QLatin1Char('@'), end - 1) : -1;
        // A blank or a quote ended the URL before any "@", after a user and
        // the start of a password: the password may hold that blank or quote,
        // and its "@" comes later. What may be a secret goes rather than
        // staying in the clear; only the quote that closes a quoted URL ends
        // it for sure.
        const bool closingQuote = end < text.size()
                                  && (text.at(end) == QLatin1Char('"') || text.at(end) == QLatin1Char('\''))
                                  && text.at(end) == beforeScheme(text, pos);
        const bool looseEnd = end < text.size() && !QStringLiteral("/?#").contains(text.at(end)) && !closingQuote;
        if (at < authority && looseEnd
            && QStringView(text).mid(authority, end - authority).contains(QLatin1Char(':'))) {
            const qsizetype loose = endOfLooseAuthority(text, end);
            const qsizetype looseAt = text.lastIndexOf(QLatin1Char('@'), loose - 1);
            if (looseAt >= end) {
                at = looseAt;
                end = loose;
            }
        }
        if (at > authority) {
            out += QStringView(text).mid(copied, authority - copied);
            copied = at + 1;
        }
        pos = end;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}
