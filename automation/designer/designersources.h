#pragma once

#include <interfaces/icominterface.h>

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// What the designer offers as trigger sources: the named widgets of the
// running application with their signals, and the devices, packets and keys
// that each device interface describes about itself. Scans only read.

struct DesignerWidgetEntry
{
    QString objectName;
    QString className;
    QPointer<QWidget> widget;
};

struct DesignerSourcePacket
{
    // -1 when the description gives none.
    int id = -1;
    QString name;
    QStringList propertyNames;
};

struct DesignerSourceDevice
{
    int id = 0;
    QList<DesignerSourcePacket> packets;
};

struct DesignerSourceInterface
{
    QString typeName;
    QList<DesignerSourceDevice> devices;
};

// One signal of a widget: the form in which a profile names it ("2" and the
// normalized signature) and the signature as the meta-object gives it.
struct DesignerSignal
{
    QString spyName;
    QString signature;
};

class DesignerSources
{
public:
    // Interfaces destroyed meanwhile are skipped.
    static QList<DesignerSourceInterface> scanInterfaces(const QList<QPointer<IComInterface>> &interfaces);
    static DesignerSourceInterface describe(IComInterface *iface);
    // Every widget of the application with an object name, sorted by name
    // without regard to case. Widgets inside `own` (the designer itself) are
    // left out: Qt names some of its internal children ("qt_scrollarea_...").
    static QList<DesignerWidgetEntry> scanWidgets(const QWidget *own = nullptr);
    // Inherited signals included, in the meta-object's order.
    static QList<DesignerSignal> signalsOf(const QObject *object);

private:
    static DesignerSourceDevice readDevice(const QJsonObject &device);
};
