#pragma once

#include "ssdpdevice.h"

#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QTimer;
class SSDPDeviceFinder;
class UdpBeaconScanner;

// The payloads present on the local networks, one record each, merged from
// SSDP answers and JSON beacons. A payload heard from for the first time waits
// as a pending entry, keyed by its address, until its messages together give a
// USN and a usable location; it is then promoted to a record, refreshed by
// every later message, and dropped after five seconds of silence. A record that
// leaves the list is freed: holders keep guarded pointers.
//
// Discovery starts when the registry is built (on the first instance() call)
// and stops when it is destroyed; a finder or scanner that found no interface
// to join is started again once one comes up.
//
// Whatever a sender puts in its messages, what the registry keeps of it is
// bounded: the keys and bytes of each device JSON, and the number of payloads
// waiting to be listed.
class SsdpDeviceProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QPointer<SsdpDevice>> availableBoard READ availableBoard WRITE setAvailableBoard NOTIFY
                   availableBoardChanged)
    Q_PROPERTY(bool autoDetectDevice READ autoDetectDevice WRITE setAutoDetectDevice NOTIFY autoDetectDeviceChanged)

public:
    static SsdpDeviceProvider *instance();

    explicit SsdpDeviceProvider(QObject *parent = nullptr);
    ~SsdpDeviceProvider() override;

    QList<QPointer<SsdpDevice>> availableBoard() const { return m_availableBoard; }
    void setAvailableBoard(const QList<QPointer<SsdpDevice>> &availableBoard);
    bool autoDetectDevice() const { return m_autoDetectDevice; }
    void setAutoDetectDevice(bool autoDetectDevice);

    Q_INVOKABLE bool isConnectedKey(const QString &usnOrEmpty, const QString &ipOrEmpty) const;
    Q_INVOKABLE QDateTime lastSeenForKey(const QString &usnOrEmpty, const QString &ipOrEmpty) const;
    Q_INVOKABLE void removeDeviceByKey(const QString &usnOrEmpty, const QString &ipOrEmpty, bool ignoreUntilRediscover);
    Q_INVOKABLE void removeDeviceByKey(const QString &usnOrEmpty, const QString &ipOrEmpty);
    Q_INVOKABLE void clearIgnored(const QString &usnOrEmpty, const QString &ipOrEmpty);

    bool isDeviceAlive(SsdpDevice *device) const;

Q_SIGNALS:
    void availableBoardChanged();
    void autoDetectDeviceChanged();

public Q_SLOTS:
    void handleBeacon(const QHostAddress &sender, const QJsonObject &json, int ifaceIndex);

private:
    // What is known of a payload that has no record yet.
    struct PendingDevice
    {
        QHostAddress ip;
        QString usn;
        QString location;
        QString server;
        QJsonObject json;
        QDateTime lastSeen;
        QString interfaceLabel;
        int interfaceIndex = -1;
        QHostAddress localAddress;
    };

    // Another address that claims a listed record's USN while the record's
    // own address is quiet: since when it has claimed it.
    struct AddressClaim
    {
        QHostAddress claimant;
        QDateTime since;
    };

    void onSsdpDeviceFound(const QHostAddress &sender, const QMap<QString, QString> &headers, int ifaceIndex);
    void upsertDiscovery(const QHostAddress &sender, const QString &usn, const QString &location, const QString &server,
                         const QJsonObject &deviceJson, int ifaceIndex);
    bool updateRecord(SsdpDevice *record, const QHostAddress &sender, const QString &usn, const QString &location,
                      const QString &server, const QJsonObject &deviceJson, int ifaceIndex);
    void promotePending(const PendingDevice &pending);
    void pruneStaleDevices();
    void prunePendingDevices();
    void dropOldestPending();
    void restartStoppedDiscovery();
    bool moveConfirmed(SsdpDevice *record, const QHostAddress &sender, const QDateTime &now);

    // Drops departed entries and the records that match, frees those records,
    // and announces the shorter list when anything went.
    void removeRecords(const std::function<bool(SsdpDevice *)> &matches);
    static bool keyMatches(const SsdpDevice *record, const QString &usnOrEmpty, const QString &ipOrEmpty);
    SsdpDevice *firstMatching(const QString &usnOrEmpty, const QString &ipOrEmpty) const;

    QList<QPointer<SsdpDevice>> m_availableBoard;
    bool m_autoDetectDevice = true;
    QHash<QString, PendingDevice> m_pendingDevices;
    QTimer *m_pendingCleanupTimer = nullptr;
    SSDPDeviceFinder *m_finder = nullptr;
    UdpBeaconScanner *m_beaconScanner = nullptr;
    QTimer *m_staleCleanupTimer = nullptr;
    int m_staleTimeoutMs = 5000;
    QSet<QString> m_ignoredUsns;
    QSet<QString> m_ignoredIps;
    QHash<const SsdpDevice *, AddressClaim> m_addressClaims;
};
