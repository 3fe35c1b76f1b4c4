#include "linkerdevicemodel.h"
#include "deviceinfo.h"
#include "devicelistfile.h"

#include <device/discovery/discoveryrules.h>
#include <device/discovery/ssdpdeviceprovider.h>
#include <device/link/styledmessagebox.h>
#include <device/updates/deviceupdateservice.h>
#include <support/sharedicons.h>

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QSet>
#include <QSize>
#include <QTimer>

namespace {

constexpr int refreshPeriodMs = 500;
constexpr int restoreDelayMs = 1000;
constexpr qint64 connectSpacingMs = 3000;
const QSize cardSize(336, 112);

const QList<int> selectionRoles = {LinkerDeviceModel::SelectedRole, LinkerDeviceModel::ConInterfaceRole,
                                   LinkerDeviceModel::UdpBindOkRole, LinkerDeviceModel::UdpBindErrorRole,
                                   LinkerDeviceModel::JsonRole};

QString productPicture(const QString &product)
{
    if (product.compare(QLatin1String("Zephral"), Qt::CaseInsensitive) == 0)
        return SharedIcons::path(QLatin1String("zephral.png"));
    if (product.compare(QLatin1String("Ostrel"), Qt::CaseInsensitive) == 0)
        return SharedIcons::path(QLatin1String("ostrel.png"));
    return SharedIcons::path(QLatin1String("device.png"));
}

} // namespace

LinkerDeviceModel::LinkerDeviceModel(const QString &context, QObject *parent)
    : DeviceListModel(parent)
    , m_context(context)
{
    loadDevices();
    connect(provider(), &SsdpDeviceProvider::availableBoardChanged, this, &LinkerDeviceModel::onProviderChanged);
    QTimer::singleShot(0, this, [this] {
        onProviderChanged();
        syncSelected();
    });
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(refreshPeriodMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &LinkerDeviceModel::refreshConnectionTimerTick);
    m_refreshTimer->start();
}

LinkerDeviceModel::~LinkerDeviceModel()
{
    m_refreshTimer->stop();
    m_refreshTimer->deleteLater();
    // No box opens while the plug-in goes: a failure is only logged.
    m_closing = true;
    saveDevices();
}

SsdpDeviceProvider *LinkerDeviceModel::provider() const
{
    return SsdpDeviceProvider::instance();
}

// ---------------------------------------------------------------------------
// Item model

int LinkerDeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LinkerDeviceModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || index.row() >= m_rows.size())
        return QVariant();
    const QString &key = m_rows.at(index.row());
    const auto found = m_rowsByKey.constFind(key);
    if (found == m_rowsByKey.constEnd())
        return QVariant();
    const DeviceRow &row = *found;

    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.displayName();
    case Qt::DecorationRole: {
        const QVariant image = data(index, ImageRole);
        if (image.userType() == QMetaType::QIcon)
            return image;
        if (image.userType() == QMetaType::QString)
            return QIcon(image.toString());
        return QVariant();
    }
    case Qt::SizeHintRole:
        return cardSize;
    case UsnRole:
        return key;
    case IpRole:
        return row.address();
    case SelectedRole:
        return row.isSelected();
    case ConnectedRole:
        return isRowConnected(key, row);
    case VideoInterfacesRole:
        return row.videoInterfaces;
    case JsonRole:
        return QJsonDocument(row.entry()).toJson(QJsonDocument::Compact);
    case ProductRole:
        return row.product.isEmpty() ? row.stored.value(QLatin1String("product")).toString() : row.product;
    case ImageRole: {
        if (!row.image.isNull())
            return row.image;
        const QString picture = row.modelTypePicture();
        return picture.isEmpty() ? QVariant() : QVariant(picture);
    }
    case ModelRole: {
        const QString model = row.modelString();
        return model.isEmpty() ? QVariant() : QVariant(model);
    }
    case ConInterfaceRole:
        return row.linker ? QVariant(int(row.linker->status())) : QVariant();
    case UdpBindOkRole:
        return row.udpBindOk;
    case UdpBindErrorRole:
        return row.udpBindError;
    case DeviceVersionRole:
        return row.stored.value(QLatin1String("deviceVersion")).toString();
    case LatestVersionRole:
        return m_updateService ? m_updateService->latestVersion() : QString();
    case UpdateStatusRole:
        if (!m_updateService || !isRowConnected(key, row))
            return int(UpdateStatus::Unknown);
        return m_updateService->updateStatusFor(row.stored.value(QLatin1String("deviceVersion")).toString());
    case UpdateDescriptionRole:
        return m_updateService ? m_updateService->localizedDescription() : QString();
    case OfficialVersionRole:
        if (const std::optional<bool> flag = DeviceInfo::parseJsonBool(
                row.stored.value(QLatin1String("officialVersion"))))
            return *flag;
        return DeviceInfo::officialVersionForRow(row.device, row.info).value_or(true);
    default:
        return QVariant();
    }
}

