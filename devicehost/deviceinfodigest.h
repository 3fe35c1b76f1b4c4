#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>

// The digest by which the device manager tells a changed device description
// from a repeated one: members that only carry a time stamp, at any depth and
// in any letter case, are left out, and neither the order of the devices nor
// the order of an object's members counts.
namespace DeviceInfoDigest {

QJsonValue normalizeInfo(const QJsonValue &value);
QByteArray digest(const QJsonArray &info);
bool isVolatileKey(const QString &key);

} // namespace DeviceInfoDigest
