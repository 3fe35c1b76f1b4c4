#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for test set-up and checks.
namespace TestFiles {

// Writes BYTES to PATH, creating its folders; false when any of it failed.
bool write(const QString &path, const QByteArray &bytes);
// The whole file, empty when it cannot be read.
QByteArray read(const QString &path);

} // namespace TestFiles
