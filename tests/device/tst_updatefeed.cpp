/*
 * Checks how update manifests are located, parsed, chosen from and fetched. The parsing tests feed
 * bytes or hand-built records straight to the code; the fetching tests write a manifest to a local
 * nginx, let an UpdateFeed request it, and compare signals, state and held manifest with the
 * server's request log. The server must be running and trusted before a feed first connects to it.
 * The end of a request is seen through the checked() signal, so spies are attached before the
 * request starts. Fetching tests use paths of their own, which lets them address log entries by
 * index.
 */
#include <device/updates/downloadserver.h>
#include <device/updates/updatefeed.h>

#include <nginxserver.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

namespace {

// An upper bound only: the waits return as soon as their condition holds, so the full 20 seconds
// are spent only when something fails.
constexpr int replyWaitMs = 20000;

// Equal arguments give equal bytes, so a file can be put back exactly as it was. The date and the
// English description can be varied on their own, which lets a test tell a new build from a mere
// change of text.
QByteArray manifestBody(const QString &version, const QString &date = QStringLiteral("2024-05-01T10:00:00.000Z"),
                        const QString &descriptionEn = QStringLiteral("Faster start-up."))
{
    const QJsonObject manifest {
        {"version", version},
        {"channel", "stable"},
        {"description", QJsonObject {{"fr", "Démarrage plus rapide."}, {"en", descriptionEn}}},
        {"build", QJsonObject {{"pipeline", 812}, {"commit", "9f1c2ab"}, {"date", date}}},
        {"artifacts", QJsonObject {{"linux-arm64", QJsonObject {{"url", "https://downloads.example/ferrolt_arm64.deb"},
                                                                {"size", 1048576},
                                                                {"sha256", "ab12"}}}}},
    };
    return QJsonDocument(manifest).toJson();
}

// Two writes of a file within one second and of one size would get one
// entity tag: each version of a file gets its own modification time.
QDateTime stamp(int minutes)
{
    // For example, stamp(1) is 10:01 UTC. Reusing a stamp with the same body restores the earlier
    // entity tag, which conditionalRequests relies on.
    return QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()).addSecs(60 * minutes);
}

// Size and checksum keep their defaults, as the choice of a package is tested by name and location
// alone. An empty url gives an invalid QUrl, which stands for a package without a location.
UpdateArtifact artifact(const QString &name, const QString &url)
{
    UpdateArtifact made;
    made.name = name;
    made.url = QUrl(url);
    return made;
}

// Looks at the current state between turns of the event loop, so it suits a state the feed settles
// in. A state that is quickly left again could be missed; use a spy for that.
bool waitForState(UpdateFeed &feed, UpdateFeed::State state)
{
    return QTest::qWaitFor([&] { return feed.state() == state; }, replyWaitMs);
}

// One request of FEED, waited for to its end; CHECKED spies on its checked().
bool check(UpdateFeed &feed, const QSignalSpy &checked)
{
    // The count is taken before the request so that earlier checks do not satisfy the wait. On a
    // feed that sends nothing, checked() never comes and the result is false after the full wait.
    const qsizetype before = checked.size();
    feed.checkNow();
    return QTest::qWaitFor([&] { return checked.size() > before; }, replyWaitMs);
}

// Waits for the end of requests already under way.
bool waitChecked(const QSignalSpy &checked, int count)
{
    // The count is the total since the spy was attached, not the number still to come: after one
    // finished check, 2 waits for the next one.
    return QTest::qWaitFor([&] { return checked.size() >= count; }, replyWaitMs);
}

} // namespace

class tst_UpdateFeed : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void manifestUrlFor_data();
    void manifestUrlFor();
    void parseManifest_data();
    void parseManifest();
    void failedParseLeavesRecord();
    void preferredArtifact_data();
    void preferredArtifact();
    void packageWithoutLocationIsPassedOver();
    void descriptionFor();

    void conditionalRequests();
    void answerWithoutEtagKeepsTag();
    void onlyNewReleasesAreAnnounced();
    void brokenManifestKeepsHeldOne();
    void oversizedAnswerIsNotRead();
    void notModifiedBeforeAnyManifest();
    void unexpectedStatus();
    void redirectToPlainHttpIsRefused();
    void untrustedServerIsRefused();
    void stalledServerTimesOut();
    void startAndPolling();
    void oneRequestAtATime();
    void nothingWithoutHttpsLocation_data();
    void nothingWithoutHttpsLocation();

