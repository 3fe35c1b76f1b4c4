/*
 * Tests the QuobbaDb table store through its one shared instance: rows go in with upsert(), reach
 * a JSON file per table under the storage root, and are checked both through the store and
 * straight from disk. The instance lives on from test to test, so init() first moves it to a new
 * temporary root, and tests that need prepared files then set a root of their own. An upsert waits
 * in memory, so tests flush before reading a file unless writing without a flush is the point. The
 * last tests run a helper program as separate processes on a common root.
 */
#include <geoservices/quobbadb.h>
#include <support/mapstorefolder.h>

#include "logcapture.h"
#include "scratchdisk.h"
#include "tileserverpeer.h"

#include <testfiles.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QJsonObject readTable(const QString &path)
{
    // Text that does not parse gives an empty object here, so a broken table file shows up as a
    // failed comparison in the caller, for example a count of 0 instead of 1.
    return QJsonDocument::fromJson(TestFiles::read(path)).object();
}

QStringList ids(const QList<QuobbaRow> &rows)
{
    // Keeps the order in which rows() returned the rows, so comparing the result checks the
    // sorting as well as the set of ids.
    QStringList list;
    for (const QuobbaRow &row : rows)
        list.append(row.id);
    return list;
}

QJsonObject doc(const QString &value)
{
    return {{QStringLiteral("v"), value}};
}

} // namespace

class tst_QuobbaDb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void namesAndIdsAreNormalised();
    void replaceOrderAndRemove();
    void loadTableFile_data();
    void loadTableFile();
    void upperCaseFileName();
    void ensureTableWritesEmptyFile();
    void setStorageRoot();
    void unreadableTableIsMovedAside_data();
    void unreadableTableIsMovedAside();
    void unreadableTableThatCannotMoveIsKept();
    void failedWriteStaysDirtyAndIsRetried();
    void flushesWhenTheApplicationQuits_data();
    void flushesWhenTheApplicationQuits();
    void twoProgramsShareOneStore();

private:
    QuobbaDb *db() const { return QuobbaDb::instance(); }
    QString file(const QString &name) const { return m_root->filePath(name); }

    // Held by pointer so that init() can swap in a new folder; the old folder and its files are
    // deleted by the assignment.
    std::unique_ptr<QTemporaryDir> m_root;
    // The current folder of the whole run once initTestCase() has set it; setStorageRoot()
    // resolves its relative root against it.
    QTemporaryDir m_cwd;
};

void tst_QuobbaDb::initTestCase()
{
    // The store starts on the operator's store, and makes no folder in the
    // current folder (a scratch one) nor anywhere before a table is used.
    QVERIFY(QDir::setCurrent(m_cwd.path()));
    // The first use of the instance has to come after the change of current folder, otherwise a
    // folder made relative to it would land outside m_cwd and the check below would miss it.
    QVERIFY(db());
    QCOMPARE(db()->storageRoot(), MapStoreFolder::path());
    QVERIFY(!QFileInfo::exists(m_cwd.filePath(QStringLiteral("quobbadb"))));
    // Holds only where the operator's store does not exist before the run, since the test does not
    // remove it.
    QVERIFY(!QFileInfo::exists(MapStoreFolder::path()));
}

void tst_QuobbaDb::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // Qt Test calls init() before each data row too, so rows of a data-driven test do not see one
    // another's tables.
    QVERIFY(db()->setStorageRoot(m_root->path()));
    QCOMPARE(db()->storageRoot(), m_root->path());
}

void tst_QuobbaDb::namesAndIdsAreNormalised()
{
    // Table names are trimmed and lower-cased, "Maps " becoming "maps", while ids are only
    // trimmed, "  a " becoming "a"; replaceOrderAndRemove() shows that an id keeps its case.
    QVERIFY(db()->upsert(QStringLiteral("Maps "), QStringLiteral("  a "), doc(QStringLiteral("one"))));
    QCOMPARE(db()->row(QStringLiteral("maps"), QStringLiteral("a")).doc, doc(QStringLiteral("one")));
    // row() takes the id as given, unlike upsert() and remove(), so " a" matches nothing. A row
    // that was not found is told by its empty id.
    QVERIFY(db()->row(QStringLiteral("maps"), QStringLiteral(" a")).id.isEmpty());

    db()->flushDirtyTables();
    const QJsonObject table = readTable(file(QStringLiteral("maps.json")));
    QCOMPARE(table.value(QStringLiteral("name")).toString(), QStringLiteral("maps"));
    QCOMPARE(table.value(QStringLiteral("count")).toInt(), 1);
    QCOMPARE(table.value(QStringLiteral("rows")).toArray().first().toObject().value(QStringLiteral("id")).toString(),
             QStringLiteral("a"));

    QVERIFY(db()->remove(QStringLiteral("MAPS"), QStringLiteral(" a")));
    QVERIFY(db()->rows(QStringLiteral("maps")).isEmpty());

    // A name or id with nothing left after trimming is refused with false, and rows() answers such
    // a name with an empty list.
    QVERIFY(!db()->upsert(QStringLiteral("  "), QStringLiteral("a"), doc(QStringLiteral("x"))));
    QVERIFY(!db()->upsert(QStringLiteral("maps"), QStringLiteral("  "), doc(QStringLiteral("x"))));
    QVERIFY(!db()->ensureTable(QString()));
    QVERIFY(db()->rows(QStringLiteral(" ")).isEmpty());
}

