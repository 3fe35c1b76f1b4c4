#pragma once

#include <QString>

// One named single bit of a bit-field item.
struct BitDescription
{
    quint32 num = 0;
    QString name;
    QString description;
};
