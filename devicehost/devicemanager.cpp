/*
 * Loads device plug-ins from a folder, keeps one provider per device type and hands out the
 * models, delegates, widgets and icons that the providers create. instance() creates the single
 * manager and loads the plug-ins straight away; a later loadPlugins() first drops everything
 * registered. When a provider reports a selection or device information, the manager works out the
 * union of all selections, passes the differences to the action engine and then signals its
 * listeners. The providers' service references are merged into one list and given back to them.
 */
#include "devicemanager.h"

#include "deviceinfodigest.h"

#include <automation/actionmanager.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QMetaProperty>
#include <QMutexLocker>
#include <QPluginLoader>
#include <QSet>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

const QString defaultContext = QStringLiteral("default");

// Recursive because instance() loads the plug-ins while holding it, and plug-in code may call
// instance() again on the same thread.
QRecursiveMutex creationLock;
DeviceManager *s_instance = nullptr;

QString libraryNameFilter()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("*.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("*.dylib");
#else
    return QStringLiteral("*.so");
#endif
}

} // namespace

DeviceManager *DeviceManager::instance(const QString &context, QObject *parent)
{
    QMutexLocker creation(&creationLock);
    // An empty context means "leave it as it is" for an existing manager, whereas setContext()
    // takes an empty one as the default context.
    if (s_instance) {
        if (!context.isEmpty() && context != s_instance->m_context)
            s_instance->setContext(context);
        return s_instance;
    }
    // The pointer is set before the plug-ins load, so a nested call to instance() finds this
    // manager instead of creating a second one.
    s_instance = new DeviceManager(context.isEmpty() ? defaultContext : context, parent);
    s_instance->loadPlugins(pluginFolder());
    return s_instance;
}

void DeviceManager::destroyInstance()
{
    QMutexLocker creation(&creationLock);
    DeviceManager *doomed = s_instance;
    s_instance = nullptr;
    delete doomed;
}

QString DeviceManager::pluginFolder()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    const QString beside = appDir.absoluteFilePath(QStringLiteral("plugins/DeviceInterface"));
    const QString inBuild = QDir::cleanPath(appDir.absoluteFilePath(QStringLiteral("../plugins/DeviceInterface")));
    // The build folder is used only when it exists and the folder beside the program does not.
    // With neither there, the path beside the program is returned, and loadPlugins() reports that
    // one as missing.
    if (!QFileInfo(beside).isDir() && QFileInfo(inBuild).isDir())
        return inBuild;
    return beside;
}

DeviceManager::DeviceManager(const QString &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
}

DeviceManager::~DeviceManager()
{
    qDebug() << "DeviceManager delete instance";
    unloadAll();
    // Covers deletion by the parent object; destroyInstance() has already cleared the pointer by
    // the time it deletes.
    if (s_instance == this)
        s_instance = nullptr;
}

QString DeviceManager::context() const
{
    return m_context;
}

void DeviceManager::setContext(const QString &context)
{
    const QString next = context.isEmpty() ? defaultContext : context;
    if (next == m_context)
        return;
    {
        QMutexLocker registry(&registryLock);
        m_context = next;
        for (const ProviderEntry &entry : std::as_const(providers)) {
            if (!entry.provider)
                continue;
            if (QObject *model = entry.provider->createModel(next, entry.provider))
                applyContext(model, next);
        }
    }
    // Sent after the inner block has released the registry lock, once the models that the
    // providers returned have the new context.
    Q_EMIT contextChanged();
}

void DeviceManager::reportLoadFailure(const QString &path, const QString &reason)
{
    // A warning, not only the signal: the operator sees in the log console
    // why a device type is missing.
    qWarning().noquote() << "[DeviceManager] error loading plugin" << path << "-" << reason;
    Q_EMIT pluginLoadFailed(path, reason);
}

