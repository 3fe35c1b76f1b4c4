/*
 * Embeds the QML map page in a widget and stands between it and the C++ side. Requests go down by
 * name to functions of the page's root object, and their QVariant answers are turned into plain
 * types; the root's download signals come back through slots that emit typed ones. The current
 * map, map list, map id and tile folder are kept in step with the two controllers the page also
 * binds to. Construction order matters: library, controllers and context properties come before
 * the page source, and the root's signals can be connected only after it.
 */
#include "grabmapwidget.h"

#include "mapgrabercontroller.h"
#include "zonecontroller.h"

#include <map/maplog.h>
#include <map/tiles/tilepluginlibrary.h>

#include <QDir>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVBoxLayout>

namespace {

// Tiles of the page's provider live below its storage root (no "cacheRoot").
const QString tilesFolder = QStringLiteral("maps");

} // namespace

GrabMapWidget::GrabMapWidget(QWidget *parent)
    : QWidget(parent)
{
    preloadTileLibrary();
    m_mapController = new MapGraberController(this);
    TilePluginLibrary::placeStore(m_mapController->storageRoot());
    m_zoneController = new ZoneController(this);
    // Needs both controllers, and runs before the page loads so that its first bindings already
    // see matching values.
    mirrorProperties();

    m_view = new QQuickWidget(this);
    m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    QQmlContext *context = m_view->rootContext();
    context->setContextProperty(QStringLiteral("mapController"), m_mapController);
    context->setContextProperty(QStringLiteral("zoneController"), m_zoneController);
    context->setContextProperty(QStringLiteral("mapTools"), this);
    m_zoneController->setViewMap(m_view);

    // A qrc source loads synchronously, so the status, errors and root object can be read right
    // after this call.
    m_view->setSource(QUrl(QStringLiteral("qrc:/new/prefix1/widgets/GraberMapWidget/ressources/MapGraber.qml")));
    if (m_view->status() == QQuickWidget::Error) {
        qCCritical(lcMap) << "GrabMap.qml loading error";
        for (const QQmlError &error : m_view->errors())
            qCCritical(lcMap) << error.toString();
    }
    // Signals declared in QML have no C++ member pointer, hence the string form. The signatures
    // must match the page's declarations and the slots below exactly: a mismatch still compiles
    // and only gives a warning at run time. Without a root the widget stays usable, but calls to
    // the page fail.
    if (QQuickItem *root = m_view->rootObject()) {
        connect(root, SIGNAL(offlineDownloadStarted(QString, QVariant)), this,
                SLOT(onQmlOfflineDownloadStarted(QString, QVariant)));
        connect(root, SIGNAL(offlineDownloadProgress(QString, int, int, int, QVariant, bool)), this,
                SLOT(onQmlOfflineDownloadProgress(QString, int, int, int, QVariant, bool)));
        connect(root, SIGNAL(offlineDownloadFinished(QString, bool, QString)), this,
                SLOT(onQmlOfflineDownloadFinished(QString, bool, QString)));
        connect(root, SIGNAL(offlineDownloadCounts(QString, QVariant)), this,
                SLOT(onQmlOfflineDownloadCounts(QString, QVariant)));
        connect(root, SIGNAL(offlineExportProgress(int, int)), this, SIGNAL(exportProgress(int, int)));
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_zoneController, &ZoneController::zoneGrabbed, this, &GrabMapWidget::zoneGrabbed);
    connect(m_zoneController, &ZoneController::zoneRemoved, this, &GrabMapWidget::zoneRemoved);
    m_view->setClearColor(Qt::transparent);
}

// The page binds to both controllers: it goes first, so that no binding
// reads a controller already gone.
GrabMapWidget::~GrabMapWidget()
{
    // Left to the base destructor, the children would go in the order they were added, both
    // controllers before the view.
    delete m_view;
}

// Loading the tile plug-in's library registers its QML singleton, which the
// page imports; the provider itself is found later through the plug-in paths.
void GrabMapWidget::preloadTileLibrary()
{
    const std::optional<TilePluginLibrary> library = TilePluginLibrary::loadOnce();
    if (!library)
        return;
    // A failed load is only logged and construction goes on; if the page then cannot resolve its
    // import, the constructor reports that error.
    if (library->loaded)
        qCInfo(lcMap) << "[GrabMapWidget] Tessera plugin preloaded for QML import:" << library->path;
    else
        qCWarning(lcMap) << "[GrabMapWidget] failed to load Tessera plugin for QML import" << library->path
                         << library->error;
}

