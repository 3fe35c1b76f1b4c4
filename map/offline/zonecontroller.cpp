/*
 * Turns a ring drawn on the map into a stored offline zone and keeps the list of such zones on
 * disk. addZone() cleans the ring and hands it to the form, whose signals then come back here as
 * plan requests, download requests, a completed zone or a cancellation. Plan and download requests
 * go on to the parent GrabMapWidget. Rings and records sit in two parallel lists joined by index,
 * so code that adds or removes a zone must touch both before it signals. setViewMap() has to run
 * before addZone(), because it creates the form. The event filter and the application state keep
 * the floating form beside the map and hide it with the window.
 */
#include "zonecontroller.h"

#include "grabmapwidget.h"
#include "zoneconfigwidget.h"

#include <map/maplog.h>
#include <support/atomicfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWidget>
#include <QSet>
#include <QTimer>
#include <QUuid>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

const QString ZoneController::zoneFileName = QStringLiteral("test.xpd");

namespace {

// One point of a drawn or stored ring, in any form QML or C++ hands it over;
// an invalid coordinate for anything else.
QGeoCoordinate toCoordinate(const QVariant &element)
{
    // A conversion can succeed and still give an invalid coordinate, so a converted value counts
    // only if it is valid. An element that really is a QGeoCoordinate is returned even when
    // invalid, since no other form is left to try.
    if (element.canConvert<QGeoCoordinate>()) {
        const QGeoCoordinate c = element.value<QGeoCoordinate>();
        if (c.isValid() || element.metaType() == QMetaType::fromType<QGeoCoordinate>())
            return c;
    }
    // A script value is unwrapped first; a plain object then comes back as a map and is read by
    // the map branch on the second pass.
    if (element.metaType() == QMetaType::fromType<QJSValue>()) {
        const QVariant inner = element.value<QJSValue>().toVariant();
        if (inner.canConvert<QGeoCoordinate>())
            return inner.value<QGeoCoordinate>();
        return toCoordinate(inner);
    }
    // Plain objects such as {latitude: 48.8, longitude: 2.3} end here; an altitude in the map is
    // not read.
    if (element.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = element.toMap();
        return QGeoCoordinate(map.value(QStringLiteral("latitude")).toDouble(),
                              map.value(QStringLiteral("longitude")).toDouble());
    }
    return QGeoCoordinate();
}

// Lists from C++ convert directly, while a script array arrives wrapped in a QJSValue and is read
// by its length and indexes. A script value without a length yields 0 and so an empty list.
QVariantList toElements(const QVariant &path)
{
    if (path.metaType() != QMetaType::fromType<QJSValue>())
        return path.toList();
    const QJSValue array = path.value<QJSValue>();
    const int length = array.property(QStringLiteral("length")).toInt();
    QVariantList elements;
    elements.reserve(length);
    for (int i = 0; i < length; ++i)
        elements.append(array.property(quint32(i)).toVariant());
    return elements;
}

// The event filter watches both widgets and native windows, which report their state through
// different calls. An object that is neither counts as not minimized.
bool isMinimized(QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget->isMinimized();
    if (auto *window = qobject_cast<QWindow *>(object))
        return window->windowStates() & Qt::WindowMinimized;
    return false;
}

} // namespace

ZoneController::ZoneController(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QGeoCoordinate>();
    // Runs before anyone can connect to zoneListChanged, so users read the loaded zones from the
    // property's first value. Without a readable file the list just starts empty.
    loadZonesFromFile(zoneFileName);
}

ZoneController::~ZoneController()
{
    // The form is created without a parent, so Qt's object tree does not free it. Deleting the
    // null pointer left when setViewMap() never built it does nothing.
    delete m_form;
}

// Replaces the rings only; the records stay as they are. As in the other setters, an equal value
// returns early, which keeps a two-way binding from signalling in a loop.
void ZoneController::setZoneList(const QVariantList &list)
{
    if (list == m_zoneList)
        return;
    m_zoneList = list;
    Q_EMIT zoneListChanged();
}

void ZoneController::setMapId(int id)
{
    if (id == m_mapId)
        return;
    m_mapId = id;
    Q_EMIT mapIdChanged();
}

void ZoneController::setHoveredZoneIndex(int index)
{
    if (index == m_hoveredZoneIndex)
        return;
    m_hoveredZoneIndex = index;
    Q_EMIT hoveredZoneIndexChanged();
}

