#pragma once

#include <interfaces/icominterface.h>
#include <interfaces/icominterfacemodelprovider.h>

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

class QPluginLoader;
class QStyledItemDelegate;
class QWidget;

// The host of the device plug-ins: loads them, keeps one provider per entry
// type, hands their models, delegates, windows and widgets to the pages,
// passes the current context (the logged-in operator) to their models and
// turns their selection announcements into the action engine's device set.
//
// Receivers of its signals may call it again on the same thread while it
// still holds its locks (the main window does, from selectedInterfacesChanged):
// both locks are recursive for that reason.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)

public:
    static DeviceManager *instance(const QString &context = QString(), QObject *parent = nullptr);
    static void destroyInstance();

    // Where the program looks for its device plug-ins: "plugins/DeviceInterface"
    // beside the program, else beside its parent folder. Never the current
    // directory: a library dropped where the program is started must not run.
    static QString pluginFolder();

    ~DeviceManager() override;

    QString context() const;
    void setContext(const QString &context);

    bool loadPlugins(const QString &folder);
    void unloadAll();

    QStringList types();
    QObject *model(const QString &type);
    QStyledItemDelegate *delegate(const QString &type);
    QWidget *configurationWindow(const QString &type, QWidget *parent);
    QWidget *tuningWidget(const QString &type, QWidget *parent);
    QWidget *controlWidget(const QString &type, QWidget *parent);
    QIcon icon(const QString &type);

    static void applyContext(QObject *model, const QString &context);

Q_SIGNALS:
    void pluginLoaded(QString path, QString type);
    void pluginLoadFailed(QString path, QString error);
    void typesChanged();
    void contextChanged();
    void selectedInterfacesChanged(QList<IComInterface *> selectedIfaces);
    void ifaceChanged(QString type, QList<IComInterface *> ifaces);
    void infoChanged(QString type, QJsonArray infos);
    // Emitted before the plug-ins' code goes away (destruction, reload):
    // pages drop every widget and object a plug-in made for them. Declared
    // last so that the signals above keep their fixed meta-object numbers.
    void pluginsAboutToUnload();

public Q_SLOTS:
    void onProviderSelectedInterfaces(QString type, const QList<IComInterface *> &ifaces, const QJsonArray &info);
    void onServicesChanged();

private:
    struct ProviderEntry
    {
        QString path;
        QPluginLoader *loader = nullptr;
        IComInterfaceModelProvider *provider = nullptr;
        QList<QPointer<IComInterface>> selected;
        QJsonArray info;
        QByteArray infoDigest;
    };

    DeviceManager(const QString &context, QObject *parent);

    IComInterfaceModelProvider *providerOf(const QString &type) const;
    void reportLoadFailure(const QString &path, const QString &reason);

    // The union of all types' selections as last emitted; guarded, so that a
    // destroyed interface reads as null and is never confused with a new one.
    QList<QPointer<IComInterface>> selected;
    QString m_context;
    QHash<QString, ProviderEntry> providers;
    QRecursiveMutex registryLock;
};
