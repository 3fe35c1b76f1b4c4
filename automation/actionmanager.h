#pragma once

#include <icominterface.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// The process-wide no-code action engine. It watches the device interfaces
// that the host registers and runs the rules of their action profiles.
class ActionManager : public QObject
{
    Q_OBJECT

public:
    // Returns the live engine, creating it with profilePath and parent when
    // none is alive; a later call can change neither.
    static ActionManager *instance(const QString &profilePath = QString(), QObject *parent = nullptr);

    ActionManager(const QString &profilePath, const QList<IComInterface *> &interfaces, QObject *parent = nullptr);
    ~ActionManager() override;

    void addInterface(IComInterface *iface);
    void removeInterface(IComInterface *iface);

    QList<IComInterface *> interfaces() const { return m_interfaces; }

Q_SIGNALS:
    void ifaceChanged(QList<IComInterface *> interfaces);

private:
    QList<IComInterface *> m_interfaces;

    static QPointer<ActionManager> s_instance;
};
