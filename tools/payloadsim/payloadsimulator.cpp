/*
 * Plays the payload's end of the link: bytes from UDP or a serial port go through the pipe to the
 * frame layer, and each message it finds is split into blocs that are answered, streamed or
 * carried out. Replies take the way back, from the model's encoded blocs through sendMessage(),
 * the frame layer and the pipe to writeToTransport(). The current variant's model is the shared
 * state: commands and "set" change it, answers and streams are encoded from it. Each step is
 * reported as a JSON line. The variant must be chosen before paths are looked up, as each variant
 * has its own model.
 */
#include "payloadsimulator.h"

#include "framepipe.h"
#include "gimbalbehaviour.h"

#include <device/protocol/apptalvekprotocol.h>
#include <device/protocol/comtalvekprotocol.h>
#include <support/waitingdatagrams.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QSerialPort>
#include <QTimer>
#include <QUdpSocket>

#include <limits>

#include <cstdio>

namespace {

// The onboard computer's description goes with either gimbal's, as the
// station's link loads them.
const char kComputerFile[] = ":/protocols/Ressources/protocols/KandrelV2.json";
const char kOstrelFile[] = ":/protocols/Ressources/protocols/OstrelV2.json";
const char kZephralFile[] = ":/protocols/Ressources/protocols/ZephralXL8V2.json";

// The request bloc: its data bytes are the ids of the blocs asked for.
constexpr uchar kRequestBloc = 0x40;

// The command that asks for a status bloc every REQ seconds (0 stops it).
const QString kAutoOutputBloc = QStringLiteral("AUTO OUTPUT");

// The Zephral answers every command of its own classes with this status.
const QString kGimbalClass = QStringLiteral("GENPAYLOAD");
// Looked up by name in the current model; if it is not found there, acknowledgement() returns no
// bytes.
const QString kAckBloc = QStringLiteral("ACK");
constexpr int kAckDone = 0;
constexpr int kAckUnknown = 2;

// Two lower-case digits per byte, without separators: the bytes 10 and 255 give "0aff".
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Tries the narrowest reading first: "true" becomes a boolean, "0x1F" the integer 31, "12" the
// double 12, and what fits none stays text. The words true and false must be in lower case.
QVariant parseValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("true"))
        return true;
    if (trimmed == QLatin1String("false"))
        return false;
    bool ok = false;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const qulonglong number = trimmed.mid(2).toULongLong(&ok, 16);
        if (ok)
            return number;
    }
    const double number = trimmed.toDouble(&ok);
    if (ok)
        return number;
    // Returns the text as given, not the trimmed copy, so the spaces around a string value are
    // kept.
    return text;
}

} // namespace

PayloadSimulator::PayloadSimulator(QObject *parent)
    : QObject(parent)
{
    // Both models are built at once and kept, so values set for one product are still there after
    // switching to the other and back.
    for (const Variant variant : {Variant::Ostrel, Variant::Zephral}) {
        auto *model = new AppTalvekProtocol(this);
        model->parseProtocolFile(QString::fromLatin1(kComputerFile));
        model->parseProtocolFile(QString::fromLatin1(variant == Variant::Zephral ? kZephralFile : kOstrelFile));
        m_models.insert(int(variant), model);
    }
    m_behaviour = new GimbalBehaviour(this);
    m_behaviour->setModel(model(), GimbalBehaviour::Product::Ostrel);
    // The pipe must exist before the frame layer, which is built on it. What the frame layer
    // writes to the pipe comes back through this callback to whichever transport is open.
    m_pipe = new FramePipe([this](const QByteArray &bytes) { writeToTransport(bytes); }, this);
    m_frames = new ComTalvekProtocol(m_pipe, this);
    connect(m_frames, &ComTalvekProtocol::messageReceived, this, &PayloadSimulator::onMessage);
    // A frame that does not parse is only reported; the payload sends nothing in return.
    connect(m_frames, &ComTalvekProtocol::parseError, this, [this](const QString &error) {
        report({{QStringLiteral("event"), QStringLiteral("parseError")}, {QStringLiteral("error"), error}});
    });
}

PayloadSimulator::~PayloadSimulator()
{
    if (m_record)
        m_record->close();
}

// Empties an existing file. If it cannot be opened, m_record keeps its earlier value and reports
// go on to standard output.
bool PayloadSimulator::setRecordFile(const QString &path)
{
    auto *file = new QFile(path, this);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        delete file;
        return false;
    }
    m_record = file;
    return true;
}

