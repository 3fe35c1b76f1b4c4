/*
 * Fills the designer's three tree widgets from the records that DesignerSources collects. Each
 * fill clears its tree first, so it can be repeated, and item pointers kept from before become
 * invalid. The items carry ids and list positions in their data roles, so a selection has meaning
 * only together with the list the tree was filled from.
 */
#include "designersourcetrees.h"

#include <QHash>
#include <QTreeWidget>

namespace {

// Stores data[i] on column 0 at Qt::UserRole + i, so the order of the list fixes the role of each
// value. The parent item owns the new one.
QTreeWidgetItem *child(QTreeWidgetItem *parent, const QString &text, const QString &level, const QVariantList &data)
{
    auto *item = new QTreeWidgetItem(parent, {text, level});
    for (int i = 0; i < data.size(); ++i)
        item->setData(0, Qt::UserRole + i, data.at(i));
    return item;
}

} // namespace

void DesignerSourceTrees::fillDeviceTree(QTreeWidget *tree, const QList<DesignerSourceInterface> &interfaces)
{
    tree->clear();
    for (int index = 0; index < interfaces.size(); ++index) {
        const DesignerSourceInterface &source = interfaces.at(index);
        auto *top = new QTreeWidgetItem(
            tree, {QStringLiteral("Iface %1  (type=%2)").arg(index).arg(source.typeName), QStringLiteral("interface")});
        for (const DesignerSourceDevice &device : source.devices) {
            // The empty QVariant holds the packet's place, so the type name sits at Qt::UserRole +
            // 3 on device, packet and key items alike.
            QTreeWidgetItem *deviceItem = child(top, QStringLiteral("device_%1").arg(device.id),
                                                QStringLiteral("device"),
                                                {index, device.id, QVariant(), source.typeName});
            for (const DesignerSourcePacket &packet : device.packets) {
                QTreeWidgetItem *packetItem = child(
                    deviceItem, QStringLiteral("%1 (id=%2)").arg(packet.name).arg(packet.id), QStringLiteral("packet"),
                    {index, device.id, packet.id, source.typeName});
                for (const QString &key : packet.propertyNames)
                    child(packetItem, key, QStringLiteral("key"), {index, device.id, packet.id, source.typeName, key});
            }
        }
    }
    tree->expandAll();
}

void DesignerSourceTrees::fillObjectsTree(QTreeWidget *tree, const QList<DesignerWidgetEntry> &widgets)
{
    tree->clear();
    QHash<QString, QTreeWidgetItem *> classItems;
    for (int index = 0; index < widgets.size(); ++index) {
        const DesignerWidgetEntry &entry = widgets.at(index);
        // A reference to the pointer inside the hash: operator[] inserts a null pointer for a
        // class not met before, and the assignment below stores the new item there. It must not be
        // used after the next insertion, which may move the entries.
        QTreeWidgetItem *&classItem = classItems[entry.className];
        if (!classItem) {
            classItem = new QTreeWidgetItem(tree, {entry.className});
            classItem->setFirstColumnSpanned(true);
        }
        auto *item = new QTreeWidgetItem(classItem, {entry.objectName, entry.className});
        // The entry's place in the scan rather than a bare pointer: the
        // widget may be gone by the time the item is selected.
        item->setData(0, Qt::UserRole, index);
    }
    tree->expandAll();
}

void DesignerSourceTrees::fillSignalsTree(QTreeWidget *tree, const QObject *object)
{
    tree->clear();
    // A null object yields no signals, which leaves the tree empty.
    for (const DesignerSignal &signal : DesignerSources::signalsOf(object))
        new QTreeWidgetItem(tree, {signal.spyName, signal.signature});
    tree->expandAll();
}