void ZoneController::setSelectedZoneIndexes(const QVariantList &indexes)
{
    if (indexes == m_selectedZoneIndexes)
        return;
    m_selectedZoneIndexes = indexes;
    Q_EMIT selectedZoneIndexesChanged();
}

void ZoneController::setTilesRoot(const QString &path)
{
    // An empty path must stay empty, because made absolute it would become the current folder and
    // open that folder to deletion. Other paths are fixed to an absolute form now, so a later
    // change of the working directory does not move the root.
    m_tilesRoot = path.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

GrabMapWidget *ZoneController::mapWidget() const
{
    return qobject_cast<GrabMapWidget *>(parent());
}

// May be called again: the form and its connections are made once only, so no slot ends up
// connected twice. If the parent is not a widget the form stays null and addZone() refuses to
// work.
void ZoneController::setViewMap(QQuickWidget *view)
{
    m_view = view;
    auto *parentWidget = qobject_cast<QWidget *>(parent());
    if (!parentWidget) {
        qCWarning(lcMap) << "ZoneController: parent is not a QWidget";
        return;
    }
    if (!m_form) {
        m_form = new ZoneConfigWidget;
        // The form is a separate frameless window floating over the page, so it has to be moved by
        // hand whenever the page moves; see placeZoneForm().
        m_form->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // Showing the form leaves the keyboard focus in the window the user is working in.
        m_form->setAttribute(Qt::WA_ShowWithoutActivating);
        m_form->setAttribute(Qt::WA_TranslucentBackground);
        m_form->setAttribute(Qt::WA_NoSystemBackground);
        m_form->hide();

        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            connect(app, &QGuiApplication::applicationStateChanged, this, &ZoneController::onApplicationStateChanged);
        connect(m_form, &ZoneConfigWidget::zoneCompleted, this, &ZoneController::storeCompletedZone);
        connect(m_form, &ZoneConfigWidget::startDownloadRequested, this, &ZoneController::requestDownload);
        connect(m_form, &ZoneConfigWidget::planRequested, this, &ZoneController::requestPlan);
        connect(m_form, &ZoneConfigWidget::canceled, this, &ZoneController::clearPendingZone);
        // The parent may be some other widget; the form then works without download progress, and
        // the request methods return early.
        if (GrabMapWidget *map = mapWidget()) {
            connect(map, &GrabMapWidget::offlineDownloadStarted, m_form, &ZoneConfigWidget::handleDownloadStarted);
            connect(map, &GrabMapWidget::offlineDownloadCounts, m_form, &ZoneConfigWidget::handleDownloadCounts);
            connect(map, &GrabMapWidget::offlineDownloadFinished, m_form, &ZoneConfigWidget::handleDownloadFinished);
            connect(m_form, &ZoneConfigWidget::downloadToastRequested, map, &GrabMapWidget::downloadToastRequested);
        }
    }
    parentWidget->installEventFilter(this);
    // The top-level window exists once the page is placed in its window.
    QTimer::singleShot(0, this, &ZoneController::watchTopLevelWindow);
}

// Moving the top-level window sends no move event to the page inside it, so the window needs the
// filter as well. The native handle is null until the window has been created, hence the test.
void ZoneController::watchTopLevelWindow()
{
    auto *parentWidget = qobject_cast<QWidget *>(parent());
    if (!parentWidget)
        return;
    QWidget *top = parentWidget->window();
    if (top != parentWidget)
        top->installEventFilter(this);
    if (QWindow *handle = top->windowHandle())
        handle->installEventFilter(this);
}

// Elements that give no valid coordinate are dropped before the count, so a path of five elements
// with two bad ones is refused. The pending zone is left untouched on every early return.
void ZoneController::addZone(const QVariant &path)
{
    if (!m_form) {
        qCWarning(lcMap) << "ZoneController: setViewMap() must be called first.";
        return;
    }
    QVariantList coordinates;
    for (const QVariant &element : toElements(path)) {
        const QGeoCoordinate c = toCoordinate(element);
        if (c.isValid())
            coordinates.append(QVariant::fromValue(c));
    }
    // Four points are the least a closed ring can have: three corners and the first one repeated.
    // loadZonesFromFile() applies the same limit.
    if (coordinates.size() < 4) {
        qCWarning(lcMap) << "ZoneController::addZone – path too small";
        return;
    }
    // The bounds start inside out, at the far end of each range, so the first point replaces all
    // four. Points (48, 2) and (49, 3) in latitude and longitude give longitudes 2 to 3 and
    // latitudes 48 to 49.
    double lonMin = 180.0, latMin = 90.0, lonMax = -180.0, latMax = -90.0;
    for (const QVariant &v : std::as_const(coordinates)) {
        const QGeoCoordinate c = v.value<QGeoCoordinate>();
        lonMin = std::min(lonMin, c.longitude());
        latMin = std::min(latMin, c.latitude());
        lonMax = std::max(lonMax, c.longitude());
        latMax = std::max(latMax, c.latitude());
    }
    m_form->configureZone(coordinates, lonMin, latMin, lonMax, latMax, m_mapId, proposeZoneName());
    m_pendingZone = coordinates;
    Q_EMIT pendingZoneChanged();
    m_form->show();
    placeZoneForm();
}

// Takes the lowest free number, so gaps are filled: with "Zone 1" and "Zone 3" stored it proposes
// "Zone 2". The loop ends because the list is finite and can only block as many numbers as it has
// records.
QString ZoneController::proposeZoneName() const
{
    for (int n = 1;; ++n) {
        const QString name = tr("Zone %1").arg(n);
        const bool taken = std::any_of(m_records.cbegin(), m_records.cend(),
                                       [&](const ZoneRecord &r) { return r.name == name; });
        if (!taken)
            return name;
    }
}

// Uses mapWidget() without a test, so callers must check it for null first. The map's name goes in
// twice, in lower case under "map" and as displayed under "mapDisplay": "Satellite" gives
// "satellite" and "Satellite".
QVariantMap ZoneController::zoneRequest(const QVariantList &ring, int mapId, int maxZoom, double lonMin, double latMin,
                                        double lonMax, double latMax) const
{
    QString display = mapWidget()->currentMap().trimmed();
    if (display.isEmpty())
        display = QStringLiteral("standard");
    return {{QStringLiteral("mapId"), mapId},        {QStringLiteral("map"), display.toLower()},
            {QStringLiteral("mapDisplay"), display}, {QStringLiteral("zoom"), maxZoom},
            {QStringLiteral("lonMin"), lonMin},      {QStringLiteral("lonMax"), lonMax},
            {QStringLiteral("latMin"), latMin},      {QStringLiteral("latMax"), latMax},
            {QStringLiteral("ring"), ring}};
}

// The plan comes back as a return value, so the form gets its answer within the same call. The
// form exists here because this slot is reached through its own signal.
void ZoneController::requestPlan(const QVariantList &ring, int mapId, int maxZoom, bool withElevation, double lonMin,
                                 double latMin, double lonMax, double latMax)
{
    GrabMapWidget *map = mapWidget();
    if (!map)
        return;
    const QVariantMap request = zoneRequest(ring, mapId, maxZoom, lonMin, latMin, lonMax, latMax);
    m_form->applyPlanResult(map->planOfflineZone(request, withElevation));
}

void ZoneController::requestDownload(const QVariantList &ring, const QString &name, int maxZoom, int mapId,
                                     bool withElevation, double lonMin, double latMin, double lonMax, double latMax)
{
    GrabMapWidget *map = mapWidget();
    if (!map)
        return;
    QVariantMap request = zoneRequest(ring, mapId, maxZoom, lonMin, latMin, lonMax, latMax);
    request.insert(QStringLiteral("name"), name);
    // Kept for storeCompletedZone(), whose arguments do not carry the elevation choice. It is set
    // before the download starts so that the value is in place however soon the completion
    // arrives.
    m_withElevation = withElevation;
    // The form learns the download's id from its start signal.
    map->startOfflineDownload(request, withElevation);
}

QString ZoneController::newZoneId()
{
    // Id128 gives 32 hexadecimal digits without braces or dashes.
    return QUuid::createUuid().toString(QUuid::Id128);
}

// Ring and record are both appended before zoneListChanged, so a listener that asks for the name
// at the new index finds it. The file is written after the signals, and a failed write is only
// logged: the zone then stays in memory.
void ZoneController::storeCompletedZone(const QString &downloadId, const QVariantList &ring, const QString &name,
                                        int maxZoom, const QStringList &files, int mapId, int diskSize)
{
    QString mapName;
    if (GrabMapWidget *map = mapWidget())
        mapName = map->currentMap().trimmed().toLower();
    if (mapName.isEmpty())
        mapName = QStringLiteral("standard");
    ZoneRecord record;
    // Reusing the download's id keeps the zone and its download under one identifier; a new one is
    // made only when none was given.
    record.id = downloadId.isEmpty() ? newZoneId() : downloadId;
    record.name = name;
    record.maxZoom = maxZoom;
    record.mapId = mapId;
    record.diskSize = diskSize;
    record.mapName = mapName;
    record.filesList = files;
    record.hasElevation = m_withElevation;
    // The explicit QVariant stores the ring as one element. Appending the bare list would pick the
    // overload that joins lists and spill the ring's points into the zone list.
    m_zoneList.append(QVariant(ring));
    m_records.append(record);
    Q_EMIT zoneListChanged();
    clearPendingZone();
    Q_EMIT zoneGrabbed(ring);
    saveZonesToFile(zoneFileName);
    m_form->hide();
    // Cleared so that the next activation or restore of the window does not bring back a form
    // whose work is done.
    m_hiddenByController = false;
}

// Serves both cancellation and completion. It empties the drawn ring but leaves the form's
// visibility alone.
void ZoneController::clearPendingZone()
{
    m_pendingZone.clear();
    Q_EMIT pendingZoneChanged();
}

// The bounds are those of the records, not of the rings, as in the accessors below. An index
// outside them gives an empty text or list, -1 for numbers and false for the elevation flag.
QString ZoneController::zoneName(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i).name : QString();
}

