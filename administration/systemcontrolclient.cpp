#include "systemcontrolclient.h"

#include "apisession.h"
#include "codeproject.h"
#include "media/mediaservice.h"
#include "onboardservices.h"
#include "systemctl.h"
#include "terminalcore.h"

SystemControlClient::SystemControlClient(QObject *parent)
    : QObject(parent)
{
    m_loginTimer.setSingleShot(true);
    connect(&m_loginTimer, &QTimer::timeout, this, &SystemControlClient::onLoginTimedOut);
}

SystemControlClient::~SystemControlClient()
{
    delete m_mediaService;
}

void SystemControlClient::setCredentials(const Credentials &credentials)
{
    m_credentials = credentials;
}

QString SystemControlClient::currentBoardIp() const
{
    return m_currentBoardIp;
}

void SystemControlClient::setCurrentBoardIp(const QString &ip)
{
    if (ip == m_currentBoardIp)
        return;
    m_currentBoardIp = ip;
    Q_EMIT currentBoardIpChanged();
    applyBoardIp(ip);
}

void SystemControlClient::applyBoardIp(const QString &)
{
    if (m_currentBoardIp.isEmpty())
        return;
    const QUrl url = OnboardServices::apiBaseUrl(m_currentBoardIp);
    if (m_session && m_session->baseUrl() == url)
        return;
    rebuild(url);
    if (m_loginTimer.interval() > 0)
        m_loginTimer.start();
    // The new session holds no token: the check ends at once and its
    // sessionCheckedChanged starts the login.
    m_session->restoreSession();
}

void SystemControlClient::reconnect()
{
    if (m_currentBoardIp.isEmpty())
        return;
    dropComponents();
    applyBoardIp(m_currentBoardIp);
}

void SystemControlClient::setLoginTimeout(int milliseconds)
{
    m_loginTimer.setInterval(qMax(0, milliseconds));
}

void SystemControlClient::onLoginTimedOut()
{
    // Its late replies must not reach this client: the failure is told now.
    dropComponents();
    Q_EMIT loginFailed(
        tr("the onboard computer at %1 did not answer within %n s", nullptr, (m_loginTimer.interval() + 999) / 1000)
            .arg(m_currentBoardIp),
        false);
}

void SystemControlClient::rebuild(const QUrl &url)
{
    Q_EMIT aboutToReload();
    dropComponents();
    m_session = new ApiSession(this);
    m_session->setBaseUrl(url);
    connect(m_session, &ApiSession::sessionCheckedChanged, this, &SystemControlClient::onSessionChecked);
    connect(m_session, &ApiSession::loginSucceeded, this, &SystemControlClient::onLoginSucceeded);
    connect(m_session, &ApiSession::loginFailed, this, [this](const QString &message, bool refused) {
        m_loginTimer.stop();
        Q_EMIT loginFailed(message, refused);
    });
    connect(m_session, &ApiSession::sessionExpired, this, &SystemControlClient::sessionExpired);
}

void SystemControlClient::dropComponents()
{
    // Deleted once control is back in the event loop, after whatever the
    // listeners of aboutToReload scheduled for deletion themselves (widgets
    // built on these components go first). Until then the old session must
    // not reach this client: a late login reply for the old board is lost.
    m_loginTimer.stop();
    if (m_terminalCore)
        m_terminalCore->deleteLater();
    if (m_mediaService)
        m_mediaService->deleteLater();
    if (m_codeProject)
        m_codeProject->deleteLater();
    if (m_session) {
        m_session->disconnect(this);
        m_session->deleteLater();
    }
    m_terminalCore = nullptr;
    m_mediaService = nullptr;
    m_codeProject = nullptr;
    m_session = nullptr;
}

void SystemControlClient::onSessionChecked(bool)
{
    if (m_session && m_session->token().isEmpty())
        m_session->login(m_credentials.email, m_credentials.password);
}

void SystemControlClient::onLoginSucceeded()
{
    if (!m_session)
        return;
    m_loginTimer.stop();
    // A login again on the same session (after its expiry) keeps the
    // components that the holders already use.
    if (!m_terminalCore)
        m_terminalCore = new TerminalCore(m_session, this);
    if (!m_mediaService)
        m_mediaService = new MediaService(m_session);
    if (!m_codeProject)
        m_codeProject = new CodeProject(m_session, this);
    Q_EMIT ready();
}

bool SystemControlClient::isAuthenticated() const
{
    return m_session && m_session->isAuthenticated();
}

ApiSession *SystemControlClient::session() const
{
    return m_session;
}

TerminalCore *SystemControlClient::terminalCore() const
{
    return m_terminalCore;
}

MediaService *SystemControlClient::mediaService() const
{
    return m_mediaService;
}

CodeProject *SystemControlClient::codeProject() const
{
    return m_codeProject;
}

SystemCtl *SystemControlClient::createSystemCtl(TerminalPane *pane, QObject *parent)
{
    if (!m_terminalCore)
        return nullptr;
    if (!pane)
        pane = m_terminalCore->createPane();
    return new SystemCtl(pane, parent);
}
