// Terrain heights from terrain-RGB PNG tiles written by the test: decoding,
// interpolation, coarser tiles standing in for missing ones, the prefetch
// around the view and the announcements of new tiles.
#include "terraintiles.h"

#include <geokit/mapping/tilegrid.h>
#include <map/tiles/elevationtiledcache.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// The cache tests write tiles into folder(), build a cache over it, usually call prefetch() to set
// the zoom where lookups start, and then read heights with elevationAt(). The first two tests
// check only the static arithmetic. Each data row has its own folder and cache, so nothing
// remembered in memory or left on disk passes from one row to the next.
class tst_ElevationTiledCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void tileArithmetic_data();
    void tileArithmetic();
    void wholeMetres_data();
    void wholeMetres();
    void decoding_data();
    void decoding();
    void interpolation_data();
    void interpolation();
    void unknown_data();
    void unknown();
    void westernEdgeUsesColumnZero();
    void lookupsStartAtTheLastPrefetchZoom();
    void coarserTileStandsInForFinerKeys();
    void notAPngCountsAsMissing();
    void prefetchRing_data();
    void prefetchRing();
    void prefetchAcrossTheAntimeridian();
    void newTilesSeenAfterAnnouncement_data();
    void newTilesSeenAfterAnnouncement();

private:
    QString folder() const { return m_dir->path(); }

    // Made anew by init() for each row. The previous folder is deleted with its tiles, so a path
    // from folder() must not be kept between rows.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// What elevationAt() returns for an unknown height. It is a fixed marker, not a computed value, so
// the tests compare it exactly.
static constexpr double lowest = std::numeric_limits<double>::lowest();

void tst_ElevationTiledCache::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ElevationTiledCache::tileArithmetic_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("wrapped");
    QTest::addColumn<int>("clamped");
    QTest::addColumn<int>("row");

    QTest::newRow("origin") << 0.0 << 0.0 << 1 << 1 << 1 << 1;
    // Column: (1.44 + 180) / 360 * 1024 = 516.1, so 516. The Mercator row comes to 373.9, so 373.
    // Both are cut down, not rounded.
    QTest::newRow("Toulouse at 10") << 1.44 << 43.6 << 10 << 516 << 516 << 373;
    QTest::newRow("western edge") << -180.0 << 0.0 << 3 << 0 << 0 << 4;
    // 180° is the western edge again when wrapped, the last column when clamped.
    QTest::newRow("eastern edge") << 180.0 << 0.0 << 3 << 0 << 7 << 4;
    // 190° is the same meridian as -170°, which lies in column 0 when wrapped. Clamping keeps it
    // in column 3, the last of the four.
    QTest::newRow("beyond the east") << 190.0 << 0.0 << 2 << 0 << 3 << 2;
    // No row exists beyond the projection's latitude: the edge rows stand in.
    QTest::newRow("north pole") << 0.0 << 90.0 << 4 << 8 << 8 << 0;
    QTest::newRow("south pole") << 0.0 << -90.0 << 4 << 8 << 8 << 15;
    // Converting NaN to an integer is undefined in C++, so the grid has to settle on column and
    // row 0 itself.
    QTest::newRow("not a number") << qQNaN() << qQNaN() << 5 << 0 << 0 << 0;
    // Zoom 40 is treated as zoom 30, the deepest one whose column count, 1 << 30, still fits an
    // int as a power of two. The equator is then row 1 << 29, half of it.
    QTest::newRow("zoom beyond the deepest") << 180.0 << 0.0 << 40 << 0 << (1 << 30) - 1 << (1 << 29);
}

void tst_ElevationTiledCache::tileArithmetic()
{
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(int, z);
    QFETCH(int, wrapped);
    QFETCH(int, clamped);
    QFETCH(int, row);

    QCOMPARE(TileGrid::wrappedColumn(longitude, z), wrapped);
    QCOMPARE(TileGrid::column(longitude, z), clamped);
    QCOMPARE(TileGrid::row(latitude, z), row);
    // The key needs the clamped zoom, as column and row were computed for that one: with 40 left
    // in place they would not belong together.
    QVERIFY(TileGrid::exists({TileGrid::clampZoom(z), wrapped, row}));
}

void tst_ElevationTiledCache::wholeMetres_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<int>("expected");

    QTest::newRow("rounded up") << 12.5 << 13;
    QTest::newRow("rounded down") << -3.4 << -3;
    // The smallest int stands for "unknown", so callers working in whole metres must test for it
    // before doing arithmetic.
    QTest::newRow("unknown") << lowest << std::numeric_limits<int>::min();
    // 3e9 exceeds the largest int, 2147483647. It becomes unknown instead of overflowing in the
    // conversion.
    QTest::newRow("beyond the integers") << 3e9 << std::numeric_limits<int>::min();
    QTest::newRow("not a number") << qQNaN() << std::numeric_limits<int>::min();
}

