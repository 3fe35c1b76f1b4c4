#pragma once

#include <QJsonArray>
#include <QString>

// The action profiles of a payload link: the files under the settings folder
// that the link names to the action engine and whose "ref" list it offers as
// its public functions, and the ones shipped with the program.
namespace LinkProfiles {

// Puts a copy of the shipped profile at path when nothing is there yet. An
// existing file, the operator's own, is never replaced, not even by a copy
// made at the same moment by another link. False when no copy was made.
bool installIfAbsent(const QString &shippedResource, const QString &path);

// The "ref" array of the profile at path; empty when the file cannot be read
// or holds no such array.
QJsonArray readRefArray(const QString &path);

} // namespace LinkProfiles
