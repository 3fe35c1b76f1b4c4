/*
 * Declares the abstract factory through which a device plug-in gives the host its model, delegate,
 * widgets, icon and services. The two signals carry the selection and the services to the host
 * when they change.
 */
#pragma once

#include "icominterface.h"
#include "interfaces_global.h"

#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QStyledItemDelegate;
class QWidget;

// qobject_cast finds the interface by this string, so a plug-in built with another one is not
// recognised.
#define IComInterfaceModelProvider_iid "fr.talvek.IComInterfaceModelProvider/1.0"

// The root object of a device plug-in. Everything the plug-in adds to the
// operator's screens is created here and handed to the host.
class INTERFACES_EXPORT IComInterfaceModelProvider : public QObject
{
    Q_OBJECT

public:
    explicit IComInterfaceModelProvider(QObject *parent = nullptr);
    ~IComInterfaceModelProvider() override;

    // Adding, removing or reordering these virtual functions changes the table layout, so plug-ins
    // and host must be built against the same declaration.
    virtual QString vendorName() = 0;
    virtual QString entryType() = 0;
    virtual QObject *createModel(QString context, QObject *parent) = 0;
    virtual QStyledItemDelegate *createDelegate(QObject *parent) = 0;
    // Both arguments are references for the provider to write its answer into; the signal below
    // carries the same pair.
    virtual void selectedInterfaces(QList<IComInterface *> &selectedIfaces, QJsonArray &info) = 0;
    virtual QWidget *createConfigurationWindow(QWidget *parent) = 0;
    virtual QWidget *createTuningWidget(QWidget *parent) = 0;
    virtual QWidget *createControlWidget(QWidget *parent) = 0;
    virtual QJsonObject services() = 0;
    virtual void setServices(const QJsonObject &services) = 0;
    virtual QIcon icon() = 0;

Q_SIGNALS:
    void selectedInterfacesChanged(QList<IComInterface *> selectedIfaces, QJsonArray info);
    void servicesChanged(QJsonObject services);
};

Q_DECLARE_INTERFACE(IComInterfaceModelProvider, IComInterfaceModelProvider_iid)
