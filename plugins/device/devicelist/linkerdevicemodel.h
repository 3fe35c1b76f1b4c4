#pragma once

#include "devicerow.h"

#include <interfaces/icominterface.h>

#include <QAbstractListModel>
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
class LinkerDeviceModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool uniqSelection READ uniqSelection WRITE setUniqSelection NOTIFY uniqSelectionChanged)
    Q_PROPERTY(bool autoDetect READ autoDetect WRITE setAutoDetect NOTIFY autoDetectChanged)
    Q_PROPERTY(int previousCount READ previousCount NOTIFY previousCountChanged)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        UsnRole = Qt::UserRole + 1,
        NameRole,
        IpRole,
        SelectedRole,
        ConnectedRole,
        VideoInterfacesRole,
        JsonRole,
        ProductRole,
        ImageRole,
        ModelRole,
        ConInterfaceRole,
        UdpBindOkRole,
        UdpBindErrorRole,
        DeviceVersionRole,
        LatestVersionRole,
        UpdateStatusRole,
        UpdateDescriptionRole,
        OfficialVersionRole,
    };
    Q_ENUM(Roles)

    explicit LinkerDeviceModel(const QString &context, QObject *parent = nullptr);
    ~LinkerDeviceModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool uniqSelection() const { return m_uniqSelection; }
    void setUniqSelection(bool uniqSelection);
    bool autoDetect() const { return m_autoDetect; }
    void setAutoDetect(bool autoDetect);
    int previousCount() const { return m_previousCount; }
    QString context() const { return m_context; }
    void setContext(const QString &context);
    int count() const { return int(m_rows.size()); }

    // The source of the update roles; not owned.
    void setUpdateService(DeviceUpdateService *service);

    Q_INVOKABLE int indexOfUsn(const QString &usn) const;
    Q_INVOKABLE QString usnForRow(int row) const;
    Q_INVOKABLE bool isSelected(const QString &usn) const;
    Q_INVOKABLE void setSelected(const QString &usn, bool sel);
    Q_INVOKABLE bool deleteDevice(const QString &usn);
    Q_INVOKABLE QString getSourceAddress(const QString &usn) const;
    Q_INVOKABLE QObject *interfaceForRow(int row) const;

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

Q_SIGNALS:
    void uniqSelectionChanged();
    void autoDetectChanged();
    void previousCountChanged();
    void contextChanged();
    void countChanged();
    void selectedInterfacesChanged(QList<IComInterface *> selectedIfaces, QJsonArray infos);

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
