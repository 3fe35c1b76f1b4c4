// The profile library's way out and in: exchange documents through a file
// or the clipboard, and PNG snapshots of one profile or of all.

#include <gamepad/profiles/gamepaddefinder.h>

#include "ui_gamepaddefinder.h"

#include <gamepad/devices/gamepadprompts.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/profiles/gamepadprofileexchange.h>
#include <gamepad/profiles/gamepadprofilesnapshots.h>
#include <gamepad/profiles/profilefiles.h>
#include <gamepad/profiles/profilethumbnail.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>
#include <QPixmap>
#include <QStandardPaths>

// Shared tail of import and paste: the store builds a profile from the document, then the profile
// joins the list and becomes the selected one. When creation fails with a reason, the reason is
// shown here under the import title; the false result then makes the caller show its own general
// warning. A failure without a reason leaves only the caller's message.
bool GamepadDefinder::addFromExport(const QJsonObject &document)
{
    GamepadProfile profile;
    QString error;
    if (!GamepadProfileExchange::createProfileFromExport(m_store, document, profile, &error)) {
        if (!error.isEmpty())
            GamepadPrompts::warning(this, tr("Import"), error);
        return false;
    }
    addProfileEntry(profile);
    // Relies on addProfileEntry having put the new profile at the end of m_profiles: with four
    // profiles before, the list now has five and row 4 is selected.
    selectRow(m_profiles.size() - 1);
    return true;
}

void GamepadDefinder::actionExport()
{
    if (!isValidIndex(m_currentIndex))
        return;
    const GamepadProfile &profile = m_profiles.at(m_currentIndex);
    // Only a profile without a device name may leave. actionImport and actionPaste apply the same
    // rule to what comes in, so both ends must change together.
    if (!profile.deviceName.isEmpty()) {
        GamepadPrompts::information(this, tr("Export"),
                                    tr("Ce profil est associé à une manette. Le copier/coller n’est disponible que "
                                       "pour les profils non liés."));
        return;
    }
    // The profile name is free text, so it goes through the sanitizer before it becomes part of a
    // path.
    const QString proposed = QDir::home().filePath(ProfileFiles::sanitizeFileName(profile.name)
                                                   + GamepadProfileExchange::FileSuffix);
    const QString path = GamepadPrompts::saveFile(this, tr("Exporter le gamepad"), proposed,
                                                  tr("Configuration Talvek (*.talvek.json)"));
    if (path.isEmpty())
        return;
    // The editor's content, edits not yet saved included.
    const QJsonObject document = GamepadProfileExchange::buildExportObject(profile,
                                                                           m_ui->widgetOverlay->toJsonBytes(true));
    QString error;
    if (!ProfileFiles::writeJsonFile(path, document, &error))
        GamepadPrompts::warning(this, tr("Export"), tr("Échec export : %1").arg(error));
}

void GamepadDefinder::actionImport()
{
    const QString path = GamepadPrompts::openFile(this, tr("Importer un gamepad"),
                                                  tr("Configuration Talvek (*.talvek.json);;JSON (*.json)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        GamepadPrompts::warning(this, tr("Import"), tr("Impossible d’ouvrir %1").arg(path));
        return;
    }
    // The size is checked before readAll, so an oversized file is refused without being loaded
    // into memory. A file of exactly MaxDocumentBytes still passes.
    if (file.size() > GamepadProfileExchange::MaxDocumentBytes) {
        GamepadPrompts::warning(this, tr("Import"),
                                tr("JSON invalide dans %1 (%2)").arg(path, tr("fichier trop volumineux")));
        return;
    }
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    // Text that parses can still be refused: an array at the root, such as [1, 2], gives NoError
    // but is no object. The parser has no error to report then, so the message supplies its own
    // reason.
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
        const QString why = parsed.error != QJsonParseError::NoError ? parsed.errorString() : tr("pas un objet");
        // Both values go into one arg call, which replaces the markers in a single pass; a path
        // that itself contains %2 is left intact.
        GamepadPrompts::warning(this, tr("Import"), tr("JSON invalide dans %1 (%2)").arg(path, why));
        return;
    }
    // A missing deviceName, or one that is not a string, reads as an empty string and therefore
    // counts as unbound.
    if (!document.object().value(QStringLiteral("deviceName")).toString().isEmpty()) {
        GamepadPrompts::information(
            this, tr("Import"),
            tr("Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés."));
        return;
    }
    if (!addFromExport(document.object()))
        GamepadPrompts::warning(this, tr("Import"), tr("Impossible d’importer ce fichier."));
}

