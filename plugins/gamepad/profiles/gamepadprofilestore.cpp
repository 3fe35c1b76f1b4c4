/*
 * Keeps the profile library as folders on disk and turns them into records. A new profile, whether
 * made from a picture file or from exchanged bytes, goes through one shared routine that takes the
 * differences as a small description; duplicating follows the same pattern with copied files. In
 * both cases a guard removes the new folder unless the steps succeed and the finished folder can
 * be read back. Saving works on an existing folder, without such a guard. The store holds no list
 * of profiles, so the records it hands out are the caller's to keep up to date.
 */
#include <gamepad/profiles/gamepadprofilestore.h>

#include <gamepad/devices/gamepadprofilelookup.h>
#include <gamepad/profiles/gamepadprofilemeta.h>
#include <gamepad/profiles/profileconstants.h>
#include <gamepad/profiles/profilefiles.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QScopeGuard>

namespace {

// A mapping without entries still has its members, each as an empty array.
QJsonObject emptyActionProfile()
{
    QJsonObject profile;
    for (const char *member : {"signals", "onStartup", "onClose", "timers", "bridges", "ref"})
        profile.insert(QLatin1String(member), QJsonArray());
    return profile;
}

// "image.<suffix>" after the picture's suffix, PNG when it has none.
QString imageFileName(const QString &picture)
{
    // "Pad.JPG" gives "image.jpg", and "photo" gives "image.png".
    QString suffix = QFileInfo(picture).suffix().toLower();
    if (suffix.isEmpty())
        suffix = QStringLiteral("png");
    return QStringLiteral("image.%1").arg(suffix);
}

// For folders just made: it stamps the creation time as now, where GamepadProfileMeta::rewrite
// keeps the one on disk.
bool writeNewMeta(const GamepadProfile &profile, QString *error)
{
    const QString path = QDir(profile.folder).filePath(ProfileConstants::MetaFile);
    return ProfileFiles::writeJsonFile(path, GamepadProfileMeta::fromProfile(profile, GamepadProfileMeta::now()),
                                       error);
}

} // namespace

GamepadProfileStore::GamepadProfileStore(const QString &root)
    : m_root(root.isEmpty() ? gamepadProfilesRoot() : root)
{
    // Missing parents are made too, and a folder that already exists counts as success.
    QDir().mkpath(m_root);
}

QList<GamepadProfile> GamepadProfileStore::loadAll() const
{
    QList<GamepadProfile> profiles;
    const QDir root(m_root);
    // The store names its folders by id, so this order says nothing about the order of the
    // profiles' names.
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        GamepadProfile profile;
        if (GamepadProfileMeta::read(root.filePath(folder), profile))
            profiles.append(profile);
    }
    return profiles;
}

QString GamepadProfileStore::newFolder(QUuid &id, QString *error) const
{
    // The same id names the folder and goes into meta.json. mkpath also accepts a folder that
    // exists, so it is the fresh id that keeps two profiles apart.
    id = QUuid::createUuid();
    const QString folder = QDir(m_root).filePath(id.toString(QUuid::WithoutBraces));
    if (QDir().mkpath(folder))
        return folder;
    if (error)
        *error = ProfilesTr::tr("Impossible d’écrire %1").arg(folder);
    return {};
}

bool GamepadProfileStore::create(const QString &name, const QString &picture, const QString &deviceName,
                                 const QJsonObject &overlay, GamepadProfile &out, QString *error)
{
    NewProfile profile;
    profile.name = name;
    profile.deviceName = deviceName;
    profile.imageFile = imageFileName(picture);
    // Capturing `picture` by reference holds because createProfile calls this before it returns
    // and does not keep it.
    profile.writePicture = [&picture](const QString &path, QString *why) {
        return ProfileFiles::copyImage(picture, path, why);
    };
    // The "%1" stays open here; createProfile fills it with the cause once a write fails.
    profile.overlayFailed = ProfilesTr::tr("Impossible d’écrire la configuration par défaut : %1");
    profile.metaFailed = ProfilesTr::tr("Impossible d’écrire meta.json : %1");
    return createProfile(profile, overlay, out, error);
}

bool GamepadProfileStore::createFromExchange(const QString &name, const QByteArray &picture, const QString &suffix,
                                             const QJsonObject &overlay, GamepadProfile &out, QString *error)
{
    NewProfile profile;
    profile.name = name;
    profile.imageFile = QStringLiteral("image.%1").arg(suffix);
    // The bytes are written without being decoded, unlike in create, where copyImage re-encodes
    // what it can read.
    profile.writePicture = [&picture](const QString &path, QString *why) {
        QString cause;
        if (ProfileFiles::writeBytes(path, picture, &cause))
            return true;
        if (why)
            *why = ProfilesTr::tr("Échec écriture image : %1").arg(cause);
        return false;
    };
    profile.overlayFailed = ProfilesTr::tr("Échec écriture overlay.json : %1");
    profile.metaFailed = ProfilesTr::tr("Échec écriture meta.json : %1");
    return createProfile(profile, overlay, out, error);
}