private:
    // Shared by the tests, so its files and log outlive a single test. A path reused by two tests
    // would shift the log indexes they expect.
    NginxServer m_server;
};

void tst_UpdateFeed::initTestCase()
{
    // Qt Test runs initTestCase once before the other slots and does not run them if it fails, so
    // they can count on a running server.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
    // Trust has to be in place before the first feed connects, because a network manager keeps the
    // trust it connected with.
    m_server.trustInThisProcess();
}

void tst_UpdateFeed::manifestUrlFor_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url");

    QTest::newRow("name") << "downloads.talvek.example"
                          << "https://downloads.talvek.example/Ferrolt/latest/manifest.json";
    // Blanks around the host are dropped and the port is kept.
    QTest::newRow("address and port") << " 127.0.0.1:8443 "
                                      << "https://127.0.0.1:8443/Ferrolt/latest/manifest.json";
    QTest::newRow("IPv6") << "[::1]:8443"
                          << "https://[::1]:8443/Ferrolt/latest/manifest.json";
    QTest::newRow("unset") << ""
                           << "";
    // The host goes in front of a fixed path. Accepted as it stands, this one would request /x and
    // push the manifest path into the query.
    QTest::newRow("a path") << "evil.example/x?"
                            << "";
    QTest::newRow("credentials") << "user:pass@downloads.example"
                                 << "";
    // Here the fixed path would end up in the fragment, which is never sent to a server.
    QTest::newRow("a fragment") << "downloads.example#"
                                << "";
    QTest::newRow("not a port") << "downloads.example:https"
                                << "";
}

void tst_UpdateFeed::manifestUrlFor()
{
    QFETCH(QString, host);
    QFETCH(QString, url);

    // A refused host gives an empty URL, whose text is the empty string in the rows.
    QCOMPARE(DownloadServer::manifestUrlFor(host).toString(), url);
}

void tst_UpdateFeed::parseManifest_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("fixesFr");
    QTest::addColumn<QStringList>("fixesEn");
    QTest::addColumn<int>("pipeline");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<QStringList>("artifacts");

    // Shows the lenient side of the parser: text is trimmed, a single string of fixes becomes a
    // list of one, and in a list the number 3 and the empty string are dropped while the rest are
    // kept in order.
    QTest::newRow("complete, v prefix dropped")
        << QByteArray(R"({"version":" v2.5.0 ","channel":"stable",
            "fixes":{"fr":" Un correctif ","en":["Fix A",3,"","  Fix B "]},
            "build":{"pipeline":812,"commit":" 9f1c ","date":"2024-05-01T10:00:00.250Z"},
            "artifacts":{"linux-arm64":{"url":" https://dl.example/a.deb ","size":"2048","sha256":" ab "},
                         "linux-x64":{"url":"https://dl.example/b.deb","size":1024}}})")
        << QString() << "2.5.0" << QStringList {"Un correctif"} << QStringList {"Fix A", "Fix B"} << 812 << true
        << QStringList {"linux-arm64", "linux-x64"};
    // A pipeline of 8.5 is not a whole number and counts as 0, without failing the manifest.
    QTest::newRow("date without milliseconds, fractional pipeline")
        << QByteArray(R"({"version":"3.0","build":{"pipeline":8.5,"date":"2024-05-01T10:00:00Z"}})") << QString()
        << "3.0" << QStringList() << QStringList() << 0 << true << QStringList();
    // An unreadable date leaves the build undated, but the manifest is still accepted.
    QTest::newRow("date in another format")
        << QByteArray(R"({"version":"3.0","build":{"date":"01/05/2024"}})") << QString() << "3.0" << QStringList()
        << QStringList() << 0 << false << QStringList();
    // Artifacts must be an object keyed by platform. A list gives no packages, yet no error
    // either.
    QTest::newRow("artifacts as a list") << QByteArray(
        R"({"version":"3.0","artifacts":[{"url":"https://dl.example/a.deb"}]})")
                                         << QString() << "3.0" << QStringList() << QStringList() << 0 << false
                                         << QStringList();
    // One bad entry does not spoil the others: empty, http, relative, file and non-object entries
    // are each left out and only "good" remains.
    QTest::newRow("artifacts without a usable https location")
        << QByteArray(R"({"version":"3.0","artifacts":{"empty":{"url":""},"plain":{"url":"http://dl.example/a.deb"},
            "relative":{"url":"a.deb"},"local":{"url":"file:///tmp/a.deb"},"text":"https://dl.example/c.deb",
            "good":{"url":"https://dl.example/b.deb"}}})")
        << QString() << "3.0" << QStringList() << QStringList() << 0 << false << QStringList {"good"};
    // The version is the one field whose absence fails a manifest in these rows, and it is tested
    // after trimming.
    QTest::newRow("version of blanks") << QByteArray(R"({"version":"   "})") << "manifest missing version" << QString()
                                       << QStringList() << QStringList() << 0 << false << QStringList();
    // A number is not turned into text, so 2.5 counts as no version at all.
    QTest::newRow("version as a number") << QByteArray(R"({"version":2.5})") << "manifest missing version" << QString()
                                         << QStringList() << QStringList() << 0 << false << QStringList();
    // This error text comes from Qt's JSON parser, while the others are the feed's own.
    QTest::newRow("not JSON") << QByteArray("<html>502</html>") << "illegal value" << QString() << QStringList()
                              << QStringList() << 0 << false << QStringList();
    QTest::newRow("a list, not an object")
        << QByteArray(R"([{"version":"1.0"}])") << "manifest is not a JSON object" << QString() << QStringList()
        << QStringList() << 0 << false << QStringList();
}

