// The device list model's file "devices.json": what it reads at start, what
// it writes after each change, and the room it keeps for discovered rows.

#include "deviceinfo.h"
#include "devicelistfile.h"
#include "linkerdevicemodel.h"

#include <device/link/styledmessagebox.h>

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QTimer>

namespace {

constexpr int restoreDelayMs = 1000;

} // namespace

QString LinkerDeviceModel::devicesFilePath() const
{
    return DeviceListFile::path(m_context);
}

// The result is a mask from 0 to 3: a new version with an unchanged flag gives 1, both new give 3.
// loadDevices only asks whether it is nonzero.
int LinkerDeviceModel::storeVersionFacts(DeviceRow &row)
{
    int changed = 0;
    if (DeviceInfo::storeDeviceVersion(row.stored, DeviceInfo::deviceVersionFor(row.device, row.info)))
        changed |= 1;
    // An empty optional means the flag is unknown, and the stored one is then left as it was.
    if (const std::optional<bool> official = DeviceInfo::officialVersionForRow(row.device, row.info)) {
        if (DeviceInfo::storeOfficialVersion(row.stored, *official))
            changed |= 2;
    }
    return changed;
}

// Replaces every row with what the context's file holds. Without a readable file the list ends up
// empty with a previous count of 0, and nothing is written back.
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
    // The loop runs over a copy of the keys, so unwatchDevice may take entries out of the hash
    // meanwhile.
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
        // QJsonObject keeps its entries sorted by key, so rows come back in key order, whatever
        // order they had when saved.
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            if (it.key().isEmpty())
                continue;
            DeviceRow row;
            row.info = it.value().toObject();
            // Taking "kv" out splits the entry: info keeps only the information record, which
            // selectedInterfaces hands out, while stored holds the model's own values such as
            // "selected".
            row.stored = row.info.take(QLatin1String("kv")).toObject();
            row.videoInterfaces = DeviceInfo::videoInterfacesFor(nullptr, row.info);
            // The call stands left of the ||, so it runs for each row. The other way round, the
            // first change would short-circuit it for the rows after.
            changed = storeVersionFacts(row) != 0 || changed;
            // Deselected before the restore loop below, which therefore makes no link for it.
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
        // The key is captured by value because m_rows may change before the timer fires. With this
        // as context, a destroyed model gets no call.
        QTimer::singleShot(restoreDelayMs, this, [this, key] {
            // Deselected meanwhile: its link must stay quiet.
            if (!isSelected(key))
                return;
            // The link has to exist before the announcement, since selectedInterfaces skips
            // selected rows without one.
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
    // Comes back as previousCount at the next load.
    root.insert(QStringLiteral("lastCount"), int(m_rows.size()));
    const QString path = devicesFilePath();
    QString error;
    // Over the outcomes fail, fail, success, fail, the operator is told at the first and the last;
    // the success between them only logs that saving works again.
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
        // With rows A (operator's choice), B (connected), C and D (both gone), the loop ends with
        // discovered 3 and oldestGone 2. It goes on after finding C because the count must be
        // complete.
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
        // Keeps a full list from logging at each new device; an eviction below arms the message
        // again.
        m_discoveryFullTold = true;
        return false;
    }
    m_discoveryFullTold = false;
    qInfo().noquote() << "[LinkerDeviceModel] discovery: the list is full, the oldest device no longer heard goes:"
                      << m_rows.at(oldestGone);
    removeRowAt(oldestGone);
    return true;
}

// Does not save: deleteDevice does so itself after the call.
void LinkerDeviceModel::removeRowAt(int position)
{
    // A copy, as the list's own string goes with removeAt below.
    const QString key = m_rows.at(position);
    beginRemoveRows(QModelIndex(), position, position);
    m_lastConnectAttempt.remove(key);
    DeviceRow row = m_rowsByKey.take(key);
    m_rows.removeAt(position);
    // The row has left both containers by now, so a slot running during the disconnect cannot
    // change it. The link is deleted at once here, whereas loadDevices defers it.
    if (row.linker) {
        row.linker->comDisconnect();
        delete row.linker.data();
    }
    if (row.device && m_watchedDevices.contains(row.device.data()))
        unwatchDevice(row.device);
    endRemoveRows();
    Q_EMIT countChanged();
}
