/*
 * Converts between a profile record and the meta.json of its folder. Writing stores bare file
 * names, and reading joins them to the folder again, so a profile folder can be moved as a whole.
 * A rewrite uses both directions: the creation time comes from the file on disk, because the
 * record has no field for it, and the rest comes from the record.
 */
#include <gamepad/profiles/gamepadprofilemeta.h>

#include <gamepad/devices/gamepadprofilelookup.h>
#include <gamepad/profiles/profileconstants.h>
#include <gamepad/profiles/profilefiles.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace GamepadProfileMeta {

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

QJsonObject fromProfile(const GamepadProfile &profile, const QString &createdAt)
{
    QJsonObject meta {
        {QStringLiteral("type"), ProfileConstants::MetaType},
        {QStringLiteral("version"), ProfileConstants::MetaVersion},
        {QStringLiteral("id"), profile.id.toString(QUuid::WithoutBraces)},
        {QStringLiteral("name"), profile.name},
        {QStringLiteral("image"), QFileInfo(profile.imagePath).fileName()},
        {QStringLiteral("overlayFile"), QFileInfo(profile.overlayPath).fileName()},
        {QStringLiteral("config"), ProfileConstants::ActionProfileFile},
        {QStringLiteral("deviceName"), profile.deviceName},
        {QStringLiteral("modifiedAt"), now()},
    };
    // Left out rather than written empty when the time is unknown.
    if (!createdAt.isEmpty())
        meta.insert(QStringLiteral("createdAt"), createdAt);
    return meta;
}

bool read(const QString &folder, GamepadProfile &out)
{
    bool ok = false;
    const QJsonObject meta = ProfileFiles::readJsonObjectFile(QDir(folder).filePath(ProfileConstants::MetaFile), &ok);
    if (!ok || meta.value(QStringLiteral("type")).toString() != ProfileConstants::MetaType)
        return false;
    // Malformed or missing text gives a null id, which is refused below. `out` is not touched
    // until the checks have passed.
    const QUuid id = QUuid::fromString(meta.value(QStringLiteral("id")).toString());
    const QDir dir(folder);
    const QString overlayPath = dir.filePath(
        plainProfileFileName(meta.value(QStringLiteral("overlayFile")), ProfileConstants::OverlayFile));
    // The overlay must exist, but the picture is not looked for: a profile without one still
    // loads.
    if (id.isNull() || !QFileInfo(overlayPath).isFile())
        return false;
    const QJsonValue name = meta.value(QStringLiteral("name"));
    out.id = id;
    out.name = name.isString() ? name.toString() : ProfileConstants::DefaultProfileName;
    out.folder = folder;
    out.imagePath = dir.filePath(
        plainProfileFileName(meta.value(QStringLiteral("image")), ProfileConstants::DefaultImageFile));
    out.overlayPath = overlayPath;
    out.deviceName = meta.value(QStringLiteral("deviceName")).toString();
    // The list entry is not stored on disk; whoever shows the profile sets it.
    out.listItem = nullptr;
    return true;
}

bool rewrite(const GamepadProfile &profile, QString *error)
{
    const QString path = QDir(profile.folder).filePath(ProfileConstants::MetaFile);
    // When the profile was made is worth keeping across its rewrites.
    const QString createdAt = ProfileFiles::readJsonObjectFile(path).value(QStringLiteral("createdAt")).toString();
    // If the former file could not be read, createdAt is empty here and the new file has no such
    // member.
    return ProfileFiles::writeJsonFile(path, fromProfile(profile, createdAt), error);
}

} // namespace GamepadProfileMeta
