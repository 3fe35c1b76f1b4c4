#include "talvekcomplugin.h"

#include <device/cards/deviceitemdelegate.h>
#include <device/configwindow/ferroltconfig.h>
#include <device/devicelist/linkerdevicemodel.h>
#include <device/mediapage/mediapagewidget.h>
#include <device/requests/devicerequesthandlers.h>
#include <device/tuning/algomanagertabs.h>
#include <device/updates/deviceupdateservice.h>
#include <device/updates/downloadserver.h>

#include <administration/onboardaccount.h>

#include <QDebug>
#include <QEvent>
#include <QJsonArray>

namespace {

constexpr int manifestPollMs = 60000;

// The address of the first selected device that tells one.
QString firstSourceAddress(const QJsonArray &info)
{
    for (const QJsonValue &entry : info) {
        if (!entry.isObject())
            continue;
        const QString address = entry.toObject().value(QLatin1String("srcAddress")).toString();
        if (!address.isEmpty())
            return address;
    }
    return QString();
}

} // namespace

TalvekComPlugin::TalvekComPlugin(QObject *parent)
    : IComInterfaceModelProvider(parent)
    , m_requests(new DeviceRequestHandlers(this))
{
}

TalvekComPlugin::~TalvekComPlugin() = default;

QString TalvekComPlugin::vendorName()
{
    return QStringLiteral("talvek");
}

QString TalvekComPlugin::entryType()
{
    return QStringLiteral("Video");
}

QIcon TalvekComPlugin::icon()
{
    return QIcon(QStringLiteral(":/icon/ressources/stabilisateur.png"));
}

QObject *TalvekComPlugin::createModel(QString context, QObject *parent)
{
    if (m_model)
        return m_model;
    m_model = new LinkerDeviceModel(context, parent);
    if (!m_updateService) {
        m_updateService = new DeviceUpdateService(this);
        m_updateService->setManifestUrl(DownloadServer::manifestUrl());
        m_updateService->start(manifestPollMs);
    }
    m_model->setUpdateService(m_updateService);
    m_requests->setModel(m_model);
    m_requests->setUpdateService(m_updateService);
    connect(m_model, &LinkerDeviceModel::selectedInterfacesChanged, this,
            &IComInterfaceModelProvider::selectedInterfacesChanged);
    connect(m_model, &LinkerDeviceModel::selectedInterfacesChanged, this,
            [this](const QList<IComInterface *> &selected) { followSelection(selected); });
    QList<IComInterface *> selected;
    QJsonArray info;
    m_model->selectedInterfaces(selected, info);
    followSelection(selected);
    followSelectionInTuning();
    return m_model;
}

QStyledItemDelegate *TalvekComPlugin::createDelegate(QObject *parent)
{
    if (m_delegate)
        return m_delegate;
    m_delegate = new DeviceItemDelegate(parent);
    if (m_model) {
        connect(m_delegate, &DeviceItemDelegate::requestDelete, m_model, &LinkerDeviceModel::deleteDevice);
        connect(m_delegate, &DeviceItemDelegate::toggledSelect, m_model, &LinkerDeviceModel::setSelected);
    }
    connect(m_delegate, &DeviceItemDelegate::requestRestart, m_requests, &DeviceRequestHandlers::onRequestRestart);
    connect(m_delegate, &DeviceItemDelegate::requestUpdate, m_requests, &DeviceRequestHandlers::onRequestUpdate);
    connect(m_delegate, &DeviceItemDelegate::requestIpConfig, m_requests, &DeviceRequestHandlers::onRequestIpConfig);
    connect(m_delegate, &DeviceItemDelegate::requestConfig, m_requests, &DeviceRequestHandlers::onRequestConfig);
    return m_delegate;
}

void TalvekComPlugin::selectedInterfaces(QList<IComInterface *> &selectedIfaces, QJsonArray &info)
{
    if (!m_model) {
        selectedIfaces.clear();
        info = QJsonArray();
        return;
    }
    m_model->selectedInterfaces(selectedIfaces, info);
}

// The configuration window comes from the administration windows, which
// this build does not have yet: the host then shows none.
// One window, made again once it was destroyed.
QWidget *TalvekComPlugin::createConfigurationWindow(QWidget *parent)
{
    if (m_configWindow) {
        onIfaceFonctionsChanged();
        return m_configWindow;
    }
    auto *window = new FerroltConfig(parent);
    m_configWindow = window;
    window->installEventFilter(this);
    window->setWindowTitle(QStringLiteral("Ferrolt"));
    if (m_model) {
        connect(m_model, &LinkerDeviceModel::selectedInterfacesChanged, window,
                [this](const QList<IComInterface *> &, const QJsonArray &info) {
                    pointConfigurationAt(firstSourceAddress(info));
                });
        QList<IComInterface *> selected;
        QJsonArray info;
        m_model->selectedInterfaces(selected, info);
        pointConfigurationAt(firstSourceAddress(info));
    }
    onIfaceFonctionsChanged();
    return window;
}

