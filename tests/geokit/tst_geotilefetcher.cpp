/*
 * Runs GeoTileFetcher and GeoTiledMapReply against replies built in memory, so each outcome and
 * its timing is under the test's control. A test queues tiles with updateTileRequests(added,
 * removed) and lets the event loop turn; getTileImage then finishes a reply at once, fails it, or
 * parks it in pending for the test to finish later. Results return through handleReply and leave
 * as tileFinished or tileError. The events log ties these steps together and shows their order.
 */
#include <geokit/mapping/geotiledmapreply.h>
#include <geokit/mapping/geotilefetcher.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using geokit::GeoTiledMapReply;
using geokit::GeoTileFetcher;
using geokit::GeoTileSpec;

namespace {

QString key(const GeoTileSpec &spec)
{
    return QStringLiteral("%1/%2/%3").arg(spec.zoom()).arg(spec.x()).arg(spec.y());
}

GeoTileSpec tile(int x, int y = 0)
{
    // Zoom is fixed at 3, so tile(1) has the key 3/1/0 that the tests spell out.
    return GeoTileSpec(QStringLiteral("test"), 1, 3, x, y);
}

class ScriptedReply : public GeoTiledMapReply
{
public:
    using GeoTiledMapReply::GeoTiledMapReply;
    using GeoTiledMapReply::setError;
    using GeoTiledMapReply::setFinished;

    // The payload goes in before setFinished, so whoever reacts to the reply finishing finds data,
    // format and cached flag in place.
    void deliver(const QByteArray &data)
    {
        setMapImageData(data);
        setMapImageFormat(QStringLiteral("png"));
        setCached(true);
        setFinished(true);
    }
};

// Answers tiles of even columns at once and leaves the others pending; a
// row of 1 fails. Records, in order, the tiles asked for and handled.
class ScriptedFetcher : public GeoTileFetcher
{
public:
    QStringList events;
    // Entries are never taken out, so size() counts the tiles ever left pending. The QPointers
    // turn null once the replies are deleted.
    QHash<QString, QPointer<ScriptedReply>> pending;
    bool ready = true;

protected:
    bool initialized() const override { return ready; }

    GeoTiledMapReply *getTileImage(const GeoTileSpec &spec) override
    {
        events << QStringLiteral("get ") + key(spec);
        auto *reply = new ScriptedReply(spec, this);
        // The column is tested first, so an odd tile in row 1 is left pending too: tile(0, 1)
        // fails at once, tile(1, 1) only when the test calls setError on it.
        if (spec.x() % 2)
            pending.insert(key(spec), reply);
        else if (spec.y() == 1)
            reply->setError(GeoTiledMapReply::CommunicationError, QStringLiteral("refused"));
        else
            reply->deliver("bytes of " + key(spec).toLatin1());
        return reply;
    }

    // Logs and hands on to the base class, which does the actual reporting.
    void handleReply(GeoTiledMapReply *reply, const GeoTileSpec &spec) override
    {
        events << QStringLiteral("handle ") + key(spec);
        GeoTileFetcher::handleReply(reply, spec);
    }
};

} // namespace

class tst_GeoTileFetcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finishedOnReturnAgainstPending();
    void errors();
    void removedTilesAreAborted();
    void duplicatesAreAskedOnce();
    void waitsUntilReady();
    void replySignalOrder();
};

