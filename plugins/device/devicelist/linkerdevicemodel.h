#pragma once

#include "devicerow.h"

#include <interfaces/devicelistmodel.h>
#include <interfaces/icominterface.h>

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class DeviceUpdateService;
class QTimer;
class SsdpDeviceProvider;

// The payloads the device plug-in knows, one row each under its device key:
// the devices discovery finds now, merged with those saved in the context's
// device list file, so that a payload that went quiet stays listed with the
// operator's name for it. Selecting a row gives it a device link, connected to
// the payload's control-station endpoint; the selected links are announced
// with their information records through selectedInterfacesChanged.
class LinkerDeviceModel : public DeviceListModel
{
    Q_OBJECT

public:
    enum OwnRoles {
        ConInterfaceRole = ModelRole + 1,
        UdpBindOkRole,
        UdpBindErrorRole,
        DeviceVersionRole,
        LatestVersionRole,
        UpdateStatusRole,
        UpdateDescriptionRole,
        OfficialVersionRole,
    };
    Q_ENUM(OwnRoles)

    explicit LinkerDeviceModel(const QString &context, QObject *parent = nullptr);
    ~LinkerDeviceModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    bool uniqSelection() const override { return m_uniqSelection; }
    void setUniqSelection(bool uniqSelection) override;
    bool autoDetect() const override { return m_autoDetect; }
    void setAutoDetect(bool autoDetect) override;
    int previousCount() const override { return m_previousCount; }
    QString context() const override { return m_context; }
    void setContext(const QString &context) override;
    int count() const override { return int(m_rows.size()); }

    // The source of the update roles; not owned.
    void setUpdateService(DeviceUpdateService *service);

    int indexOfUsn(const QString &usn) const override;
    QString usnForRow(int row) const override;
    bool isSelected(const QString &usn) const override;
    void setSelected(const QString &usn, bool sel) override;
    bool deleteDevice(const QString &usn) override;
    Q_INVOKABLE QString getSourceAddress(const QString &usn) const;
    QObject *interfaceForRow(int row) const override;

    // The selected rows' links, in row order, and their information records:
    // element i of INFOS describes link i.
    void selectedInterfaces(QList<IComInterface *> &out, QJsonArray &infos) const;

    // The key under which a discovered device is filed: its unique service
    // name, trimmed, cut before its first "::".
    static QString deviceKey(const SsdpDevice &device);

    QString devicesFilePath() const;
    void loadDevices();
    void saveDevices() const;

public Q_SLOTS:
    void syncSelected();
    void onProviderChanged();
    void refreshConnectionTimerTick();

private:
    SsdpDeviceProvider *provider() const;
    void emitRowChanged(const QString &key, const QList<int> &roles);
    bool select(const QString &key, bool selected);
    // Deselects a row and disconnects its link, which the row keeps.
    void dropSelection(const QString &key);
    void connectRow(const QString &key);
    static QString endpointFor(const DeviceRow &row);
    void ensureLinker(const QString &key);
    void watchDevice(SsdpDevice *device);
    void unwatchDevice(SsdpDevice *device);
    bool isRowConnected(const QString &key, const DeviceRow &row) const;
    // Stores the row's version and official flag; bit 0 when the version
    // changed, bit 1 when the flag did.
    static int storeVersionFacts(DeviceRow &row);
    QString keyForLinker(const QObject *linker) const;
    QString keyForDevice(const QObject *device) const;
    void onLinkerProductChanged(DeviceLinker *linker);
    void onUdpBindStateChanged(DeviceLinker *linker, bool ok, const QString &reason);
    // Whether discovery may add one more row: below its bound, or once the
    // oldest row only discovery made whose device is no longer heard is
    // removed.
    bool makeRoomForDiscovered();
    void removeRowAt(int position);

    bool m_uniqSelection = true;
    bool m_autoDetect = true;
    QString m_context;
    QStringList m_rows;
    QHash<QString, DeviceRow> m_rowsByKey;
    int m_previousCount = 0;
    QHash<QObject *, QList<QMetaObject::Connection>> m_watchedDevices;
    QTimer *m_refreshTimer = nullptr;
    QHash<QString, qint64> m_lastConnectAttempt;
    QPointer<DeviceUpdateService> m_updateService;
    QList<QMetaObject::Connection> m_updateServiceConnections;
    // Saves that fail are told once per failing streak, to the log and to
    // the operator: every discovery change saves.
    mutable bool m_saveFailing = false;
    bool m_closing = false;
    bool m_discoveryFullTold = false;
};