void PayloadSimulator::setVariant(Variant variant)
{
    // Must be set first, since model() on the next line picks by it. The behaviour has to follow,
    // or commands would change the status of the product that no longer answers.
    m_variant = variant;
    m_behaviour->setModel(model(), variant == Variant::Zephral ? GimbalBehaviour::Product::Zephral
                                                               : GimbalBehaviour::Product::Ostrel);
}

// Holds back the answers to requests and the acknowledgements only: commands are still carried
// out, and streams and blocs sent by command still go out.
void PayloadSimulator::setSilent(bool silent)
{
    m_silent = silent;
}

// Only a starting value: each datagram received replaces it with its sender. Port 0 stands for no
// peer.
void PayloadSimulator::setPeer(const QHostAddress &address, quint16 port)
{
    m_peerAddress = address;
    m_peerPort = port;
}

AppTalvekProtocol *PayloadSimulator::model() const
{
    return m_models.value(int(m_variant));
}

bool PayloadSimulator::listenUdp(const QHostAddress &address, quint16 port)
{
    m_udp = new QUdpSocket(this);
    // The control station binds the same port on every address with address
    // reuse: so does the payload, on its own address.
    if (!m_udp->bind(address, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        report({{QStringLiteral("event"), QStringLiteral("error")}, {QStringLiteral("message"), m_udp->errorString()}});
        return false;
    }
    connect(m_udp, &QUdpSocket::readyRead, this, &PayloadSimulator::onDatagrams);
    // Address and port are read back from the socket, so a port of 0 is reported as the one the
    // system chose.
    report({{QStringLiteral("event"), QStringLiteral("listening")},
            {QStringLiteral("transport"), QStringLiteral("udp")},
            {QStringLiteral("address"), m_udp->localAddress().toString()},
            {QStringLiteral("port"), int(m_udp->localPort())}});
    return true;
}

// Once m_serial is set, writeToTransport() prefers it to UDP.
bool PayloadSimulator::openSerial(const QString &portName, qint32 baudRate)
{
    m_serial = new QSerialPort(portName, this);
    m_serial->setBaudRate(baudRate);
    if (!m_serial->open(QIODevice::ReadWrite)) {
        report(
            {{QStringLiteral("event"), QStringLiteral("error")}, {QStringLiteral("message"), m_serial->errorString()}});
        return false;
    }
    // A serial read can hold part of a frame or several of them; the bytes are passed on as they
    // come, and finding the frames is left to the layers above.
    connect(m_serial, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = m_serial->readAll();
        report({{QStringLiteral("event"), QStringLiteral("bytes")}, {QStringLiteral("bytes"), hex(bytes)}});
        m_pipe->feed(bytes);
    });
    report({{QStringLiteral("event"), QStringLiteral("listening")},
            {QStringLiteral("transport"), QStringLiteral("serial")},
            {QStringLiteral("port"), portName}});
    return true;
}

void PayloadSimulator::onDatagrams()
{
    WaitingDatagrams::take(m_udp, std::numeric_limits<int>::max(), -1, [this](const QNetworkDatagram &datagram) {
        // A payload answers whoever spoke to it last.
        m_peerAddress = datagram.senderAddress();
        m_peerPort = quint16(datagram.senderPort());
        report({{QStringLiteral("event"), QStringLiteral("datagram")},
                {QStringLiteral("from"), QStringLiteral("%1:%2").arg(m_peerAddress.toString()).arg(m_peerPort)},
                {QStringLiteral("bytes"), hex(datagram.data())}});
        // Comes after the peer is updated, because feeding the bytes can lead to an answer, which
        // must go to this sender and not to the one before.
        m_pipe->feed(datagram.data());
        return true;
    });
}

// Serial first, then UDP if a peer is known. With neither, the bytes are dropped and an "error" is
// reported.
void PayloadSimulator::writeToTransport(const QByteArray &bytes)
{
    if (m_serial) {
        m_serial->write(bytes);
    } else if (m_udp && m_peerPort != 0) {
        m_udp->writeDatagram(bytes, m_peerAddress, m_peerPort);
    } else {
        report({{QStringLiteral("event"), QStringLiteral("error")},
                {QStringLiteral("message"), QStringLiteral("no peer to send to")}});
    }
}

