#include "devicelinker.h"
#include "busyportrelease.h"
#include "deviceinfoexport.h"
#include "framelog.h"
#include "linklog.h"
#include "linkprofiles.h"
#include "serialreconnector.h"
#include "udppeerdevice.h"

#include <device/protocol/apptalvekprotocol.h>
#include <device/protocol/comtalvekprotocol.h>

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kRxTimeoutMs = 1000;
constexpr int kSetupPeriodMs = 200;
constexpr int kDefaultUdpPort = 5001;

const char kKandrelFile[] = ":/protocols/Ressources/protocols/KandrelV2.json";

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

    m_serialReconnector = new SerialReconnector(this);
    connect(m_serialReconnector, &SerialReconnector::lost, this, &DeviceLinker::onSerialLost);
    connect(m_serialReconnector, &SerialReconnector::reopened, this, &DeviceLinker::attachSerial);
}

DeviceLinker::~DeviceLinker()
{
    m_serialReconnector->stop();
    // Writes made just before (the action engine's close tasks among them)
    // leave before the transport closes.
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
    m_serialReconnector->stop();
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
        attachSerial(port);
        return;
    }
    qCWarning(lcDeviceLinker) << "cannot open serial:" << port->errorString();
    markDown();
    delete port;
}

void DeviceLinker::openUdp(const QString &address, int port)
{
    qCDebug(lcDeviceLinker) << "binding UDP on *:" << port;
    QString error;
    if (UdpPeerDevice *device = UdpPeerDevice::bindTo(address, quint16(port), &error)) {
        qCDebug(lcDeviceLinker) << "UDP bind OK";
        Q_EMIT udpBindStateChanged(true, QString());
        attach(device);
        return;
    }
    onUdpBindFailed(error, address, port);
}

void DeviceLinker::attach(QIODevice *device)
{
    if (m_device != device) {
        releaseTransport();
        m_device = device;
    }
    qCDebug(lcDeviceLinker) << "device stored in m_device ->" << m_device;

    // The silence is measured anew on each link.
    m_lastMessage.invalidate();
    m_longestSilenceMs = 0;
    m_comProto = new ComTalvekProtocol(m_device, this);
    qCDebug(lcDeviceLinker) << "ComTalvekProtocol instance" << static_cast<void *>(m_comProto) << "created";
    connect(m_comProto, &ComTalvekProtocol::messageReceived, this, &DeviceLinker::onMessageReceived);
    connect(m_comProto, &ComTalvekProtocol::parseError, this, &DeviceLinker::onParseError);

    if (!connected) {
        connected = true;
        Q_EMIT connectedChanged();
    }
    // The variant last identified stands until the payload answers: a link
    // opened again keeps its model and its profiles.
    selectVariant(m_variant.current());
    completeLink();
    // A payload that streams its status never lets the receive watchdog run
    // out: it is asked what it is right away.
    linkWithGimbal();
}

void DeviceLinker::attachSerial(QSerialPort *port)
{
    attach(port);
    m_serialReconnector->watch(port);
}

// The serial device went away: the port is closed, which ends its flood of
// errors, and the link is down until the reconnector finds the device again.
void DeviceLinker::onSerialLost(const QString &error)
{
    qCWarning(lcDeviceLinker) << "serial link lost:" << error;
    const QPointer<DeviceLinker> self(this);
    ++m_receiving;
    m_rxWatchdog->stop();
    if (m_setupTimer)
        m_setupTimer->stop();
    releaseTransport();
    markDown();
    if (self)
        --m_receiving;
}

// Frees the frame layer and the device. A device whose signal is being
// handled (a receiver of the data reconnected or disconnected the link) is
// freed once control is back in the event loop.
void DeviceLinker::releaseTransport()
{
    if (m_comProto && !m_pendingBlocs.isEmpty())
        sendPendingBlocs();
    delete m_comProto;
    m_comProto = nullptr;
    if (!m_device)
        return;
    // What a serial port still holds is handed to the system before it closes.
    if (auto *port = qobject_cast<QSerialPort *>(m_device); port && port->isOpen())
        port->flush();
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
    const PayloadVariant::Files &files = PayloadVariant::files(variant);
    const bool loaded = m_variant.select(variant, *m_appProto);
    const QString profile = settingsFolder() + QString::fromLatin1(files.profile);
    LinkProfiles::installIfAbsent(QString::fromLatin1(files.shippedProfile), profile);
    m_noCodeApp = QStringList {profile};
    qDebug().noquote() << files.detectedLine;
    qDebug() << m_noCodeApp;
    const QString product = QString::fromLatin1(files.product);
    if (deviceProduct != product) {
        deviceProduct = product;
        Q_EMIT deviceProductChanged();
    }
    return loaded;
}

