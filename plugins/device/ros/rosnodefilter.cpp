/*
 * Reads a JSON object that maps node patterns to arrays of parameter patterns, and answers from it
 * which nodes to hide and which parameters to leave out. Both questions go through the same small
 * wildcard matcher.
 */
#include "rosnodefilter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void RosNodeFilter::load(const QString &path)
{
    // Cleared first, so a missing, unreadable or malformed file leaves no rules: nothing is hidden
    // or excluded.
    m_paramPatternsByNode.clear();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return;
    const QJsonObject members = document.object();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (!it.value().isArray())
            continue;
        QStringList patterns;
        // An element that is not a string becomes the empty pattern, which
        // matches no parameter name.
        for (const QJsonValue &element : it.value().toArray())
            patterns.append(element.toString());
        m_paramPatternsByNode.insert(it.key(), patterns);
    }
}

// A node is hidden when a matching entry has exactly one pattern and that pattern accepts the
// probe name, as "*" does. The list ["*", "x"] excludes each parameter but leaves the node
// visible.
bool RosNodeFilter::isNodeHidden(const QString &node) const
{
    static const QString anyName = QStringLiteral("dummy");
    for (auto it = m_paramPatternsByNode.begin(); it != m_paramPatternsByNode.end(); ++it) {
        if (it.value().size() == 1 && matchesPattern(node, it.key()) && matchesPattern(anyName, it.value().first()))
            return true;
    }
    return false;
}

// Entries add up: one match in any entry whose key fits the node is enough.
bool RosNodeFilter::isParamExcluded(const QString &node, const QString &param) const
{
    for (auto it = m_paramPatternsByNode.begin(); it != m_paramPatternsByNode.end(); ++it) {
        if (!matchesPattern(node, it.key()))
            continue;
        for (const QString &pattern : it.value()) {
            if (matchesPattern(param, pattern))
                return true;
        }
    }
    return false;
}

// Stars count only at the ends: "*cam*" looks for "cam" anywhere, "*cam" at the end, "cam*" at the
// start. In "a*b" the star is an ordinary character. Case matters.
bool RosNodeFilter::matchesPattern(const QString &name, const QString &pattern)
{
    if (pattern == QLatin1String("*") || pattern == QLatin1String("all"))
        return true;
    const QChar star(QLatin1Char('*'));
    const bool leading = pattern.startsWith(star);
    const bool trailing = pattern.size() > 1 && pattern.endsWith(star);
    if (leading && trailing)
        return name.contains(pattern.mid(1, pattern.size() - 2));
    if (leading)
        return name.endsWith(pattern.mid(1));
    if (trailing)
        return name.startsWith(pattern.chopped(1));
    return name == pattern;
}
