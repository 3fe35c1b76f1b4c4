// The ".pirrak" archive codec: its bytes, the messages of every refusal, and
// a reader that survives whatever a file holds.
#include <geoservices/offline/pirrakarchive.h>

#include <QFile>
#include <QGeoCoordinate>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Four corners and the first one again, which closes the ring: five points. They have no altitude,
// so the writer stores null for it.
QVariantList square()
{
    return {QVariant::fromValue(QGeoCoordinate(48.5, 2.0)), QVariant::fromValue(QGeoCoordinate(49.0, 2.0)),
            QVariant::fromValue(QGeoCoordinate(49.0, 2.5)), QVariant::fromValue(QGeoCoordinate(48.5, 2.5)),
            QVariant::fromValue(QGeoCoordinate(48.5, 2.0))};
}

// The blanks and the capital in the map name make its clean-up visible in the archive. The second
// tile is empty, so a block of length zero is covered wherever this zone is used.
PirrakZoneEntry sampleZone()
{
    PirrakZoneEntry zone;
    zone.name = QStringLiteral("z1");
    zone.maxZoom = 3;
    zone.diskSize = 3;
    zone.mapName = QStringLiteral(" Standard ");
    zone.ring = square();
    zone.tiles = {{QStringLiteral("a"), QByteArrayLiteral("abc")}, {QStringLiteral("b"), QByteArray()}};
    return zone;
}

// The byte order is fixed whatever the host's is. All four bytes are overwritten, so the
// uninitialized buffer does not leak into the result.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Lays out a file by hand: 8 bytes of signature, the version at offset 8, the manifest's length at
// 12, the manifest at 16 and the payload straight after it. The length is always the true one, so
// a test that needs a wrong length has to cut the result or put the pieces together itself.
QByteArray archive(const QByteArray &manifest, const QByteArray &payload = QByteArray(), quint32 version = 2)
{
    return QByteArrayLiteral("PRRKZON2") + le32(version) + le32(quint32(manifest.size())) + manifest + payload;
}

// The size goes in as raw JSON text, which lets a test pass a fraction, an exponent or a quoted
// string.
QByteArray oneTileManifest(const QByteArray &size)
{
    return QByteArrayLiteral("{\"zones\":[{\"name\":\"z\",\"tiles\":[{\"name\":\"t\",\"size\":") + size
           + QByteArrayLiteral("}]}]}");
}

} // namespace

class tst_PirrakArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheDocumentedBytes();
    void readsBackWhatItWrote();
    void writerRefusals();
    void readerRefusals_data();
    void readerRefusals();
    void tileSizes_data();
    void tileSizes();
    void mapNameFallback();
    void survivesMutatedArchives();

private:
    // Only builds a path; neither the file nor a missing folder is created.
    QString pathFor(const QString &name) const { return m_dir.filePath(name); }
    QString writeBytes(const QByteArray &bytes);

    // One folder for the whole run, deleted with its content when the test object goes. File names
    // therefore must not clash between tests.
    QTemporaryDir m_dir;
    // Number of the last file from writeBytes; writerRefusals uses it to find that file again.
    int m_files = 0;
};

// Returns an empty path if the file cannot be opened or fully written. The QFile is closed as it
// goes out of scope, so the bytes are on disk before the caller reads them.
QString tst_PirrakArchive::writeBytes(const QByteArray &bytes)
{
    const QString path = pathFor(QStringLiteral("in%1.pirrak").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void tst_PirrakArchive::writesTheDocumentedBytes()
{
    const QString path = pathFor(QStringLiteral("golden.pirrak"));
    QString error;
    QVERIFY(writePirrakArchive({sampleZone()}, path, &error));
    // The keys are in alphabetical order because QJsonObject sorts them, and 2.0 is written as 2.
    // Since the whole file is compared, a new key or another number format fails here. The empty
    // tile b is listed but adds no payload, so only "abc" follows.
    const QByteArray manifest = QByteArrayLiteral(
        "{\"format\":\"orvanta.pirrak\",\"version\":2,\"zones\":[{\"diskSize\":3,\"map\":\"standard\",\"mapId\":0,"
        "\"maxZoom\":3,\"name\":\"z1\",\"ring\":[[48.5,2,null],[49,2,null],[49,2.5,null],[48.5,2.5,null],"
        "[48.5,2,null]],\"tiles\":[{\"name\":\"a\",\"size\":3},{\"name\":\"b\",\"size\":0}]}]}");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), archive(manifest, QByteArrayLiteral("abc")));
}

