#include <gamepad/entry/handsetcomplugin.h>

#include <gamepad/cards/deviceitemdelegate.h>
#include <gamepad/devices/linkerdevicemodel.h>

using Gamepad::DeviceItemDelegate;
using Gamepad::LinkerDeviceModel;

HandsetComPlugin::HandsetComPlugin(QObject *parent)
    : IComInterfaceModelProvider(parent)
{
}

HandsetComPlugin::~HandsetComPlugin() = default;

QString HandsetComPlugin::vendorName()
{
    return QStringLiteral("talvek");
}

QString HandsetComPlugin::entryType()
{
    return QStringLiteral("Gamepad");
}

QObject *HandsetComPlugin::createModel(QString context, QObject *parent)
{
    if (m_model)
        return m_model;
    // The host calls in here holding its lock: the model announces what it
    // finds only from the event loop, never inside this call.
    m_model = new LinkerDeviceModel(context, parent);
    connect(m_model, &LinkerDeviceModel::selectedInterfacesChanged, this,
            &IComInterfaceModelProvider::selectedInterfacesChanged);
    wireCards();
    return m_model;
}

QStyledItemDelegate *HandsetComPlugin::createDelegate(QObject *parent)
{
    if (m_delegate)
        return m_delegate;
    m_delegate = new DeviceItemDelegate(parent);
    wireCards();
    return m_delegate;
}

void HandsetComPlugin::wireCards()
{
    // Whichever of the two is asked for first, the cards' requests reach the
    // list once both exist; each is made once, so this wires them once.
    if (!m_model || !m_delegate)
        return;
    connect(m_delegate, &DeviceItemDelegate::requestDelete, m_model, &LinkerDeviceModel::deleteDevice);
    connect(m_delegate, &DeviceItemDelegate::toggledSelect, m_model, &LinkerDeviceModel::setSelected);
    // Nothing in the plug-in answers requestConfig: the card's menu offers it
    // and the request goes unheard.
}

void HandsetComPlugin::selectedInterfaces(QList<IComInterface *> &selectedIfaces, QJsonArray &info)
{
    if (m_model) {
        m_model->selectedInterfaces(selectedIfaces, info);
        return;
    }
    selectedIfaces.clear();
    info = QJsonArray();
}

QWidget *HandsetComPlugin::createConfigurationWindow(QWidget *parent)
{
    // The gamepad configuration window is not built yet; the host opens
    // nothing for a null window.
    Q_UNUSED(parent)
    return nullptr;
}

QWidget *HandsetComPlugin::createTuningWidget(QWidget *parent)
{
    Q_UNUSED(parent)
    return nullptr;
}

QWidget *HandsetComPlugin::createControlWidget(QWidget *parent)
{
    Q_UNUSED(parent)
    return nullptr;
}

QJsonObject HandsetComPlugin::services()
{
    return {};
}

void HandsetComPlugin::setServices(const QJsonObject &services)
{
    m_services = services;
}

QIcon HandsetComPlugin::icon()
{
    return QIcon(QStringLiteral(":/icon/ressources/console-video.png"));
}
