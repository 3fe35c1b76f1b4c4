/*
 * Runs the page that uploads a .deb package to the board, shows its notes beside those of the
 * installed one, has its signature checked and installs it. The work is done by a PackageUpdater,
 * which rebindToClient creates once the client offers a code project and a system control queue,
 * and which unbindClient gives up with them. The updater's signals drive the bar, the status and
 * the buttons. m_busy is set when an upload or an installation starts and cleared when an upload
 * fails, an installation ends or the page is unbound; while it is set, a lost session leaves the
 * updater in place.
 */
#include "packageupdatewidget.h"

#include "changeloghtml.h"

#include <administration/codeproject.h>
#include <administration/systemcontrolclient.h>
#include <administration/systemctl.h>
#include <administration/terminalpane.h>
#include <administration/updates/packageupdater.h>
#include <administration/widgets/adminprompts.h>
#include <administration/widgets/overridedialogs.h>

#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The bar's timer: at most 3 points every 120 ms, so 25 points a second.
constexpr int pulseIntervalMs = 120;
constexpr int pulseStep = 3;

const QString validSignatureStyle = QStringLiteral(
    "color: #6EC8D7; background: rgba(110, 200, 215, 15); border: 1px solid rgba(110, 200, 215, 60); "
    "border-radius: 6px; padding: 4px 8px;");
const QString invalidSignatureStyle = QStringLiteral(
    "color: #F6DADA; background: rgba(163, 0, 0, 0.25); border: 1px solid rgba(163, 0, 0, 0.6); "
    "border-radius: 6px; padding: 4px 8px;");

// The selectors with # match object names given in buildUi, some of them put together there from a
// side and a suffix. A name changed in one place only loses its style without any error.
const QString tabStyle = QStringLiteral(
    "QWidget#PackageUpdateWidget { color: #E8F0F5; }"
    "QLabel { color: #E8F0F5; }"
    "QGroupBox { color: #6EC8D7; border: 1px solid rgba(110, 200, 215, 80); border-radius: 18px;"
    " margin-top: 14px; padding: 12px;"
    " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(20, 32, 42, 230),"
    " stop:1 rgba(10, 16, 22, 230)); }"
    "QGroupBox::title { subcontrol-origin: margin; left: 16px; padding: 0 6px; }"
    "QLineEdit, QTextEdit { color: #E8F0F5; background: rgba(26, 42, 54, 200);"
    " border: 1px solid #2A4456; border-radius: 6px; padding: 4px; }"
    "QLabel#labelSystemPackageTitle, QLabel#labelSystemVersionTitle, QLabel#labelSystemChangelogTitle,"
    " QLabel#labelInstallerPackageTitle, QLabel#labelInstallerVersionTitle,"
    " QLabel#labelInstallerChangelogTitle { color: #8FA7B6; }"
    "QLabel#labelUpdatStatus { color: #6EC8D7; background: rgba(110, 200, 215, 20); border-radius: 6px;"
    " padding: 4px 8px; }"
    "QProgressBar { color: #E8F0F5; background: rgba(26, 42, 54, 200); border: 1px solid #2A4456;"
    " border-radius: 6px; text-align: center; }"
    "QProgressBar::chunk { background: #6EC8D7; border-radius: 6px; }"
    "QPushButton { color: #E8F0F5; background: rgba(26, 42, 54, 200); border: 1px solid #2A4456;"
    " border-radius: 8px; padding: 6px 12px; }"
    "QPushButton:hover { border-color: #6EC8D7; }"
    "QPushButton#pushButtonUpdate { color: #0B0E12; font-weight: 700;"
    " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6EC8D7, stop:1 #3B6A83); }"
    "QPushButton#pushButtonUpdate:disabled { color: #3B4A55; background: rgba(26, 42, 54, 200); }");

QFont weighted(int pointSize, int weight)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

QLineEdit *readOnlyField(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    return field;
}

} // namespace