void tst_UpdateFeed::parseManifest()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QFETCH(QString, version);
    QFETCH(QStringList, fixesFr);
    QFETCH(QStringList, fixesEn);
    QFETCH(int, pipeline);
    QFETCH(bool, dated);
    QFETCH(QStringList, artifacts);

    UpdateManifest manifest;
    QString parseError;
    QCOMPARE(UpdateFeed::parseManifest(body, &manifest, &parseError), error.isEmpty());
    QCOMPARE(parseError, error);
    // Compared before the early return on purpose: after a failed parse the fresh record must
    // still have an empty version.
    QCOMPARE(manifest.version, version);
    if (!error.isEmpty())
        return;
    QCOMPARE(manifest.versionNumber, QVersionNumber::fromString(version));
    QCOMPARE(manifest.fixesFr, fixesFr);
    QCOMPARE(manifest.fixesEn, fixesEn);
    QCOMPARE(manifest.buildPipeline, pipeline);
    QCOMPARE(manifest.buildDate.isValid(), dated);
    QStringList keys = manifest.artifacts.keys();
    // Sorted so that the comparison does not depend on the order in which the container hands out
    // its keys.
    keys.sort();
    QCOMPARE(keys, artifacts);
}

void tst_UpdateFeed::failedParseLeavesRecord()
{
    UpdateManifest held;
    // The error argument may be null.
    QVERIFY(UpdateFeed::parseManifest(manifestBody("2.4.0"), &held, nullptr));
    QCOMPARE(held.buildCommit, QStringLiteral("9f1c2ab"));
    QCOMPARE(held.buildDate, QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()));
    const UpdateArtifact package = held.artifacts.value("linux-arm64");
    QCOMPARE(package.size, qint64(1048576));
    QCOMPARE(package.sha256, QStringLiteral("ab12"));

    QString error;
    // The missing version fails this parse. Were fields written to the record as they are read,
    // the channel would now be "beta"; the record must change as a whole or not at all.
    QVERIFY(!UpdateFeed::parseManifest(R"({"channel":"beta"})", &held, &error));
    QCOMPARE(held.version, QStringLiteral("2.4.0"));
    QCOMPARE(held.channel, QStringLiteral("stable"));

    error = QStringLiteral("untouched");
    // Without a record to fill, the call fails and leaves the error text as it was, hence the
    // marker string.
    QVERIFY(!UpdateFeed::parseManifest(manifestBody("2.4.0"), nullptr, &error));
    QCOMPARE(error, QStringLiteral("untouched"));
}

