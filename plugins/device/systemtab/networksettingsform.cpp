/*
 * Reads the board's network settings into three line edits and sends the operator's changes back
 * over one shared command queue. A read is sent once the queue's pane is connected, and its answer
 * updates the remembered device and connection names that later commands use. An apply is
 * validated first, and its success is announced and followed by a fresh read. Completions of both
 * kinds arrive at one handler, which tells them apart by the command text and a pending flag for
 * each kind. A queue must therefore be set before a read or an apply can do anything, and dropping
 * the session clears the flags.
 */
#include "networksettingsform.h"

#include "networkinfo.h"
#include "systemtabconstants.h"

#include <administration/systemctl.h>
#include <administration/terminalpane.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The queue builds the full apply command from the form's values, so the form recognises its
// completion by this fragment instead of by an exact match.
const QString modifyCommand = QStringLiteral("nmcli connection modify");

// Picks the message for a failed command: error output first, then normal output, then the
// fallback. Blank output is skipped, so a stderr holding just a newline still lets stdout through.
// The chosen text is returned trimmed.
QString firstText(const QString &stderrBuf, const QString &stdoutBuf, const QString &fallback)
{
    if (!stderrBuf.trimmed().isEmpty())
        return stderrBuf.trimmed();
    if (!stdoutBuf.trimmed().isEmpty())
        return stdoutBuf.trimmed();
    return fallback;
}

} // namespace

// Both names start as the default device, so a read or an apply has a target before the board has
// answered. The first successful read replaces them with what the board reports.
NetworkSettingsForm::NetworkSettingsForm(const QString &sudoPassword, QWidget *parent)
    : QGroupBox(QCoreApplication::translate("SystemTabWidget", "Network settings"), parent)
    , m_address(new QLineEdit(this))
    , m_gateway(new QLineEdit(this))
    , m_dns(new QLineEdit(this))
    , m_apply(new QPushButton(QCoreApplication::translate("SystemTabWidget", "Apply"), this))
    , m_status(new QLabel(this))
    , m_sudoPassword(sudoPassword)
    , m_deviceName(SystemTabConstants::defaultDevice)
    , m_connectionName(SystemTabConstants::defaultDevice)
{
    m_address->setPlaceholderText(QStringLiteral("192.168.1.10/24"));
    m_gateway->setPlaceholderText(QStringLiteral("192.168.1.1"));
    m_dns->setPlaceholderText(QStringLiteral("1.1.1.1,8.8.8.8"));
    m_status->setObjectName(QStringLiteral("systemStatusLabel"));
    // Board answers and tool messages are shown here: never as markup.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);

    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("SystemTabWidget", "IP/CIDR"), this), 0, 0);
    grid->addWidget(m_address, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QCoreApplication::translate("SystemTabWidget", "Gateway"), this), 1, 0);
    grid->addWidget(m_gateway, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QCoreApplication::translate("SystemTabWidget", "DNS"), this), 2, 0);
    grid->addWidget(m_dns, 2, 1, 1, 2);
    grid->addWidget(m_apply, 3, 2);
    grid->addWidget(m_status, 4, 0, 1, 3);
    connect(m_apply, &QPushButton::clicked, this, &NetworkSettingsForm::onApplyClicked);

    setStatus(QCoreApplication::translate("SystemTabWidget", "Disconnected"), false);
}

// Besides the form's own messages, the tab writes its session state here, so the label shows
// whichever text was set last.
void NetworkSettingsForm::setStatus(const QString &text, bool error)
{
    m_status->setText(text);
    m_status->setStyleSheet(error ? SystemTabConstants::errorStyle : SystemTabConstants::infoStyle);
}

// Swaps the completion connection along with the queue. The old connection is cut first, so a late
// completion from the previous queue can't be taken for an answer to the new one. Setting the same
// queue again returns early, which avoids connecting twice and handling every completion twice.
void NetworkSettingsForm::setQueue(SystemCtl *queue)
{
    if (queue == m_queue)
        return;
    disconnect(m_queueFinished);
    m_queue = queue;
    if (queue) {
        m_queueFinished = connect(queue, &SystemCtl::commandFinished, this,
                                  [this](const QString &cmd, bool ok, const QString &out, const QString &err, int) {
                                      onCommandFinished(cmd, ok, out, err);
                                  });
    }
}

// The pending flags have to go with the queue: a read left marked as pending would make
// requestNetworkInfo return at once in the next session. The field texts and the device and
// connection names are kept.
void NetworkSettingsForm::resetSession()
{
    setQueue(nullptr);
    stopWaitingForPane();
    m_infoPending = false;
    m_applyPending = false;
    m_infoCommand.clear();
    m_pendingBoardIp.clear();
}

void NetworkSettingsForm::stopWaitingForPane()
{
    disconnect(m_paneWait);
    m_waitingForPane = false;
}

