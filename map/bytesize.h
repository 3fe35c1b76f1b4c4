#pragma once

#include <QCoreApplication>
#include <QString>

// A byte count as the map pages show it: "o", "Ko", "Mo" or "Go" in French,
// translated for the other languages ("B", "KB", ... in English), with
// C-locale numbers.
class ByteSize
{
    Q_DECLARE_TR_FUNCTIONS(ByteSize)

public:
    static QString text(qint64 bytes);
};
