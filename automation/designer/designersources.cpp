/*
 * Collects what can trigger a workflow. For devices, scanInterfaces asks each living interface to
 * describe itself, and describe and readDevice turn that JSON into plain records. For widgets,
 * scanWidgets lists the named ones and signalsOf reads an object's signals from its meta-object.
 * The results are snapshots that do not follow later changes.
 */
#include "designersources.h"

#include <automation/actionvalues.h>
#include <automation/profilejson.h>

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>

#include <algorithm>

QList<DesignerSourceInterface> DesignerSources::scanInterfaces(const QList<QPointer<IComInterface>> &interfaces)
{
    QList<DesignerSourceInterface> sources;
    for (const QPointer<IComInterface> &iface : interfaces) {
        // A skipped interface leaves no gap, so a position in the result can differ from the
        // position in `interfaces`.
        if (iface)
            sources.append(describe(iface));
    }
    return sources;
}

DesignerSourceInterface DesignerSources::describe(IComInterface *iface)
{
    DesignerSourceInterface source;
    source.typeName = ActionValues::deviceTypeName(iface->deviceType());

    // An interface whose text is not a JSON object is still listed, with its type name and no
    // devices. `iface` must not be null here; scanInterfaces checks that beforehand.
    const QJsonDocument document = QJsonDocument::fromJson(iface->getAllDeviceInfoAsJson().toUtf8());
    if (!document.isObject())
        return source;
    // QJsonObject walks its members in ascending key order, so "device_10"
    // comes before "device_2".
    const QJsonObject description = document.object();
    for (auto it = description.begin(); it != description.end(); ++it) {
        if (!it.key().startsWith(QStringLiteral("device_")))
            continue;
        const DesignerSourceDevice device = readDevice(it.value().toObject());
        // readDevice gives -1 when the id is missing or not a whole number, and such a device is
        // left out.
        if (device.id >= 0)
            source.devices.append(device);
    }
    return source;
}

DesignerSourceDevice DesignerSources::readDevice(const QJsonObject &object)
{
    DesignerSourceDevice device;
    device.id = object.value(QStringLiteral("id")).toInt(-1);
    // Every member except "id" counts as a packet named by its key. One that is not an object
    // still gives a packet, with id -1 and no properties.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QStringLiteral("id"))
            continue;
        const QJsonObject packetObject = it.value().toObject();
        DesignerSourcePacket packet;
        packet.id = packetObject.value(QStringLiteral("id")).toInt(-1);
        packet.name = it.key();
        const QJsonArray properties = packetObject.value(QStringLiteral("propertyNames")).toArray();
        for (const QJsonValue &property : properties) {
            const QString name = ProfileJson::textOf(property.toObject().value(QStringLiteral("name")));
            if (!name.isEmpty())
                packet.propertyNames.append(name);
        }
        device.packets.append(packet);
    }
    return device;
}

QList<DesignerWidgetEntry> DesignerSources::scanWidgets(const QWidget *own)
{
    QList<DesignerWidgetEntry> entries;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (!widget->objectName().isEmpty() && !(own && own->isAncestorOf(widget)))
            entries.append({widget->objectName(), QString::fromLatin1(widget->metaObject()->className()), widget});
    }
    // std::sort does not keep the order of equal elements, so widgets whose names differ only in
    // case, or not at all, may come in either order.
    std::sort(entries.begin(), entries.end(), [](const DesignerWidgetEntry &a, const DesignerWidgetEntry &b) {
        return a.objectName.toLower() < b.objectName.toLower();
    });
    return entries;
}

QList<DesignerSignal> DesignerSources::signalsOf(const QObject *object)
{
    QList<DesignerSignal> result;
    if (!object)
        return result;
    const QMetaObject *meta = object->metaObject();
    // Counting from 0 rather than from methodOffset() is what brings in the inherited signals.
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        const QByteArray signature = method.methodSignature();
        // The leading 2 is what Qt's SIGNAL() macro puts before a signature. A signal with a
        // default argument appears once per form, as with "2clicked(bool)" and "2clicked()".
        result.append({QLatin1Char('2') + QString::fromLatin1(QMetaObject::normalizedSignature(signature)),
                       QString::fromLatin1(signature)});
    }
    return result;
}
