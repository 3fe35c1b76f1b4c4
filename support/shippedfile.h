#pragma once

#include <QString>

// A file that the program ships in its resources and puts in place, in the
// application-data folder, the first time it needs it. What is already at
// the place, the operator's own file, is never replaced, not even by a copy
// made at the same moment by another part of the program; and a reader never
// finds half a file there.
namespace ShippedFile {

enum class Outcome {
    Installed,    // the copy is in place
    AlreadyThere, // a file was there: nothing was written
    NotShipped,   // the resource cannot be read
    NoFolder,     // the folder of the place cannot be made
    NotWritten,   // the copy could not be written (full disk, read-only folder, ...)
};

// Copies the resource to path when nothing is there; error, when given,
// receives the reason of a failure (the folder or the file's error text).
Outcome installIfAbsent(const QString &resource, const QString &path, QString *error = nullptr);

} // namespace ShippedFile
