#pragma once

#include "bitdescription.h"
#include "bitrangedescription.h"

#include <QList>
#include <QString>
#include <QVariant>

// One typed item of a bloc, laid out at a byte offset, with its current value.
struct ItemDescription
{
    // Position in the encoded bloc counted from its length byte.
    quint32 offset = 0;
    bool offsetIsNPlus = false;
    qint32 offsetNValue = 0;
    // Canonical type name, or an unknown type text kept as written.
    QString type;
    // raw wire value x scaling = physical value
    double scaling = 1.0;
    QString name;
    QString description;
    QString unit;
    // Descriptive only: never enforced.
    double minValue = -1e9;
    double maxValue = 1e9;
    bool isBitField = false;
    bool isString = false;
    bool isDynamicArray = false;
    QString elementType;
    QList<BitDescription> bitsSingle;
    QList<BitRangeDescription> bitsRange;
    QVariant value;
};
