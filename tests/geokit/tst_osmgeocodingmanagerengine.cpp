/*
 * Runs the geocoding service of the "osm" provider against a scripted server on this machine and
 * checks both the reply and the request line the server reports. Before a test, init() points the
 * settings at that server and discards old request lines; manager() then makes a provider, which
 * has to come after the settings are written. The test starts a request, waits on signal spies for
 * the reply to finish, and may read the request line to see what was asked. The test owns its
 * replies, while the provider stays in the test object until the next one replaces it.
 */
#include <geokit/geocoding/geocodereply.h>
#include <geokit/geocoding/geocodingmanager.h>
#include <geokit/providers/geoserviceprovider.h>

#include <portpeer.h>

#include <QGeoAddress>
#include <QGeoRectangle>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using geokit::GeoCodeReply;
using geokit::GeoCodingManager;
using geokit::GeoServiceProvider;

class tst_OsmGeoCodingManagerEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void geocode_data();
    void geocode();
    void limitOffsetAndBounds();
    void independentReplies();
    void abort();
    void hostThatIsNotHttp();

private:
    // The geocoding service of a new "osm" provider, which reads the
    // settings when it is made.
    GeoCodingManager *manager();
    QStringList requestsSeen();

    PortPeer m_server;
    QString m_host;
    QStringList m_requests;
    // Kept here because the manager that a test works with comes from this provider and is used
    // after manager() has returned.
    std::unique_ptr<GeoServiceProvider> m_provider;
};

void tst_OsmGeoCodingManagerEngine::initTestCase()
{
    // The server is started once for the whole run. If this fails, Qt Test skips the tests, so
    // none of them runs with an empty m_host.
    QVERIFY(m_server.startScript(QStringLiteral(NOMINATIM_REPLAY), {QStringLiteral(TEST_DATA_DIR "/nominatim")}));
    m_host = m_server.url();
}

void tst_OsmGeoCodingManagerEngine::cleanupTestCase()
{
    // The client goes before the server: the last test's provider is destroyed while its server
    // still runs.
    m_provider.reset();
    m_server.stop();
}

void tst_OsmGeoCodingManagerEngine::init()
{
    QSettings settings;
    // Written again before every test and data row, so the ftp address that hostThatIsNotHttp()
    // stores can't reach another test.
    settings.setValue(QStringLiteral("geokit/osm/geocodingHost"), m_host);
    // Has to be well under the 10000 ms that geocode() waits, so that the "silent" row ends with
    // the provider's error, yet long enough for independentReplies() to see two answers before the
    // silent request gives up.
    settings.setValue(QStringLiteral("geokit/osm/geocodingTimeout"), 1500);
    // Called for its effect alone: it discards lines an earlier test left unread, such as those of
    // independentReplies().
    requestsSeen();
}

GeoCodingManager *tst_OsmGeoCodingManagerEngine::manager()
{
    // The assignment destroys the provider of the call before, so a test calls this once and keeps
    // the pointer.
    m_provider = std::make_unique<GeoServiceProvider>(QStringLiteral("osm"));
    return m_provider->geocodingManager();
}

QStringList tst_OsmGeoCodingManagerEngine::requestsSeen()
{
    m_requests += m_server.takeLines();
    // The exchange hands out the lines and leaves m_requests empty, so a second call returns just
    // what arrived since.
    return std::exchange(m_requests, {});
}

void tst_OsmGeoCodingManagerEngine::geocode_data()
{
    // The text is the search term and also decides which answer the server plays back. "first" is
    // compared only where count is above 0, so the other rows carry an invalid coordinate.
    QTest::addColumn<QString>("text");
    QTest::addColumn<GeoCodeReply::Error>("error");
    QTest::addColumn<int>("count");
    QTest::addColumn<QGeoCoordinate>("first");

    QTest::newRow("several matches") << "several" << GeoCodeReply::NoError << 3
                                     << QGeoCoordinate(48.8588897, 2.3200410);
    QTest::newRow("no match") << "none" << GeoCodeReply::NoError << 0 << QGeoCoordinate();
    QTest::newRow("places without a position are left out")
        << "partial" << GeoCodeReply::NoError << 1 << QGeoCoordinate(-33.8688, 151.2093);
    QTest::newRow("HTTP 500") << "http500" << GeoCodeReply::CommunicationError << 0 << QGeoCoordinate();
    QTest::newRow("malformed JSON") << "malformed" << GeoCodeReply::ParseError << 0 << QGeoCoordinate();
    QTest::newRow("not a list") << "notalist" << GeoCodeReply::ParseError << 0 << QGeoCoordinate();
    QTest::newRow("time-out") << "silent" << GeoCodeReply::CommunicationError << 0 << QGeoCoordinate();
}

