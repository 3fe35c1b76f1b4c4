/*
 * Finds, reads and replaces the JSON file that holds one context's gamepad list. path() builds the
 * location and makes its folder, and the result is what read() and write() take. When the reader
 * reports a file as unusable, keepAside() renames it, logs the reason and opens a box for the
 * operator. No state is held here between calls.
 */
#include <gamepad/devices/gamepadlistfile.h>

#include <gamepad/devices/gamepadlog.h>
#include <gamepad/devices/gamepadprompts.h>

#include <support/atomicfile.h>
#include <support/contextfolder.h>
#include <support/jsonobjectfile.h>
#include <support/unreadablefile.h>

#include <QCoreApplication>

#include <QDir>
#include <QJsonDocument>
#include <QStandardPaths>

namespace GamepadListFile {

namespace {

// Renames an unreadable file out of the way of the next save; the list
// starts empty, and the operator has to know why and where the former list
// went.
void keepAside(const QString &path, const QString &why)
{
    // The rename comes first because its result, the copy's path or an empty string, chooses both
    // the log line and the text of the box.
    const QString copy = UnreadableFile::moveAside(path);
    if (!copy.isEmpty())
        qCWarning(lcGamepad).noquote() << "[Gamepad] gamepad list" << path << why << "- kept as" << copy;
    else
        qCWarning(lcGamepad).noquote() << "[Gamepad] gamepad list" << path << why << "- could not be kept aside";
    GamepadPrompts::Request request;
    request.icon = QMessageBox::Warning;
    request.title = QCoreApplication::translate("LinkerDeviceModel", "Liste des manettes");
    // Only the box shows paths with the platform's separators; the log keeps Qt's forward slashes.
    const QString native = QDir::toNativeSeparators(path);
    request.text = !copy.isEmpty()
                       ? QCoreApplication::translate("LinkerDeviceModel",
                                                     "Le fichier des manettes %1 est illisible : il a été mis de côté "
                                                     "sous %2, et la liste repart vide.")
                             .arg(native, QDir::toNativeSeparators(copy))
                       : QCoreApplication::translate("LinkerDeviceModel",
                                                     "Le fichier des manettes %1 est illisible et n'a pas pu être mis "
                                                     "de côté : la liste repart vide.")
                             .arg(native);
    GamepadPrompts::open(request);
}

} // namespace

QString path(const QString &context)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
                           + contextFolder(context) + QStringLiteral("/TalvekCom");
    // mkpath() also creates missing parent folders and leaves an existing folder as it is, so
    // path() can be called again for the same context.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/gamepads.json");
}

std::optional<QJsonObject> read(const QString &path)
{
    return JsonObjectFile::read(path, QStringLiteral("gamepad list"),
                                [&path](const QString &why) { keepAside(path, why); });
}

bool write(const QString &path, const QJsonObject &root)
{
    QString error;
    if (!AtomicFile::write(path, QJsonDocument(root).toJson(QJsonDocument::Compact), &error)) {
        // A failed save is only logged, with no box; a caller that wants the operator to know has
        // to act on the false result.
        qCWarning(lcGamepad).noquote() << "[Gamepad] gamepad list not saved:" << path << error;
        return false;
    }
    return true;
}

} // namespace GamepadListFile
