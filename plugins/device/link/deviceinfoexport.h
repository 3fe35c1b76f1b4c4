#pragma once

#include <device/protocol/blocdescription.h>

#include <QMap>
#include <QString>

// The description of every bloc and item of a payload's protocol, as the
// host's action designer reads it: one "device_<class code>" object per class
// holding its blocs by name, each with its items, written as indented JSON.
namespace DeviceInfoExport {

QString toJson(const QMap<quint16, BlocDescription> &blocs);

} // namespace DeviceInfoExport
