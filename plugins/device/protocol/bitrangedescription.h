#pragma once

#include <QString>

// A named run of bits of a bit-field item, first and last included.
struct BitRangeDescription
{
    qint32 first = 0;
    qint32 last = 0;
    QString name;
    QString description;
};
