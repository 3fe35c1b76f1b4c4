#pragma once

#include <administration/administration_global.h>
#include <administration/systemctl.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CodeProject;
class OverridePrompt;
class QNetworkReply;
class ThrottledBuffer;

// Moves a Debian package from this computer to the onboard computer and
// installs it there: uploads it through the code-project client, reads its
// control information and the installed version, checks its signature
// against the one expected signer and installs it with dpkg. Every shell
// command goes through the shell-command queue.
//
// Only a package whose signature check passed, or that the operator forced
// with the configured override pass phrase, is installed.
class ADMINISTRATION_EXPORT PackageUpdater : public QObject
{
    Q_OBJECT

public:
    // The key whose packages install without a question.
    static inline const QString expectedSignerFingerprint = QStringLiteral("07AC0909165600316D6B951433DB9A37D8E659E5");
    static inline const QString installedPackage = QStringLiteral("corvane-project");
    static constexpr int commandTimeoutMs = 15000;
    // dpkg is never cut short: an install interrupted half-way leaves the
    // onboard software unpacked but not configured.
    static constexpr int installTimeoutMs = 600000;

    PackageUpdater(CodeProject *codeProject, SystemCtl *systemCtl, const QString &sudoPassword,
                   QObject *parent = nullptr);
    ~PackageUpdater() override;

    // Asks the operator about forcing an install; without one, a package
    // whose signature check failed is never installed.
    void setOverridePrompt(std::shared_ptr<OverridePrompt> prompt);

    // Where the last uploaded package lies on the onboard computer.
    QString remotePackagePath() const;

Q_SIGNALS:
    void uploadProgress(qlonglong sent, qlonglong total);
    void uploadFinished(bool ok, const QString &error);
    void currentVersion(const QString &apt, const QString &currentVersion, const QString &currentDesc,
                        const QString &currentFixes, const QString &currentFeatures);
    void signatureChecked(const QString &signature, bool valid);
    void installStarted();
    void installerVersion(const QString &pkg, const QString &installerVersion, const QString &installerDesc,
                          const QString &installerFixes, const QString &installerFeatures);
    void installFinished(bool ok);
    void requestError(const QString &op, const QString &err);

public Q_SLOTS:
    // Uploads the package; once it is there, reads its control information.
    void uploadAndCheck(const QString &localDebPath);
    void triggerInstall();
    // The signature check, then the install when it passes (or is forced).
    void signVerify();
    void verifySignatureOnly();
    void cancelUpload();
    void fetchInstalledVersion();
    bool updateNeeded() const;

private:
    void onUploadReplyFinished(QNetworkReply *reply);
    void checkUploadedPackage();
    // PATTERN with the uploaded package's remote path, quoted, for %1.
    QString packageCommand(const QString &pattern) const;
    void runCommand(const QString &command, int timeoutMs, SystemCtl::Completion done);
    void readInstallerInfo();
    void runSignatureCheck(bool installAfter);
    void forceInstall(quint64 upload);
    void endUpload();

    QPointer<CodeProject> m_codeProject;
    QPointer<SystemCtl> m_systemCtl;
    QString m_sudoPassword;
    QString m_uploadPath;
    QString m_installerVersionText;
    QString m_currentVersionText;
    bool m_updateNeeded = false;
    qint64 m_uploadTotal = 0;
    // The picked file's size and SHA-256, which the board's copy must match.
    qint64 m_uploadSize = 0;
    QByteArray m_uploadDigest;
    QPointer<QNetworkReply> m_reply;
    QPointer<ThrottledBuffer> m_buffer;
    std::shared_ptr<OverridePrompt> m_prompt;
    // Counts uploads: a signature verdict holds for the upload it checked,
    // and only until the next one starts.
    quint64 m_upload = 0;
    quint64 m_verifiedUpload = 0;
};