bool DeviceManager::loadPlugins(const QString &folder)
{
    QMutexLocker registry(&registryLock);
    // Comes before the folder check, so a missing folder leaves the registry empty rather than
    // holding the old plug-ins.
    unloadAll();

    const QDir dir(folder);
    if (!dir.exists()) {
        reportLoadFailure(folder, QStringLiteral("Répertoire introuvable"));
        return false;
    }

    bool registered = false;
    // The listing is unsorted. When two libraries provide the same type, the first one listed
    // wins, and which one that is must not be relied on.
    const QFileInfoList files = dir.entryInfoList({libraryNameFilter()}, QDir::Files | QDir::Readable, QDir::NoSort);
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        auto *loader = new QPluginLoader(path);
        // This call loads the library and creates its root object; null means that either step
        // failed, and the loader holds the reason.
        QObject *root = loader->instance();
        if (!root) {
            reportLoadFailure(path, loader->errorString());
            delete loader;
            continue;
        }

        auto *provider = qobject_cast<IComInterfaceModelProvider *>(root);
        QString refusal;
        QString type;
        if (!provider) {
            refusal = QStringLiteral("Plugin ne supporte pas IComInterfaceModelProvider");
        } else {
            type = provider->entryType();
            if (type.isEmpty())
                refusal = QStringLiteral("entryType() vide");
        }
        if (!refusal.isEmpty()) {
            reportLoadFailure(path, refusal);
            // Deleting a QPluginLoader does not unload its library, so a refused plug-in has to be
            // unloaded explicitly first.
            loader->unload();
            delete loader;
            continue;
        }
        if (providers.contains(type)) {
            qWarning() << "[DeviceManager] Type déjà fourni:" << type << "— on ignore" << path;
            loader->unload();
            delete loader;
            continue;
        }

        ProviderEntry entry;
        entry.path = path;
        entry.loader = loader;
        entry.provider = provider;
        providers.insert(type, entry);
        connect(provider, &IComInterfaceModelProvider::servicesChanged, this, &DeviceManager::onServicesChanged);
        // The signal does not say which type it belongs to, so the lambda carries the registry key
        // along.
        connect(provider, &IComInterfaceModelProvider::selectedInterfacesChanged, this,
                [this, type](const QList<IComInterface *> &ifaces, const QJsonArray &info) {
                    onProviderSelectedInterfaces(type, ifaces, info);
                });
        registered = true;
        Q_EMIT pluginLoaded(path, type);
    }

    if (registered)
        Q_EMIT typesChanged();
    onServicesChanged();
    return registered;
}

void DeviceManager::unloadAll()
{
    // Sent while the registry is still filled, so receivers can let go of plug-in objects before
    // the code behind them disappears.
    if (!providers.isEmpty())
        Q_EMIT pluginsAboutToUnload();
    // Unloading may run plug-in code that calls back into the manager: work on
    // a detached copy so those calls see an empty registry.
    const QHash<QString, ProviderEntry> entries = std::exchange(providers, {});
    for (const ProviderEntry &entry : entries) {
        if (!entry.loader)
            continue;
        // The loader is deleted even when unloading fails; the library may then stay in memory.
        if (!entry.loader->unload())
            qWarning() << "[DeviceManager] échec unload:" << entry.path << entry.loader->errorString();
        delete entry.loader;
    }
    Q_EMIT typesChanged();
}

IComInterfaceModelProvider *DeviceManager::providerOf(const QString &type) const
{
    const auto it = providers.constFind(type);
    return it == providers.constEnd() ? nullptr : it->provider;
}