void tst_UpdateFeed::preferredArtifact_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("arm64 before x64") << QStringList {"linux-x64", "linux-arm64"} << "linux-arm64";
    // The choice follows a fixed ranking, not the order of the keys: aarch64 comes before armhf,
    // although armhf is listed first.
    QTest::newRow("known order") << QStringList {"linux-armhf", "linux-aarch64", "windows-x64"} << "linux-aarch64";
    QTest::newRow("a known key among unknown ones") << QStringList {"ferrolt", "linux-x64", "macos"} << "linux-x64";
    // A lone package is taken even under an unknown key, as there is nothing to confuse it with.
    QTest::newRow("the one package of a release") << QStringList {"ferrolt-board"} << "ferrolt-board";
    // With two unknown keys there is no ground to prefer either, so none is chosen.
    QTest::newRow("several unknown platforms") << QStringList {"windows-x64", "macos-arm64"} << "";
    QTest::newRow("no package") << QStringList() << "";
}

void tst_UpdateFeed::preferredArtifact()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, chosen);

    UpdateManifest manifest;
    for (const QString &key : keys)
        manifest.artifacts.insert(key, artifact(key, QStringLiteral("https://dl.example/%1.deb").arg(key)));
    QString why;
    const UpdateArtifact picked = manifest.preferredArtifact(&why);
    // When nothing is chosen, the result is an empty artifact with no name and an invalid
    // location, and the reason is filled in.
    QCOMPARE(picked.name, chosen);
    QCOMPARE(picked.url.isValid(), !chosen.isEmpty());
    QCOMPARE(why, chosen.isEmpty() ? QStringLiteral("No compatible update package found.") : QString());
}

void tst_UpdateFeed::packageWithoutLocationIsPassedOver()
{
    UpdateManifest manifest;
    // arm64 ranks first but has no location, so the choice must move on to x64 instead of stopping
    // at the best name.
    manifest.artifacts.insert("linux-arm64", artifact("linux-arm64", QString()));
    manifest.artifacts.insert("linux-x64", artifact("linux-x64", "https://dl.example/x64.deb"));
    QCOMPARE(manifest.preferredArtifact().name, QStringLiteral("linux-x64"));

    // Now arm64 is the only package left. Being alone does not help it: without a location it is
    // still not chosen.
    manifest.artifacts.remove("linux-x64");
    QString why;
    QVERIFY(!manifest.preferredArtifact(&why).url.isValid());
    QCOMPARE(why, QStringLiteral("No compatible update package found."));
}

void tst_UpdateFeed::descriptionFor()
{
    UpdateManifest manifest;
    manifest.descriptionFr = QStringLiteral("Nouveautés");
    manifest.descriptionEn = QStringLiteral("News");
    QCOMPARE(manifest.descriptionFor(true), QStringLiteral("Nouveautés"));
    QCOMPARE(manifest.descriptionFor(false), QStringLiteral("News"));
    manifest.descriptionFr.clear();
    // With the French text empty, a French reader gets the English one; the last check shows the
    // same the other way round.
    QCOMPARE(manifest.descriptionFor(true), QStringLiteral("News"));
    manifest.descriptionFr = QStringLiteral("Nouveautés");
    manifest.descriptionEn.clear();
    QCOMPARE(manifest.descriptionFor(false), QStringLiteral("Nouveautés"));
}

