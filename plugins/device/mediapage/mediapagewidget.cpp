/*
 * Switches a page between a status line and a media explorer, following the login state that the
 * client reports by signals. The address and the account may come in either order: both setters
 * keep what they are given, and applyBoard runs once there is enough to act on. It starts a login
 * unless the board is already shown or being logged in to. The explorer is built in onReady and
 * taken down by clearContent.
 */
#include "mediapagewidget.h"

#include <administration/widgets/media/mediaexplorerwidget.h>
#include <administration/widgets/systemcontrolwidgets.h>

#include <QLabel>
#include <QVBoxLayout>

MediaPageWidget::MediaPageWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_label(new QLabel(tr("No device selected"), this))
    , m_client(new SystemControlClient(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_label->setAlignment(Qt::AlignCenter);
    // The login failure quotes the onboard computer's answer.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_layout->addWidget(m_label);
    m_client->setLoginTimeout(loginTimeoutMs);

    connect(m_client, &SystemControlClient::aboutToReload, this, [this] {
        // The one place that sets the flag: applyBoard relies on the client to announce a login
        // here.
        m_connecting = true;
        clearContent();
        showStatus(tr("Connecting..."));
    });
    connect(m_client, &SystemControlClient::ready, this, &MediaPageWidget::onReady);
    connect(m_client, &SystemControlClient::loginFailed, this, [this](const QString &message) {
        m_connecting = false;
        clearContent();
        showStatus(tr("Login failed: %1").arg(message));
    });
    connect(m_client, &SystemControlClient::sessionExpired, this, [this] {
        m_connecting = false;
        clearContent();
        showStatus(tr("Session expired"));
    });
}

void MediaPageWidget::setCredentials(const SystemControlClient::Credentials &credentials)
{
    if (!m_client)
        return;
    // Both are worked out before the members are overwritten; afterwards the new account would
    // compare equal to itself.
    const bool first = !m_hasCredentials;
    const bool changed = credentials.email != m_credentials.email || credentials.password != m_credentials.password;
    m_client->setCredentials(credentials);
    m_credentials = credentials;
    m_hasCredentials = true;
    if (m_boardAddress.isEmpty())
        return;
    // Another account for the board shown: what the old one opened, or is
    // opening, goes, and the board is logged in to again.
    if (!first && changed) {
        // Either a login flag or an explorer left in place would make applyBoard return early and
        // skip the new login.
        m_connecting = false;
        clearContent();
    }
    applyBoard(m_boardAddress);
}

void MediaPageWidget::setBoardAddress(const QString &address)
{
    if (!m_client)
        return;
    m_boardAddress = address;
    // An empty address goes on even without an account, so that a deselection resets the page.
    if (!address.isEmpty() && !m_hasCredentials) {
        showStatus(tr("Connecting..."));
        return;
    }
    applyBoard(address);
}

void MediaPageWidget::applyBoard(const QString &address)
{
    if (!address.isEmpty() && address == m_client->currentBoardIp() && (m_content || m_connecting))
        return;
    if (address.isEmpty()) {
        clearContent();
        showStatus(tr("No device selected"));
        return;
    }
    showStatus(tr("Connecting..."));
    if (address == m_client->currentBoardIp()) {
        // The same board after a failed login, an expired session or a
        // deselection: the client would not try again by itself.
        m_client->reconnect();
        return;
    }
    m_client->setCurrentBoardIp(address);
}

void MediaPageWidget::onReady()
{
    m_connecting = false;
    // A repeated ready signal replaces the explorer instead of adding a second one to the layout.
    clearContent();
    MediaExplorerWidget *explorer = m_client ? SystemControlWidgets::createMediaExplorer(m_client, this) : nullptr;
    if (!explorer) {
        showStatus(tr("Connecting..."));
        return;
    }
    m_content = explorer;
    m_layout->addWidget(explorer);
    m_label->hide();
}

void MediaPageWidget::clearContent()
{
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        // Deletion waits for the event loop, because this runs inside signal handlers. Until then
        // the explorer is hidden and out of the layout, and the null pointer already tells
        // applyBoard that nothing is shown.
        m_content->deleteLater();
        m_content = nullptr;
    }
    m_label->show();
}

void MediaPageWidget::showStatus(const QString &text)
{
    m_label->setText(text);
    m_label->show();
}
