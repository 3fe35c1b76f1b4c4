#pragma once

#include <gamepad/profiles/gamepadprofile.h>

#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QPixmap;

// Pictures of profiles: each overlay drawn over its gamepad's picture, off
// screen, written as PNG files.
namespace GamepadProfileSnapshots {

// "<name>.png" in `folder`, else "<name>_1.png", "<name>_2.png"… the first
// free one, with the name in file-name form.
QString freeSnapshotPath(const QString &folder, const QString &name);
// Encodes `picture` as PNG and writes it whole or not at all.
bool savePng(const QPixmap &picture, const QString &path);

// Every profile of `profiles` into `folder`, in list order. The profile at
// `liveIndex` is drawn from `liveOverlay` (the editor's content), the others
// from their overlay files. Failures of single profiles are collected in
// `errors` and do not stop the others; `count` receives the pictures written.
void renderAll(const QList<GamepadProfile> &profiles, int liveIndex, const QJsonObject &liveOverlay,
               const QSize &fallbackSize, const QString &folder, int &count, QStringList &errors);

} // namespace GamepadProfileSnapshots
