/*
 * Decides which service names pass a pair of include and exclude lists of glob patterns.
 * fromObject reads the lists from JSON and normalised brings them to one form, so that they can be
 * compared. passes then asks matches for each pattern, which runs a regular expression that
 * compiled builds through globExpression and keeps in a cache.
 */
#include "rosservicefilter.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

bool isAll(const QString &pattern)
{
    return pattern == QLatin1String("*") || pattern.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
}

QStringList stringsOf(const QJsonValue &value)
{
    // A value that is not an array gives an empty list, and an entry that is not a string becomes
    // an empty text, which normalised drops.
    QStringList strings;
    for (const QJsonValue &entry : value.toArray())
        strings.append(entry.toString());
    return strings;
}

// The glob as an anchored expression; written here rather than taken from
// Qt, whose conversion lets a star cross a backslash on this platform and
// not on Windows.
QString globExpression(const QString &pattern)
{
    QString expression;
    const qsizetype size = pattern.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            expression += QLatin1String("[^/\\\\]*");
        } else if (c == QLatin1Char('?')) {
            expression += QLatin1String("[^/\\\\]");
        } else if (c == QLatin1Char('[')) {
            qsizetype end = i + 1;
            if (end < size && (pattern.at(end) == QLatin1Char('!') || pattern.at(end) == QLatin1Char('^')))
                ++end;
            // A ']' right after the opening or the negation belongs to the set, so "[]a]" matches
            // ']' or 'a', and "[]" counts as unclosed.
            if (end < size && pattern.at(end) == QLatin1Char(']'))
                ++end;
            while (end < size && pattern.at(end) != QLatin1Char(']'))
                ++end;
            if (end >= size) {
                // No closing bracket: the bracket is an ordinary character.
                expression += QRegularExpression::escape(c);
                continue;
            }
            QString set = pattern.mid(i + 1, end - i - 1);
            QString negation;
            if (set.startsWith(QLatin1Char('!')) || set.startsWith(QLatin1Char('^'))) {
                negation = QStringLiteral("^");
                set.remove(0, 1);
            }
            // Backslashes are doubled first; done later, this would also double those added for
            // the brackets.
            set.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            set.replace(QLatin1Char('['), QLatin1String("\\["));
            if (set.startsWith(QLatin1Char(']')))
                set.replace(0, 1, QLatin1String("\\]"));
            expression += QLatin1Char('[') + negation + set + QLatin1Char(']');
            i = end;
        } else {
            expression += QRegularExpression::escape(c);
        }
    }
    // Anchoring makes the pattern cover the whole name: "/ros" does not match "/rosapi".
    return QRegularExpression::anchoredPattern(expression);
}

const QRegularExpression &compiled(const QString &pattern)
{
    // The tabs ask for the same few patterns at every rebuild.
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        // A full cache is emptied at once. Inserting or clearing invalidates references returned
        // earlier, so callers must use theirs before the next call.
        if (cache.size() > 256)
            cache.clear();
        it = cache.insert(pattern, QRegularExpression(globExpression(pattern)));
    }
    return it.value();
}

} // namespace

namespace RosServiceFilter {

// Keeps the first of equal patterns and their order: ["all", "*", "", "/a", "/a"] becomes ["*",
// "/a"].
QStringList normalised(const QStringList &patterns)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &pattern : patterns) {
        if (pattern.isEmpty())
            continue;
        const QString entry = isAll(pattern) ? QStringLiteral("*") : pattern;
        if (seen.contains(entry))
            continue;
        seen.insert(entry);
        kept.append(entry);
    }
    return kept;
}

Lists fromObject(const QJsonObject &root)
{
    const QString includeKey = QStringLiteral("include");
    const QString excludeKey = QStringLiteral("exclude");
    Lists lists {normalised(stringsOf(root.value(includeKey))), normalised(stringsOf(root.value(excludeKey)))};
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        if (it.key() == includeKey || it.key() == excludeKey)
            continue;
        const QJsonArray array = it.value().toArray();
        if (array.size() == 1 && isAll(array.first().toString()))
            lists.exclude.append(it.key());
    }
    lists.exclude = normalised(lists.exclude);
    return lists;
}

bool matches(const QString &name, const QString &pattern)
{
    if (isAll(pattern))
        return true;
    return compiled(pattern).match(name).hasMatch();
}

bool passes(const QString &name, const Lists &lists)
{
    if (!lists.include.isEmpty()
        && std::none_of(lists.include.cbegin(), lists.include.cend(),
                        [&name](const QString &pattern) { return matches(name, pattern); }))
        return false;
    return std::none_of(lists.exclude.cbegin(), lists.exclude.cend(),
                        [&name](const QString &pattern) { return matches(name, pattern); });
}

} // namespace RosServiceFilter
