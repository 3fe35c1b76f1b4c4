/*
 * Finds, reads and writes the JSON list of named actions. Loading tries the file in the
 * application-data folder first and then a deployed copy near the program or the working
 * directory, and reduces whichever one parses to a plain array. Saving wraps an array under "ref"
 * and writes it through AtomicFile. No state is kept between calls: load hands out the path that
 * later saves should use, and the caller passes it back to save.
 */
#include <gamepad/actions/namedactionsfile.h>

#include <support/atomicfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>
#include <QtDebug>

#include <optional>

namespace {

// A file that cannot be opened and one with malformed JSON both give nullopt, which is what lets
// load move on to its next source.
std::optional<QJsonDocument> readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

QByteArray fileBytes(const QJsonArray &actions)
{
    return QJsonDocument(QJsonObject {{QStringLiteral("ref"), actions}}).toJson(QJsonDocument::Indented);
}

bool writeFile(const QString &path, const QJsonArray &actions)
{
    QString error;
    if (AtomicFile::write(path, fileBytes(actions), &error))
        return true;
    qWarning().noquote() << "[ActionDesigner] actions.json:" << path << error;
    return false;
}

} // namespace

namespace NamedActionsFile {

QString actionsFilePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    return QDir(base).filePath(QStringLiteral("Gamepads/actions.json"));
}

QString findFallbackActionsFile()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // The order is the priority: both relative paths are tried under one base before the next,
    // from the program's folder up to three levels above it, with the working directory last.
    const QStringList bases {appDir, QDir(appDir).filePath(QStringLiteral("..")),
                             QDir(appDir).filePath(QStringLiteral("../..")),
                             QDir(appDir).filePath(QStringLiteral("../../..")), QDir::currentPath()};
    const QStringList relatives {
        QStringLiteral("plugins/DeviceInterface/GamepadInterface/configuration/Gamepads/actions.json"),
        QStringLiteral("configuration/Gamepads/actions.json")};
    for (const QString &base : bases) {
        for (const QString &relative : relatives) {
            const QString candidate = QDir(base).filePath(relative);
            if (QFileInfo::exists(candidate))
                return QDir::cleanPath(candidate);
        }
    }
    return {};
}

QJsonArray actionsFromDocument(const QJsonDocument &document)
{
    if (document.isArray())
        return document.array();
    // For a document that holds no object this is an empty object, so neither key is found and the
    // result is an empty array.
    const QJsonObject object = document.object();
    for (const QString &key : {QStringLiteral("ref"), QStringLiteral("refs")}) {
        if (object.value(key).isArray())
            return object.value(key).toArray();
    }
    return {};
}

Loaded load()
{
    const QString path = actionsFilePath();
    if (!path.isEmpty()) {
        // Parsing is the only test here. A valid file with an empty list ends the search, so an
        // operator who removed all actions does not get the deployed ones back.
        if (const std::optional<QJsonDocument> document = readDocument(path))
            return {path, actionsFromDocument(*document)};
    }

    const QString fallback = findFallbackActionsFile();
    if (!fallback.isEmpty()) {
        if (const std::optional<QJsonDocument> document = readDocument(fallback)) {
            // The result carries the application-data path even though the actions come from the
            // fallback, so later saves do not go to the deployed file.
            const Loaded loaded {path, actionsFromDocument(*document)};
            // A first start takes the deployed list as its own, once the
            // profile library has made the folder that holds it.
            if (!path.isEmpty() && !QFileInfo::exists(path) && QFileInfo(QFileInfo(path).path()).isDir())
                writeFile(path, loaded.actions);
            return loaded;
        }
    }
    return {path, {}};
}

QString save(const QString &filePath, const QJsonArray &actions)
{
    const QString path = filePath.isEmpty() ? actionsFilePath() : filePath;
    if (path.isEmpty())
        return {};
    // The path settled at load may name a folder nobody made yet: without it
    // every save would fail and the operator's actions would be lost.
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, actions);
    return path;
}

} // namespace NamedActionsFile
