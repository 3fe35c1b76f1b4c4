#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

// An operator's value made into the ROS 2 parameter value object of the type
// a parameter was declared with: the onboard computer refuses a value of
// another type, so "3" typed for an integer goes as the integer 3, the texts
// of a list as the numbers of an integer list, and a value that cannot be
// made into that type gives nothing rather than a value of the wrong type.
namespace RosParamValue {

// The ROS 2 type codes 1 (bool) to 9 (string array); any other code leaves
// the choice to the value's own type (RosParamCatalogue::toParameterValue).
std::optional<QJsonObject> toType(const QVariant &value, int typeCode);

// The member of a parameter value that holds an array of the type code
// `arrayType` ("bool_array_value", ... "string_array_value").
QString arrayMember(int arrayType);

// A short name of the type for log lines: "bool", "integer", "double",
// "string", "byte array", ... "string array", or "value".
QString typeName(int typeCode);
// The type as the operator reads it, in the language of the interface.
QString shownTypeName(int typeCode);

} // namespace RosParamValue