bool LinkerDeviceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    const QString key = m_rows.at(index.row());
    auto found = m_rowsByKey.find(key);
    if (found == m_rowsByKey.end())
        return false;
    DeviceRow &row = *found;

    switch (role) {
    case NameRole: {
        const QString name = value.toString();
        if (name != row.stored.value(QLatin1String("nameOverride")).toString()) {
            row.stored.insert(QStringLiteral("nameOverride"), name);
            Q_EMIT dataChanged(index, index, {NameRole, JsonRole});
            saveDevices();
        }
        return true;
    }
    case SelectedRole:
        return select(key, value.toBool());
    case ProductRole:
        row.product = value.toString();
        row.stored.insert(QStringLiteral("product"), row.product);
        Q_EMIT dataChanged(index, index, {ProductRole, JsonRole});
        saveDevices();
        return true;
    case ImageRole:
        if (value.userType() == QMetaType::QString) {
            row.stored.insert(QStringLiteral("imagePath"), value.toString());
            row.image = QIcon();
        } else if (value.canConvert<QIcon>()) {
            row.image = value.value<QIcon>();
            row.stored.remove(QStringLiteral("imagePath"));
        } else {
            return false;
        }
        Q_EMIT dataChanged(index, index, {ImageRole});
        saveDevices();
        return true;
    default:
        return false;
    }
}

QHash<int, QByteArray> LinkerDeviceModel::roleNames() const
{
    QHash<int, QByteArray> names = DeviceListModel::roleNames();
    names.insert(ConInterfaceRole, "ConInterface");
    names.insert(UdpBindOkRole, "udpBindOk");
    names.insert(UdpBindErrorRole, "udpBindError");
    names.insert(DeviceVersionRole, "deviceVersion");
    names.insert(LatestVersionRole, "latestVersion");
    names.insert(UpdateStatusRole, "updateStatus");
    names.insert(UpdateDescriptionRole, "updateDescription");
    names.insert(OfficialVersionRole, "officialVersion");
    return names;
}

void LinkerDeviceModel::emitRowChanged(const QString &key, const QList<int> &roles)
{
    const int position = int(m_rows.indexOf(key));
    if (position < 0)
        return;
    const QModelIndex changed = index(position);
    Q_EMIT dataChanged(changed, changed, roles);
}

// ---------------------------------------------------------------------------
// Properties

void LinkerDeviceModel::setUniqSelection(bool uniqSelection)
{
    if (m_uniqSelection == uniqSelection)
        return;
    m_uniqSelection = uniqSelection;
    Q_EMIT uniqSelectionChanged();
}

void LinkerDeviceModel::setAutoDetect(bool autoDetect)
{
    if (m_autoDetect == autoDetect)
        return;
    m_autoDetect = autoDetect;
    if (provider()->autoDetectDevice() != autoDetect)
        provider()->setAutoDetectDevice(autoDetect);
    Q_EMIT autoDetectChanged();
    if (m_autoDetect)
        onProviderChanged();
}

void LinkerDeviceModel::setContext(const QString &context)
{
    if (m_context == context)
        return;
    m_context = context;
    Q_EMIT contextChanged();
    loadDevices();
    Q_EMIT previousCountChanged();
    syncSelected();
}

