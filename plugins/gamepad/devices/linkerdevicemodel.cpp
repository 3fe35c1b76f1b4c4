/*
 * Keeps one row per joystick slot, reconciles the rows with the gamepads the manager reports, and
 * stores them in the context's list file. Order lives in m_order and content in m_rows, both keyed
 * by USN, so rows are added to or taken from the two together. Selecting a row binds an interface
 * and then connects it; bindRowInterface() must come before connectRow(), which does nothing
 * without an interface. Changes to a row are told to views through rowChanged(), and changes to
 * the selection end in announceSelection(), which gathers the selected interfaces afresh.
 */
#include <gamepad/devices/linkerdevicemodel.h>

#include <gamepad/devices/gamepadlistfile.h>
#include <gamepad/devices/gamepadlog.h>
#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/devices/joystickbackend.h>

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace Gamepad {

// Rows are loaded before the watcher's signals are connected, so a pass always meets the
// remembered rows. The first pass over the gamepads waits for the event loop, when the creator has
// had a chance to connect to this model.
LinkerDeviceModel::LinkerDeviceModel(const QString &context, QObject *parent)
    : DeviceListModel(parent)
    , m_context(context)
{
    load();
    GamepadManager *watcher = manager();
    connect(watcher, &GamepadManager::gamepadsChanged, this, &LinkerDeviceModel::onManagerChanged);
    connect(watcher, &GamepadManager::gamepadAdded, this, &LinkerDeviceModel::onGamepadAdded);
    connect(watcher, &GamepadManager::gamepadRemoved, this, &LinkerDeviceModel::onGamepadRemoved);
    if (m_autoDetect)
        QTimer::singleShot(0, this, &LinkerDeviceModel::onManagerChanged);
}

LinkerDeviceModel::~LinkerDeviceModel()
{
    save();
}

// The slot number is the whole identity: slot 2 gives "gp:2", so another gamepad plugged into the
// same slot takes over that row and its settings.
QString LinkerDeviceModel::usnOf(int deviceId)
{
    return QStringLiteral("gp:%1").arg(deviceId);
}

GamepadManager *LinkerDeviceModel::manager()
{
    return GamepadManager::instance(this);
}

// Changes the rule for later selections only. Rows already selected stay so until setRowSelected()
// next selects one.
void LinkerDeviceModel::setUniqSelection(bool uniq)
{
    if (m_uniqSelection == uniq)
        return;
    m_uniqSelection = uniq;
    Q_EMIT uniqSelectionChanged();
}

// Switching off stops the polling and leaves the rows as they are. Switching on also runs a pass
// at once instead of waiting for the first poll to report something.
void LinkerDeviceModel::setAutoDetect(bool autoDetect)
{
    if (m_autoDetect == autoDetect)
        return;
    m_autoDetect = autoDetect;
    Q_EMIT autoDetectChanged();
    if (!m_autoDetect) {
        manager()->stopPolling();
        return;
    }
    manager()->startPolling(GamepadManager::DefaultPollMs);
    onManagerChanged();
}

void LinkerDeviceModel::setContext(const QString &context)
{
    if (m_context == context)
        return;
    // The name changes before load(), which derives the file path from it. A save() between the
    // two would write the old context's rows into the new context's file.
    m_context = context;
    Q_EMIT contextChanged();
    // The new context's selection is announced by the pass load() queues.
    load();
    Q_EMIT previousCountChanged();
}

int LinkerDeviceModel::indexOfUsn(const QString &usn) const
{
    return static_cast<int>(m_order.indexOf(usn));
}

// A row out of range gives an empty USN, which no row has because load() skips empty keys;
// interfaceForRow() relies on this to answer null.
QString LinkerDeviceModel::usnForRow(int row) const
{
    return m_order.value(row);
}

bool LinkerDeviceModel::isSelected(const QString &usn) const
{
    // Looked up with constFind(), since the hash's operator[] would add an empty row for an
    // unknown USN without an entry in m_order.
    const auto it = m_rows.constFind(usn);
    return it != m_rows.cend() && it->isSelected();
}

void LinkerDeviceModel::setSelected(const QString &usn, bool sel)
{
    const int row = indexOfUsn(usn);
    if (row >= 0)
        setData(index(row), sel, SelectedRole);
}

bool LinkerDeviceModel::deleteDevice(const QString &usn)
{
    const int position = indexOfUsn(usn);
    if (position < 0)
        return false;
    beginRemoveRows(QModelIndex(), position, position);
    GamepadRow &row = m_rows[usn];
    // The interface is let go while the row still exists, as its ownership flag decides whether
    // the object is deleted too. The later save() then writes the list without this row and with
    // the lower count.
    releaseInterface(row);
    row.gamepad.clear();
    m_rows.remove(usn);
    m_order.removeAt(position);
    endRemoveRows();
    Q_EMIT countChanged();
    save();
    announceSelection();
    return true;
}

QObject *LinkerDeviceModel::interfaceForRow(int row) const
{
    const auto it = m_rows.constFind(usnForRow(row));
    return it == m_rows.cend() ? nullptr : it->iface.data();
}

// Not const, because a selected row without an interface is bound on the way. A row that still has
// none is left out of both lists, so entry n of one belongs to entry n of the other.
void LinkerDeviceModel::selectedInterfaces(QList<IComInterface *> &out, QJsonArray &infos)
{
    out.clear();
    infos = QJsonArray();
    for (const QString &usn : QStringList(m_order)) {
        if (!m_rows.value(usn).isSelected())
            continue;
        bindRowInterface(usn);
        const GamepadRow &row = m_rows[usn];
        if (!row.iface)
            continue;
        out.append(row.iface.data());
        infos.append(row.info);
    }
}

int LinkerDeviceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

// The pointer leads into the hash and holds only until rows are added or removed, so callers use
// it at once. Null stands for an invalid index or a position past the end.
const GamepadRow *LinkerDeviceModel::rowAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_order.size())
        return nullptr;
    const auto it = m_rows.constFind(m_order.at(index.row()));
    return it == m_rows.cend() ? nullptr : &*it;
}

