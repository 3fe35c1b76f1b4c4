#include "packageupdater.h"

#include "debianversion.h"
#include "overridepassphrase.h"
#include "overrideprompt.h"
#include "packagecontrol.h"
#include "packagesignature.h"
#include "throttledbuffer_p.h"

#include <administration/administrationlog.h>
#include <administration/codeproject.h>
#include <administration/onboardservices.h>
#include <administration/shellquote.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkReply>

#include <algorithm>

namespace {

constexpr qint64 fileReadSize = 8192;
constexpr qint64 minimumChunk = 1024;
constexpr int chunksPerBody = 100;
constexpr int tickMs = 30;

// {"path": PATH, "content": BASE64} in compact form. The file's bytes go
// once encoded, so that at most the Base64 text and the body are held at
// once (a JSON document would hold more copies).
QByteArray uploadBody(const QString &path, QByteArray bytes)
{
    // A one-string array gives the path as a JSON string, escapes included.
    const QByteArray pathArray = QJsonDocument(QJsonArray {path}).toJson(QJsonDocument::Compact);
    const QByteArray content = bytes.toBase64();
    bytes = QByteArray();
    QByteArray body;
    body.reserve(pathArray.size() + content.size() + 32);
    body += "{\"path\":";
    body += QByteArrayView(pathArray).sliced(1, pathArray.size() - 2);
    body += ",\"content\":\"";
    body += content;
    body += "\"}";
    return body;
}

struct PackageInfo
{
    QString name;
    QString version;
    PackageControl::ReleaseNotes notes;
};

// Name, version and release notes (in the operator's language) of a
// package; all empty when the text names no package and version.
PackageInfo readInfo(const PackageControl &control, const QString &text)
{
    PackageInfo info {control.value(QStringLiteral("Package")), control.value(QStringLiteral("Version")), {}};
    if (info.name.isEmpty() || info.version.isEmpty()) {
        qCWarning(administrationLog).noquote() << "[PackageUpdater] format inattendu:" << text;
        return {};
    }
    info.notes = control.notes(QLocale::system().language() == QLocale::French);
    return info;
}

} // namespace

PackageUpdater::PackageUpdater(CodeProject *codeProject, SystemCtl *systemCtl, const QString &sudoPassword,
                               QObject *parent)
    : QObject(parent)
    , m_codeProject(codeProject)
    , m_systemCtl(systemCtl)
    , m_sudoPassword(sudoPassword)
{
    if (codeProject)
        connect(codeProject, &CodeProject::requestError, this, &PackageUpdater::requestError);
}

PackageUpdater::~PackageUpdater()
{
    // The running upload reads from a buffer that goes with this object.
    if (m_codeProject)
        m_codeProject->disconnect(this);
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void PackageUpdater::setOverridePrompt(std::shared_ptr<OverridePrompt> prompt)
{
    m_prompt = std::move(prompt);
}

QString PackageUpdater::remotePackagePath() const
{
    return m_uploadPath.isEmpty() ? QString() : OnboardServices::remoteWorkFolder + m_uploadPath;
}

bool PackageUpdater::updateNeeded() const
{
    return m_updateNeeded;
}

void PackageUpdater::uploadAndCheck(const QString &localDebPath)
{
    if (!m_codeProject || !m_systemCtl) {
        qCWarning(administrationLog) << "[PackageUpdater] cp ou ctl nul !";
        Q_EMIT uploadFinished(false, QStringLiteral("internal error"));
        return;
    }
    if (m_reply) {
        qCWarning(administrationLog).noquote()
            << "[PackageUpdater] téléversement déjà en cours, refusé :" << localDebPath;
        Q_EMIT uploadFinished(false, tr("Un téléversement est déjà en cours"));
        return;
    }
    QFile file(localDebPath);
    const bool regular = QFileInfo(localDebPath).isFile();
    if (!regular || !file.open(QIODevice::ReadOnly)) {
        qCWarning(administrationLog).noquote()
            << "[PackageUpdater] impossible d'ouvrir" << localDebPath + QLatin1Char(':')
            << (regular ? file.errorString() : QStringLiteral("not a file"));
        Q_EMIT uploadFinished(false, localDebPath + QStringLiteral(" protected or not valid!"));
        return;
    }
    QByteArray bytes;
    bytes.reserve(file.size());
    while (!file.atEnd()) {
        const QByteArray block = file.read(fileReadSize);
        if (block.isEmpty()) {
            qCWarning(administrationLog).noquote()
                << "[PackageUpdater] impossible d'ouvrir" << localDebPath + QLatin1Char(':') << file.errorString();
            Q_EMIT uploadFinished(false, localDebPath + QStringLiteral(" protected or not valid!"));
            return;
        }
        bytes += block;
    }

    // From here on the earlier package is no longer the one on the board.
    ++m_upload;
    m_uploadPath = QStringLiteral("/tmp/") + QFileInfo(localDebPath).fileName();
    m_uploadSize = bytes.size();
    m_uploadDigest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    QByteArray body = uploadBody(m_uploadPath, std::move(bytes));
    m_uploadTotal = body.size();

    const qint64 chunk = std::max<qint64>(minimumChunk, m_uploadTotal / chunksPerBody);
    auto *buffer = new ThrottledBuffer(std::move(body), chunk, tickMs, this);
    buffer->open(QIODevice::ReadOnly);
    QNetworkReply *reply = m_codeProject->tmpSave(buffer, m_uploadTotal);
    if (!reply) {
        delete buffer;
        qCWarning(administrationLog).noquote()
            << "[PackageUpdater] le téléversement n'a pas pu démarrer :" << localDebPath;
        Q_EMIT uploadFinished(false, tr("Le téléversement n’a pas pu démarrer"));
        return;
    }
    m_buffer = buffer;
    m_reply = reply;
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // The network layer ends every upload with a report of nothing out
        // of nothing, which would throw a progress bar back to zero.
        if (sent < 1 && total < 1)
            return;
        if (total < 1)
            total = m_uploadTotal;
        qCDebug(administrationLog) << "[ReplyProgress]" << sent << "/" << total;
        Q_EMIT uploadProgress(sent, total);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onUploadReplyFinished(reply); });
}

