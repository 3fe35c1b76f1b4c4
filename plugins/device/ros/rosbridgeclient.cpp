/*
 * Drives one WebSocket and a table of waiting callbacks. A service call gets an id, stores its
 * callback under it and goes out as JSON; the response with that id takes the callback out and
 * runs it. The typed calls below are thin wrappers that build the arguments and unpack the
 * response. Connection upkeep hangs on m_reconnectTarget: open() sets it, close() clears it, and
 * the socket's failure slots start the timer only while it is valid.
 */
#include "rosbridgeclient.h"

#include <administration/websocketcompat.h>

#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcRosBridge, "ros.bridge")

namespace {

// The waits between failed attempts run 500, 1000, 2000, 4000 and then 5000 ms, since doubling
// 4000 is cut to the limit. A successful connection starts the row again at 500.
constexpr int firstReconnectDelayMs = 500;
constexpr int longestReconnectDelayMs = 5000;

// No rosbridge response the ground station asks for comes near this size; a
// larger message closes the connection (which then reconnects) instead of
// growing the process's memory without bound.
constexpr quint64 largestIncomingMessage = 32 * 1024 * 1024;

const QString callServiceOp = QStringLiteral("call_service");
const QString serviceResponseOp = QStringLiteral("service_response");

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonArray namesArray(const QList<QString> &names)
{
    QJsonArray array;
    for (const QString &name : names)
        array.append(name);
    return array;
}

// Elements that are not strings are dropped, so the list can be shorter than the array and
// positions need not correspond.
QList<QString> strings(const QJsonArray &array)
{
    QList<QString> list;
    for (const QJsonValue &value : array) {
        if (value.isString())
            list.append(value.toString());
    }
    return list;
}

bool isWebSocketUrl(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("ws") || url.scheme() == QLatin1String("wss"));
}

} // namespace

RosBridgeClient::RosBridgeClient(QObject *parent)
    : QObject(parent)
    , m_socket(QString(), QWebSocketProtocol::VersionLatest, this)
    , m_nextReconnectDelayMs(firstReconnectDelayMs)
{
    m_socket.setMaxAllowedIncomingMessageSize(largestIncomingMessage);
    connect(&m_socket, &QWebSocket::connected, this, &RosBridgeClient::onSocketConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &RosBridgeClient::onSocketDisconnected);
    connectWebSocketError(&m_socket, this, &RosBridgeClient::onSocketError);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &RosBridgeClient::onTextMessage);
    m_reconnectTimer.setSingleShot(true);
    // The delays are part of the back-off's contract: a coarse timer could
    // fire them up to 5 % early.
    m_reconnectTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &RosBridgeClient::attemptReconnect);
}

RosBridgeClient::~RosBridgeClient()
{
    // The socket closes as it is destroyed: that must not reach the slots of
    // a client half torn down, nor any pending callback.
    m_socket.disconnect(this);
}

