#pragma once

#include <administration/media/mediaservice.h>

#include <QIcon>
#include <QString>

// The media explorer's flat icons: one per kind of file, chosen by the name's
// last extension, all drawn in the explorer's text colour; and which files
// count as media for its "Type" column.
namespace ExplorerIcons {

inline const QString folderIcon = QStringLiteral(":/new/prefix1/ressources/medias/dossier.png");
inline const QString fileIcon = QStringLiteral(":/icons/file.svg");
inline const QString headerIcon = QStringLiteral(":/new/prefix1/ressources/medias/lecteur-multimedia.png");
// The colour of the explorer's toolbar text.
inline const QColor tint = QColor(184, 196, 204);

// The resource of a file's icon by its lower-case extension; the generic
// file icon for an unknown one.
QString iconPathForExtension(const QString &extension);
QIcon iconForEntry(const MediaService::Entry &entry);
bool isMediaFile(const MediaService::Entry &entry);
// The icon at RESOURCEPATH in the tint colour, made once per path for the
// whole process.
QIcon tintedIcon(const QString &resourcePath);

} // namespace ExplorerIcons
