#pragma once

#include <QString>

class QObject;

namespace ObjectLookup {

// The first descendant of root called name: root's children first, then
// their descendants, child by child (the order of QObject::findChild). Unlike
// findChild it copes with a root that is deleting its children, which is
// where the engine runs its close tasks when its parent is destroyed.
QObject *findDescendant(const QObject *root, const QString &name);

// The highest ancestor of object called name, else its topmost ancestor, else
// object itself. With an empty name this is the root under which the action
// engine looks object names up.
QObject *findAncestor(QObject *object, const QString &name);

} // namespace ObjectLookup
