/*
 * Answers what a row shows and whether it may be selected, out of its live device, its saved
 * record and its stored entry. The text readings try their sources in order and take the first one
 * that is not empty, so a live device that has not told a value yet does not hide the saved one.
 * Nothing is cached: the QPointer turns null once the device is destroyed, and the next reading
 * falls back to the record.
 */
#include "devicerow.h"
#include "deviceinfo.h"

namespace {

QString infoText(const QJsonObject &info, const char *member)
{
    // A missing member, or one that is not a string, reads as empty, which is what sends the
    // callers on to their next source.
    return info.value(QLatin1String(member)).toString();
}

QString infoPropText(const QJsonObject &info, const char *member)
{
    return info.value(QLatin1String("deviceProp")).toObject().value(QLatin1String(member)).toString();
}

} // namespace

bool DeviceRow::isOperatorsChoice() const
{
    // A picture counts by the mere presence of its member, while a name or a product has to be
    // non-empty: a name the operator cleared stays in the entry as "" and no longer counts.
    return isSelected() || !stored.value(QLatin1String("nameOverride")).toString().isEmpty()
           || stored.contains(QLatin1String("imagePath"))
           || !stored.value(QLatin1String("product")).toString().isEmpty();
}

QString DeviceRow::address() const
{
    const QString live = device ? device->srcAddress().toString() : QString();
    return live.isEmpty() ? infoText(info, "srcAddress") : live;
}

QString DeviceRow::displayName() const
{
    const QString override = stored.value(QLatin1String("nameOverride")).toString();
    if (!override.isEmpty())
        return override;
    const QString live = device ? device->name() : QString();
    return live.isEmpty() ? infoText(info, "name") : live;
}

QJsonObject DeviceRow::entry() const
{
    // The "kv" member goes into a copy, so the row's own record stays without it.
    QJsonObject object = device ? DeviceInfo::deviceInfoObject(*device) : info;
    object.insert(QStringLiteral("kv"), stored);
    return object;
}

QString DeviceRow::modelString() const
{
    QString model;
    QString type;
    if (device) {
        model = device->boardModel();
        type = device->modelType();
        if (model.isEmpty())
            model = device->deviceProp().value(QLatin1String("model")).toString();
        if (type.isEmpty())
            type = device->deviceProp().value(QLatin1String("type")).toString();
    }
    // The record's pair is read only when the live device gave neither part. With one part known,
    // the other can still come from the saved deviceProp below.
    if (model.isEmpty() && type.isEmpty()) {
        model = infoText(info, "boardModel");
        type = infoText(info, "modelType");
    }
    if (model.isEmpty())
        model = infoPropText(info, "model");
    if (type.isEmpty())
        type = infoPropText(info, "type");
    // Model "A" with type "B" gives "A-B"; "A" alone gives "A", without the dash.
    if (!model.isEmpty() && !type.isEmpty())
        return QStringLiteral("%1-%2").arg(model, type);
    return model.isEmpty() ? type : model;
}

QString DeviceRow::modelTypePicture() const
{
    QString type;
    if (device) {
        type = device->modelType();
        if (type.isEmpty())
            type = device->deviceProp().value(QLatin1String("type")).toString();
    }
    if (type.isEmpty())
        type = infoText(info, "modelType");
    if (type.isEmpty())
        type = infoPropText(info, "type");
    // The path is built from the type alone; whether such a resource exists is not checked here.
    return type.isEmpty() ? QString() : QStringLiteral(":/icones/ressources/Ombrix%1.png").arg(type);
}

bool DeviceRow::isReachable() const
{
    if (!device)
        return DeviceInfo::isReachableFromInfo(info);
    // The address tests below apply only to a device that discovery reports as connected.
    if (!device->connected())
        return true;
    const QString interfaceAddress = device->interfaceAddress().toString();
    if (device->hostSameSubnet()) {
        // A payload answering from this host's own address is this host.
        const QString source = device->srcAddress().toString();
        return interfaceAddress.isEmpty() || source.isEmpty() || interfaceAddress != source;
    }
    // On another subnet, the row is reachable only while no interface address is set.
    return device->interfaceAddress().isNull();
}
