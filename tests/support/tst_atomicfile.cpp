#include <support/atomicfile.h>

#include <scratchdisk.h>

#include <testfiles.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAtomicFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWholeFileWithPermissions();
    void diskFaultsKeepTheOldContent_data();
    void diskFaultsKeepTheOldContent();
};

namespace {

} // namespace

void TestAtomicFile::writesWholeFileWithPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("accounts.json"));
    QString error;
    QVERIFY(AtomicFile::write(path, "first", &error, AtomicFile::ownerOnly));
    QVERIFY(AtomicFile::write(path, "second", &error, AtomicFile::ownerOnly));
    QCOMPARE(TestFiles::read(path), QByteArray("second"));
    // Owner, group and others (Qt adds "user" bits that mirror the owner's).
    QCOMPARE(QFile::permissions(path) & QFileDevice::Permissions(0x7077), AtomicFile::ownerOnly);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("accounts.json")});

    QVERIFY(!AtomicFile::write(dir.filePath(QStringLiteral("missing/x.json")), "x", &error));
    QVERIFY(!error.isEmpty());
}

void TestAtomicFile::diskFaultsKeepTheOldContent_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("words");
    const QString full = QStringLiteral("The disk is full");
    QTest::newRow("full") << false << false << 64 * 1024 << full;
    QTest::newRow("read-only") << true << false << 64 * 1024 << QStringLiteral("is read-only");
    // Less than the write buffer holds: the fault shows only at the flush.
    QTest::newRow("full, a few bytes") << false << false << 1024 << full;
    QTest::newRow("copy onto a full disk") << false << true << 64 * 1024 << full;
    QTest::newRow("copy of a few bytes onto a full disk") << false << true << 1024 << full;
    QTest::newRow("copy onto a read-only disk") << true << true << 64 * 1024 << QStringLiteral("is read-only");
}

void TestAtomicFile::diskFaultsKeepTheOldContent()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, copy);
    QFETCH(int, bytes);
    QFETCH(QString, words);
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("users.json"));
    const QByteArray good = QByteArray("[{\"pseudo\": \"ana\"}]");
    QVERIFY(AtomicFile::write(path, good));
    QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());

    QString error;
    const QByteArray bigger(bytes, 'y');
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(QStringLiteral("bigger.json"));
    QVERIFY(TestFiles::write(source, bigger));
    QVERIFY(!(copy ? AtomicFile::copy(source, path, &error) : AtomicFile::write(path, bigger, &error)));
    QVERIFY2(error.contains(words), qPrintable(error));
    QCOMPARE(TestFiles::read(path), good);
    const QStringList left = QDir(disk.path()).entryList(QDir::Files);
    QVERIFY2(!left.join(' ').contains(QStringLiteral("users.json.")), qPrintable(left.join(' ')));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