QVariant LinkerDeviceModel::data(const QModelIndex &index, int role) const
{
    const GamepadRow *row = rowAt(index);
    if (!row)
        return {};
    if (role == UsnRole)
        return m_order.at(index.row());
    return row->data(role);
}

bool LinkerDeviceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!rowAt(index))
        return false;
    const QString usn = m_order.at(index.row());
    GamepadRow &row = m_rows[usn];

    switch (role) {
    // An unchanged name counts as success but causes neither a signal nor a write to the file.
    case NameRole: {
        const QString name = value.toString();
        if (name != row.kv.value(GamepadRow::NameOverrideKey).toString()) {
            row.kv.insert(GamepadRow::NameOverrideKey, name);
            rowChanged(usn, {NameRole, JsonRole});
            save();
        }
        return true;
    }
    // Signals and saving are left to setRowSelected(), which may change other rows as well.
    case SelectedRole:
        setRowSelected(usn, value.toBool());
        return true;
    case ProductRole:
        row.product = value.toString();
        row.kv.insert(GamepadRow::ProductKey, row.product);
        rowChanged(usn, {ProductRole, JsonRole});
        save();
        return true;
    // Path and icon replace each other, so setting one clears the other. The path is kept in kv
    // and reaches the file; an icon lives only in the row and is gone after the next load().
    case ImageRole:
        if (value.userType() == QMetaType::QString) {
            row.kv.insert(GamepadRow::ImagePathKey, value.toString());
            row.icon = QIcon();
        } else if (value.userType() == QMetaType::QIcon || value.canConvert<QIcon>()) {
            row.icon = value.value<QIcon>();
            row.kv.remove(GamepadRow::ImagePathKey);
        } else {
            return false;
        }
        rowChanged(usn, {ImageRole});
        save();
        return true;
    default:
        return false;
    }
}

QHash<int, QByteArray> LinkerDeviceModel::roleNames() const
{
    QHash<int, QByteArray> names = DeviceListModel::roleNames();
    names.insert(LinkStateRole, "linkState");
    return names;
}

void LinkerDeviceModel::syncSelected()
{
    announceSelection();
}

void LinkerDeviceModel::onGamepadAdded(ControlManette *gp)
{
    Q_UNUSED(gp)
    onManagerChanged();
}

void LinkerDeviceModel::onGamepadRemoved(int deviceId)
{
    Q_UNUSED(deviceId)
    onManagerChanged();
}

