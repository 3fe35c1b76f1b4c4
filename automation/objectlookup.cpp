#include "objectlookup.h"

#include <QObject>

namespace ObjectLookup {

QObject *findDescendant(const QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    // A parent that is deleting its children has already cleared the slots of
    // those it deleted: skip them.
    const QObjectList children = root->children();
    for (QObject *child : children) {
        if (child && child->objectName() == name)
            return child;
    }
    for (QObject *child : children) {
        if (QObject *found = findDescendant(child, name))
            return found;
    }
    return nullptr;
}

QObject *findAncestor(QObject *object, const QString &name)
{
    QObject *topmost = nullptr;
    QObject *highestNamed = nullptr;
    for (QObject *ancestor = object->parent(); ancestor; ancestor = ancestor->parent()) {
        topmost = ancestor;
        if (ancestor->objectName() == name)
            highestNamed = ancestor;
    }
    if (highestNamed)
        return highestNamed;
    if (topmost)
        return topmost;
    return object;
}

} // namespace ObjectLookup
