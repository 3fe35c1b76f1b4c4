#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

// The ".pirrak" archive of offline zones: "PRRKZON2", the version 2 and the
// manifest's length as little-endian 32-bit integers, the manifest (compact
// JSON), then every tile's bytes back to back in manifest order. The codec
// knows nothing of the tile store; which zones and tiles travel is the
// export's and the import's business.

struct PirrakTileEntry
{
    QString name;
    // The tile file's bytes as stored, whatever the image format.
    QByteArray data;
};

struct PirrakZoneEntry
{
    QString name;
    int maxZoom = 0;
    // Reserved: written as 0, never read.
    int mapId = 0;
    // Bytes of the zone's payloads as the export counted them; informative.
    int diskSize = 0;
    QString mapName;
    // QGeoCoordinate values.
    QVariantList ring;
    QList<PirrakTileEntry> tiles;
};

// Writes ZONES to FILE_PATH, atomically: on failure an existing file is left
// as it was. Zones whose ring has fewer than 4 points are left out.
bool writePirrakArchive(const QList<PirrakZoneEntry> &zones, const QString &filePath, QString *error);

// Reads FILE_PATH into ZONES, emptied first and filled only on success. An
// archive is outside input: every declared length is checked against the
// bytes the file still holds before anything is allocated for it.
bool readPirrakArchive(const QString &filePath, QList<PirrakZoneEntry> *zones, QString *error);
