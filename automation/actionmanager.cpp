#include "actionmanager.h"

QPointer<ActionManager> ActionManager::s_instance;

ActionManager *ActionManager::instance(const QString &profilePath, QObject *parent)
{
    if (!s_instance)
        new ActionManager(profilePath, {}, parent);
    return s_instance.data();
}

ActionManager::ActionManager(const QString &profilePath, const QList<IComInterface *> &interfaces, QObject *parent)
    : QObject(parent)
    , m_interfaces(interfaces)
{
    Q_UNUSED(profilePath);
    if (s_instance && s_instance != this)
        qFatal("[ActionManager] Attempt to create a second ActionManager instance");
    s_instance = this;
}

ActionManager::~ActionManager()
{
    m_interfaces.clear();
}

void ActionManager::addInterface(IComInterface *iface)
{
    if (!iface || m_interfaces.contains(iface))
        return;

    // A destroyed interface leaves the engine exactly as a removed one does.
    // QObject::destroyed arrives after the subclass is gone, so only the
    // pointer value is used from there on.
    connect(iface, &QObject::destroyed, this, [this, iface] { removeInterface(iface); });

    m_interfaces.append(iface);
    Q_EMIT ifaceChanged(m_interfaces);
}

void ActionManager::removeInterface(IComInterface *iface)
{
    if (!m_interfaces.contains(iface))
        return;

    disconnect(iface, nullptr, this, nullptr);
    m_interfaces.removeAll(iface);
    Q_EMIT ifaceChanged(m_interfaces);
}
