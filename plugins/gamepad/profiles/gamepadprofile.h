#pragma once

#include <QString>
#include <QUuid>

class QListWidgetItem;

// One profile of the library as it is held in memory, read from its folder's
// meta.json. The list entry belongs to the list; the record only points to it.
struct GamepadProfile
{
    QUuid id;
    QString name;
    QString folder;
    QString imagePath;
    QString overlayPath;
    QString deviceName;
    QListWidgetItem *listItem = nullptr;
};
