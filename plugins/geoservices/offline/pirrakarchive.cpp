/*
 * Writes and reads zones with their tiles as one file: signature, 32-bit version, 32-bit manifest
 * length, compact JSON manifest, then the tile contents back to back. The file stores no offsets,
 * so a tile is found only by adding up the manifest's sizes, and both directions must go through
 * zones and tiles in the same order. Writing builds the whole file in memory before handing it to
 * AtomicFile. Reading gives the caller its zones only once the entire archive has been decoded.
 */
#include "pirrakarchive.h"

#include "offlinezonerecord.h"

#include <support/atomicfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

const QByteArray magic = QByteArrayLiteral("PRRKZON2");
constexpr qint32 formatVersion = 2;
// What one buffer holds; a declared size at or past it cannot be read.
constexpr qint64 largestBlock = std::numeric_limits<qint32>::max();

QString tr(const char *text)
{
    return QCoreApplication::translate("PirrakArchive", text);
}

// The result is always false, so a caller can report and leave in one statement; ERROR may be
// null.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// The byte order is fixed whatever the machine: 2 is stored as 02 00 00 00. All four bytes are
// overwritten, so the buffer needs no clearing.
QByteArray littleEndian32(qint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QJsonObject zoneObject(const PirrakZoneEntry &zone)
{
    QJsonObject object {{QStringLiteral("name"), zone.name},
                        {QStringLiteral("maxZoom"), zone.maxZoom},
                        {QStringLiteral("mapId"), zone.mapId},
                        {QStringLiteral("diskSize"), zone.diskSize},
                        {QStringLiteral("ring"), ringToJson(zone.ring)}};
    // A blank map name leaves the key out, and the reader then looks for "mapName".
    const QString map = zone.mapName.trimmed().toLower();
    if (!map.isEmpty())
        object.insert(QStringLiteral("map"), map);
    // The size written is that of the data itself and the order is that of the zone's list; the
    // reader cuts the payload by these two alone.
    QJsonArray tiles;
    for (const PirrakTileEntry &tile : zone.tiles)
        tiles.append(
            QJsonObject {{QStringLiteral("name"), tile.name}, {QStringLiteral("size"), double(tile.data.size())}});
    object.insert(QStringLiteral("tiles"), tiles);
    return object;
}

// Reads exactly COUNT bytes, COUNT having been checked against what is left.
bool readBlock(QFile &file, qint64 count, QByteArray *bytes)
{
    // The test against what is left comes before the read, so a declared size of 5000 with 100
    // bytes remaining fails without a buffer being made for it.
    if (count < 0 || count >= largestBlock || count > file.size() - file.pos())
        return false;
    *bytes = file.read(count);
    return bytes->size() == count;
}

// A file that ends early gives 0: as a version it is refused, and as a manifest length it leads to
// an empty manifest, refused as well.
qint32 readInt32(QFile &file)
{
    const QByteArray bytes = file.read(4);
    if (bytes.size() < 4)
        return 0;
    return qFromLittleEndian<qint32>(bytes.constData());
}

} // namespace

bool writePirrakArchive(const QList<PirrakZoneEntry> &zones, const QString &filePath, QString *error)
{
    if (zones.isEmpty())
        return fail(error, tr("Archive vide"));
    QJsonArray kept;
    // Pointers into the caller's zones, which spare a copy of each tile; they hold only while
    // ZONES is left unchanged.
    QList<const QByteArray *> payloads;
    for (const PirrakZoneEntry &zone : zones) {
        // A zone with fewer than four ring elements is left out of both the manifest and the
        // payloads, which keeps the two in step. It is an error only when no zone remains.
        if (zone.ring.size() < 4)
            continue;
        kept.append(zoneObject(zone));
        for (const PirrakTileEntry &tile : zone.tiles)
            payloads.append(&tile.data);
    }
    if (kept.isEmpty())
        return fail(error, tr("Aucune zone valide"));

    const QJsonObject manifest {{QStringLiteral("format"), QStringLiteral("orvanta.pirrak")},
                                {QStringLiteral("version"), formatVersion},
                                {QStringLiteral("zones"), kept}};
    const QByteArray manifestBytes = QJsonDocument(manifest).toJson(QJsonDocument::Compact);
    // The length field is 32 bits and read back as a signed size.
    if (manifestBytes.size() >= largestBlock)
        return fail(error, tr("Échec d'écriture de %1").arg(filePath));

    const QFileInfo target(filePath);
    const QFileInfo folder(target.absolutePath());
    if (filePath.trimmed().isEmpty() || target.isDir() || !folder.isDir() || !folder.isWritable())
        return fail(error, tr("Impossible d'ouvrir %1").arg(filePath));

    // The 16 bytes of signature, version and length come first, so with a manifest of 200 bytes
    // the first tile starts at offset 216. The size check above is what makes the cast to 32 bits
    // exact.
    QByteArray bytes = magic + littleEndian32(formatVersion) + littleEndian32(qint32(manifestBytes.size()))
                       + manifestBytes;
    for (const QByteArray *payload : std::as_const(payloads))
        bytes.append(*payload);
    QString reason;
    if (!AtomicFile::write(filePath, bytes, &reason))
        return fail(error, tr("Échec d'écriture de %1").arg(filePath));
    return true;
}

