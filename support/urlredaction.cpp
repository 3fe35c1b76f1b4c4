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

} // namespace

QString UrlRedaction::withoutUserInfo(const QString &text)
{
    static const QLatin1String separator("://");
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
        const qsizetype at = end > authority ? text.lastIndexOf(QLatin1Char('@'), end - 1) : -1;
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