// A selection without an address leaves the window on its board.
void TalvekComPlugin::pointConfigurationAt(const QString &ip)
{
    if (ip.isEmpty())
        return;
    m_configBoardIp = ip;
    if (m_configWindow)
        m_configWindow->setCurrentBoardIp(ip);
}

// Shown or activated, the window takes the address again: empty first, so
// that every tab runs its binding once more with the address.
bool TalvekComPlugin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_configWindow && !m_configBoardIp.isEmpty()
        && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        m_configWindow->setProperty("currentBoardIp", QString());
        m_configWindow->setProperty("currentBoardIp", m_configBoardIp);
    }
    return IComInterfaceModelProvider::eventFilter(watched, event);
}

// One set of tuning tabs, without a parent until the host places it, pointed
// at the first selected board that has an address. The host may delete it
// (its page drops the plug-ins' widgets before they unload): a later call
// then makes another.
QWidget *TalvekComPlugin::createTuningWidget(QWidget *)
{
    if (!m_tuning) {
        m_tuning = new AlgoManagerTabs();
        m_tuningBoardIp.reset();
        followSelectionInTuning();
    }
    return m_tuning;
}

// Also when the tabs were asked for before the list, and at once for a board
// selected before they were.
void TalvekComPlugin::followSelectionInTuning()
{
    if (!m_model || !m_tuning)
        return;
    disconnect(m_tuningSelection);
    m_tuningSelection = connect(m_model, &LinkerDeviceModel::selectedInterfacesChanged, m_tuning,
                                [this](const QList<IComInterface *> &selected, const QJsonArray &info) {
                                    if (!selected.isEmpty())
                                        pointTuningAt(firstSourceAddress(info));
                                });
    QList<IComInterface *> selected;
    QJsonArray info;
    m_model->selectedInterfaces(selected, info);
    if (!selected.isEmpty())
        pointTuningAt(firstSourceAddress(info));
}

// The list tells the selection again whenever the payload's record changes
// (heard again after a silence, its link state): the tabs are built again
// only for another board, so that what the operator is editing stays.
void TalvekComPlugin::pointTuningAt(const QString &ip)
{
    if (!m_tuning || m_tuningBoardIp == ip)
        return;
    m_tuningBoardIp = ip;
    m_tuning->setBoardIp(ip);
}

QWidget *TalvekComPlugin::createControlWidget(QWidget *parent)
{
    if (m_controlWidget)
        return m_controlWidget;
    auto *widget = new MediaPageWidget(parent);
    m_controlWidget = widget;
    connect(this, &IComInterfaceModelProvider::selectedInterfacesChanged, widget,
            [widget](const QList<IComInterface *> &, const QJsonArray &info) {
                widget->setBoardAddress(firstSourceAddress(info));
            });
    if (m_model) {
        QList<IComInterface *> selected;
        QJsonArray info;
        m_model->selectedInterfaces(selected, info);
        widget->setBoardAddress(firstSourceAddress(info));
    }
    // A board chosen before the account is read waits for it; the account
    // the operator enters later, in the configuration window, reaches the
    // page too.
    const auto useAccount = [widget](const OnboardAccount &account) { widget->setCredentials(account.login); };
    OnboardAccount::read(widget, useAccount);
    OnboardAccount::watch(widget, useAccount);
    return widget;
}

QJsonObject TalvekComPlugin::services()
{
    qDebug().noquote() << QStringLiteral("mmmmmmmmmmmmmmmmmmmmmmmmmmmm") << m_ownServices;
    return m_ownServices;
}

void TalvekComPlugin::setServices(const QJsonObject &services)
{
    m_hostServices = services;
}

void TalvekComPlugin::followSelection(const QList<IComInterface *> &selected)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_fonctionConnections))
        disconnect(connection);
    m_fonctionConnections.clear();
    for (IComInterface *iface : selected) {
        if (iface)
            m_fonctionConnections.append(
                connect(iface, &IComInterface::fonctionsChanged, this, &TalvekComPlugin::onIfaceFonctionsChanged));
    }
    onIfaceFonctionsChanged();
}

void TalvekComPlugin::onIfaceFonctionsChanged()
{
    if (!m_model)
        return;
    QList<IComInterface *> selected;
    QJsonArray info;
    m_model->selectedInterfaces(selected, info);
    QJsonArray refs;
    for (IComInterface *iface : std::as_const(selected)) {
        if (!iface)
            continue;
        const QJsonArray fonctions = iface->fonctions();
        for (const QJsonValue &fonction : fonctions) {
            if (fonction.isObject())
                refs.append(fonction);
        }
    }
    const QJsonObject services {{QStringLiteral("ref"), refs}};
    if (services == m_ownServices)
        return;
    m_ownServices = services;
    Q_EMIT servicesChanged(m_ownServices);
}
