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

} // namespace ObjectLookup