void LinkerDeviceModel::setUpdateService(DeviceUpdateService *service)
{
    if (m_updateService == service)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_updateServiceConnections))
        disconnect(connection);
    m_updateServiceConnections.clear();
    m_updateService = service;
    if (!service)
        return;
    const auto refresh = [this] {
        if (m_rows.isEmpty())
            return;
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1),
                           {UpdateStatusRole, LatestVersionRole, UpdateDescriptionRole});
    };
    m_updateServiceConnections << connect(service, &DeviceUpdateService::updateInfoChanged, this, refresh)
                               << connect(service, &DeviceUpdateService::manifestChanged, this, refresh)
                               << connect(service, &DeviceUpdateService::stateChanged, this, refresh);
}

// ---------------------------------------------------------------------------
// Invokables

int LinkerDeviceModel::indexOfUsn(const QString &usn) const
{
    return int(m_rows.indexOf(usn));
}

QString LinkerDeviceModel::usnForRow(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QString();
}

bool LinkerDeviceModel::isSelected(const QString &usn) const
{
    const auto found = m_rowsByKey.constFind(usn);
    return found != m_rowsByKey.constEnd() && found->isSelected();
}

void LinkerDeviceModel::setSelected(const QString &usn, bool sel)
{
    const int position = indexOfUsn(usn);
    if (position >= 0 && m_rowsByKey.contains(usn))
        setData(index(position), sel, SelectedRole);
}

QString LinkerDeviceModel::getSourceAddress(const QString &usn) const
{
    const auto found = m_rowsByKey.constFind(usn);
    return found == m_rowsByKey.constEnd() ? QString() : found->info.value(QLatin1String("srcAddress")).toString();
}

QObject *LinkerDeviceModel::interfaceForRow(int row) const
{
    const auto found = m_rowsByKey.constFind(usnForRow(row));
    return found == m_rowsByKey.constEnd() ? nullptr : found->linker.data();
}

QString LinkerDeviceModel::deviceKey(const SsdpDevice &device)
{
    QString key = device.usn().trimmed();
    const qsizetype cut = key.indexOf(QLatin1String("::"));
    if (cut > 0)
        key.truncate(cut);
    return key;
}

// ---------------------------------------------------------------------------
// Device list file

QString LinkerDeviceModel::devicesFilePath() const
{
    return DeviceListFile::path(m_context);
}

int LinkerDeviceModel::storeVersionFacts(DeviceRow &row)
{
    int changed = 0;
    if (DeviceInfo::storeDeviceVersion(row.stored, DeviceInfo::deviceVersionFor(row.device, row.info)))
        changed |= 1;
    if (const std::optional<bool> official = DeviceInfo::officialVersionForRow(row.device, row.info)) {
        if (DeviceInfo::storeOfficialVersion(row.stored, *official))
            changed |= 2;
    }
    return changed;
}

void LinkerDeviceModel::loadDevices()
{
    m_lastConnectAttempt.clear();
    const std::optional<QJsonObject> root = DeviceListFile::read(devicesFilePath());

    // The rows of the previous context go with their links; the host lets go
    // of those when the new selection is announced, before they are freed.
    for (const DeviceRow &row : std::as_const(m_rowsByKey)) {
        if (row.linker) {
            row.linker->comDisconnect();
            row.linker->deleteLater();
        }
    }
    const QList<QObject *> watched = m_watchedDevices.keys();
    for (QObject *device : watched)
        unwatchDevice(static_cast<SsdpDevice *>(device));

    beginResetModel();
    m_rows.clear();
    m_rowsByKey.clear();
    bool changed = false;
    m_previousCount = 0;
    if (root) {
        m_previousCount = root->value(QLatin1String("lastCount")).toInt();
        const QJsonObject devices = root->value(QLatin1String("devices")).toObject();
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            if (it.key().isEmpty())
                continue;
            DeviceRow row;
            row.info = it.value().toObject();
            row.stored = row.info.take(QLatin1String("kv")).toObject();
            row.videoInterfaces = DeviceInfo::videoInterfacesFor(nullptr, row.info);
            changed = storeVersionFacts(row) != 0 || changed;
            if (row.isSelected() && !DeviceInfo::isReachableFromInfo(row.info))
                row.stored.insert(QStringLiteral("selected"), false);
            m_rowsByKey.insert(it.key(), row);
            m_rows.append(it.key());
        }
    }
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT previousCountChanged();
    if (changed)
        saveDevices();

    // A payload selected last time is connected again once the program has
    // settled; the link keeps trying until the payload listens.
    for (const QString &key : std::as_const(m_rows)) {
        if (!m_rowsByKey.value(key).isSelected())
            continue;
        QTimer::singleShot(restoreDelayMs, this, [this, key] {
            // Deselected meanwhile: its link must stay quiet.
            if (!isSelected(key))
                return;
            connectRow(key);
            syncSelected();
        });
    }
}

