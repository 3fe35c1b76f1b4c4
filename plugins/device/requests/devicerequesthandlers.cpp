/*
 * Turns a menu request for one device into a dialog, a window or a remote restart. The slots share
 * one shape: look the address up in the model by the device's key, stop if something needed is
 * absent, then hand copies of what was found to the object that does the work. Update and restart
 * first read the onboard account and go on inside its callback, while configuration and network
 * join finish within the call. The model and the update service are set from outside and may be
 * absent, so the slots test them on each request.
 */
#include "devicerequesthandlers.h"

#include "joininterfacechoice.h"

#include <administration/onboardaccount.h>
#include <administration/systemcontrolclient.h>
#include <administration/systemctl.h>
#include <device/configwindow/ferroltconfig.h>
#include <device/devicelist/linkerdevicemodel.h>
#include <device/dialogs/autoupdatedialog.h>
#include <device/dialogs/networkjoindialog.h>
#include <device/discovery/networkinterfaces.h>
#include <device/link/styledmessagebox.h>
#include <device/updates/deviceupdateservice.h>

#include <QApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

// Pause between creating the SystemCtl and sending its restart command.
constexpr int restartDelayMs = 100;

} // namespace

DeviceRequestHandlers::DeviceRequestHandlers(QObject *parent)
    : QObject(parent)
{
}

// The model is not owned: the QPointer turns null when the model is destroyed, and requests made
// without a model end without doing anything.
void DeviceRequestHandlers::setModel(LinkerDeviceModel *model)
{
    m_model = model;
}

// Not owned either. Without a service, an update request ends in the same warning as one made
// before the manifest is there.
void DeviceRequestHandlers::setUpdateService(DeviceUpdateService *service)
{
    m_updateService = service;
}

void DeviceRequestHandlers::warn(const QString &title, const QString &text, QMessageBox::Icon icon)
{
    StyledMessageBox::Request request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    StyledMessageBox::open(request);
}

void DeviceRequestHandlers::onRequestUpdate(const QString &usn)
{
    if (!m_model)
        return;
    const QString address = m_model->getSourceAddress(usn);
    if (address.isEmpty()) {
        warn(tr("Update"), tr("No IP address found for the selected device."));
        return;
    }
    // An empty version is taken as the sign that no manifest has been loaded. This test comes
    // before the artifact test, so that a missing manifest is not reported as an incompatible
    // package.
    if (!m_updateService || m_updateService->feed().manifest().version.isEmpty()) {
        warn(tr("Update"), tr("Update manifest not available yet."));
        return;
    }
    const UpdateManifest manifest = m_updateService->feed().manifest();
    if (!manifest.preferredArtifact().url.isValid()) {
        warn(tr("Update"), tr("No compatible update package found."));
        return;
    }
    // Manifest and address are captured by value, so the callback depends neither on this call's
    // locals nor on the device still being in the list when it runs.
    OnboardAccount::read(this, [manifest, address](const OnboardAccount &account) {
        auto *dialog = new AutoUpdateDialog(manifest, address, account.login, account.sudoPassword,
                                            QApplication::activeWindow());
        dialog->show();
    });
}

void DeviceRequestHandlers::onRequestConfig(const QString &usn)
{
    if (!m_model)
        return;
    const QString address = m_model->getSourceAddress(usn);
    if (address.isEmpty()) {
        warn(tr("Configuration"), tr("No IP address found for the selected device."));
        return;
    }
    // A window of its own per request, gone when the operator closes it.
    auto *window = new FerroltConfig(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Ferrolt - Configuration"));
    // The window gets the address found now; a later change in the device list is not passed on to
    // it from here.
    window->setCurrentBoardIp(address);
    window->show();
}

// Works as a chain: account read, login, SystemCtl, short pause, restart command, clean-up. The
// client and the SystemCtl live only for this one request, so each way out of the chain has to
// release what exists by then.
void DeviceRequestHandlers::onRequestRestart(const QString &usn)
{
    const QString address = m_model ? m_model->getSourceAddress(usn) : QString();
    // A client without an address never logs in, so it would only wait.
    if (address.isEmpty())
        return;
    OnboardAccount::read(this, [this, address](const OnboardAccount &account) {
        auto *client = new SystemControlClient(this);
        const QString sudoPassword = account.sudoPassword;
        connect(client, &SystemControlClient::ready, this, [this, client, sudoPassword] {
            // A login again after an expiry says ready once more: one
            // restart per request.
            client->disconnect(this);
            // Without a SystemCtl there is no command whose end could release the client, so it is
            // released here.
            SystemCtl *ctl = client->createSystemCtl(nullptr, nullptr);
            if (!ctl) {
                client->deleteLater();
                return;
            }
            // Connected before the command is scheduled, so its end cannot be missed. Both objects
            // go through deleteLater because this runs inside a signal of one of them.
            connect(ctl, &SystemCtl::commandFinished, this, [client, ctl] {
                client->deleteLater();
                ctl->deleteLater();
                qDebug() << "finish restart service";
            });
            // With this object as context, the pending command is dropped if the handlers are
            // destroyed during the pause.
            QTimer::singleShot(restartDelayMs, this,
                               [ctl, sudoPassword] { ctl->restartService(startupService, sudoPassword); });
        });
        // A refused login is final for this request: the client goes.
        connect(client, &SystemControlClient::loginFailed, client, &QObject::deleteLater);
        // Account and address are handed over last, after both outcomes are connected, so that
        // neither a login nor a refusal can pass unheard.
        client->setCredentials(account.login);
        client->setCurrentBoardIp(address);
    });
}

void DeviceRequestHandlers::onRequestIpConfig(const QString &usn)
{
    if (!m_model)
        return;
    const QString address = m_model->getSourceAddress(usn);
    if (address.isEmpty()) {
        warn(tr("Network Join"), tr("No IP address found for the selected device."));
        return;
    }
    // A host name or an IPv6 address has no IPv4 network to join.
    if (!Discovery::parsedIpv4(address)) {
        warn(tr("Network Join"),
             tr("The device address %1 is not an IPv4 address: its network cannot be joined.").arg(address));
        return;
    }
    // These defaults mean "not recorded". They also result from a record that is not valid JSON or
    // lacks the members, and they make the choice fall back to comparing subnets.
    QString recordedName;
    int recordedIndex = -1;
    const int row = m_model->indexOfUsn(usn);
    if (row >= 0) {
        const QJsonObject record =
            QJsonDocument::fromJson(m_model->index(row).data(LinkerDeviceModel::JsonRole).toByteArray()).object();
        recordedName = record.value(QLatin1String("interfaceName")).toString();
        recordedIndex = record.value(QLatin1String("interfaceIndex")).toInt(-1);
    }
    // The choice is usable even when nothing matches: the label may then be empty, but the prefix
    // length is still set.
    const JoinInterfaceChoice::Choice choice = JoinInterfaceChoice::choose(address, recordedName, recordedIndex,
                                                                           JoinInterfaceChoice::systemInterfaces());
    auto *dialog = new NetworkJoinDialog(address, choice.interfaceLabel, choice.prefixLength,
                                         QApplication::activeWindow());
    dialog->show();
}
