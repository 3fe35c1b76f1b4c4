#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Which nodes of the onboard computer's ROS graph to hide and which of their
// parameters to leave out, read from a JSON object whose members map a node
// pattern to a list of parameter patterns.
class RosNodeFilter
{
public:
    // Empties the filter, then reads PATH; a missing, unreadable or malformed
    // file leaves it empty, so nothing is hidden.
    void load(const QString &path);

    // A node is hidden by an entry holding a single pattern that would match
    // any parameter name (the pattern is tried on the name "dummy").
    bool isNodeHidden(const QString &node) const;
    bool isParamExcluded(const QString &node, const QString &param) const;

    // "*" and "all" match every name; a leading and/or trailing star matches
    // a suffix, prefix or inner text; otherwise the name must be equal. A
    // star inside a pattern is an ordinary character.
    static bool matchesPattern(const QString &name, const QString &pattern);

private:
    QHash<QString, QStringList> m_paramPatternsByNode;
};
