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
    QTest::addColumn<QString>("words");
    QTest::newRow("full") << false << QStringLiteral("The disk is full");
    QTest::newRow("read-only") << true << QStringLiteral("is read-only");
}

void TestAtomicFile::diskFaultsKeepTheOldContent()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, words);
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("users.json"));
    const QByteArray good = QByteArray("[{\"pseudo\": \"ana\"}]");
    QVERIFY(AtomicFile::write(path, good));
    QVERIFY(readOnly ? disk.makeReadOnly() : disk.fill());

    QString error;
    QVERIFY(!AtomicFile::write(path, QByteArray(64 * 1024, 'y'), &error));
    QVERIFY2(error.contains(words), qPrintable(error));
    QCOMPARE(TestFiles::read(path), good);
    const QStringList left = QDir(disk.path()).entryList(QDir::Files);
    QVERIFY2(!left.join(' ').contains(QStringLiteral("users.json.")), qPrintable(left.join(' ')));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
