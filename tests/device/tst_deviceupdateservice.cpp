/*
 * Checks how DeviceUpdateService turns a fetched manifest into a device's update status, a latest
 * version and a description in the user's language. The status rule is tested alone through the
 * static updateStatus(), and then through a service whose feed reads manifests that serve() puts
 * on a local nginx. SignalLog records the order of the service's signals. The language test starts
 * this same executable once per row, because a process keeps the locale it was started with.
 */
#include <device/updates/deviceupdateservice.h>

#include <nginxserver.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTest>

namespace {

// Upper bound for one answer from the local server; the waits return as soon as the expected state
// is reached.
constexpr int replyWaitMs = 20000;
// Set in the environment of the process that localizedDescription() starts. It tells that process
// to run the check itself and not to start another one.
const char childVariable[] = "OV_TEST_LOCALE_CHILD";

QByteArray manifestBody(const QString &version, const QString &descriptionFr = QStringLiteral("Corrections."),
                        const QString &descriptionEn = QStringLiteral("Fixes."))
{
    return QJsonDocument(QJsonObject {{"version", version},
                                      {"description", QJsonObject {{"fr", descriptionFr}, {"en", descriptionEn}}}})
        .toJson();
}

// What the service emits, in order: "state N", "manifest V" and "info".
class SignalLog : public QObject
{
public:
    // The log is the context object of the three connections, so they end with it. It must be
    // created before the service is started, or the first entries are missing.
    explicit SignalLog(DeviceUpdateService &service)
    {
        connect(&service, &DeviceUpdateService::stateChanged, this,
                [this](UpdateFeed::State state) { entries.append(QStringLiteral("state %1").arg(int(state))); });
        connect(&service, &DeviceUpdateService::manifestChanged, this, [this](const UpdateManifest &manifest) {
            entries.append(QStringLiteral("manifest %1").arg(manifest.version));
        });
        connect(&service, &DeviceUpdateService::updateInfoChanged, this,
                [this] { entries.append(QStringLiteral("info")); });
    }

    QStringList entries;
};

} // namespace

// One server serves all the tests. Each test that writes a manifest uses a path of its own, so
// that removing or replacing one does not disturb another.
class tst_DeviceUpdateService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void updateStatus_data();
    void updateStatus();
    void statusFollowsTheFeed();
    void failedFirstRequest();
    void relaysEachChange();
    void localizedDescription_data();
    void localizedDescription();

private:
    QUrl serve(const QString &path, const QByteArray &body);

    NginxServer m_server;
};

void tst_DeviceUpdateService::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    m_server.trustInThisProcess();
}

// Returns an empty URL when the file could not be written; the test then fails at its wait for the
// feed, not here.
QUrl tst_DeviceUpdateService::serve(const QString &path, const QByteArray &body)
{
    return m_server.writeFile(path, body) ? m_server.url(path) : QUrl();
}

// With no manifest version the feed's state decides: fetching gives Checking, an error gives
// Error, idle gives Unknown. Once a version is held the state no longer matters and the two
// versions are compared; if either has no number the result is Unknown.
void tst_DeviceUpdateService::updateStatus_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<UpdateFeed::State>("state");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("status");

    using S = UpdateFeed;
    QTest::newRow("before the first answer") << "" << S::Fetching << "2.4.0" << int(UpdateStatus::Checking);
    QTest::newRow("first request failed") << "" << S::Error << "2.4.0" << int(UpdateStatus::Error);
    QTest::newRow("nothing asked yet") << "" << S::Idle << "2.4.0" << int(UpdateStatus::Unknown);
    QTest::newRow("no device version") << "2.4.0" << S::Ready << "" << int(UpdateStatus::Unknown);
    QTest::newRow("older") << "2.4.0" << S::Ready << "2.3.9" << int(UpdateStatus::UpdateAvailable);
    QTest::newRow("equal") << "2.4.0" << S::Ready << "2.4.0" << int(UpdateStatus::UpToDate);
    // Segments are compared from the left, so 5 against 4 settles it and the missing third segment
    // plays no part.
    QTest::newRow("newer, shorter") << "2.4.0" << S::Ready << "2.5" << int(UpdateStatus::UpToDate);
    // When one version is the start of the other, the shorter is the smaller: 2.4 counts as older
    // than 2.4.0.
    QTest::newRow("prefix is smaller") << "2.4.0" << S::Ready << "2.4" << int(UpdateStatus::UpdateAvailable);
    QTest::newRow("longer is greater") << "2.4.0" << S::Ready << "2.4.0.1" << int(UpdateStatus::UpToDate);
    // The leading "v" and the "-rc3" suffix are left out of the comparison, so this reads as 2.4.1
    // and equals the release. The next row adds spaces around the tag, which must not matter
    // either.
    QTest::newRow("release candidate tag") << "2.4.1" << S::Ready << "v2.4.1-rc3" << int(UpdateStatus::UpToDate);
    QTest::newRow("release candidate, older")
        << "2.4.2" << S::Ready << " v2.4.1-rc3 " << int(UpdateStatus::UpdateAvailable);
    QTest::newRow("no digits") << "2.4.0" << S::Ready << "beta" << int(UpdateStatus::Unknown);
    QTest::newRow("manifest version without a number") << "latest" << S::Ready << "2.4.0" << int(UpdateStatus::Unknown);
    QTest::newRow("held manifest while fetching")
        << "2.4.0" << S::Fetching << "2.3.9" << int(UpdateStatus::UpdateAvailable);
    QTest::newRow("held manifest after a failure") << "2.4.0" << S::Error << "2.4.0" << int(UpdateStatus::UpToDate);
}

