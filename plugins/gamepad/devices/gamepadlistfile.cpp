#include <gamepad/devices/gamepadlistfile.h>

#include <gamepad/devices/gamepadlog.h>

#include <support/atomicfile.h>
#include <support/contextfolder.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace GamepadListFile {

QString path(const QString &context)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
                           + contextFolder(context) + QStringLiteral("/TalvekCom");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/gamepads.json");
}

QJsonDocument read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll());
}

bool write(const QString &path, const QJsonObject &root)
{
    QString error;
    if (!AtomicFile::write(path, QJsonDocument(root).toJson(QJsonDocument::Compact), &error)) {
        qCWarning(lcGamepad).noquote() << "[Gamepad] gamepad list not saved:" << path << error;
        return false;
    }
    return true;
}

} // namespace GamepadListFile