void LinkerDeviceModel::saveDevices() const
{
    QJsonObject devices;
    for (const QString &key : m_rows)
        devices.insert(key, m_rowsByKey.value(key).entry());
    QJsonObject root;
    root.insert(QStringLiteral("devices"), devices);
    root.insert(QStringLiteral("lastCount"), int(m_rows.size()));
    const QString path = devicesFilePath();
    QString error;
    if (DeviceListFile::write(path, root, &error)) {
        if (m_saveFailing)
            qInfo().noquote() << "[LinkerDeviceModel] save: the device list is written again to" << path;
        m_saveFailing = false;
        return;
    }
    if (m_saveFailing)
        return;
    m_saveFailing = true;
    qWarning().noquote() << "[LinkerDeviceModel] save: commit fail" << path << error;
    if (m_closing)
        return;
    // A device deleted now would come back at the next start: the operator
    // has to know that the list's changes are not kept.
    StyledMessageBox::Request request;
    request.icon = QMessageBox::Warning;
    request.title = tr("Liste des équipements");
    request.text = tr("La liste des équipements n'a pas pu être enregistrée : %1\n\nTant qu'elle ne peut pas "
                      "l'être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.")
                       .arg(error);
    StyledMessageBox::open(request);
}

bool LinkerDeviceModel::makeRoomForDiscovered()
{
    int discovered = 0;
    int oldestGone = -1;
    for (int position = 0; position < m_rows.size(); ++position) {
        const QString &key = m_rows.at(position);
        const DeviceRow &row = m_rowsByKey[key];
        if (row.isOperatorsChoice())
            continue;
        ++discovered;
        if (oldestGone < 0 && !isRowConnected(key, row))
            oldestGone = position;
    }
    if (discovered < DeviceListFile::maxDiscoveredRows)
        return true;
    if (oldestGone < 0) {
        if (!m_discoveryFullTold)
            qWarning().noquote() << "[LinkerDeviceModel] discovery:" << discovered
                                 << "devices listed that the operator never chose, all heard now: a new one is not "
                                    "listed";
        m_discoveryFullTold = true;
        return false;
    }
    m_discoveryFullTold = false;
    qInfo().noquote() << "[LinkerDeviceModel] discovery: the list is full, the oldest device no longer heard goes:"
                      << m_rows.at(oldestGone);
    removeRowAt(oldestGone);
    return true;
}

void LinkerDeviceModel::removeRowAt(int position)
{
    const QString key = m_rows.at(position);
    beginRemoveRows(QModelIndex(), position, position);
    m_lastConnectAttempt.remove(key);
    DeviceRow row = m_rowsByKey.take(key);
    m_rows.removeAt(position);
    if (row.linker) {
        row.linker->comDisconnect();
        delete row.linker.data();
    }
    if (row.device && m_watchedDevices.contains(row.device.data()))
        unwatchDevice(row.device);
    endRemoveRows();
    Q_EMIT countChanged();
}

// ---------------------------------------------------------------------------
// Discovery