// Sends the read now if the pane is connected, otherwise arranges for it to be sent on connection.
// Calls made while a read is pending are dropped, since the answer under way will fill the same
// fields.
void NetworkSettingsForm::requestNetworkInfo()
{
    if (!m_queue || m_infoPending)
        return;
    TerminalPane *pane = m_queue->pane();
    if (!pane)
        return;
    if (pane->status() == TerminalPane::Connected) {
        stopWaitingForPane();
        // The exact text is stored because onCommandFinished compares it with the finished
        // command. It must be set before enqueueing, as must the flag, so that the completion is
        // recognised however soon it comes.
        m_infoCommand = NetworkInfo::command(m_deviceName);
        m_infoPending = true;
        m_queue->enqueue(m_infoCommand, QString(), commandTimeoutMs);
        return;
    }
    // One wait is enough: a second connection would run this retry twice when the pane connects.
    if (m_waitingForPane)
        return;
    m_waitingForPane = true;
    m_paneWait = connect(pane, &TerminalPane::statusChanged, this, [this, pane] {
        if (pane->status() != TerminalPane::Connected)
            return;
        // The wait is ended before the retry, so later status changes of the pane, such as a
        // reconnect, don't trigger another read from here.
        stopWaitingForPane();
        requestNetworkInfo();
    });
}

QString NetworkSettingsForm::refusal(const QString &address, const QString &gateway, const QString &dns) const
{
    if (!address.isEmpty() && !NetworkInput::isAddressWithPrefix(address))
        return QCoreApplication::translate(
                   "SystemTabWidget", "Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)")
            .arg(address);
    if (!gateway.isEmpty() && !NetworkInput::isIpv4(gateway))
        return QCoreApplication::translate("SystemTabWidget",
                                           "Invalid gateway: %1 (expected an address such as 192.168.1.1)")
            .arg(gateway);
    if (!dns.isEmpty() && !NetworkInput::isDnsList(dns))
        return QCoreApplication::translate(
                   "SystemTabWidget",
                   "Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)")
            .arg(dns);
    return QString();
}

void NetworkSettingsForm::onApplyClicked()
{
    if (!m_queue) {
        setStatus(QCoreApplication::translate("SystemTabWidget", "Not connected"), true);
        return;
    }
    const QString connection = m_connectionName.isEmpty() ? m_deviceName : m_connectionName;
    const QString address = m_address->text().trimmed();
    const QString gateway = m_gateway->text().trimmed();
    const QString dns = m_dns->text().trimmed();
    if (connection.isEmpty()) {
        setStatus(QCoreApplication::translate("SystemTabWidget", "Connection name required"), true);
        return;
    }
    if (address.isEmpty() && gateway.isEmpty() && dns.isEmpty()) {
        setStatus(QCoreApplication::translate("SystemTabWidget", "No network changes"), false);
        return;
    }
    const QString refused = refusal(address, gateway, dns);
    if (!refused.isEmpty()) {
        setStatus(refused, true);
        return;
    }
    m_applyPending = true;
    m_pendingBoardIp = NetworkInput::addressPart(address);
    setStatus(QCoreApplication::translate("SystemTabWidget", "Applying network config..."), false);
    m_queue->configureNetwork(connection, address, gateway, dns, m_sudoPassword);
}

// The queue reports every finished command here, so anything that is neither the pending read nor
// a pending apply is ignored.
void NetworkSettingsForm::onCommandFinished(const QString &cmd, bool ok, const QString &stdoutBuf,
                                            const QString &stderrBuf)
{
    if (m_infoPending && cmd == m_infoCommand) {
        m_infoPending = false;
        if (ok)
            parseNetworkInfo(stdoutBuf);
        else
            setStatus(firstText(stderrBuf, stdoutBuf,
                                QCoreApplication::translate("SystemTabWidget", "Failed to read network info")),
                      true);
        return;
    }
    if (!m_applyPending || !cmd.contains(modifyCommand))
        return;
    m_applyPending = false;
    if (!ok) {
        setStatus(
            firstText(stderrBuf, stdoutBuf, QCoreApplication::translate("SystemTabWidget", "Network config failed")),
            true);
        return;
    }
    setStatus(QCoreApplication::translate("SystemTabWidget", "Network config applied"), false);
    // The address is announced before the new read is requested; the read then shows what the
    // board actually holds after the change.
    if (!m_pendingBoardIp.isEmpty())
        Q_EMIT boardAddressApplied(m_pendingBoardIp);
    requestNetworkInfo();
}

void NetworkSettingsForm::parseNetworkInfo(const QString &text)
{
    const NetworkInfo info = NetworkInfo::parse(text);
    if (!info.device.isEmpty())
        m_deviceName = info.device;
    if (!info.connection.isEmpty())
        m_connectionName = info.connection;
    if (m_connectionName.isEmpty())
        m_connectionName = m_deviceName;
    if (!info.address.isEmpty())
        m_address->setText(info.address);
    if (!info.gateway.isEmpty())
        m_gateway->setText(info.gateway);
    m_dns->setText(info.dns.join(QLatin1Char(',')));
}