void PackageUpdater::endUpload()
{
    m_reply = nullptr;
    // The body is the whole package: it goes as soon as the network is done
    // with it.
    if (m_buffer) {
        m_buffer->close();
        m_buffer->deleteLater();
    }
    m_buffer = nullptr;
}

void PackageUpdater::onUploadReplyFinished(QNetworkReply *reply)
{
    const bool ok = reply->error() == QNetworkReply::NoError;
    const QString error = ok ? QString() : reply->errorString();
    endUpload();
    if (m_uploadTotal > 0)
        Q_EMIT uploadProgress(m_uploadTotal, m_uploadTotal);
    if (!ok) {
        Q_EMIT uploadFinished(false, error);
        return;
    }
    checkUploadedPackage();
}

// What the board holds must be the file the operator picked, byte for byte,
// before anything reads, checks or installs it: a transfer cut short or
// mangled on the way would otherwise be judged, or installed, as that file.
void PackageUpdater::checkUploadedPackage()
{
    const quint64 upload = m_upload;
    runCommand(packageCommand(QStringLiteral("stat -c %s -- %1 && sha256sum -- %1")), commandTimeoutMs,
               [this, upload](bool ok, const QString &stdoutBuf, const QString &, int) {
                   if (upload != m_upload)
                       return;
                   const QStringList words = stdoutBuf.simplified().split(QLatin1Char(' '));
                   const bool same = ok && words.size() >= 2 && words.at(0) == QString::number(m_uploadSize)
                                     && words.at(1).compare(QLatin1String(m_uploadDigest), Qt::CaseInsensitive) == 0;
                   if (!same) {
                       qCWarning(administrationLog).noquote()
                           << "[PackageUpdater] le paquet reçu diffère du fichier choisi :" << remotePackagePath();
                       // Nothing of it may be installed.
                       m_uploadPath.clear();
                       Q_EMIT uploadFinished(false, tr("Le paquet reçu par le calculateur de bord n’est pas "
                                                       "celui qui a été envoyé (taille ou empreinte)"));
                       return;
                   }
                   // Before the information command is queued: a listener
                   // that queues a command of its own here has it run first.
                   Q_EMIT uploadFinished(true, QString());
                   readInstallerInfo();
               });
}

void PackageUpdater::cancelUpload()
{
    if (m_reply) {
        qCDebug(administrationLog) << "[PackageUpdater] cancel upload";
        m_reply->disconnect(this);
        m_reply->abort();
    }
    endUpload();
    Q_EMIT uploadFinished(false, tr("Annulé"));
}

QString PackageUpdater::packageCommand(const QString &pattern) const
{
    return pattern.arg(shellQuote(remotePackagePath()));
}

void PackageUpdater::runCommand(const QString &command, int timeoutMs, SystemCtl::Completion done)
{
    if (!m_systemCtl) {
        done(false, QString(), QStringLiteral("no SystemCtl"), SystemCtl::refusedStatus);
        return;
    }
    m_systemCtl->enqueue(command, m_sudoPassword, timeoutMs, this, std::move(done));
}

void PackageUpdater::readInstallerInfo()
{
    runCommand(packageCommand(QStringLiteral("dpkg-deb --info %1")), commandTimeoutMs,
               [this](bool ok, const QString &stdoutBuf, const QString &stderrBuf, int) {
                   if (!ok) {
                       qCWarning(administrationLog).noquote() << "[PackageUpdater] compareVersions KO:" << stderrBuf;
                       Q_EMIT installerVersion(QString(), QString(), QString(), QString(), QString());
                       return;
                   }
                   qCDebug(administrationLog).noquote() << "[PackageUpdater]" << stdoutBuf;
                   const PackageInfo info = readInfo(PackageControl::parseDebInfo(stdoutBuf), stdoutBuf);
                   if (!info.version.isEmpty()) {
                       m_installerVersionText = info.version;
                       const auto installer = DebianVersion::parse(m_installerVersionText);
                       const auto installed = DebianVersion::parse(m_currentVersionText);
                       m_updateNeeded = installer && installed && DebianVersion::compare(*installer, *installed) > 0;
                   }
                   Q_EMIT installerVersion(info.name, info.version, info.notes.description, info.notes.fixes,
                                           info.notes.features);
               });
}

