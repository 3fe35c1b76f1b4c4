#pragma once

#include "vmtidetection.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>

// The current targets of every camera, one row per detection in insertion
// order, one role per field of VmtiDetection.
class VmtiModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        CameraNameRole,
        IdRole,
        ImgWRole,
        ImgHRole,
        ColRole,
        RowRole,
        TlColRole,
        TlRowRole,
        BrColRole,
        BrRowRole,
        LatRole,
        LonRole,
        AltRole,
        DxRole,
        DyRole,
        DistRole,
        UpdatedMsRole
    };
    Q_ENUM(Role)

    explicit VmtiModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<VmtiDetection> &detections() const { return m_rows; }

    // Replaces the row with the same key (dataChanged for that row), or
    // appends the detection.
    void upsert(const VmtiDetection &detection);
    // Removes every row of the camera, one row at a time from the last.
    void removeCamera(const QString &cameraName);

private:
    void rebuildIndex();

    QList<VmtiDetection> m_rows;
    QHash<QString, int> m_index;
};