void tst_QuobbaDb::replaceOrderAndRemove()
{
    const QString table = QStringLiteral("t");
    // The first document has an extra member "keep" and a number under "v". Had the later upsert
    // merged instead of replaced, "keep" would survive and the comparison would fail.
    QVERIFY(db()->upsert(table, QStringLiteral("a"), {{QStringLiteral("keep"), 1}, {QStringLiteral("v"), 1}}));
    QVERIFY(db()->upsert(table, QStringLiteral("B"), doc(QStringLiteral("b"))));
    QVERIFY(db()->upsert(table, QStringLiteral("a"), doc(QStringLiteral("two"))));
    // Whole documents are replaced, and ids sort by code unit.
    QCOMPARE(db()->row(table, QStringLiteral("a")).doc, doc(QStringLiteral("two")));
    // "B" is code unit 66 and "a" is 97, so "B" comes first although "a" was inserted first; a
    // sort that ignores case would turn them round.
    QCOMPARE(ids(db()->rows(table)), QStringList({QStringLiteral("B"), QStringLiteral("a")}));

    // Removing what is not there leaves the table clean: nothing is written.
    db()->flushDirtyTables();
    // The marker is written behind the store's back, after a flush has cleared the pending
    // upserts. If the failed remove() marked the table dirty, the next flush would replace the
    // marker with JSON.
    QVERIFY(TestFiles::write(file(QStringLiteral("t.json")), "marker"));
    QVERIFY(!db()->remove(table, QStringLiteral("nothere")));
    db()->flushDirtyTables();
    QCOMPARE(TestFiles::read(file(QStringLiteral("t.json"))), QByteArray("marker"));
}

void tst_QuobbaDb::loadTableFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expectedIds");
    QTest::addColumn<QString>("expectedAValue");

    // The name "other" and the count 99 are both untrue for this file. The test finds the table as
    // "z", from its file name, and gets two rows, so neither member is relied on.
    QTest::newRow("later duplicate wins")
        << QByteArray(R"({"name":"other","count":99,"rows":[{"id":"a","doc":{"v":"first"}},
                          {"id":"a","doc":{"v":"second"}},{"id":"b","doc":{"v":"b"}}]})")
        << QStringList {"a", "b"} << "second";
    // An element needs a non-empty string as id: 5 and "text" are no objects, and the id 7 is a
    // number. A missing document is no reason to drop a row, so "nodoc" stays.
    QTest::newRow("unusable elements dropped")
        << QByteArray(R"({"rows":[5,"text",{"id":""},{"doc":{}},{"id":7,"doc":{}},{"id":"a","doc":{"v":"ok"}},
                          {"id":"nodoc"}]})")
        << QStringList {"a", "nodoc"} << "ok";
    QTest::newRow("no rows member") << QByteArray(R"({"name":"x"})") << QStringList {} << "";
}

void tst_QuobbaDb::loadTableFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expectedIds);
    QFETCH(QString, expectedAValue);

    QTemporaryDir other;
    // The file must be there before the root is set, because changing to another root is what
    // loads the tables found in it.
    QVERIFY(TestFiles::write(other.filePath(QStringLiteral("z.json")), content));
    QVERIFY(db()->setStorageRoot(other.path()));
    QCOMPARE(ids(db()->rows(QStringLiteral("z"))), expectedIds);
    QCOMPARE(db()->row(QStringLiteral("z"), QStringLiteral("a")).doc.value(QStringLiteral("v")).toString(),
             expectedAValue);
}

void tst_QuobbaDb::upperCaseFileName()
{
    QTemporaryDir other;
    QVERIFY(TestFiles::write(other.filePath(QStringLiteral("Zones.json")), R"({"rows":[{"id":"upper","doc":{}}]})"));
    QVERIFY(db()->setStorageRoot(other.path()));
    // The public operations lower-case the name: they see the table "zones"
    // of the file zones.json, not the file that was loaded as "Zones".
    QVERIFY(db()->rows(QStringLiteral("Zones")).isEmpty());
    // This test makes no upsert and no flush, so zones.json has to appear without either of them.
    QVERIFY(QFile::exists(other.filePath(QStringLiteral("zones.json"))));
    QVERIFY(QFile::exists(other.filePath(QStringLiteral("Zones.json"))));
}