// The two zones share a name and must both come back. The payload has no separators: the second
// zone's "abc" is found only if the reader moves on by exactly the sizes listed for the first.
// Both functions are called without an error string, which has to be allowed.
void tst_PirrakArchive::readsBackWhatItWrote()
{
    PirrakZoneEntry unnamed = sampleZone();
    unnamed.mapName.clear();
    unnamed.maxZoom = 12;
    const QString path = pathFor(QStringLiteral("back.pirrak"));
    QVERIFY(writePirrakArchive({sampleZone(), unnamed}, path, nullptr));
    // Bytes after the last payload are not the reader's business.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("trailing");
    file.close();

    QList<PirrakZoneEntry> zones;
    QVERIFY(readPirrakArchive(path, &zones, nullptr));
    QCOMPARE(zones.size(), 2);
    QCOMPARE(zones[0].name, QStringLiteral("z1"));
    QCOMPARE(zones[0].mapName, QStringLiteral("standard"));
    QCOMPARE(zones[0].maxZoom, 3);
    QCOMPARE(zones[0].diskSize, 3);
    QCOMPARE(zones[0].ring.size(), 5);
    QCOMPARE(zones[0].ring[2].value<QGeoCoordinate>(), QGeoCoordinate(49.0, 2.5, 0.0));
    QCOMPARE(zones[0].tiles.size(), 2);
    QCOMPARE(zones[0].tiles[0].data, QByteArrayLiteral("abc"));
    QVERIFY(zones[0].tiles[1].data.isEmpty());
    QCOMPARE(zones[1].mapName, QString());
    QCOMPARE(zones[1].maxZoom, 12);
    QCOMPARE(zones[1].tiles[0].data, QByteArrayLiteral("abc"));
}

// A refused write must leave an existing file as it was. The first two attempts aim at a target
// that already holds "old", and the check at the end reads it back.
void tst_PirrakArchive::writerRefusals()
{
    const QString target = pathFor(QStringLiteral("kept.pirrak"));
    QVERIFY(!writeBytes("old").isEmpty());
    // Valid only directly after writeBytes, since m_files names its latest file. QFile::copy does
    // not overwrite, so the target must not exist yet.
    QVERIFY(QFile::copy(pathFor(QStringLiteral("in%1.pirrak").arg(m_files)), target));

    QString error;
    QVERIFY(!writePirrakArchive({}, target, &error));
    QCOMPARE(error, QStringLiteral("Archive vide"));
    // Dropping two of the five points leaves three, too few for the writer. With no other zone in
    // the list, nothing is left to write.
    PirrakZoneEntry triangle = sampleZone();
    triangle.ring.removeLast();
    triangle.ring.removeLast();
    QVERIFY(!writePirrakArchive({triangle}, target, &error));
    QCOMPARE(error, QStringLiteral("Aucune zone valide"));
    // Missing folders are not created, and the message names the full path.
    const QString nowhere = pathFor(QStringLiteral("missing/folder/zones.pirrak"));
    QVERIFY(!writePirrakArchive({sampleZone()}, nowhere, &error));
    QCOMPARE(error, QStringLiteral("Impossible d'ouvrir %1").arg(nowhere));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArrayLiteral("old"));
}

