/*
 * Offers the map engine its list of map types and works out the tile addresses for them, in one of
 * two modes fixed at construction. In embedded mode the types come from the map database and are
 * built again when it changes. In remote mode a provisional default type stands in until the
 * server's JSON catalogue arrives, and it stays if the fetch or the parsing fails. Both ways meet
 * in applyMapSources, which clears the lookup tables and fills them again through addMapType. The
 * name and address lookups then read those tables, with the default map or the database as
 * fallback.
 */
#include "tileservermappingmanagerengine.h"

#include "accesstoken.h"
#include "mapdatabase.h"
#include "quobbadb.h"
#include "tesseralog.h"
#include "tileservertiledmap.h"
#include "tileservertilefetcher.h"
#include "tilestore.h"
#include "urlpolicy.h"

#include <support/mapstorefolder.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

using geokit::GeoMapType;

namespace {

const QString pluginName = QStringLiteral("tessera");
const QString localDefaultServer = QStringLiteral("http://localhost:8085");
const QString defaultTilePath = QStringLiteral("/map");
const QString defaultMapsEndpoint = QStringLiteral("/api/maps");
const QByteArray userAgent = QByteArrayLiteral("TesseraPlugin/1.0");

// A catalogue server that accepts the connection and then says nothing must
// not hold the request for ever.
constexpr int catalogTransferTimeoutMs = 20000;

// A parameter that is not set gives an empty string, so callers test for emptiness and need no
// separate check that the key exists.
QString stringParameter(const QVariantMap &parameters, const char *name)
{
    return parameters.value(QLatin1String(name)).toString();
}

} // namespace

TileServerMappingManagerEngine::TileServerMappingManagerEngine(const QVariantMap &parameters,
                                                               geokit::GeoServiceProvider::Error *error,
                                                               QString *errorString)
    : m_parameters(parameters)
{
    qInfo().noquote() << "[TileServerMappingManagerEngine] ctor parameters=" << AccessToken::redact(parameters);
    if (error)
        *error = geokit::GeoServiceProvider::NoError;
    if (errorString)
        errorString->clear();

    // Held in lower case because map ids are lower-cased everywhere else, and remoteTilePath
    // compares the two case-sensitively.
    m_defaultMap = stringParameter(parameters, "defaultMap").trimmed().toLower();
    if (m_defaultMap.isEmpty())
        m_defaultMap = QStringLiteral("standard");

    const QString serverParameter = stringParameter(parameters, "serverUrl").trimmed();
    // Either parameter alone switches to remote mode. With useRemoteServer set and no serverUrl,
    // normalizeServerUrl supplies the local default server. In embedded mode the server URL and
    // both endpoint paths are left unset, and addMapType relies on that to omit their metadata.
    m_remoteMode = parameters.value(QStringLiteral("useRemoteServer")).toBool() || !serverParameter.isEmpty();
    if (!m_remoteMode) {
        qCInfo(tesseraPluginLog) << "[TesseraPlugin] embedded mode using local catalog, defaultMap=" << m_defaultMap;
    } else {
        m_serverUrl = normalizeServerUrl(serverParameter);
        m_tilePath = normalizeEndpointPath(stringParameter(parameters, "tilePath"), defaultTilePath);
        m_mapsEndpoint = normalizeEndpointPath(stringParameter(parameters, "mapsEndpoint"), defaultMapsEndpoint);
        m_forceDefaultStyleSegment = parameters.value(QStringLiteral("forceDefaultStyleSegment")).toBool();
        qCInfo(tesseraPluginLog) << "[TesseraPlugin] remote server mode serverUrl=" << m_serverUrl
                                 << "tilePath=" << m_tilePath << "mapsEndpoint=" << m_mapsEndpoint
                                 << "defaultMap=" << m_defaultMap;
    }

    // Must come before buildLocalMapSources below, so that the storage root is set by the time the
    // stored maps are read.
    configureStorageRoots();

    // These limits have to be complete before the first addMapType call, because m_capabilities is
    // passed into each map type as it is made.
    m_capabilities.setMinimumZoomLevel(0.0);
    m_capabilities.setMaximumZoomLevel(19.0);
    m_capabilities.setTileSize(256);
    m_capabilities.setSupportsBearing(true);
    m_capabilities.setSupportsTilting(false);
    m_capabilities.setSupportsRolling(false);
    setCameraCapabilities(m_capabilities);
    setTileSize(QSize(256, 256));

    setTileFetcher(new TileServerTileFetcher(this));

    if (!m_remoteMode) {
        applyMapSources(buildLocalMapSources());
        // A map the operator adds to the catalogue, or removes, is offered
        // or withdrawn at once, not at the next start.
        connect(MapDatabase::instance(), &MapDatabase::mapsChanged, this,
                [this] { applyMapSources(buildLocalMapSources()); });
    } else {
        // The catalogue answers after the constructor has returned, so the default map is
        // registered now, without a source URL, to give the views a type to show meanwhile.
        resetMapTypeIds();
        QList<GeoMapType> provisional;
        addMapType({m_defaultMap, m_defaultMap, QString()}, provisional);
        setSupportedMapTypes(provisional);
        fetchMapCatalog();
    }
    engineInitialized();
}

