#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The file routines the profile library shares. Every write goes through the
// checked atomic write, so that a failed one leaves the former file whole.
// Each takes an optional error text, set only on failure.
namespace ProfileFiles {

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);
bool writeJsonFile(const QString &path, const QJsonObject &object, QString *error = nullptr, bool indented = true);
QJsonObject readJsonObjectFile(const QString &path, bool *ok = nullptr, QString *error = nullptr);
// Copies a picture, re-encoded in the format the destination's suffix names
// (PNG unless it says JPEG or BMP); a file that is no readable picture is
// copied as it is. A picture copied onto itself is left as it is.
bool copyImage(const QString &source, const QString &destination, QString *error = nullptr);
// A copy of `source` under `destination`, byte for byte.
bool copyFile(const QString &source, const QString &destination, QString *error = nullptr);
// A file-name form of a profile name.
QString sanitizeFileName(const QString &name);

} // namespace ProfileFiles
