#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// Numbers read from JSON that others wrote (devices, download servers): JSON
// has only doubles, and a port, a count or a build number is a whole one.
namespace JsonNumber {

// VALUE as an int when it is a JSON number with a whole value within int's
// range; nothing for 8.5, 1e10, a numeric string or any other type.
std::optional<int> toInt(const QJsonValue &value);

// NUMBER as people read it: a whole number as plain digits (100000, not
// 1e+05) while a double holds it exactly, anything else in its shortest exact
// form.
QString text(double number);

} // namespace JsonNumber