int ZoneController::zoneMaxZoom(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i).maxZoom : -1;
}

int ZoneController::zoneMapId(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i).mapId : -1;
}

int ZoneController::zoneDiskSize(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i).diskSize : -1;
}

QStringList ZoneController::zoneFilesList(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i).filesList : QStringList();
}

QString ZoneController::zoneId(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i).id : QString();
}

QString ZoneController::zoneMapName(int i) const
{
    return i >= 0 && i < m_records.size() ? m_records.at(i).mapName : QString();
}

bool ZoneController::zoneHasElevation(int i) const
{
    return i >= 0 && i < m_records.size() && m_records.at(i).hasElevation;
}

// Stops at the first match, so the shift of later indexes caused by the removal does no harm to
// the loop. An empty id is refused, since it identifies no zone.
bool ZoneController::removeZoneById(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).id == id) {
            removeZoneAt(i);
            return true;
        }
    }
    return false;
}

// A zone file is plain text anyone may edit: whatever it lists, only a file
// that really lies in the tile store (links followed) is ever deleted.
bool ZoneController::deletableTile(const QString &path) const
{
    if (m_tilesRoot.isEmpty())
        return false;
    // canonicalFilePath() resolves links and ".." and returns an empty string for a path that does
    // not exist, so a missing root or file fails the test below.
    const QString root = QFileInfo(m_tilesRoot).canonicalFilePath();
    const QFileInfo file(QDir::current().absoluteFilePath(path));
    const QString real = file.canonicalFilePath();
    // The slash keeps the comparison to whole folder names: with the root /data/tiles, the file
    // /data/tiles2/a.png does not pass.
    return !root.isEmpty() && !real.isEmpty() && file.isFile() && real.startsWith(root + QLatin1Char('/'));
}

