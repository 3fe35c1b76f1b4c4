#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writes a whole file so that a reader sees either the old content or the new
// one, never a short file: the bytes go to a temporary file beside the target,
// which replaces the target only once every byte is on disk. QSaveFile alone
// does not give this: Qt 6.4 commits a file whose buffered write failed.
namespace AtomicFile {

// Writes BYTES to PATH. With PERMISSIONS set, the file gets exactly those
// (a new file is otherwise created with the process's default mode). On
// failure the target is untouched and ERROR, when given, says why in the
// operator's words (disk full, folder read-only, ...).
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr,
           QFileDevice::Permissions permissions = {});

// Writes the content of the file SOURCE to PATH in the same way, reading it a
// piece at a time: a file of any size, never whole in memory.
bool copy(const QString &source, const QString &path, QString *error = nullptr);

// Owner read and write only: for files that hold accounts or secrets.
inline constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace AtomicFile
