#pragma once

#include <device/discovery/ssdpdevice.h>
#include <device/link/devicelinker.h>

#include <QIcon>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

// One payload of the device list: what discovery says of it now (the live
// device, gone when discovery no longer lists it), what was saved of it (the
// information record and the operator's stored entry) and its device link
// once it was first connected. The link is a child of the model; the row
// only watches it, as everything else that holds it does.
struct DeviceRow
{
    QPointer<SsdpDevice> device;
    QJsonObject info;
    QJsonObject stored;
    QStringList videoInterfaces;
    QIcon image;
    QString product;
    bool udpBindOk = true;
    QString udpBindError;
    bool reselectOnBind = false;
    QPointer<DeviceLinker> linker;
    // The endpoint the link was last started on; empty while it has none.
    QString linkedEndpoint;

    bool isSelected() const { return stored.value(QLatin1String("selected")).toBool(); }
    // The operator selected, named or pictured the row (a product is known
    // only once a link ran): a row only discovery made is none of these.
    bool isOperatorsChoice() const;
    // The live device's address, else the saved one.
    QString address() const;
    // The operator's name, else the live device's, else the saved one.
    QString displayName() const;
    // The live device's record (or the saved one) with the stored entry as
    // its "kv" member, as the file and the json role carry it.
    QJsonObject entry() const;
    // "MODEL-TYPE", or whichever of the two is known; empty when neither is.
    QString modelString() const;
    // The embedded picture of the payload's model type; empty without a type.
    QString modelTypePicture() const;
    // Whether the operator may select the row now.
    bool isReachable() const;
};
