#pragma once

#include <QString>
#include <QStringList>

// One stored offline zone of the zone list; its ring lives beside it, at the
// same index of the list's rings.
struct ZoneRecord
{
    QString id;
    QString name;
    int maxZoom = 18;
    int mapId = 0;
    int diskSize = 0;
    QString mapName;
    QStringList filesList;
    bool hasElevation = false;
};
