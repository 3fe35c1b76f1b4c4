#pragma once

#include "offlinezonerecord.h"
#include "pirrakarchive.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Turns the zones of a read archive into new offline zones and their tiles
// into tile files. An archive is outside input: the tiles are all checked
// before the first one is written, and they are written all or none, so an
// archive naming a place outside the tiles root, or a disk that fills up on
// the way, leaves the store as it was.
class ZoneArchiveImport
{
public:
    // FALLBACK_MAP serves zones and tiles that name no map.
    explicit ZoneArchiveImport(const QString &fallbackMap);

    // Decides the new zones and the tiles to write. False, with the reason,
    // for an archive that would write outside the tiles root.
    bool prepare(const QList<PirrakZoneEntry> &zones, QString *error);
    // Writes every kept tile; on a failure the files written so far are put
    // back as they were and ERROR says why.
    bool writeTiles(QString *error);
    // The zones to store, each with a new id.
    const QList<OfflineZoneRecord> &records() const { return m_records; }

private:
    struct TileWrite
    {
        QString path;
        QByteArray data;
    };
    struct Undo
    {
        QString path;
        bool existed = false;
        QByteArray previous;
    };

    bool prepareZone(const PirrakZoneEntry &entry, QString *error);
    void rollBack(const QList<Undo> &undo) const;

    QString m_fallbackMap;
    QString m_realRoot;
    QList<OfflineZoneRecord> m_records;
    QList<TileWrite> m_writes;
};