void tst_ElevationTiledCache::wholeMetres()
{
    QFETCH(double, metres);
    QFETCH(int, expected);
    QCOMPARE(ElevationTiledCache::wholeMetres(metres), expected);
}

void tst_ElevationTiledCache::decoding_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("metres");

    // The height is (red * 65536 + green * 256 + blue) / 10 - 10000. Here 65536 + 34304 + 160 =
    // 100000, which gives 0 m.
    QTest::newRow("sea level") << QColor(1, 134, 160) << 0.0;
    QTest::newRow("black") << QColor(0, 0, 0) << -10000.0;
    QTest::newRow("1000 m") << QColor(1, 173, 176) << 1000.0;
    // 131072 + 57344 + 66 = 188482 tenths, less 10000 m, gives 8848.2 m.
    QTest::newRow("Everest") << QColor(2, 224, 66) << 8848.2;
}

void tst_ElevationTiledCache::decoding()
{
    QFETCH(QColor, colour);
    QFETCH(double, metres);

    // A paletted PNG with an alpha channel: neither the image format nor alpha
    // plays a part.
    QImage image(1, 1, QImage::Format_Indexed8);
    // The low alpha would change the colours if the decoder premultiplied them, and a small change
    // in red or green means many metres.
    image.setColorTable({qRgba(colour.red(), colour.green(), colour.blue(), 17)});
    // In an indexed image the last argument is the palette index, not a colour.
    image.setPixel(0, 0, 0);
    QVERIFY(TerrainTiles::write(folder(), 0, 0, 0, image));

    ElevationTiledCache cache(folder());
    // A tile of one pixel has the same height everywhere, so any point within the projection will
    // do. The tolerance is there because tenths of a metre are not exact in binary.
    QVERIFY(qAbs(cache.elevationAt(QGeoCoordinate(12.3, -45.6)) - metres) < 1e-6);
}

void tst_ElevationTiledCache::interpolation_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("metres");

    // Pixels of the 2 x 2 world tile: 0 and 100 on the northern row, 200 and
    // 300 on the southern one; the position is linear in latitude.
    QTest::newRow("centre") << 0.0 << 0.0 << 150.0;
    QTest::newRow("north-west corner") << -180.0 << TileGrid::northEdge(0, 0) << 0.0;
    // 180° itself wraps to the western edge, so the point stays just short of it. The northern
    // edge of row 1 at zoom 0 is the southern edge of the world tile.
    QTest::newRow("south-east corner") << 180.0 - 1e-9 << TileGrid::northEdge(1, 0) << 300.0;
    // The outer pixels lie on the tile's edges: -90° is a quarter of the way from 0 to 100, hence
    // 25. The centre is 0.5 * 100 + 0.5 * 200 = 150.
    QTest::newRow("quarter east, northern edge") << -90.0 << TileGrid::northEdge(0, 0) << 25.0;
    QTest::newRow("western edge, middle") << -180.0 << 0.0 << 100.0;
}

void tst_ElevationTiledCache::interpolation()
{
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(double, metres);

    QVERIFY(TerrainTiles::write(
        folder(), 0, 0, 0, TerrainTiles::tile(2, [](int column, int row) { return column * 100.0 + row * 200.0; })));
    ElevationTiledCache cache(folder());
    const double found = cache.elevationAt(QGeoCoordinate(latitude, longitude));
    QVERIFY2(qAbs(found - metres) < 1e-3, qPrintable(QString::number(found)));
}

void tst_ElevationTiledCache::unknown_data()
{
    QTest::addColumn<bool>("tile");
    QTest::addColumn<QGeoCoordinate>("point");

    QTest::newRow("empty folder") << false << QGeoCoordinate(43.6, 1.44);
    QTest::newRow("invalid coordinate") << true << QGeoCoordinate();
    // The projection ends near 85.05°. TileGrid::row() would clamp 86° to the edge row, where a
    // tile exists, but elevationAt() must report unknown and not borrow that height.
    QTest::newRow("beyond the projection") << true << QGeoCoordinate(86, 10);
}

void tst_ElevationTiledCache::unknown()
{
    QFETCH(bool, tile);
    QFETCH(QGeoCoordinate, point);

    if (tile)
        QVERIFY(TerrainTiles::writeFlat(folder(), 0, 0, 0, 250));
    ElevationTiledCache cache(folder());
    QCOMPARE(cache.elevationAt(point), lowest);
}

