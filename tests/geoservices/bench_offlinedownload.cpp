// Speed of an offline download into an empty store, eight requests at a
// time, through the bridge's startOfflineDownload. Prints the tiles per
// second and the cost per tile of each run.
//
//   bench_offlinedownload [--runs N] [--zoom Z] [--box LONMIN,LATMIN,LONMAX,LATMAX]
//                         [--server URL --served DIR] [--prepare URLS_FILE]
//
// Without --server it serves the tiles from the local test server. With
// --server (any HTTP server answering URL/tiles/{z}/{x}/{y}.png from the
// folder DIR, nginx for instance) it downloads from there, so the same tile
// list can be fetched by another client side by side: --prepare writes the
// zone's tiles under DIR/tiles and the list of their URLs, in curl's
// config format ("url = ..." and "output = ..." lines, outputs relative to
// the current folder), to URLS_FILE, and downloads nothing.
//
// Default zone: zooms 0..14 over a box near Paris, 1,067 tiles; zoom 11 gives
// about 100, zoom 15 over 1.0,48.5,2.2,49.2 about 10,000.
#include "tileserverpeer.h"

#include <geoservices/mapdatabase.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tesseraqmlbridge.h>
#include <geoservices/tilestore.h>

#include <testfiles.h>

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Calls VISIT with every tile of the planned zone's levels.
void forEachPlannedTile(const QVariantMap &plan, const std::function<void(int z, int x, int y)> &visit)
{
    const QVariantList levels = plan.value("levels").toList();
    for (const QVariant &element : levels) {
        const QVariantMap level = element.toMap();
        const int z = level.value("zoom").toInt();
        for (int x = level.value("minX").toInt(); x <= level.value("maxX").toInt(); ++x)
            for (int y = level.value("minY").toInt(); y <= level.value("maxY").toInt(); ++y)
                visit(z, x, y);
    }
}

QString tilePath(int z, int x, int y)
{
    return QStringLiteral("tiles/%1/%2/%3.png").arg(z).arg(x).arg(y);
}

// Writes the served tiles and, when LIST is given, the curl config naming them.
bool prepare(const QVariantMap &plan, const QString &served, const QString &baseUrl, const QString &list)
{
    const QByteArray tile = makeTile(QStringLiteral("png"), Qt::darkGreen, QStringLiteral("bench"));
    QByteArray config;
    forEachPlannedTile(plan, [&](int z, int x, int y) {
        const QString relative = tilePath(z, x, y);
        const QString path = served + QLatin1Char('/') + relative;
        if (!QFile::exists(path))
            TestFiles::write(path, tile);
        config += "url = \"" + (baseUrl + QLatin1Char('/') + relative).toUtf8() + "\"\n";
        config += "output = \"fetched/" + relative.toUtf8() + "\"\n";
    });
    if (list.isEmpty())
        return true;
    QFile file(list);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(config) == config.size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));

    QCommandLineParser parser;
    const QCommandLineOption runsOption("runs", "Downloads to time.", "N", "3");
    const QCommandLineOption zoomOption("zoom", "Top zoom level of the zone.", "Z", "14");
    const QCommandLineOption boxOption("box", "The zone's box.", "LONMIN,LATMIN,LONMAX,LATMAX", "2.0,48.65,2.65,49.0");
    const QCommandLineOption serverOption("server", "Base URL of a tile server of your own.", "URL");
    const QCommandLineOption servedOption("served", "The folder that server serves.", "DIR");
    const QCommandLineOption prepareOption("prepare", "Write the served tiles and the URL list, then stop.", "FILE");
    parser.addOptions({runsOption, zoomOption, boxOption, serverOption, servedOption, prepareOption});
    parser.process(app);

    const QStringList box = parser.value(boxOption).split(QLatin1Char(','));
    if (box.size() != 4 || parser.isSet(serverOption) != parser.isSet(servedOption)) {
        std::fprintf(stderr, "bad arguments, see the head of bench_offlinedownload.cpp\n");
        return 1;
    }
    const QVariantMap zone {{"map", "local"},
                            {"zoom", parser.value(zoomOption).toInt()},
                            {"lonMin", box.at(0).toDouble()},
                            {"latMin", box.at(1).toDouble()},
                            {"lonMax", box.at(2).toDouble()},
                            {"latMax", box.at(3).toDouble()}};

    QTemporaryDir localServed;
    std::unique_ptr<TileServerPeer> localServer;
    QString served = parser.value(servedOption);
    QString baseUrl = parser.value(serverOption);
    if (baseUrl.isEmpty()) {
        localServer = std::make_unique<TileServerPeer>();
        if (!localServer->start(localServed.path()))
            return 1;
        served = localServed.path();
        baseUrl = localServer->url();
    }

    const int runs = parser.isSet(prepareOption) ? 0 : parser.value(runsOption).toInt();
    bool prepared = false;
    for (int run = 0; run < std::max(runs, 1); ++run) {
        QTemporaryDir root;
        QuobbaDb::instance()->setStorageRoot(root.filePath(QStringLiteral("store")));
        TileStore::setTilesRoot(root.filePath(QStringLiteral("store/maps")));
        MapDatabase::instance()->upsertMap(QStringLiteral("local"), baseUrl + QStringLiteral("/tiles/{z}/{x}/{y}.png"));
        TesseraQmlBridge bridge;
        const QVariantMap plan = bridge.planOfflineZone(zone, false);
        const qint64 tiles = plan.value("tilesTotal").toLongLong();
        if (!prepared && (localServer || parser.isSet(prepareOption))) {
            if (!prepare(plan, served, baseUrl, parser.value(prepareOption)))
                return 1;
            prepared = true;
        }
        if (runs == 0) {
            std::printf("%lld tiles prepared\n", tiles);
            return 0;
        }
        QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
        QElapsedTimer timer;
        timer.start();
        bridge.startOfflineDownload(zone, false);
        if (!finished.wait(600000) || !finished.at(0).at(1).toBool())
            return 2;
        const double seconds = timer.nsecsElapsed() / 1e9;
        std::printf("run %d: %lld tiles in %.3f s, %.0f tiles/s, %.1f us a tile\n", run + 1, tiles, seconds,
                    tiles / seconds, seconds * 1e6 / tiles);
    }
    return 0;
}
