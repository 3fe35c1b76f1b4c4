/*
 * Runs one package update in a modal window: log in to the board, download the package, upload it,
 * have its signature checked, install it. Each success starts the next step, so control passes
 * from onClientReady through onDownloadFinished, onUploadFinished and onSignatureChecked to
 * onInstallFinished, while the step page shows the progress. Failures go through showError, which
 * sets m_ended; the slots of the client and the updater test that flag before they act. The
 * package lies in a temporary folder owned by the dialog, because the upload reads it from there
 * after the download object is gone.
 */
#include "autoupdatedialog.h"

#include "packagefile.h"
#include "updatesteppage.h"

#include <administration/codeproject.h>
#include <administration/systemctl.h>
#include <administration/updates/packageupdater.h>
#include <support/replylimits.h>

#include <QColor>
#include <QDir>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// 1 MiB, the most that may wait in the reply between two reads by onDownloadData.
constexpr qint64 downloadBufferBytes = 1024 * 1024;

bool isDownloadable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

} // namespace

AutoUpdateDialog::AutoUpdateDialog(const UpdateManifest &manifest, const QString &boardAddress,
                                   const SystemControlClient::Credentials &account, const QString &sudoPassword,
                                   QWidget *parent)
    : QDialog(parent)
    , m_manifest(manifest)
    , m_artifact(manifest.preferredArtifact())
    , m_boardAddress(boardAddress)
    , m_sudoPassword(sudoPassword)
{
    // The dialog frees itself when closed, so it must be created with new and not be used by the
    // caller afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    // Without it the window would paint an opaque rectangle behind the card's rounded corners and
    // its shadow.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(680, 440);
    setWindowTitle(tr("Mise a jour automatique"));
    setStyleSheet(styleSheet());
    m_network = new QNetworkAccessManager(this);
    // Creates m_steps, which the calls below and each later slot use.
    buildUi();

    m_steps->showStep(UpdateStepPage::Step::Connect);
    m_steps->setStatus(tr("Connexion au boitier..."));
    m_client = new SystemControlClient(this);
    m_client->setCredentials(account);
    connect(m_client, &SystemControlClient::ready, this, &AutoUpdateDialog::onClientReady);
    connect(m_client, &SystemControlClient::loginFailed, this, &AutoUpdateDialog::onClientLoginFailed);
    connect(m_client, &SystemControlClient::sessionExpired, this, &AutoUpdateDialog::onClientSessionExpired);
    // Comes last: nothing else here sets the client going, and with its signals and account in
    // place an early answer is not lost.
    m_client->setCurrentBoardIp(m_boardAddress);
}

// Closing the window in mid-download ends here. The network manager and its reply are child
// objects, freed only by the base class destructor, when m_package and m_downloadDir no longer
// exist; the reply has to be silenced before that.
AutoUpdateDialog::~AutoUpdateDialog()
{
    abortDownload();
}

// Each character outside ASCII letters, digits, dot, dash and underscore becomes an underscore, so
// "2.1.0+rc/3" gives "Ferrolt-2.1.0_rc_3.deb". A slash in the version thus cannot lead out of the
// download folder. Two versions may end up with one name, which does no harm as each download has
// its own folder.
QString AutoUpdateDialog::packageFileName(const QString &version)
{
    QString name = version;
    for (QChar &c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
                           || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!plain)
            c = QLatin1Char('_');
    }
    return QStringLiteral("Ferrolt-%1.deb").arg(name);
}

void AutoUpdateDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    // Leaves the shadow room around the card, since nothing is drawn beyond the window's edge.
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(10);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("autoUpdateCard"));
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(36);
    shadow->setOffset(0, 12);
    shadow->setColor(QColor(0, 0, 0, 160));
    card->setGraphicsEffect(shadow);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(18, 18, 18, 18);
    cardLayout->setSpacing(12);
    m_steps = new UpdateStepPage(m_boardAddress, m_manifest.version, card);
    cardLayout->addWidget(m_steps);
    layout->addWidget(card);
    // The button accepts after a failure as well as after success, so the dialog's result code
    // does not tell them apart.
    connect(m_steps->closeButton(), &QPushButton::clicked, this, &QDialog::accept);
}

// Stops nothing by itself: callers return right after it.
void AutoUpdateDialog::showError(const QString &status)
{
    // The flow ends here: whatever the client or the updater still says
    // belongs to a flow nobody follows any more.
    m_ended = true;
    m_steps->showError(status);
}