void tst_DeviceUpdateService::updateStatus()
{
    QFETCH(QString, latest);
    QFETCH(UpdateFeed::State, state);
    QFETCH(QString, device);
    QFETCH(int, status);

    UpdateManifest manifest;
    manifest.version = latest;
    // Read from the version text when the number is missing, and from the
    // number when it is there.
    QCOMPARE(DeviceUpdateService::updateStatus(manifest, state, device), status);
    manifest.versionNumber = QVersionNumber::fromString(latest);
    QCOMPARE(DeviceUpdateService::updateStatus(manifest, state, device), status);
}

void tst_DeviceUpdateService::statusFollowsTheFeed()
{
    DeviceUpdateService service;
    service.setManifestUrl(serve(QStringLiteral("/follow/manifest.json"), manifestBody("v2.4.0")));
    // Nothing has been requested yet: the feed is idle, so the status is Unknown and not Checking.
    QCOMPARE(service.updateStatusFor("2.3.9"), int(UpdateStatus::Unknown));
    QVERIFY(service.latestVersion().isEmpty());
    QVERIFY(service.localizedDescription().isEmpty());

    service.start(0);
    // Checked before the event loop runs, so no answer can have arrived and the feed must still be
    // fetching.
    QCOMPARE(service.updateStatusFor("2.3.9"), int(UpdateStatus::Checking));
    QVERIFY(QTest::qWaitFor([&] { return service.feed().state() == UpdateFeed::Ready; }, replyWaitMs));
    // The manifest was served as "v2.4.0"; the prefix is gone both here and in the feed's own copy
    // of the manifest.
    QCOMPARE(service.latestVersion(), QStringLiteral("2.4.0"));
    QCOMPARE(service.updateStatusFor("2.3.9"), int(UpdateStatus::UpdateAvailable));
    QCOMPARE(service.updateStatusFor("2.4.0"), int(UpdateStatus::UpToDate));
    QCOMPARE(service.updateStatusFor(""), int(UpdateStatus::Unknown));
    QCOMPARE(service.feed().manifest().version, QStringLiteral("2.4.0"));

    // The server loses the manifest: the one held still decides.
    QVERIFY(m_server.removeFile(QStringLiteral("/follow/manifest.json")));
    service.start(0);
    QVERIFY(QTest::qWaitFor([&] { return service.feed().state() == UpdateFeed::Error; }, replyWaitMs));
    QCOMPARE(service.updateStatusFor("2.3.9"), int(UpdateStatus::UpdateAvailable));
    QCOMPARE(service.latestVersion(), QStringLiteral("2.4.0"));
}

void tst_DeviceUpdateService::failedFirstRequest()
{
    DeviceUpdateService service;
    // No test writes this path, so nginx answers that the file is not found. With no earlier
    // manifest to fall back on, the status must be Error.
    service.setManifestUrl(m_server.url(QStringLiteral("/missing/manifest.json")));
    service.start(0);
    QVERIFY(QTest::qWaitFor([&] { return service.feed().state() == UpdateFeed::Error; }, replyWaitMs));
    QCOMPARE(service.updateStatusFor("2.3.9"), int(UpdateStatus::Error));
    QVERIFY(service.latestVersion().isEmpty());
}

