// The file work of a download on its own thread: once drained, every tile
// handed over is whole on disk and counted exactly once, stored or failed;
// what is no tile image is never stored; a queue dropped midway leaves no
// temporary file.
#include <geoservices/offline/tilewritequeue.h>
#include <geoservices/tilestore.h>

#include <testfiles.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A small PNG of its own for each SEED.
QByteArray pngTile(int seed)
{
    // The width grows with the seed, so two seeds cannot give the same picture: seed 0 is 8 x 8,
    // seed 3 is 11 x 8. The same seed gives the same bytes again, which lets a test rebuild a tile
    // and compare it with the stored file.
    QImage image(8 + seed, 8, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 200, 200));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

class tst_TileWriteQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void drainCountsEveryTileOnce_data();
    void drainCountsEveryTileOnce();
    void droppedQueueLeavesNoTemporaries();
    void folderIsMadeAgainAndStillChecked();

private:
    QStringList filesUnder() const
    {
        QStringList files;
        // Hidden files are listed too, so a temporary file with a dot name would also show up.
        QDirIterator it(m_root->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(m_root->path()).relativeFilePath(it.next()));
        // QDirIterator promises no order. Sorting makes the list comparable with an expected one.
        files.sort();
        return files;
    }

    // Replaced before each data row. Destroying the old QTemporaryDir deletes its folder, so no
    // row sees the files of another.
    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_TileWriteQueue::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The tiles root has to follow the new folder, because the tests expect paths outside this
    // root to be refused.
    TileStore::setTilesRoot(m_root->path());
}

void tst_TileWriteQueue::drainCountsEveryTileOnce_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("outsideRoot");
    QTest::addColumn<int>("notImages");
    QTest::newRow("less than a batch") << 2 << 3 << 0 << 0;
    QTest::newRow("whole batches") << 6 << 3 << 0 << 0;
    // Seven tiles in batches of three fill two batches and leave one tile, which only drain() can
    // finish.
    QTest::newRow("batches and a rest") << 7 << 3 << 0 << 0;
    QTest::newRow("one tile outside the root") << 7 << 3 << 1 << 0;
    // An error page served as a success.
    QTest::newRow("two bodies that are no image") << 7 << 3 << 0 << 2;
}

void tst_TileWriteQueue::drainCountsEveryTileOnce()
{
    QFETCH(int, tiles);
    QFETCH(int, batchSize);
    QFETCH(int, outsideRoot);
    QFETCH(int, notImages);
    // The failing tiles come first: those outside the root, then those that are no image. With two
    // bad bodies y = 0 and 1 fail, and y = 2 to 6 are stored.
    const int failing = outsideRoot + notImages;
    QStringList expected;
    {
        // The inner block ends the queue before the folder is listed below, so a temporary file
        // outliving it would appear as an extra file.
        TileWriteQueue queue(batchSize);
        for (int y = 0; y < tiles; ++y) {
            // Folders that do not exist yet, two columns.
            const QString relative = QStringLiteral("local/5/%1/%2.png").arg(y % 2).arg(y);
            const bool outside = y < outsideRoot;
            const bool notImage = !outside && y < failing;
            const QString path = outside ? m_root->path() + QStringLiteral("/../escaped.png")
                                         : m_root->filePath(relative);
            queue.write(QStringLiteral("local"), path, notImage ? QByteArray("<html>busy</html>") : pngTile(y));
            if (y >= failing)
                expected.append(relative);
        }
        // The outcomes are complete only after the drain, since the writing runs on another
        // thread.
        QVERIFY(queue.drain());
        QCOMPARE(queue.backlog(), 0);

        int stored = 0;
        int failed = 0;
        const QList<TileBatchWriter::Outcome> outcomes = queue.takeOutcomes();
        // Tiles are reported in groups, so the counts are summed over the outcomes instead of
        // expecting a certain number of them.
        for (const TileBatchWriter::Outcome &outcome : outcomes) {
            stored += outcome.stored.size();
            failed += outcome.failed.size();
            if (!outcome.failed.isEmpty())
                QCOMPARE(outcome.error, outsideRoot > 0 ? QStringLiteral("Cannot create cache directory")
                                                        : QStringLiteral("Not a tile image"));
        }
        QCOMPARE(stored, tiles - failing);
        QCOMPARE(failed, failing);
        // Taking the outcomes empties the list, so a caller that polls does not count a tile
        // twice.
        QVERIFY(queue.takeOutcomes().isEmpty());
    }
    // The paths were added by rising y, which alternates between the folders 0 and 1. filesUnder()
    // returns them sorted.
    expected.sort();
    QCOMPARE(filesUnder(), expected);
    for (int y = failing; y < tiles; ++y)
        QCOMPARE(TestFiles::read(m_root->filePath(QStringLiteral("local/5/%1/%2.png").arg(y % 2).arg(y))), pngTile(y));
    QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/../escaped.png")));
}

