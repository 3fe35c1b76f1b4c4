#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The gamepad list's file, "gamepads.json", one per context under the
// application's data folder: the gamepads known in that context with the
// operator's choices. Written whole and compact.
namespace GamepadListFile {

// DATA/CONTEXT/TalvekCom/gamepads.json, its folder created when missing.
QString path(const QString &context);

// The file's document; an empty one when it is missing or does not parse.
QJsonDocument read(const QString &path);

// Replaces the file; on failure the previous file stays whole.
bool write(const QString &path, const QJsonObject &root);

} // namespace GamepadListFile
