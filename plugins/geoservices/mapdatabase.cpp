/*
 * Keeps the map definitions as rows of one table, keyed by lower-case map id, with the URL
 * template in the row's document. The first call of instance() ensures the table and brings it in
 * line with the built-in catalogue; after that upsertMap() and removeMap() change rows and
 * announce it with mapsChanged(). maps() hands the templates out as stored, whereas urlFor()
 * passes its template through AccessToken::authorize(). Storing, seeding and listing also see to
 * the map's tile folder.
 */
#include "mapdatabase.h"

#include "accesstoken.h"
#include "quobbadb.h"
#include "tesseranames.h"
#include "tilestore.h"
#include "urlpolicy.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include <cstdio>

namespace {

const QString urlKey = QStringLiteral("url");

} // namespace

// The order of the markers follows the server: the ArcGIS paths name the row before the column,
// {z}/{y}/{x}, while the OpenStreetMap-style ones use {z}/{x}/{y}. Swapped markers still give
// well-formed URLs, but for the wrong tiles. An id is the key of its row, and seeding removes
// nothing, so an id renamed here leaves the old row in a table that already holds it.
QList<QPair<QString, QString>> builtinMapCatalog()
{
    const QString arcgis = QStringLiteral("https://server.arcgisonline.com/ArcGIS/rest/services/");
    const QString usgs = QStringLiteral("https://basemap.nationalmap.gov/arcgis/rest/services/");
    const QString carto = QStringLiteral("https://basemaps.cartocdn.com/");
    return {
        {QStringLiteral("standard"), QStringLiteral("https://tile.openstreetmap.org")},
        {QStringLiteral("elevation"),
         QStringLiteral("https://api.mapbox.com/v4/mapbox.terrain-rgb/%1/%2/%3.pngraw?access_token=")},
        {QStringLiteral("voyage"), carto + QStringLiteral("rastertiles/voyager/{z}/{x}/{y}.png")},
        {QStringLiteral("satellite"), arcgis + QStringLiteral("World_Imagery/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("worldstreet"), arcgis + QStringLiteral("World_Street_Map/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("worldtopo"), arcgis + QStringLiteral("World_Topo_Map/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("worldterrain"), arcgis + QStringLiteral("World_Terrain_Base/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("oceanworld"), arcgis + QStringLiteral("Ocean/World_Ocean_Base/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("physicalworld"), arcgis + QStringLiteral("World_Physical_Map/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("natgeoworld"), arcgis + QStringLiteral("NatGeo_World_Map/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("graybase"),
         arcgis + QStringLiteral("Canvas/World_Light_Gray_Base/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("drakgraybase"),
         arcgis + QStringLiteral("Canvas/World_Dark_Gray_Base/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("boundaries_and_places_overlays"),
         arcgis + QStringLiteral("Reference/World_Boundaries_and_Places/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("transport_overlays"),
         arcgis + QStringLiteral("Reference/World_Transportation/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("standard_xyz"), QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png")},
        {QStringLiteral("cyclosm"), QStringLiteral("https://a.tile-cyclosm.openstreetmap.fr/cyclosm/{z}/{x}/{y}.png")},
        {QStringLiteral("hikebike"), QStringLiteral("https://tiles.wmflabs.org/hikebike/{z}/{x}/{y}.png")},
        {QStringLiteral("waymarkedtrails_hiking"),
         QStringLiteral("https://tile.waymarkedtrails.org/hiking/{z}/{x}/{y}.png")},
        {QStringLiteral("openrailway_standard"),
         QStringLiteral("https://tiles.openrailwaymap.org/standard/{z}/{x}/{y}.png")},
        {QStringLiteral("openpt_transport"), QStringLiteral("https://openptmap.org/tiles/{z}/{x}/{y}.png")},
        {QStringLiteral("openseamap_seamarks"), QStringLiteral("https://tiles.openseamap.org/seamark/{z}/{x}/{y}.png")},
        {QStringLiteral("opentopomap"), QStringLiteral("https://tile.opentopomap.org/{z}/{x}/{y}.png")},
        {QStringLiteral("hillshading"), QStringLiteral("https://tiles.wmflabs.org/hillshading/{z}/{x}/{y}.png")},
        {QStringLiteral("openmaps_opentopomap"),
         QStringLiteral("https://tile.openmaps.fr/opentopomap/{z}/{x}/{y}.png")},
        {QStringLiteral("openmaps_hiking"), QStringLiteral("https://tile.openmaps.fr/openhikingmap/{z}/{x}/{y}.png")},
        {QStringLiteral("usgs_imagery_only"), usgs + QStringLiteral("USGSImageryOnly/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("usgs_imagery_topo"), usgs + QStringLiteral("USGSImageryTopo/MapServer/tile/{z}/{y}/{x}")},
        {QStringLiteral("usgs_topo"), usgs + QStringLiteral("USGSTopo/MapServer/tile/{z}/{y}/{x}")},
        // The empty segment after "default" is the layer's empty time
        // dimension.
        {QStringLiteral("nasa_viirs_earth_at_night_2012"),
         QStringLiteral("https://gibs.earthdata.nasa.gov/wmts-webmerc/VIIRS_CityLights_2012/default/"
                        "/GoogleMapsCompatible_Level8/{z}/{y}/{x}.jpg")},
        {QStringLiteral("cartodb_positron"), carto + QStringLiteral("light_all/{z}/{x}/{y}.png")},
        {QStringLiteral("cartodb_positron_nolabels"), carto + QStringLiteral("light_nolabels/{z}/{x}/{y}.png")},
        {QStringLiteral("cartodb_positron_labels"), carto + QStringLiteral("light_only_labels/{z}/{x}/{y}.png")},
        {QStringLiteral("cartodb_darkmatter_nolabels"), carto + QStringLiteral("dark_nolabels/{z}/{x}/{y}.png")},
        {QStringLiteral("fr_drone_restrictions_geopf"),
         QStringLiteral("https://data.geopf.fr/wmts?service=WMTS&request=GetTile&version=1.0.0&tilematrixset=PM"
                        "&tilematrix={z}&tilecol={x}&tilerow={y}&layer=TRANSPORTS.DRONES.RESTRICTIONS"
                        "&format=image/png&style=normal")},
    };
}

MapDatabase *MapDatabase::instance()
{
    // The static is initialised once, even when threads race for it, and the object is not
    // deleted. The table has to be there before seeding reads it. Seeding is called on the new
    // object, since going through instance() here would enter the unfinished initialisation again.
    // No caller has the pointer yet, so nobody receives the signals emitted meanwhile.
    static MapDatabase *database = [] {
        auto *created = new MapDatabase;
        QuobbaDb::instance()->ensureTable(TesseraNames::mapsTable);
        created->seedBuiltinMaps();
        return created;
    }();
    return database;
}

// A row that already holds the catalogue's URL is not written again, which also spares a
// mapsChanged(). A built-in map that was removed or given another URL is put back to the
// catalogue's entry by the next seeding.
void MapDatabase::seedBuiltinMaps()
{
    const QList<QPair<QString, QString>> catalog = builtinMapCatalog();
    for (const auto &[name, url] : catalog) {
        const QString id = name.toLower();
        const QuobbaRow row = QuobbaDb::instance()->row(TesseraNames::mapsTable, id);
        if (!row.id.isEmpty() && row.doc.value(urlKey).toString() == url)
            ensureMapFolder(id);
        else
            upsertMap(id, url);
    }
}

bool MapDatabase::upsertMap(const QString &name, const QString &url)
{
    if (name.isEmpty() || url.isEmpty() || !UrlPolicy::isWebUrl(url))
        return false;
    const QString id = name.toLower();
    const bool stored = QuobbaDb::instance()->upsert(TesseraNames::mapsTable, id,
                                                     {{QStringLiteral("name"), id}, {urlKey, url}});
    if (stored) {
        // The folder comes first, so that a listener of mapsChanged() finds it in place if it
        // could be made at all. The signal follows the storing of an unchanged URL too.
        ensureMapFolder(id);
        Q_EMIT mapsChanged();
    }
    return stored;
}

// An empty name and a failed removal both give false and no signal. The map's tile folder is not
// touched here.
bool MapDatabase::removeMap(const QString &name)
{
    const QString id = name.toLower();
    if (id.isEmpty() || !QuobbaDb::instance()->remove(TesseraNames::mapsTable, id))
        return false;
    Q_EMIT mapsChanged();
    return true;
}

// Rows without an id or a URL are left out. Listing has a side effect on disk: the folder of a
// listed map is made again if it has gone.
QList<MapDefinition> MapDatabase::maps()
{
    QList<MapDefinition> definitions;
    const QList<QuobbaRow> rows = QuobbaDb::instance()->rows(TesseraNames::mapsTable);
    for (const QuobbaRow &row : rows) {
        const QString url = row.doc.value(urlKey).toString();
        if (row.id.isEmpty() || url.isEmpty())
            continue;
        definitions.append({row.id, url});
        ensureMapFolder(row.id);
    }
    return definitions;
}

// Gives an empty text for an unknown name. "Elevation" finds the row "elevation", whose built-in
// template ends in "access_token=", and gets the token appended; without a configured token the
// stored template comes back.
QString MapDatabase::urlFor(const QString &name)
{
    const QString id = name.toLower();
    if (id.isEmpty())
        return QString();
    const QuobbaRow row = QuobbaDb::instance()->row(TesseraNames::mapsTable, id);
    if (row.id.isEmpty())
        return QString();
    return AccessToken::authorize(row.doc.value(urlKey).toString());
}

// Takes the name as given, without lower-casing; the callers in this class pass the row's id. A
// failure is only printed, so they go on without the folder.
void MapDatabase::ensureMapFolder(const QString &name)
{
    if (name.isEmpty())
        return;
    const QString folder = QDir(TileStore::tilesRoot()).absoluteFilePath(TileStore::mapFolderName(name));
    // mkpath() also succeeds for a folder that is already there; the second test keeps quiet about
    // a failure when the path exists all the same.
    if (!QDir().mkpath(folder) && !QFileInfo::exists(folder))
        std::fprintf(stderr, "[MapDatabase] Failed to ensure cache directory %s\n", qPrintable(folder));
}