void ZoneController::removeZoneAt(int index)
{
    if (index < 0 || index >= m_zoneList.size())
        return;
    // Copied before the record goes away, because the deletion below still needs the names.
    const QStringList files = index < m_records.size() ? m_records.at(index).filesList : QStringList();
    m_zoneList.removeAt(index);
    if (index < m_records.size())
        m_records.removeAt(index);
    // Neighbouring zones can share tiles, so files listed by a remaining zone are kept. If the
    // removed zone lists a and b and another lists b and c, only a is deleted. Names are compared
    // exactly as they are listed.
    QSet<QString> kept;
    for (const ZoneRecord &record : std::as_const(m_records))
        for (const QString &file : record.filesList)
            kept.insert(file);
    for (const QString &file : files)
        if (!kept.contains(file) && deletableTile(file))
            QFile::remove(QDir::current().absoluteFilePath(file));
    // Sent once both lists have shrunk; zoneRemoved carries the index the zone had before, which
    // may now belong to its successor.
    Q_EMIT zoneListChanged();
    Q_EMIT zoneRemoved(index);
    saveZonesToFile(zoneFileName);
}

// Returns true only if the whole list was written. A ring without a single valid point is left out
// together with its record, so indexes in the file can differ from those in memory.
bool ZoneController::saveZonesToFile(const QString &path) const
{
    QJsonArray features;
    for (int i = 0; i < m_zoneList.size(); ++i) {
        QJsonArray positions;
        for (const QVariant &element : m_zoneList.at(i).toList()) {
            // Rings set from QML may hold other forms than QGeoCoordinate, so points pass through
            // the same conversion as in addZone(). The file puts longitude first: latitude 48.8
            // and longitude 2.3 become [2.3, 48.8].
            const QGeoCoordinate c = toCoordinate(element);
            if (c.isValid())
                positions.append(QJsonArray {c.longitude(), c.latitude()});
        }
        if (positions.isEmpty())
            continue;
        // A ring with no record is saved with the default values; its empty id is replaced by a
        // new one at the next load.
        const ZoneRecord record = i < m_records.size() ? m_records.at(i) : ZoneRecord();
        const QJsonObject properties {{QStringLiteral("id"), record.id},
                                      {QStringLiteral("name"), record.name},
                                      {QStringLiteral("maxZoom"), record.maxZoom},
                                      {QStringLiteral("mapId"), record.mapId},
                                      {QStringLiteral("diskSize"), record.diskSize},
                                      {QStringLiteral("mapName"), record.mapName},
                                      {QStringLiteral("hasElevation"), record.hasElevation},
                                      {QStringLiteral("filesList"), record.filesList.join(QLatin1Char('|'))}};
        features.append(
            QJsonObject {{QStringLiteral("type"), QStringLiteral("Feature")},
                         {QStringLiteral("geometry"), QJsonObject {{QStringLiteral("type"), QStringLiteral("Polygon")},
                                                                   {QStringLiteral("coordinates"), positions}}},
                         {QStringLiteral("properties"), properties}});
    }
    const QJsonObject root {{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                            {QStringLiteral("features"), features}};
    // Written aside and put in place whole: a full disk leaves the former
    // list as it was instead of a cut file that loads as no zone at all.
    QString error;
    if (AtomicFile::write(path, QJsonDocument(root).toJson(QJsonDocument::Indented), &error))
        return true;
    qCWarning(lcMap).noquote() << "ZoneController: zone list not saved:" << error;
    return false;
}

// Everything is read into local lists and swapped in at the end, so a missing, unreadable or empty
// file returns false and leaves the current zones as they were. Features that do not yield a
// usable ring are skipped one by one.
bool ZoneController::loadZonesFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    QVariantList rings;
    QList<ZoneRecord> records;
    const QJsonArray features = document.object().value(QStringLiteral("features")).toArray();
    for (const QJsonValue &value : features) {
        const QJsonObject feature = value.toObject();
        const QJsonArray c =
            feature.value(QStringLiteral("geometry")).toObject().value(QStringLiteral("coordinates")).toArray();
        QJsonArray ring;
        // The depth decides: in [[2, 48], [3, 48], ...] the first entry starts with a number, so
        // the array itself is the ring. In [[[2, 48], ...]] it starts with an array, so that entry
        // is the ring and later ones, the holes, are ignored.
        if (!c.isEmpty() && c.first().isArray()) {
            // Our own files write the ring flat; GeoJSON nests it in a list of rings.
            ring = c.first().toArray().first().isArray() ? c.first().toArray() : c;
        }
        QVariantList points;
        for (const QJsonValue &position : std::as_const(ring)) {
            const QJsonArray pair = position.toArray();
            if (pair.size() < 2)
                continue;
            // The constructor wants latitude first while the file has longitude first, hence the
            // swapped indexes.
            const QGeoCoordinate point(pair.at(1).toDouble(), pair.at(0).toDouble());
            if (point.isValid())
                points.append(QVariant::fromValue(point));
        }
        if (points.size() < 4)
            continue;
        const QJsonObject properties = feature.value(QStringLiteral("properties")).toObject();
        ZoneRecord record;
        record.id = properties.value(QStringLiteral("id")).toString();
        if (record.id.isEmpty())
            record.id = newZoneId();
        record.name = properties.value(QStringLiteral("name")).toString();
        // The fallback for a missing zoom is the same 18 that ZoneRecord starts with.
        record.maxZoom = properties.value(QStringLiteral("maxZoom")).toInt(18);
        record.mapId = properties.value(QStringLiteral("mapId")).toInt(0);
        record.diskSize = properties.value(QStringLiteral("diskSize")).toInt(0);
        record.mapName = properties.value(QStringLiteral("mapName")).toString().trimmed().toLower();
        record.hasElevation = properties.value(QStringLiteral("hasElevation")).toBool(false);
        // Splitting an empty text would otherwise give one empty file name instead of an empty
        // list.
        record.filesList =
            properties.value(QStringLiteral("filesList")).toString().split(QLatin1Char('|'), Qt::SkipEmptyParts);
        rings.append(QVariant(points));
        records.append(record);
    }
    // A file without a usable zone counts as a failed load and does not clear the list in memory.
    if (records.isEmpty())
        return false;
    m_zoneList = rings;
    m_records = records;
    Q_EMIT zoneListChanged();
    return true;
}

