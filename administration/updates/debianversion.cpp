/*
 * Splits a version text into epoch, upstream and revision, and orders two such versions. parse
 * checks the characters of each part, so compare works on parts already held to a small set of
 * signs. compare goes from epoch to upstream to revision, and the first of them that differs
 * decides.
 */
#include "debianversion.h"

#include <climits>
#include <cstring>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool onlyOf(const QString &text, const char *others)
{
    for (const QChar c : text) {
        // The range test comes before the cast to char, which could otherwise fold a wide
        // character onto an allowed one.
        if (!isDigit(c) && !isLetter(c) && (c.unicode() > 0x7f || !std::strchr(others, char(c.unicode()))))
            return false;
    }
    return true;
}

// The weight of one character in the non-digit parts: a tilde sorts before
// everything, even the end of the part; letters sort before other signs.
int order(const QString &text, qsizetype i)
{
    if (i >= text.size())
        return 0;
    const QChar c = text.at(i);
    if (isDigit(c))
        return 0;
    if (isLetter(c))
        return c.unicode();
    if (c == QLatin1Char('~'))
        return -1;
    // Lifts signs above letters: a plus weighs 43 + 256 = 299, a small z 122.
    return c.unicode() + 256;
}

// Alternating non-digit and digit parts, compared part by part: the first
// lexically with the weights above, the second as numbers of any length.
int comparePart(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() || j < b.size()) {
        while ((i < a.size() && !isDigit(a.at(i))) || (j < b.size() && !isDigit(b.at(j)))) {
            const int ac = order(a, i);
            const int bc = order(b, j);
            if (ac != bc)
                return ac - bc;
            // Reached only with the same non-digit on both sides, as a digit or an end weighs 0
            // and differs from it; so neither index runs past its end.
            ++i;
            ++j;
        }
        // Without leading zeros the longer run of digits is the larger number; 1.05 and 1.5 come
        // out equal.
        while (i < a.size() && a.at(i) == QLatin1Char('0'))
            ++i;
        while (j < b.size() && b.at(j) == QLatin1Char('0'))
            ++j;
        int firstDifference = 0;
        while (i < a.size() && isDigit(a.at(i)) && j < b.size() && isDigit(b.at(j))) {
            // Counts only if both runs end together: for 10 against 9 it is negative, but the
            // digit left over in 10 decides first.
            if (!firstDifference)
                firstDifference = a.at(i).unicode() - b.at(j).unicode();
            ++i;
            ++j;
        }
        if (i < a.size() && isDigit(a.at(i)))
            return 1;
        if (j < b.size() && isDigit(b.at(j)))
            return -1;
        if (firstDifference)
            return firstDifference;
    }
    return 0;
}

} // namespace

std::optional<DebianVersion> DebianVersion::parse(const QString &text)
{
    const QString version = text.trimmed();
    if (version.isEmpty() || version.contains(QLatin1Char(' ')) || version.contains(QLatin1Char('\t')))
        return std::nullopt;

    DebianVersion parsed;
    QString rest = version;
    const qsizetype colon = version.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QString epoch = version.left(colon);
        bool ok = false;
        parsed.m_epoch = epoch.toULongLong(&ok);
        // The conversion alone would accept a leading plus, which onlyOf refuses.
        if (epoch.isEmpty() || !ok || !onlyOf(epoch, "") || parsed.m_epoch > quint64(INT_MAX))
            return std::nullopt;
        rest = version.mid(colon + 1);
    }
    // The last hyphen splits, so upstream may hold hyphens itself: 1.0-rc-2 gives 1.0-rc and 2.
    const qsizetype hyphen = rest.lastIndexOf(QLatin1Char('-'));
    if (hyphen >= 0) {
        parsed.m_revision = rest.mid(hyphen + 1);
        rest = rest.left(hyphen);
        if (parsed.m_revision.isEmpty() || !onlyOf(parsed.m_revision, ".+~"))
            return std::nullopt;
    }
    if (rest.isEmpty() || !isDigit(rest.at(0)) || !onlyOf(rest, ".-+~:"))
        return std::nullopt;
    parsed.m_upstream = rest;
    return parsed;
}

int DebianVersion::compare(const DebianVersion &a, const DebianVersion &b)
{
    if (a.m_epoch != b.m_epoch)
        return a.m_epoch < b.m_epoch ? -1 : 1;
    if (const int upstream = comparePart(a.m_upstream, b.m_upstream))
        return upstream;
    // A missing revision is empty and equals 0, since zeros are skipped: 1.0 and 1.0-0 compare
    // equal.
    return comparePart(a.m_revision, b.m_revision);
}
