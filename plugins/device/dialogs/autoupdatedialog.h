#pragma once

#include "packagefile.h"

#include <administration/systemcontrolclient.h>
#include <device/updates/updatemanifest.h>

#include <QDialog>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>

class CodeProject;
class PackageUpdater;
class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryDir;
class SystemCtl;
class UpdateStepPage;

// Installs the published release on one board, in five steps shown to the
// operator: log in to the board, download the package here, upload it to the
// board, check its signature there and install it. The package is put on
// disk only when its size and SHA-256 digest are the manifest's, so a
// package that is not the published one never reaches the board. Any
// failure ends the flow with the reason shown; the operator closes the
// dialog and asks again. The package lives in a folder of the dialog's own,
// made afresh for each download and removed with the dialog: nothing another
// user planted in the shared temporary folder is written through.
class AutoUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    AutoUpdateDialog(const UpdateManifest &manifest, const QString &boardAddress,
                     const SystemControlClient::Credentials &account, const QString &sudoPassword,
                     QWidget *parent = nullptr);
    ~AutoUpdateDialog() override;

    static constexpr std::chrono::seconds defaultStallTimeout {30};

    // "Ferrolt-VERSION.deb", VERSION reduced to characters that keep it one
    // plain file name: the name the package keeps here and on the board.
    static QString packageFileName(const QString &version);
    // Where the package of the running download goes; empty before.
    QString packagePath() const { return m_packagePath; }

    // A download that receives nothing for this long ends in an error.
    void setStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }
    // The most a package whose size the manifest does not give may weigh
    // (PackageFile::maxUnannouncedBytes by default).
    void setUnannouncedSizeLimit(qint64 bytes) { m_unannouncedSizeLimit = bytes; }

    static QString styleSheet();

private Q_SLOTS:
    void onClientReady();
    void onClientLoginFailed(const QString &err);
    void onClientSessionExpired();
    void startDownload();
    void onDownloadProgress(qlonglong received, qlonglong total);
    void onDownloadFinished();
    void onUploadProgress(qlonglong sent, qlonglong total);
    void onUploadFinished(bool ok, const QString &error);
    void onSignatureChecked(const QString &signature, bool valid);
    void onInstallStarted();
    void onInstallFinished(bool ok);

private:
    void buildUi();
    void showError(const QString &status);
    void onDownloadData();
    void abortDownload();
    void startUpload();

    UpdateManifest m_manifest;
    UpdateArtifact m_artifact;
    QString m_boardAddress;
    QString m_sudoPassword;

    QPointer<SystemControlClient> m_client;
    QPointer<SystemCtl> m_systemCtl;
    QPointer<CodeProject> m_codeProject;
    QPointer<PackageUpdater> m_updater;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryDir> m_downloadDir;
    std::unique_ptr<PackageFile> m_package;
    QString m_packagePath;
    std::chrono::milliseconds m_stallTimeout = defaultStallTimeout;
    qint64 m_unannouncedSizeLimit = PackageFile::maxUnannouncedBytes;
    // Why the download was cut short by this side, when it was.
    QString m_downloadFailure;
    bool m_ended = false;

    UpdateStepPage *m_steps = nullptr;
};