// The current map runs both ways, the map list only from the controller, the map id only to the
// zone controller. The echo ends in setCurrentMap(): when the controller changes to "B", the
// widget stores "B" and hands it back, and a repeated signal from the controller then finds an
// equal value and stops.
void GrabMapWidget::mirrorProperties()
{
    m_mapController->setCurrentMap(m_currentMap);
    // Reads back what the controller kept, in case it differs from the name just given.
    setCurrentMap(m_mapController->currentMap());
    connect(m_mapController, &MapGraberController::currentMapChanged, this,
            [this] { setCurrentMap(m_mapController->currentMap()); });
    connect(this, &GrabMapWidget::currentMapChanged, m_mapController,
            [this] { m_mapController->setCurrentMap(m_currentMap); });

    setMapList(m_mapController->mapList());
    connect(m_mapController, &MapGraberController::mapListChanged, this,
            [this] { setMapList(m_mapController->mapList()); });

    m_zoneController->setMapId(m_mapId);
    connect(this, &GrabMapWidget::mapIdChanged, m_zoneController, [this] { m_zoneController->setMapId(m_mapId); });

    const auto followStorage = [this] {
        m_zoneController->setTilesRoot(QDir(m_mapController->storageRoot()).filePath(tilesFolder));
    };
    // The signal reports later changes only, so the first folder is set by hand: a root of "/data"
    // gives "/data/maps".
    followStorage();
    connect(m_mapController, &MapGraberController::storageRootChanged, m_zoneController, followStorage);
}

// The value is stored before the signal goes out, so a slot that reads it back gets the new one.
void GrabMapWidget::setToolMode(ToolMode mode)
{
    if (mode == m_toolMode)
        return;
    m_toolMode = mode;
    Q_EMIT toolModeChanged();
}

void GrabMapWidget::setCurrentMap(const QString &map)
{
    if (map == m_currentMap)
        return;
    m_currentMap = map;
    Q_EMIT currentMapChanged();
}

void GrabMapWidget::setMapList(const QStringList &list)
{
    if (list == m_mapList)
        return;
    m_mapList = list;
    Q_EMIT mapListChanged();
}

void GrabMapWidget::setMapId(int id)
{
    if (id == m_mapId)
        return;
    m_mapId = id;
    Q_EMIT mapIdChanged();
}

void GrabMapWidget::setOfflineZones(const QVariantList &zones)
{
    if (zones == m_offlineZones)
        return;
    m_offlineZones = zones;
    Q_EMIT offlineZonesChanged();
}

void GrabMapWidget::setSelectedOfflineZoneIds(const QVariantList &ids)
{
    if (ids == m_selectedOfflineZoneIds)
        return;
    m_selectedOfflineZoneIds = ids;
    Q_EMIT selectedOfflineZoneIdsChanged();
}

// Calls a function of the page's root object, with at most two arguments. Returns false when there
// is no root or no function fits the name and argument count; result then stays as the caller made
// it. Arguments and answer are QVariants because that is how QML functions appear to the
// meta-object system. It must run in the page's thread, where the call is direct and the answer is
// there on return.
bool GrabMapWidget::callPage(const char *name, QVariant *result, const QVariantList &arguments)
{
    QQuickItem *root = m_view->rootObject();
    if (!root)
        return false;
    const auto ret = Q_RETURN_ARG(QVariant, *result);
    switch (arguments.size()) {
    case 0:
        return QMetaObject::invokeMethod(root, name, Qt::AutoConnection, ret);
    case 1:
        return QMetaObject::invokeMethod(root, name, Qt::AutoConnection, ret, Q_ARG(QVariant, arguments.at(0)));
    default:
        return QMetaObject::invokeMethod(root, name, Qt::AutoConnection, ret, Q_ARG(QVariant, arguments.at(0)),
                                         Q_ARG(QVariant, arguments.at(1)));
    }
}

QString GrabMapWidget::startOfflineDownload(const QVariantMap &zone, bool withElevation)
{
    QVariant result;
    // The call is evaluated before either branch, so result is read only once it has been filled.
    return callPage("startOfflineDownload", &result, {zone, withElevation}) ? result.toString() : QString();
}

QVariantMap GrabMapWidget::planOfflineZone(const QVariantMap &zone, bool withElevation)
{
    QVariant result;
    return callPage("planOfflineZone", &result, {zone, withElevation}) ? result.toMap() : QVariantMap();
}

QVariantList GrabMapWidget::offlineZonesForMap(const QString &map)
{
    QVariant result;
    return callPage("offlineZonesForMap", &result, {map}) ? result.toList() : QVariantList();
}

bool GrabMapWidget::exportOfflineZones(const QVariantList &zoneIds, const QString &filePath)
{
    QVariant result;
    // The id list becomes one element of the arguments, so the page gets two of them however many
    // ids there are.
    return callPage("exportOfflineZones", &result, {zoneIds, filePath}) && result.toBool();
}

void GrabMapWidget::cancelExport()
{
    QVariant result;
    callPage("cancelOfflineExport", &result, {});
}