bool GamepadProfileStore::createProfile(const NewProfile &made, const QJsonObject &overlay, GamepadProfile &out,
                                        QString *error)
{
    GamepadProfile profile;
    // Fills in the record's id as well. The empty path must be caught before the guard below is
    // armed: QDir takes an empty path as the current directory, which the guard would then remove.
    profile.folder = newFolder(profile.id, error);
    if (profile.folder.isEmpty())
        return false;
    // A folder left half made would be listed, or not, at the next start
    // depending on which file was missing: it goes as a whole.
    auto halfMade = qScopeGuard([&profile] { QDir(profile.folder).removeRecursively(); });
    const QDir folder(profile.folder);
    profile.name = made.name;
    profile.deviceName = made.deviceName;
    profile.imagePath = folder.filePath(made.imageFile);
    profile.overlayPath = folder.filePath(ProfileConstants::OverlayFile);
    // The writer sets the operator's text itself, so nothing is added here.
    if (!made.writePicture(profile.imagePath, error))
        return false;
    QString why;
    // Reads `why` when called, so it reports the cause left by the step that has just failed.
    const auto failed = [&](const QString &text) {
        if (error)
            *error = text.arg(why);
        return false;
    };
    if (!ProfileFiles::writeJsonFile(profile.overlayPath, overlay, &why))
        return failed(made.overlayFailed);
    if (!writeNewMeta(profile, &why))
        return failed(made.metaFailed);
    if (!ensureActionProfile(profile.folder, &why))
        return failed(ProfilesTr::tr("Echec ecriture mapping : %1"));
    // Reading back gives the caller the same record that loadAll would, and proves that the folder
    // will be listed. It needs both meta.json and the overlay, so it comes after them. A failure
    // here leaves `error` as it was.
    if (!GamepadProfileMeta::read(profile.folder, out))
        return false;
    // Until this point each return after the guard removes the folder.
    halfMade.dismiss();
    return true;
}

bool GamepadProfileStore::duplicate(const GamepadProfile &source, GamepadProfile &out, QString *error)
{
    GamepadProfile profile;
    profile.folder = newFolder(profile.id, error);
    if (profile.folder.isEmpty())
        return false;
    // Armed after the empty-path check for the same reason as in createProfile.
    auto halfMade = qScopeGuard([&profile] { QDir(profile.folder).removeRecursively(); });
    const QDir folder(profile.folder);
    // "Pad" becomes "Pad (copie)". deviceName stays empty, which is what leaves the copy
    // unassociated.
    profile.name = source.name + ProfilesTr::tr(" (copie)");
    profile.imagePath = imageFileFor(profile.folder, source.imagePath);
    profile.overlayPath = folder.filePath(ProfileConstants::OverlayFile);
    // A profile without its picture is shown with the painted stand-in; its
    // copy is the same, not a failure.
    if (QFileInfo::exists(source.imagePath) && !ProfileFiles::copyImage(source.imagePath, profile.imagePath, error))
        return false;
    if (!ProfileFiles::copyFile(source.overlayPath, profile.overlayPath)) {
        if (error)
            *error = ProfilesTr::tr("Impossible de copier la configuration.");
        return false;
    }
    const QString sourceActions = QDir(source.folder).filePath(ProfileConstants::ActionProfileFile);
    QString why;
    // A source without an action profile is no failure: the copy gets an empty one.
    if (QFileInfo::exists(sourceActions)) {
        if (!ProfileFiles::copyFile(sourceActions, folder.filePath(ProfileConstants::ActionProfileFile))) {
            if (error)
                *error = ProfilesTr::tr("Echec copie mapping : %1").arg(sourceActions);
            return false;
        }
    } else if (!ensureActionProfile(profile.folder, &why)) {
        if (error)
            *error = ProfilesTr::tr("Echec ecriture mapping : %1").arg(why);
        return false;
    }
    // The copy gets its own id and creation time; nothing is taken from the source's meta.json.
    if (!writeNewMeta(profile, &why)) {
        if (error)
            *error = ProfilesTr::tr("Impossible d’écrire meta.json : %1").arg(why);
        return false;
    }
    if (!GamepadProfileMeta::read(profile.folder, out))
        return false;
    halfMade.dismiss();
    return true;
}

bool GamepadProfileStore::save(const GamepadProfile &profile, const QByteArray &overlay, QString *error)
{
    QString why;
    if (!ProfileFiles::writeBytes(profile.overlayPath, overlay, &why)) {
        if (error)
            *error = ProfilesTr::tr("Échec sauvegarde config : %1").arg(why);
        return false;
    }
    if (!ensureActionProfile(profile.folder, &why)) {
        if (error)
            *error = ProfilesTr::tr("Echec sauvegarde mapping : %1").arg(why);
        return false;
    }
    if (!GamepadProfileMeta::rewrite(profile, &why)) {
        if (error)
            *error = ProfilesTr::tr("Échec sauvegarde meta : %1").arg(why);
        return false;
    }
    return true;
}

bool GamepadProfileStore::copyPicture(const GamepadProfile &profile, const QString &picture, QString &imagePath,
                                      QString *error)
{
    // The name follows the new picture's suffix, so a JPG chosen for a profile that has
    // "image.png" lands beside it as "image.jpg".
    const QString destination = imageFileFor(profile.folder, picture);
    if (!ProfileFiles::copyImage(picture, destination, error))
        return false;
    // The record itself is const here: the caller puts this path into it and saves, or meta.json
    // goes on naming the former picture.
    imagePath = destination;
    return true;
}

// `folder` must be set, as an empty one means the current directory. On false, part of the content
// may already be gone.
bool GamepadProfileStore::remove(const GamepadProfile &profile)
{
    return QDir(profile.folder).removeRecursively();
}

bool GamepadProfileStore::ensureActionProfile(const QString &folder, QString *error)
{
    const QString path = QDir(folder).filePath(ProfileConstants::ActionProfileFile);
    // Presence is enough: the content is not read, so an existing mapping is never overwritten.
    if (QFileInfo::exists(path))
        return true;
    return ProfileFiles::writeJsonFile(path, emptyActionProfile(), error);
}

QString GamepadProfileStore::imageFileFor(const QString &folder, const QString &picture)
{
    return QDir(folder).filePath(imageFileName(picture));
}
