/*
 * Exercises the account store through its JSON file: loading, adding, logging in, upgrading old
 * digests and surviving a damaged file or a failing disk. Most tests write a file by hand, let a
 * repository act on it, then open a second repository on the same path, so that the result is
 * judged by what reached the disk and not by what the first one holds in memory. All but the
 * scratch disk tests share one temporary folder, which init empties. The program has a second
 * mode, chosen in main, in which it adds accounts as a separate process; the concurrency test
 * starts two of those.
 */
#include <accounts/userrepository.h>

#include <scratchdisk.h>

#include <testfiles.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Thirty-two hexadecimal digits, so 16 bytes. Being fixed, it makes digests reproducible, and a
// record whose salt differs from it has been rewritten.
const QString salt = QStringLiteral("00112233445566778899aabbccddeeff");

QByteArray sha256Hex(const QByteArray &input)
{
    return QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex();
}

// The account form of earlier versions: one SHA-256 over the salt's bytes
// followed by the password's UTF-8 bytes.
QString legacyHash(const QString &password)
{
    // The salt enters as its 16 raw bytes, not as its text, so for the password "pw" the hash
    // covers 18 bytes.
    return QString::fromLatin1(sha256Hex(QByteArray::fromHex(salt.toLatin1()) + password.toUtf8()));
}

// The level is stored as a word and read back as a number: the tests expect 2 for "admin" and 1
// for "dev".
QJsonObject account(const QString &pseudo, const QString &hash, const QString &level = QStringLiteral("user"))
{
    return {{"pseudo", pseudo}, {"firstName", "F"},     {"lastName", "L"}, {"image", ":/x.png"},
            {"salt", salt},     {"passwordHash", hash}, {"level", level}};
}

// A failed QVERIFY marks the running test as failed but returns from this helper alone; the
// calling test goes on with its next line.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(TestFiles::write(path, content));
}

void writeAccounts(const QString &path, const QJsonArray &accounts)
{
    writeFile(path, QJsonDocument(accounts).toJson());
}

// The mask 0x7077 drops the user digit: a file with mode 0600 reads as 0x6600 and comes out as
// 0x6000, which is ReadOwner with WriteOwner.
QFile::Permissions ownerGroupOther(const QString &path)
{
    // Qt adds "user" bits that mirror the owner's.
    return QFile::permissions(path) & QFile::Permissions(0x7077);
}

// A file that is missing, or that holds something other than a JSON array, gives an empty array,
// so the size checks of the callers catch it.
QJsonArray readAccounts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

} // namespace

