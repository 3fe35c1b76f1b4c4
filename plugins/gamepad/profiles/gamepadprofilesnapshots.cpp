/*
 * Draws each profile of a list and writes the pictures into one folder. For each, the overlay is
 * taken from the editor or read from its file, rendered over the picture, then encoded in memory
 * and written under a free name.
 */
#include <gamepad/profiles/gamepadprofilesnapshots.h>

#include <gamepad/profiles/profileconstants.h>
#include <gamepad/profiles/profilefiles.h>
#include <gamepad/profiles/profilethumbnail.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace GamepadProfileSnapshots {

QString freeSnapshotPath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString base = ProfileFiles::sanitizeFileName(name);
    QString path = dir.filePath(base + QStringLiteral(".png"));
    // With "Pad.png" and "Pad_1.png" present, n = 1 gives a taken name and n = 2 ends the loop on
    // "Pad_2.png".
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1_%2.png").arg(base).arg(n));
    return path;
}

bool savePng(const QPixmap &picture, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding goes to memory first, so a picture that fails to encode never reaches the file.
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") && ProfileFiles::writeBytes(path, bytes);
}

void renderAll(const QList<GamepadProfile> &profiles, int liveIndex, const QJsonObject &liveOverlay,
               const QSize &fallbackSize, const QString &folder, int &count, QStringList &errors)
{
    count = 0;
    errors.clear();
    for (qsizetype i = 0; i < profiles.size(); ++i) {
        const GamepadProfile &profile = profiles.at(i);
        QJsonObject overlay = liveOverlay;
        QString error;
        // An index outside the list, such as -1, matches no profile, and all overlays are then
        // read from disk.
        if (i != liveIndex) {
            bool ok = false;
            overlay = ProfileFiles::readJsonObjectFile(profile.overlayPath, &ok, &error);
            if (!ok) {
                errors.append(QStringLiteral("%1 : %2").arg(profile.name, error));
                continue;
            }
        }
        const QPixmap picture = ProfileThumbnail::renderProfileImage(overlay, profile.imagePath, fallbackSize, &error);
        if (picture.isNull()) {
            errors.append(QStringLiteral("%1 : %2").arg(profile.name, error));
            continue;
        }
        // The name is chosen just before writing: a second profile of the same name then sees the
        // first one's file and gets "_1".
        if (savePng(picture, freeSnapshotPath(folder, profile.name)))
            ++count;
        else
            errors.append(QStringLiteral("%1 : %2").arg(profile.name, ProfilesTr::tr("Échec sauvegarde PNG")));
    }
}

} // namespace GamepadProfileSnapshots