// Brings the rows in line with the gamepads present now, whatever the signal that asked for it, so
// a repeated call does no harm. With rows gp:0 and gp:1 connected and slots 0 and 2 occupied, gp:0
// is refreshed, gp:2 is appended, and gp:1 stays in the list as disconnected.
void LinkerDeviceModel::onManagerChanged()
{
    QSet<QString> present;
    for (const QPointer<ControlManette> &gamepad : manager()->gamepads()) {
        if (!gamepad)
            continue;
        const QString usn = usnOf(gamepad->deviceId());
        present.insert(usn);
        // A new row goes to the end, so the positions of the others hold. It has no settings yet
        // and is thus unselected: nothing is bound or connected for it.
        if (!m_rows.contains(usn)) {
            const int position = rowCount();
            beginInsertRows(QModelIndex(), position, position);
            m_rows.insert(usn, presentRow(gamepad));
            m_order.append(usn);
            endInsertRows();
            Q_EMIT countChanged();
            continue;
        }
        GamepadRow &row = m_rows[usn];
        // The gamepad is back, so its stand-by goes. It is deleted later rather than at once
        // because the pointer may have been handed out by selectedInterfacesChanged.
        if (row.ownsIface && row.iface) {
            row.iface->deleteLater();
            row.iface.clear();
            row.ownsIface = false;
        }
        row.gamepad = gamepad;
        row.connected = true;
        refreshInputs(row);
        rowChanged(usn, {NameRole, ConnectedRole, VideoInterfacesRole, ProductRole, ImageRole, ModelRole, JsonRole});
        bindRowInterface(usn);
        // Connecting again would start the calibration over: a gamepad
        // already linked stays as it is while others come and go.
        if (m_rows[usn].isSelected() && m_rows[usn].linkState != GamepadRow::Linked)
            connectRow(usn);
    }

    // The second loop finds the rows whose gamepad has gone. Remembered rows that were not
    // connected before are skipped, so they cause no signals.
    for (const QString &usn : QStringList(m_order)) {
        GamepadRow &row = m_rows[usn];
        if (present.contains(usn) || !row.connected)
            continue;
        row.connected = false;
        row.gamepad.clear();
        row.linkState = GamepadRow::Idle;
        // With the gamepad pointer cleared above, binding a selected row creates its stand-by. An
        // unselected row needs none and merely drops its interface.
        if (row.isSelected()) {
            bindRowInterface(usn);
        } else {
            if (row.ownsIface && row.iface)
                row.iface->deleteLater();
            row.iface.clear();
            row.ownsIface = false;
        }
        rowChanged(usn, {ConnectedRole, LinkStateRole, JsonRole});
    }

    save();
    announceSelection();
}

GamepadRow LinkerDeviceModel::presentRow(ControlManette *gamepad) const
{
    GamepadRow row;
    row.gamepad = gamepad;
    row.connected = true;
    row.product = gamepad->name();
    row.info = GamepadRow::deviceInfo(*gamepad);
    refreshInputs(row);
    return row;
}

void LinkerDeviceModel::refreshInputs(GamepadRow &row) const
{
    row.inputs.clear();
    if (!row.gamepad)
        return;
    JoystickBackend &backend = JoystickBackend::current();
    const int slot = row.gamepad->deviceId();
    int axes = 0;
    for (int axis = 0; axis < JoystickBackend::AxisCount; ++axis)
        axes += backend.hasAxis(slot, axis) ? 1 : 0;
    const int buttons = backend.buttonCount(slot);
    if (axes > 0)
        row.inputs.append(QStringLiteral("Axes|axis://%1").arg(axes));
    if (buttons > 0)
        row.inputs.append(QStringLiteral("Buttons|btn://%1").arg(buttons));
}

// Gives the row the interface that fits its state: the gamepad when there is one, a stand-by when
// the row is selected without one, and otherwise no change. Calling it again on a bound row
// changes nothing.
void LinkerDeviceModel::bindRowInterface(const QString &usn)
{
    GamepadRow &row = m_rows[usn];
    if (!row.gamepad) {
        if (!row.isSelected() || (row.ownsIface && row.iface))
            return;
        bool isNumber = false;
        // The id is read back from text: "3" gives 3, while a missing text, one that is no number
        // or a number below 1 gives -1, the id for no joystick.
        int id = row.info.value(QStringLiteral("deviceId")).toString().toInt(&isNumber, 10);
        if (!isNumber || id < 1)
            id = -1;
        // The model is the parent, so a stand-by still in use is destroyed along with it.
        auto *standBy = new ControlManette(id, this);
        standBy->comDisconnect();
        row.iface = standBy;
        row.ownsIface = true;
        row.linkState = GamepadRow::Idle;
        return;
    }

    if (row.ownsIface && row.iface) {
        row.iface->deleteLater();
        row.iface.clear();
        row.ownsIface = false;
    }
    // Already bound, so the handlers below are in place too.
    if (row.iface == row.gamepad)
        return;
    ControlManette *gamepad = row.gamepad.data();
    row.iface = gamepad;
    row.ownsIface = false;
    // One pair of handlers per gamepad, however often the row is bound again.
    disconnect(gamepad, nullptr, this, nullptr);
    // The handlers capture the USN, not the row: the row may be deleted or moved inside the hash
    // before they run, and they look it up again.
    connect(gamepad, &ControlManette::connectedChanged, this, [this, usn] { onGamepadConnectedChanged(usn); });
    connect(gamepad, &QObject::destroyed, this, [this, usn] { onGamepadDestroyed(usn); });
}