void PackageUpdater::fetchInstalledVersion()
{
    // The reply is read whatever the status: apt warns on its error output
    // when it is not talking to a terminal.
    runCommand(QStringLiteral("apt show ") + installedPackage, commandTimeoutMs,
               [this](bool, const QString &stdoutBuf, const QString &, int) {
                   const PackageInfo info = readInfo(PackageControl::parse(stdoutBuf), stdoutBuf);
                   if (!info.version.isEmpty())
                       m_currentVersionText = info.version;
                   Q_EMIT currentVersion(info.name, info.version, info.notes.description, info.notes.fixes,
                                         info.notes.features);
               });
}

void PackageUpdater::signVerify()
{
    runSignatureCheck(true);
}

void PackageUpdater::verifySignatureOnly()
{
    runSignatureCheck(false);
}

void PackageUpdater::runSignatureCheck(bool installAfter)
{
    if (m_uploadPath.isEmpty()) {
        qCWarning(administrationLog) << "[PackageUpdater] aucun paquet téléversé : rien à vérifier";
        Q_EMIT signatureChecked(PackageSignature::unknown, false);
        return;
    }
    const quint64 upload = m_upload;
    runCommand(packageCommand(QStringLiteral("dpkg-sig --verify %1")), commandTimeoutMs,
               [this, upload, installAfter](bool ok, const QString &stdoutBuf, const QString &stderrBuf, int) {
                   const PackageSignature signature = PackageSignature::fromVerify(ok, stdoutBuf, stderrBuf,
                                                                                   expectedSignerFingerprint);
                   // A verdict reached while another upload started says
                   // nothing about the package now on the board.
                   const bool current = upload == m_upload && !m_reply;
                   if (signature.isValid() && current)
                       m_verifiedUpload = upload;
                   Q_EMIT signatureChecked(signature.fingerprint(), signature.isValid() && current);
                   if (!installAfter || !current)
                       return;
                   if (signature.isValid()) {
                       triggerInstall();
                       return;
                   }
                   // The questions wait for the queue to be done with this
                   // answer: a dialog's event loop must not run inside it.
                   QMetaObject::invokeMethod(
                       this, [this, upload] { forceInstall(upload); }, Qt::QueuedConnection);
               });
}

void PackageUpdater::forceInstall(quint64 upload)
{
    if (!OverridePassPhrase::isConfigured()) {
        qCWarning(administrationLog) << "[PackageUpdater] Signature invalide : aucune phrase magique configurée,"
                                     << "installation refusée";
        if (m_prompt)
            m_prompt->refuse(tr("La signature de l’installateur est incorrecte — installation interrompue."));
        return;
    }
    if (!m_prompt) {
        qCWarning(administrationLog) << "[PackageUpdater] Signature invalide : installation refusée";
        return;
    }
    // The dialogs run an event loop of their own, in which this object may go.
    const std::shared_ptr<OverridePrompt> prompt = m_prompt;
    QPointer<PackageUpdater> self(this);
    if (!prompt->confirmForce() || !self)
        return;
    const std::optional<QString> phrase = prompt->askPassPhrase();
    if (!self)
        return;
    if (!phrase || !OverridePassPhrase::matches(*phrase)) {
        qCWarning(administrationLog) << "[PackageUpdater] Phrase magique incorrecte : installation interrompue";
        prompt->refuse(tr("Phrase magique incorrecte — installation interrompue."));
        return;
    }
    if (upload != m_upload || m_reply) {
        qCWarning(administrationLog) << "[PackageUpdater] un autre paquet a été téléversé entre-temps :"
                                     << "rien n'est installé";
        return;
    }
    qCWarning(administrationLog).noquote()
        << "[PackageUpdater] Signature invalide : installation forcée par la phrase magique :" << remotePackagePath();
    m_verifiedUpload = upload;
    triggerInstall();
}

void PackageUpdater::triggerInstall()
{
    if (m_upload == 0 || m_verifiedUpload != m_upload || m_reply) {
        qCWarning(administrationLog).noquote()
            << "[PackageUpdater] installation refusée : signature non vérifiée :" << remotePackagePath();
        Q_EMIT installFinished(false);
        return;
    }
    // The queue may answer at once (no terminal): the start is told first.
    Q_EMIT installStarted();
    runCommand(packageCommand(QStringLiteral("sudo dpkg -i --force-overwrite %1")), installTimeoutMs,
               [this](bool ok, const QString &, const QString &, int) { Q_EMIT installFinished(ok); });
}