// The widgets come first, because resetView and the connections use them. Without a client the
// page is still built, but stays unbound with its Update button disabled.
PackageUpdateWidget::PackageUpdateWidget(SystemControlClient *client, const QString &sudoPassword, QWidget *parent)
    : QWidget(parent)
    , m_client(client)
    , m_sudoPassword(sudoPassword)
{
    buildUi();
    resetView();
    m_pulseTimer.setInterval(pulseIntervalMs);
    connect(&m_pulseTimer, &QTimer::timeout, this, &PackageUpdateWidget::onPulse);
    connect(m_updateButton, &QPushButton::clicked, this, &PackageUpdateWidget::onUpdateClicked);
    if (!m_client)
        return;
    // An idle page lets go of everything before a reload and waits for ready; a busy one keeps its
    // updater, so that the package under way is not dropped.
    connect(m_client, &SystemControlClient::aboutToReload, this, [this] {
        if (!m_busy)
            unbindClient();
    });
    connect(m_client, &SystemControlClient::ready, this, &PackageUpdateWidget::rebindToClient);
    connect(m_client, &SystemControlClient::sessionExpired, this, &PackageUpdateWidget::onSessionExpired);
    connect(m_client, &SystemControlClient::loginFailed, this, &PackageUpdateWidget::onLoginFailed);
    // A client that is already logged in may have sent ready before this page existed, so the page
    // does not wait for it.
    if (m_client->isAuthenticated())
        rebindToClient();
}

// Unbinding closes the board's shell that the queue uses. It also writes to the labels and fields,
// which still exist here: QWidget deletes its children only after this body.
PackageUpdateWidget::~PackageUpdateWidget()
{
    unbindClient();
}

void PackageUpdateWidget::setSudoPassword(const QString &sudoPassword)
{
    if (sudoPassword == m_sudoPassword)
        return;
    m_sudoPassword = sudoPassword;
    // The updater holds the password it was made with: a new one is made
    // at the next binding, unless it is busy with the current package.
    if (m_updater && !m_busy) {
        // This clears the page as well; the installed package is read again once the new queue's
        // pane is connected.
        unbindClient();
        rebindToClient();
    }
}