void tst_DeviceUpdateService::relaysEachChange()
{
    const QString path = QStringLiteral("/relay/manifest.json");
    DeviceUpdateService service;
    SignalLog log(service);
    service.setManifestUrl(serve(path, manifestBody("2.4.0")));

    service.start(0);
    QVERIFY(QTest::qWaitFor([&] { return service.feed().state() == UpdateFeed::Ready; }, replyWaitMs));
    // State 1 is fetching and state 2 is ready, and each is followed by an info signal. The
    // manifest comes after the ready state and brings an info of its own, so a listener that waits
    // for the state alone may still read the old version.
    QCOMPARE(log.entries, QStringList({"state 1", "info", "state 2", "info", "manifest 2.4.0", "info"}));

    // Two failures: each error is followed by its own refresh.
    log.entries.clear();
    QVERIFY(m_server.removeFile(path));
    for (int failure = 0; failure < 2; ++failure) {
        service.start(0);
        QVERIFY(QTest::qWaitFor([&] { return service.feed().state() == UpdateFeed::Error; }, replyWaitMs));
        // The last info arrives after the error state, so waiting for the state alone is not
        // enough. Each failure adds 5 entries: the log must reach 5 and then 10 before the next
        // start, or the two sequences would mix.
        QVERIFY(QTest::qWaitFor([&] { return log.entries.size() == 5 * (failure + 1); }, replyWaitMs));
    }
    const QStringList failing = {"state 1", "info", "state 3", "info", "info"};
    QCOMPARE(log.entries, failing + failing);
}

// French readers get the French text and all others the English one; when the preferred text is
// empty, the other takes its place.
void tst_DeviceUpdateService::localizedDescription_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("descriptionFr");
    QTest::addColumn<QString>("descriptionEn");
    QTest::addColumn<QString>("shown");

    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "Corrections."
                            << "Fixes."
                            << "Corrections.";
    QTest::newRow("English") << "en_GB.UTF-8"
                             << "Corrections."
                             << "Fixes."
                             << "Fixes.";
    QTest::newRow("French, only English written") << "fr_FR.UTF-8"
                                                  << ""
                                                  << "Fixes."
                                                  << "Fixes.";
    QTest::newRow("English, only French written") << "en_US.UTF-8"
                                                  << "Corrections."
                                                  << ""
                                                  << "Corrections.";
    QTest::newRow("German reads English") << "de_DE.UTF-8"
                                          << "Corrections."
                                          << "Fixes."
                                          << "Fixes.";
}

void tst_DeviceUpdateService::localizedDescription()
{
    QFETCH(QString, locale);
    QFETCH(QString, descriptionFr);
    QFETCH(QString, descriptionEn);
    QFETCH(QString, shown);

    // The system locale is read once per process: each row runs in a
    // process of its own, started with that locale.
    if (!qEnvironmentVariableIsSet(childVariable)) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
        // LC_ALL takes precedence over the other locale variables, so the settings of the machine
        // that runs the tests do not get through.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Runs just this row, named as function:tag, for example "localizedDescription:French".
        // The tag may contain spaces and commas since it travels as a single argument.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("localizedDescription:%1").arg(QLatin1String(QTest::currentDataTag()))});
        QVERIFY(child.waitForFinished(60000));
        // A QTest program exits with its number of failures, so 0 means the row passed. The
        // child's merged output becomes the message when it did not.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
        return;
    }

    // Makes sure that the child really took the locale, "fr" for fr_FR.UTF-8. Otherwise a row that
    // expects the English text could pass under some other language.
    QCOMPARE(QLocale::system().name().left(2), locale.left(2));
    DeviceUpdateService service;
    const QString path = QStringLiteral("/%1/manifest.json").arg(locale);
    service.setManifestUrl(serve(path, manifestBody("2.4.0", descriptionFr, descriptionEn)));
    service.start(0);
    QVERIFY(QTest::qWaitFor([&] { return service.feed().state() == UpdateFeed::Ready; }, replyWaitMs));
    QCOMPARE(service.localizedDescription(), shown);
}

QTEST_GUILESS_MAIN(tst_DeviceUpdateService)
#include "tst_deviceupdateservice.moc"
