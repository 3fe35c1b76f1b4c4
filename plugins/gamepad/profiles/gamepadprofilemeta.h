#pragma once

#include <gamepad/profiles/gamepadprofile.h>

#include <QJsonObject>
#include <QString>

// meta.json, the description of a profile folder: how a record is read from
// it and how it is written from a record.
namespace GamepadProfileMeta {

// The current UTC time as meta.json writes it.
QString now();

// The members of a record. `createdAt`, when not empty, is written too.
QJsonObject fromProfile(const GamepadProfile &profile, const QString &createdAt = {});

// Reads the profile of `folder`; false when it holds none (no readable
// meta.json, another type, no id, no overlay file).
bool read(const QString &folder, GamepadProfile &out);

// Rewrites meta.json of an existing profile, keeping the time it was created.
bool rewrite(const GamepadProfile &profile, QString *error);

} // namespace GamepadProfileMeta
