/*
 * Turns device announcements and property writes into icons and ring movements. A new selection is
 * kept as guarded pointers, and each interface is watched for a status change or its destruction;
 * either one recomputes the overall status. That result goes through setDeviceStatus, the setter
 * that rules can also write through. The setters share one pattern: ignore an unchanged value,
 * store the new one, emit the signal, then call a virtual handler that updates the display.
 */
#include "control.h"

#include "overlay/overlaywidget.h"

#include <devicehost/devicemanager.h>
#include <support/sharedicons.h>
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>

#include <QDebug>
#include <QLabel>
#include <QTimer>

// What the page shows of the selected devices: their link status, the
// gimbal's mode and the star ring menu's state they drive.

namespace {

const QString iconFolder = QLatin1String(SharedIcons::folder);

} // namespace

// Runs at construction and again after each log-in. If the manager is still the same object,
// Qt::UniqueConnection keeps the slots from being connected, and so called, twice. It can compare
// member functions only, so a lambda would not do here.
void Control::followDeviceManager()
{
    DeviceManager *manager = DeviceManager::instance();
    connect(manager, &DeviceManager::infoChanged, this, &Control::updateDeviceVideo, Qt::UniqueConnection);
    connect(manager, &DeviceManager::selectedInterfacesChanged, this, &Control::onSelectedInterfacesChanged,
            Qt::UniqueConnection);
}

// Properties that the action engine's rules write.

void Control::setModeGimbal(int mode)
{
    if (mode == m_modeGimbal)
        return;
    // Stored before the signal, so that listeners reading the property already get the new mode;
    // the page's own label follows after them.
    m_modeGimbal = mode;
    Q_EMIT modeGimbalChanged();
    onModeGimbalChanged();
}

void Control::setDeviceStatus(IComInterface::ComStatus status)
{
    if (status == m_deviceStatus)
        return;
    m_deviceStatus = status;
    Q_EMIT deviceStatusChanged();
    onDeviceStatusChanged();
}

void Control::setOpenStarRingMenu(bool open)
{
    if (open == m_openStarRingMenu)
        return;
    m_openStarRingMenu = open;
    Q_EMIT openStarRingMenuChanged();
    onOpenStarRingMenuChanged();
}

void Control::setSelectXStarRingMenu(double x)
{
    // Writing 0.5 over 0.5 stops here. NaN equals nothing, not even itself, so it counts as a
    // change on every write.
    if (x == m_selectX && !std::isnan(x))
        return;
    m_selectX = x;
    Q_EMIT selectXStarRingMenuChanged();
    onSelectXStarRingMenuChanged();
}

void Control::setSelectYStarRingMenu(double y)
{
    if (y == m_selectY && !std::isnan(y))
        return;
    m_selectY = y;
    Q_EMIT selectYStarRingMenuChanged();
    onSelectYStarRingMenuChanged();
}

void Control::onOpenStarRingMenuChanged()
{
    // The centre is in the page's own coordinates: at the initial size of 1263 by 626 it is (631,
    // 312).
    if (m_openStarRingMenu)
        m_videoOpener->startStargateMenu(rect().center());
    else
        m_videoOpener->selectMenu();
}

void Control::onSelectXStarRingMenuChanged()
{
    // Both coordinates go along with each change. Going from (0, 0) to (1, 1) by writing x and
    // then y moves the selector twice, by way of (1, 0).
    m_videoOpener->moveSelector(m_selectX, m_selectY);
}

void Control::onSelectYStarRingMenuChanged()
{
    m_videoOpener->moveSelector(m_selectX, m_selectY);
}

void Control::onModeGimbalChanged()
{
    auto *label = qobject_cast<QLabel *>(command("labelGimbalMode"));
    if (!label)
        return;
    static const QHash<int, QString> icons {
        {2, QStringLiteral("sommeil.png")}, {3, QStringLiteral("geo.png")}, {4, QStringLiteral("route.png")}};
    // A mode without an entry, such as the initial 0, yields an empty name, and the label is
    // cleared instead of keeping the last mode's icon.
    const QString icon = icons.value(m_modeGimbal);
    label->setPixmap(icon.isEmpty() ? QPixmap() : QPixmap(iconFolder + icon));
    label->setScaledContents(true);
}

void Control::onDeviceStatusChanged()
{
    auto *label = qobject_cast<QLabel *>(command("labelCommunicationStatus"));
    if (!label)
        return;
    static const QHash<int, QString> icons {{IComInterface::noCom, QStringLiteral("noCom.png")},
                                            {IComInterface::waitingForEngagment, QStringLiteral("waitingForCom.png")},
                                            {IComInterface::degraded, QStringLiteral("degraded.png")},
                                            {IComInterface::connected, QStringLiteral("connected.png")}};
    const QString icon = icons.value(int(m_deviceStatus));
    label->setPixmap(icon.isEmpty() ? QPixmap() : QPixmap(iconFolder + icon));
    label->setScaledContents(true);
}

// The device selection and its status.

QList<IComInterface *> Control::selectedInterfaces() const
{
    // Destroyed interfaces read null and are left out, so the list can be shorter than m_selected.
    QList<IComInterface *> list;
    for (const QPointer<IComInterface> &iface : m_selected) {
        if (iface)
            list.append(iface);
    }
    return list;
}

void Control::onSelectedInterfacesChanged(QList<IComInterface *> interfaces)
{
    // The sizes are compared too because the list leaves out nulls: with A and a destroyed
    // interface stored, an announcement of A alone matches the list, but 1 against 2 entries
    // forces a rebuild.
    if (interfaces == selectedInterfaces() && interfaces.size() == m_selected.size())
        return;
    // The context object owns the old selection's connections, and deleting it cuts them all. It
    // goes later, not at once, since one of its own slots may be running; a late call merely
    // recomputes from the new selection.
    if (m_selectionContext)
        m_selectionContext->deleteLater();
    m_selectionContext = new QObject(this);
    m_selected.clear();
    for (IComInterface *iface : interfaces)
        m_selected.append(iface);
    qDebug() << "Selected inteface changed: " << interfaces;
    for (IComInterface *iface : interfaces) {
        if (!iface)
            continue;
        connect(iface, &IComInterface::statusChanged, m_selectionContext, [this] { updateDeviceStatus(); });
        connect(iface, &QObject::destroyed, m_selectionContext, [this] {
            // The guarded pointer of the destroyed interface reads null now.
            m_selected.removeAll(QPointer<IComInterface>());
            updateDeviceStatus();
        });
    }
    updateDeviceStatus();
}

void Control::updateDeviceStatus()
{
    const QList<IComInterface *> interfaces = selectedInterfaces();
    // Nothing selected is no connection, not a connected one.
    IComInterface::ComStatus worst = interfaces.isEmpty() ? IComInterface::noCom : IComInterface::connected;
    for (IComInterface *iface : interfaces) {
        // Picks the smallest value, so the order of the ComStatus enum decides which status is the
        // worst. One interface below connected is enough to pull the whole selection down.
        const IComInterface::ComStatus status = iface->status();
        if (status < worst)
            worst = status;
    }
    // The setter drops an unchanged result, so a status change that leaves the worst one as it was
    // emits nothing.
    setDeviceStatus(worst);
}
