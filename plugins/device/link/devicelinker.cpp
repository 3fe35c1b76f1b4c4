#include "devicelinker.h"
#include "styledmessagebox.h"

#include <device/protocol/apptalvekprotocol.h>
#include <device/protocol/comtalvekprotocol.h>

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QUdpSocket>

Q_LOGGING_CATEGORY(lcDeviceLinker, "com.talvek.skelvane.DeviceLinker")

namespace {

constexpr int kRxTimeoutMs = 1000;
constexpr int kSetupPeriodMs = 200;
constexpr int kRebindDelayMs = 150;
constexpr int kDefaultUdpPort = 5001;

const char kKandrelFile[] = ":/protocols/Ressources/protocols/KandrelV2.json";

struct VariantFiles
{
    const char *resource;
    const char *profile;
    const char *product;
    const char *detectedLine;
};

const VariantFiles kOstrel {":/protocols/Ressources/protocols/OstrelV2.json", "RodevoZedaruver/configActionOstrel.json",
                            "Ostrel", "************** PROTOCOL DETECTED OstrelV2 **************"};
const VariantFiles kZephral {":/protocols/Ressources/protocols/ZephralXL8V2.json",
                             "RodevoZedaruver/configActionZephral.json", "Zephral",
                             "************** PROTOCOL DETECTED ZephralXL8V2 **************"};

// REQCMD of class 0 asking for bloc 0x80: any payload answers it.
const QByteArray kSetupRequest = QByteArray::fromHex("03004080");

DeviceLinker::SerialPortLister serialPortLister = nullptr;

QStringList systemSerialPorts()
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        names.append(port.portName());
    return names;
}

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

QString hexByte(uchar byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

QString hexBytes(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    QStringList parts;
    for (qsizetype i = from; i < to; ++i)
        parts.append(hexByte(uchar(bytes.at(i))));
    return parts.join(QLatin1Char(' '));
}

// A sent frame for the log: the start byte, LEN and the header byte, then
// each sub-message as [[length] [bytes]], then the CRC:
// AA 05 00 03 01 06 2A 63 C0 -> [AA] 05 00 [[03] [01 06 2A]] [63 C0].
QString renderFrame(const QByteArray &frame)
{
    if (frame.isEmpty())
        return {};
    const qsizetype size = frame.size();
    QStringList items;
    items.append(QLatin1Char('[') + hexByte(uchar(frame.at(0))) + QLatin1Char(']'));
    for (qsizetype i = 1; i < 3 && i < size; ++i)
        items.append(hexByte(uchar(frame.at(i))));
    qsizetype p = 3;
    while (p + 2 < size) {
        const int n = uchar(frame.at(p));
        const qsizetype end = qMin(p + 1 + n, size - 2);
        items.append(QStringLiteral("[[%1] [%2]]").arg(hexByte(uchar(frame.at(p))), hexBytes(frame, p + 1, end)));
        p += n + 1;
    }
    const qsizetype tail = qMax<qsizetype>(3, size - 2);
    if (tail < size)
        items.append(QLatin1Char('[') + hexBytes(frame, tail, size) + QLatin1Char(']'));
    return items.join(QLatin1Char(' ')).trimmed();
}

// The "ref" array of an action profile; empty when the file cannot be read
// or holds no such array.
QJsonArray readRefArray(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDeviceLinker).noquote() << "[no‑code] open failed:" << path << file.errorString();
        return {};
    }
    const QByteArray text = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue refs = document.object().value(QLatin1String("ref"));
    return refs.isArray() ? refs.toArray() : QJsonArray();
}

QJsonObject itemObject(const ItemDescription &item)
{
    QJsonArray bitsSingle;
    QJsonArray bitsRange;
    if (item.isBitField) {
        for (const BitDescription &bit : item.bitsSingle)
            bitsSingle.append(QJsonObject {{QStringLiteral("num"), qint64(bit.num)},
                                           {QStringLiteral("description"), bit.description}});
        for (const BitRangeDescription &range : item.bitsRange)
            bitsRange.append(QJsonObject {{QStringLiteral("first"), range.first},
                                          {QStringLiteral("last"), range.last},
                                          {QStringLiteral("description"), range.description}});
    }
    return QJsonObject {
        {QStringLiteral("name"), item.name},
        {QStringLiteral("type"), item.type},
        {QStringLiteral("offset"), qint64(item.offset)},
        {QStringLiteral("offsetIsNPlus"), item.offsetIsNPlus},
        {QStringLiteral("offsetNValue"), item.offsetNValue},
        {QStringLiteral("scaling"), item.scaling},
        {QStringLiteral("unit"), item.unit},
        {QStringLiteral("isString"), item.isString},
        {QStringLiteral("isBitField"), item.isBitField},
        {QStringLiteral("isDynamicArray"), item.isDynamicArray},
        {QStringLiteral("minValue"), item.minValue},
        {QStringLiteral("maxValue"), item.maxValue},
        {QStringLiteral("description"), item.description},
        {QStringLiteral("bitsSingle"), bitsSingle},
        {QStringLiteral("bitsRange"), bitsRange},
    };
}

} // namespace

