#pragma once

#include <administration/administration_global.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class ApiSession;
class CodeProject;
class MediaService;
class SystemCtl;
class TerminalCore;
class TerminalPane;

// The entry point to one board's onboard computer: from its address builds
// the API session, logs in, and once logged in creates the terminal core,
// the media service and the code-project client, then says ready. A new
// address throws them all away (aboutToReload first) and starts again.
//
// Holders of the components keep QPointers: on a new board every component
// is deleted once control is back in the event loop.
class ADMINISTRATION_EXPORT SystemControlClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentBoardIp READ currentBoardIp WRITE setCurrentBoardIp NOTIFY currentBoardIpChanged)

public:
    struct Credentials
    {
        QString email;
        QString password;
    };

    explicit SystemControlClient(QObject *parent = nullptr);
    ~SystemControlClient() override;

    // Used by the next login; sends nothing.
    void setCredentials(const Credentials &credentials);

    QString currentBoardIp() const;
    void setCurrentBoardIp(const QString &ip);
    // Rebuilds for the stored address unless it is empty or gives the
    // session's own base URL.
    virtual void applyBoardIp(const QString &ip);

    // Drops the session and logs in again at the stored address: after a
    // failed or abandoned login, whoever shows it lets the operator retry.
    void reconnect();
    // A login still under way this long after it started is abandoned: its
    // session is dropped and loginFailed says that the board did not answer.
    // 0, the default, leaves it to the session's transfer time-out.
    void setLoginTimeout(int milliseconds);

    bool isAuthenticated() const;
    ApiSession *session() const;
    TerminalCore *terminalCore() const;
    MediaService *mediaService() const;
    CodeProject *codeProject() const;

    // A shell-command queue on PANE, or on a new pane of the terminal core
    // when PANE is null; null before ready. The caller owns it.
    SystemCtl *createSystemCtl(TerminalPane *pane, QObject *parent);

Q_SIGNALS:
    void ready();
    // REFUSED as ApiSession::loginFailed; a login that timed out here was
    // not refused.
    void loginFailed(const QString &message, bool refused);
    void sessionExpired();
    void aboutToReload();
    void currentBoardIpChanged();

public Q_SLOTS:
    void onSessionChecked(bool checked);
    void onLoginSucceeded();

private:
    void rebuild(const QUrl &url);
    void dropComponents();
    void onLoginTimedOut();

    QString m_currentBoardIp;
    Credentials m_credentials;
    QPointer<ApiSession> m_session;
    QPointer<TerminalCore> m_terminalCore;
    // Owned without a Qt parent: the program's control page creates media
    // services of its own, and every one is deleted by whoever made it.
    QPointer<MediaService> m_mediaService;
    QPointer<CodeProject> m_codeProject;
    QTimer m_loginTimer;
};
