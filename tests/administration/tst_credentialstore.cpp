#include <administration/credentialstore.h>

#include "logcapture.h"

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTest>

// The tests run without a desktop session: no secret service answers, so
// the store must fall back to memory, say so once, and write nothing.
class TestCredentialStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keepsSecretsInMemoryWithOneWarning();

private:
    QString readNow(CredentialStore &store, const QString &key);
};

void TestCredentialStore::initTestCase()
{
    // No session bus, whatever the machine running the tests has.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_credentialstore"));
}

QString TestCredentialStore::readNow(CredentialStore &store, const QString &key)
{
    bool answered = false;
    QString value;
    store.read(key, this, [&](const QString &read) {
        value = read;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 30000))
        return QStringLiteral("<no answer>");
    return value;
}

void TestCredentialStore::keepsSecretsInMemoryWithOneWarning()
{
    LogCapture log;
    CredentialStore store;
    // A key nobody wrote reads as empty once the secret service has failed.
    QCOMPARE(readNow(store, QStringLiteral("never_written")), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!CredentialStore::usesSecretService(), 30000);

    store.write(QStringLiteral("sudo_password"), QStringLiteral("s3cr3t-value"));
    QCOMPARE(readNow(store, QStringLiteral("sudo_password")), QStringLiteral("s3cr3t-value"));
    // Another store of the same process sees the same values.
    CredentialStore other;
    QCOMPARE(readNow(other, QStringLiteral("sudo_password")), QStringLiteral("s3cr3t-value"));
    store.write(QStringLiteral("sudo_password"), QStringLiteral("changed"));
    QCOMPARE(readNow(other, QStringLiteral("sudo_password")), QStringLiteral("changed"));
    store.remove(QStringLiteral("sudo_password"));
    QCOMPARE(readNow(store, QStringLiteral("sudo_password")), QString());

    int warnings = 0;
    for (const QString &message : log.messages(QtWarningMsg))
        warnings += message.contains(QStringLiteral("[CredentialStore]")) ? 1 : 0;
    QCOMPARE(warnings, 1);
    QVERIFY(!log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("s3cr3t-value")));

    // Nothing of it reached a file of the test's home.
    QSettings().sync();
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            QVERIFY2(!file.readAll().contains("s3cr3t-value"), qPrintable(file.fileName()));
    }
}

QTEST_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