void GamepadDefinder::actionCopy()
{
    if (!isValidIndex(m_currentIndex))
        return;
    const GamepadProfile &profile = m_profiles.at(m_currentIndex);
    if (!profile.deviceName.isEmpty()) {
        GamepadPrompts::information(
            this, tr("Copier"),
            tr("Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.")
                .arg(profile.deviceName));
        return;
    }
    // What the overlay file holds: edits not yet saved stay out.
    QFile overlay(profile.overlayPath);
    // An overlay file that cannot be opened gives empty bytes, and the copy goes on with them
    // instead of stopping.
    const QByteArray stored = overlay.open(QIODevice::ReadOnly) ? overlay.readAll() : QByteArray();
    // The clipboard takes ownership of the mime data, so nothing here deletes it.
    QGuiApplication::clipboard()->setMimeData(
        GamepadProfileExchange::mimeDataFor(GamepadProfileExchange::buildExportObject(profile, stored)),
        QClipboard::Clipboard);
}

void GamepadDefinder::actionPaste()
{
    // The clipboard may return null, hence the test in both branches below; null ends in the same
    // message as a clipboard without usable content.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QJsonObject document;
    QString error;
    // The dedicated format wins over text. If its data does not parse, the paste stops there and
    // the text is not tried. Plain text is the second way in, so a document copied as text can be
    // pasted too; its failure gets a fixed message instead of the parser's.
    if (data && data->hasFormat(GamepadProfileExchange::MimeType)) {
        if (!GamepadProfileExchange::parseClipboardData(data->data(GamepadProfileExchange::MimeType), &document,
                                                        &error)) {
            GamepadPrompts::warning(this, tr("Coller"), error);
            return;
        }
    } else if (data && data->hasText()) {
        if (!GamepadProfileExchange::parseClipboardData(data->text().toUtf8(), &document, &error)) {
            GamepadPrompts::warning(this, tr("Coller"),
                                    tr("Le presse‑papier ne contient pas de configuration Talvek valide."));
            return;
        }
    } else {
        GamepadPrompts::information(this, tr("Coller"),
                                    tr("Aucune configuration Talvek trouvée dans le presse‑papier."));
        return;
    }
    // Checked after both branches, so the rule holds whichever format the document came from.
    if (!document.value(QStringLiteral("deviceName")).toString().isEmpty()) {
        GamepadPrompts::information(
            this, tr("Coller"),
            tr("Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés."));
        return;
    }
    if (!addFromExport(document))
        GamepadPrompts::warning(this, tr("Coller"), tr("Impossible de créer le gamepad à partir des données."));
}

