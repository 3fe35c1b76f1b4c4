#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>

// What the load rows and the load timeline share: their translation context
// (that of the system tab that shows them) and the colours of the cores.
namespace LoadConstants {

inline constexpr char trContext[] = "SystemTabWidget";

inline QString translated(const char *text)
{
    return QCoreApplication::translate(trContext, text);
}

// Core i takes colour i mod 8.
inline QColor coreColor(int core)
{
    static const QList<QColor> palette {QColor(0x6E, 0xC8, 0xD7), QColor(0x7E, 0xE0, 0x81), QColor(0xFF, 0xB8, 0x6C),
                                        QColor(0xFF, 0x6B, 0x6B), QColor(0x5E, 0xEA, 0xD4), QColor(0xA3, 0xE6, 0x35),
                                        QColor(0xF5, 0x9E, 0x0B), QColor(0x60, 0xA5, 0xFA)};
    return palette.at(core % palette.size());
}

inline QString coreName(int core)
{
    return QCoreApplication::translate("SystemTabWidget", "CPU%1").arg(core);
}

} // namespace LoadConstants
