/*
 * Finds, reads and replaces the JSON file that holds one context's device list. path() gives the
 * location; read() leaves the parsing to JsonObjectFile and hands it a callback into keepAside(),
 * which renames the file, logs the reason and tells the operator. write() makes sure the folder
 * exists, then leaves the replacement to AtomicFile. No state is kept between calls, so the caller
 * passes the path each time.
 */
#include "devicelistfile.h"

#include <device/link/styledmessagebox.h>
#include <support/atomicfile.h>
#include <support/jsonobjectfile.h>
#include <support/unreadablefile.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace DeviceListFile {

namespace {

// Renames an unreadable file out of the way of the next save.
void keepAside(const QString &path, const QString &why)
{
    // An empty result means the rename did not happen; the log line and the wording of the box
    // both follow from it, as only a success has a copy to name.
    const QString copy = UnreadableFile::moveAside(path);
    const bool kept = !copy.isEmpty();
    if (kept) {
        qWarning().noquote() << "[LinkerDeviceModel] load:" << path << why << "- kept as" << copy;
    } else {
        qWarning().noquote() << "[LinkerDeviceModel] load:" << path << why << "- could not be kept aside";
    }
    // The list starts empty: the operator has to know why, and where the
    // former list went.
    StyledMessageBox::Request request;
    request.icon = QMessageBox::Warning;
    request.title = QCoreApplication::translate("LinkerDeviceModel", "Liste des équipements");
    const QString native = QDir::toNativeSeparators(path);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the first path is not
    // taken for a placeholder.
    request.text = kept ? QCoreApplication::translate("LinkerDeviceModel",
                                                      "Le fichier des équipements %1 est illisible : il a été mis "
                                                      "de côté sous %2, et la liste repart vide.")
                              .arg(native, QDir::toNativeSeparators(copy))
                        : QCoreApplication::translate("LinkerDeviceModel",
                                                      "Le fichier des équipements %1 est illisible et n'a pas pu "
                                                      "être mis de côté : la liste repart vide.")
                              .arg(native);
    StyledMessageBox::open(request);
}

} // namespace

QString path(const QString &context)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
                           + contextFolder(context) + QStringLiteral("/TalvekCom");
    // The result is not looked at here: write() asks for the folder again and reports the failure.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/devices.json");
}

std::optional<QJsonObject> read(const QString &path)
{
    return JsonObjectFile::read(path, QStringLiteral("device list"),
                                [&path](const QString &why) { keepAside(path, why); });
}

bool write(const QString &path, const QJsonObject &root, QString *error)
{
    // The folder may have gone since path() made it; mkpath() also succeeds when it already
    // exists. ERROR must point to a string, as the reason is written straight to it.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QCoreApplication::translate("LinkerDeviceModel", "le dossier %1 ne peut être créé.")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        return false;
    }
    return AtomicFile::write(path, QJsonDocument(root).toJson(QJsonDocument::Compact), error);
}

} // namespace DeviceListFile