// Follows one feed through five requests answered 200, 304, 404, 404 and 304. The log indexes 0 to
// 4 below refer to these in order, so a request added in between shifts all that follow.
void tst_UpdateFeed::conditionalRequests()
{
    const QString path = QStringLiteral("/conditional/manifest.json");
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0"), stamp(0)));

    UpdateFeed feed;
    QSignalSpy manifests(&feed, &UpdateFeed::manifestChanged);
    QSignalSpy states(&feed, &UpdateFeed::stateChanged);
    QSignalSpy errors(&feed, &UpdateFeed::errorChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(path));

    // First request: the whole manifest and its entity tag.
    feed.checkNow();
    // The state changes inside checkNow() itself, before the event loop has had a chance to run.
    QCOMPARE(feed.state(), UpdateFeed::Fetching);
    QVERIFY(waitChecked(checked, 1));
    QCOMPARE(feed.state(), UpdateFeed::Ready);
    QCOMPARE(manifests.size(), 1);
    QCOMPARE(manifests.at(0).at(0).value<UpdateManifest>().version, QStringLiteral("2.4.0"));
    // The server may write its log entry after the feed already has the answer, so the entry is
    // waited for before it is read.
    QVERIFY(m_server.waitForRequests(path, 1));
    const NginxServer::Request first = m_server.requests(path).at(0);
    QCOMPARE(first.status, 200);
    QVERIFY(first.ifNoneMatch.isEmpty());
    QVERIFY(!first.etag.isEmpty());
    QCOMPARE(first.userAgent, QStringLiteral("Orvanta/UpdateFeed"));
    QCOMPARE(first.accept, QStringLiteral("application/json"));

    // Nothing changed: the tag and the date go back, the server answers 304.
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(path, 2));
    const NginxServer::Request second = m_server.requests(path).at(1);
    QCOMPARE(second.status, 304);
    QCOMPARE(second.ifNoneMatch, first.etag);
    QCOMPARE(second.ifModifiedSince, first.lastModified);
    QCOMPARE(feed.state(), UpdateFeed::Ready);
    // Still one announcement: a 304 carries no manifest, and the held one stays current.
    QCOMPARE(manifests.size(), 1);

    // The manifest disappears: an error, and the last manifest stays.
    QVERIFY(m_server.removeFile(path));
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(path, 3));
    QCOMPARE(m_server.requests(path).at(2).status, 404);
    QCOMPARE(feed.state(), UpdateFeed::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.at(0).at(0).toString().contains("Not Found"), qPrintable(errors.at(0).at(0).toString()));
    QCOMPARE(feed.error(), errors.at(0).at(0).toString());
    QCOMPARE(feed.manifest().version, QStringLiteral("2.4.0"));
    QCOMPARE(manifests.size(), 1);

    // A second failure says so again, with the same text.
    QVERIFY(check(feed, checked));
    QCOMPARE(errors.size(), 2);

    // Back as it was: not modified, ready again, the error cleared silently.
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0"), stamp(0)));
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(path, 5));
    QCOMPARE(m_server.requests(path).at(4).status, 304);
    QCOMPARE(feed.state(), UpdateFeed::Ready);
    QVERIFY(feed.error().isEmpty());
    // The count stays at 2, since clearing the error emits no errorChanged. A listener that shows
    // the text has to watch the state as well.
    QCOMPARE(errors.size(), 2);
    QCOMPARE(manifests.size(), 1);

    // Every change of state was announced once, in order.
    QList<UpdateFeed::State> seen;
    for (const QList<QVariant> &state : states)
        seen.append(state.at(0).value<UpdateFeed::State>());
    using S = UpdateFeed::State;
    // Five requests with two changes each make ten entries. The initial Idle is not announced.
    const QList<S> expected = {S::Fetching, S::Ready,    S::Fetching, S::Ready,    S::Fetching,
                               S::Error,    S::Fetching, S::Error,    S::Fetching, S::Ready};
    QCOMPARE(seen, expected);
}

void tst_UpdateFeed::answerWithoutEtagKeepsTag()
{
    const QString tagged = QStringLiteral("/tagged/manifest.json");
    const QString untagged = QStringLiteral("/noetag/manifest.json");
    QVERIFY(m_server.writeFile(tagged, manifestBody("2.4.0"), stamp(0)));
    QVERIFY(m_server.writeFile(untagged, manifestBody("2.4.1"), stamp(10)));

    UpdateFeed feed;
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(tagged));
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(tagged, 1));
    // Kept for the last check, which looks for this very tag in a request to the other path.
    const QString tag = m_server.requests(tagged).at(0).etag;

    // Changing the location does not clear the stored tag, as the final comparison shows.
    feed.setUrl(m_server.url(untagged));
    QVERIFY(check(feed, checked));
    QCOMPARE(feed.manifest().version, QStringLiteral("2.4.1"));
    QVERIFY(m_server.waitForRequests(untagged, 1));
    QCOMPARE(m_server.requests(untagged).at(0).status, 200);
    QVERIFY(m_server.requests(untagged).at(0).etag.isEmpty());

    // The answer had no tag: the previous one is still sent.
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(untagged, 2));
    QCOMPARE(m_server.requests(untagged).at(1).ifNoneMatch, tag);
}