void AutoUpdateDialog::onClientReady()
{
    // m_systemCtl doubles as the mark that the flow has begun, so a second ready signal does not
    // start a second download.
    if (!m_client || m_ended || m_systemCtl)
        return;
    m_codeProject = m_client->codeProject();
    m_systemCtl = m_client->createSystemCtl(nullptr, this);
    if (m_codeProject && m_systemCtl)
        startDownload();
    else
        showError(tr("Connexion en cours..."));
}

void AutoUpdateDialog::onClientLoginFailed(const QString &err)
{
    // A failure reported after the end is dropped, so the message already shown stays.
    if (!m_ended)
        showError(tr("Connexion echouee: %1").arg(err));
}

void AutoUpdateDialog::onClientSessionExpired()
{
    if (!m_ended)
        showError(tr("Session expiree."));
}

// Address, digest, folder and file are settled in this order before the request is sent, so a
// failure in one of them costs no transfer.
void AutoUpdateDialog::startDownload()
{
    if (!isDownloadable(m_artifact.url)) {
        showError(tr("Aucun paquet disponible pour cette plateforme."));
        return;
    }
    // The digest is what makes a downloaded package the published one.
    if (!PackageFile::isSha256(m_artifact.sha256)) {
        showError(tr("Paquet refuse: le manifeste ne donne pas son empreinte SHA-256."));
        return;
    }
    m_steps->showStep(UpdateStepPage::Step::Download);
    m_steps->setStatus(tr("Telechargement du paquet..."));
    // A folder only this process can enter: a name chosen in advance in the
    // shared temporary folder could be a link someone planted there.
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("Ferrolt-XXXXXX"));
    // Kept as a member because QTemporaryDir deletes the folder with its content when destroyed,
    // and the updater still needs the file after this method has returned.
    m_downloadDir = std::make_unique<QTemporaryDir>(folder);
    if (!m_downloadDir->isValid()) {
        m_downloadDir.reset();
        showError(tr("Impossible de creer %1").arg(folder));
        return;
    }
    m_packagePath = m_downloadDir->filePath(packageFileName(m_manifest.version));
    // The last argument bounds the download when the manifest announces no size.
    m_package = std::make_unique<PackageFile>(m_packagePath, m_artifact.size, m_artifact.sha256,
                                              m_unannouncedSizeLimit);
    if (!m_package->open()) {
        m_package.reset();
        showError(tr("Impossible de creer %1").arg(m_packagePath));
        return;
    }
    // Empty means that this side has not stopped the download; onDownloadFinished relies on it.
    m_downloadFailure.clear();
    QNetworkRequest request(m_artifact.url);
    request.setRawHeader("Accept", "application/octet-stream");
    // Counts time without any transfer, not the whole duration: a slow but steady download is not
    // cut.
    request.setTransferTimeout(int(m_stallTimeout.count()));
    m_reply = m_network->get(request);
    // The network layer stops reading while this much waits: a server
    // faster than the disk fills no memory.
    ReplyLimits::holdReadBuffer(m_reply, downloadBufferBytes);
    // Connecting after get() misses nothing, as the reply reports from the event loop.
    connect(m_reply, &QNetworkReply::downloadProgress, this, &AutoUpdateDialog::onDownloadProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &AutoUpdateDialog::onDownloadData);
    connect(m_reply, &QNetworkReply::finished, this, &AutoUpdateDialog::onDownloadFinished);
}

void AutoUpdateDialog::onDownloadProgress(qlonglong received, qlonglong total)
{
    // A reply cut short still reports its last progress after its end.
    if (!m_ended && m_reply)
        m_steps->showTransfer(received, total, tr("Telechargement: %1/%2 Mo"));
}

// Runs on readyRead, and once more from onDownloadFinished for the bytes still waiting.
void AutoUpdateDialog::onDownloadData()
{
    if (!m_reply || !m_package)
        return;
    // An error page is no package.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
        // The body has to be read even though it is thrown away: with the read buffer capped, an
        // error page larger than the cap would otherwise never finish.
        m_reply->readAll();
        return;
    }
    if (m_package->append(m_reply->readAll())) {
        // The network layer reports progress at most every few tenths of a
        // second: what reached the disk before a stall would not show.
        const qint64 total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // A missing Content-Length reads as 0 and is passed on as -1, the value Qt itself uses for
        // an unknown total.
        onDownloadProgress(m_package->written(), total > 0 ? total : -1);
        return;
    }
    const QString tooLong =
        m_package->expectedSize() > 0
            ? tr("le paquet depasse la taille annoncee par le manifeste (%1 octets)").arg(m_package->expectedSize())
            : tr("le paquet depasse %1 octets sans taille annoncee par le manifeste").arg(m_package->sizeLimit());
    // The reason has to be set before abort(), which can run onDownloadFinished before it returns;
    // that slot also destroys m_package, so nothing may use it after the abort. When the call came
    // from onDownloadFinished, the reply is already over and the caller finds the reason itself.
    m_downloadFailure = m_package->tooLong() ? tr("Telechargement echoue: %1").arg(tooLong)
                                             : tr("Erreur d'ecriture locale.");
    m_reply->abort();
}