void tst_OsmGeoCodingManagerEngine::geocode()
{
    QFETCH(QString, text);
    QFETCH(GeoCodeReply::Error, error);
    QFETCH(int, count);
    QFETCH(QGeoCoordinate, first);

    GeoCodingManager *service = manager();
    QVERIFY(service);
    // The manager's spies exist before the request starts and would count a signal sent during the
    // call. The reply's own spies have to wait for the reply.
    QSignalSpy managerFinished(service, &GeoCodingManager::finished);
    QSignalSpy managerError(service, &GeoCodingManager::errorOccurred);
    // A limit of -1 and an empty shape stand for no restriction: the query must then carry neither
    // "limit" nor "viewbox", as checked at the end.
    std::unique_ptr<GeoCodeReply> reply(service->geocode(text, -1, 0, QGeoShape()));
    QVERIFY(reply);
    // Nothing is decided before the request returns.
    QVERIFY(!reply->isFinished());
    QSignalSpy finished(reply.get(), &GeoCodeReply::finished);
    QSignalSpy failed(reply.get(), &GeoCodeReply::errorOccurred);
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.size(), 1);
    QCOMPARE(reply->error(), error);
    // A failure is reported exactly once and success not at all; the manager's spy must agree with
    // the reply's.
    QCOMPARE(failed.size(), error == GeoCodeReply::NoError ? 0 : 1);
    QCOMPARE(managerFinished.size(), 1);
    QCOMPARE(managerFinished.at(0).at(0).value<GeoCodeReply *>(), reply.get());
    QCOMPARE(managerError.size(), failed.size());
    QCOMPARE(reply->locations().size(), count);
    if (error != GeoCodeReply::NoError)
        QVERIFY(!reply->errorString().isEmpty());
    if (count > 0)
        QCOMPARE(reply->locations().first().coordinate(), first);
    if (text == "several") {
        const QGeoAddress paris = reply->locations().at(0).address();
        QCOMPARE(paris.text(), QStringLiteral("Paris, Ile-de-France, France metropolitaine, France"));
        QCOMPARE(paris.countryCode(), QStringLiteral("FR"));
        QCOMPARE(paris.city(), QStringLiteral("Paris"));
        const QGeoRectangle box = reply->locations().at(0).boundingShape().boundingGeoRectangle();
        // The top left corner is the north-west one, with the larger latitude and the smaller
        // longitude.
        QCOMPARE(box.topLeft(), QGeoCoordinate(48.9021560, 2.2241220));
        QCOMPARE(box.bottomRight(), QGeoCoordinate(48.8155755, 2.4697602));
        // Numbers written as numbers are read too.
        QCOMPARE(reply->locations().at(2).coordinate(), QGeoCoordinate(36.3020023, -88.3267054));
        QCOMPARE(reply->locations().at(2).address().street(), QStringLiteral("12 North Poplar Street"));
        QCOMPARE(reply->locations().at(2).address().city(), QStringLiteral("Paris"));
    }

    // The request line reaches the test by another way than the HTTP answer and may come after the
    // reply has finished.
    QTRY_VERIFY(m_server.canReadLine());
    const QStringList seen = requestsSeen();
    QCOMPARE(seen.size(), 1);
    // mid(4) cuts off the four characters that stand before the URL in the server's line.
    const QUrlQuery query(QUrl(seen.first().mid(4)).query());
    QCOMPARE(QUrl(seen.first().mid(4)).path(), QStringLiteral("/search"));
    QCOMPARE(query.queryItemValue("q"), text);
    QCOMPARE(query.queryItemValue("format"), QStringLiteral("json"));
    QVERIFY(!query.hasQueryItem("limit"));
    QVERIFY(!query.hasQueryItem("viewbox"));
}