void tst_PirrakArchive::readerRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray manifest = QByteArrayLiteral("{\"zones\":[]}");
    QTest::newRow("short magic") << QByteArrayLiteral("PRRKZON") << "Signature Pirrak invalide";
    QTest::newRow("wrong magic") << archive(manifest).replace(0, 1, "X") << "Signature Pirrak invalide";
    // The file ends before the version field, which then reads as 0 and is refused as a version.
    QTest::newRow("magic only") << QByteArrayLiteral("PRRKZON2") << "Version Pirrak incompatible (0)";
    QTest::newRow("version 3") << archive(manifest, {}, 3) << "Version Pirrak incompatible (3)";
    // One byte is missing at the end: the length says 12 and only 11 bytes follow.
    QTest::newRow("length past the end") << archive(manifest).chopped(1) << "Manifest tronqué";
    // As a signed 32-bit number this length would be -1 and pass a simple upper limit check.
    QTest::newRow("length 0xffffffff") << QByteArrayLiteral("PRRKZON2") + le32(2) + le32(0xffffffffu) + manifest
                                       << "Manifest tronqué";
    // A length of 0 passes the length check and is refused only as JSON.
    QTest::newRow("length 0") << archive(QByteArray()) << "Manifest JSON invalide";
    QTest::newRow("array manifest") << archive("[]") << "Manifest JSON invalide";
    QTest::newRow("broken json") << archive("{\"zones\":") << "Manifest JSON invalide";
    QTest::newRow("truncated payload") << archive(oneTileManifest("100"), QByteArray(40, 'p'))
                                       << "Impossible de lire un bloc de 100 octets";
    // One more than an int can hold; the message must show the size as stored, not a negative
    // number.
    QTest::newRow("2^31 bytes") << archive(oneTileManifest("2147483648"), QByteArray(40, 'p'))
                                << "Impossible de lire un bloc de 2147483648 octets";
    QTest::newRow("2^31 - 1 bytes") << archive(oneTileManifest("2147483647"), QByteArray(40, 'p'))
                                    << "Impossible de lire un bloc de 2147483647 octets";
    // No 64-bit integer holds this, so the size has to be compared and printed as a double,
    // written out in full without an exponent.
    QTest::newRow("1e300 bytes")
        << archive(oneTileManifest("1e300"), QByteArray(40, 'p'))
        << QStringLiteral("Impossible de lire un bloc de %1 octets").arg(QString::number(1e300, 'f', 0));
}

void tst_PirrakArchive::readerRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const QString path = writeBytes(bytes);
    // Starts with one zone so that the last check shows a refusal clearing what the list held
    // before.
    QList<PirrakZoneEntry> zones {sampleZone()};
    QString message;
    QVERIFY(!readPirrakArchive(path, &zones, &message));
    QCOMPARE(message, error);
    QVERIFY(zones.isEmpty());
}

// A fraction is cut, a negative size counts as 0, and text is not read as a number. None of these
// makes the reader refuse the file.
void tst_PirrakArchive::tileSizes_data()
{
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("2.9 reads 2") << QByteArrayLiteral("2.9") << QByteArrayLiteral("pa");
    QTest::newRow("-4 reads none") << QByteArrayLiteral("-4") << QByteArray();
    QTest::newRow("a string reads none") << QByteArrayLiteral("\"8\"") << QByteArray();
}

void tst_PirrakArchive::tileSizes()
{
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, data);
    QList<PirrakZoneEntry> zones;
    // The payload has 7 bytes, more than any row reads; the rest is ignored. The tile stays in the
    // list even when it gets no data.
    QVERIFY(readPirrakArchive(writeBytes(archive(oneTileManifest(size), "payload")), &zones, nullptr));
    QCOMPARE(zones.size(), 1);
    QCOMPARE(zones[0].tiles.size(), 1);
    QCOMPARE(zones[0].tiles[0].data, data);
}