void tst_UpdateFeed::onlyNewReleasesAreAnnounced()
{
    const QString path = QStringLiteral("/releases/manifest.json");
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0"), stamp(0)));

    UpdateFeed feed;
    QSignalSpy manifests(&feed, &UpdateFeed::manifestChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(path));
    QVERIFY(check(feed, checked));
    QCOMPARE(manifests.size(), 1);

    // Another description only: held, not announced.
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0", "2024-05-01T10:00:00.000Z", "Quicker start."), stamp(1)));
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(path, 2));
    QCOMPARE(m_server.requests(path).at(1).status, 200);
    QCOMPARE(feed.manifest().descriptionEn, QStringLiteral("Quicker start."));
    QCOMPARE(manifests.size(), 1);

    // A new build of the same version is announced.
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0", "2024-05-02T08:30:00.000Z"), stamp(2)));
    QVERIFY(check(feed, checked));
    QCOMPARE(manifests.size(), 2);
    QCOMPARE(manifests.at(1).at(0).value<UpdateManifest>().buildDate,
             QDateTime(QDate(2024, 5, 2), QTime(8, 30), QTimeZone::utc()));
}

void tst_UpdateFeed::brokenManifestKeepsHeldOne()
{
    const QString path = QStringLiteral("/broken/manifest.json");
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0"), stamp(0)));

    UpdateFeed feed;
    QSignalSpy errors(&feed, &UpdateFeed::errorChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(path));
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(path, 1));
    const QString tag = m_server.requests(path).at(0).etag;

    // Cut off in the middle of the object. The message comes from Qt's parser, so the test only
    // asks that there is one.
    QVERIFY(m_server.writeFile(path, "{\"version\": \"2.5.0\",", stamp(1)));
    QVERIFY(check(feed, checked));
    QCOMPARE(feed.state(), UpdateFeed::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(!feed.error().isEmpty());
    QCOMPARE(feed.manifest().version, QStringLiteral("2.4.0"));

    // Valid JSON this time, so the failure comes from the feed's own check of the version.
    QVERIFY(m_server.writeFile(path, R"({"version":"  "})", stamp(2)));
    QVERIFY(check(feed, checked));
    QCOMPARE(feed.error(), QStringLiteral("manifest missing version"));
    QCOMPARE(feed.manifest().version, QStringLiteral("2.4.0"));

    // The tag of the last manifest accepted is still the one sent.
    QVERIFY(m_server.waitForRequests(path, 3));
    // Index 2 is the third request, sent after the first broken answer. Had the tag of that answer
    // been stored, the server could reply 304 for a file the feed never accepted, and the error
    // would vanish with nothing new read.
    QCOMPARE(m_server.requests(path).at(2).ifNoneMatch, tag);
}

void tst_UpdateFeed::oversizedAnswerIsNotRead()
{
    const QString path = QStringLiteral("/oversized/manifest.json");
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0"), stamp(0)));

    UpdateFeed feed;
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(path));
    QVERIFY(check(feed, checked));

    QByteArray huge = manifestBody("2.5.0");
    // Blanks after the opening brace keep the JSON valid, so size is the only reason to refuse it.
    // The body exceeds the limit by the length of the manifest itself.
    huge.insert(1, QByteArray(UpdateFeed::maxManifestBytes, ' '));
    QVERIFY(m_server.writeFile(path, huge, stamp(1)));
    QVERIFY(check(feed, checked));
    QCOMPARE(feed.state(), UpdateFeed::Error);
    QCOMPARE(feed.error(), QStringLiteral("manifest larger than 1048576 bytes"));
    QCOMPARE(feed.manifest().version, QStringLiteral("2.4.0"));
}

void tst_UpdateFeed::notModifiedBeforeAnyManifest()
{
    UpdateFeed feed;
    QSignalSpy states(&feed, &UpdateFeed::stateChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(QStringLiteral("/status/304")));
    QVERIFY(check(feed, checked));
    // A 304 normally leads to Ready, but with no manifest held there is nothing to be ready with,
    // so the feed returns to Idle without an error.
    QCOMPARE(feed.state(), UpdateFeed::Idle);
    QVERIFY(feed.error().isEmpty());
    // Fetching, then Idle.
    QCOMPARE(states.size(), 2);
    QVERIFY(feed.manifest().version.isEmpty());
}

