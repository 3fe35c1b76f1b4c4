#pragma once

#include <QJsonValue>
#include <optional>

// The number a numeric editor is given: a JSON number as it is, a string as
// the number it spells (a descriptor or a device may carry "2.5" for 2.5), any
// other string as 0, and nothing for the other kinds, which the editors
// ignore.
namespace EditorNumber {

std::optional<double> read(const QJsonValue &value);

} // namespace EditorNumber