// The text must be an IP address or a plain host name as a whole. "board:80" or "board/x" is
// neither, because the colon and the slash are not allowed in a name, so the result is an invalid
// URL; so is that of an empty text.
QUrl RosBridgeClient::urlForBoard(const QString &boardAddress)
{
    static const QRegularExpression hostName(QStringLiteral(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    const QString address = boardAddress.trimmed();
    QHostAddress ip;
    if (!ip.setAddress(address) && !hostName.match(address).hasMatch())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    // A failed setAddress() leaves the QHostAddress null, which is how a host name is told from an
    // IP address here.
    url.setHost(ip.isNull() ? address : ip.toString());
    url.setPort(boardPort);
    return url;
}

// Setting the same path again does not read the file again; after an edit to the file,
// loadFilterConfig() has to be called directly.
void RosBridgeClient::setFilterConfigFile(const QString &path)
{
    if (path == m_filterConfigFile)
        return;
    m_filterConfigFile = path;
    Q_EMIT filterConfigFileChanged();
    loadFilterConfig();
}

// A changed URL opens the connection at once. The same URL does nothing, even after close():
// open() is the way to connect again.
void RosBridgeClient::setRosUrl(const QUrl &url)
{
    if (url == m_rosUrl)
        return;
    m_rosUrl = url;
    Q_EMIT rosUrlChanged();
    open();
}

void RosBridgeClient::loadFilterConfig()
{
    m_filter.load(m_filterConfigFile);
}

// Connected or on the way there. A closing socket does not count as busy, so a new connection may
// be started from that state.
bool RosBridgeClient::socketBusy() const
{
    const QAbstractSocket::SocketState state = m_socket.state();
    return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::ConnectingState
           || state == QAbstractSocket::HostLookupState;
}

void RosBridgeClient::open()
{
    // Only a WebSocket URL with a host is a server: anything else would have
    // the socket reach for whatever the text happens to name.
    if (!isWebSocketUrl(m_rosUrl))
        return;
    // Set before the early return below, so that a connection already up or being made to this URL
    // is also restored if it drops.
    m_reconnectTarget = m_rosUrl;
    if (socketBusy() && m_socket.requestUrl() == m_rosUrl)
        return;
    // An explicit open replaces a waiting retry and starts the back-off afresh, so a new server
    // does not inherit the long delay of the last one.
    m_reconnectTimer.stop();
    m_nextReconnectDelayMs = firstReconnectDelayMs;
    m_socket.open(m_rosUrl);
}

// The target is cleared before the socket closes: the disconnected slot asks for a reconnect, and
// a target still set would bring the connection straight back.
void RosBridgeClient::close()
{
    m_reconnectTimer.stop();
    m_reconnectTarget.clear();
    m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}

// The callback may never run: it is dropped without a call if the socket is not connected now or
// disconnects before the response. Callers must not rely on it for clean-up.
void RosBridgeClient::callService(const QString &service, const QJsonObject &args, ServiceCallback callback)
{
    const QString id = QString::number(++m_requestCounter);
    // Stored before sending, because sendObject() takes the entry out again when the socket is not
    // connected. Without a callback nothing is stored, and the response is ignored.
    if (callback)
        m_pending.insert(id, std::move(callback));
    const QJsonObject request {{QStringLiteral("op"), callServiceOp},
                               {QStringLiteral("id"), id},
                               {QStringLiteral("service"), service},
                               {QStringLiteral("args"), args}};
    qCDebug(lcRosBridge).noquote() << "\n[RosBridgeClient] callService"
                                   << "\n  id      :" << id << "\n  service :" << service
                                   << "\n  args    :" << QString::fromUtf8(compact(args))
                                   << "\n  wsState :" << m_socket.state()
                                   << "\n  url     :" << m_socket.requestUrl().toString();
    sendObject(request, id);
}

void RosBridgeClient::sendObject(const QJsonObject &object, const QString &id)
{
    const QString text = QString::fromUtf8(compact(object));
    qCDebug(lcRosBridge).noquote() << QStringLiteral("[RosBridge] \u2192") + text;
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        qCWarning(lcRosBridge).noquote() << "[RosBridge] not connected, state=" << m_socket.state()
                                         << "url=" << m_socket.requestUrl().toString();
        // The socket drops what it is given while not connected: that
        // request can never be answered, so its callback is let go now
        // rather than held for the client's whole life.
        m_pending.remove(id);
    }
    m_socket.sendTextMessage(text);
}

// Text that is not a JSON object, and messages other than service responses, are ignored. A
// response without a boolean result counts as failed.
void RosBridgeClient::onTextMessage(const QString &payload)
{
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject message = document.object();
    if (message.value(QStringLiteral("op")).toString() != serviceResponseOp)
        return;
    const QString id = message.value(QStringLiteral("id")).toString();
    const bool ok = message.value(QStringLiteral("result")).toBool(false);
    // Taken out before it runs: it may send further requests, or answer
    // twice, and is still called only once.
    ServiceCallback callback = m_pending.take(id);
    // An id that is unknown or already answered yields an empty callback, which must not be
    // called.
    if (callback)
        callback(message.value(QStringLiteral("values")).toObject(), ok);
}

void RosBridgeClient::onSocketConnected()
{
    // State and back-off are settled before the signal, so a slot on connected() sees
    // isConnected() true and can call services at once.
    m_connected = true;
    m_reconnectTimer.stop();
    m_nextReconnectDelayMs = firstReconnectDelayMs;
    Q_EMIT connected();
}

void RosBridgeClient::onSocketDisconnected()
{
    m_connected = false;
    // A rosbridge server answers a request only on the connection that
    // carried it: whatever was still waiting can no longer be answered.
    m_pending.clear();
    Q_EMIT closed();
    scheduleReconnect();
}

// One failure can raise both an error and a disconnect. Both ask for a reconnect, and
// scheduleReconnect() lets only the first start the timer.
void RosBridgeClient::onSocketError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    Q_EMIT errorOccurred(m_socket.errorString());
    scheduleReconnect();
}

