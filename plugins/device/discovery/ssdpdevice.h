#pragma once

#include <QDateTime>
#include <QDebug>
#include <QHostAddress>
#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>

class QTimer;

// One payload found by discovery: where it is, how it is reached, what it
// says of itself, and whether it is still heard from. The registry creates and
// updates records; the device list watches them through guarded pointers, as a
// record is freed once it leaves the registry.
//
// Every 500 ms a record checks whether its payload was heard from within the
// liveness period (connected) and whether this host has an address in the
// payload's subnet (hostSameSubnet).
class SsdpDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QHostAddress srcAddress READ srcAddress WRITE setSrcAddress NOTIFY srcAddressChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(QString server READ server WRITE setServer NOTIFY serverChanged)
    Q_PROPERTY(QString usn READ usn WRITE setUsn NOTIFY usnChanged)
    Q_PROPERTY(QDateTime updateDateTime READ updateDateTime WRITE setUpdateDateTime)
    Q_PROPERTY(QString boardModel READ boardModel WRITE setBoardModel NOTIFY boardModelChanged)
    Q_PROPERTY(QString modelType READ modelType WRITE setModelType NOTIFY modelTypeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString interfaceName READ interfaceName WRITE setInterfaceName NOTIFY interfaceNameChanged)
    Q_PROPERTY(int interfaceIndex READ interfaceIndex WRITE setInterfaceIndex NOTIFY interfaceIndexChanged)
    Q_PROPERTY(
        QHostAddress interfaceAddress READ interfaceAddress WRITE setInterfaceAddress NOTIFY interfaceAddressChanged)
    Q_PROPERTY(bool hostSameSubnet READ hostSameSubnet WRITE setHostSameSubnet NOTIFY hostSameSubnetChanged)
    Q_PROPERTY(QJsonObject deviceProp READ deviceProp WRITE setDeviceProp NOTIFY devicePropChanged)
    Q_PROPERTY(bool connected READ connected WRITE setConnected NOTIFY connectedChanged)

public:
    SsdpDevice();
    SsdpDevice(const QHostAddress &srcAddress, const QString &location, const QString &server, const QString &usn,
               const QDateTime &updateDateTime, const QString &boardModel, const QString &modelType,
               const QString &name, const QJsonObject &deviceProp, const QString &interfaceName, int interfaceIndex,
               const QHostAddress &interfaceAddress, bool hostSameSubnet, QObject *parent = nullptr);
    SsdpDevice(const SsdpDevice &other);
    ~SsdpDevice() override;

    // Records are one per unique service name.
    bool operator==(const SsdpDevice &other) const;

    QHostAddress srcAddress() const { return m_srcAddress; }
    void setSrcAddress(const QHostAddress &srcAddress);
    QString location() const { return m_location; }
    void setLocation(const QString &location);
    QString server() const { return m_server; }
    void setServer(const QString &server);
    QString usn() const { return m_usn; }
    void setUsn(const QString &usn);
    QDateTime updateDateTime() const { return m_updateDateTime; }
    void setUpdateDateTime(const QDateTime &updateDateTime);
    QString boardModel() const { return m_boardModel; }
    void setBoardModel(const QString &boardModel);
    QString modelType() const { return m_modelType; }
    void setModelType(const QString &modelType);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString interfaceName() const { return m_interfaceName; }
    void setInterfaceName(const QString &interfaceName);
    int interfaceIndex() const { return m_interfaceIndex; }
    void setInterfaceIndex(int interfaceIndex);
    QHostAddress interfaceAddress() const { return m_interfaceAddress; }
    void setInterfaceAddress(const QHostAddress &interfaceAddress);
    bool hostSameSubnet() const { return m_hostSameSubnet; }
    void setHostSameSubnet(bool hostSameSubnet);
    QJsonObject deviceProp() const { return m_deviceProp; }
    // With force, the fields derived from the device JSON are recomputed even
    // when the JSON itself did not change.
    void setDeviceProp(const QJsonObject &deviceProp, bool force = false);
    bool connected() const { return m_connected; }
    void setConnected(bool connected);

    // Copies the device JSON's "id", "model", "type" and "usn" into the fields.
    virtual void syncFromDeviceProp();
    virtual void notifyReconnection();

Q_SIGNALS:
    void srcAddressChanged();
    void locationChanged();
    void serverChanged();
    void usnChanged();
    void boardModelChanged();
    void modelTypeChanged();
    void nameChanged();
    void interfaceNameChanged();
    void interfaceIndexChanged();
    void interfaceAddressChanged();
    void hostSameSubnetChanged();
    void devicePropChanged();
    void connectedChanged();
    // The payload is heard from again (or for the first time).
    void reconnection();

public Q_SLOTS:
    void pollConnectivity();

private:
    void startPolling();
    // Whether the device's address lies in a subnet of the host interface it
    // was heard on (or of any interface that is up, when that one is gone).
    bool onHostSubnet() const;

    QHostAddress m_srcAddress;
    QString m_location;
    QString m_server;
    QString m_usn;
    QDateTime m_updateDateTime;
    QString m_boardModel;
    QString m_modelType;
    QString m_name;
    QString m_interfaceName;
    int m_interfaceIndex = -1;
    QHostAddress m_interfaceAddress;
    bool m_hostSameSubnet = false;
    QJsonObject m_deviceProp;
    bool m_connected = false;
    QTimer *m_pollTimer = nullptr;
};

QDebug operator<<(QDebug debug, const SsdpDevice &device);

Q_DECLARE_METATYPE(SsdpDevice)
