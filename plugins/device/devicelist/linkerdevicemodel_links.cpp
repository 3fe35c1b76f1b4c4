// The device list model's selection and the links of its selected rows.

#include "deviceinfo.h"
#include "linkerdevicemodel.h"

#include <device/discovery/discoveryrules.h>
#include <device/discovery/ssdpdeviceprovider.h>
#include <support/sharedicons.h>

#include <QDateTime>
#include <QTimer>

namespace {

constexpr qint64 connectSpacingMs = 3000;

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
