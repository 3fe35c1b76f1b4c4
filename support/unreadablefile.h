#pragma once

#include <QString>

// A file of the operator's that the program cannot read may still hold the
// operator's data: it is renamed out of the way before the program writes a
// new one in its place.
namespace UnreadableFile {

// Renames PATH to "PATH.unreadable-STAMP" beside it (a number added when
// that name is taken); the new path, or empty when it could not be renamed.
QString moveAside(const QString &path);

} // namespace UnreadableFile
