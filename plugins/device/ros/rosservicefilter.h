#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Which of the onboard computer's ROS services the service catalogue keeps:
// an include and an exclude list of name patterns, read from a JSON object.
// A pattern is a file-path glob over the whole name, case-sensitive: "*" is
// any run of characters other than the slash and the backslash, "?" one such
// character, "[...]" one character of a set; "*" alone and "all" in any case
// match every name. A star therefore never crosses a slash.
namespace RosServiceFilter {

struct Lists
{
    QStringList include;
    QStringList exclude;

    bool operator==(const Lists &other) const = default;
};

// Empty entries and repeats out (the first kept), and "all" in any case made
// "*".
QStringList normalised(const QStringList &patterns);

// The lists of a filter file's root object: its "include" and "exclude"
// arrays, and the name of every other member that holds exactly one string,
// "all" in any case or "*", added to the exclude list.
Lists fromObject(const QJsonObject &root);

bool matches(const QString &name, const QString &pattern);
// Kept when the include list is empty or one of its patterns matches, and
// none of the exclude list's does.
bool passes(const QString &name, const Lists &lists);

} // namespace RosServiceFilter
