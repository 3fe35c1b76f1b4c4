#include <app/userrepository.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString salt = QStringLiteral("00112233445566778899aabbccddeeff");

QByteArray sha256Hex(const QByteArray &input)
{
    return QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex();
}

// The account form of earlier versions: one SHA-256 over the salt's bytes
// followed by the password's UTF-8 bytes.
QString legacyHash(const QString &password)
{
    return QString::fromLatin1(sha256Hex(QByteArray::fromHex(salt.toLatin1()) + password.toUtf8()));
}

QJsonObject account(const QString &pseudo, const QString &hash, const QString &level = QStringLiteral("user"))
{
    return {{"pseudo", pseudo}, {"firstName", "F"}, {"lastName", "L"}, {"image", ":/x.png"},
            {"salt", salt}, {"passwordHash", hash}, {"level", level}};
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void writeAccounts(const QString &path, const QJsonArray &accounts)
{
    writeFile(path, QJsonDocument(accounts).toJson());
}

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
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("users.json")); }

private Q_SLOTS:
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
        QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
    }

    void loadKeepsFirstOfDuplicatesAndDropsJunk()
    {
        writeAccounts(path(), {account("ann", "h1", "admin"), 7, QJsonObject {{"firstName", "no pseudo"}},
                               account("ann", "h2", "dev"), account("Ann", "h3")});
        UserRepository repository(path());
        QCOMPARE(repository.pseudos(), QStringList({"Ann", "ann"}));
        QCOMPARE(repository.user("ann").passwordHash, QStringLiteral("h1"));
        QCOMPARE(repository.user("ann").level, 2);

        QVERIFY(repository.save());
        const QJsonArray written = readAccounts(path());
        QCOMPARE(written.size(), 2);
        // Indented, four spaces per level.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\n        \"firstName\""));
    }

    void addUserStoresAPbkdf2Digest()
    {
        UserRepository repository(path());
        QVERIFY(repository.addUser("zoé", "mot de passe é", "Zoé", "Durand", ":/a.png", 1));
        QVERIFY(!repository.addUser("zoé", "other", "", "", "", 0));
        QVERIFY(repository.addUser("Zoé", "other", "", "", "", 0));

        const QJsonArray written = readAccounts(path());
        QCOMPARE(written.size(), 2);
        const User stored = UserRepository(path()).user("zoé");
        QCOMPARE(stored.level, 1);
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(stored.salt).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^pbkdf2-sha256\\$%1\\$[0-9a-f]{64}$").arg(UserRepository::pbkdf2Iterations))
                    .match(stored.passwordHash).hasMatch());
        QVERIFY(!stored.passwordHash.contains(legacyHash("mot de passe é")));
        QCOMPARE(stored.passwordHash, UserRepository::hashPassword("mot de passe é", stored.salt));
        QVERIFY(UserRepository(path()).user("Zoé").salt != stored.salt);
    }

    void authenticate_data()
    {
        QTest::addColumn<QString>("pseudo");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "ann" << "sécurité!" << true;
        QTest::newRow("wrong password") << "ann" << "securite!" << false;
        QTest::newRow("pseudo in another case") << "Ann" << "sécurité!" << false;
        QTest::newRow("unknown pseudo") << "bob" << "sécurité!" << false;
        QTest::newRow("empty password") << "ann" << "" << false;
    }

    void authenticate()
    {
        QFETCH(QString, pseudo);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        // A small iteration count in the stored value is honoured: the count
        // travels with the digest.
        writeAccounts(path(), {account("ann", UserRepository::hashPassword("sécurité!", salt, 1000), "admin")});
        UserRepository repository(path());
        User out;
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
        const QString password = QStringLiteral("àçcéntué");
        QTest::newRow("salt bytes then UTF-8 password") << legacyHash(password) << true;
        QTest::newRow("password first") << QString::fromLatin1(sha256Hex(password.toUtf8() + QByteArray::fromHex(salt.toLatin1()))) << false;
        QTest::newRow("salt as hexadecimal text") << QString::fromLatin1(sha256Hex(salt.toUtf8() + password.toUtf8())) << false;
        QTest::newRow("Latin-1 password") << QString::fromLatin1(sha256Hex(QByteArray::fromHex(salt.toLatin1()) + password.toLatin1())) << false;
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
            QCOMPARE(onDisk.passwordHash, storedHash);
            return;
        }
        // Rewritten in the current form, with a fresh salt; the other members
        // are kept.
        QVERIFY(onDisk.passwordHash.startsWith(QStringLiteral("pbkdf2-sha256$")));
        QVERIFY(onDisk.salt != salt);
        QCOMPARE(onDisk.level, 1);
        QCOMPARE(out.passwordHash, onDisk.passwordHash);
        UserRepository again(path());
        QVERIFY(again.authenticate("old", QStringLiteral("àçcéntué"), out));
        QVERIFY(!again.authenticate("old", QStringLiteral("accentue"), out));
    }

    void malformedDigestsNeverMatch_data()
    {
        QTest::addColumn<QString>("storedHash");
        QTest::newRow("no count") << "pbkdf2-sha256$$" + UserRepository::hashPassword("pw", salt, 10).section('$', 2);
        QTest::newRow("zero count") << "pbkdf2-sha256$0$" + UserRepository::hashPassword("pw", salt, 10).section('$', 2);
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
        QTest::newRow("an object") << QByteArray("{\"pseudo\": \"x\"}");
    }

    void unreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        writeFile(path(), content);
        UserRepository repository(path());
        QVERIFY(repository.pseudos().isEmpty());
        QVERIFY(repository.addUser("new", "secret1", "", "", "", 0));

        QCOMPARE(readAccounts(path()).size(), 1);
        const QStringList backups = QDir(dir.path()).entryList({"users.json.unreadable-*"}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        QFile backup(dir.filePath(backups.first()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), content);

        // A readable file is replaced in place, without a new copy.
        QVERIFY(UserRepository(path()).addUser("second", "secret2", "", "", "", 0));
        QCOMPARE(QDir(dir.path()).entryList({"users.json.unreadable-*"}, QDir::Files).size(), 1);
    }

    void unwritableFileRefusesTheAccount()
    {
        // A regular file where the folder should be: nothing can be written
        // below it, even by root.
        writeFile(dir.filePath("blocker"), "x");
        const QString blocked = dir.filePath("blocker/users.json");
        UserRepository repository(blocked);
        QVERIFY(!repository.addUser("lost", "secret1", "", "", "", 0));
        QVERIFY(repository.pseudos().isEmpty());
        User out;
        QVERIFY(!repository.authenticate("lost", "secret1", out));
    }

    void legacyLoginSurvivesAnUnwritableFile()
    {
        writeAccounts(path(), {account("old", legacyHash("pw"))});
        UserRepository repository(path());
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir(dir.path()).mkdir("users.json"));
        User out;
        QVERIFY(repository.authenticate("old", "pw", out));
        QCOMPARE(out.passwordHash, legacyHash("pw"));
        QVERIFY(QDir(dir.path()).rmdir("users.json"));
    }

    void randomBytes_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {0, 1, 3, 4, 5, 16, 17})
            QTest::addRow("%d", count) << count;
    }

    void randomBytes()
    {
        QFETCH(int, count);
        QCOMPARE(UserRepository::randomBytes(count).size(), count);
        if (count >= 16)
            QVERIFY(UserRepository::randomBytes(count) != UserRepository::randomBytes(count));
    }
};

QTEST_GUILESS_MAIN(TestUserRepository)
#include "tst_userrepository.moc"
