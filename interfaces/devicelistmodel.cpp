/*
 * Supplies the item flags and role names common to the device lists; the rows and their data come
 * from the subclasses.
 */
#include "devicelistmodel.h"

DeviceListModel::~DeviceListModel() = default;

Qt::ItemFlags DeviceListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    // Views find the data by these names, so renaming one breaks the delegates that read it.
    return {
        {UsnRole, "usn"},
        {NameRole, "name"},
        {IpRole, "ip"},
        {SelectedRole, "selected"},
        {ConnectedRole, "isConnected"},
        {VideoInterfacesRole, "videoInterfaces"},
        {JsonRole, "json"},
        {ProductRole, "product"},
        {ImageRole, "image"},
        {ModelRole, "modelString"},
    };
}