void tst_QuobbaDb::ensureTableWritesEmptyFile()
{
    // ensureTable() writes the file at once, hence no flush before reading it. The comparison
    // covers the whole object, so an additional member would fail it too.
    QVERIFY(db()->ensureTable(QStringLiteral("x")));
    const QJsonObject table = readTable(file(QStringLiteral("x.json")));
    QCOMPARE(table, QJsonObject({{"name", "x"}, {"rows", QJsonArray()}, {"count", 0}}));
}

void tst_QuobbaDb::setStorageRoot()
{
    // Left unflushed on purpose: the count of 1 read below can only come from setStorageRoot()
    // writing the pending row.
    QVERIFY(db()->upsert(QStringLiteral("t"), QStringLiteral("a"), doc(QStringLiteral("pending"))));
    // The same root, spelt otherwise, reloads nothing but writes what waits.
    QVERIFY(db()->setStorageRoot(m_root->path() + QStringLiteral("/./")));
    QCOMPARE(readTable(file(QStringLiteral("t.json"))).value(QStringLiteral("count")).toInt(), 1);
    QVERIFY(!db()->setStorageRoot(QStringLiteral("   ")));
    QCOMPARE(db()->storageRoot(), m_root->path());

    // A relative root is taken from the current folder, and its tables load.
    QVERIFY(QDir(m_cwd.path()).mkpath(QStringLiteral("relative")));
    // The new root has its own table "t" with the row "r". Seeing only "r" afterwards shows that
    // the tables of the old root, with the row "a", are replaced and not merged.
    QVERIFY(TestFiles::write(m_cwd.filePath(QStringLiteral("relative/t.json")), R"({"rows":[{"id":"r","doc":{}}]})"));
    QVERIFY(db()->setStorageRoot(QStringLiteral("relative")));
    QCOMPARE(db()->storageRoot(), m_cwd.filePath(QStringLiteral("relative")));
    QCOMPARE(ids(db()->rows(QStringLiteral("t"))), QStringList {QStringLiteral("r")});
}

void tst_QuobbaDb::unreadableTableIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{\"rows\": [ {\"id\": \"precious\"");
    // Valid JSON, but an array at the top level, is treated like broken text. An object without
    // "rows", by contrast, loads as an empty table, as in loadTableFile().
    QTest::newRow("not an object") << QByteArray("[1, 2, 3]");
}

