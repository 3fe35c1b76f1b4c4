#pragma once

#include "itemdescription.h"

#include <QList>
#include <QString>

// One bloc (message) of a device class. Both sizes count the class and id
// bytes and the item bytes, not the length byte that precedes them on the wire.
struct BlocDescription
{
    QString name;
    QString description;
    quint8 classCode = 0;
    quint8 id = 0;
    bool variableSize = false;
    // Variable-size bloc: 2 + the sizes of its fixed items; otherwise 0.
    quint32 minSize = 0;
    // Fixed-size bloc: 2 + the sizes of its items; otherwise 0.
    quint32 fixedSize = 0;
    QList<ItemDescription> items;
};