void tst_ElevationTiledCache::westernEdgeUsesColumnZero()
{
    // Tile (1, 1, 0) starts at 0° east; its column 0 is 500 m, column 1 900 m.
    QVERIFY(TerrainTiles::write(folder(), 1, 1, 0,
                                TerrainTiles::tile(2, [](int column, int) { return column == 0 ? 500.0 : 900.0; })));
    ElevationTiledCache cache(folder());
    // The arguments are zoom, west, south, east, north. The call is needed to make lookups begin
    // at zoom 1, as the folder has no tile at zoom 0.
    cache.prefetch(1, -100, -10, -90, -5);
    QCOMPARE(cache.currentZoom(), 1);
    // 0° is exactly the border of two tiles. It belongs to the eastern one at fraction 0, so the
    // result is 500 without any share of the 900.
    QCOMPARE(cache.elevationAt(QGeoCoordinate(40, 0)), 500.0);
}

void tst_ElevationTiledCache::lookupsStartAtTheLastPrefetchZoom()
{
    const QGeoCoordinate toulouse(43.6, 1.44);
    QVERIFY(TerrainTiles::writeFlat(folder(), 1, TileGrid::wrappedColumn(1.44, 1), TileGrid::row(43.6, 1), 140));
    ElevationTiledCache cache(folder());
    // Before any prefetch only zoom 0 is searched.
    QCOMPARE(cache.elevationAt(toulouse), lowest);
    // The view lies far from Toulouse: the zoom set by a prefetch applies to lookups everywhere,
    // not just inside the view.
    cache.prefetch(1, -170, -60, -160, -50);
    QCOMPARE(cache.elevationAt(toulouse), 140.0);
}

void tst_ElevationTiledCache::coarserTileStandsInForFinerKeys()
{
    const QGeoCoordinate point(43.6, 1.44);
    const int x10 = TileGrid::wrappedColumn(1.44, 10);
    const int y10 = TileGrid::row(43.6, 10);
    QVERIFY(TerrainTiles::writeFlat(folder(), 10, x10, y10, 150));

    ElevationTiledCache cache(folder());
    // The view is far from the point, so the prefetch sets the starting zoom to 12 without loading
    // the tile under test. The lookup then has to go from 12 through 11 to 10.
    cache.prefetch(12, -100, -10, -99.9, -9.9);
    QCOMPARE(cache.currentZoom(), 12);
    QCOMPARE(cache.elevationAt(point), 150.0);

    // The zoom-10 tile now answers for the keys of zooms 12 and 11 at that
    // point: a zoom-12 file written afterwards is not read.
    QVERIFY(TerrainTiles::writeFlat(folder(), 12, TileGrid::wrappedColumn(1.44, 12), TileGrid::row(43.6, 12), 999));
    QVERIFY(TerrainTiles::writeFlat(folder(), 11, TileGrid::wrappedColumn(1.44, 11), TileGrid::row(43.6, 11), 999));
    QCOMPARE(cache.elevationAt(point), 150.0);
}

void tst_ElevationTiledCache::notAPngCountsAsMissing()
{
    // The good world tile is the fallback: each broken tile at zoom 1 must lead to its 75 m.
    QVERIFY(TerrainTiles::writeFlat(folder(), 0, 0, 0, 75));
    QFile bad(TerrainTiles::path(folder(), 1, 0, 0));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("<html>rate limited</html>");
    bad.close();
    // A JPEG is no terrain tile either.
    QVERIFY(QImage(TerrainTiles::tile(2, [](int, int) {
                // The file has the usual tile name and decodes as an image, so only a check of the
                // format can reject it. JPEG compression changes colours, which would give false
                // heights.
                return 5000.0;
            })).save(TerrainTiles::path(folder(), 1, 1, 0), "JPG"));

    ElevationTiledCache cache(folder());
    cache.prefetch(1, 10, 10, 11, 11);
    // Longitude -90 falls on the tile holding HTML, and 90 in the next check on the JPEG.
    QCOMPARE(cache.elevationAt(QGeoCoordinate(40, -90)), 75.0);
    QCOMPARE(cache.elevationAt(QGeoCoordinate(40, 90)), 75.0);
}

void tst_ElevationTiledCache::prefetchRing_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("ringLoaded");

    QTest::newRow("default ring of one") << 1 << true;
    // Negative values are stored as 0, which loads the tiles of the view and no ring.
    QTest::newRow("negative radius means none") << -3 << false;
}

void tst_ElevationTiledCache::prefetchRing()
{
    QFETCH(int, radius);
    QFETCH(bool, ringLoaded);

    // Zoom 3: the view is tile (3, 4, 3), its eastern neighbour (3, 5, 3) is
    // in the ring.
    QVERIFY(TerrainTiles::writeFlat(folder(), 3, 4, 3, 10));
    QVERIFY(TerrainTiles::writeFlat(folder(), 3, 5, 3, 20));
    ElevationTiledCache cache(folder());
    // The row with radius 1 leaves the setter out, so that it checks the default.
    if (radius != 1)
        cache.setPrefetchRadius(radius);
    QCOMPARE(cache.prefetchRadius(), qMax(radius, 0));
    cache.prefetch(3, 5, 10, 10, 20);

    // What is in memory answers without the files.
    QVERIFY(QFile::remove(TerrainTiles::path(folder(), 3, 4, 3)));
    QVERIFY(QFile::remove(TerrainTiles::path(folder(), 3, 5, 3)));
    QCOMPARE(cache.elevationAt(QGeoCoordinate(15, 7)), 10.0);
    // At zoom 3 a column spans 45°, so 60° east lies in column 5. Without the ring that tile was
    // not loaded, its file is gone and no coarser one exists, so the height is unknown.
    QCOMPARE(cache.elevationAt(QGeoCoordinate(15, 60)), ringLoaded ? 20.0 : lowest);
}