// The protocol variant is settled: the link is up. The profiles are announced
// again only when another description was read: a payload found to be the
// same product keeps the rules the engine runs for it (no second start-up).
void DeviceLinker::completeLink()
{
    m_status = IComInterface::connected;
    Q_EMIT statusChanged(m_status);
    if (m_setupTimer)
        m_setupTimer->stop();
    if (m_variant.takeReloaded())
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
    m_serialReconnector->stop();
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

// Every receiver of the link's signals is cut, except those of destroyed:
// the action engine and the device-value registry let go of the link through
// it, and a link aborted now and deleted later must still tell them.
void DeviceLinker::abort()
{
    m_rxWatchdog->stop();
    const QMetaObject *meta = metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        if (signal.methodType() == QMetaMethod::Signal && signal.name() != "destroyed")
            disconnect(this, signal, nullptr, QMetaMethod());
    }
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
        QMetaObject::invokeMethod(
            this, [this, firstBlocId] { flush(firstBlocId); }, Qt::QueuedConnection);
    }
}

void DeviceLinker::flush(int firstBlocId)
{
    if (!m_comProto) {
        m_pendingBlocs.clear();
        return;
    }
    // Already sent: the transport closed in between, or was replaced.
    if (m_pendingBlocs.isEmpty())
        return;
    if (firstBlocId == 6)
        qDebug() << "message changed cam";
    sendPendingBlocs();
    m_rxWatchdog->start(kRxTimeoutMs);
}

// Sends what was queued, in key order. A batch longer than one frame goes out
// over several frames, cut between sub-messages. A frame the transport did not
// take is reported as such, never as sent.
void DeviceLinker::sendPendingBlocs()
{
    QList<QByteArray> messages {QByteArray()};
    for (const QByteArray &bloc : std::as_const(m_pendingBlocs)) {
        if (!messages.last().isEmpty() && messages.last().size() + bloc.size() > ComTalvekProtocol::maxPayload)
            messages.append(QByteArray());
        messages.last().append(bloc);
    }

    m_pendingBlocs.clear();
    for (const QByteArray &message : std::as_const(messages)) {
        const QByteArray written = m_comProto->sendMessage(message);
        if (written.isEmpty())
            qCWarning(lcDeviceLinker).noquote() << "Sending message failed, not sent:" << message.toHex(' ');
        else
            qCDebug(lcDeviceLinker).noquote() << "Sending message:" << FrameLog::render(written);
    }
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
    if (m_lastMessage.isValid())
        m_longestSilenceMs = std::max(m_longestSilenceMs, m_lastMessage.elapsed());
    m_lastMessage.start();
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

// The answer to the set-up request tells the variant. Anything else that
// arrives meanwhile (status the payload streams on its own) shows that the
// payload is there, but could name the wrong product: the link waits for the
// answer.
void DeviceLinker::detectProtocol(const QByteArray &payload)
{
    const std::optional<Variant> answer = PayloadVariant::fromSetupAnswer(payload);
    bool loaded = false;
    if (answer) {
        const Variant before = m_variant.current();
        loaded = selectVariant(*answer);
        m_variant.identified(*answer != before);
    }
    if (m_status == waitingForEngagment) {
        m_status = degraded;
        Q_EMIT statusChanged(m_status);
    }
    if (loaded)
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
        // Another product at the payload's address: its blocs would be read
        // with the wrong layout and reported under the wrong names.
        if (m_status == IComInterface::connected && m_variant.misfits(*m_appProto, classCode, blocId, length)) {
            qWarning().noquote() << QStringLiteral(
                                        "[DeviceLinker] bloc %1/%2 does not fit the %3 description: "
                                        "identifying the payload again")
                                        .arg(classCode)
                                        .arg(blocId)
                                        .arg(deviceProduct);
            linkWithGimbal();
            return;
        }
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
        const QJsonArray refs = LinkProfiles::readRefArray(path);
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
    const QString text = DeviceInfoExport::toJson(m_appProto->blocs());
    qCDebug(lcDeviceLinker).noquote() << "getAllDeviceInfoAsJson() renvoie:\n" << text;
    return text;
}

// ---------------------------------------------------------------------------
// Busy UDP port

void DeviceLinker::onUdpBindFailed(const QString &socketError, const QString &address, int port)
{
    auto *release = new BusyPortRelease(address, port, this);
    connect(release, &BusyPortRelease::bindStateChanged, this, &DeviceLinker::udpBindStateChanged);
    connect(release, &BusyPortRelease::declined, this, &DeviceLinker::userDeclinedPortRelease);
    connect(release, &BusyPortRelease::givenUp, this, &DeviceLinker::markDown);
    connect(release, &BusyPortRelease::bound, this, &DeviceLinker::attach);
    release->start(socketError);
}
