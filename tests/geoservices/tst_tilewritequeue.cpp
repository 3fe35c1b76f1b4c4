// The file work of a download on its own thread: once drained, every tile
// handed over is whole on disk and counted exactly once, stored or failed;
// a queue dropped midway leaves no temporary file.
#include <geoservices/offline/tilewritequeue.h>
#include <geoservices/tilestore.h>

#include <testfiles.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_TileWriteQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void drainCountsEveryTileOnce_data();
    void drainCountsEveryTileOnce();
    void droppedQueueLeavesNoTemporaries();

private:
    QStringList filesUnder() const
    {
        QStringList files;
        QDirIterator it(m_root->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(m_root->path()).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

    std::unique_ptr<QTemporaryDir> m_root;
};

void tst_TileWriteQueue::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    TileStore::setTilesRoot(m_root->path());
}

void tst_TileWriteQueue::drainCountsEveryTileOnce_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("outsideRoot");
    QTest::newRow("less than a batch") << 2 << 3 << 0;
    QTest::newRow("whole batches") << 6 << 3 << 0;
    QTest::newRow("batches and a rest") << 7 << 3 << 0;
    QTest::newRow("one tile outside the root") << 7 << 3 << 1;
}

void tst_TileWriteQueue::drainCountsEveryTileOnce()
{
    QFETCH(int, tiles);
    QFETCH(int, batchSize);
    QFETCH(int, outsideRoot);
    QStringList expected;
    {
        TileWriteQueue queue(batchSize);
        for (int y = 0; y < tiles; ++y) {
            // Folders that do not exist yet, two columns.
            const QString relative = QStringLiteral("local/5/%1/%2.png").arg(y % 2).arg(y);
            const bool outside = y < outsideRoot;
            const QString path = outside ? m_root->path() + QStringLiteral("/../escaped.png")
                                         : m_root->filePath(relative);
            queue.write(QStringLiteral("local"), path, QByteArray(1000 + y, char('a' + y)));
            if (!outside)
                expected.append(relative);
        }
        QVERIFY(queue.drain());
        QCOMPARE(queue.backlog(), 0);

        int stored = 0;
        int failed = 0;
        const QList<TileBatchWriter::Outcome> outcomes = queue.takeOutcomes();
        for (const TileBatchWriter::Outcome &outcome : outcomes) {
            stored += outcome.stored.size();
            failed += outcome.failed.size();
            if (!outcome.failed.isEmpty())
                QCOMPARE(outcome.error, QStringLiteral("Cannot create cache directory"));
        }
        QCOMPARE(stored, tiles - outsideRoot);
        QCOMPARE(failed, outsideRoot);
        QVERIFY(queue.takeOutcomes().isEmpty());
    }
    expected.sort();
    QCOMPARE(filesUnder(), expected);
    for (int y = outsideRoot; y < tiles; ++y)
        QCOMPARE(TestFiles::read(m_root->filePath(QStringLiteral("local/5/%1/%2.png").arg(y % 2).arg(y))),
                 QByteArray(1000 + y, char('a' + y)));
    QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/../escaped.png")));
}

void tst_TileWriteQueue::droppedQueueLeavesNoTemporaries()
{
    {
        TileWriteQueue queue;
        queue.write(QStringLiteral("local"), m_root->filePath(QStringLiteral("local/1/0/0.png")), "tile");
        queue.write(QStringLiteral("local"), m_root->filePath(QStringLiteral("local/1/0/1.png")), "tile");
        // Staged, not committed: a batch holds many more.
        QTRY_COMPARE(queue.backlog(), 0);
        QCOMPARE(filesUnder().size(), 2);
    }
    QVERIFY(filesUnder().isEmpty());
}

QTEST_GUILESS_MAIN(tst_TileWriteQueue)
#include "tst_tilewritequeue.moc"