void tst_UpdateFeed::unexpectedStatus()
{
    UpdateFeed feed;
    QSignalSpy errors(&feed, &UpdateFeed::errorChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(QStringLiteral("/status/300")));
    QVERIFY(check(feed, checked));
    QCOMPARE(feed.state(), UpdateFeed::Error);
    QCOMPARE(errors.size(), 1);
    // The feed builds this text from the status number.
    QCOMPARE(feed.error(), QStringLiteral("http 300"));
}

void tst_UpdateFeed::redirectToPlainHttpIsRefused()
{
    const QString target = QStringLiteral("/redirect/target.json");
    // The target exists and is well formed, so a feed that followed the redirect would end up
    // holding 9.9.9 and fail the checks below.
    QVERIFY(m_server.writeFile(target, manifestBody("9.9.9")));

    UpdateFeed feed;
    QSignalSpy errors(&feed, &UpdateFeed::errorChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(QStringLiteral("/redirect/plain")));
    QVERIFY(check(feed, checked));
    QVERIFY(m_server.waitForRequests(QStringLiteral("/redirect/plain"), 1));
    QCOMPARE(m_server.requests(QStringLiteral("/redirect/plain")).at(0).status, 302);
    QCOMPARE(feed.state(), UpdateFeed::Error);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(feed.error(), QStringLiteral("Insecure redirect"));
    QVERIFY(feed.manifest().version.isEmpty());
    // The plain request never left: the server would have logged it, refused.
    QVERIFY(m_server.requests(target).isEmpty());
}