int GrabMapWidget::importOfflineZones(const QString &filePath, const QString &map)
{
    QVariant result;
    // Zero stands both for a failed call and for an answer that is no number.
    return callPage("importOfflineZones", &result, {filePath, map}) ? result.toInt() : 0;
}

QVariantList GrabMapWidget::mapCatalog()
{
    QVariant result;
    return callPage("mapCatalog", &result, {}) ? result.toList() : QVariantList();
}

bool GrabMapWidget::saveMapDefinition(const QString &name, const QString &url)
{
    QVariant result;
    return callPage("saveMap", &result, {name, url}) && result.toBool();
}

bool GrabMapWidget::removeMapDefinition(const QString &name)
{
    QVariant result;
    return callPage("removeMap", &result, {name}) && result.toBool();
}

// Only a real yes counts: an answer that is no boolean is no removal.
bool GrabMapWidget::removeOfflineZone(const QString &zoneId)
{
    QVariant result;
    if (!callPage("removeOfflineZone", &result, {zoneId}))
        return false;
    // toBool() alone would also turn a non-empty text such as an error message into true.
    return result.metaType() == QMetaType::fromType<bool>() && result.toBool();
}

int GrabMapWidget::removeOfflineZonesFor(const QString &map, int zoom)
{
    QVariant result;
    if (!callPage("removeOfflineZonesFor", &result, {map, zoom}))
        return 0;
    bool ok = false;
    const int count = result.toInt(&ok);
    return ok ? count : 0;
}

bool GrabMapWidget::saveZones(const QString &file)
{
    return m_zoneController->saveZonesToFile(file);
}

bool GrabMapWidget::loadZones(const QString &file)
{
    return m_zoneController->loadZonesFromFile(file);
}

void GrabMapWidget::onQmlOfflineDownloadStarted(const QString &id, const QVariant &meta)
{
    Q_EMIT offlineDownloadStarted(id, meta.toMap());
}

void GrabMapWidget::onQmlOfflineDownloadProgress(const QString &id, int percent, int tilesDone, int tilesTotal,
                                                 const QVariant &bytes, bool withElevation)
{
    // A QML int has 32 bits and could not hold 3000000000 bytes, so the count travels as a
    // QVariant and becomes a 64-bit integer here.
    Q_EMIT offlineDownloadProgress(id, percent, tilesDone, tilesTotal, bytes.toLongLong(), withElevation);
}

void GrabMapWidget::onQmlOfflineDownloadFinished(const QString &id, bool ok, const QString &error)
{
    Q_EMIT offlineDownloadFinished(id, ok, error);
}

void GrabMapWidget::onQmlOfflineDownloadCounts(const QString &id, const QVariant &counts)
{
    Q_EMIT offlineDownloadCounts(id, counts.toMap());
}

void GrabMapWidget::setTopOverlay(QWidget *w)
{
    replaceOverlay(m_topOverlay, w);
}

void GrabMapWidget::setSideOverlay(QWidget *w)
{
    replaceOverlay(m_sideOverlay, w);
}

// Swaps the overlay held in slot; a null w just takes the old one away. The old widget is not
// deleted: without a parent it belongs to the caller again. As slot is a QPointer, an overlay
// destroyed elsewhere reads as null here and in layoutOverlays().
void GrabMapWidget::replaceOverlay(QPointer<QWidget> &slot, QWidget *w)
{
    if (slot == w)
        return;
    if (slot) {
        slot->setParent(nullptr);
        slot->hide();
    }
    slot = w;
    if (w) {
        // Changing the parent hides a widget, so show() has to follow.
        w->setParent(this);
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        w->raise();
        w->show();
    }
    layoutOverlays();
}

void GrabMapWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutOverlays();
}

// Places the overlays by hand, as they are in no layout. In a 1000 x 600 widget, a top overlay 50
// high keeps that height across the full width, and a side overlay 300 wide goes to x 700, y 50
// with height 550.
void GrabMapWidget::layoutOverlays()
{
    const int w = width();
    const int h = height();
    if (m_topOverlay) {
        m_topOverlay->setGeometry(0, 0, w, m_topOverlay->height());
        m_topOverlay->raise();
    }
    if (m_sideOverlay) {
        // A widget without a layout may have an invalid size hint of width -1, hence the two
        // fallbacks.
        int sideWidth = m_sideOverlay->sizeHint().width();
        if (sideWidth <= 0)
            sideWidth = m_sideOverlay->minimumWidth();
        if (sideWidth <= 0)
            sideWidth = 320;
        sideWidth = std::min(sideWidth, w);
        const int top = m_topOverlay ? m_topOverlay->height() : 0;
        // The lower bound keeps the height at 0 when the top overlay is taller than the widget.
        m_sideOverlay->setGeometry(std::max(w - sideWidth, 0), top, sideWidth, std::max(h - top, 0));
        m_sideOverlay->raise();
    }
}
