#pragma once

#include <QIcon>
#include <QJsonObject>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures of a profile: its entry in the library list, and its overlay
// drawn over its picture, off screen.
namespace ProfileThumbnail {

// The picture fitted on white, framed in green when the profile's gamepad is
// connected; a grey stand-in when the picture cannot be read.
QIcon profileThumbnail(const QString &imagePath, const QSize &iconSize, bool connected);

// Null, with `error` set, for an empty or unknown overlay.
QPixmap renderProfileImage(const QJsonObject &overlay, const QString &imagePath, const QSize &fallbackSize,
                           QString *error = nullptr);

} // namespace ProfileThumbnail
