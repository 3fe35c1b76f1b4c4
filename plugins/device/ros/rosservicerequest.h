#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

// The arguments of a ROS service call as the service catalogue sends them:
// the default request of the service's type, read from rosapi's typedefs, and
// the caller's arguments reduced to what differs from it.
namespace RosServiceRequest {

// The default object of the first typedef's type: each field gets the
// default of its type (false, "", 0, 0.0, a zero time or duration, or the
// object of a nested message type), an array of them for a fixed length.
QJsonObject defaultObject(const QJsonArray &typedefs);

// A map, or a JSON object, as it is; any other value V as {"data": V}; an
// invalid or null variant as {}.
QJsonObject argumentsOf(const QVariant &arguments);

// ARGUMENTS over DEFAULTS, objects within objects merged member by member.
QJsonObject overlay(const QJsonObject &defaults, const QJsonObject &arguments);

// What of VALUE differs from DEFAULTS: members the defaults lack, members
// whose value differs, and the differences of nested objects that are not
// empty.
QJsonObject difference(const QJsonObject &value, const QJsonObject &defaults);

// A member "_name" goes when the object also has "name", at every depth.
QJsonObject withoutShadowed(const QJsonObject &object);

// The request sent for ARGUMENTS to a service whose request type has the
// typedefs REQUESTTYPEDEFS.
QJsonObject prepare(const QJsonArray &requestTypedefs, const QVariant &arguments);

} // namespace RosServiceRequest
