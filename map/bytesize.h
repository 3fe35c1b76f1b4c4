#pragma once

#include <QCoreApplication>
#include <QString>

// A byte count as the map pages show it: "o", "Ko", "Mo" or "Go" in French,
// translated for the other languages ("B", "KB", ... in English).
class ByteSize
{
    Q_DECLARE_TR_FUNCTIONS(ByteSize)

public:
    // C-locale numbers: bytes whole, Ko and Mo with 1 decimal, Go with 2.
    static QString text(qint64 bytes);
    // System-locale numbers, 2 decimals below 10 units and 1 from there on.
    static QString localeText(qint64 bytes);
};
