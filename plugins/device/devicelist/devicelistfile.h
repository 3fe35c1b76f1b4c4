#pragma once

#include <support/contextfolder.h>

#include <QJsonObject>
#include <QString>

#include <optional>

// The device list's file, "devices.json", one per context under the
// application's data folder: the known payloads with the operator's names and
// last selection. The file is the operator's: it is only ever replaced whole,
// and one that cannot be read is kept aside rather than overwritten.
namespace DeviceListFile {

// The context as one folder name, shared with the gamepad list.
using ::contextFolder;

// How many rows discovery alone may add to the list (rows the operator never
// selected, named or pictured); they are kept across sessions like the
// others. A ground station's network holds a handful of payloads: a sender
// spoofing new devices fills these places and no more, and a new device
// takes the place of the oldest one no longer heard.
inline constexpr int maxDiscoveredRows = 32;

// DATA/CONTEXT/TalvekCom/devices.json, its folder created when missing.
QString path(const QString &context);

// The file's root object. Nothing when there is no file, or when it cannot
// be read or is not a JSON object: such a file is then renamed beside itself
// (a warning in the log and one box for the operator name the copy) so that
// the next save loses nothing.
std::optional<QJsonObject> read(const QString &path);

// Replaces the file with ROOT as compact JSON; on failure the previous file
// stays whole and ERROR says why in the operator's words.
bool write(const QString &path, const QJsonObject &root, QString *error);

} // namespace DeviceListFile