QStringList DeviceManager::types()
{
    QMutexLocker registry(&registryLock);
    QStringList keys = providers.keys();
    // QHash returns its keys in no particular order, so they are sorted to give callers a steady
    // list.
    std::sort(keys.begin(), keys.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return keys;
}

QObject *DeviceManager::model(const QString &type)
{
    QMutexLocker registry(&registryLock);
    IComInterfaceModelProvider *provider = providerOf(type);
    if (!provider)
        return nullptr;
    QObject *model = provider->createModel(m_context, provider);
    if (model)
        applyContext(model, m_context);
    return model;
}

QStyledItemDelegate *DeviceManager::delegate(const QString &type)
{
    QMutexLocker registry(&registryLock);
    IComInterfaceModelProvider *provider = providerOf(type);
    return provider ? provider->createDelegate(provider) : nullptr;
}

QWidget *DeviceManager::configurationWindow(const QString &type, QWidget *parent)
{
    QMutexLocker registry(&registryLock);
    IComInterfaceModelProvider *provider = providerOf(type);
    return provider ? provider->createConfigurationWindow(parent) : nullptr;
}

QWidget *DeviceManager::tuningWidget(const QString &type, QWidget *parent)
{
    QMutexLocker registry(&registryLock);
    IComInterfaceModelProvider *provider = providerOf(type);
    return provider ? provider->createTuningWidget(parent) : nullptr;
}

QWidget *DeviceManager::controlWidget(const QString &type, QWidget *parent)
{
    QMutexLocker registry(&registryLock);
    IComInterfaceModelProvider *provider = providerOf(type);
    return provider ? provider->createControlWidget(parent) : nullptr;
}

QIcon DeviceManager::icon(const QString &type)
{
    QMutexLocker registry(&registryLock);
    IComInterfaceModelProvider *provider = providerOf(type);
    return provider ? provider->icon() : QIcon();
}

void DeviceManager::applyContext(QObject *model, const QString &context)
{
    if (!model)
        return;
    const QMetaObject *meta = model->metaObject();
    // Going through the meta-object spares the plug-ins a common model class. A model that does
    // not declare "context" is left alone, whereas setProperty() would add a dynamic property to
    // it.
    const int index = meta->indexOfProperty("context");
    if (index >= 0)
        meta->property(index).write(model, context);
}

void DeviceManager::onProviderSelectedInterfaces(QString type, const QList<IComInterface *> &ifaces,
                                                 const QJsonArray &info)
{
    const auto entryIt = providers.find(type);
    if (entryIt == providers.end())
        return;

    // Comparing sets makes order, duplicates and null pointers in the reported list irrelevant.
    // Interfaces destroyed since the last report are left out of the old set.
    QSet<IComInterface *> oldSet;
    for (const QPointer<IComInterface> &iface : std::as_const(entryIt->selected)) {
        if (iface)
            oldSet.insert(iface.data());
    }
    QSet<IComInterface *> newSet;
    for (IComInterface *iface : ifaces) {
        if (iface)
            newSet.insert(iface);
    }
    const bool selectionUnchanged = oldSet == newSet;

    // Has to happen before the new union is built below, which reads the stored selection of every
    // provider.
    entryIt->selected.clear();
    for (IComInterface *iface : std::as_const(newSet))
        entryIt->selected.append(iface);

    // The digest ignores time stamps, so a device that merely announces itself again does not
    // count as changed.
    const QByteArray digest = DeviceInfoDigest::digest(info);
    const bool infoChangedNow = digest != entryIt->infoDigest;

    // A member of the last union that has been destroyed since makes the union
    // differ, so the pages learn that it left.
    QSet<IComInterface *> oldUnion;
    bool unionLostMember = false;
    for (const QPointer<IComInterface> &iface : std::as_const(selected)) {
        if (iface)
            oldUnion.insert(iface.data());
        else
            unionLostMember = true;
    }
    QSet<IComInterface *> newUnion;
    // An interface stays in the union as long as one provider selects it. Say A has {1,2} and B
    // has {2,3}: if A drops 2, the union is still {1,2,3} and the engine hears nothing, though
    // ifaceChanged goes out for A. If A drops 1, the union shrinks to {2,3} and 1 is removed from
    // the engine.
    for (const ProviderEntry &entry : std::as_const(providers)) {
        for (const QPointer<IComInterface> &iface : entry.selected) {
            if (iface)
                newUnion.insert(iface.data());
        }
    }
    const bool unionChanged = unionLostMember || oldUnion != newUnion;

    // On this path the stored info keeps its earlier time stamps, since only those can differ.
    if (selectionUnchanged && !infoChangedNow && !unionChanged)
        return;

    ActionManager *engine = ActionManager::instance(QString(), nullptr);
    for (IComInterface *iface : std::as_const(oldUnion)) {
        if (!newUnion.contains(iface))
            engine->removeInterface(iface);
    }
    for (IComInterface *iface : std::as_const(newUnion)) {
        if (!oldUnion.contains(iface))
            engine->addInterface(iface);
    }

    if (!selectionUnchanged)
        Q_EMIT ifaceChanged(type, ifaces);

    // The receivers above may have reloaded the plug-ins: look the entry up again.
    const auto again = providers.find(type);
    // The type may be gone after a reload; then there is no entry to store the information in, but
    // the signals below still go out.
    if (again != providers.end()) {
        again->info = info;
        if (infoChangedNow)
            again->infoDigest = digest;
    }
    if (infoChangedNow)
        Q_EMIT infoChanged(type, info);

    if (unionChanged) {
        // Rebuilding the list also drops pointers that have become null, so a lost member is
        // reported once and not on every later call.
        selected.clear();
        QList<IComInterface *> unionList;
        for (IComInterface *iface : std::as_const(newUnion)) {
            selected.append(iface);
            unionList.append(iface);
        }
        Q_EMIT selectedInterfacesChanged(unionList);
    }

    onServicesChanged();
}

void DeviceManager::onServicesChanged()
{
    QJsonArray merged;
    // Iterating over a copy keeps the loops valid if a provider's code leads to a change of the
    // registry.
    const QHash<QString, ProviderEntry> entries = providers;
    for (const ProviderEntry &entry : entries) {
        if (!entry.provider)
            continue;
        const QJsonValue ref = entry.provider->services().value(QStringLiteral("ref"));
        // A provider may give "ref" as an array or as a single value: [1,2] from one and 3 from
        // another merge into a flat list of 1, 2 and 3. A missing or null "ref" adds nothing,
        // duplicates are kept, and the order between providers is not fixed.
        if (ref.isArray()) {
            for (const QJsonValue &element : ref.toArray())
                merged.append(element);
        } else if (!ref.isUndefined() && !ref.isNull()) {
            merged.append(ref);
        }
    }
    const QJsonObject services {{QStringLiteral("ref"), merged}};
    qDebug() << "oooooooooooooooooooooooooooiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiooo" << services;
    // A second pass, because the merged list is complete only after every provider has been asked.
    // Each provider also gets its own references back.
    for (const ProviderEntry &entry : entries) {
        if (entry.provider)
            entry.provider->setServices(services);
    }
}