void AutoUpdateDialog::onDownloadFinished()
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    // Takes what arrived since the last readyRead. m_reply must still be set here, as
    // onDownloadData returns at once without it. The write can fail even now, which is why
    // m_downloadFailure is tested again below.
    if (error == QNetworkReply::NoError && m_downloadFailure.isEmpty())
        onDownloadData();
    // Deferred, because this slot runs inside a signal of the reply.
    reply->deleteLater();
    m_reply = nullptr;

    // Every abort of this side says why first: a cancelled reply without a
    // reason is the network layer giving up on a silent server.
    if (error == QNetworkReply::OperationCanceledError && m_downloadFailure.isEmpty()) {
        // The cast rounds down: a limit of 2500 ms would be shown as 2 s.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_stallTimeout).count();
        m_downloadFailure = tr("Telechargement echoue: %1").arg(tr("aucune donnee recue pendant %1 s").arg(seconds));
    }
    // The own reason goes before the network layer's text, which after an abort says only that the
    // operation was cancelled.
    if (!m_downloadFailure.isEmpty() || error != QNetworkReply::NoError) {
        m_package.reset();
        showError(!m_downloadFailure.isEmpty() ? m_downloadFailure : tr("Telechargement echoue: %1").arg(errorText));
        return;
    }
    // Read now because the size message below needs it after m_package is gone.
    const qint64 received = m_package->written();
    const PackageFile::Result result = m_package->commit();
    m_package.reset();
    switch (result) {
    case PackageFile::Result::WriteFailed:
        showError(tr("Erreur d'ecriture locale."));
        return;
    // Catches a reply that ended without a network error but with another size than announced, say
    // 4 999 000 bytes instead of 5 000 000. One that grows too long is stopped earlier, in
    // onDownloadData.
    case PackageFile::Result::SizeMismatch:
        showError(tr("Telechargement echoue: %1")
                      .arg(tr("%1 octets recus, le manifeste en annonce %2").arg(received).arg(m_artifact.size)));
        return;
    case PackageFile::Result::DigestMismatch:
        showError(tr("Telechargement echoue: %1").arg(tr("empreinte SHA-256 differente de celle du manifeste")));
        return;
    case PackageFile::Result::Committed:
        startUpload();
        return;
    }
}

// Reached only once commit() has accepted the file. The updater gets the path, so the file must
// stay in place while it works.
void AutoUpdateDialog::startUpload()
{
    if (!m_codeProject || !m_systemCtl) {
        showError(tr("Connexion non disponible."));
        return;
    }
    m_steps->showStep(UpdateStepPage::Step::Upload);
    m_steps->setStatus(tr("Televersement vers le boitier..."));
    m_updater = new PackageUpdater(m_codeProject, m_systemCtl, m_sudoPassword, this);
    // Connected before uploadAndCheck so that no report is missed. From here on the updater's
    // signals drive the flow.
    connect(m_updater, &PackageUpdater::uploadProgress, this, &AutoUpdateDialog::onUploadProgress);
    connect(m_updater, &PackageUpdater::uploadFinished, this, &AutoUpdateDialog::onUploadFinished);
    connect(m_updater, &PackageUpdater::signatureChecked, this, &AutoUpdateDialog::onSignatureChecked);
    connect(m_updater, &PackageUpdater::installStarted, this, &AutoUpdateDialog::onInstallStarted);
    connect(m_updater, &PackageUpdater::installFinished, this, &AutoUpdateDialog::onInstallFinished);
    m_updater->uploadAndCheck(m_packagePath);
}

void AutoUpdateDialog::onUploadProgress(qlonglong sent, qlonglong total)
{
    if (!m_ended)
        m_steps->showTransfer(sent, total, tr("Televersement: %1/%2 Mo"));
}

