/*
 * Presents the known payloads as a flat item model and merges what discovery hears into it. The
 * order of the rows is a list of keys in m_rows and their contents sit in m_rowsByKey under the
 * same keys, so a key is added or renamed in both together. onProviderChanged() does the merge: it
 * updates rows, emits the changed roles, starts links and saves. It runs when the provider's board
 * changes, when a watched device changes a property and when auto-detect is switched on. Operator
 * edits enter through setData(), and a timer makes the views read the connection state again.
 */
#include "linkerdevicemodel.h"
#include "deviceinfo.h"

#include <device/discovery/ssdpdeviceprovider.h>
#include <device/updates/deviceupdateservice.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QSet>
#include <QSize>
#include <QTimer>

namespace {

constexpr int refreshPeriodMs = 500;
const QSize cardSize(336, 112);

} // namespace

LinkerDeviceModel::LinkerDeviceModel(const QString &context, QObject *parent)
    : DeviceListModel(parent)
    , m_context(context)
{
    // The saved rows are loaded before discovery is connected, so the first merge finds them and
    // updates them instead of adding the same payloads as new.
    loadDevices();
    connect(provider(), &SsdpDeviceProvider::availableBoardChanged, this, &LinkerDeviceModel::onProviderChanged);
    // The zero delay puts the first merge off until the event loop runs, when the constructor has
    // returned and its caller can have connected to the signals.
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
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LinkerDeviceModel::data(const QModelIndex &index, int role) const
{
    // The model test also refuses a default-constructed index, and the row bound refuses an index
    // kept from a longer list.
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
        // The image role may give an icon or a resource path as text; views that paint the
        // decoration need an icon, so a path is turned into one here.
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
        // The product set while the program runs comes first, else the one kept in the stored
        // entry.
        return row.product.isEmpty() ? row.stored.value(QLatin1String("product")).toString() : row.product;
    case ImageRole: {
        // An icon set on the row wins over the embedded picture of its model type. Without either,
        // the value is invalid rather than an empty path.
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
        // A row that has no link gives an invalid value, so that it cannot be mistaken for a link
        // whose status is 0.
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
        // The version of a row that is not connected is only what was saved, so it is not judged
        // against the latest one.
        if (!m_updateService || !isRowConnected(key, row))
            return int(UpdateStatus::Unknown);
        return m_updateService->updateStatusFor(row.stored.value(QLatin1String("deviceVersion")).toString());
    case UpdateDescriptionRole:
        return m_updateService ? m_updateService->localizedDescription() : QString();
    case OfficialVersionRole:
        // The stored flag decides first, then what the live device or its record says. A payload
        // that says nothing on the matter counts as official.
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
    // The row is edited in place through this iterator, so the stored entry has to be changed
    // before the signal and the save that follow.
    auto found = m_rowsByKey.find(key);
    if (found == m_rowsByKey.end())
        return false;
    DeviceRow &row = *found;

    switch (role) {
    case NameRole: {
        const QString name = value.toString();
        // An unchanged name costs neither a signal nor a save, yet still reports success. An empty
        // name is stored too and brings back the payload's own name, as displayName() skips an
        // empty override.
        if (name != row.stored.value(QLatin1String("nameOverride")).toString()) {
            row.stored.insert(QStringLiteral("nameOverride"), name);
            Q_EMIT dataChanged(index, index, {NameRole, JsonRole});
            saveDevices();
        }
        return true;
    }
    case SelectedRole:
        // Selection takes its own path through select(), which receives the key and not the index.
        return select(key, value.toBool());
    case ProductRole:
        row.product = value.toString();
        row.stored.insert(QStringLiteral("product"), row.product);
        Q_EMIT dataChanged(index, index, {ProductRole, JsonRole});
        saveDevices();
        return true;
    case ImageRole:
        // A path is text and fits the saved entry; an icon stays in the row only. Each branch
        // clears what the other one sets, so an old path does not outlive a new icon.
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
    // The base class names its own roles; the ones added here are those it does not know of by
    // these names.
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
    // The position is looked up at the time of the signal, as rows may have moved since the caller
    // got the key. A key that is not in the list emits nothing.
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
    // The provider is told only when its setting differs from the new one.
    if (provider()->autoDetectDevice() != autoDetect)
        provider()->setAutoDetectDevice(autoDetect);
    Q_EMIT autoDetectChanged();
    // Payloads heard while auto-detect was off were passed over without a row; merging at once
    // adds them without waiting for the next change on the board.
    if (m_autoDetect)
        onProviderChanged();
}

void LinkerDeviceModel::setContext(const QString &context)
{
    if (m_context == context)
        return;
    // loadDevices() takes no argument, so the new context has to be in place before it is called.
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
    // The former service's signals are cut one by one through the kept handles, so that it no
    // longer refreshes the rows once it has been replaced.
    for (const QMetaObject::Connection &connection : std::as_const(m_updateServiceConnections))
        disconnect(connection);
    m_updateServiceConnections.clear();
    m_updateService = service;
    if (!service)
        return;
    const auto refresh = [this] {
        // An empty list has no first or last row to name in the signal.
        if (m_rows.isEmpty())
            return;
        // One signal spans the whole list, because a new manifest can change the update state of
        // any row.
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
    // Going through setData() gives this call the same path as an edit made from a view.
    if (position >= 0 && m_rowsByKey.contains(usn))
        setData(index(position), sel, SelectedRole);
}

QString LinkerDeviceModel::getSourceAddress(const QString &usn) const
{
    const auto found = m_rowsByKey.constFind(usn);
    // This reads the record and not the live device; each merge rewrites the record from the
    // device, so the two agree from then on.
    return found == m_rowsByKey.constEnd() ? QString() : found->info.value(QLatin1String("srcAddress")).toString();
}

QObject *LinkerDeviceModel::interfaceForRow(int row) const
{
    // A row out of range gives an empty name, which finds nothing here because the merge does not
    // add rows under an empty key.
    const auto found = m_rowsByKey.constFind(usnForRow(row));
    return found == m_rowsByKey.constEnd() ? nullptr : found->linker.data();
}

QString LinkerDeviceModel::deviceKey(const SsdpDevice &device)
{
    QString key = device.usn().trimmed();
    // A USN such as "uuid:1234::upnp:rootdevice" gives "uuid:1234", so the several services one
    // payload announces share a single row. A text that begins with "::" is kept whole, as cutting
    // it would leave an empty key.
    const qsizetype cut = key.indexOf(QLatin1String("::"));
    if (cut > 0)
        key.truncate(cut);
    return key;
}

// ---------------------------------------------------------------------------
// Discovery

void LinkerDeviceModel::onProviderChanged()
{
    // SEEN holds the keys on the board in this pass, and the second loop treats the other rows as
    // lost. TOLINK gathers the links to start once the whole board is merged.
    QSet<QString> seen;
    QStringList toLink;
    bool announce = false;

    const QList<QPointer<SsdpDevice>> board = provider()->availableBoard();
    for (const QPointer<SsdpDevice> &guarded : board) {
        SsdpDevice *device = guarded.data();
        // The board holds guarded pointers, and one of them may already be null.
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
            // Rows without a known address would all compare equal, so an empty address must not
            // be used to recognise a payload.
            if (!address.isEmpty()) {
                for (const QString &candidate : std::as_const(m_rows)) {
                    if (m_rowsByKey.value(candidate).address() == address) {
                        previous = candidate;
                        break;
                    }
                }
            }
            if (!previous.isEmpty()) {
                // The contents move to the new key and the key is replaced at the same place in
                // m_rows, so the row keeps its position and needs no insert or remove signal.
                m_rowsByKey.insert(key, m_rowsByKey.take(previous));
                m_rows[m_rows.indexOf(previous)] = key;
                // The time of the last connection attempt follows the row to its new key.
                if (m_lastConnectAttempt.contains(previous))
                    m_lastConnectAttempt.insert(key, m_lastConnectAttempt.take(previous));
            } else if (m_autoDetect && makeRoomForDiscovered()) {
                // A payload unknown so far gets a row only with auto-detect on and once room was
                // made for it.
                DeviceRow row;
                row.device = device;
                row.info = DeviceInfo::deviceInfoObject(*device);
                row.videoInterfaces = DeviceInfo::videoInterfacesFor(device, row.info);
                storeVersionFacts(row);
                // The position is read after room was made, since that may have shortened the
                // list.
                const int position = int(m_rows.size());
                // Both containers have to change between the begin and end calls, as a view may
                // read the new row as soon as the insertion ends.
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

        // The reference is taken after the renaming above, because inserting into a QHash may move
        // its entries. The values copied next are what the row held before this pass, for the
        // comparisons further down.
        DeviceRow &row = m_rowsByKey[key];
        const bool wasSelected = row.isSelected();
        const QStringList previousVideo = row.videoInterfaces;
        const QString previousAddress = row.address();
        // The same key may now belong to another SsdpDevice object; the old one must stop
        // triggering merges for this row.
        if (row.device && row.device != device && m_watchedDevices.contains(row.device.data()))
            unwatchDevice(row.device);
        // This has to be read before the record is overwritten two lines below.
        const QJsonObject previousProp = row.info.value(QLatin1String("deviceProp")).toObject();
        row.device = device;
        row.info = DeviceInfo::deviceInfoObject(*device);
        // A payload heard again by its SSDP answer alone has not told its
        // streams and link port yet: what it told before stands until its
        // beacon comes, so its video and its link do not drop meanwhile.
        if (device->deviceProp().isEmpty() && !previousProp.isEmpty())
            row.info.insert(QStringLiteral("deviceProp"), previousProp);
        row.videoInterfaces = DeviceInfo::videoInterfacesFor(device, row.info);
        // The result is a set of bits: 1 when the stored version changed, 2 when the official flag
        // did. A value of 3 therefore adds the roles of both tests below.
        const int factsChanged = storeVersionFacts(row);
        watchDevice(device);
        // Only a selected row whose streams or address changed is worth announcing; the flag
        // gathers them into one syncSelected() for the pass.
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
    // The loop walks a copy of the keys and looks each one up again, so that a change made to the
    // list by a signal handler does not upset it.
    for (const QString &key : keys) {
        auto found = m_rowsByKey.find(key);
        // A row whose device is already cleared is passed over, so the loss is handled once and
        // not again at every merge.
        if (found == m_rowsByKey.end() || seen.contains(key) || !found->device)
            continue;
        const bool wasSelected = found->isSelected();
        const QStringList previousVideo = found->videoInterfaces;
        if (m_watchedDevices.contains(found->device.data()))
            unwatchDevice(found->device);
        found->device.clear();
        // With no live device, the streams are worked out again from the saved record alone.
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

    // The selection is asked again, since the signals and links started in between may have
    // changed it.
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
    // The merge calls this for each device at every pass; without this test the connections would
    // pile up and one change would run the merge several times.
    if (!device || m_watchedDevices.contains(device))
        return;
    QList<QMetaObject::Connection> connections;
    const QMetaObject *meta = device->metaObject();
    // The slot is found by its text, so onProviderChanged() has to stay a declared slot with no
    // parameters under this exact name; otherwise the property connections below fail at run time
    // and not at build time.
    const QMetaMethod merge = metaObject()->method(metaObject()->indexOfSlot("onProviderChanged()"));
    // Starting at the offset skips the inherited properties, such as QObject's objectName, and
    // follows only those the device's own class declares.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            connections << connect(device, property.notifySignal(), this, merge);
    }
    // The key is looked up when the signal comes and not captured, because a merge may have given
    // the row another key since. A device that no longer has a row is ignored.
    connections << connect(device, &SsdpDevice::connectedChanged, this, [this, device] {
        const QString key = keyForDevice(device);
        if (key.isEmpty())
            return;
        emitRowChanged(key, {ConnectedRole, UpdateStatusRole});
        if (!isSelected(key))
            return;
        syncSelected();
        // Losing the connection is announced as well, but a link is asked for only when the device
        // has come back.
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
    // The handles are kept for unwatchDevice(), and the entry itself marks the device as followed.
    m_watchedDevices.insert(device, connections);
}

void LinkerDeviceModel::unwatchDevice(SsdpDevice *device)
{
    // take() also removes the entry, so the device can be watched anew later. That matters because
    // the handler that clears the entry on destruction is among the connections cut here.
    const QList<QMetaObject::Connection> connections = m_watchedDevices.take(device);
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
}

QString LinkerDeviceModel::keyForDevice(const QObject *device) const
{
    // DEVICE must not be null: a row without a live device holds a null pointer too and would be
    // taken for a match.
    for (const QString &key : m_rows) {
        if (m_rowsByKey.value(key).device.data() == device)
            return key;
    }
    return QString();
}

QString LinkerDeviceModel::keyForLinker(const QObject *linker) const
{
    // As with devices, LINKER must not be null, or the first row without a link would match.
    for (const QString &key : m_rows) {
        if (m_rowsByKey.value(key).linker.data() == linker)
            return key;
    }
    return QString();
}

bool LinkerDeviceModel::isRowConnected(const QString &key, const DeviceRow &row) const
{
    // A live device is judged by the object itself. Without one, the provider is asked by the key
    // and the saved address.
    if (row.device)
        return provider()->isDeviceAlive(row.device);
    return provider()->isConnectedKey(key, row.info.value(QLatin1String("srcAddress")).toString());
}

void LinkerDeviceModel::refreshConnectionTimerTick()
{
    // Both roles are worked out in data() when a view asks, so a payload that merely falls silent
    // changes no stored value; the signal is what makes the views ask again.
    for (int position = 0; position < m_rows.size(); ++position) {
        const QModelIndex changed = index(position);
        Q_EMIT dataChanged(changed, changed, {ConnectedRole, UpdateStatusRole});
    }
}