void LinkerDeviceModel::onProviderChanged()
{
    QSet<QString> seen;
    QStringList toLink;
    bool announce = false;

    const QList<QPointer<SsdpDevice>> board = provider()->availableBoard();
    for (const QPointer<SsdpDevice> &guarded : board) {
        SsdpDevice *device = guarded.data();
        if (!device)
            continue;
        QString key = deviceKey(*device);
        if (key.isEmpty())
            continue;
        seen.insert(key);
        const QString address = device->srcAddress().toString();

        if (!m_rowsByKey.contains(key)) {
            // The same payload under a new unique service name keeps its row.
            QString previous;
            if (!address.isEmpty()) {
                for (const QString &candidate : std::as_const(m_rows)) {
                    if (m_rowsByKey.value(candidate).address() == address) {
                        previous = candidate;
                        break;
                    }
                }
            }
            if (!previous.isEmpty()) {
                m_rowsByKey.insert(key, m_rowsByKey.take(previous));
                m_rows[m_rows.indexOf(previous)] = key;
                if (m_lastConnectAttempt.contains(previous))
                    m_lastConnectAttempt.insert(key, m_lastConnectAttempt.take(previous));
            } else if (m_autoDetect && makeRoomForDiscovered()) {
                DeviceRow row;
                row.device = device;
                row.info = DeviceInfo::deviceInfoObject(*device);
                row.videoInterfaces = DeviceInfo::videoInterfacesFor(device, row.info);
                storeVersionFacts(row);
                const int position = int(m_rows.size());
                beginInsertRows(QModelIndex(), position, position);
                m_rowsByKey.insert(key, row);
                m_rows.append(key);
                endInsertRows();
                Q_EMIT countChanged();
                watchDevice(device);
                continue;
            } else {
                continue;
            }
        }

        DeviceRow &row = m_rowsByKey[key];
        const bool wasSelected = row.isSelected();
        const QStringList previousVideo = row.videoInterfaces;
        const QString previousAddress = row.address();
        if (row.device && row.device != device && m_watchedDevices.contains(row.device.data()))
            unwatchDevice(row.device);
        const QJsonObject previousProp = row.info.value(QLatin1String("deviceProp")).toObject();
        row.device = device;
        row.info = DeviceInfo::deviceInfoObject(*device);
        // A payload heard again by its SSDP answer alone has not told its
        // streams and link port yet: what it told before stands until its
        // beacon comes, so its video and its link do not drop meanwhile.
        if (device->deviceProp().isEmpty() && !previousProp.isEmpty())
            row.info.insert(QStringLiteral("deviceProp"), previousProp);
        row.videoInterfaces = DeviceInfo::videoInterfacesFor(device, row.info);
        const int factsChanged = storeVersionFacts(row);
        watchDevice(device);
        if (wasSelected && (row.videoInterfaces != previousVideo || row.address() != previousAddress))
            announce = true;
        // Discovery may tell the link's endpoint after the operator selected
        // the payload (its SSDP answer comes before its beacon), or tell a
        // new one: the link starts there at once. A row restored as selected
        // has no link until its restore delay has passed.
        if (row.isSelected() && row.linker && !row.reselectOnBind && endpointFor(row) != row.linkedEndpoint)
            toLink.append(key);
        QList<int> roles = {NameRole, IpRole, ConnectedRole, VideoInterfacesRole, ModelRole, JsonRole};
        if (factsChanged & 1)
            roles << DeviceVersionRole << UpdateStatusRole;
        if (factsChanged & 2)
            roles << OfficialVersionRole;
        emitRowChanged(key, roles);
    }

    // Devices discovery no longer lists: their rows show what was saved.
    const QStringList keys = m_rows;
    for (const QString &key : keys) {
        auto found = m_rowsByKey.find(key);
        if (found == m_rowsByKey.end() || seen.contains(key) || !found->device)
            continue;
        const bool wasSelected = found->isSelected();
        const QStringList previousVideo = found->videoInterfaces;
        if (m_watchedDevices.contains(found->device.data()))
            unwatchDevice(found->device);
        found->device.clear();
        found->videoInterfaces = DeviceInfo::videoInterfacesFor(nullptr, found->info);
        if (wasSelected && found->videoInterfaces != previousVideo)
            announce = true;
        emitRowChanged(key,
                       {ConnectedRole, NameRole, VideoInterfacesRole, IpRole, ModelRole, JsonRole, UpdateStatusRole});
        // A payload that stopped answering discovery is still driven at its
        // saved endpoint.
        if (found->isSelected())
            connectRow(key);
    }

    for (const QString &key : std::as_const(toLink)) {
        if (isSelected(key))
            connectRow(key);
    }
    if (announce)
        syncSelected();
    saveDevices();
}