void AutoUpdateDialog::onUploadFinished(bool ok, const QString &error)
{
    // The upload may report after an expired session has ended the flow; going on would replace
    // the error with a new step.
    if (m_ended)
        return;
    if (!ok) {
        showError(tr("Televersement echoue: %1").arg(error));
        return;
    }
    m_steps->showStep(UpdateStepPage::Step::Verify);
    m_steps->setStatus(tr("Verification de signature..."));
    if (m_updater)
        m_updater->verifySignatureOnly();
}

// The only place that triggers the installation, and only for a valid signature. An invalid one
// ends the flow with the reported text.
void AutoUpdateDialog::onSignatureChecked(const QString &signature, bool valid)
{
    if (m_ended)
        return;
    if (!valid) {
        showError(tr("Signature invalide: %1").arg(signature));
        return;
    }
    m_steps->showStep(UpdateStepPage::Step::Install);
    m_steps->setStatus(tr("Installation en cours..."));
    if (m_updater)
        m_updater->triggerInstall();
}

void AutoUpdateDialog::onInstallStarted()
{
    if (m_ended)
        return;
    // Same step and text as onSignatureChecked has set, so the page reads the same whether or not
    // this signal comes.
    m_steps->showStep(UpdateStepPage::Step::Install);
    m_steps->setStatus(tr("Installation en cours..."));
}

void AutoUpdateDialog::onInstallFinished(bool ok)
{
    if (m_ended)
        return;
    if (!ok) {
        showError(tr("Installation echouee."));
        return;
    }
    // Set on success too: a session that expires afterwards must not turn the finished update into
    // an error.
    m_ended = true;
    m_steps->showStep(UpdateStepPage::Step::Done);
    m_steps->setStatus(tr("Termine."));
    m_steps->closeButton()->setEnabled(true);
}

void AutoUpdateDialog::abortDownload()
{
    if (!m_reply)
        return;
    // abort() makes the reply emit finished, which would run onDownloadFinished and show an error
    // in a dialog being destroyed; hence the disconnect first. onDownloadData leaves the
    // connection in place because there the error is wanted. The reply itself is freed with the
    // network manager.
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply = nullptr;
}

// Selectors match object names, such as "autoUpdateCard" set in buildUi; a renamed widget loses
// its style without any message. The "failed" and "selected" rules depend on dynamic properties,
// and Qt does not apply them anew when such a property changes: the widget has to be polished
// again.
QString AutoUpdateDialog::styleSheet()
{
    return QStringLiteral(
        "#autoUpdateCard { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #13262F, stop:1 #0B1A21);"
        "  border: 1px solid #24414D; border-radius: 22px; }"
        "#updateHeader, #updateSteps, #progressCard { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        "  stop:0 #183540, stop:1 #102830); border: 1px solid #24414D; border-radius: 14px; }"
        "#headerTitle { color: #E8F4F7; font-size: 17px; font-weight: bold; }"
        "#headerSub { color: #9BC0CB; }"
        "#headerMeta { color: #7FA8B4; }"
        "#headerBadge { color: #062027; font-weight: bold; padding: 5px 14px; border-radius: 12px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #38D0E0, stop:1 #4BE39B); }"
        "#headerBadge[failed=\"true\"] { color: #FFFFFF; background: #D9484E; }"
        "#stepItem { color: #9BC0CB; padding: 7px 12px; border-radius: 9px; }"
        "#stepItem[selected=\"true\"] { color: #062027; font-weight: bold;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #38D0E0, stop:1 #4BE39B); }"
        "#stagePill { color: #2A1A00; background: #F2B43C; font-weight: bold; padding: 4px 12px;"
        "  border-radius: 10px; }"
        "#successPin { color: #04210F; background: #4BE39B; font-weight: bold; padding: 4px 12px;"
        "  border-radius: 10px; }"
        "#statusText { color: #D5E6EB; }"
        "#statusText[failed=\"true\"] { color: #FF9C9C; }"
        "QProgressBar { background: #0A171C; border: 1px solid #24414D; border-radius: 7px; color: #E8F4F7;"
        "  text-align: center; min-height: 18px; }"
        "QProgressBar::chunk { border-radius: 6px;"
        "  background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #38D0E0, stop:1 #4BE39B); }"
        "#ghost { color: #D5E6EB; background: transparent; border: 1px solid #35606E; border-radius: 10px;"
        "  padding: 7px 22px; }"
        "#ghost:hover { border-color: #38D0E0; color: #FFFFFF; }"
        "#ghost:disabled { color: #4E6B75; border-color: #24414D; }");
}
