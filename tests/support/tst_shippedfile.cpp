#include <support/shippedfile.h>

#include <scratchdisk.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString shipped = QStringLiteral(":/shipped/shipped.json");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestShippedFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void installedWhereNothingIs();
    void operatorsFileStays();
    void failures_data();
    void failures();
    void fullDiskLeavesNothingBehind();
};

void TestShippedFile::installedWhereNothingIs()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("system/systemConfig.json"));
    QCOMPARE(ShippedFile::installIfAbsent(shipped, path), ShippedFile::Outcome::Installed);
    QCOMPARE(readAll(path), readAll(shipped));
    // Nothing beside it: the copy was moved in place.
    QCOMPARE(QDir(home.filePath(QStringLiteral("system"))).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("systemConfig.json")});
}

void TestShippedFile::operatorsFileStays()
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("systemConfig.json"));
    QFile own(path);
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("{\"signals\": []}");
    own.close();
    QCOMPARE(ShippedFile::installIfAbsent(shipped, path), ShippedFile::Outcome::AlreadyThere);
    QCOMPARE(readAll(path), QByteArray("{\"signals\": []}"));
}

void TestShippedFile::failures_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("outcome");
    QTest::newRow("not shipped") << QStringLiteral(":/shipped/missing.json") << QStringLiteral("a/b.json")
                                 << int(ShippedFile::Outcome::NotShipped);
    // A file where the folder should be.
    QTest::newRow("no folder") << shipped << QStringLiteral("blocker/b.json") << int(ShippedFile::Outcome::NoFolder);
}

void TestShippedFile::failures()
{
    QFETCH(QString, resource);
    QFETCH(QString, place);
    QFETCH(int, outcome);
    QTemporaryDir home;
    QFile blocker(home.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    QCOMPARE(int(ShippedFile::installIfAbsent(resource, home.filePath(place), &error)), outcome);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(home.filePath(place)));
}

void TestShippedFile::fullDiskLeavesNothingBehind()
{
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    QVERIFY(QDir(disk.path()).mkpath(QStringLiteral("system")));
    QVERIFY(disk.fill());
    const QString path = QDir(disk.path()).filePath(QStringLiteral("system/systemConfig.json"));
    QString error;
    QCOMPARE(ShippedFile::installIfAbsent(shipped, path, &error), ShippedFile::Outcome::NotWritten);
    QVERIFY(!error.isEmpty());
    // No short profile for the engine to read, and no copy left over.
    QVERIFY(QDir(disk.path() + QStringLiteral("/system")).isEmpty(QDir::Files | QDir::Hidden));
}

QTEST_GUILESS_MAIN(TestShippedFile)
#include "tst_shippedfile.moc"