// The window is looked up at each call, so the answer stays right if the page is moved to another
// window.
bool ZoneController::isTopLevelWindow(QObject *object) const
{
    auto *parentWidget = qobject_cast<QWidget *>(parent());
    if (!parentWidget)
        return false;
    QWidget *top = parentWidget->window();
    return object == top || (top->windowHandle() && object == top->windowHandle());
}

void ZoneController::placeZoneForm()
{
    auto *parentWidget = qobject_cast<QWidget *>(parent());
    if (!m_form || !parentWidget)
        return;
    m_form->resize(m_form->sizeHint());
    // Keeps 12 pixels below the form where possible, with the top edge held between 12 and 62. For
    // a form 300 high, a page of 600 gives 288 and so 62, a page of 340 gives 28, and a page of
    // 300 gives -12 and so 12.
    const int y = std::min(std::max(parentWidget->height() - m_form->height() - 12, 12), 62);
    // The form is a window of its own, so its position must be given in screen coordinates.
    m_form->move(parentWidget->mapToGlobal(QPoint(12, y)));
}

// The event filter sees an event before its receiver does. Waiting for the next turn of the event
// loop lets the move, resize or restore be handled before the page's position is read.
void ZoneController::placeZoneFormLater()
{
    QTimer::singleShot(0, this, &ZoneController::placeZoneForm);
}

