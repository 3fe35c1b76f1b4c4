/*
 * Checks how the tile store turns a map name and tile numbers into a file path, keeps such paths
 * inside its root folder and finds the tiles on disk. The root is state shared by the whole
 * process, so initTestCase() looks at the default before init() points the store at a new
 * temporary folder for each test. The listing tests plant files with touch(), which bypasses the
 * store, and gather the results through visited().
 */
#include <geoservices/tilestore.h>
#include <support/mapstorefolder.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_TileStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void tileFilePath_data();
    void tileFilePath();
    void sanitizeRelativePath_data();
    void sanitizeRelativePath();
    void isInsideTilesRoot_data();
    void isInsideTilesRoot();
    void ensureTileFolder();
    void setTilesRoot();
    void forEachTileFile();
    void rootReachedThroughALink();

private:
    // Replaced before each test and each data row, which also undoes any root a test has set for
    // itself.
    std::unique_ptr<QTemporaryDir> m_root;
};

// Before any root is set (there is no way back to the default): the tiles
// folder of the operator's store, nothing beside the program.
void tst_TileStore::initTestCase()
{
    const QString expected = MapStoreFolder::path() + QStringLiteral("/maps");
    QCOMPARE(TileStore::tilesRoot(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/maps")));
    // Removes the default folder again, so the run leaves no tiles folder behind.
    QDir(expected).removeRecursively();
}

void tst_TileStore::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    TileStore::setTilesRoot(m_root->path());
    QCOMPARE(TileStore::tilesRoot(), m_root->path());
}

void tst_TileStore::tileFilePath_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("relative");

    QTest::newRow("plain") << "m" << 3 << 4 << 5 << "m/3/4/5.png";
    QTest::newRow("case kept") << "OpenTopoMap" << 1 << 0 << 1 << "OpenTopoMap/1/0/1.png";
    // A name with nothing usable in it becomes "map0", so the zoom folder never ends up directly
    // under the root.
    QTest::newRow("empty map") << "" << 1 << 2 << 3 << "map0/1/2/3.png";
    QTest::newRow("blank map") << "   " << 1 << 2 << 3 << "map0/1/2/3.png";
    QTest::newRow("dots only") << ".." << 1 << 2 << 3 << "map0/1/2/3.png";
    // The backslash counts as a separator and the ".." and empty parts are dropped, which leaves
    // a/b.
    QTest::newRow("climbing map") << "..\\a//b" << 1 << 2 << 3 << "a/b/1/2/3.png";
    QTest::newRow("climbing deeper") << "../../../etc" << 0 << 0 << 0 << "etc/0/0/0.png";
    // Tile numbers are written as they come; no range check is applied to them.
    QTest::newRow("negative") << "m" << 2 << -1 << -3 << "m/2/-1/-3.png";
}

void tst_TileStore::tileFilePath()
{
    QFETCH(QString, map);
    QFETCH(int, z);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, relative);
    const QString path = TileStore::tileFilePath(map, z, x, y);
    QCOMPARE(path, m_root->path() + QLatin1Char('/') + relative);
    QVERIFY(TileStore::isInsideTilesRoot(path));
}

void tst_TileStore::sanitizeRelativePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // The ".." is dropped and not resolved: "a" stays, where resolving the path would give just
    // "b".
    QTest::newRow("dots dropped") << "./a/../b"
                                  << "a/b";
    // Only the exact parts "." and ".." are dropped; three dots are an ordinary name.
    QTest::newRow("three dots kept") << ".../x"
                                     << ".../x";
    QTest::newRow("backslashes") << "a\\b\\\\c"
                                 << "a/b/c";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "etc/passwd";
    // The result can be empty, so a caller needs a fallback, like the "map0" of tileFilePath().
    QTest::newRow("nothing left") << "/../."
                                  << "";
}

void tst_TileStore::sanitizeRelativePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(TileStore::sanitizeRelativePath(path), expected);
}

void tst_TileStore::isInsideTilesRoot_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("inside");
    QTest::newRow("root itself") << "" << true;
    QTest::newRow("below") << "/m/1/2/3.png" << true;
    // The X is glued to the root's own name, making a neighbouring folder. A bare comparison of
    // the leading text would wrongly accept it.
    QTest::newRow("sibling with the same start") << "X/m/1/2/3.png" << false;
    // The first ".." undoes /m and the second leaves the root, so the path has to be resolved
    // before it is compared.
    QTest::newRow("climbing out") << "/m/../../elsewhere/1.png" << false;
    QTest::newRow("parent") << "/.." << false;
}

void tst_TileStore::isInsideTilesRoot()
{
    QFETCH(QString, relative);
    QFETCH(bool, inside);
    QCOMPARE(TileStore::isInsideTilesRoot(m_root->path() + relative), inside);
}

void tst_TileStore::ensureTileFolder()
{
    const QString inside = TileStore::tileFilePath(QStringLiteral("m"), 3, 4, 5);
    // Takes the path of the tile file and creates the folders above it: m/3/4 for m/3/4/5.png.
    QVERIFY(TileStore::ensureTileFolder(inside));
    QVERIFY(QFileInfo(m_root->filePath(QStringLiteral("m/3/4"))).isDir());

    const QString sibling = m_root->path() + QStringLiteral("X/m/1/2/3.png");
    QVERIFY(!TileStore::ensureTileFolder(sibling));
    // The refusal has to come before anything is created, so not even the top folder may exist.
    QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("X")));

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
    // Names differing in case are different folders here.
    QDir parent(m_root->path());
    parent.cdUp();
    const QString otherCase = parent.filePath(QFileInfo(m_root->path()).fileName().toUpper()
                                              + QStringLiteral("/a.png"));
    QVERIFY(!TileStore::isInsideTilesRoot(otherCase));
    QVERIFY(!TileStore::ensureTileFolder(otherCase));
