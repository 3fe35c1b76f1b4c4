// Where the map keeps its files, and the one-time takeover of a store kept
// elsewhere: moved on one disk, copied across disks, never half copied onto
// a full one, and never over a store the operator already has.
#include <support/mapstorefolder.h>

#include <scratchdisk.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file below ROOT by its relative path, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(root).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

// A store as earlier versions left it: its two tables and some tiles.
bool writeStore(const QString &root, int tiles = 3, int tileBytes = 100)
{
    bool ok = writeFile(root + "/maps.json", R"({"name": "maps", "rows": [], "count": 0})")
              && writeFile(root + "/offline_zones.json", R"({"name": "offline_zones", "rows": [], "count": 0})");
    for (int i = 0; i < tiles && ok; ++i)
        ok = writeFile(QStringLiteral("%1/maps/standard/9/%2/100.png").arg(root).arg(i),
                       QByteArray(tileBytes, 'a' + i % 26));
    return ok;
}

} // namespace

class TestMapStoreFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void inTheOperatorsDataFolder();
    void movedOnOneDisk();
    void operatorsOwnStoreIsKept();
    void nothingToTakeOver_data();
    void nothingToTakeOver();
    void copiedAcrossDisks();
    void fullDiskLeavesNoHalfStore();

private:
    QString expected() const { return m_data->filePath(QStringLiteral("Talvek/Orvanta/quobbadb")); }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_beside;
};

void TestMapStoreFolder::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
}

void TestMapStoreFolder::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_beside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid() && m_beside->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
}

void TestMapStoreFolder::inTheOperatorsDataFolder()
{
    QCOMPARE(MapStoreFolder::path(), expected());
    QVERIFY(!QFileInfo::exists(expected()));
}

void TestMapStoreFolder::movedOnOneDisk()
{
    const QString former = m_beside->filePath(QStringLiteral("quobbadb"));
    QVERIFY(writeStore(former));
    const QMap<QString, QByteArray> before = filesUnder(former);
    QCOMPARE(before.size(), 5);

    QCOMPARE(MapStoreFolder::takeOver(former), expected());
    QCOMPARE(filesUnder(expected()), before);
    QVERIFY(!QFileInfo::exists(former));
    // Once taken over, there is nothing left to take.
    QCOMPARE(MapStoreFolder::takeOver(former), expected());
}

void TestMapStoreFolder::operatorsOwnStoreIsKept()
{
    QVERIFY(writeFile(expected() + "/maps.json", "mine"));
    const QString former = m_beside->filePath(QStringLiteral("quobbadb"));
    QVERIFY(writeStore(former));
    QCOMPARE(MapStoreFolder::takeOver(former), expected());
    QCOMPARE(filesUnder(expected()), (QMap<QString, QByteArray> {{"maps.json", "mine"}}));
    QCOMPARE(filesUnder(former).size(), 5);
}

void TestMapStoreFolder::nothingToTakeOver_data()
{
    QTest::addColumn<QString>("former");
    QTest::newRow("no folder") << "missing";
    // As earlier versions made it in the current folder.
    QTest::newRow("an empty folder") << "empty";
    QTest::newRow("a file") << "file";
    QTest::newRow("no name") << "";
}

void TestMapStoreFolder::nothingToTakeOver()
{
    QFETCH(QString, former);
    QString path = former.isEmpty() ? QString() : m_beside->filePath(former);
    if (former == "empty")
        QVERIFY(QDir().mkpath(path));
    if (former == "file")
        QVERIFY(writeFile(path, "not a store"));
    QCOMPARE(MapStoreFolder::takeOver(path), expected());
    QVERIFY(!QFileInfo::exists(expected()));
    QCOMPARE(QFileInfo::exists(path), former == "empty" || former == "file");
}

void TestMapStoreFolder::copiedAcrossDisks()
{
    // A store on a disk of its own cannot be renamed into the data folder.
    ScratchDisk disk(1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString former = QDir(disk.path()).filePath(QStringLiteral("quobbadb"));
    QVERIFY(writeStore(former));
    // A link in the store to a file elsewhere is not the store's to copy.
    QVERIFY(writeFile(m_beside->filePath(QStringLiteral("private.txt")), "elsewhere"));
    QVERIFY(QFile::link(m_beside->filePath(QStringLiteral("private.txt")), former + "/maps/standard/link.png"));
    QMap<QString, QByteArray> before = filesUnder(former);
    before.remove(QStringLiteral("maps/standard/link.png"));

    QCOMPARE(MapStoreFolder::takeOver(former), expected());
    QCOMPARE(filesUnder(expected()), before);
    // The former store stays as it was: it may serve other users.
    QCOMPARE(filesUnder(former).size(), 6);
    QVERIFY(!QFileInfo::exists(expected() + ".incoming"));
}

void TestMapStoreFolder::fullDiskLeavesNoHalfStore()
{
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString former = m_beside->filePath(QStringLiteral("quobbadb"));
    // About 600 KiB of tiles: more than the data folder's disk takes.
    QVERIFY(writeStore(former, 30, 20 * 1024));
    const QMap<QString, QByteArray> before = filesUnder(former);
    qputenv("XDG_DATA_HOME", QFile::encodeName(disk.path()));
    const QString target = QDir(disk.path()).filePath(QStringLiteral("Talvek/Orvanta/quobbadb"));
    QCOMPARE(MapStoreFolder::path(), target);

    // The store stays in use where it is, whole; nothing half copied is left.
    QCOMPARE(MapStoreFolder::takeOver(former), former);
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(target + ".incoming"));
    QCOMPARE(filesUnder(former), before);

    // With room again, the next start takes it over.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    QCOMPARE(MapStoreFolder::takeOver(former), expected());
    QCOMPARE(filesUnder(expected()), before);
}

QTEST_MAIN(TestMapStoreFolder)
#include "tst_mapstorefolder.moc"
