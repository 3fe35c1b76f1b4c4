/*
 * Reads a model row into a plain DeviceCardRow. DeviceCardRoles first maps the names the cards use
 * to the model's role numbers, in resolve(), and read() then fetches each value through that
 * table. Roles the model lacks stay at -1 and give empty or default values, so resolve() must have
 * run before read() is useful. Two further flags are parsed from the row's JSON record during the
 * read.
 */
#include "devicecardrow.h"

#include <device/updates/updatestatus.h>

#include <QAbstractItemModel>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Indexed by DeviceCardRoles::Name, so the order must match the enum: entry 1, "name", belongs to
// NameText. The comparison with the model's names is case-sensitive.
const char *const roleNameTexts[DeviceCardRoles::NameCount] = {"usn",
                                                               "name",
                                                               "ip",
                                                               "selected",
                                                               "isConnected",
                                                               "videoInterfaces",
                                                               "json",
                                                               "image",
                                                               "modelString",
                                                               "ConInterface",
                                                               "udpBindOk",
                                                               "udpBindError",
                                                               "updateStatus",
                                                               "deviceVersion",
                                                               "latestVersion",
                                                               "updateDescription",
                                                               "officialVersion"};

// False only when the record says true for the same subnet and gives two different, non-empty
// addresses. A missing or non-boolean flag, or a missing address, leaves joining enabled.
bool joinMakesSense(const QJsonObject &record)
{
    if (record.value(QLatin1String("hostSameSubnet")) != QJsonValue(true))
        return true;
    const QString local = record.value(QLatin1String("interfaceAddress")).toString();
    const QString device = record.value(QLatin1String("srcAddress")).toString();
    if (local.isEmpty() || device.isEmpty())
        return true;
    // Same subnet and the same address on both ends: the device clashes with
    // the station and joining its network is the way out.
    return local == device;
}

} // namespace

bool DeviceCardRow::updateAvailable() const
{
    return updateStatus == UpdateStatus::UpdateAvailable;
}

// Starts from the defaults, so a second call keeps nothing from an earlier record. Text that does
// not parse gives an empty object, which also ends with both flags true.
void DeviceCardRow::readRecord()
{
    hostSameSubnet = true;
    networkJoinEnabled = true;
    if (json.isEmpty())
        return;
    const QJsonObject record = QJsonDocument::fromJson(json).object();
    const QJsonValue same = record.value(QLatin1String("hostSameSubnet"));
    hostSameSubnet = same.isBool() ? same.toBool() : true;
    networkJoinEnabled = joinMakesSense(record);
}

DeviceCardRoles::DeviceCardRoles()
{
    // Role 0 is a real role, Qt::DisplayRole, so -1 has to mark a name that was not found.
    m_roles.fill(-1);
}

// Runs once. A null model leaves the table unresolved, so a later call can still fill it; after
// that, a different model is ignored.
void DeviceCardRoles::resolve(const QAbstractItemModel *model)
{
    if (m_resolved || !model)
        return;
    const QHash<int, QByteArray> names = model->roleNames();
    for (int name = 0; name < NameCount; ++name)
        m_roles[name] = roleForName(names, roleNameTexts[name]);
    m_resolved = true;
}

// The hash is keyed by role number, so finding a name means a search through its values. If two
// roles share a name, which one is returned is unspecified.
int DeviceCardRoles::roleForName(const QHash<int, QByteArray> &roleNames, const QByteArray &name)
{
    for (auto it = roleNames.cbegin(); it != roleNames.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

// Tells whether the role can be asked for, not whether the model has data for it.
bool DeviceCardRoles::readable(const QModelIndex &index, Name name) const
{
    return m_roles[name] >= 0 && index.model();
}

QVariant DeviceCardRoles::value(const QModelIndex &index, Name name) const
{
    if (!readable(index, name))
        return QVariant();
    return index.data(m_roles[name]);
}

DeviceCardRow DeviceCardRoles::read(const QModelIndex &index) const
{
    DeviceCardRow row;
    row.usn = value(index, Usn).toString();
    row.name = value(index, NameText).toString();
    row.ip = value(index, Ip).toString();
    row.selected = value(index, Selected).toBool();
    row.isConnected = value(index, IsConnected).toBool();
    row.videoInterfaces = value(index, VideoInterfaces).toStringList();
    row.json = value(index, Json).toByteArray();
    // Has to come after json is set, since the flags are derived from it.
    row.readRecord();
    row.image = value(index, Image);
    row.modelString = value(index, ModelString).toString();
    row.conInterface = value(index, ConInterface).toInt();
    // A missing role would read as false and show a bind warning on every card; the check keeps
    // the default of true. If the role exists but returns no data, the result is false.
    if (readable(index, UdpBindOk))
        row.udpBindOk = value(index, UdpBindOk).toBool();
    row.udpBindError = value(index, UdpBindError).toString();
    row.updateStatus = value(index, UpdateStatus).toInt();
    row.deviceVersion = value(index, DeviceVersion).toString();
    row.latestVersion = value(index, LatestVersion).toString();
    row.updateDescription = value(index, UpdateDescription).toString();
    // Same guard: without it, a model lacking this role would have its cards painted with the red
    // glow.
    if (readable(index, OfficialVersion))
        row.officialVersion = value(index, OfficialVersion).toBool();
    return row;
}