namespace {

QString picturesFolder()
{
    // Qt returns an empty string when the platform has no such location; the home folder stands
    // in, so the dialogs still get a starting point.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

} // namespace

void GamepadDefinder::actionSnapshot()
{
    if (!isValidIndex(m_currentIndex))
        return;
    const GamepadProfile &profile = m_profiles.at(m_currentIndex);
    const QString proposed = QDir(picturesFolder()).filePath(ProfileFiles::sanitizeFileName(profile.name) + ".png");
    QString path = GamepadPrompts::saveFile(this, tr("Exporter snapshot PNG"), proposed, tr("Images PNG (*.png)"));
    if (path.isEmpty())
        return;
    // Only a name without a suffix is completed: "pad" becomes "pad.png", while "pad.v2" already
    // has the suffix "v2" and stays as typed.
    if (!path.trimmed().isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // The editor's content, edits not yet saved included.
    QString error;
    const QPixmap picture = ProfileThumbnail::renderProfileImage(m_ui->widgetOverlay->toJson(), profile.imagePath,
                                                                 m_ui->widgetOverlay->size(), &error);
    // A null picture is how the renderer reports failure, with the reason in error; it must be
    // caught before savePng.
    if (picture.isNull()) {
        GamepadPrompts::warning(this, tr("Snapshot PNG"), tr("Impossible de générer le snapshot : %1").arg(error));
        return;
    }
    if (!GamepadProfileSnapshots::savePng(picture, path))
        GamepadPrompts::warning(this, tr("Snapshot PNG"), tr("Échec sauvegarde PNG : %1").arg(path));
}

// False means the export was refused before any picture was rendered. Pictures that fail
// individually still give true and are listed in errors. Both pointers may be null. A refusal
// appends its reason to errors, whereas a finished run replaces the whole list.
bool GamepadDefinder::renderSnapshotsToDir(const QString &outDir, int *count, QStringList *errors)
{
    const auto refuse = [errors](const QString &why) {
        if (errors)
            errors->append(why);
        return false;
    };
    // Reset first, so a caller reads 0 after a refusal as well.
    if (count)
        *count = 0;
    const QString folder = outDir.trimmed();
    if (folder.isEmpty())
        return refuse(tr("Dossier de sortie vide."));
    // Pending edits are saved before anything is written, and a failed save refuses the export
    // before the folder is created.
    if (isValidIndex(m_currentIndex) && m_modified && !saveProfile(m_currentIndex))
        return refuse(tr("Impossible de sauvegarder la configuration en cours."));
    if (!QDir().mkpath(folder))
        return refuse(tr("Impossible de créer le dossier : %1").arg(folder));
    // An empty library is a success with a count of 0; the folder has been created by then, and
    // errors is left as it was.
    if (m_profiles.isEmpty())
        return true;
    // Locals receive the results because renderAll needs real variables, while count and errors
    // may be null.
    int written = 0;
    QStringList failures;
    GamepadProfileSnapshots::renderAll(m_profiles, m_currentIndex, m_ui->widgetOverlay->toJson(),
                                       m_ui->widgetOverlay->size(), folder, written, failures);
    if (count)
        *count = written;
    if (errors)
        *errors = failures;
    return true;
}

// The variant without dialogs: failures of single pictures go to the log. With five profiles and
// two failures it returns 3 and logs two lines; 0 is a completed run that wrote nothing, distinct
// from the -1 of a refusal.
int GamepadDefinder::exportSnapshotsToDir(const QString &outDir)
{
    int count = 0;
    QStringList errors;
    if (!renderSnapshotsToDir(outDir, &count, &errors))
        return -1;
    for (const QString &error : std::as_const(errors))
        qWarning().noquote() << "snapshot:" << error;
    return count;
}

void GamepadDefinder::actionSnapshotAll()
{
    if (m_profiles.isEmpty())
        return;
    const QString folder = GamepadPrompts::folder(this, tr("Choisir un dossier pour les snapshots"), picturesFolder());
    if (folder.isEmpty())
        return;
    int count = 0;
    QStringList errors;
    // Three outcomes are told apart: refused, finished with some failures, and finished without
    // any. The middle one shows the count as well as the errors, since part of the pictures may
    // have been written.
    if (!renderSnapshotsToDir(folder, &count, &errors)) {
        GamepadPrompts::warning(this, tr("Snapshots PNG"),
                                errors.isEmpty() ? tr("Impossible de générer les snapshots.")
                                                 : errors.join(QLatin1Char('\n')));
    } else if (!errors.isEmpty()) {
        // The count is filled in before the error text, so a percent marker inside an error
        // message cannot be taken for the place of the count.
        GamepadPrompts::warning(
            this, tr("Snapshots PNG"),
            tr("Snapshots générés : %1\nErreurs :\n%2").arg(count).arg(errors.join(QLatin1Char('\n'))));
    } else {
        GamepadPrompts::information(this, tr("Snapshots PNG"), tr("Snapshots générés : %1").arg(count));
    }
}
