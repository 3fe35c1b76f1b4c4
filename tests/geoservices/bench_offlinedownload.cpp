// Speed of an offline download: a zone of 1,067 tiles.downloaded from
// the local tile server into an empty store, eight requests at a time.
// Prints the tiles per second of each of the runs asked for (default 3).
//   bench_offlinedownload [runs] 2>/dev/null
#include "tileserverpeer.h"

#include <geoservices/mapdatabase.h>
#include <geoservices/quobbadb.h>
#include <geoservices/tesseraqmlbridge.h>
#include <geoservices/tilestore.h>

#include <testfiles.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 3;

    QTemporaryDir served;
    TileServerPeer server;
    if (!server.start(served.path()))
        return 1;
    // Zooms 0..14 over a box near Paris: 1,067 tiles.
    const QVariantMap zone {{"map", "local"}, {"zoom", 14},      {"lonMin", 2.0},
                            {"lonMax", 2.65}, {"latMin", 48.65}, {"latMax", 49.0}};
    const QByteArray tile = makeTile(QStringLiteral("png"), Qt::darkGreen, QStringLiteral("bench"));

    for (int run = 0; run < runs; ++run) {
        QTemporaryDir root;
        QuobbaDb::instance()->setStorageRoot(root.filePath(QStringLiteral("store")));
        TileStore::setTilesRoot(root.filePath(QStringLiteral("store/maps")));
        MapDatabase::instance()->upsertMap(QStringLiteral("local"), server.url("/tiles/{z}/{x}/{y}.png"));
        TesseraQmlBridge bridge;
        const QVariantMap plan = bridge.planOfflineZone(zone, false);
        if (run == 0) {
            const QVariantList levels = plan.value("levels").toList();
            for (const QVariant &element : levels) {
                const QVariantMap level = element.toMap();
                for (int x = level.value("minX").toInt(); x <= level.value("maxX").toInt(); ++x)
                    for (int y = level.value("minY").toInt(); y <= level.value("maxY").toInt(); ++y)
                        TestFiles::write(
                            served.filePath(
                                QStringLiteral("tiles/%1/%2/%3.png").arg(level.value("zoom").toInt()).arg(x).arg(y)),
                            tile);
            }
        }
        QSignalSpy finished(&bridge, &TesseraQmlBridge::offlineDownloadFinished);
        QElapsedTimer timer;
        timer.start();
        bridge.startOfflineDownload(zone, false);
        if (!finished.wait(300000) || !finished.at(0).at(1).toBool())
            return 2;
        const double seconds = timer.nsecsElapsed() / 1e9;
        const qint64 tiles = plan.value("tilesTotal").toLongLong();
        std::printf("run %d: %lld tiles in %.3f s, %.0f tiles/s\n", run + 1, tiles, seconds, tiles / seconds);
    }
    return 0;
}