void tst_TileWriteQueue::droppedQueueLeavesNoTemporaries()
{
    {
        TileWriteQueue queue;
        queue.write(QStringLiteral("local"), m_root->filePath(QStringLiteral("local/1/0/0.png")), pngTile(0));
        queue.write(QStringLiteral("local"), m_root->filePath(QStringLiteral("local/1/0/1.png")), pngTile(1));
        // Staged, not committed: a batch holds many more.
        QTRY_COMPARE(queue.backlog(), 0);
        // The backlog is empty, yet these two files are still uncommitted. They must be seen here,
        // or the empty folder after the block would prove nothing.
        QCOMPARE(filesUnder().size(), 2);
    }
    QVERIFY(filesUnder().isEmpty());
}

// A column's folder is made once for its tiles: removed meanwhile (its zone
// deleted) it is made again, and a path leaving it is still refused.
void tst_TileWriteQueue::folderIsMadeAgainAndStillChecked()
{
    const QString escaped = m_root->path() + QStringLiteral("/../escaped.png");
    // With a batch size of one each tile fills a batch by itself.
    TileWriteQueue queue(1);
    queue.write(QStringLiteral("local"), m_root->filePath(QStringLiteral("local/5/0/0.png")), pngTile(0));
    // The first tile must be on disk, and its folder made, before the folder is removed. Otherwise
    // the removal would race with the writing thread.
    QVERIFY(queue.drain());
    QVERIFY(QDir(m_root->filePath(QStringLiteral("local"))).removeRecursively());
    queue.write(QStringLiteral("local"), m_root->filePath(QStringLiteral("local/5/0/1.png")), pngTile(1));
    // The text begins with the folder already used for the other tiles, but four steps up from
    // local/5/0 lead through 5, local and the root to the root's parent, the same place as
    // escaped.
    queue.write(QStringLiteral("local"), m_root->filePath(QStringLiteral("local/5/0/../../../../escaped.png")),
                pngTile(2));
    QVERIFY(queue.drain());

    QStringList stored;
    QStringList failed;
    // Nothing was taken after the first drain, so these outcomes cover all three tiles.
    for (const TileBatchWriter::Outcome &outcome : queue.takeOutcomes()) {
        for (const TileBatchWriter::Tile &tile : outcome.stored)
            stored.append(QDir(m_root->path()).relativeFilePath(tile.path));
        for (const TileBatchWriter::Tile &tile : outcome.failed) {
            failed.append(tile.path);
            QCOMPARE(outcome.error, QStringLiteral("Cannot create cache directory"));
        }
    }
    QCOMPARE(stored, QStringList({QStringLiteral("local/5/0/0.png"), QStringLiteral("local/5/0/1.png")}));
    QCOMPARE(failed.size(), 1);
    // The first tile counts as stored although its file went with the removed folder, so only the
    // second one is left on disk.
    QCOMPARE(filesUnder(), QStringList {QStringLiteral("local/5/0/1.png")});
    QCOMPARE(TestFiles::read(m_root->filePath(QStringLiteral("local/5/0/1.png"))), pngTile(1));
    QVERIFY(!QFileInfo::exists(escaped));
}

QTEST_GUILESS_MAIN(tst_TileWriteQueue)
#include "tst_tilewritequeue.moc"