// Only a real gamepad is connected; a stand-by leaves the link state alone. Requested is set
// before the call because the gamepad may report its connection during it, and setting it
// afterwards would overwrite Linked.
void LinkerDeviceModel::connectRow(const QString &usn)
{
    GamepadRow &row = m_rows[usn];
    if (!row.iface || !row.gamepad)
        return;
    row.linkState = GamepadRow::Requested;
    rowChanged(usn, {LinkStateRole});
    row.gamepad->comConnect(QString());
    // A gamepad that was connected already (the profile library attaches
    // one, a pass connects the selected one again) reports no change of its
    // state: the link is taken as it is rather than left requested.
    if (row.gamepad && row.gamepad->isConnected() && row.linkState != GamepadRow::Linked) {
        row.linkState = GamepadRow::Linked;
        rowChanged(usn, {LinkStateRole});
    }
}

// Disconnects either kind of interface but deletes only a stand-by. The row keeps its gamepad
// pointer, so selecting it again can bind the same device.
void LinkerDeviceModel::releaseInterface(GamepadRow &row)
{
    if (row.iface) {
        row.iface->comDisconnect();
        row.linkState = GamepadRow::Idle;
        if (row.ownsIface)
            row.iface->deleteLater();
    }
    row.iface.clear();
    row.ownsIface = false;
}

// With single selection on, choosing gp:1 while gp:0 is selected first clears and disconnects
// gp:0, then binds and connects gp:1. The selection is announced even when the row already had the
// wanted state.
void LinkerDeviceModel::setRowSelected(const QString &usn, bool selected)
{
    if (m_uniqSelection && selected) {
        for (const QString &other : QStringList(m_order)) {
            GamepadRow &row = m_rows[other];
            if (other == usn || !row.isSelected())
                continue;
            // The flag is cleared before the disconnect, so an announcement set off by the
            // disconnect already leaves this row out.
            row.kv.insert(GamepadRow::SelectedKey, false);
            if (row.iface) {
                row.iface->comDisconnect();
                row.linkState = GamepadRow::Idle;
            }
            rowChanged(other, {SelectedRole, LinkStateRole, JsonRole});
        }
    }

    if (selected != m_rows[usn].isSelected()) {
        // The flag must be stored before binding, since bindRowInterface() creates a stand-by only
        // for a row that is selected.
        m_rows[usn].kv.insert(GamepadRow::SelectedKey, selected);
        if (selected) {
            bindRowInterface(usn);
            connectRow(usn);
        } else {
            releaseInterface(m_rows[usn]);
        }
        rowChanged(usn, {SelectedRole, LinkStateRole, JsonRole});
        save();
    }
    announceSelection();
}

void LinkerDeviceModel::onGamepadConnectedChanged(const QString &usn)
{
    if (!m_rows.contains(usn))
        return;
    GamepadRow &row = m_rows[usn];
    // The state is read from the gamepad itself, so a row whose gamepad is gone becomes Idle.
    row.linkState = row.gamepad && row.gamepad->isConnected() ? GamepadRow::Linked : GamepadRow::Idle;
    rowChanged(usn, {LinkStateRole});
    announceSelection();
}

// Covers a device object that dies before a pass has noticed. Clearing connected here also makes
// the next pass skip the row as already handled, unless the slot is occupied again.
void LinkerDeviceModel::onGamepadDestroyed(const QString &usn)
{
    if (!m_rows.contains(usn))
        return;
    GamepadRow &row = m_rows[usn];
    row.gamepad.clear();
    row.connected = false;
    row.linkState = GamepadRow::Idle;
    rowChanged(usn, {ConnectedRole, LinkStateRole, JsonRole});
    if (row.isSelected())
        bindRowInterface(usn);
    announceSelection();
}