void tst_UpdateFeed::untrustedServerIsRefused()
{
    // Another server, whose certificate this process does not trust.
    NginxServer stranger;
    QVERIFY2(stranger.start(), qPrintable(stranger.errorText()));
    // Has to match the path that manifestUrlFor() puts behind the host, or the trusted attempt
    // further down would find no file.
    const QString path = QStringLiteral("/Ferrolt/latest/manifest.json");
    QVERIFY(stranger.writeFile(path, manifestBody("9.9.9")));

    UpdateFeed feed;
    QSignalSpy errors(&feed, &UpdateFeed::errorChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(DownloadServer::manifestUrlFor(stranger.authority()));
    QVERIFY(check(feed, checked));
    QCOMPARE(feed.state(), UpdateFeed::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY(feed.manifest().version.isEmpty());
    // The TLS handshake fails before any HTTP request is sent, so the server has nothing to log.
    QVERIFY(stranger.requests(path).isEmpty());

    // The same server once trusted, reached through the deployment setting.
    // A new feed: a network manager keeps the trust it connected with.
    stranger.trustInThisProcess();
    qputenv(DownloadServer::environmentVariable, stranger.authority().toUtf8());
    UpdateFeed trusting;
    trusting.setUrl(DownloadServer::manifestUrl());
    // The variable belongs to the whole process and is needed only while manifestUrl() reads it.
    // Removing it at once keeps it from reaching later tests.
    qunsetenv(DownloadServer::environmentVariable);
    trusting.checkNow();
    QVERIFY(waitForState(trusting, UpdateFeed::Ready));
    QCOMPARE(trusting.manifest().version, QStringLiteral("9.9.9"));
    QVERIFY(stranger.waitForRequests(path, 1));
}

void tst_UpdateFeed::stalledServerTimesOut()
{
    // Accepts the connection and never says a word.
    QTcpServer silent;
    // Without a port argument the system picks a free one, read back through serverPort() below.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> held;
    connect(&silent, &QTcpServer::newConnection, this, [&] {
        // One signal can stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = silent.nextPendingConnection())
            held.append(socket);
    });

    UpdateFeed feed;
    QSignalSpy errors(&feed, &UpdateFeed::errorChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    // Must stay well below replyWaitMs, or check() would give up before the feed does.
    feed.setTransferTimeout(300);
    feed.setUrl(QUrl(QStringLiteral("https://127.0.0.1:%1/manifest.json").arg(silent.serverPort())));
    QVERIFY(check(feed, checked));
    QCOMPARE(feed.state(), UpdateFeed::Error);
    QCOMPARE(errors.size(), 1);
    // Proves that the feed did connect, so the error comes from the silence and not from a refused
    // connection.
    QVERIFY(!held.isEmpty());

    // The next poll tries again.
    feed.checkNow();
    QCOMPARE(feed.state(), UpdateFeed::Fetching);
    QVERIFY(waitChecked(checked, 2));
    QCOMPARE(feed.state(), UpdateFeed::Error);
}

void tst_UpdateFeed::startAndPolling()
{
    const QString path = QStringLiteral("/polled/manifest.json");
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0"), stamp(0)));

    UpdateFeed once;
    QSignalSpy onceChecked(&once, &UpdateFeed::checked);
    once.setUrl(m_server.url(path));
    // An interval of 0 asks for a single request at once and no polling.
    once.start(0);
    QCOMPARE(once.state(), UpdateFeed::Fetching);
    QVERIFY(waitChecked(onceChecked, 1));
    // Relies on the feed having a QTimer as a child object, present even when polling is off. A
    // second timer in the feed could make findChild() return the wrong one.
    QCOMPARE(once.findChild<QTimer *>()->isActive(), false);

    UpdateFeed polled;
    QSignalSpy polledChecked(&polled, &UpdateFeed::checked);
    // Every check ends ready; by the time the test looks, the next poll may
    // already be fetching.
    QList<UpdateFeed::State> states;
    connect(&polled, &UpdateFeed::stateChanged, this, [&](UpdateFeed::State state) { states.append(state); });
    polled.setUrl(m_server.url(path));
    polled.start(150);
    QCOMPARE(polled.state(), UpdateFeed::Fetching);
    QVERIFY(polled.findChild<QTimer *>()->isActive());
    QCOMPARE(polled.findChild<QTimer *>()->interval(), 150);
    // The first check comes from start(), the other two from the timer.
    QVERIFY(waitChecked(polledChecked, 3));
    QVERIFY(!states.contains(UpdateFeed::Error));
    QVERIFY(states.count(UpdateFeed::Ready) >= 3);
}

void tst_UpdateFeed::oneRequestAtATime()
{
    const QString path = QStringLiteral("/single/manifest.json");
    QVERIFY(m_server.writeFile(path, manifestBody("2.4.0"), stamp(0)));

    UpdateFeed feed;
    QSignalSpy states(&feed, &UpdateFeed::stateChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    feed.setUrl(m_server.url(path));
    feed.checkNow();
    // The first request is still under way, as the event loop has not run since. Neither this call
    // nor start(0) may add another or queue one for later.
    feed.checkNow();
    feed.start(0);
    QVERIFY(waitChecked(checked, 1));
    QVERIFY(m_server.waitForRequests(path, 1));
    // Whatever is logged later than the one answer would be a second request.
    feed.setUrl(m_server.url(QStringLiteral("/single/other.json")));
    QVERIFY(m_server.writeFile(QStringLiteral("/single/other.json"), manifestBody("2.4.0"), stamp(0)));
    QVERIFY(check(feed, checked));
    // The check of the other path gave a stray request time to reach the log; one entry means
    // there was none. The total of two checks confirms it from the feed's side.
    QCOMPARE(m_server.requests(path).size(), 1);
    QCOMPARE(checked.size(), 2);
}

void tst_UpdateFeed::nothingWithoutHttpsLocation_data()
{
    QTest::addColumn<QUrl>("url");

    QTest::newRow("empty") << QUrl();
    // Neither this nor the file location may lead to a request: only https is accepted, even for a
    // local address.
    QTest::newRow("plain http") << QUrl(QStringLiteral("http://127.0.0.1:1/manifest.json"));
    QTest::newRow("a file") << QUrl::fromLocalFile(QStringLiteral("/etc/hostname"));
}

void tst_UpdateFeed::nothingWithoutHttpsLocation()
{
    QFETCH(QUrl, url);

    UpdateFeed feed;
    QSignalSpy states(&feed, &UpdateFeed::stateChanged);
    QSignalSpy errors(&feed, &UpdateFeed::errorChanged);
    QSignalSpy checked(&feed, &UpdateFeed::checked);
    if (!url.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not an https location"));
    feed.setUrl(url);
    // Called directly and not through check(), which would wait the full 20 seconds for a
    // checked() that never comes.
    feed.checkNow();
    QCOMPARE(feed.state(), UpdateFeed::Idle);
    QCOMPARE(states.size(), 0);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(checked.size(), 0);
}

// Sockets and timers need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_UpdateFeed)
#include "tst_updatefeed.moc"
