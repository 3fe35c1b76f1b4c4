#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class CodeProject;
class PackageUpdater;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class SystemControlClient;
class SystemCtl;

// The "Update" tab of the onboard computer's configuration window: the
// installed payload package beside one the operator picked, its upload with
// progress, its signature verdict and its install. It drives one
// PackageUpdater over the client's code-project client and a command queue
// of its own, bound while the client's session lives; an upload, its check
// or an install in progress keeps it bound through a reload.
class PackageUpdateWidget : public QWidget
{
    Q_OBJECT

public:
    PackageUpdateWidget(SystemControlClient *client, const QString &sudoPassword, QWidget *parent = nullptr);
    ~PackageUpdateWidget() override;

    // The account's sudo password changed: the next binding uses it.
    void setSudoPassword(const QString &sudoPassword);

    PackageUpdater *updater() const { return m_updater; }
    bool isBusy() const { return m_busy; }

public Q_SLOTS:
    void rebindToClient();
    void onSessionExpired();
    void onLoginFailed(const QString &message);
    void onInstallerVersion(const QString &pkg, const QString &installerVersion, const QString &installerDesc,
                            const QString &installerFixes, const QString &installerFeatures);
    void onCurrentVersion(const QString &apt, const QString &currentVersion, const QString &currentDesc,
                          const QString &currentFixes, const QString &currentFeatures);
    void onSignatureChecked(const QString &signature, bool valid);
    void onInstallStarted();
    void onInstallFinished(bool ok);
    void on_pushButtonLoadDeb_clicked();

private:
    void buildUi();
    void resetView();
    void unbindClient();
    void startUpload(const QString &path);
    void onUploadProgress(qlonglong sent, qlonglong total);
    void onUploadFinished(bool ok, const QString &error);
    void onPulse();
    void onUpdateClicked();
    void readInstalledWhenPaneConnected();
    void setStatus(const QString &text);
    void setSignature(const QString &text, const QString &style);

    QPointer<SystemControlClient> m_client;
    QPointer<CodeProject> m_codeProject;
    QPointer<SystemCtl> m_systemCtl;
    QString m_sudoPassword;
    PackageUpdater *m_updater = nullptr;
    QMetaObject::Connection m_paneStatusConnection;
    QTimer m_pulseTimer;
    int m_progressTarget = 0;
    bool m_uploading = false;
    bool m_signatureValid = false;
    bool m_busy = false;

    QGroupBox *m_installerBox = nullptr;
    QLineEdit *m_currentPackage = nullptr;
    QLineEdit *m_currentVersion = nullptr;
    QTextEdit *m_currentChangelog = nullptr;
    QLineEdit *m_futurPackage = nullptr;
    QLineEdit *m_futurVersion = nullptr;
    QTextEdit *m_futurChangelog = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_signature = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_loadButton = nullptr;
    QPushButton *m_updateButton = nullptr;
};