// A message is one header byte, then blocs of length, class, id and data, where the length counts
// all but itself. The body 03 05 40 01 is one bloc of class 5 with id 0x40 and the single data
// byte 01: a request for bloc 1. The blocs are sorted into three lists first and acted on
// afterwards, so that the "message" report comes before those of its effects.
void PayloadSimulator::onMessage(const QByteArray &message)
{
    QJsonArray blocs;
    QList<QPair<uchar, QByteArray>> requests;
    QList<QMap<QString, QVariant>> outputs;
    QList<Command> commands;
    const QByteArray body = message.mid(1);
    qsizetype p = 0;
    while (p < body.size()) {
        const int length = uchar(body.at(p));
        // A length under 2 has no room for class and id, and p + length is the index of the bloc's
        // last byte, which must lie inside the body. Parsing stops there, but the blocs already
        // read are still acted on.
        if (length < 2 || p + length >= body.size())
            break;
        const uchar classCode = uchar(body.at(p + 1));
        const uchar blocId = uchar(body.at(p + 2));
        const QByteArray data = body.mid(p + 3, length - 2);
        QJsonObject bloc {{QStringLiteral("class"), classCode},
                          {QStringLiteral("id"), blocId},
                          {QStringLiteral("className"), model()->className(classCode)},
                          {QStringLiteral("blocName"), model()->blocName(classCode, blocId)},
                          {QStringLiteral("data"), hex(data)}};
        // Tested before the model is asked, since this id means a request in whatever class it
        // comes.
        if (blocId == kRequestBloc) {
            requests.append({classCode, data});
        } else if (model()->blocByCode(classCode, blocId)) {
            const QMap<QString, QVariant> values = model()->decodeBloc(classCode, blocId, data);
            QJsonObject decoded;
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                decoded.insert(it.key(), QJsonValue::fromVariant(it.value()));
            bloc.insert(QStringLiteral("values"), decoded);
            // An output command sets up a stream here; it goes neither to the behaviour nor into
            // the acknowledgements.
            if (model()->blocName(classCode, blocId) == kAutoOutputBloc)
                outputs.append(values);
            else
                commands.append({classCode, blocId, values, true});
        } else {
            // Kept although it cannot be decoded, so that the Zephral can acknowledge it as
            // unknown.
            commands.append({classCode, blocId, {}, false});
        }
        blocs.append(bloc);
        p += length + 1;
    }
    report({{QStringLiteral("event"), QStringLiteral("message")},
            {QStringLiteral("header"), message.isEmpty() ? 0 : uchar(message.at(0))},
            {QStringLiteral("payload"), hex(body)},
            {QStringLiteral("blocs"), blocs}});

    // Requests are answered before the commands are applied: a status asked for in the same
    // message as a command shows the values from before it.
    for (const auto &request : std::as_const(requests))
        answerRequest(request.first, request.second);
    for (const auto &output : std::as_const(outputs)) {
        const uchar classCode = uchar(output.value(QStringLiteral("REQCLASS")).toUInt());
        const uchar blocId = uchar(output.value(QStringLiteral("REQID")).toUInt());
        // Seconds to milliseconds: a REQ of 0.5 gives 500, and 0 stays 0, which makes streamBloc()
        // stop the stream.
        const int periodMs = qRound(output.value(QStringLiteral("REQ")).toDouble() * 1000);
        report({{QStringLiteral("event"), QStringLiteral("output")},
                {QStringLiteral("class"), classCode},
                {QStringLiteral("id"), blocId},
                {QStringLiteral("periodMs"), periodMs},
                {QStringLiteral("streaming"), streamBloc(classCode, blocId, periodMs)}});
    }
    applyCommands(commands);
}

// Each command is carried out as the payload would, and reported with what it
// changed; the Zephral then acknowledges the commands of its own classes, the
// unknown ones as such, in one message.
void PayloadSimulator::applyCommands(const QList<Command> &commands)
{
    // Collects the encoded acknowledgements of the whole message, in the order of its commands.
    QByteArray acks;
    for (const Command &command : commands) {
        if (command.known) {
            QJsonObject applied = m_behaviour->apply(command.classCode, command.blocId, command.values);
            applied.insert(QStringLiteral("event"), QStringLiteral("applied"));
            report(applied);
        }
        // A class counts as the gimbal's own unless it is named "Ferrolt", so a class code with no
        // description is acknowledged as well.
        if (m_variant == Variant::Zephral && !m_silent
            && model()->className(command.classCode) != QLatin1String("Ferrolt"))
            acks.append(acknowledgement(command.classCode, command.blocId, command.known ? kAckDone : kAckUnknown));
    }
    // Empty for the Ostrel, when silent or when there was nothing to acknowledge; no empty message
    // is sent.
    if (!acks.isEmpty())
        sendMessage(acks);
}