void LinkerDeviceModel::rowChanged(const QString &usn, const QList<int> &roles)
{
    const int position = indexOfUsn(usn);
    if (position < 0)
        return;
    const QModelIndex changed = index(position);
    Q_EMIT dataChanged(changed, changed, roles);
}

void LinkerDeviceModel::announceSelection()
{
    // The host writes the context while it holds its lock: what a load
    // finds is announced from the event loop, never from inside the load.
    if (m_loading)
        return;
    QList<IComInterface *> selected;
    QJsonArray infos;
    selectedInterfaces(selected, infos);
    qCDebug(lcGamepad) << "****************************fffffffffffffffffffffffffff***********************" << selected;
    Q_EMIT selectedInterfacesChanged(selected, infos);
}

// Replaces all rows with those of the context's file; without a document the list is empty and the
// previous count 0. A plugged-in gamepad the file does not know gets no row here,
// onManagerChanged() appends it.
void LinkerDeviceModel::load()
{
    m_loading = true;
    const auto loaded = qScopeGuard([this] { m_loading = false; });
    const std::optional<QJsonObject> document = GamepadListFile::read(GamepadListFile::path(m_context));
    QHash<QString, ControlManette *> present;
    for (const QPointer<ControlManette> &gamepad : manager()->gamepads()) {
        if (gamepad)
            present.insert(usnOf(gamepad->deviceId()), gamepad.data());
    }

    beginResetModel();
    // The rows of the former context let go of their gamepads: a gamepad
    // selected there no longer polls, and its stand-by interface goes.
    for (GamepadRow &row : m_rows) {
        // Handlers are cut before the release, so the disconnect cannot call back into rows that
        // are being thrown away.
        if (row.gamepad)
            disconnect(row.gamepad, nullptr, this, nullptr);
        releaseInterface(row);
    }
    m_order.clear();
    m_rows.clear();
    m_previousCount = 0;
    if (document) {
        const QJsonObject &root = *document;
        m_previousCount = root.value(QStringLiteral("lastCount")).toInt();
        const QJsonObject devices = root.value(QStringLiteral("devices")).toObject();
        QStringList usns = devices.keys();
        // Text order equals slot order here, as slots run from 0 to 7 and have one digit.
        std::sort(usns.begin(), usns.end());
        for (const QString &usn : usns) {
            if (usn.isEmpty())
                continue;
            GamepadRow row;
            QJsonObject stored = devices.value(usn).toObject();
            // Taking kv out leaves only the device information in stored; save() puts the two
            // together again.
            row.kv = stored.take(GamepadRow::KvKey).toObject();
            row.info = stored;
            if (ControlManette *gamepad = present.value(usn)) {
                row.gamepad = gamepad;
                row.connected = true;
                row.product = gamepad->name();
                row.info = GamepadRow::deviceInfo(*gamepad);
                refreshInputs(row);
            }
            m_rows.insert(usn, row);
            m_order.append(usn);
        }
    }
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT previousCountChanged();

    // Binding waits until the reset has ended, because connectRow() emits dataChanged, which views
    // must not get during a reset. Selected rows without a gamepad get their stand-by and are not
    // connected.
    for (const QString &usn : QStringList(m_order)) {
        if (!m_rows.value(usn).isSelected())
            continue;
        bindRowInterface(usn);
        if (m_rows[usn].gamepad)
            connectRow(usn);
    }
    QTimer::singleShot(0, this, &LinkerDeviceModel::syncSelected);
}

// Writes the whole list each time. A plugged-in gamepad is described afresh, an absent one by its
// last known information. The row count goes in as lastCount, which the next load() offers as the
// previous count.
void LinkerDeviceModel::save()
{
    QJsonObject devices;
    for (const QString &usn : m_order) {
        const GamepadRow &row = m_rows[usn];
        QJsonObject device = row.gamepad ? GamepadRow::deviceInfo(*row.gamepad) : row.info;
        device.insert(GamepadRow::KvKey, row.kv);
        devices.insert(usn, device);
    }
    const QJsonObject root {
        {QStringLiteral("devices"), devices},
        {QStringLiteral("lastCount"), rowCount()},
    };
    GamepadListFile::write(GamepadListFile::path(m_context), root);
}

} // namespace Gamepad