void tst_ElevationTiledCache::prefetchAcrossTheAntimeridian()
{
    // Zoom 2, row 1: every column on disk.
    for (int x = 0; x < 4; ++x)
        QVERIFY(TerrainTiles::writeFlat(folder(), 2, x, 1, 100 + x));
    ElevationTiledCache cache(folder());
    // Without a ring, whatever is loaded comes from the view's own columns.
    cache.setPrefetchRadius(0);
    cache.prefetch(2, 179, 30, -179, 40);
    // With the files deleted, the heights below can only come from memory. Each column has its own
    // height, 100 to 103, so a mixed-up column would be noticed.
    for (int x = 0; x < 4; ++x)
        QVERIFY(QFile::remove(TerrainTiles::path(folder(), 2, x, 1)));
    // From the column of -179 to that of 179: the whole width.
    for (int x = 0; x < 4; ++x)
        QCOMPARE(cache.elevationAt(QGeoCoordinate(35, -135 + 90 * x)), 100.0 + x);

    // The ring of the last column wraps to column 0.
    QVERIFY(TerrainTiles::writeFlat(folder(), 3, 0, 3, 7));
    // A second cache starts with empty memory and the default ring of one.
    ElevationTiledCache ring(folder());
    // 170° to 175° lies in column 7, the last at zoom 3. Its eastern neighbour would be column 8,
    // which does not exist and has to become column 0.
    ring.prefetch(3, 170, 30, 175, 35);
    QVERIFY(QFile::remove(TerrainTiles::path(folder(), 3, 0, 3)));
    QCOMPARE(ring.elevationAt(QGeoCoordinate(35, -170)), 7.0);
}

void tst_ElevationTiledCache::newTilesSeenAfterAnnouncement_data()
{
    QTest::addColumn<QString>("announcement");

    QTest::newRow("the tile itself") << "tile";
    QTest::newRow("an ancestor") << "ancestor";
    QTest::newRow("a finer tile inside it") << "descendant";
    QTest::newRow("data changed") << "data";
    QTest::newRow("data changed, tiles dropped") << "dropped";
}

void tst_ElevationTiledCache::newTilesSeenAfterAnnouncement()
{
    QFETCH(QString, announcement);

    const QGeoCoordinate point(43.6, 1.44);
    const int z = 8;
    const int x = TileGrid::wrappedColumn(1.44, z);
    const int y = TileGrid::row(43.6, z);
    ElevationTiledCache cache(folder());
    QSignalSpy changed(&cache, &ElevationTiledCache::cacheChanged);
    // The folder is still empty, so this sets the zoom to 8 and leaves nothing but missing tiles
    // to remember.
    cache.prefetch(z, 1.4, 43.5, 1.5, 43.7);
    QCOMPARE(cache.elevationAt(point), lowest);

    QVERIFY(TerrainTiles::writeFlat(folder(), z, x, y, 321));
    // Missing tiles are remembered: the disk is not searched again.
    QCOMPARE(cache.elevationAt(point), lowest);
    // A tile elsewhere changes nothing here.
    cache.notifyTileChanged(z, x + 2, y);
    QCOMPARE(cache.elevationAt(point), lowest);

    // The point's tile is (8, 129, 93). Its ancestor is (5, 16, 11), by dropping three bits. The
    // finer tile is (10, 517, 375), and dropping two bits leads back to 129 and 93. Each of these
    // announcements must make the cache forget that the tile was missing.
    if (announcement == "tile")
        cache.notifyTileChanged(z, x, y);
    else if (announcement == "ancestor")
        cache.notifyTileChanged(z - 3, x >> 3, y >> 3);
    else if (announcement == "descendant")
        cache.notifyTileChanged(z + 2, (x << 2) + 1, (y << 2) + 3);
    else if (announcement == "data")
        cache.markDataChanged();
    else
        cache.markDataChanged(true);
    // One signal came from the tile elsewhere and one from this announcement. The prefetch and the
    // lookups sent none.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(cache.elevationAt(point), 321.0);
}

QTEST_GUILESS_MAIN(tst_ElevationTiledCache)
#include "tst_elevationtiledcache.moc"