void PackageUpdateWidget::buildUi()
{
    setObjectName(QStringLiteral("PackageUpdateWidget"));
    setWindowTitle(tr("Form"));
    resize(1137, 502);
    setStyleSheet(tabStyle);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setContentsMargins(16, 16, 16, 16);

    // Builds one side of the page and hands its three fields back through the reference
    // parameters. SIDE goes into the object names: "Installer" gives labelInstallerPackageTitle,
    // labelInstallerVersionTitle and labelInstallerChangelogTitle, which tabStyle selects. The box
    // itself is named by the caller.
    const auto packageBox = [this](const QString &side, const QString &title, QLineEdit *&package, QLineEdit *&version,
                                   QTextEdit *&changelog, const QString &packageName, const QString &versionName,
                                   const QString &changelogName) {
        auto *box = new QGroupBox(title, this);
        auto *layout = new QVBoxLayout(box);
        layout->setObjectName(QStringLiteral("layout") + side);
        auto *meta = new QGridLayout();
        meta->setObjectName(QStringLiteral("gridLayout%1Meta").arg(side));
        package = readOnlyField(packageName, box);
        version = readOnlyField(versionName, box);
        meta->addWidget(label(QStringLiteral("label%1PackageTitle").arg(side), tr("Package:"), box), 0, 0);
        meta->addWidget(package, 0, 1);
        meta->addWidget(label(QStringLiteral("label%1VersionTitle").arg(side), tr("Version:"), box), 1, 0);
        meta->addWidget(version, 1, 1);
        layout->addLayout(meta);
        auto *frame = new QFrame(box);
        frame->setObjectName(QStringLiteral("frame%1Changelog").arg(side));
        auto *frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->addWidget(label(QStringLiteral("label%1ChangelogTitle").arg(side), tr("Changelog"), frame));
        changelog = new QTextEdit(frame);
        changelog->setObjectName(changelogName);
        changelog->setReadOnly(true);
        changelog->setAcceptRichText(true);
        changelog->setMinimumHeight(240);
        frameLayout->addWidget(changelog);
        layout->addWidget(frame);
        return box;
    };

    auto *systemBox = packageBox(QStringLiteral("System"), tr("System Informations:"), m_currentPackage,
                                 m_currentVersion, m_currentChangelog, QStringLiteral("lineEditCurrentPackage"),
                                 QStringLiteral("lineEditCurrentVersion"), QStringLiteral("textEditCurrentChangelog"));
    systemBox->setObjectName(QStringLiteral("groupBoxSysetmInfo"));
    m_installerBox = packageBox(QStringLiteral("Installer"), tr("Installer Informations"), m_futurPackage,
                                m_futurVersion, m_futurChangelog, QStringLiteral("lineEditFuturPackage"),
                                QStringLiteral("lineEditFuturVersion"), QStringLiteral("textEditFuturChangelog"));
    m_installerBox->setObjectName(QStringLiteral("groupBoxInstallerInfo"));
    grid->addWidget(systemBox, 0, 0);
    grid->addWidget(m_installerBox, 0, 1);

    auto *updateBox = new QGroupBox(tr("Update"), this);
    updateBox->setObjectName(QStringLiteral("groupBox_3"));
    auto *updateGrid = new QGridLayout(updateBox);
    updateGrid->setObjectName(QStringLiteral("gridLayout_3"));
    m_progress = new QProgressBar(updateBox);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setValue(0);
    updateGrid->addWidget(m_progress, 0, 0, 1, 4);

    auto *signatureTitle = label(QStringLiteral("label_11"), tr("Signature:"), updateBox);
    signatureTitle->setFont(weighted(12, 700));
    m_signature = label(QStringLiteral("labelSignature"), tr("None"), updateBox);
    m_signature->setFont(weighted(12, 600));
    auto *gap = label(QStringLiteral("label_12"), QString(), updateBox);
    gap->setMaximumWidth(50);
    m_loadButton = new QPushButton(tr("Load"), updateBox);
    m_loadButton->setObjectName(QStringLiteral("pushButtonLoadDeb"));
    m_loadButton->setMaximumWidth(100);
    updateGrid->addWidget(signatureTitle, 1, 0);
    updateGrid->addWidget(m_signature, 1, 1);
    updateGrid->addWidget(gap, 1, 2);
    updateGrid->addWidget(m_loadButton, 1, 3);

    auto *statusTitle = label(QStringLiteral("label_9"), tr("Status:"), updateBox);
    statusTitle->setFont(weighted(12, 700));
    statusTitle->setMaximumWidth(60);
    m_status = label(QStringLiteral("labelUpdatStatus"), QString(), updateBox);
    m_status->setFont(weighted(13, 600));
    // Statuses carry the updater's and the board's error texts.
    m_status->setTextFormat(Qt::PlainText);
    m_updateButton = new QPushButton(tr("Update"), updateBox);
    m_updateButton->setObjectName(QStringLiteral("pushButtonUpdate"));
    m_updateButton->setMaximumWidth(100);
    updateGrid->addWidget(statusTitle, 2, 0);
    updateGrid->addWidget(m_status, 2, 1);
    updateGrid->addWidget(m_updateButton, 2, 3);
    grid->addWidget(updateBox, 1, 0, 1, 2);

    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    // Connects on_pushButtonLoadDeb_clicked to the button of that object name, so it must come
    // after the button is made and named. The Load button has no other connection: renaming the
    // button or the slot would leave it dead, and connecting it by hand as well would run the slot
    // twice.
    QMetaObject::connectSlotsByName(this);
}

void PackageUpdateWidget::setStatus(const QString &text)
{
    m_status->setText(text);
}

void PackageUpdateWidget::setSignature(const QString &text, const QString &style)
{
    m_signature->setText(text);
    m_signature->setStyleSheet(style);
}

