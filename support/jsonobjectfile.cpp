/*
 * Reads the whole file, then parses it; the first check that fails ends the read. The callback
 * runs at most once and is called without a test, so it must not be empty.
 */
#include "jsonobjectfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace JsonObjectFile {

std::optional<QJsonObject> read(const QString &path, const QString &what,
                                const std::function<void(const QString &why)> &unreadable)
{
    QFile file(path);
    // An absent file is the quiet case: the callback is not told.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        unreadable(QStringLiteral("is not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
        return std::nullopt;
    }
    // An array such as "[]" parses without error and is refused here.
    if (!document.isObject()) {
        unreadable(QStringLiteral("holds no %1").arg(what));
        return std::nullopt;
    }
    return document.object();
}

} // namespace JsonObjectFile