// Does nothing after close(), while a retry is already waiting, or while the socket is connected
// or connecting. Without the timer test, the second report of one failure would restart the wait
// and double the delay twice.
void RosBridgeClient::scheduleReconnect()
{
    if (!m_reconnectTarget.isValid() || m_reconnectTimer.isActive() || socketBusy())
        return;
    m_reconnectTimer.start(m_nextReconnectDelayMs);
    m_nextReconnectDelayMs = qMin(m_nextReconnectDelayMs * 2, longestReconnectDelayMs);
}

// Checks again because the state may have changed during the wait. It opens the socket directly,
// not through open(), which would reset the delay to 500 ms on each try and so defeat the
// back-off.
void RosBridgeClient::attemptReconnect()
{
    if (!m_reconnectTarget.isValid() || socketBusy())
        return;
    m_socket.open(m_reconnectTarget);
}

// The filter is applied when the response arrives, so rules loaded in the meantime count. On
// failure the callback gets an empty list with ok false, which tells it from a computer without
// visible nodes.
void RosBridgeClient::listNodes(NodesCallback callback)
{
    callService(QStringLiteral("/rosapi/nodes"), QJsonObject(),
                [this, callback = std::move(callback)](const QJsonObject &values, bool ok) {
                    if (!callback)
                        return;
                    QList<QString> nodes;
                    if (ok) {
                        for (const QString &node : strings(values.value(QStringLiteral("nodes")).toArray())) {
                            if (!isNodeHidden(node))
                                nodes.append(node);
                        }
                    }
                    callback(nodes, ok);
                });
}

void RosBridgeClient::listNodeParameters(const QString &node, NamesCallback callback)
{
    callService(node + QStringLiteral("/list_parameters"), QJsonObject(),
                [callback = std::move(callback)](const QJsonObject &values, bool ok) {
                    if (!callback)
                        return;
                    // The names sit one level deeper than in the other parameter services, in a
                    // "result" object inside the values, so callArrayService() does not fit here.
                    const QJsonObject result = values.value(QStringLiteral("result")).toObject();
                    callback(ok ? strings(result.value(QStringLiteral("names")).toArray()) : QList<QString>(), ok);
                });
}

// Shared by the calls whose response holds one array directly under KEY. A failed call gives an
// empty array with ok false; a missing key gives an empty array with ok as received.
void RosBridgeClient::callArrayService(const QString &service, const QJsonObject &args, const QString &key,
                                       ArrayCallback callback)
{
    callService(service, args, [key, callback = std::move(callback)](const QJsonObject &values, bool ok) {
        if (callback)
            callback(ok ? values.value(key).toArray() : QJsonArray(), ok);
    });
}

void RosBridgeClient::getNodeParameters(const QString &node, const QList<QString> &names, ArrayCallback callback)
{
    callArrayService(node + QStringLiteral("/get_parameters"), {{QStringLiteral("names"), namesArray(names)}},
                     QStringLiteral("values"), std::move(callback));
}

void RosBridgeClient::describeNodeParameters(const QString &node, const QList<QString> &names, ArrayCallback callback)
{
    callArrayService(node + QStringLiteral("/describe_parameters"), {{QStringLiteral("names"), namesArray(names)}},
                     QStringLiteral("descriptors"), std::move(callback));
}

// PARAMETERS is sent as given, so the caller builds the elements in the form the service expects.
void RosBridgeClient::setNodeParameters(const QString &node, const QJsonArray &parameters, ArrayCallback callback)
{
    callArrayService(node + QStringLiteral("/set_parameters"), {{QStringLiteral("parameters"), parameters}},
                     QStringLiteral("results"), std::move(callback));
}
