#pragma once

#include <QLatin1String>
#include <QString>

// The icons the program's resources share with both plug-ins, which find them
// in the program's resources at run time: one folder, named once.
namespace SharedIcons {

inline constexpr char folder[] = ":/new_icons/Ressources/new_icons/";

// The icon `file` of the folder ("warning.png").
inline QString path(QLatin1String file)
{
    return QString::fromLatin1(folder) + file;
}

} // namespace SharedIcons