class TestUserRepository : public QObject
{
    Q_OBJECT

private:
    // One folder serves every test of the class, so nothing in it may be taken as left over from
    // an earlier test.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("users.json")); }

private Q_SLOTS:
    // Hidden files are listed too, since they would otherwise pile up unseen. Folders are left
    // alone, so a test that creates one has to remove it itself.
    void init()
    {
        QVERIFY(dir.isValid());
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(dir.filePath(name)));
    }

    void defaultPathIsInTheApplicationData()
    {
        const QString path = UserRepository::defaultFilePath();
        QVERIFY(path.endsWith(QDir::separator() + QStringLiteral("users.json")));
        // The parent folder must already exist once the path has been asked for, so that a caller
        // can write there without creating it.
        QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
    }

    void loadKeepsFirstOfDuplicatesAndDropsJunk()
    {
        // Five entries go in and two come out: the number and the object without a pseudo are
        // dropped, and so is the second "ann". "Ann" is another account, as pseudos are
        // case-sensitive, and sorts first because capitals precede small letters.
        writeAccounts(path(), {account("ann", "h1", "admin"), 7, QJsonObject {{"firstName", "no pseudo"}},
                               account("ann", "h2", "dev"), account("Ann", "h3")});
        UserRepository repository(path());
        QCOMPARE(repository.pseudos(), QStringList({"Ann", "ann"}));
        QCOMPARE(repository.user("ann").passwordHash, QStringLiteral("h1"));
        // Level 2 belongs to the first "ann"; had the duplicate won, its "dev" would give 1.
        QCOMPARE(repository.user("ann").level, 2);

        QVERIFY(repository.save());
        const QJsonArray written = readAccounts(path());
        QCOMPARE(written.size(), 2);
        // Indented, four spaces per level.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Eight spaces are two levels, the array and the object within it.
        QVERIFY(file.readAll().contains("\n        \"firstName\""));
    }

    void addUserStoresAPbkdf2Digest()
    {
        UserRepository repository(path());
        QVERIFY(repository.addUser("zoé", "mot de passe é", "Zoé", "Durand", ":/a.png", 1));
        // The same pseudo is refused even with another password, while one that differs only by a
        // capital is accepted below.
        QVERIFY(!repository.addUser("zoé", "other", "", "", "", 0));
        QVERIFY(repository.addUser("Zoé", "other", "", "", "", 0));

        const QJsonArray written = readAccounts(path());
        QCOMPARE(written.size(), 2);
        // A second repository reads the file afresh, so these checks cover what was stored and not
        // what the first one remembers.
        const User stored = UserRepository(path()).user("zoé");
        QCOMPARE(stored.level, 1);
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(stored.salt).hasMatch());
        // Three parts joined by dollar signs: the scheme, the iteration count and 64 hexadecimal
        // digits for a 32-byte key. Carrying the count in the record lets older ones be checked
        // after the current count changes.
        QVERIFY(QRegularExpression(
                    QStringLiteral("^pbkdf2-sha256\\$%1\\$[0-9a-f]{64}$").arg(UserRepository::pbkdf2Iterations))
                    .match(stored.passwordHash)
                    .hasMatch());
        QVERIFY(!stored.passwordHash.contains(legacyHash("mot de passe é")));
        // Hashing the password again with the stored salt must give the stored text, since this is
        // all that a later login has to go by.
        QCOMPARE(stored.passwordHash, UserRepository::hashPassword("mot de passe é", stored.salt));
        // Each account draws its own salt, so equal passwords do not give equal digests.
        QVERIFY(UserRepository(path()).user("Zoé").salt != stored.salt);
    }

    // Without an administrator's word a privileged account is only ever the
    // first one, as the store is under the lock: a repository built while the
    // store was empty cannot add one after another program added an account.
    void privilegedAccountWithoutApprovalOnlyFirst_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("othersFirst");
        QTest::addColumn<bool>("added");
        QTest::newRow("admin, first") << 2 << false << true;
        QTest::newRow("dev, first") << 1 << false << true;
        QTest::newRow("admin, after another") << 2 << true << false;
        QTest::newRow("dev, after another") << 1 << true << false;
        // Level 0 is not privileged, so an earlier account does not stand in its way.
        QTest::newRow("user, after another") << 0 << true << true;
    }

    void privilegedAccountWithoutApprovalOnlyFirst()
    {
        QFETCH(int, level);
        QFETCH(bool, othersFirst);
        QFETCH(bool, added);
        // Loads the store while it is still empty. In the rows with othersFirst, "ann" is then
        // written through another repository, so this one's memory is out of date when it tries to
        // add "eve".
        UserRepository stranger(path());
        QVERIFY(!stranger.holdsAccounts());
        if (othersFirst)
            QVERIFY(UserRepository(path()).addUser("ann", "secret", "Ann", "Ash", "", 0));
        QCOMPARE(
            stranger.addUser("eve", "secret", "Eve", "Eel", "", level, UserRepository::Privilege::FirstAccountOnly),
            added);
        QCOMPARE(UserRepository(path()).contains("eve"), added);
        // The error text is empty exactly when the account was added, so a refusal always comes
        // with its reason.
        QCOMPARE(stranger.errorString().isEmpty(), added);
    }

    void authenticate_data()
    {
        QTest::addColumn<QString>("pseudo");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "ann"
                               << "sécurité!" << true;
        // Differs from the right password by its accents alone, which must count.
        QTest::newRow("wrong password") << "ann"
                                        << "securite!" << false;
        QTest::newRow("pseudo in another case") << "Ann"
                                                << "sécurité!" << false;
        QTest::newRow("unknown pseudo") << "bob"
                                        << "sécurité!" << false;
        QTest::newRow("empty password") << "ann"
                                        << "" << false;
    }

    void authenticate()
    {
        QFETCH(QString, pseudo);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        // Hashed with the default count, so the login has no reason to rewrite the record and the
        // salt checked below is still the one written here.
        writeAccounts(path(), {account("ann", UserRepository::hashPassword("sécurité!", salt), "admin")});
        UserRepository repository(path());
        User out;
        // A marker that shows whether a refused login wrote to the caller's User, which it must
        // not.
        out.pseudo = QStringLiteral("untouched");
        QCOMPARE(repository.authenticate(pseudo, password, out), accepted);
        if (accepted) {
            QCOMPARE(out.pseudo, QStringLiteral("ann"));
            QCOMPARE(out.level, 2);
            QCOMPARE(out.salt, salt);
            QCOMPARE(out.firstName, QStringLiteral("F"));
        } else {
            QCOMPARE(out.pseudo, QStringLiteral("untouched"));
        }
    }

    void legacyRecords_data()
    {
        QTest::addColumn<QString>("storedHash");
        QTest::addColumn<bool>("accepted");
        // Each accented letter takes one byte in Latin-1 and two in UTF-8. With a plain ASCII
        // password the two encodings would agree and the Latin-1 row would be accepted.
        const QString password = QStringLiteral("àçcéntué");
        QTest::newRow("salt bytes then UTF-8 password") << legacyHash(password) << true;
        QTest::newRow("password first") << QString::fromLatin1(
            sha256Hex(password.toUtf8() + QByteArray::fromHex(salt.toLatin1())))
                                        << false;
        QTest::newRow("salt as hexadecimal text")
            << QString::fromLatin1(sha256Hex(salt.toUtf8() + password.toUtf8())) << false;
        QTest::newRow("Latin-1 password")
            << QString::fromLatin1(sha256Hex(QByteArray::fromHex(salt.toLatin1()) + password.toLatin1())) << false;
        // The right digest in the wrong case: the stored text is compared exactly, in lower case.
        QTest::newRow("uppercase digest") << legacyHash(password).toUpper() << false;
    }

    void legacyRecords()
    {
        QFETCH(QString, storedHash);
        QFETCH(bool, accepted);
        writeAccounts(path(), {account("old", storedHash, "dev")});
        UserRepository repository(path());
        User out;
        QCOMPARE(repository.authenticate("old", QStringLiteral("àçcéntué"), out), accepted);

        const User onDisk = UserRepository(path()).user("old");
        if (!accepted) {
            // A refused login must leave the record as it was; only a password that has been
            // proved right may be hashed again.
            QCOMPARE(onDisk.passwordHash, storedHash);
            return;
        }
        // Rewritten in the current form, with a fresh salt; the other members
        // are kept.
        QVERIFY(onDisk.passwordHash.startsWith(QStringLiteral("pbkdf2-sha256$")));
        QVERIFY(onDisk.salt != salt);
        QCOMPARE(onDisk.level, 1);
        // The caller receives the upgraded record, not the one that was read before the rewrite.
        QCOMPARE(out.passwordHash, onDisk.passwordHash);
        // The new record must work by itself: a fresh repository accepts the same password from it
        // and still refuses the one without accents.
        UserRepository again(path());
        QVERIFY(again.authenticate("old", QStringLiteral("àçcéntué"), out));
        QVERIFY(!again.authenticate("old", QStringLiteral("accentue"), out));
    }

    void malformedDigestsNeverMatch_data()
    {
        QTest::addColumn<QString>("storedHash");
        // section('$', 2) keeps the digest alone, so the row pairs a correct digest of "pw" with a
        // broken prefix. The refusal can then come only from the prefix.
        QTest::newRow("no count") << "pbkdf2-sha256$$" + UserRepository::hashPassword("pw", salt, 10).section('$', 2);
        QTest::newRow("zero count") << "pbkdf2-sha256$0$"
                                           + UserRepository::hashPassword("pw", salt, 10).section('$', 2);
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown scheme") << "md5$10$" + UserRepository::hashPassword("pw", salt, 10).section('$', 2);
    }

    void malformedDigestsNeverMatch()
    {
        QFETCH(QString, storedHash);
        writeAccounts(path(), {account("m", storedHash)});
        UserRepository repository(path());
        User out;
        QVERIFY(!repository.authenticate("m", "pw", out));
    }

    void unreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{ this is not json");
        // This one is valid JSON, but an object where the store expects an array, and it counts as
        // unreadable all the same.
        QTest::newRow("an object") << QByteArray("{\"pseudo\": \"x\"}");
    }

    void unreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        writeFile(path(), content);
        // In Qt's digits this is mode 0644, readable by everyone. Starting from there shows that
        // the copy and the new file are narrowed to their owner.
        QVERIFY(QFile::setPermissions(path(), QFile::Permissions(0x6644)));
        UserRepository repository(path());
        QVERIFY(repository.pseudos().isEmpty());
        // Nothing can be read, yet it is not a new store.
        QVERIFY(repository.isUnreadable());
        QVERIFY(repository.holdsAccounts());
        // Adding to an unreadable store first moves the old content to a file of its own, then
        // writes a new store holding just this account.
        QVERIFY(repository.addUser("new", "secret1", "", "", "", 0));

        QCOMPARE(readAccounts(path()).size(), 1);
        const QStringList backups = QDir(dir.path()).entryList({"users.json.unreadable-*"}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(repository.setAsidePath(), dir.filePath(backups.first()));
        QFile backup(dir.filePath(backups.first()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), content);
        // The copy holds what the accounts held: for its owner's eyes only.
        QCOMPARE(ownerGroupOther(backup.fileName()), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ownerGroupOther(path()), QFile::ReadOwner | QFile::WriteOwner);

        // A readable file is replaced in place, without a new copy.
        UserRepository again(path());
        QVERIFY(!again.isUnreadable());
        QVERIFY(again.addUser("second", "secret2", "", "", "", 0));
        // The path is empty for a repository that has set nothing aside, even though an earlier
        // copy still lies in the folder.
        QVERIFY(again.setAsidePath().isEmpty());
        QCOMPARE(QDir(dir.path()).entryList({"users.json.unreadable-*"}, QDir::Files).size(), 1);
    }

    void iterationCounts_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("upgraded");
        // Right password, outdated cost: accepted, then hashed again with the current count.
        QTest::newRow("below the current count") << "1000" << true << true;
        QTest::newRow("the current count") << QString::number(UserRepository::pbkdf2Iterations) << true << false;
        // Deriving these would hold the login for minutes: a damaged record.
        QTest::newRow("above the bound") << QString::number(UserRepository::maximumIterations + 1) << false << false;
        QTest::newRow("two thousand million") << "2000000000" << false << false;
        // Larger than 2147483647, so it does not fit an int and must not be accepted in a wrapped
        // or cut form.
        QTest::newRow("beyond an int") << "99999999999" << false << false;
        QTest::newRow("zero") << "0" << false << false;
    }

    void iterationCounts()
    {
        QFETCH(QString, count);
        QFETCH(bool, accepted);
        QFETCH(bool, upgraded);
        // Read as 64 bits so that the largest row keeps its value. Only counts up to the current
        // one get a real digest; the others get 64 times the letter "a", which spares the test the
        // very derivation that the repository has to refuse.
        const bool small = count.toLongLong() > 0 && count.toLongLong() <= UserRepository::pbkdf2Iterations;
        const QString digest = small ? UserRepository::hashPassword("pw", salt, count.toInt()).section('$', 2)
                                     : QString(64, QLatin1Char('a'));
        const QString stored = QStringLiteral("pbkdf2-sha256$%1$%2").arg(count, digest);
        writeAccounts(path(), {account("ann", stored, "dev")});

        UserRepository repository(path());
        User out;
        QCOMPARE(repository.authenticate("ann", "pw", out), accepted);
        const User onDisk = UserRepository(path()).user("ann");
        // The record changes on disk exactly in the row that expects an upgrade; a login at the
        // current count writes nothing new.
        QCOMPARE(onDisk.passwordHash != stored, upgraded);
        if (upgraded) {
            QVERIFY(onDisk.passwordHash.startsWith(
                QStringLiteral("pbkdf2-sha256$%1$").arg(UserRepository::pbkdf2Iterations)));
            QVERIFY(onDisk.salt != salt);
            QCOMPARE(out.passwordHash, onDisk.passwordHash);
            QCOMPARE(onDisk.level, 1);
            QVERIFY(UserRepository(path()).authenticate("ann", "pw", out));
        }
        if (!accepted) {
            // The message tells a damaged record from a wrong password. Without this check the
            // made-up digest alone would explain the refusal.
            QVERIFY2(repository.errorString().contains(QStringLiteral("endommagé")),
                     qPrintable(repository.errorString()));
            QCOMPARE(out.pseudo, QString());
        }
    }

    // A full disk or a read-only folder: the account is refused with the
    // reason, a login that would upgrade a record still stands, and the file
    // keeps every account it had.
    void diskFaultsKeepTheAccounts_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("words");
        QTest::newRow("full") << false << QStringLiteral("is full");
        QTest::newRow("read-only") << true << QStringLiteral("lecture seule");
    }

    void diskFaultsKeepTheAccounts()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, words);
        ScratchDisk disk(256 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        const QString accounts = QDir(disk.path()).filePath(QStringLiteral("users.json"));
        // An old digest makes the later login want to rewrite the record, which gives the faulty
        // disk a second write to fail.
        writeAccounts(accounts, {account("old", legacyHash("pw"), "admin")});
        QFile original(accounts);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();

        if (readOnly) {
            QVERIFY(disk.makeReadOnly());
        } else {
            // Room for the lock file and not a page more: the lock is taken,
            // the accounts do not fit.
            writeFile(QDir(disk.path()).filePath(QStringLiteral("room")), QByteArray(4096, 'r'));
            QVERIFY(disk.fill());
            // The order leaves exactly this much free: the 4096 bytes are reserved, the rest is
            // filled, then they are given back.
            QVERIFY(QFile::remove(QDir(disk.path()).filePath(QStringLiteral("room"))));
        }

        // Opened after the fault is in place, so loading must work from a full or read-only disk.
        UserRepository repository(accounts);
        QVERIFY(!repository.addUser("new", "pw", "", "", "", 0));
        QVERIFY2(repository.errorString().contains(words), qPrintable(repository.errorString()));
        // A refused account must not linger in memory either, or it could log in until the program
        // ends.
        QVERIFY(!repository.contains("new"));

        User out;
        QVERIFY(repository.authenticate("old", "pw", out));
        QCOMPARE(out.level, 2);
        // The login succeeded, yet the error text still tells why the upgrade was not stored.
        QVERIFY2(repository.errorString().contains(words), qPrintable(repository.errorString()));

        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), before);
        const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
        // Hidden files included, only one name may contain "users.json": a lock or a half-written
        // copy left beside it would make two.
        QVERIFY2(left.filter(QStringLiteral("users.json")).size() == 1, qPrintable(left.join(' ')));
    }

    // Two programs adding accounts at the same time: each reads, hashes for
    // a good part of a second and writes; none of their accounts is lost.
    void twoProcessesAddingAccountsLoseNone()
    {
        const int each = 4;
        QProcess first;
        QProcess second;
        // Both processes are started before either is waited for, so that their work overlaps.
        // Their output is forwarded and shows up in the test's own.
        for (auto [process, prefix] : {std::pair {&first, "a"}, std::pair {&second, "b"}}) {
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            // Starts this same program again; main recognises "--add" and adds accounts instead of
            // running the tests.
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--add"), path(), QLatin1String(prefix), QString::number(each)});
        }
        for (QProcess *process : {&first, &second}) {
            QVERIFY(process->waitForFinished(120000));
            QCOMPARE(process->exitCode(), 0);
        }
        QStringList expected;
        for (const char *prefix : {"a", "b"}) {
            for (int i = 0; i < each; ++i)
                expected << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
        }
        // The expected list, a0 to a3 then b0 to b3, is already in the sorted order that pseudos()
        // returns, however the two processes took turns.
        QCOMPARE(UserRepository(path()).pseudos(), expected);
        QVERIFY(!QFile::exists(path() + QStringLiteral(".lock")));
    }

    void unwritableFileRefusesTheAccount()
    {
        // A regular file where the folder should be: nothing can be written
        // below it, even by root.
        writeFile(dir.filePath("blocker"), "x");
        const QString blocked = dir.filePath("blocker/users.json");
        UserRepository repository(blocked);
        QVERIFY(!repository.addUser("lost", "secret1", "", "", "", 0));
        // The failed account is not kept in memory, and so cannot log in below.
        QVERIFY(repository.pseudos().isEmpty());
        User out;
        QVERIFY(!repository.authenticate("lost", "secret1", out));
    }

    void legacyLoginSurvivesAnUnwritableFile()
    {
        writeAccounts(path(), {account("old", legacyHash("pw"))});
        UserRepository repository(path());
        // The record is already loaded when the file gives way to a folder of the same name. The
        // password can still be checked, but the upgraded record cannot be written in its place.
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir(dir.path()).mkdir("users.json"));
        User out;
        QVERIFY(repository.authenticate("old", "pw", out));
        // As the rewrite failed, the caller gets the record that is still valid, with its old
        // digest.
        QCOMPARE(out.passwordHash, legacyHash("pw"));
        QVERIFY(QDir(dir.path()).rmdir("users.json"));
    }

    void randomBytes_data()
    {
        QTest::addColumn<int>("count");
        // Zero, and sizes on both sides of multiples of four, where filling a buffer in larger
        // units would go wrong.
        for (int count : {0, 1, 3, 4, 5, 16, 17})
            QTest::addRow("%d", count) << count;
    }

    void randomBytes()
    {
        QFETCH(int, count);
        QCOMPARE(UserRepository::randomBytes(count).size(), count);
        // Short results may well repeat by chance, one byte once in 256 draws. At 16 bytes a
        // repeat is out of the question, so equal draws mean a broken source.
        if (count >= 16)
            QVERIFY(UserRepository::randomBytes(count) != UserRepository::randomBytes(count));
    }
};

// Written by hand instead of with QTEST_MAIN, because the program has to look at its arguments
// before Qt Test does.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Stands for a second program adding accounts: --add FILE PREFIX COUNT.
    const QStringList arguments = QCoreApplication::arguments();
    // value() gives an empty string for an argument that is not there, so a plain run falls
    // through to the tests.
    if (arguments.value(1) == QLatin1String("--add")) {
        for (int i = 0; i < arguments.value(4).toInt(); ++i) {
            // A new repository for each account reads the file again each time, which gives the
            // other process a chance to write in between.
            UserRepository repository(arguments.value(2));
            if (!repository.addUser(arguments.value(3) + QString::number(i), QStringLiteral("pw"), QString(), QString(),
                                    QString(), 0)) {
                qWarning().noquote() << "add failed:" << repository.errorString();
                // The concurrency test checks the exit code, so a single refused account fails it.
                return 1;
            }
        }
        return 0;
    }
    TestUserRepository test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_userrepository.moc"