// Fills the model's own ACK bloc and encodes it at once, because the next acknowledgement
// overwrites the same items. The bloc therefore keeps the last one, which a later request for it
// returns.
QByteArray PayloadSimulator::acknowledgement(uchar classCode, uchar blocId, int result)
{
    uchar ackClass = 0;
    uchar ackId = 0;
    if (!model()->findBloc(kGimbalClass, kAckBloc, QStringLiteral("Status"), &ackClass, &ackId))
        return {};
    model()->setItemValue(ackClass, ackId, QStringLiteral("AckClass"), classCode);
    model()->setItemValue(ackClass, ackId, QStringLiteral("AckId"), blocId);
    model()->setItemValue(ackClass, ackId, QStringLiteral("Result"), result);
    return model()->encodeBloc(ackClass, ackId);
}

void PayloadSimulator::answerRequest(uchar classCode, const QByteArray &ids)
{
    QJsonArray asked;
    // The cast matters where char is signed: the id 0x81 would otherwise be reported as -127.
    for (const char id : ids)
        asked.append(uchar(id));
    if (m_silent) {
        report({{QStringLiteral("event"), QStringLiteral("request")},
                {QStringLiteral("class"), classCode},
                {QStringLiteral("ids"), asked},
                {QStringLiteral("answered"), false}});
        return;
    }
    // Known blocs are joined into one message in the order asked, a repeated id giving its bloc
    // twice. Ids the current product lacks are skipped, and if none is left nothing is sent and
    // "answered" is false.
    QByteArray answer;
    for (const char id : ids) {
        if (model()->blocByCode(classCode, uchar(id)))
            answer.append(model()->encodeBloc(classCode, uchar(id)));
    }
    report({{QStringLiteral("event"), QStringLiteral("request")},
            {QStringLiteral("class"), classCode},
            {QStringLiteral("ids"), asked},
            {QStringLiteral("answered"), !answer.isEmpty()},
            {QStringLiteral("variant"),
             m_variant == Variant::Zephral ? QStringLiteral("zephral") : QStringLiteral("ostrel")}});
    if (!answer.isEmpty())
        sendMessage(answer);
}

// Finds CLASS/BLOC, or CLASS/BLOC/ITEM when itemName is given. The item is everything after the
// second slash, so "A/B/C/D" names the item "C/D". A status bloc is preferred to a command bloc of
// the same name.
bool PayloadSimulator::findBloc(const QString &path, uchar *classCode, uchar *blocId, QString *itemName)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 2 || (itemName && parts.size() < 3))
        return false;
    if (itemName)
        *itemName = parts.mid(2).join(QLatin1Char('/'));
    return model()->findBloc(parts.at(0), parts.at(1), QStringLiteral("Status"), classCode, blocId)
           || model()->findBloc(parts.at(0), parts.at(1), QStringLiteral("Commands"), classCode, blocId);
}

// Changes the model only; the new value goes out with the next answer or stream of its bloc.
bool PayloadSimulator::setItem(const QString &path, const QString &value)
{
    uchar classCode = 0;
    uchar blocId = 0;
    QString itemName;
    if (!findBloc(path, &classCode, &blocId, &itemName))
        return false;
    return model()->setItemValue(classCode, blocId, itemName, parseValue(value));
}

// Sends the bloc with its current values, even when the simulator is silent.
bool PayloadSimulator::sendBloc(const QString &path)
{
    uchar classCode = 0;
    uchar blocId = 0;
    if (!findBloc(path, &classCode, &blocId))
        return false;
    sendMessage(model()->encodeBloc(classCode, blocId));
    return true;
}

bool PayloadSimulator::streamBloc(const QString &path, int periodMs)
{
    uchar classCode = 0;
    uchar blocId = 0;
    return findBloc(path, &classCode, &blocId) && streamBloc(classCode, blocId, periodMs);
}

