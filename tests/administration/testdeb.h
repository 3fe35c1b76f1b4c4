#pragma once

#include <QByteArray>
#include <QString>

// Real Debian packages for the tests, built by dpkg-deb: the onboard
// software's package name, a given version and PAYLOAD random bytes, so that
// two packages never share a digest.
namespace TestDeb {

// FOLDER/FILENAME, or an empty path when dpkg-deb failed.
QString build(const QString &folder, const QString &fileName, const QString &version, qsizetype payload = 1024,
              const QByteArray &extraControl = {});

} // namespace TestDeb