void LinkerDeviceModel::watchDevice(SsdpDevice *device)
{
    if (!device || m_watchedDevices.contains(device))
        return;
    QList<QMetaObject::Connection> connections;
    const QMetaObject *meta = device->metaObject();
    const QMetaMethod merge = metaObject()->method(metaObject()->indexOfSlot("onProviderChanged()"));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            connections << connect(device, property.notifySignal(), this, merge);
    }
    connections << connect(device, &SsdpDevice::connectedChanged, this, [this, device] {
        const QString key = keyForDevice(device);
        if (key.isEmpty())
            return;
        emitRowChanged(key, {ConnectedRole, UpdateStatusRole});
        if (!isSelected(key))
            return;
        syncSelected();
        if (device->connected())
            connectRow(key);
    });
    connections << connect(device, &SsdpDevice::reconnection, this, [this, device] {
        const QString key = keyForDevice(device);
        if (!key.isEmpty() && isSelected(key))
            syncSelected();
    });
    // A freed record's address may be reused by the next one: it must not
    // count as followed already.
    connections << connect(device, &QObject::destroyed, this, [this, device] { m_watchedDevices.remove(device); });
    m_watchedDevices.insert(device, connections);
}

void LinkerDeviceModel::unwatchDevice(SsdpDevice *device)
{
    const QList<QMetaObject::Connection> connections = m_watchedDevices.take(device);
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
}

QString LinkerDeviceModel::keyForDevice(const QObject *device) const
{
    for (const QString &key : m_rows) {
        if (m_rowsByKey.value(key).device.data() == device)
            return key;
    }
    return QString();
}

QString LinkerDeviceModel::keyForLinker(const QObject *linker) const
{
    for (const QString &key : m_rows) {
        if (m_rowsByKey.value(key).linker.data() == linker)
            return key;
    }
    return QString();
}

bool LinkerDeviceModel::isRowConnected(const QString &key, const DeviceRow &row) const
{
    if (row.device)
        return provider()->isDeviceAlive(row.device);
    return provider()->isConnectedKey(key, row.info.value(QLatin1String("srcAddress")).toString());
}

void LinkerDeviceModel::refreshConnectionTimerTick()
{
    for (int position = 0; position < m_rows.size(); ++position) {
        const QModelIndex changed = index(position);
        Q_EMIT dataChanged(changed, changed, {ConnectedRole, UpdateStatusRole});
    }
}

// ---------------------------------------------------------------------------
// Selection and links

bool LinkerDeviceModel::select(const QString &key, bool selected)
{
    if (selected) {
        DeviceRow &row = m_rowsByKey[key];
        if (!row.isReachable())
            return false;
        if (!row.udpBindOk) {
            // The port was busy last time: the row is selected once a bind
            // works.
            row.reselectOnBind = true;
            connectRow(key);
            return false;
        }
        row.reselectOnBind = false;
        if (m_uniqSelection) {
            const QStringList keys = m_rows;
            for (const QString &other : keys) {
                if (other != key && isSelected(other))
                    dropSelection(other);
            }
        }
    }

    if (m_rowsByKey.value(key).isSelected() != selected) {
        if (selected) {
            m_rowsByKey[key].stored.insert(QStringLiteral("selected"), true);
            connectRow(key);
            emitRowChanged(key, selectionRoles);
        } else {
            dropSelection(key);
        }
        saveDevices();
    }
    syncSelected();
    return true;
}

void LinkerDeviceModel::dropSelection(const QString &key)
{
    DeviceRow &row = m_rowsByKey[key];
    row.stored.insert(QStringLiteral("selected"), false);
    row.reselectOnBind = false;
    row.linkedEndpoint.clear();
    m_lastConnectAttempt.remove(key);
    if (row.linker)
        row.linker->comDisconnect();
    emitRowChanged(key, selectionRoles);
}

QString LinkerDeviceModel::endpointFor(const DeviceRow &row)
{
    return DeviceInfo::connectionStringFor(row.device, row.info);
}

