#pragma once

#include "designersources.h"

class QTreeWidget;

// The designer's source trees filled from the scans. Key items of the device
// tree carry what a bridge needs on column 0: interface index, device id,
// packet id, type name and key, at Qt::UserRole to Qt::UserRole + 4.
class DesignerSourceTrees
{
public:
    static void fillDeviceTree(QTreeWidget *tree, const QList<DesignerSourceInterface> &interfaces);
    // Class items in the order of their first widget, widgets in name order;
    // a widget item holds its index in `widgets` at Qt::UserRole.
    static void fillObjectsTree(QTreeWidget *tree, const QList<DesignerWidgetEntry> &widgets);
    static void fillSignalsTree(QTreeWidget *tree, const QObject *object);
};