TileServerMappingManagerEngine::~TileServerMappingManagerEngine() = default;

geokit::GeoMap *TileServerMappingManagerEngine::createMap()
{
    auto *map = new TileServerTiledMap(this, this);
    qCInfo(tesseraPluginLog) << "[TesseraPlugin] createMap ->" << map;
    return map;
}

// An id without a registered map gives the default map. That includes the id of a map since
// withdrawn, because m_mapIdToName is emptied at each rebuild.
QString TileServerMappingManagerEngine::mapNameForId(int mapId) const
{
    return m_mapIdToName.value(mapId, m_defaultMap);
}

// Looks first among the registered types, whose URLs already carry the access token, and asks the
// database only when the name is not there or has no URL. A blank name gives an empty string.
QString TileServerMappingManagerEngine::sourceUrlForMap(const QString &name) const
{
    const QString key = name.trimmed().toLower();
    if (key.isEmpty())
        return QString();
    const QString known = m_sourceUrlByMap.value(key);
    if (!known.isEmpty())
        return known;
    return MapDatabase::instance()->urlFor(key);
}

// Builds tile path, style, z, x and y in that order. With tile path "/map" and default map
// "standard", the map "Topo" at 3, 4, 2 gives "/map/topo/3/4/2.png", while "standard" gives
// "/map/3/4/2.png" unless the style segment is forced.
QString TileServerMappingManagerEngine::remoteTilePath(const QString &mapName, int z, int x, int y) const
{
    QStringList segments = m_tilePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString style = mapName.isEmpty() ? m_defaultMap : mapName.toLower();
    // Encoding keeps a name that contains a slash or a space within one path segment, so z, x and
    // y stay at the positions the server expects.
    if (!style.isEmpty() && (style.trimmed() != m_defaultMap || m_forceDefaultStyleSegment))
        segments.append(QString::fromLatin1(QUrl::toPercentEncoding(style)));
    segments.append(QString::number(z));
    segments.append(QString::number(x));
    segments.append(QString::number(y) + QStringLiteral(".png"));
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

QString TileServerMappingManagerEngine::remoteTileUrl(const QString &mapName, int z, int x, int y) const
{
    if (!m_remoteMode)
        return QString();
    QUrl reference;
    // The path is already percent-encoded. The default mode of setPath would encode the percent
    // signs again and turn "%20" into "%2520".
    reference.setPath(remoteTilePath(mapName, z, x, y), QUrl::TolerantMode);
    return QUrl(m_serverUrl)
        .resolved(reference)
        .toString(QUrl::FullyEncoded | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString TileServerMappingManagerEngine::normalizeServerUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return localDefaultServer;
    QUrl url(trimmed, QUrl::TolerantMode);
    // "host:port" parses as a scheme "host": without "://" a text that does
    // not name a web scheme is a host.
    if (url.scheme().isEmpty() || (!UrlPolicy::isWebUrl(trimmed) && !trimmed.contains(QLatin1String("://"))))
        url = QUrl(QStringLiteral("http://") + trimmed, QUrl::TolerantMode);
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    const QString normalized = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!url.isValid() || !UrlPolicy::isWebUrl(normalized)) {
        qCWarning(tesseraPluginLog).noquote() << "[TesseraPlugin] serverUrl is not an http or https address, using"
                                              << localDefaultServer << "instead of" << AccessToken::redact(trimmed);
        return localDefaultServer;
    }
    return normalized;
}

// Gives a path with a leading slash and no trailing one: "tiles/" becomes "/tiles", and blank text
// takes the fallback.
QString TileServerMappingManagerEngine::normalizeEndpointPath(const QString &text, const QString &fallback)
{
    QString path = text.trimmed();
    if (path.isEmpty())
        path = fallback;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // The size test keeps a lone "/" from being cut down to nothing.
    while (path.size() >= 2 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void TileServerMappingManagerEngine::configureStorageRoots()
{
    QString root = stringParameter(m_parameters, "storageRoot").trimmed();
    if (root.isEmpty())
        root = MapStoreFolder::path();
    // A relative root is resolved once, against the working directory of this moment: "data"
    // started in "/srv" becomes "/srv/data". An absolute path passes through unchanged.
    root = QDir::current().absoluteFilePath(root);
    QuobbaDb::instance()->setStorageRoot(root);

    // A relative cacheRoot is also resolved against the working directory, not against the storage
    // root. Without one, tiles go to "maps" under the storage root, so "/data" gives "/data/maps".
    const QString cacheRoot = stringParameter(m_parameters, "cacheRoot").trimmed();
    if (!cacheRoot.isEmpty())
        TileStore::setTilesRoot(QDir::current().absoluteFilePath(cacheRoot));
    else
        TileStore::setTilesRoot(QDir(root).filePath(QStringLiteral("maps")));
}

// Takes the stored maps, or the built-in catalogue when none are stored. The list returned is
// never empty. Duplicate names may remain in it; addMapType drops the later ones.
QList<MapTypeSource> TileServerMappingManagerEngine::buildLocalMapSources() const
{
    QList<QPair<QString, QString>> definitions;
    const QList<MapDefinition> stored = MapDatabase::instance()->maps();
    for (const MapDefinition &definition : stored)
        definitions.append({definition.name, definition.url});
    if (definitions.isEmpty())
        definitions = builtinMapCatalog();

    QList<MapTypeSource> sources;
    for (const auto &[name, url] : std::as_const(definitions)) {
        const QString id = name.trimmed().toLower();
        if (!id.isEmpty() && !url.isEmpty())
            sources.append({id, name, url});
    }
    // Reached also when maps are stored but each lacks a name or a URL; the built-in catalogue is
    // not consulted then.
    if (sources.isEmpty())
        sources.append({m_defaultMap, m_defaultMap, MapDatabase::instance()->urlFor(m_defaultMap)});
    return sources;
}

// Leaves m_mapIdByName and m_nextMapId alone on purpose: clearing them would hand out numbers
// again that views and cached tiles already use for other maps.
void TileServerMappingManagerEngine::resetMapTypeIds()
{
    m_mapIdToName.clear();
    m_registeredMaps.clear();
    m_sourceUrlByMap.clear();
}

// Replaces the whole set of types. The default map goes first whatever its place in the sources,
// and is registered without a URL if they do not contain it.
void TileServerMappingManagerEngine::applyMapSources(const QList<MapTypeSource> &sources)
{
    resetMapTypeIds();
    qCInfo(tesseraPluginLog) << "[TesseraPlugin] applying map definitions, received" << sources.size();

    QList<GeoMapType> mapTypes;
    const auto defaultSource = std::find_if(sources.cbegin(), sources.cend(), [this](const MapTypeSource &source) {
        return source.id.compare(m_defaultMap, Qt::CaseInsensitive) == 0;
    });
    if (defaultSource != sources.cend())
        addMapType(*defaultSource, mapTypes);
    else
        addMapType({m_defaultMap, m_defaultMap, QString()}, mapTypes);
    for (const MapTypeSource &source : sources) {
        // The default map was added above, so it is skipped here along with any duplicate of it.
        if (source.id.compare(m_defaultMap, Qt::CaseInsensitive) != 0)
            addMapType(source, mapTypes);
    }

    qCInfo(tesseraPluginLog) << "[TesseraPlugin] registered" << mapTypes.size() << "map type(s)";
    setSupportedMapTypes(mapTypes);
}

// Appends one type and records it in the lookup tables. A blank id is ignored, and of several
// sources with the same id the first wins, so the order of calls matters.
void TileServerMappingManagerEngine::addMapType(const MapTypeSource &source, QList<GeoMapType> &mapTypes)
{
    const QString id = source.id.trimmed().toLower();
    if (id.isEmpty() || m_registeredMaps.contains(id))
        return;

    QVariantMap metadata {{QStringLiteral("style"), id}};
    QString description;
    if (!source.url.isEmpty()) {
        // The map page requests terrain tiles itself from "sourceUrl": it
        // gets the template with the deployment's token in place.
        const QString url = AccessToken::authorize(source.url);
        metadata.insert(QStringLiteral("sourceUrl"), url);
        m_sourceUrlByMap.insert(id, url);
        // The description is text for display, so it gets the redacted URL, unlike the metadata.
        description = QStringLiteral("Proxying %1").arg(AccessToken::redact(url));
    } else {
        description = QStringLiteral("Tiles served locally for %1").arg(source.name.isEmpty() ? id : source.name);
    }
    if (!m_tilePath.isEmpty())
        metadata.insert(QStringLiteral("tilesEndpoint"), m_tilePath);
    if (!m_serverUrl.isEmpty())
        metadata.insert(QStringLiteral("serverUrl"), m_serverUrl);

    // A map keeps its id when the types are made again: the tiles cached
    // under an id and the map type each view shows stay the same map's.
    auto known = m_mapIdByName.constFind(id);
    // A number is taken only for a name not met before in this engine's lifetime. If "topo" got 2,
    // is removed and later added again, it gets 2 again and m_nextMapId does not move.
    if (known == m_mapIdByName.cend())
        known = m_mapIdByName.insert(id, m_nextMapId++);
    const int mapId = *known;
    mapTypes.append(GeoMapType(GeoMapType::CustomMap, source.name.isEmpty() ? id : source.name, description, false,
                               false, mapId, pluginName.toLatin1(), m_capabilities, metadata));
    m_mapIdToName.insert(mapId, id);
    m_registeredMaps.insert(id);
}

// Starts the request and returns at once; onMapCatalogFinished takes the answer. A request still
// running is dropped in favour of the new one.
void TileServerMappingManagerEngine::fetchMapCatalog()
{
    if (!m_remoteMode)
        return;
    if (!m_networkManager)
        m_networkManager = new QNetworkAccessManager(this);
    if (m_catalogReply) {
        // The handlers read m_catalogReply rather than the sender, so a late signal from the old
        // reply would be taken for the new one if it stayed connected.
        m_catalogReply->disconnect(this);
        m_catalogReply->deleteLater();
    }

    QUrl reference;
    reference.setPath(m_mapsEndpoint);
    QNetworkRequest request(QUrl(m_serverUrl).resolved(reference));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // Follows redirects from http to https but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(catalogTransferTimeoutMs);
    qCInfo(tesseraPluginLog).noquote() << "[TesseraPlugin] fetching map catalog from"
                                       << AccessToken::redact(request.url().toString());

    m_catalogReply = m_networkManager->get(request);
    connect(m_catalogReply, &QNetworkReply::finished, this, &TileServerMappingManagerEngine::onMapCatalogFinished);
    connect(m_catalogReply, &QNetworkReply::errorOccurred, this, &TileServerMappingManagerEngine::onMapCatalogError);
}

// Only logs. The reply stays in m_catalogReply because the finished signal follows, and its
// handler does the clean-up.
void TileServerMappingManagerEngine::onMapCatalogError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
    if (m_catalogReply)
        qCWarning(tesseraPluginLog).noquote()
            << "[TesseraPlugin] map catalog network error:" << AccessToken::redact(m_catalogReply->errorString());
}

void TileServerMappingManagerEngine::onMapCatalogFinished()
{
    if (!m_catalogReply)
        return;
    QNetworkReply *reply = m_catalogReply;
    // Cleared before the answer is processed, so that a later fetch does not touch a reply already
    // due for deletion. The deletion is deferred because this code runs inside the reply's own
    // signal.
    m_catalogReply = nullptr;
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(tesseraPluginLog).noquote()
            << "[TesseraPlugin] map catalog fetch failed:" << AccessToken::redact(reply->errorString());
        return;
    }
    const QList<MapTypeSource> sources = parseMapCatalog(reply->readAll());
    // As with a network error, an empty result leaves the current map types in place instead of
    // wiping them.
    if (sources.isEmpty()) {
        qCWarning(tesseraPluginLog) << "[TesseraPlugin] map catalog returned no entries";
        return;
    }
    applyMapSources(sources);
}

// Expects a JSON array of objects with "name" and "url"; anything else at the top level gives an
// empty list. Entries that are not objects or have no name are passed over. From names " Topo "
// and "topo" one source remains, with id "topo" and name "Topo".
QList<MapTypeSource> TileServerMappingManagerEngine::parseMapCatalog(const QByteArray &payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCWarning(tesseraPluginLog) << "[TesseraPlugin] failed to parse catalog payload:" << error.errorString();
        return {};
    }

    QList<MapTypeSource> sources;
    QSet<QString> seen;
    const QJsonArray entries = document.array();
    for (const QJsonValue &value : entries) {
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("name")).toString().trimmed();
        const QString url = entry.value(QStringLiteral("url")).toString().trimmed();
        const QString id = name.toLower();
        if (id.isEmpty() || seen.contains(id))
            continue;
        // A missing URL is allowed and yields a type without "sourceUrl". A refused entry is not
        // marked as seen, so a later entry of the same name can still be accepted.
        if (!url.isEmpty() && !UrlPolicy::isWebUrl(url)) {
            qCWarning(tesseraPluginLog).noquote()
                << "[TesseraPlugin] map catalog entry" << name << "refused: its URL is not an http or https address";
            continue;
        }
        sources.append({id, name, url});
        seen.insert(id);
    }
    return sources;
}