// The link is made in any case, so that the selection is announced with it.
// Attempts at one endpoint are spaced; one without an endpoint is no attempt
// (the row links as soon as discovery tells where), and a new endpoint is
// tried at once.
void LinkerDeviceModel::connectRow(const QString &key)
{
    ensureLinker(key);
    DeviceRow &row = m_rowsByKey[key];
    const QString endpoint = endpointFor(row);
    if (endpoint.isEmpty() || !row.linker)
        return;
    // A link that is up at this endpoint and has heard the payload without a
    // break is left as it is: discovery losing the payload for a moment (its
    // answers late on a busy network) must not set the link up anew, which
    // drops what the payload streams meanwhile. A payload that went silent
    // and comes back may have restarted as another product: its link is set
    // up again, and asks it what it is.
    if (endpoint == row.linkedEndpoint && row.linker->status() == IComInterface::connected
        && row.linker->heardThroughout(Discovery::livenessMs))
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto last = m_lastConnectAttempt.constFind(key);
    if (endpoint == row.linkedEndpoint && last != m_lastConnectAttempt.constEnd() && now - *last < connectSpacingMs)
        return;
    m_lastConnectAttempt.insert(key, now);
    row.linkedEndpoint = endpoint;
    row.linker->comConnect(endpoint);
}

void LinkerDeviceModel::ensureLinker(const QString &key)
{
    DeviceRow &row = m_rowsByKey[key];
    if (row.linker)
        return;
    auto *linker = new DeviceLinker(this);
    row.linker = linker;
    connect(linker, &DeviceLinker::connectedChanged, this, [this, linker] {
        emitRowChanged(keyForLinker(linker), {ConInterfaceRole});
        syncSelected();
    });
    connect(linker, &DeviceLinker::deviceProductChanged, this, [this, linker] { onLinkerProductChanged(linker); });
    connect(linker, &DeviceLinker::userDeclinedPortRelease, this, [this, linker] {
        const QString owner = keyForLinker(linker);
        if (!owner.isEmpty())
            setSelected(owner, false);
    });
    connect(linker, &DeviceLinker::udpBindStateChanged, this,
            [this, linker](bool ok, const QString &reason) { onUdpBindStateChanged(linker, ok, reason); });
}

void LinkerDeviceModel::onLinkerProductChanged(DeviceLinker *linker)
{
    const QString key = keyForLinker(linker);
    if (key.isEmpty())
        return;
    DeviceRow &row = m_rowsByKey[key];
    row.product = linker->property("deviceProduct").toString();
    row.image = QIcon(productPicture(row.product));
    emitRowChanged(key, {ProductRole, ImageRole});
    saveDevices();
}

void LinkerDeviceModel::onUdpBindStateChanged(DeviceLinker *linker, bool ok, const QString &reason)
{
    const QString key = keyForLinker(linker);
    if (key.isEmpty())
        return;
    DeviceRow &row = m_rowsByKey[key];
    row.udpBindOk = ok;
    row.udpBindError = reason;
    const bool reselect = row.reselectOnBind;
    row.reselectOnBind = false;
    emitRowChanged(key, {UdpBindOkRole, UdpBindErrorRole, JsonRole});
    if (ok) {
        if (reselect)
            QTimer::singleShot(0, this, [this, key] { setSelected(key, true); });
        return;
    }
    if (!row.isSelected())
        return;
    dropSelection(key);
    saveDevices();
    syncSelected();
}

bool LinkerDeviceModel::deleteDevice(const QString &usn)
{
    if (isSelected(usn)) {
        // The host lets go of every link of this list before one is freed.
        syncSelected();
        Q_EMIT selectedInterfacesChanged({}, QJsonArray());
    }
    const auto found = m_rowsByKey.find(usn);
    if (found == m_rowsByKey.end())
        return false;
    provider()->removeDeviceByKey(usn, found->address(), false);

    removeRowAt(indexOfUsn(usn));
    saveDevices();
    return true;
}

void LinkerDeviceModel::selectedInterfaces(QList<IComInterface *> &out, QJsonArray &infos) const
{
    out.clear();
    infos = QJsonArray();
    for (const QString &key : m_rows) {
        const DeviceRow row = m_rowsByKey.value(key);
        if (!row.isSelected() || !row.linker)
            continue;
        out.append(row.linker.data());
        infos.append(row.info);
    }
}

void LinkerDeviceModel::syncSelected()
{
    QList<IComInterface *> links;
    QJsonArray infos;
    selectedInterfaces(links, infos);
    Q_EMIT selectedInterfacesChanged(links, infos);
}