// The "map" key wins unless it is missing or empty, and then "mapName" is used. The bare 7 is not
// skipped: it becomes an entry with no map name, which keeps the count at 4. The reader also
// accepts zones without a ring, which the writer demands.
void tst_PirrakArchive::mapNameFallback()
{
    const QByteArray manifest = QByteArrayLiteral(
        "{\"zones\":[{\"mapName\":\"osm\"},{\"map\":\"topo\",\"mapName\":\"osm\"},{\"map\":\"\",\"mapName\":\"osm\"},7]"
        "}");
    QList<PirrakZoneEntry> zones;
    QString error;
    // No file exists at this path, yet the message is about the arguments, so the null list is
    // checked before the file is opened.
    QVERIFY(!readPirrakArchive(pathFor("x"), nullptr, &error));
    QCOMPARE(error, QStringLiteral("Paramètres invalides"));
    QVERIFY(readPirrakArchive(writeBytes(archive(manifest)), &zones, &error));
    QCOMPARE(zones.size(), 4);
    QCOMPARE(zones[0].mapName, QStringLiteral("osm"));
    QCOMPARE(zones[1].mapName, QStringLiteral("topo"));
    QCOMPARE(zones[2].mapName, QStringLiteral("osm"));
    QCOMPARE(zones[3].mapName, QString());
}

// Bounded random mutation of a valid archive (flipped bytes, cut files,
// rewritten length fields): the reader answers yes or no, never crashes, and
// never returns more payload than the file holds. Run it under
// AddressSanitizer to see reads past a buffer.
void tst_PirrakArchive::survivesMutatedArchives()
{
    const QString source = pathFor(QStringLiteral("seed.pirrak"));
    PirrakZoneEntry zone = sampleZone();
    zone.tiles.append({QStringLiteral("c"), QByteArray(200, 'c')});
    QVERIFY(writePirrakArchive({zone, sampleZone()}, source, nullptr));
    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray seed = file.readAll();

    // The fixed seed gives the same mutants in every run, so a failing round can be repeated.
    QRandomGenerator random(20261218);
    const QString path = pathFor(QStringLiteral("mutant.pirrak"));
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = seed;
        // One to four edits, applied on top of each other.
        const int edits = 1 + random.bounded(4);
        for (int e = 0; e < edits; ++e) {
            switch (random.bounded(4)) {
            case 0:
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
                break;
            case 1:
                // Leaves between 0 and size - 1 bytes, so this edit can empty the array.
                bytes.truncate(random.bounded(int(bytes.size())));
                break;
            case 2:
                // Offset 12 is the manifest's length field, which takes four bytes, so at least 16
                // must be left.
                if (bytes.size() >= 16)
                    qToLittleEndian(random.generate(), bytes.data() + 12);
                break;
            default:
                // The search text is 6 characters long, so digit + 6 is the first character of the
                // first tile's size; diskSize does not match because of its capital. The 14
                // replacements include characters that break the JSON as well as ones that change
                // the number.
                if (const qsizetype digit = bytes.indexOf("size\":"); digit >= 0 && digit + 6 < bytes.size())
                    bytes[digit + 6] = "0123456789-.e\""[random.bounded(14)];
                break;
            }
            // The other edits pick a position below the size, which needs at least one byte. The
            // empty file is still written and read.
            if (bytes.isEmpty())
                break;
        }
        QFile out(path);
        // The same path serves every round, so it is truncated or the tail of a longer mutant
        // would remain.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();

        QList<PirrakZoneEntry> zones;
        QString error;
        if (readPirrakArchive(path, &zones, &error)) {
            qint64 payload = 0;
            for (const PirrakZoneEntry &entry : std::as_const(zones)) {
                for (const PirrakTileEntry &tile : entry.tiles)
                    payload += tile.data.size();
            }
            QVERIFY(payload <= bytes.size());
        } else {
            // Whatever the damage was, a refusal comes with a message and an empty list, never
            // with the zones read so far.
            QVERIFY(!error.isEmpty());
            QVERIFY(zones.isEmpty());
        }
    }
}

// Runs the slots with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PirrakArchive)
#include "tst_pirrakarchive.moc"