DeviceLinker::DeviceLinker(QObject *parent)
    : IComInterface(parent)
    , m_appProto(new AppTalvekProtocol)
{
    if (!m_appProto->parseProtocolFile(QString::fromLatin1(kKandrelFile)))
        qWarning() << "[DeviceLinker] parseProtocolFile fail KandrelV2.json";
    m_rxWatchdog = new QTimer(this);
    m_rxWatchdog->setSingleShot(true);
    connect(m_rxWatchdog, &QTimer::timeout, this, &DeviceLinker::onRxTimeout);
}

DeviceLinker::~DeviceLinker()
{
    releaseTransport();
    // Listeners let go of the link while it is still whole.
    Q_EMIT destroyed(nullptr);
    qCDebug(lcDeviceLinker) << "killing DeviceLinker!!";
    delete m_appProto;
}

void DeviceLinker::setSerialPortLister(SerialPortLister lister)
{
    serialPortLister = lister;
}

// ---------------------------------------------------------------------------
// Connection and transport

void DeviceLinker::comConnect(QString connection)
{
    qDebug().noquote() << "DeviceLinker starting connection: " << connection;
    const QStringList fields = connection.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString kind = fields.isEmpty() ? QString() : fields.first().trimmed().toLower();

    bool serial = false;
    QString source;
    int intParam = 0;
    if (kind == QLatin1String("serial") && fields.size() >= 3) {
        bool baudOk = false;
        const int baud = fields.at(2).toInt(&baudOk);
        const QStringList ports = serialPortLister ? serialPortLister() : systemSerialPorts();
        if (baudOk && ports.contains(fields.at(1))) {
            serial = true;
            source = fields.at(1);
            intParam = baud;
        } else {
            qWarning() << "Parametres serie invalides ou port inexistant ; bascule sur UDP.";
        }
    } else if (kind == QLatin1String("udp") && fields.size() >= 3) {
        source = fields.at(1);
        bool portOk = false;
        intParam = fields.at(2).toInt(&portOk);
        if (!portOk) {
            qWarning() << "Port UDP non numerique ; utilisation de la valeur par defaut 5001.";
            intParam = kDefaultUdpPort;
        }
    }

    qCDebug(lcDeviceLinker) << "called with"
                            << "portType =" << (serial ? 0 : 1) << "src =" << source << "intParam =" << intParam;

    m_rxWatchdog->stop();
    if (m_setupTimer)
        m_setupTimer->stop();
    releaseTransport();

    if (serial)
        openSerial(source, intParam);
    else
        openUdp(source, intParam);
}

void DeviceLinker::openSerial(const QString &portName, int baudRate)
{
    auto *port = new QSerialPort(portName);
    port->setBaudRate(baudRate, QSerialPort::AllDirections);
    qCDebug(lcDeviceLinker) << "opening serial" << portName << "baud" << baudRate;
    if (port->open(QIODevice::ReadWrite)) {
        qCDebug(lcDeviceLinker) << "serial opened OK";
        attach(port);
        return;
    }
    qCWarning(lcDeviceLinker) << "cannot open serial:" << port->errorString();
    markDown();
    delete port;
}

