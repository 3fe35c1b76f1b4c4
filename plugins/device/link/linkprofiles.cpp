#include "linkprofiles.h"

#include "linklog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryFile>

namespace LinkProfiles {

bool installIfAbsent(const QString &shippedResource, const QString &path)
{
    if (QFileInfo::exists(path))
        return false;
    QFile shipped(shippedResource);
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = shipped.readAll();

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcDeviceLinker).noquote() << "[no‑code] cannot create" << folder;
        return false;
    }
    // Written whole beside the target, then moved in place by a rename that
    // refuses to replace a file: a reader never sees half a profile, and an
    // operator's file that appeared meanwhile wins.
    QTemporaryFile copy(folder + QStringLiteral("/.profile-XXXXXX"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        qCWarning(lcDeviceLinker).noquote() << "[no‑code] cannot install" << path << copy.errorString();
        return false;
    }
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    if (!copy.rename(path)) {
        if (!QFileInfo::exists(path))
            qCWarning(lcDeviceLinker).noquote() << "[no‑code] cannot install" << path << copy.errorString();
        return false;
    }
    copy.setAutoRemove(false);
    qCDebug(lcDeviceLinker).noquote() << "[no‑code] installed" << path;
    return true;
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
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue refs = document.object().value(QLatin1String("ref"));
    return refs.isArray() ? refs.toArray() : QJsonArray();
}

} // namespace LinkProfiles
