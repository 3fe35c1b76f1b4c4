#include "testtilereply.h"

#include "testtilefetcher.h"

TestTileReply::TestTileReply(const geokit::GeoTileSpec &spec, QObject *parent)
    : GeoTiledMapReply(spec, parent)
{
}

void TestTileReply::deliver(const QByteArray &image, const QString &format)
{
    setMapImageData(image);
    setMapImageFormat(format);
    setFinished(true);
}

void TestTileReply::fail(const QString &errorString)
{
    setError(CommunicationError, errorString);
}

void TestTileReply::abort()
{
    // The fetcher cuts its connections to a reply before aborting it: the
    // reply tells its maker directly.
    if (auto *fetcher = qobject_cast<TestTileFetcher *>(parent()))
        fetcher->noteAborted(tileSpec());
    GeoTiledMapReply::abort();
}
