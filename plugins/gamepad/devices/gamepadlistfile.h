#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// The gamepad list's file, "gamepads.json", one per context under the
// application's data folder: the gamepads known in that context with the
// operator's choices. Written whole and compact; one that cannot be read is
// kept aside rather than overwritten.
namespace GamepadListFile {

// DATA/CONTEXT/TalvekCom/gamepads.json, its folder created when missing.
QString path(const QString &context);

// The file's root object. Nothing when there is no file, or when it cannot
// be read or is not a JSON object: such a file is then renamed beside itself
// (a warning in the log and one box for the operator name the copy) so that
// the next save loses nothing.
std::optional<QJsonObject> read(const QString &path);

// Replaces the file; on failure the previous file stays whole.
bool write(const QString &path, const QJsonObject &root);

} // namespace GamepadListFile
