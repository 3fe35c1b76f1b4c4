#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class AppTalvekProtocol;
class ComTalvekProtocol;
class FramePipe;
class GimbalBehaviour;
class QFile;
class QIODevice;
class QSerialPort;
class QTimer;
class QUdpSocket;

// A gimbal payload on the wire: it speaks the frame layer over UDP or a
// serial port, answers bloc requests (the link's handshake among them) as
// the Ostrel or the Zephral variant, carries out the commands it receives
// (GimbalBehaviour), streams status blocs, and reports every message it
// receives as one JSON object per line, with its bytes and its decoded blocs,
// and every command with what it changed.
class PayloadSimulator : public QObject
{
    Q_OBJECT

public:
    enum class Variant { Ostrel, Zephral };

    explicit PayloadSimulator(QObject *parent = nullptr);
    ~PayloadSimulator() override;

    // Also writes every report line to path.
    bool setRecordFile(const QString &path);
    void setVariant(Variant variant);
    // A silent payload receives and reports, and answers nothing.
    void setSilent(bool silent);
    // Where UDP messages go until a datagram comes from elsewhere.
    void setPeer(const QHostAddress &address, quint16 port);

    bool listenUdp(const QHostAddress &address, quint16 port);
    bool openSerial(const QString &portName, qint32 baudRate);

    // "CLASS/BLOC/ITEM", value given as text (numbers, 0x.. numbers, true,
    // false, else text).
    bool setItem(const QString &path, const QString &value);
    bool sendBloc(const QString &path);
    // A period of 0 stops the stream.
    bool streamBloc(const QString &path, int periodMs);
    bool streamBloc(uchar classCode, uchar blocId, int periodMs);
    // Frames the given sub-messages and sends them.
    void sendMessage(const QByteArray &payload);
    // Sends bytes as they are, unframed.
    void sendRaw(const QByteArray &bytes);
    // Writes one report line (with the time added) to standard output and
    // the record file.
    void report(QJsonObject object);

public Q_SLOTS:
    // One command line: variant ostrel|zephral, silent on|off,
    // set CLASS/BLOC/ITEM=VALUE, send CLASS/BLOC, stream CLASS/BLOC MS,
    // message HEX, raw HEX, quit.
    void runCommand(const QString &line);

Q_SIGNALS:
    void quitRequested();

private:
    // A bloc received that is not a request: known when the description of
    // the product answering now has it.
    struct Command
    {
        uchar classCode = 0;
        uchar blocId = 0;
        QMap<QString, QVariant> values;
        bool known = false;
    };

    void onDatagrams();
    void onMessage(const QByteArray &message);
    void answerRequest(uchar classCode, const QByteArray &ids);
    void applyCommands(const QList<Command> &commands);
    QByteArray acknowledgement(uchar classCode, uchar blocId, int result);
    void writeToTransport(const QByteArray &bytes);
    bool findBloc(const QString &path, uchar *classCode, uchar *blocId, QString *itemName = nullptr);
    AppTalvekProtocol *model() const;

    QHash<int, AppTalvekProtocol *> m_models;
    GimbalBehaviour *m_behaviour = nullptr;
    Variant m_variant = Variant::Ostrel;
    bool m_silent = false;
    QUdpSocket *m_udp = nullptr;
    QSerialPort *m_serial = nullptr;
    QHostAddress m_peerAddress;
    quint16 m_peerPort = 0;
    FramePipe *m_pipe = nullptr;
    ComTalvekProtocol *m_frames = nullptr;
    QHash<quint16, QTimer *> m_streams;
    QFile *m_record = nullptr;
};
