/*
 * Searches the profile folders for the action config or the picture that belongs to a gamepad.
 * findProfileConfig() and findProfileImage() each hand a visitor to firstProfilePath(), which
 * walks the sub-folders, skips those without a usable meta.json and stops at the first path it
 * gets. The visitor decides whether a profile matches, then fileInProfile() turns a member of its
 * meta.json into a path. Results are not cached, so each search reads the disk again.
 */
#include <gamepad/devices/gamepadprofilelookup.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <functional>
#include <optional>

namespace {

const QString ConfigFileName = QStringLiteral("configActionGamepad.json");

std::optional<QJsonObject> readMeta(const QDir &profileDir)
{
    QFile file(profileDir.filePath(QStringLiteral("meta.json")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject meta = document.object();
    // A missing or non-text "type" reads as an empty string and is refused like a wrong one.
    if (meta.value(QStringLiteral("type")).toString() != QLatin1String("GamepadDefinderMeta"))
        return std::nullopt;
    return meta;
}

bool sameName(const QString &metaName, const QString &deviceName)
{
    const QString name = metaName.trimmed();
    // An empty name in meta.json matches nothing; otherwise it would equal the name of a device
    // that reports none.
    return !name.isEmpty() && name.compare(deviceName.trimmed(), Qt::CaseInsensitive) == 0;
}

unsigned int hexIdentifier(const QJsonValue &value)
{
    // "0x12AB" and "12ab" both give 4779. A missing member, a JSON number or text that is not
    // hexadecimal gives 0, which findProfileConfig() takes as no identifier.
    QString text = value.toString().trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    return text.toUInt(nullptr, 16);
}

bool isPlainFileName(const QString &fileName)
{
    return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..")
           && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'));
}

// Only a plain file name inside the profile's own folder is taken.
QString fileInProfile(const QDir &profileDir, const QJsonValue &member, const QString &fallback)
{
    // The fallback serves only when the member is not a string. A string that is empty or has a
    // folder part gives no path at all, whereas plainProfileFileName() returns its fallback in
    // that case.
    const QString fileName = member.isString() ? member.toString() : fallback;
    if (!isPlainFileName(fileName))
        return {};
    const QFileInfo info(profileDir.filePath(fileName));
    return info.isFile() ? info.filePath() : QString();
}

// Visits the profiles in folder-name order until `visit` gives a path.
QString firstProfilePath(const std::function<QString(const QDir &, const QJsonObject &)> &visit)
{
    const QDir root(gamepadProfilesRoot());
    if (!root.exists())
        return {};
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &folder : folders) {
        const QDir profileDir(root.filePath(folder));
        const std::optional<QJsonObject> meta = readMeta(profileDir);
        if (!meta)
            continue;
        // An empty path means "go on", so a matching profile whose file is missing does not end
        // the search.
        const QString path = visit(profileDir, *meta);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

QString plainProfileFileName(const QJsonValue &member, const QString &fallback)
{
    const QString fileName = member.toString();
    return member.isString() && isPlainFileName(fileName) ? fileName : fallback;
}

QString gamepadProfilesRoot()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.talvek");
    return base + QStringLiteral("/Gamepads");
}

QString findProfileConfig(const QString &deviceName, unsigned int vendorId, unsigned int productId)
{
    const QString found = firstProfilePath([&](const QDir &profileDir, const QJsonObject &meta) {
        const unsigned int metaVendor = hexIdentifier(meta.value(QStringLiteral("vendorId")));
        const unsigned int metaProduct = hexIdentifier(meta.value(QStringLiteral("productId")));
        const bool byName = sameName(meta.value(QStringLiteral("deviceName")).toString(), deviceName);
        // Zero is excluded because it stands for a missing identifier: without this test, a
        // gamepad reporting 0 and 0 would match every profile that gives none. Either the name or
        // the pair of identifiers is enough, so the earlier folder wins even if a later one
        // matches on both.
        const bool byIds = metaVendor != 0 && metaProduct != 0 && metaVendor == vendorId && metaProduct == productId;
        if (!byName && !byIds)
            return QString();
        return fileInProfile(profileDir, meta.value(QStringLiteral("config")), ConfigFileName);
    });
    if (!found.isEmpty())
        return found;

    const QDir root(gamepadProfilesRoot());
    // Identifiers are padded to four lower-case digits: vendor 0x12AB with product 0x7 gives
    // "12ab_0007".
    const QString byIdsFolder =
        QStringLiteral("%1_%2").arg(vendorId, 4, 16, QLatin1Char('0')).arg(productId, 4, 16, QLatin1Char('0'));
    // These two places need no meta.json. The folder for the exact product is tried before the
    // root's file, which serves any gamepad.
    for (const QString &candidate :
         {root.filePath(byIdsFolder + QLatin1Char('/') + ConfigFileName), root.filePath(ConfigFileName)}) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QString findProfileImage(const QString &deviceName)
{
    if (deviceName.isEmpty())
        return {};
    // Pictures are matched by name alone; unlike the config search, identifiers play no part.
    return firstProfilePath([&](const QDir &profileDir, const QJsonObject &meta) {
        if (!sameName(meta.value(QStringLiteral("deviceName")).toString(), deviceName))
            return QString();
        return fileInProfile(profileDir, meta.value(QStringLiteral("image")), QStringLiteral("image.png"));
    });
}
