#pragma once

#include "payloadvariant.h"

#include <interfaces/icominterface.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class AppTalvekProtocol;
class ComTalvekProtocol;
class QIODevice;
class QSerialPort;
class QTimer;
class SerialReconnector;
class UdpPeerDevice;

// The link to one gimbal payload, as the host sees it: a serial port or a UDP
// socket carrying the payload's framed messages, the payload's protocol model
// and the state of the link.
//
// A transport that opens reports `connected` at once with the variant last
// identified (Ostrel at first), and the link asks the payload for a bloc every
// 200 ms until an answer tells its protocol variant. Every send arms a
// one-second receive watchdog; when the payload stays silent, or sends a bloc
// that does not fit the loaded description, the link asks again. Writes made
// in one event-loop turn leave in one frame; every received bloc is reported
// with all its items, by codes and by names.
//
// The link outlives the payload: a UDP link keeps its port and talks again as
// soon as the payload listens, and a serial link whose device went away is
// marked down and opened again when the device is back.
class DeviceLinker : public IComInterface
{
    Q_OBJECT
    Q_PROPERTY(bool connected MEMBER connected NOTIFY connectedChanged)
    Q_PROPERTY(QString deviceProduct MEMBER deviceProduct NOTIFY deviceProductChanged)

public:
    enum GSMODE {
        VELOCITY = 0,
        POSITION = 1,
        STOW = 2,
        GEOT = 3,
        TRACKER = 4,
        PATHTRACK = 5,
    };
    Q_ENUM(GSMODE)

    enum GMode {
        GM_VELOCITY = 0,
        GM_POSITION = 1,
        GM_STOW = 2,
        GM_GEOTRACK = 3,
        GM_PATHTRACK = 4,
        GM_TSD_VIDTRACK = 4,
        GM_TSD_PATHTRACK = 5,
    };
    Q_ENUM(GMode)

    explicit DeviceLinker(QObject *parent = nullptr);
    ~DeviceLinker() override;

    // "udp:ADDRESS:PORT" or "serial:PORT_NAME:BAUD".
    void comConnect(QString connection) override;
    void comDisconnect() override;
    void abort() override;
    void *reserved() override;
    QString getAllDeviceInfoAsJson() override;
    // By names a bloc is sent only when it is a command bloc; by identifiers
    // it is always sent.
    Q_INVOKABLE void setValue(int deviceId, int catId, QString propertyName, QVariant value) override;
    Q_INVOKABLE void setValue(QString deviceName, QString catName, QString propertyName, QVariant value) override;
    DeviceType deviceType() override;
    QStringList noCodeApp() override;
    QVariant value(QString deviceName, QString catName, QString propertyName) override;
    ComStatus status() override;
    QJsonArray fonctions() override;
    // Whether the payload has been heard without a break since the link was
    // set up: each message came within `ms` of the one before, the last
    // within the last `ms`. A payload silent longer may have restarted.
    bool heardThroughout(int ms) const
    {
        return m_lastMessage.isValid() && m_longestSilenceMs < ms && m_lastMessage.elapsed() < ms;
    }

    // The serial port names that comConnect accepts. Pseudo-terminals are
    // not among the system's serial ports: tests list theirs here. Null
    // restores the system's list.
    using SerialPortLister = QStringList (*)();
    static void setSerialPortLister(SerialPortLister lister);

Q_SIGNALS:
    void connectedChanged();
    void deviceProductChanged();
    void userDeclinedPortRelease();
    void udpBindStateChanged(bool ok, QString reason);

public Q_SLOTS:
    void onProtocolMessage(QByteArray payload);
    void linkWithGimbal();

private:
    using Variant = PayloadVariant::Variant;

    void openSerial(const QString &portName, int baudRate);
    void openUdp(const QString &address, int port);
    void attach(QIODevice *device);
    void attachSerial(QSerialPort *port);
    void onSerialLost(const QString &error);
    void releaseTransport();
    bool selectVariant(Variant variant);
    void completeLink();
    void markDown();

    void queueBloc(uchar classCode, uchar blocId);
    void flush(int firstBlocId);
    void sendPendingBlocs();
    void onMessageReceived(const QByteArray &payload);
    void onParseError(const QString &error);
    void onRxTimeout();
    void sendSetupRequest();
    void detectProtocol(const QByteArray &payload);
    void dispatchData(const QByteArray &payload);
    void rebuildPublicFunctions();

    void onUdpBindFailed(const QString &socketError, const QString &address, int port);

    bool connected = false;
    QString deviceProduct;
    QIODevice *m_device = nullptr;
    ComTalvekProtocol *m_comProto = nullptr;
    AppTalvekProtocol *m_appProto = nullptr;
    QMap<int, QByteArray> m_pendingBlocs;
    ComStatus m_status = noCom;
    QTimer *m_setupTimer = nullptr;
    QTimer *m_rxWatchdog = nullptr;
    QStringList m_noCodeApp;
    QJsonArray m_publicFunctions;
    // Above zero while a signal of the transport is handled: a transport
    // released then is still inside its own signal and is freed later.
    int m_receiving = 0;
    QElapsedTimer m_lastMessage;
    qint64 m_longestSilenceMs = 0;
    PayloadVariant m_variant;
    SerialReconnector *m_serialReconnector = nullptr;
};