bool PayloadSimulator::streamBloc(uchar classCode, uchar blocId, int periodMs)
{
    // One key per bloc, as ids stay below 256: class 5 and id 64 give 1344.
    const quint16 key = quint16(classCode * 256 + blocId);
    // Any earlier stream of the bloc goes first, so a new period replaces the old timer instead of
    // adding a second one. This also precedes the model check, so a stream started under the other
    // variant can still be stopped.
    delete m_streams.take(key);
    if (periodMs <= 0)
        return true;
    if (!model()->blocByCode(classCode, blocId))
        return false;
    auto *timer = new QTimer(this);
    // A stream outlives a change of variant: the other product sends its own
    // bloc of that id, if it has one.
    connect(timer, &QTimer::timeout, this, [this, classCode, blocId] {
        if (model()->blocByCode(classCode, blocId))
            sendMessage(model()->encodeBloc(classCode, blocId));
    });
    // The first bloc goes out after one full period, not at once.
    timer->start(periodMs);
    m_streams.insert(key, timer);
    return true;
}

void PayloadSimulator::sendMessage(const QByteArray &payload)
{
    // The frame layer has already written the frame to the pipe; the copy it returns serves the
    // report.
    const QByteArray frame = m_frames->sendMessage(payload);
    report({{QStringLiteral("event"), QStringLiteral("sent")},
            {QStringLiteral("payload"), hex(payload)},
            {QStringLiteral("frame"), hex(frame)}});
}

// Bypasses the frame layer, so bytes that form no valid frame can be sent on purpose.
void PayloadSimulator::sendRaw(const QByteArray &bytes)
{
    writeToTransport(bytes);
    report({{QStringLiteral("event"), QStringLiteral("sent")}, {QStringLiteral("frame"), hex(bytes)}});
}

// The verb runs up to the first space and the rest is its argument. Each line that is not blank
// gets a "command" report, whose "ok" tells whether it was understood and carried out.
void PayloadSimulator::runCommand(const QString &line)
{
    const QString text = line.trimmed();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    const QString verb = text.left(space < 0 ? text.size() : space);
    const QString argument = space < 0 ? QString() : text.mid(space + 1).trimmed();

    bool ok = true;
    if (verb.isEmpty()) {
        return;
    } else if (verb == QLatin1String("variant")) {
        ok = argument == QLatin1String("ostrel") || argument == QLatin1String("zephral");
        if (ok)
            setVariant(argument == QLatin1String("zephral") ? Variant::Zephral : Variant::Ostrel);
    } else if (verb == QLatin1String("silent")) {
        // Any argument other than "off", or none, turns silence on.
        setSilent(argument != QLatin1String("off"));
    } else if (verb == QLatin1String("set")) {
        // Cuts at the first '=', so the value may contain more of them.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        ok = equals > 0 && setItem(argument.left(equals), argument.mid(equals + 1));
    } else if (verb == QLatin1String("send")) {
        ok = sendBloc(argument);
    } else if (verb == QLatin1String("stream")) {
        // The period follows the last space, because bloc names may contain spaces: "CLASS/AUTO
        // OUTPUT 500" streams "CLASS/AUTO OUTPUT" every 500 ms.
        const qsizetype last = argument.lastIndexOf(QLatin1Char(' '));
        int period = 0;
        ok = last > 0;
        if (ok)
            period = argument.mid(last + 1).toInt(&ok);
        ok = ok && streamBloc(argument.left(last), period);
    } else if (verb == QLatin1String("message")) {
        // The argument is the payload in hexadecimal, which the frame layer wraps; fromHex() skips
        // other characters, so the bytes may be spaced out.
        sendMessage(QByteArray::fromHex(argument.toLatin1()));
    } else if (verb == QLatin1String("raw")) {
        sendRaw(QByteArray::fromHex(argument.toLatin1()));
    } else if (verb == QLatin1String("quit")) {
        // The event loop only ends after this method returns, so the report below is still
        // written.
        Q_EMIT quitRequested();
    } else {
        ok = false;
    }
    report({{QStringLiteral("event"), QStringLiteral("command")},
            {QStringLiteral("command"), text},
            {QStringLiteral("ok"), ok}});
}

// Takes the object by value to stamp it with the time. Compact JSON holds no line break, which
// keeps one object per line.
void PayloadSimulator::report(QJsonObject object)
{
    object.insert(QStringLiteral("ms"), QDateTime::currentMSecsSinceEpoch());
    const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // Flushed line by line, as is the file below, so that a program reading the pipe sees each
    // event at once and main() can leave without running destructors.
    std::fflush(stdout);
    if (m_record) {
        m_record->write(line);
        m_record->flush();
    }
}
