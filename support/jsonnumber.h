#pragma once

#include <QJsonValue>

#include <optional>

// Numbers read from JSON that others wrote (devices, download servers): JSON
// has only doubles, and a port, a count or a build number is a whole one.
namespace JsonNumber {

// VALUE as an int when it is a JSON number with a whole value within int's
// range; nothing for 8.5, 1e10, a numeric string or any other type.
std::optional<int> toInt(const QJsonValue &value);

} // namespace JsonNumber
