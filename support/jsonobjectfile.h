#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// A JSON file of the operator's whose whole content is one object.
namespace JsonObjectFile {

// The object PATH holds; nothing when there is no such file. A file that
// cannot be read, is not JSON or holds no object gives nothing either, and
// `unreadable` is told why, in the log's words ("holds no WHAT").
std::optional<QJsonObject> read(const QString &path, const QString &what,
                                const std::function<void(const QString &why)> &unreadable);

} // namespace JsonObjectFile