#endif
}

void tst_TileStore::setTilesRoot()
{
    // A blank root is ignored and the previous one stays in force.
    TileStore::setTilesRoot(QStringLiteral("   "));
    QCOMPARE(TileStore::tilesRoot(), m_root->path());

    QTemporaryDir cwd;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(cwd.path()));
    // A relative root is fixed against the current folder at the time of the call, and the folder
    // is created.
    TileStore::setTilesRoot(QStringLiteral("relative/tiles"));
    QCOMPARE(TileStore::tilesRoot(), cwd.filePath(QStringLiteral("relative/tiles")));
    QVERIFY(QFileInfo(cwd.filePath(QStringLiteral("relative/tiles"))).isDir());
    // Changes back before the temporary folder is deleted, so later tests do not run in a folder
    // that is gone.
    QVERIFY(QDir::setCurrent(previous));
}

namespace {

bool touch(const QString &path)
{
    // Creates the parent folders itself, so tests can plant files under names the store would not
    // produce. If this fails, open() fails too and the result is false.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("tile") == 4;
}

// "x/y" of every tile visited, sorted.
QStringList visited(const QString &layer, int z, const TileGrid::TileRange &range)
{
    QStringList tiles;
    TileStore::forEachTileFile(layer, z, range, [&tiles](int x, int y, const QFileInfo &file) {
        // A mismatch leaves only the lambda, so that tile is missing from the list as well. Map
        // "m" and level 4 are fixed here, so a call with another layer or level must expect no
        // tiles.
        QCOMPARE(file.filePath(), TileStore::tileFilePath(QStringLiteral("m"), 4, x, y));
        tiles.append(QStringLiteral("%1/%2").arg(x).arg(y));
    });
    // Sorted as text because the order of the visit is not part of the check.
    tiles.sort();
    return tiles;
}

} // namespace

void tst_TileStore::forEachTileFile()
{
    for (const auto &[x, y] : {std::pair {1, 1}, {1, 2}, {2, 2}, {3, 1}, {2, 9}})
        QVERIFY(touch(TileStore::tileFilePath(QStringLiteral("m"), 4, x, y)));
    QVERIFY(touch(m_root->filePath(QStringLiteral("m/4/1/3.jpg"))));
    QVERIFY(touch(m_root->filePath(QStringLiteral("m/4/1/03.png")))); // not a name the store gives
    // "+2" would parse as the number 2, but the store writes that column as "2", so the folder is
    // passed over.
    QVERIFY(touch(m_root->filePath(QStringLiteral("m/4/+2/2.png"))));
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("m/4/2/4.png")))); // a folder
    QVERIFY(touch(m_root->filePath(QStringLiteral("m/5/1/1.png"))));         // another level
    QTemporaryDir outside;
    QVERIFY(touch(outside.filePath(QStringLiteral("5.png"))));
    // Two links out of the store, one to a file and one to a whole folder. Neither may yield a
    // tile.
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("5.png")), m_root->filePath(QStringLiteral("m/4/2/5.png"))));
    QVERIFY(QFile::link(outside.path(), m_root->filePath(QStringLiteral("m/4/4"))));
    QVERIFY(touch(m_root->filePath(QStringLiteral("m/4/1/6.png"))));
    // This link stays inside the root, so 1/7 counts as a tile just like 1/6.
    QVERIFY(
        QFile::link(m_root->filePath(QStringLiteral("m/4/1/6.png")), m_root->filePath(QStringLiteral("m/4/1/7.png"))));

    QCOMPARE(visited(QStringLiteral("m"), 4, {0, 15, 0, 15}),
             QStringList({"1/1", "1/2", "1/6", "1/7", "2/2", "2/9", "3/1"}));
    // The range is first and last column, then first and last row, all inclusive. Columns 1 to 2
    // and rows 2 to 8 leave out 1/1 and 2/9 by row and 3/1 by column.
    QCOMPARE(visited(QStringLiteral("m"), 4, {1, 2, 2, 8}), QStringList({"1/2", "1/6", "1/7", "2/2"}));
    // Column 4 is the link to the outside folder, which does hold a 5.png, so following it would
    // give "4/5".
    QCOMPARE(visited(QStringLiteral("m"), 4, {4, 4, 0, 15}), QStringList());
    // A default range is empty and visits nothing. The next check does the same for a map without
    // a folder.
    QCOMPARE(visited(QStringLiteral("m"), 4, TileGrid::TileRange()), QStringList());
    QCOMPARE(visited(QStringLiteral("other"), 4, {0, 15, 0, 15}), QStringList());
}

// A tiles root that is itself a link (a store on another disk) holds its
// tiles all the same.
void tst_TileStore::rootReachedThroughALink()
{
    QTemporaryDir real;
    QVERIFY(QFile::link(real.path(), m_root->filePath(QStringLiteral("linked"))));
    TileStore::setTilesRoot(m_root->filePath(QStringLiteral("linked")));
    QVERIFY(touch(TileStore::tileFilePath(QStringLiteral("m"), 4, 1, 1)));
    // The tile written through the link lies in the real folder. The visit must still find it,
    // although links leading out of the root are skipped below it.
    QVERIFY(QFileInfo::exists(real.filePath(QStringLiteral("m/4/1/1.png"))));
    QCOMPARE(visited(QStringLiteral("m"), 4, {0, 15, 0, 15}), QStringList({"1/1"}));
}

// A QCoreApplication is enough here, as no images are handled; applicationDirPath() in
// initTestCase() does need one.
QTEST_GUILESS_MAIN(tst_TileStore)
#include "tst_tilestore.moc"
