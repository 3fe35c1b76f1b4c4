#pragma once

#include "udpportrelease.h"

#include <interfaces/icominterface.h>

#include <QByteArray>
#include <QJsonArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class AppTalvekProtocol;
class ComTalvekProtocol;
class QIODevice;
class QTimer;
class QUdpSocket;

// The link to one gimbal payload, as the host sees it: a serial port or a UDP
// socket carrying the payload's framed messages, the payload's protocol model
// and the state of the link.
//
// A transport that opens reports `connected` at once with the Ostrel variant.
// Every send arms a one-second receive watchdog; when the payload stays
// silent, the link asks it for a bloc every 200 ms and takes the protocol
// variant from its first answer. Writes made in one event-loop turn leave in
// one frame; every received bloc is reported with all its items, by codes and
// by names.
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
    enum class Variant { Ostrel, Zephral };

    // What the operator is asked about a busy port.
    struct PortQuestion
    {
        QList<PortOwner> owners;
        quint16 port = 0;
        QString address;
    };

    void openSerial(const QString &portName, int baudRate);
    void openUdp(const QString &address, int port);
    void attach(QIODevice *device);
    void releaseTransport();
    bool selectVariant(Variant variant);
    void completeLink();
    void markDown();

    void queueBloc(uchar classCode, uchar blocId);
    void flush(int firstBlocId);
    void onMessageReceived(const QByteArray &payload);
    void onParseError(const QString &error);
    void onRxTimeout();
    void sendSetupRequest();
    void detectProtocol(const QByteArray &payload);
    void dispatchData(const QByteArray &payload);
    void rebuildPublicFunctions();

    void onUdpBindFailed(const QString &socketError, const QString &address, int port);
    void reportBindFailure(int port, const QString &reason);
    void onPortQuestionAnswered(const PortQuestion &question, int result);
    void bindAgain(const PortQuestion &question, bool killFailed);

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
    // Above zero while a received message is handled: a transport released
    // then is still inside its own signal and is freed later.
    int m_receiving = 0;
};