bool readPirrakArchive(const QString &filePath, QList<PirrakZoneEntry> *zones, QString *error)
{
    if (!zones)
        return fail(error, tr("Paramètres invalides"));
    // Cleared before anything is read, so every failure below leaves the caller with an empty
    // list.
    zones->clear();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, tr("Impossible de lire %1").arg(filePath));
    if (file.read(magic.size()) != magic)
        return fail(error, tr("Signature Pirrak invalide"));
    const qint32 version = readInt32(file);
    if (version != formatVersion)
        return fail(error, tr("Version Pirrak incompatible (%1)").arg(version));
    // Read as unsigned, a length with its top bit set becomes a very large number that readBlock
    // refuses, not a negative one that would skip the read.
    const quint32 manifestLength = quint32(readInt32(file));
    QByteArray manifestBytes;
    if (manifestLength > 0 && !readBlock(file, manifestLength, &manifestBytes))
        return fail(error, tr("Manifest tronqué"));
    const QJsonDocument manifest = QJsonDocument::fromJson(manifestBytes);
    if (!manifest.isObject())
        return fail(error, tr("Manifest JSON invalide"));

    // Zones gather here first, so a tile that cannot be read halfway does not leave the caller
    // with part of an archive.
    QList<PirrakZoneEntry> decoded;
    const QJsonArray zoneArray = manifest.object().value(QStringLiteral("zones")).toArray();
    for (const QJsonValue &zoneValue : zoneArray) {
        const QJsonObject object = zoneValue.toObject();
        PirrakZoneEntry zone;
        zone.name = object.value(QStringLiteral("name")).toString();
        // A fraction, a string or a value outside the 32-bit range reads as 0 in these three
        // fields without failing the archive.
        zone.maxZoom = jsonToWholeInt(object.value(QStringLiteral("maxZoom")));
        zone.mapId = jsonToWholeInt(object.value(QStringLiteral("mapId")));
        zone.diskSize = jsonToWholeInt(object.value(QStringLiteral("diskSize")));
        zone.mapName = object.value(QStringLiteral("map")).toString();
        if (zone.mapName.isEmpty())
            zone.mapName = object.value(QStringLiteral("mapName")).toString();
        zone.ring = ringFromJson(object.value(QStringLiteral("ring")).toArray());
        const QJsonArray tileArray = object.value(QStringLiteral("tiles")).toArray();
        for (const QJsonValue &tileValue : tileArray) {
            const QJsonObject tileObject = tileValue.toObject();
            PirrakTileEntry tile;
            tile.name = tileObject.value(QStringLiteral("name")).toString();
            // A fraction is cut off: 12.9 reads 12 bytes. A missing, zero or negative size reads
            // nothing and leaves the file position alone, and the tile is kept without data.
            const double declared = std::trunc(tileObject.value(QStringLiteral("size")).toDouble());
            if (declared > 0) {
                // A size past what a buffer holds reads as the largest one, so
                // the message still names a size at least that large.
                const qint64 size = declared < double(largestBlock) ? qint64(declared) : largestBlock;
                // Each read starts where the previous tile ended, so after one failure the later
                // tiles could not be located and the whole archive is given up.
                if (!readBlock(file, size, &tile.data))
                    return fail(error,
                                tr("Impossible de lire un bloc de %1 octets").arg(QString::number(declared, 'f', 0)));
            }
            zone.tiles.append(tile);
        }
        decoded.append(zone);
    }
    *zones = decoded;
    // Bytes after the last declared tile are not looked at and do not make the reading fail.
    return true;
}