void tst_QuobbaDb::unreadableTableIsMovedAside()
{
    QFETCH(QByteArray, content);
    QTemporaryDir other;
    QVERIFY(TestFiles::write(other.filePath(QStringLiteral("maps.json")), content));
    // The capture must start before the root is set, since parsing and its message happen inside
    // setStorageRoot().
    LogCapture log;
    QVERIFY(db()->setStorageRoot(other.path()));
    QVERIFY(log.contains(QStringLiteral("[QuobbaDb] Failed to parse table")));

    // The table starts empty; its old file is kept under another name.
    QVERIFY(db()->rows(QStringLiteral("maps")).isEmpty());
    const QStringList aside = QDir(other.path()).entryList({QStringLiteral("maps.json.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(TestFiles::read(other.filePath(aside.first())), content);

    // Writing a new maps.json must leave the file moved aside as it was, so its bytes are compared
    // once more after the flush.
    QVERIFY(db()->upsert(QStringLiteral("maps"), QStringLiteral("new"), doc(QStringLiteral("n"))));
    db()->flushDirtyTables();
    QCOMPARE(readTable(other.filePath(QStringLiteral("maps.json"))).value(QStringLiteral("count")).toInt(), 1);
    QCOMPARE(TestFiles::read(other.filePath(aside.first())), content);
}

void tst_QuobbaDb::unreadableTableThatCannotMoveIsKept()
{
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    const QByteArray content("{ broken");
    QVERIFY(TestFiles::write(QDir(disk.path()).filePath(QStringLiteral("maps.json")), content));
    // The broken file is written first and the disk locked afterwards, so it can be neither
    // renamed nor overwritten. The store then refuses the upsert instead of accepting a row that
    // it could only save over the old content.
    QVERIFY(disk.makeReadOnly());

    QVERIFY(db()->setStorageRoot(disk.path()));
    QVERIFY(!db()->upsert(QStringLiteral("maps"), QStringLiteral("a"), doc(QStringLiteral("a"))));
    db()->flushDirtyTables();
    QCOMPARE(TestFiles::read(QDir(disk.path()).filePath(QStringLiteral("maps.json"))), content);
    // The store leaves the scratch disk while it still exists, because the disk goes when the test
    // returns.
    QVERIFY(db()->setStorageRoot(m_root->path()));
}

void tst_QuobbaDb::failedWriteStaysDirtyAndIsRetried()
{
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    QVERIFY(db()->setStorageRoot(disk.path()));
    const QString path = QDir(disk.path()).filePath(QStringLiteral("t.json"));
    QVERIFY(db()->upsert(QStringLiteral("t"), QStringLiteral("old"), doc(QStringLiteral("old"))));
    db()->flushDirtyTables();
    const QByteArray before = TestFiles::read(path);
    QVERIFY(before.contains("old"));

    // A good file is on disk by now. The 4096-character value makes the next version larger than
    // that file, so writing it needs room that the full disk does not have.
    QVERIFY(disk.fill());
    LogCapture log;
    QVERIFY(db()->upsert(QStringLiteral("t"), QStringLiteral("new"), QJsonObject {{"v", QString(4096, 'n')}}));
    db()->flushDirtyTables();
    db()->flushDirtyTables();
    // The good file stays whole, and the failure is told once.
    QCOMPARE(TestFiles::read(path), before);
    QCOMPARE(log.count(QStringLiteral("[QuobbaDb] Failed to write table on disk:")), 1);

    // Once there is room again the table is written without another change.
    QVERIFY(QFile::remove(QDir(disk.path()).filePath(QStringLiteral(".filler"))));
    // No flush is called here: the store has to retry by itself while this macro runs the event
    // loop, for up to ten seconds. "new" is not in the earlier content, so finding it proves the
    // second write.
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::read(path).contains("new"), 10000);
    QVERIFY(db()->setStorageRoot(m_root->path()));
}

void tst_QuobbaDb::flushesWhenTheApplicationQuits_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");
    // After the event loop, before main() goes on: on aboutToQuit.
    QTest::newRow("event loop ends") << "quit"
                                     << "written before exec returned";
    // No event loop at all: when the application object goes.
    QTest::newRow("no event loop") << "noloop"
                                   << "";
}

void tst_QuobbaDb::flushesWhenTheApplicationQuits()
{
    QFETCH(QString, mode);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QProcess quitter;
    // The helper gets the root and the mode as arguments. In both modes late.json must hold one
    // row after it exits; the printed text tells whether the write came before exec() returned.
    quitter.start(QStringLiteral(QUOBBA_QUITTER), {root.path(), mode});
    QVERIFY(quitter.waitForFinished(30000));
    QCOMPARE(quitter.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(quitter.readAllStandardOutput()).trimmed(), expected);
    const QJsonObject table = readTable(root.filePath(QStringLiteral("late.json")));
    QCOMPARE(table.value(QStringLiteral("count")).toInt(), 1);
}

// Two programs adding rows to one table at once: each write takes the other's
// rows, and the rows the other wrote meanwhile show here.
void tst_QuobbaDb::twoProgramsShareOneStore()
{
    QTemporaryDir root;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(QUOBBA_QUITTER), {root.path(), "add", "first", "100"});
    // Started without waiting for the first, so that the two can overlap. Were one to write only
    // the rows it knows, the other's would be lost and the count would fall below 100 + 100.
    second.start(QStringLiteral(QUOBBA_QUITTER), {root.path(), "add", "second", "100"});
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    const QJsonObject table = readTable(root.filePath(QStringLiteral("offline_zones.json")));
    QCOMPARE(table.value(QStringLiteral("count")).toInt(), 200);

    // This program sees them too, and its own row joins them.
    QuobbaDb *db = QuobbaDb::instance();
    QVERIFY(db->setStorageRoot(root.path()));
    QCOMPARE(db->rows(QStringLiteral("offline_zones")).size(), 200);
    QProcess third;
    third.start(QStringLiteral(QUOBBA_QUITTER), {root.path(), "add", "third", "5"});
    QVERIFY(third.waitForFinished(60000));
    // This program loaded 200 rows before the third one ran, so 205 shows that rows() takes up
    // changes made on disk since then.
    QCOMPARE(db->rows(QStringLiteral("offline_zones")).size(), 205);
    QVERIFY(db->upsert(QStringLiteral("offline_zones"), QStringLiteral("mine"), {{QStringLiteral("map"), "mine"}}));
    db->flushDirtyTables();
    // 205 rows plus "mine". Writing from the 200 rows first loaded would have left 201.
    QCOMPARE(readTable(root.filePath(QStringLiteral("offline_zones.json"))).value(QStringLiteral("count")).toInt(),
             206);
}

// No display is needed, but an application object with an event loop is: the retry in
// failedWriteStaysDirtyAndIsRetried() depends on it.
QTEST_GUILESS_MAIN(tst_QuobbaDb)
#include "tst_quobbadb.moc"
