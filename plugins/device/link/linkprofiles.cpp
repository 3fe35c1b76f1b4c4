/*
 * Puts shipped action profiles in place and reads the "ref" list out of a profile. Neither
 * function keeps any state, and a failure reaches the caller only as false or as an empty array;
 * the reason, where one is told, goes to the link's log.
 */
#include "linkprofiles.h"

#include "linklog.h"

#include <support/shippedfile.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace LinkProfiles {

bool installIfAbsent(const QString &shippedResource, const QString &path)
{
    QString error;
    switch (ShippedFile::installIfAbsent(shippedResource, path, &error)) {
    case ShippedFile::Outcome::Installed:
        qCDebug(lcDeviceLinker).noquote() << "[no‑code] installed" << path;
        return true;
    case ShippedFile::Outcome::NoFolder:
        qCWarning(lcDeviceLinker).noquote() << "[no‑code] cannot create" << error;
        return false;
    case ShippedFile::Outcome::NotWritten:
        qCWarning(lcDeviceLinker).noquote() << "[no‑code] cannot install" << path << error;
        return false;
    case ShippedFile::Outcome::AlreadyThere:
    case ShippedFile::Outcome::NotShipped:
        break;
    }
    // A profile already in place and a resource that is not shipped both end here, without a log
    // line.
    return false;
}

QJsonArray readRefArray(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDeviceLinker).noquote() << "[no‑code] open failed:" << path << file.errorString();
        return {};
    }
    const QByteArray text = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Text that does not parse, or whose top level is not an object, counts as a profile without
    // references.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue refs = document.object().value(QLatin1String("ref"));
    return refs.isArray() ? refs.toArray() : QJsonArray();
}

} // namespace LinkProfiles
