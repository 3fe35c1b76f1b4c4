#include <gamepad/entry/handsetcomplugin.h>

#include <gamepad/cards/deviceitemdelegate.h>
#include <gamepad/config/manetteconfigurationwidget.h>
#include <gamepad/devices/linkerdevicemodel.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

using Gamepad::DeviceItemDelegate;
using Gamepad::LinkerDeviceModel;

HandsetComPlugin::HandsetComPlugin(QObject *parent)
    : IComInterfaceModelProvider(parent)
{
}

HandsetComPlugin::~HandsetComPlugin()
{
    // A window opened from a card is not the host's to close: its code goes
    // with the plug-in, so it must go first.
    delete m_configurationWindow.data();
}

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
    // Every card opens the one configuration window: its library lists every
    // profile, whichever gamepad the card stands for.
    connect(m_delegate, &DeviceItemDelegate::requestConfig, this, &HandsetComPlugin::showConfigurationWindow);
}

void HandsetComPlugin::showConfigurationWindow()
{
    QWidget *host = QApplication::activeWindow();
    QMainWindow *window = qobject_cast<QMainWindow *>(createConfigurationWindow(nullptr));
    if (!window)
        return;
    if (!window->isVisible()) {
        // As the host shows the window it asks for: above the main window,
        // deleted when closed.
        if (host && host != window && window->parentWidget() != host)
            window->setParent(host, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A laptop's screen is lower than the window's form: the window
        // keeps within the screen's free area, so its bottom row stays in
        // reach.
        QSize size = window->sizeHint().expandedTo(QSize(1023, 772));
        if (const QScreen *screen = host ? host->screen() : QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size());
        window->resize(size);
    }
    window->show();
    window->raise();
    window->activateWindow();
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
    if (!m_configurationWindow) {
        m_configurationWindow = new QMainWindow(parent);
        m_configurationWindow->setWindowTitle(tr("Gamepad"));
    }
    if (!m_configurationWidget) {
        m_configurationWidget = new ManetteConfigurationWidget(m_configurationWindow);
        if (m_configurationWindow)
            m_configurationWindow->setCentralWidget(m_configurationWidget);
        m_configurationWidget->setServices(m_services);
    }
    return m_configurationWindow;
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
    if (m_configurationWidget)
        m_configurationWidget->setServices(services);
}

QIcon HandsetComPlugin::icon()
{
    return QIcon(QStringLiteral(":/icon/ressources/console-video.png"));
}