void tst_GeoTileFetcher::finishedOnReturnAgainstPending()
{
    ScriptedFetcher fetcher;
    QSignalSpy finished(&fetcher, &GeoTileFetcher::tileFinished);
    fetcher.updateTileRequests({tile(0)}, {});
    QTRY_COMPARE(finished.size(), 1);
    fetcher.updateTileRequests({tile(1)}, {});
    // Requests are served from the event loop, not inside updateTileRequests, hence the wait.
    QTRY_VERIFY(fetcher.pending.contains(QStringLiteral("3/1/0")));

    // The finished reply was handled before the next tile was asked for; the
    // pending one only once it finishes.
    QCOMPARE(fetcher.events, QStringList({"get 3/0/0", "handle 3/0/0", "get 3/1/0"}));
    QCOMPARE(finished.at(0).at(0).value<GeoTileSpec>(), tile(0));
    QCOMPARE(finished.at(0).at(1).toByteArray(), QByteArray("bytes of 3/0/0"));
    QCOMPARE(finished.at(0).at(2).toString(), QStringLiteral("png"));

    QPointer<ScriptedReply> reply = fetcher.pending.value(QStringLiteral("3/1/0"));
    reply->deliver("late");
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.at(1).at(0).value<GeoTileSpec>(), tile(1));
    QCOMPARE(fetcher.events.last(), QStringLiteral("handle 3/1/0"));
    // Handled replies are released.
    QTRY_VERIFY(!reply);
}

void tst_GeoTileFetcher::errors()
{
    ScriptedFetcher fetcher;
    QSignalSpy failed(&fetcher, &GeoTileFetcher::tileError);
    QSignalSpy finished(&fetcher, &GeoTileFetcher::tileFinished);
    fetcher.updateTileRequests({tile(0, 1), tile(1, 1)}, {});
    // Only the even column has failed by now. This covers a reply that already carries its error
    // when getTileImage returns; the one below fails afterwards.
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).value<GeoTileSpec>(), tile(0, 1));
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("refused"));

    fetcher.pending.value(QStringLiteral("3/1/1"))->setError(GeoTiledMapReply::UnknownError, QStringLiteral("gone"));
    QTRY_COMPARE(failed.size(), 2);
    QCOMPARE(failed.at(1).at(1).toString(), QStringLiteral("gone"));
    // A failed reply is finished as well, yet it must not be reported as a finished tile.
    QCOMPARE(finished.size(), 0);
}

void tst_GeoTileFetcher::removedTilesAreAborted()
{
    ScriptedFetcher fetcher;
    QSignalSpy finished(&fetcher, &GeoTileFetcher::tileFinished);
    QSignalSpy failed(&fetcher, &GeoTileFetcher::tileError);
    fetcher.updateTileRequests({tile(1), tile(3)}, {});
    QTRY_COMPARE(fetcher.pending.size(), 2);
    QPointer<ScriptedReply> reply = fetcher.pending.value(QStringLiteral("3/1/0"));
    // The spy has to be in place before the tile is dropped, as the abort happens inside that
    // call.
    QSignalSpy aborted(reply.data(), &GeoTiledMapReply::aborted);

    // A tile dropped while its reply is pending: the reply is aborted and
    // released, and the tile is never reported. A tile dropped while still
    // queued is never asked for.
    fetcher.updateTileRequests({tile(5)}, {});
    // No event loop turn lies between this call and the one before, so tile 5 is still queued,
    // while tile 1 already has a reply.
    fetcher.updateTileRequests({tile(7)}, {tile(1), tile(5)});
    QCOMPARE(aborted.size(), 1);
    QVERIFY(reply->isFinished());
    // Abort and finish are immediate, but the reply is deleted later, so this one waits.
    QTRY_VERIFY(!reply);
    QTRY_VERIFY(fetcher.pending.contains(QStringLiteral("3/7/0")));
    // Checked only after tile 7 was asked for, so the queue has run and the absence of tile 5
    // means something.
    QVERIFY(!fetcher.events.contains(QStringLiteral("get 3/5/0")));
    QCOMPARE(finished.size() + failed.size(), 0);

    // A reply that finished but was not read yet when its tile is dropped is
    // never reported either.
    QPointer<ScriptedReply> late = fetcher.pending.value(QStringLiteral("3/7/0"));
    late->deliver("late");
    // Follows deliver with no event loop turn between, which leaves the reply finished but not yet
    // handled.
    fetcher.updateTileRequests({}, {tile(7)});
    QTRY_VERIFY(!late);

    // The other pending tile still arrives.
    fetcher.pending.value(QStringLiteral("3/3/0"))->deliver("x");
    // A count of exactly one also proves that tile 7 was not reported meanwhile.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<GeoTileSpec>(), tile(3));
}