void tst_OsmGeoCodingManagerEngine::limitOffsetAndBounds()
{
    GeoCodingManager *service = manager();
    const QGeoRectangle bounds(QGeoCoordinate(50, -5), QGeoCoordinate(40, 10));
    std::unique_ptr<GeoCodeReply> reply(service->geocode(QStringLiteral("several"), 1, 1, bounds));
    QSignalSpy finished(reply.get(), &GeoCodeReply::finished);
    QVERIFY(finished.wait(10000));

    // The service has no offset: the first places are asked for as well and
    // dropped here.
    QCOMPARE(reply->error(), GeoCodeReply::NoError);
    QCOMPARE(reply->limit(), 1);
    QCOMPARE(reply->offset(), 1);
    QCOMPARE(reply->viewport(), QGeoShape(bounds));
    QCOMPARE(reply->locations().size(), 1);
    QCOMPARE(reply->locations().first().coordinate(), QGeoCoordinate(33.6617962, -95.555513));

    QTRY_VERIFY(m_server.canReadLine());
    const QUrlQuery query(QUrl(requestsSeen().first().mid(4)).query());
    // Limit 1 plus offset 1 makes 2 places to ask for; the first is dropped and the second is the
    // one compared above.
    QCOMPARE(query.queryItemValue("limit"), QStringLiteral("2"));
    // The order is west, north, east, south, longitude before latitude, with seven decimals.
    QCOMPARE(query.queryItemValue("viewbox"), QStringLiteral("-5.0000000,50.0000000,10.0000000,40.0000000"));
    QCOMPARE(query.queryItemValue("bounded"), QStringLiteral("1"));

    // Asking for no place at all asks the service nothing.
    std::unique_ptr<GeoCodeReply> none(service->geocode(QStringLiteral("several"), 0));
    // Connected after the call and still expected to see the signal: a reply that needs no request
    // must finish later, from the event loop.
    QSignalSpy noneFinished(none.get(), &GeoCodeReply::finished);
    QVERIFY(noneFinished.wait(10000));
    QCOMPARE(none->error(), GeoCodeReply::NoError);
    QVERIFY(none->locations().isEmpty());
}

void tst_OsmGeoCodingManagerEngine::independentReplies()
{
    GeoCodingManager *service = manager();
    std::unique_ptr<GeoCodeReply> slow(service->geocode(QStringLiteral("silent")));
    std::unique_ptr<GeoCodeReply> many(service->geocode(QStringLiteral("several")));
    std::unique_ptr<GeoCodeReply> none(service->geocode(QStringLiteral("none")));
    QSignalSpy manyFinished(many.get(), &GeoCodeReply::finished);
    QSignalSpy noneFinished(none.get(), &GeoCodeReply::finished);
    // Both are waited for together, since either may finish first. The silent request was made
    // before them and must not hold them up.
    QTRY_VERIFY(!manyFinished.isEmpty() && !noneFinished.isEmpty());
    QVERIFY(!slow->isFinished());
    QCOMPARE(many->locations().size(), 3);
    QCOMPARE(none->locations().size(), 0);
}

void tst_OsmGeoCodingManagerEngine::abort()
{
    GeoCodingManager *service = manager();
    QSignalSpy managerError(service, &GeoCodingManager::errorOccurred);
    std::unique_ptr<GeoCodeReply> reply(service->geocode(QStringLiteral("silent")));
    // Waits until the server has the request, so that abort() meets one that is under way.
    QTRY_VERIFY(m_server.canReadLine());
    QSignalSpy finished(reply.get(), &GeoCodeReply::finished);
    QSignalSpy aborted(reply.get(), &GeoCodeReply::aborted);
    reply->abort();
    // Compared without running the event loop: both signals must come from within abort() itself.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(aborted.size(), 1);
    QCOMPARE(reply->error(), GeoCodeReply::NoError);
    // The cancelled request is not taken for a time-out later.
    std::unique_ptr<GeoCodeReply> next(service->geocode(QStringLiteral("none")));
    QSignalSpy nextFinished(next.get(), &GeoCodeReply::finished);
    // This wait runs the event loop, in which a late second signal of the aborted reply could
    // still turn up.
    QVERIFY(nextFinished.wait(10000));
    QCOMPARE(managerError.size(), 0);
    QCOMPARE(finished.size(), 1);
}

void tst_OsmGeoCodingManagerEngine::hostThatIsNotHttp()
{
    // Overrides what init() wrote and has to come before manager(), which makes the provider that
    // reads it.
    QSettings().setValue(QStringLiteral("geokit/osm/geocodingHost"), QStringLiteral("ftp://127.0.0.1/x"));
    GeoCodingManager *service = manager();
    std::unique_ptr<GeoCodeReply> reply(service->geocode(QStringLiteral("several")));
    // Even a host that can't be used is reported later, which leaves the caller time to connect to
    // the reply.
    QVERIFY(!reply->isFinished());
    QSignalSpy finished(reply.get(), &GeoCodeReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->error(), GeoCodeReply::CommunicationError);
    QVERIFY(reply->errorString().contains("ftp://127.0.0.1/x"));
}

QTEST_GUILESS_MAIN(tst_OsmGeoCodingManagerEngine)
#include "tst_osmgeocodingmanagerengine.moc"
