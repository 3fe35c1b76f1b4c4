/*
 * Drives the one UserAccess object of the process against a real accounts file and real settings,
 * and checks the signals, the log and the stored session after each step. The accounts file,
 * written once at the start, holds alice as a user and root as an administrator; the restore tests
 * expect the level to come from there, whatever the session says. Since the object outlives each
 * test, the later ones log out first and only then store the session they need.
 */
#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <accounts/userrepository.h>
#include <logcapture.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString sessionKey = QStringLiteral("session/userJson");

QJsonObject record(const QString &pseudo, const QString &level)
{
    return {{"pseudo", pseudo},
            {"firstName", pseudo.toUpper()},
            {"lastName", "Doe"},
            {"image", ":/img.png"},
            {"salt", "00112233445566778899aabbccddeeff"},
            {"passwordHash", "pbkdf2-sha256$1$00"},
            {"level", level}};
}

// Replaces the whole accounts file. The closing of `file` on return puts the content on disk
// before anyone reads it. A failed QVERIFY here leaves this helper only; the calling test runs on.
void writeAccounts(const QJsonArray &accounts)
{
    QFile file(UserRepository::defaultFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(accounts).toJson());
}

QJsonObject storedSession()
{
    // A missing key or a value that is not a JSON object gives an empty object, so callers can
    // look up fields without a check.
    return QJsonDocument::fromJson(QSettings().value(sessionKey).toByteArray()).object();
}

} // namespace

class TestUserAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        useProgramIdentity();
        writeAccounts({record("alice", "user"), record("root", "admin")});
    }

    // Must stay the first test: the restoring under test happens when instance() is first called,
    // and that happens once per process. The session has to be in the settings before that call,
    // and the log capture running, or the constructor's lines are missed.
    void firstUseRestoresAndRewritesAnOldSession()
    {
        // A session in the older form, edited to raise alice to administrator.
        QJsonObject old = record("alice", "admin");
        QSettings().setValue(sessionKey, QJsonDocument(old).toJson(QJsonDocument::Compact));

        LogCapture log;
        UserAccess *access = UserAccess::instance();
        QCOMPARE(UserAccess::instance(), access);
        const User *user = access->currentUser();
        QVERIFY(user);
        QCOMPARE(user->pseudo, QStringLiteral("alice"));
        QCOMPARE(user->level, 0);
        QCOMPARE(user->firstName, QStringLiteral("ALICE"));

        const QStringList lines = log.messages();
        // indexOf() matches the expression against the whole line, hence the ".*" at both ends. It
        // gives -1 when nothing matches, so an attempt at 0 or later and a greater `restored`
        // prove that both lines exist, in that order.
        const qsizetype attempt = lines.indexOf(QRegularExpression(".*Ctor – tentative de restauration de session….*"));
        const qsizetype restored = lines.indexOf(QRegularExpression(".*Session restaurée pour \"alice\".*"));
        QVERIFY(attempt >= 0);
        QVERIFY(restored > attempt);

        const QJsonObject rewritten = storedSession();
        QCOMPARE(rewritten.value("pseudo").toString(), QStringLiteral("alice"));
        QVERIFY(!rewritten.contains("salt"));
        QVERIFY(!rewritten.contains("passwordHash"));
    }

    void restore_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("pseudo");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("line");

        QTest::newRow("missing") << QByteArray() << QString() << -1
                                 << "Settings vides pour la clé \"session/userJson\"";
        QTest::newRow("not JSON") << QByteArray("{broken") << QString() << -1 << "JSON corrompu dans QSettings !";
        QTest::newRow("an array") << QByteArray("[1,2]") << QString() << -1 << "JSON corrompu dans QSettings !";
        QTest::newRow("no pseudo") << QByteArray("{\"level\":\"admin\"}") << QString() << -1
                                   << "JSON incomplet (pseudo manquant).";
        QTest::newRow("unknown account") << QByteArray("{\"pseudo\":\"mallory\",\"level\":\"admin\"}") << QString()
                                         << -1 << "Session ignorée, compte inconnu: \"mallory\"";
        QTest::newRow("level taken from the account")
            << QByteArray("{\"pseudo\":\"alice\",\"level\":\"admin\"}") << "alice" << 0 << QString();
        QTest::newRow("administrator") << QByteArray("{\"pseudo\":\"root\"}") << "root" << 2 << QString();
    }

    void restore()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, pseudo);
        QFETCH(int, level);
        QFETCH(QString, line);

        UserAccess *access = UserAccess::instance();
        access->logout();
        // Comes after logout(), which erases the stored session when someone is logged in and
        // would take this value with it. A null value means no key at all, which differs from a
        // key holding an empty text.
        if (value.isNull())
            QSettings().remove(sessionKey);
        else
            QSettings().setValue(sessionKey, value);

        QSignalSpy in(access, &UserAccess::userLoggedIn);
        LogCapture log;
        access->restoreSession();
        // Restoring a session is silent, even when it succeeds: userLoggedIn is kept for login().
        QCOMPARE(in.count(), 0);
        if (pseudo.isEmpty()) {
            QCOMPARE(access->currentUser(), nullptr);
            QVERIFY2(log.contains(line), qPrintable(log.messages().join('\n')));
            // The value itself is left as it was.
            QCOMPARE(QSettings().value(sessionKey).toByteArray(), value);
        } else {
            QVERIFY(access->currentUser());
            QCOMPARE(access->currentUser()->pseudo, pseudo);
            QCOMPARE(access->currentUser()->level, level);
        }
    }

    void loginAndLogoutKeepTheSessionInStep()
    {
        UserAccess *access = UserAccess::instance();
        access->logout();

        User bob = User::fromJson(record("root", "admin"));
        bool sawStateOnLogin = false;
        bool sawStateOnLogout = false;
        QSignalSpy in(access, &UserAccess::userLoggedIn);
        QSignalSpy out(access, &UserAccess::userLoggedOut);
        // Runs inside login(), while the signal is being sent, so the flag tells what a listener
        // finds at that moment: the current user and the stored session must both be in place
        // already. The log-out listener below checks the same for their removal.
        auto c1 = connect(access, &UserAccess::userLoggedIn, this, [&](const User &u) {
            sawStateOnLogin = access->currentUser() && access->currentUser()->pseudo == u.pseudo
                              && storedSession().value("pseudo").toString() == u.pseudo;
        });
        auto c2 = connect(access, &UserAccess::userLoggedOut, this,
                          [&] { sawStateOnLogout = !access->currentUser() && !QSettings().contains(sessionKey); });

        LogCapture log;
        access->login(bob);
        QVERIFY(sawStateOnLogin);
        QVERIFY(log.contains("Login utilisateur \"root\""));
        QVERIFY(log.contains("Session sauvée pour \"root\""));
        const QJsonObject session = storedSession();
        QVERIFY(!session.contains("salt") && !session.contains("passwordHash"));
        QCOMPARE(session.value("level").toString(), QStringLiteral("admin"));

        // A second login replaces the first without a log-out.
        access->login(User::fromJson(record("alice", "user")));
        QCOMPARE(in.count(), 2);
        QCOMPARE(out.count(), 0);
        QCOMPARE(storedSession().value("pseudo").toString(), QStringLiteral("alice"));

        access->logout();
        QVERIFY(sawStateOnLogout);
        QCOMPARE(out.count(), 1);
        QVERIFY(log.contains("Logout utilisateur \"alice\""));
        QVERIFY(log.contains("Session effacée."));

        // Nobody logged in: one debug line, no signal, no settings change.
        log.clear();
        access->logout();
        QCOMPARE(out.count(), 1);
        QVERIFY(log.contains("logout() appelé alors qu’aucun user n’est logué."));
        QCOMPARE(access->currentUser(), nullptr);
        QVERIFY(log.contains("currentUser() demandé mais aucun user logué"));
        // The listeners write to local variables by reference, and `access` lives on after this
        // test: left connected, the next log-out would write to variables that are gone.
        disconnect(c1);
        disconnect(c2);
    }

    void oldSessionOfAnUnknownAccountIsDropped()
    {
        UserAccess *access = UserAccess::instance();
        access->logout();
        // This record carries a salt and a password hash, the older form, and its key must
        // disappear. The "mallory" row of restore() has neither, and there the value of an unknown
        // account must stay.
        QSettings().setValue(sessionKey, QJsonDocument(record("ghost", "admin")).toJson(QJsonDocument::Compact));
        access->restoreSession();
        QCOMPARE(access->currentUser(), nullptr);
        QVERIFY(!QSettings().contains(sessionKey));
    }
};

QTEST_GUILESS_MAIN(TestUserAccess)
#include "tst_useraccess.moc"
