// The tiles of a download written a batch at a time: none is under its name
// before its batch is committed, each is whole after, a batch dropped leaves
// nothing behind, and what a crash left is swept, never a tile.
#include <geoservices/offline/tilebatchwriter.h>

#include <testfiles.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Each case works in a temporary folder of its own and judges the writer mainly by listing what
// lies in that folder, so no case depends on files another one made.
class tst_TileBatchWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commitMovesWholeTilesIntoPlace();
    void droppedBatchLeavesNothing();
    void sweepTakesOnlyStaleTemporaries_data();
    void sweepTakesOnlyStaleTemporaries();
    void sweepTakesWhatStageLeft();

private:
    // Paths are relative to the root and sorted, because a directory iterator gives no order to
    // rely on. Hidden files are listed too, so a temporary with a dot name could not slip past the
    // checks.
    static QStringList filesUnder(const QString &root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(root).relativeFilePath(it.next()));
        files.sort();
        return files;
    }
};

void tst_TileBatchWriter::commitMovesWholeTilesIntoPlace()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("3/4")));
    QVERIFY(TestFiles::write(root.filePath("3/4/2.png"), "older"));
    // Room for three tiles: the writer must still take more after the second and report itself
    // full after the third.
    TileBatchWriter writer(3);
    QString error;
    // Longer than 64 KiB, so the content check after the commit covers more than a tiny write.
    const QByteArray first(70000, 'a');
    QVERIFY(writer.stage("local", root.filePath("3/4/1.png"), first, &error));
    QVERIFY(writer.stage("elevation", root.filePath("3/4/2.png"), "newer", &error));
    QVERIFY(!writer.isFull());
    QVERIFY(writer.stage("local", root.filePath("3/4/3.png"), "third", &error));
    QVERIFY(writer.isFull());
    // Staged: the old tile is still the one under its name, and no staged
    // file is taken for a tile.
    QCOMPARE(TestFiles::read(root.filePath("3/4/2.png")), QByteArray("older"));
    const QStringList staged = filesUnder(root.path());
    // Three temporaries and the older 2.png. 1.png and 3.png do not exist yet under their names.
    QCOMPARE(staged.size(), 4);
    // The pattern is tied to the end of the name because a temporary also has ".png" in it,
    // followed by its tag and ".part".
    QCOMPARE(staged.filter(QRegularExpression("\\.png$")), QStringList {"3/4/2.png"});

    const TileBatchWriter::Outcome outcome = writer.commit();
    QVERIFY(outcome.failed.isEmpty());
    QCOMPARE(outcome.stored.size(), 3);
    // The outcome keeps the order of staging and the layer given with each tile, though both
    // layers shared one batch.
    QCOMPARE(outcome.stored.at(0).layer, QStringLiteral("local"));
    QCOMPARE(outcome.stored.at(0).bytes, first.size());
    QCOMPARE(outcome.stored.at(1).layer, QStringLiteral("elevation"));
    QVERIFY(writer.isEmpty());
    QVERIFY(writer.settle());
    // An exact list, so a temporary left beside the tiles would fail it as surely as a missing
    // tile.
    QCOMPARE(filesUnder(root.path()), (QStringList {"3/4/1.png", "3/4/2.png", "3/4/3.png"}));
    QCOMPARE(TestFiles::read(root.filePath("3/4/1.png")), first);
    QCOMPARE(TestFiles::read(root.filePath("3/4/2.png")), QByteArray("newer"));
}