// m_hiddenByController separates a form hidden here from one the user closed: only the first comes
// back on activation. A form that is already hidden leaves the flag unchanged.
void ZoneController::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (!m_form)
        return;
    if (state == Qt::ApplicationActive) {
        if (m_hiddenByController) {
            m_form->show();
            placeZoneFormLater();
            m_hiddenByController = false;
        }
    } else if (m_form->isVisible()) {
        m_form->hide();
        m_hiddenByController = true;
    }
}

// Acts on transitions only, so a change between normal and maximized does nothing. On restore the
// flag is cleared after the first report, and the second finds nothing left to show.
void ZoneController::onMinimizedChanged(bool minimized, bool wasMinimized)
{
    if (minimized && !wasMinimized) {
        // Told twice (widget and native window), the second report must not
        // forget that the first one hid the form.
        if (m_form->isVisible()) {
            m_hiddenByController = true;
            m_form->hide();
        }
    } else if (!minimized && wasMinimized && m_hiddenByController) {
        m_form->show();
        placeZoneFormLater();
        m_hiddenByController = false;
    }
}

bool ZoneController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // Move and resize events of the page, its top-level widget and the native window all lead
        // here; placing the form again is harmless, as the result depends only on the current
        // geometry.
        placeZoneFormLater();
        break;
    case QEvent::WindowStateChange:
        // The top-level widget and its native window both report the change.
        if (m_form && isTopLevelWindow(watched)) {
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            // The watched object already holds the new state, while the event carries the former
            // one.
            onMinimizedChanged(isMinimized(watched), change->oldState() & Qt::WindowMinimized);
        }
        break;
    default:
        break;
    }
    // The base class returns false, so the events are only observed and still reach their
    // receiver.
    return QObject::eventFilter(watched, event);
}