void tst_GeoTileFetcher::duplicatesAreAskedOnce()
{
    ScriptedFetcher fetcher;
    fetcher.updateTileRequests({tile(1)}, {});
    // Repeats the tile while it is still queued; the third call repeats it while its reply is
    // pending. Neither may lead to a second get.
    fetcher.updateTileRequests({tile(1)}, {});
    QTRY_COMPARE(fetcher.pending.size(), 1);
    fetcher.updateTileRequests({tile(1), tile(3)}, {});
    QTRY_COMPARE(fetcher.pending.size(), 2);
    QCOMPARE(fetcher.events, QStringList({"get 3/1/0", "get 3/3/0"}));
}

void tst_GeoTileFetcher::waitsUntilReady()
{
    ScriptedFetcher fetcher;
    fetcher.ready = false;
    QSignalSpy finished(&fetcher, &GeoTileFetcher::tileFinished);
    fetcher.updateTileRequests({tile(0)}, {});
    QCoreApplication::processEvents();
    QVERIFY(fetcher.events.isEmpty());
    fetcher.ready = true;
    // The flag is a plain bool and nothing tells the fetcher that it changed, so the fetcher has
    // to look again by itself and keep the tile queued until then.
    QTRY_COMPARE(finished.size(), 1);
}

void tst_GeoTileFetcher::replySignalOrder()
{
    QStringList order;
    // The reply is also the context object, so its connections end with it. The lambdas hold order
    // by reference, which is declared before the replies and so outlives them.
    auto record = [&order](ScriptedReply &reply) {
        QObject::connect(&reply, &GeoTiledMapReply::errorOccurred, &reply,
                         [&order](GeoTiledMapReply::Error error, const QString &text) {
                             order << QStringLiteral("error %1 %2").arg(error).arg(text);
                         });
        QObject::connect(&reply, &GeoTiledMapReply::finished, &reply, [&order] { order << "finished"; });
        QObject::connect(&reply, &GeoTiledMapReply::aborted, &reply, [&order] { order << "aborted"; });
    };

    ScriptedReply failing(tile(0));
    record(failing);
    failing.setError(GeoTiledMapReply::ParseError, QStringLiteral("bad"));
    // The error is announced before finished, so a receiver of finished can already know of it.
    // ParseError prints as 2.
    QCOMPARE(order, QStringList({"error 2 bad", "finished"}));
    QVERIFY(failing.isFinished());
    QCOMPARE(failing.errorString(), QStringLiteral("bad"));

    order.clear();
    ScriptedReply aborting(tile(1));
    record(aborting);
    aborting.abort();
    // Aborting an unfinished reply finishes it first, and does not count as an error.
    QCOMPARE(order, QStringList({"finished", "aborted"}));
    QCOMPARE(aborting.error(), GeoTiledMapReply::NoError);

    order.clear();
    ScriptedReply done(tile(2));
    record(done);
    done.deliver("data");
    done.abort();
    // Here finished comes from deliver; abort on a finished reply adds only aborted and does not
    // repeat finished.
    QCOMPARE(order, QStringList({"finished", "aborted"}));
    QVERIFY(done.isCached());
    QCOMPARE(done.tileSpec(), tile(2));

    // A reply built from an error is finished from the start, so a caller must check isFinished()
    // and not wait for a signal.
    const GeoTiledMapReply early(GeoTiledMapReply::UnknownError, QStringLiteral("no engine"));
    QVERIFY(early.isFinished());
    QCOMPARE(early.error(), GeoTiledMapReply::UnknownError);
}

// No widgets or windows are used, so a QCoreApplication and its event loop are enough.
QTEST_GUILESS_MAIN(tst_GeoTileFetcher)
#include "tst_geotilefetcher.moc"