void tst_TileBatchWriter::droppedBatchLeavesNothing()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("1/0")));
    {
        // The inner scope ends the writer without a commit; its destructor is what has to remove
        // the staged files.
        TileBatchWriter writer;
        QString error;
        QVERIFY(writer.stage("local", root.filePath("1/0/0.png"), "tile", &error));
        QVERIFY(writer.stage("local", root.filePath("1/0/1.png"), "tile", &error));
        // Shows that both files were on disk, without which the empty folder below would prove
        // nothing.
        QCOMPARE(filesUnder(root.path()).size(), 2);
    }
    QVERIFY(filesUnder(root.path()).isEmpty());
    // A folder that is gone: the tile fails at once, nothing is staged.
    TileBatchWriter writer;
    QString error;
    // Nobody made 9/9, and stage must report that instead of making the folder itself.
    QVERIFY(!writer.stage("local", root.filePath("9/9/9.png"), "tile", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(writer.isEmpty());
}

void tst_TileBatchWriter::sweepTakesOnlyStaleTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("link");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("swept");
    // Twice the limit, so a stale row stays stale however slowly the test runs.
    const int old = 2 * TileBatchWriter::defaultStaleAfterSeconds;
    // The name that counts as a temporary: a number, the image suffix, a tag of six characters,
    // then ".part". The rows below break one condition each: the tag "aZ09x" has five characters,
    // and "notes" is not a number.
    QTest::newRow("stale temporary") << "7.png.aZ09xY.part" << false << old << true;
    // A download still running may commit it yet.
    QTest::newRow("fresh temporary") << "7.png.aZ09xY.part" << false << 60 << false;
    QTest::newRow("tile") << "7.png" << false << old << false;
    QTest::newRow("not our name: no tag") << "7.png.part" << false << old << false;
    QTest::newRow("not our name: short tag") << "7.png.aZ09x.part" << false << old << false;
    QTest::newRow("not our name: no row") << "notes.png.aZ09xY.part" << false << old << false;
    QTest::newRow("link named like one") << "7.png.aZ09xY.part" << true << old << false;
}

void tst_TileBatchWriter::sweepTakesOnlyStaleTemporaries()
{
    QFETCH(QString, name);
    QFETCH(bool, link);
    QFETCH(int, ageSeconds);
    QFETCH(bool, swept);
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("3/4")));
    const QString path = root.filePath("3/4/" + name);
    const QString target = root.filePath("elsewhere.png");
    QVERIFY(TestFiles::write(link ? target : path, "bytes"));
    if (link)
        QVERIFY(QFile::link(target, path));
    // The time is set through the opened file, so for a link it is the target that grows old. An
    // age read through the link is then stale as well, and the link has to be spared for being a
    // link.
    QFile aged(link ? target : path);
    // ReadWrite keeps the content, where WriteOnly alone would empty the file.
    QVERIFY(aged.open(QIODevice::ReadWrite));
    QVERIFY(aged.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    aged.close();

    TileBatchWriter::sweepStale(root.filePath("3/4"));
    // exists() follows links and is false for one whose target is gone, so the link itself is
    // asked for first.
    QCOMPARE(QFileInfo(path).isSymLink() || QFileInfo::exists(path), !swept);
    if (link)
        QCOMPARE(TestFiles::read(target), QByteArray("bytes"));
}

// The rows above use names written by hand; this case takes the name from stage itself, so the
// sweep and the writer cannot drift apart in how they name temporaries.
void tst_TileBatchWriter::sweepTakesWhatStageLeft()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("1/0")));
    // Stays alive past the sweep, otherwise its destructor would remove the file first.
    TileBatchWriter writer;
    QString error;
    QVERIFY(writer.stage("local", root.filePath("1/0/0.png"), "tile", &error));
    QVERIFY(TestFiles::write(root.filePath("1/0/1.png"), "older tile"));
    const QStringList staged = filesUnder(root.path()).filter(QRegularExpression("\\.part$"));
    QCOMPARE(staged.size(), 1);
    // As a crash would leave it, long ago.
    QFile left(root.filePath(staged.first()));
    QVERIFY(left.open(QIODevice::ReadWrite));
    // The sweep runs with its default limit, so one day has to lie beyond
    // defaultStaleAfterSeconds.
    QVERIFY(left.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
    left.close();
    TileBatchWriter::sweepStale(root.filePath("1/0"));
    QCOMPARE(filesUnder(root.path()), QStringList {"1/0/1.png"});
}

QTEST_GUILESS_MAIN(tst_TileBatchWriter)
#include "tst_tilebatchwriter.moc"