// Puts the page back to its state before any package, including the 0 to 100 range that a busy bar
// gave up. It empties the status too, so a caller with something to say sets its text afterwards.
// m_busy is left alone; unbindClient clears it.
void PackageUpdateWidget::resetView()
{
    m_installerBox->hide();
    m_updateButton->setEnabled(false);
    m_loadButton->setText(tr("Load"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_progress->setValue(0);
    setSignature(tr("None"), QString());
    setStatus(QString());
    m_pulseTimer.stop();
    m_progressTarget = 0;
    m_uploading = false;
    m_signatureValid = false;
    for (QLineEdit *field : {m_currentPackage, m_currentVersion, m_futurPackage, m_futurVersion})
        field->clear();
    m_currentChangelog->clear();
    m_futurChangelog->clear();
}

// Can be called again at any time, since it creates only what is missing: after a reconnection
// during an upload or installation, the queue and updater in use are kept. If the project or the
// queue cannot be had yet, the page says so and the next ready signal tries again.
void PackageUpdateWidget::rebindToClient()
{
    if (!m_client)
        return;
    if (!m_codeProject)
        m_codeProject = m_client->codeProject();
    if (!m_systemCtl)
        m_systemCtl = m_client->createSystemCtl(nullptr, this);
    if (!m_codeProject || !m_systemCtl) {
        setStatus(tr("Connexion en cours…"));
        return;
    }
    setStatus(tr("Connecté"));
    if (!m_updater) {
        m_updater = new PackageUpdater(m_codeProject, m_systemCtl, m_sudoPassword, this);
        m_updater->setOverridePrompt(std::make_shared<OverrideDialogs>());
        // Queued: the updater's own end-of-upload work (the information
        // command) is queued before the signature check asked here.
        connect(m_updater, &PackageUpdater::uploadProgress, this, &PackageUpdateWidget::onUploadProgress,
                Qt::QueuedConnection);
        // Progress and end are both queued and so arrive in the order they were sent. An end that
        // overtook a waiting progress report would have its work undone, as onUploadProgress sets
        // m_uploading again.
        connect(m_updater, &PackageUpdater::uploadFinished, this, &PackageUpdateWidget::onUploadFinished,
                Qt::QueuedConnection);
        connect(m_updater, &PackageUpdater::installerVersion, this, &PackageUpdateWidget::onInstallerVersion,
                Qt::UniqueConnection);
        connect(m_updater, &PackageUpdater::currentVersion, this, &PackageUpdateWidget::onCurrentVersion,
                Qt::UniqueConnection);
        connect(m_updater, &PackageUpdater::signatureChecked, this, &PackageUpdateWidget::onSignatureChecked,
                Qt::UniqueConnection);
        connect(m_updater, &PackageUpdater::installStarted, this, &PackageUpdateWidget::onInstallStarted,
                Qt::UniqueConnection);
        connect(m_updater, &PackageUpdater::installFinished, this, &PackageUpdateWidget::onInstallFinished,
                Qt::UniqueConnection);
    }
    if (!m_busy)
        readInstalledWhenPaneConnected();
    TerminalPane *pane = m_systemCtl->pane();
    // The pane may connect only later, or again after a break, so the installed version is read on
    // its status changes too. The stored connection keeps a repeated call from adding a second
    // one, which would read the version twice for each change.
    if (pane && !m_paneStatusConnection)
        m_paneStatusConnection = connect(pane, &TerminalPane::statusChanged, this, [this] {
            if (!m_busy)
                readInstalledWhenPaneConnected();
        });
}

// Does nothing until there is an updater and a connected pane; the next status change of the pane
// brings another try.
void PackageUpdateWidget::readInstalledWhenPaneConnected()
{
    TerminalPane *pane = m_systemCtl ? m_systemCtl->pane() : nullptr;
    if (m_updater && pane && pane->status() == TerminalPane::Connected)
        m_updater->fetchInstalledVersion();
}

// The pane's status connection goes first, so that closing the socket below does not call back
// into this page. The updater and the queue are deleted later, since this can run inside a signal
// handler, but their pointers are cleared at once so that no later call uses them. Calling it on
// an unbound page only resets the view.
void PackageUpdateWidget::unbindClient()
{
    disconnect(m_paneStatusConnection);
    m_paneStatusConnection = {};
    if (m_updater)
        m_updater->deleteLater();
    m_updater = nullptr;
    if (m_systemCtl) {
        // The queue's pane is a shell of its own on the board, which nobody
        // else uses: it closes with the queue, and the core then drops it.
        if (TerminalPane *pane = m_systemCtl->pane())
            pane->closeSocket();
        m_systemCtl->deleteLater();
    }
    m_systemCtl = nullptr;
    // Only forgotten, not deleted: the project was handed out by the client, while the queue was
    // created for this page.
    m_codeProject = nullptr;
    m_busy = false;
    resetView();
    setStatus(tr("Déconnecté"));
}

void PackageUpdateWidget::on_pushButtonLoadDeb_clicked()
{
    // The same button loads and cancels; m_uploading decides which, not the button's text.
    if (m_uploading && m_updater) {
        m_updater->cancelUpload();
        m_loadButton->setText(tr("Load"));
        return;
    }
    AdminPrompts::Request request = AdminPrompts::Request::file(
        AdminPrompts::Kind::OpenFile, this, tr("Sélectionner le paquet .deb"), QString(), QStringLiteral("*.deb"));
    request.buttons = QMessageBox::NoButton;
    // The answer comes through a callback, by which time the page may have been deleted. An empty
    // path means that no file was chosen.
    QPointer<PackageUpdateWidget> self(this);
    AdminPrompts::open(request, [self](const AdminPrompts::Reply &reply) {
        if (self && !reply.path.isEmpty())
            self->startUpload(reply.path);
    });
}

void PackageUpdateWidget::startUpload(const QString &path)
{
    // Only the file's own name counts: "my dir/a.deb" passes and "dir/a b.deb" is refused.
    if (QFileInfo(path).fileName().contains(QLatin1Char(' '))) {
        AdminPrompts::open(AdminPrompts::warning(
            this, tr("Nom de fichier invalide"),
            tr("Le nom du fichier .deb ne doit pas contenir d'espace.\nVeuillez le renommer puis reessayer.")));
        setStatus(tr("Nom de fichier invalide"));
        return;
    }
    // Unbound, there is nobody to upload to: the operator hears why rather
    // than watching a bar that never moves.
    if (!m_updater) {
        setStatus(tr("Déconnecté"));
        return;
    }
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_progress->setValue(0);
    m_progressTarget = 0;
    m_uploading = true;
    m_pulseTimer.start();
    m_loadButton->setText(tr("Cancel"));
    // The last package's verdict must not outlive it: onUpdateClicked looks only at this flag, and
    // would install the new package on the strength of the old signature.
    m_signatureValid = false;
    setSignature(tr("None"), QString());
    setStatus(tr("Téléversement du paquet…"));
    m_updateButton->setEnabled(false);
    // Set before the updater is called, so that whatever it reports from within the call finds the
    // page busy already.
    m_busy = true;
    m_updater->uploadAndCheck(path);
}

void PackageUpdateWidget::onUploadProgress(qlonglong sent, qlonglong total)
{
    qDebug() << "[UI UploadProgress]" << sent << "/" << total;
    // Without a total there is no percentage: a range of 0 to 0 makes the bar show activity only,
    // and the timer has nothing to move.
    if (total < 1) {
        m_progress->setRange(0, 0);
        m_progress->setTextVisible(false);
        m_pulseTimer.stop();
        m_uploading = false;
        return;
    }
    // Worked out in floating point, so that nothing is cut off before rounding: 1536 of 4096 bytes
    // is 37.5, which gives 38. The bounds hold the result within 0 to 100 even if more is reported
    // sent than the total.
    const int percent = qBound(0, int(std::lround(100.0 * double(sent) / double(total))), 100);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_uploading = true;
    m_progressTarget = percent;
    m_progress->setValue(percent);
}

// After a good upload the signature check follows and the page stays busy, for the package still
// has to be installed. A failed one frees the page and leaves the bar where it stood, as the timer
// that would move it to the target is stopped.
void PackageUpdateWidget::onUploadFinished(bool ok, const QString &error)
{
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_uploading = false;
    m_progressTarget = 100;
    m_pulseTimer.stop();
    if (ok) {
        m_progress->setValue(100);
        setStatus(tr("✅ Téléversement terminé"));
    } else {
        setStatus(tr("❌ %1").arg(error));
    }
    m_loadButton->setText(tr("Load"));
    if (ok && m_updater)
        m_updater->verifySignatureOnly();
    else
        m_busy = false;
}

// Moves the bar towards its target without passing it: from 0 with a target of 10 it shows 3, 6, 9
// and 10. A bar above its target drops to it in one step. The timer runs on while an upload lasts,
// even with the target reached, because the next report can raise it.
void PackageUpdateWidget::onPulse()
{
    const int value = m_progress->value();
    const int next = qMin(100, value < m_progressTarget ? qMin(m_progressTarget, value + pulseStep) : m_progressTarget);
    m_progress->setValue(next);
    if (!m_uploading && next >= m_progressTarget)
        m_pulseTimer.stop();
}

// An empty signature counts as none, whatever VALID says. The flag kept here decides what the
// Update button does.
void PackageUpdateWidget::onSignatureChecked(const QString &signature, bool valid)
{
    if (signature.isEmpty()) {
        setSignature(tr("None"), QString());
        m_signatureValid = false;
        return;
    }
    setSignature(valid ? tr("Valide") : tr("KO"), valid ? validSignatureStyle : invalidSignatureStyle);
    m_signatureValid = valid;
}

void PackageUpdateWidget::onInstallerVersion(const QString &pkg, const QString &installerVersion,
                                             const QString &installerDesc, const QString &installerFixes,
                                             const QString &installerFeatures)
{
    m_futurPackage->setText(pkg);
    m_futurVersion->setText(installerVersion);
    m_futurChangelog->setHtml(ChangelogHtml::changelogHtml(installerDesc, installerFixes, installerFeatures));
    setStatus(m_updater && m_updater->updateNeeded() ? tr("🛈 Mise à jour disponible")
                                                     : tr("✔️ Déjà à jour"));
    // Enabled even when the package is not newer, so the same version can be installed again.
    m_updateButton->setEnabled(true);
    m_installerBox->show();
}

// Fills the installed side only; the status and the buttons depend on the package that was loaded.
void PackageUpdateWidget::onCurrentVersion(const QString &apt, const QString &currentVersion,
                                           const QString &currentDesc, const QString &currentFixes,
                                           const QString &currentFeatures)
{
    m_currentPackage->setText(apt);
    m_currentVersion->setText(currentVersion);
    m_currentChangelog->setHtml(ChangelogHtml::changelogHtml(currentDesc, currentFixes, currentFeatures));
}

// Only a package whose signature was found valid goes straight to the installation; otherwise the
// updater is asked for signVerify. The page itself changes only when the updater reports that an
// installation has started.
void PackageUpdateWidget::onUpdateClicked()
{
    if (!m_updater)
        return;
    if (m_signatureValid)
        m_updater->triggerInstall();
    else
        m_updater->signVerify();
}

// Marks the page busy, so that losing the session during the installation does not take the
// updater away. No percentage is known from here on, so the bar only shows activity, and the
// disabled button prevents a second start.
void PackageUpdateWidget::onInstallStarted()
{
    m_busy = true;
    setStatus(tr("Installation en cours..."));
    m_updateButton->setEnabled(false);
    m_uploading = false;
    m_pulseTimer.stop();
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
}

void PackageUpdateWidget::onInstallFinished(bool ok)
{
    setStatus(ok ? tr("✅ Installation réussie") : tr("❌ Échec de l’installation"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_progress->setValue(ok ? 100 : 0);
    m_uploading = false;
    m_pulseTimer.stop();
    // After a failure the same package can be tried again; after a success the button waits for
    // the next package's onInstallerVersion.
    m_updateButton->setEnabled(!ok);
    m_busy = false;
}

// With a package under way only the status changes: the updater and its queue stay, and
// rebindToClient finds them when the client is ready again.
void PackageUpdateWidget::onSessionExpired()
{
    if (m_busy) {
        setStatus(tr("Reconnexion…"));
        return;
    }
    // unbindClient writes a status of its own, so the reason has to be set after it.
    unbindClient();
    setStatus(tr("Session expirée"));
}

// Treated like an expired session, busy or not, except that an idle page also shows the client's
// message.
void PackageUpdateWidget::onLoginFailed(const QString &message)
{
    if (m_busy) {
        setStatus(tr("Reconnexion…"));
        return;
    }
    unbindClient();
    setStatus(tr("Connexion refusée: %1").arg(message));
}
