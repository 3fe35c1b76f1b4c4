#pragma once

#include <QJsonValue>
#include <QString>

// Where a gamepad's profile lives: the profile folder holds one sub-folder per
// profile, each described by its meta.json.

// "Gamepads" in the application-data folder (or in ~/.talvek where the
// platform gives none).
QString gamepadProfilesRoot();

// The file name a meta.json member gives, when it is a plain name of a file
// inside the profile's own folder; else `fallback`. Profiles come from
// exchange files too, so a name with a folder part or "." and ".." is never
// followed.
QString plainProfileFileName(const QJsonValue &member, const QString &fallback);

// The action profile of the gamepad: the config file of the first profile
// (by folder name, letter case aside) whose device name or USB identifiers are
// the gamepad's, else the "vvvv_pppp" folder's or the root's
// configActionGamepad.json; empty when none exists.
QString findProfileConfig(const QString &deviceName, unsigned int vendorId, unsigned int productId);

// The picture of the first profile named after the gamepad, empty when none.
QString findProfileImage(const QString &deviceName);
