/*
 * Exposes a flat list of detections to Qt views and QML. The rows live in a list, and a hash from
 * key to row lets upsert() find an existing detection without a search. Both must change together:
 * an append extends the hash, while removals shift rows and so need it rebuilt.
 */
#include "vmtimodel.h"

VmtiModel::VmtiModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int VmtiModel::rowCount(const QModelIndex &) const
{
    return int(m_rows.size());
}

// An invalid or outdated index and an unknown role both give an empty QVariant; unknown values
// pass through as the -1 or NaN they are stored as.
QVariant VmtiModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const VmtiDetection &d = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        return d.key;
    case CameraNameRole:
        return d.cameraName;
    case IdRole:
        return d.id;
    case ImgWRole:
        return d.imgW;
    case ImgHRole:
        return d.imgH;
    case ColRole:
        return d.col;
    case RowRole:
        return d.row;
    case TlColRole:
        return d.tl_col;
    case TlRowRole:
        return d.tl_row;
    case BrColRole:
        return d.br_col;
    case BrRowRole:
        return d.br_row;
    case LatRole:
        return d.lat;
    case LonRole:
        return d.lon;
    case AltRole:
        return d.alt;
    case DxRole:
        return d.dx;
    case DyRole:
        return d.dy;
    case DistRole:
        return d.dist;
    case UpdatedMsRole:
        return d.updatedMs;
    default:
        return {};
    }
}

QHash<int, QByteArray> VmtiModel::roleNames() const
{
    return {
        {KeyRole, "key"},      {CameraNameRole, "cameraName"},
        {IdRole, "id"},        {ImgWRole, "imgW"},
        {ImgHRole, "imgH"},    {ColRole, "col"},
        {RowRole, "row"},      {TlColRole, "tl_col"},
        {TlRowRole, "tl_row"}, {BrColRole, "br_col"},
        {BrRowRole, "br_row"}, {LatRole, "lat"},
        {LonRole, "lon"},      {AltRole, "alt"},
        {DxRole, "dx"},        {DyRole, "dy"},
        {DistRole, "dist"},    {UpdatedMsRole, "updatedMs"},
    };
}

void VmtiModel::upsert(const VmtiDetection &detection)
{
    const auto it = m_index.constFind(detection.key);
    if (it != m_index.cend()) {
        m_rows[it.value()] = detection;
        const QModelIndex changed = index(it.value());
        // Without a list of roles the signal means that any role may have changed, which fits a
        // row replaced as a whole.
        Q_EMIT dataChanged(changed, changed);
        return;
    }
    const int row = int(m_rows.size());
    // Qt requires the announcement before the data changes; the new row's number is the size
    // before the append.
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(detection);
    m_index.insert(detection.key, row);
    endInsertRows();
}

void VmtiModel::removeCamera(const QString &cameraName)
{
    // Going backwards, a removal shifts only rows already visited, so none is skipped.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (m_rows.at(row).cameraName != cameraName)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_index.remove(m_rows.at(row).key);
        m_rows.removeAt(row);
        endRemoveRows();
    }
    // Later rows have moved up, so their hash entries are outdated until this runs. Removing A
    // from A#1, B#1, A#2, B#2 moves B#1 from row 1 to 0 and B#2 from 3 to 1.
    rebuildIndex();
}

void VmtiModel::rebuildIndex()
{
    m_index.clear();
    for (int row = 0; row < m_rows.size(); ++row)
        m_index.insert(m_rows.at(row).key, row);
}
