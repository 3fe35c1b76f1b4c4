#pragma once

#include <QDateTime>
#include <QString>

// Names of the page's photos and recordings. A name carries the time to the
// second; a second capture within that second gets "_1", "_2", ... rather
// than replacing the first.
namespace CaptureFiles {

// The time stamp of a name: "yyyyMMdd_HHmmss".
QString stamp(const QDateTime &time);

// A path in FOLDER for STEM followed by SUFFIX (".png", ".ts") that names no
// existing file, the folder created first. Empty, with ERROR saying why in
// the operator's words, when the folder cannot be made.
QString freePath(const QString &folder, const QString &stem, const QString &suffix, QString *error = nullptr);

} // namespace CaptureFiles
