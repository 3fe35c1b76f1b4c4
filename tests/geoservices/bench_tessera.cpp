// Cost of a store hit: a tile's bytes read from the tile store into a
// finished reply, as the map's fetcher asks for them. Two tile sizes: a
// plain map tile and an incompressible one. The argument "log" keeps the
// fetcher's per-tile info line on (sent to the standard error stream).
//   bench_tessera --benchmark_repetitions=9 --benchmark_report_aggregates_only=true 2>/dev/null
#include "tileserverpeer.h"

#include <geokit/mapping/geotiledmapreply.h>

#include <geoservices/tileservermappingmanagerengine.h>
#include <geoservices/tileservertilefetcher.h>

#include <testfiles.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int zoom = 8;
constexpr int side = 16;

QByteArray noiseTile()
{
    QImage image(256, 256, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// One engine over a store of side x side tiles of the given bytes.
struct Store
{
    QTemporaryDir root;
    std::unique_ptr<TileServerMappingManagerEngine> engine;

    explicit Store(const QByteArray &tile)
    {
        for (int x = 0; x < side; ++x) {
            for (int y = 0; y < side; ++y)
                TestFiles::write(root.filePath(QStringLiteral("maps/standard/%1/%2/%3.png").arg(zoom).arg(x).arg(y)),
                                 tile);
        }
        engine = std::make_unique<TileServerMappingManagerEngine>(
            QVariantMap {{QStringLiteral("storageRoot"), root.path()}}, nullptr, nullptr);
    }
};

void storeHit(benchmark::State &state)
{
    const bool big = state.range(0) != 0;
    QLoggingCategory::setFilterRules(state.range(1) ? QString() : QStringLiteral("tessera.plugin.info=false"));
    const QByteArray tile = big ? noiseTile()
                                : makeTile(QStringLiteral("png"), QColor(60, 140, 200), QStringLiteral("8/1/2"));
    Store store(tile);
    auto *fetcher = static_cast<TileServerTileFetcher *>(store.engine->tileFetcher());
    int n = 0;
    for (auto _ : state) {
        const geokit::GeoTileSpec spec(QStringLiteral("tessera"), 1, zoom, n % side, (n / side) % side);
        ++n;
        std::unique_ptr<geokit::GeoTiledMapReply> reply(fetcher->getTileImage(spec));
        if (!reply->isFinished() || reply->mapImageData().size() != tile.size()) {
            state.SkipWithError("not a store hit");
            break;
        }
        benchmark::DoNotOptimize(reply->mapImageData().constData());
    }
    state.counters["tile_bytes"] = tile.size();
    QLoggingCategory::setFilterRules(QString());
}
BENCHMARK(storeHit)->ArgNames({"big", "log"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
