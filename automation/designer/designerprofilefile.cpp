#include "designerprofilefile.h"

#include "designerprompts.h"

#include <support/atomicfile.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const QString jsonFilter = QStringLiteral("JSON (*.json)");

} // namespace

void DesignerProfileFile::exportProfile(QWidget *parent, const QJsonObject &profile)
{
    const QString path = DesignerPrompts::saveFile(
        parent, QCoreApplication::translate("ActionJsonDesigner", "Enregistrer JSON"), jsonFilter);
    if (path.isEmpty())
        return;

    // Written aside and put in place only once every byte is on disk, so that
    // a full disk leaves the previous file as it was instead of a truncated
    // profile; the operator is told the export did not happen.
    QString error;
    if (!AtomicFile::write(path, QJsonDocument(profile).toJson(QJsonDocument::Indented), &error))
        DesignerPrompts::warning(
            parent, QCoreApplication::translate("ActionJsonDesigner", "Export JSON"),
            QCoreApplication::translate("ActionJsonDesigner", "Écriture impossible: %1").arg(error));
}

std::optional<QJsonObject> DesignerProfileFile::importProfile(QWidget *parent)
{
    const QString path = DesignerPrompts::openFile(
        parent, QCoreApplication::translate("ActionJsonDesigner", "Ouvrir JSON"), jsonFilter);
    if (path.isEmpty())
        return std::nullopt;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        DesignerPrompts::warning(
            parent, QCoreApplication::translate("ActionJsonDesigner", "Import JSON"),
            QCoreApplication::translate("ActionJsonDesigner", "Fichier invalide: %1").arg(error.errorString()));
        return std::nullopt;
    }
    return document.object();
}