void DeviceLinker::openUdp(const QString &address, int port)
{
    auto *socket = new QUdpSocket;
    qCDebug(lcDeviceLinker) << "binding UDP on *:" << port;
    if (socket->bind(QHostAddress::AnyIPv4, quint16(port),
                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        qCDebug(lcDeviceLinker) << "UDP bind OK";
        Q_EMIT udpBindStateChanged(true, QString());
        socket->connectToHost(address, quint16(port), QIODevice::ReadWrite);
        attach(socket);
        return;
    }
    const QString error = socket->errorString();
    delete socket;
    onUdpBindFailed(error, address, port);
}

void DeviceLinker::attach(QIODevice *device)
{
    if (m_device != device) {
        releaseTransport();
        m_device = device;
    }
    qCDebug(lcDeviceLinker) << "device stored in m_device ->" << m_device;

    m_comProto = new ComTalvekProtocol(m_device, this);
    qCDebug(lcDeviceLinker) << "ComTalvekProtocol instance" << static_cast<void *>(m_comProto) << "created";
    connect(m_comProto, &ComTalvekProtocol::messageReceived, this, &DeviceLinker::onMessageReceived);
    connect(m_comProto, &ComTalvekProtocol::parseError, this, &DeviceLinker::onParseError);

    if (!connected) {
        connected = true;
        Q_EMIT connectedChanged();
    }
    selectVariant(Variant::Ostrel);
    completeLink();
}

// Frees the frame layer and the device. A device whose signal is being
// handled (a receiver of the data reconnected or disconnected the link) is
// freed once control is back in the event loop.
void DeviceLinker::releaseTransport()
{
    delete m_comProto;
    m_comProto = nullptr;
    if (!m_device)
        return;
    if (m_device->isOpen())
        m_device->close();
    if (m_receiving > 0)
        m_device->deleteLater();
    else
        delete m_device;
    m_device = nullptr;
}

bool DeviceLinker::selectVariant(Variant variant)
{
    const VariantFiles &files = variant == Variant::Zephral ? kZephral : kOstrel;
    const bool loaded = m_appProto->parseProtocolFile(QString::fromLatin1(files.resource));
    m_noCodeApp = QStringList {settingsFolder() + QString::fromLatin1(files.profile)};
    qDebug().noquote() << files.detectedLine;
    qDebug() << m_noCodeApp;
    const QString product = QString::fromLatin1(files.product);
    if (deviceProduct != product) {
        deviceProduct = product;
        Q_EMIT deviceProductChanged();
    }
    return loaded;
}

// The protocol variant is settled: the link is up.
void DeviceLinker::completeLink()
{
    m_status = IComInterface::connected;
    Q_EMIT statusChanged(m_status);
    if (m_setupTimer)
        m_setupTimer->stop();
    Q_EMIT noCodeAppChanged(m_noCodeApp);
    rebuildPublicFunctions();
    qCDebug(lcDeviceLinker) << "comConnect finished: " << m_status;
}

void DeviceLinker::markDown()
{
    m_status = noCom;
    Q_EMIT statusChanged(m_status);
    if (connected) {
        connected = false;
        Q_EMIT connectedChanged();
    }
}

void DeviceLinker::comDisconnect()
{
    qCDebug(lcDeviceLinker) << "comDisconnect";
    m_rxWatchdog->stop();
    if (m_device && m_device->isOpen())
        qCDebug(lcDeviceLinker) << "Closing device";
    releaseTransport();
    m_status = noCom;
    Q_EMIT statusChanged(m_status);
    if (m_setupTimer)
        m_setupTimer->stop();
    if (!m_publicFunctions.isEmpty()) {
        m_publicFunctions = QJsonArray();
        Q_EMIT fonctionsChanged(m_publicFunctions);
    }
    qCDebug(lcDeviceLinker) << "Disconnected";
}

void DeviceLinker::abort()
{
    m_rxWatchdog->stop();
    disconnect(this, nullptr, nullptr, nullptr);
    Q_EMIT finished();
    qCDebug(lcDeviceLinker) << "Abort";
}

// ---------------------------------------------------------------------------
// Sending

void DeviceLinker::queueBloc(uchar classCode, uchar blocId)
{
    if (!m_comProto)
        return;
    const bool wasEmpty = m_pendingBlocs.isEmpty();
    m_pendingBlocs.insert(int(classCode) * 65536 + blocId, m_appProto->encodeBloc(classCode, blocId));
    if (wasEmpty) {
        const int firstBlocId = blocId;
        QTimer::singleShot(0, this, [this, firstBlocId] { flush(firstBlocId); });
    }
}

// Sends what the turn queued, in key order. A batch longer than one frame
// goes out over several frames, cut between sub-messages.
void DeviceLinker::flush(int firstBlocId)
{
    if (!m_comProto) {
        m_pendingBlocs.clear();
        return;
    }

    QList<QByteArray> messages {QByteArray()};
    for (const QByteArray &bloc : std::as_const(m_pendingBlocs)) {
        if (!messages.last().isEmpty() && messages.last().size() + bloc.size() > ComTalvekProtocol::maxPayload)
            messages.append(QByteArray());
        messages.last().append(bloc);
    }

    if (firstBlocId == 6)
        qDebug() << "message changed cam";
    for (const QByteArray &message : std::as_const(messages)) {
        const QByteArray written = m_comProto->sendMessage(message);
        qCDebug(lcDeviceLinker).noquote() << "Sending message:" << renderFrame(written);
    }
    m_pendingBlocs.clear();
    m_rxWatchdog->start(kRxTimeoutMs);
}

// ---------------------------------------------------------------------------
// Handshake and receiving

void DeviceLinker::onRxTimeout()
{
    qCWarning(lcDeviceLinker) << "RX timeout >1s -> linkWithGimbal()";
    linkWithGimbal();
}

void DeviceLinker::linkWithGimbal()
{
    qCDebug(lcDeviceLinker) << "before connexion";
    m_status = waitingForEngagment;
    Q_EMIT statusChanged(m_status);
    delete m_setupTimer;
    qCDebug(lcDeviceLinker) << "Starting connexion";
    m_setupTimer = new QTimer(this);
    connect(m_setupTimer, &QTimer::timeout, this, [this] {
        if (!m_comProto) {
            qCDebug(lcDeviceLinker) << "No valid comProto found";
            return;
        }
        sendSetupRequest();
        qCDebug(lcDeviceLinker) << "trying to connect with gimbal.........";
    });
    m_setupTimer->start(kSetupPeriodMs);
    if (m_comProto) {
        sendSetupRequest();
        qCDebug(lcDeviceLinker) << "Sending message for protocol setup";
    } else {
        qCDebug(lcDeviceLinker) << "No valid comProto found";
    }
}

void DeviceLinker::sendSetupRequest()
{
    m_comProto->sendMessage(kSetupRequest);
}

void DeviceLinker::onParseError(const QString &error)
{
    qCWarning(lcDeviceLinker) << "ComTalvekProtocol parseError:" << error;
}

void DeviceLinker::onMessageReceived(const QByteArray &payload)
{
    qCDebug(lcDeviceLinker).noquote() << "ComTalvekProtocol::messageReceived | len =" << payload.size()
                                      << "| hex =" << QString::fromLatin1(payload.toHex(' '));
    qCDebug(lcDeviceLinker) << "Status: " << m_status;

    ++m_receiving;
    const QPointer<DeviceLinker> self(this);
    if (m_status == noCom || m_status == IComInterface::connected) {
        m_rxWatchdog->stop();
        if (!payload.isEmpty() && payload.at(0) == 0x00)
            dispatchData(payload);
    } else {
        detectProtocol(payload);
    }
    if (self)
        --m_receiving;
}

void DeviceLinker::onProtocolMessage(QByteArray payload)
{
    if (payload.isEmpty() || payload.at(0) != 0x00)
        return;
    ++m_receiving;
    const QPointer<DeviceLinker> self(this);
    dispatchData(payload);
    if (self)
        --m_receiving;
}

// The first answer to the set-up request tells the variant: only the
// Zephral status bloc 0x80 makes an 18-byte message.
void DeviceLinker::detectProtocol(const QByteArray &payload)
{
    const bool zephral = payload.size() == 18 && payload.at(0) == 0x00 && uchar(payload.at(3)) == 0x80;
    const bool loaded = selectVariant(zephral ? Variant::Zephral : Variant::Ostrel);
    if (m_status == waitingForEngagment) {
        m_status = degraded;
        Q_EMIT statusChanged(m_status);
    }
    if (!loaded)
        return;
    completeLink();
}

void DeviceLinker::dispatchData(const QByteArray &payload)
{
    if (payload.size() < 2)
        return;
    // The blocs are handed to the model where they lie in the message: views,
    // not copies (the model keeps none of them).
    const QByteArray body = QByteArray::fromRawData(payload.constData() + 1, payload.size() - 1);
    const QPointer<DeviceLinker> self(this);
    qsizetype p = 0;
    while (p < body.size()) {
        const int length = uchar(body.at(p));
        if (length < 2 || p + length >= body.size())
            return;
        const uchar classCode = uchar(body.at(p + 1));
        const uchar blocId = uchar(body.at(p + 2));
        m_appProto->applyBlocPayload(classCode, blocId, QByteArray::fromRawData(body.constData() + p + 3, length - 2));

        const QStringList names = m_appProto->propertyNames(classCode, blocId, true);
        if (!names.isEmpty()) {
            QVariantList values;
            values.reserve(names.size());
            for (const QString &name : names)
                values.append(m_appProto->itemValue(classCode, blocId, name));
            Q_EMIT dataChanged(int(classCode), int(blocId), names, values);
            if (!self)
                return;
            Q_EMIT dataChanged(m_appProto->className(classCode), m_appProto->blocName(classCode, blocId), names,
                               values);
            if (!self)
                return;
        }
        p += length + 1;
    }
}

// ---------------------------------------------------------------------------
// Device operations

void *DeviceLinker::reserved()
{
    return nullptr;
}

void DeviceLinker::setValue(QString deviceName, QString catName, QString propertyName, QVariant value)
{
    if (!m_appProto->setItemValue(deviceName, catName, propertyName, value, QStringLiteral("Commands")))
        m_appProto->setItemValue(deviceName, catName, propertyName, value, QStringLiteral("Status"));

    uchar classCode = 0;
    uchar blocId = 0;
    if (m_appProto->findBloc(deviceName, catName, QStringLiteral("Commands"), &classCode, &blocId)) {
        queueBloc(classCode, blocId);
    } else if (m_appProto->findBloc(deviceName, catName, QStringLiteral("Status"), &classCode, &blocId)) {
        qWarning().noquote() << QStringLiteral(
                                    "[DeviceLinker] Bloc %1/%2 est un Status (%3,%4) — en général on NE "
                                    "l’envoie pas.")
                                    .arg(deviceName, catName, QString::number(classCode), QString::number(blocId));
    } else {
        qWarning().noquote() << QStringLiteral("[DeviceLinker] Bloc introuvable: %1/%2").arg(deviceName, catName);
    }
}

void DeviceLinker::setValue(int deviceId, int catId, QString propertyName, QVariant value)
{
    m_appProto->setItemValue(uchar(deviceId), uchar(catId), propertyName, value);
    queueBloc(uchar(deviceId), uchar(catId));
}

QVariant DeviceLinker::value(QString deviceName, QString catName, QString propertyName)
{
    uchar classCode = 0;
    uchar blocId = 0;
    if (!m_appProto->findBloc(deviceName, catName, QString(), &classCode, &blocId)) {
        QString text = QStringLiteral("[setItemValue(name)] bloc not found: %1/%2").arg(deviceName, catName);
        if (!propertyName.isEmpty())
            text += QStringLiteral(" (%1)").arg(propertyName);
        qWarning().noquote() << text;
        return {};
    }
    return m_appProto->itemValue(classCode, blocId, propertyName);
}

IComInterface::DeviceType DeviceLinker::deviceType()
{
    return videoprocessing;
}

IComInterface::ComStatus DeviceLinker::status()
{
    return m_status;
}

QStringList DeviceLinker::noCodeApp()
{
    return m_noCodeApp;
}

QJsonArray DeviceLinker::fonctions()
{
    return m_publicFunctions;
}

void DeviceLinker::rebuildPublicFunctions()
{
    QJsonArray functions;
    for (const QString &path : std::as_const(m_noCodeApp)) {
        const QJsonArray refs = readRefArray(path);
        for (const QJsonValue &ref : refs)
            functions.append(ref);
    }
    if (functions == m_publicFunctions)
        return;
    m_publicFunctions = functions;
    Q_EMIT fonctionsChanged(m_publicFunctions);
    qCDebug(lcDeviceLinker) << "[no‑code] m_publicFunctions updated, count =" << m_publicFunctions.size();
}

QString DeviceLinker::getAllDeviceInfoAsJson()
{
    QJsonObject root;
    const QMap<quint16, BlocDescription> blocs = m_appProto->blocs();
    for (const BlocDescription &bloc : blocs) {
        const QString classKey = QStringLiteral("device_%1").arg(int(bloc.classCode));
        QJsonObject classObject = root.value(classKey).toObject();
        classObject.insert(QStringLiteral("id"), int(bloc.classCode));

        QJsonArray items;
        for (const ItemDescription &item : bloc.items)
            items.append(itemObject(item));
        classObject.insert(bloc.name, QJsonObject {
                                          {QStringLiteral("id"), int(bloc.id)},
                                          {QStringLiteral("blocDescription"), bloc.description},
                                          {QStringLiteral("propertyNames"), items},
                                      });
        root.insert(classKey, classObject);
    }
    const QString text = QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    qCDebug(lcDeviceLinker).noquote() << "getAllDeviceInfoAsJson() renvoie:\n" << text;
    return text;
}

// ---------------------------------------------------------------------------
// Busy UDP port

void DeviceLinker::reportBindFailure(int port, const QString &reason)
{
    if (port >= 1 && port <= 65535)
        Q_EMIT udpBindStateChanged(false, QObject::tr("Port UDP %1: %2").arg(QString::number(port), reason));
    else
        Q_EMIT udpBindStateChanged(false, reason);
}

void DeviceLinker::onUdpBindFailed(const QString &socketError, const QString &address, int port)
{
    qCWarning(lcDeviceLinker) << "UDP bind failed:" << socketError;
    const QString reason = socketError.isEmpty() ? QObject::tr("Impossible de lier le port UDP.") : socketError;
    if (port < 1 || port > 65535) {
        reportBindFailure(port, reason);
        markDown();
        return;
    }

    const QList<PortOwner> owners = UdpPortRelease::udpPortOwners(quint16(port));
    if (owners.isEmpty()) {
        qCWarning(lcDeviceLinker) << "UDP port" << port << "owner not found";
        reportBindFailure(port, reason);
        markDown();
        return;
    }

    const auto nameOf = [](const PortOwner &owner) {
        return owner.name.isEmpty() ? QStringLiteral("<unknown>") : owner.name;
    };
    PortQuestion question;
    question.port = quint16(port);
    question.address = address;
    for (const PortOwner &owner : owners) {
        qCWarning(lcDeviceLinker) << "UDP port" << port << "used by pid" << owner.pid << "name" << nameOf(owner);
        if (!UdpPortRelease::isProtectedPid(owner.pid))
            question.owners.append(owner);
    }
    if (question.owners.isEmpty()) {
        reportBindFailure(port, reason);
        markDown();
        return;
    }

    QStringList lines;
    for (const PortOwner &owner : std::as_const(question.owners))
        lines.append(QStringLiteral("PID %1 - %2").arg(QString::number(owner.pid), nameOf(owner)));
    StyledMessageBox::Request request;
    request.icon = QMessageBox::Question;
    request.title = QCoreApplication::translate("DeviceLinker", "Port UDP utilise");
    request.text = QCoreApplication::translate(
                       "DeviceLinker",
                       "Le port UDP %1 est deja utilise par:\n%2\n\nVoulez-vous fermer ce(s) processus et reessayer ?")
                       .arg(QString::number(port), lines.join(QLatin1Char('\n')));
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    const QPointer<DeviceLinker> linker(this);
    StyledMessageBox::open(request, [linker, question](int result) {
        if (linker)
            linker->onPortQuestionAnswered(question, result);
    });
}

void DeviceLinker::onPortQuestionAnswered(const PortQuestion &question, int result)
{
    if (result != QMessageBox::Yes) {
        Q_EMIT userDeclinedPortRelease();
        Q_EMIT udpBindStateChanged(false, QObject::tr("Fermeture des processus refusée."));
        markDown();
        return;
    }
    bool killFailed = false;
    for (const PortOwner &owner : question.owners) {
        if (!UdpPortRelease::killPid(owner.pid, question.port)) {
            qCWarning(lcDeviceLinker) << "Failed to kill pid" << owner.pid;
            killFailed = true;
        }
    }
    QTimer::singleShot(kRebindDelayMs, this, [this, question, killFailed] { bindAgain(question, killFailed); });
}

void DeviceLinker::bindAgain(const PortQuestion &question, bool killFailed)
{
    if (question.port < 1) {
        markDown();
        return;
    }
    auto *socket = new QUdpSocket;
    if (socket->bind(QHostAddress::AnyIPv4, question.port,
                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        Q_EMIT udpBindStateChanged(true, QString());
        socket->connectToHost(question.address, question.port, QIODevice::ReadWrite);
        attach(socket);
        return;
    }
    delete socket;
    const QString text =
        killFailed
            ? QObject::tr("Impossible de fermer tous les processus. Le port UDP %1 reste occupe.").arg(question.port)
            : QObject::tr("Le port UDP %1 reste occupe.").arg(question.port);
    Q_EMIT udpBindStateChanged(false, text);
    StyledMessageBox::Request request;
    request.icon = QMessageBox::Warning;
    request.title = QObject::tr("Port UDP utilise");
    request.text = text;
    request.buttons = QMessageBox::Ok;
    StyledMessageBox::open(request);
    markDown();
}
