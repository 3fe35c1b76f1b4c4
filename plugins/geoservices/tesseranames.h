#pragma once

#include <QString>

// Names that several parts of the plug-in must spell the same way: the tables
// of the store, the terrain layer's map id and the table files' suffix.
namespace TesseraNames {

inline const QString mapsTable = QStringLiteral("maps");
inline const QString elevationMap = QStringLiteral("elevation");
inline const QString offlineZonesTable = QStringLiteral("offline_zones");
inline const QString tableFileSuffix = QStringLiteral(".json");

} // namespace TesseraNames
