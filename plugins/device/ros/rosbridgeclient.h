#pragma once

#include "rosnodefilter.h"

#include <QAbstractSocket>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <functional>

// Calls ROS services of the onboard computer through its rosbridge server
// (JSON text frames over a WebSocket), matching each response to its request
// by a numbered id, and keeps the connection up with a doubling reconnect
// delay. Subscribes, advertises and publishes nothing, and has no request
// time-out: an owner that needs one arms its own timer.
class RosBridgeClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString filterConfigFile READ filterConfigFile WRITE setFilterConfigFile NOTIFY filterConfigFileChanged)
    Q_PROPERTY(QUrl rosUrl READ rosUrl WRITE setRosUrl NOTIFY rosUrlChanged)

public:
    using ServiceCallback = std::function<void(const QJsonObject &values, bool ok)>;
    using NodesCallback = std::function<void(const QList<QString> &nodes, bool ok)>;
    using NamesCallback = std::function<void(const QList<QString> &names, bool ok)>;
    using ArrayCallback = std::function<void(const QJsonArray &items, bool ok)>;

    // The port of the onboard computer's rosbridge server.
    static constexpr int boardPort = 5010;

    explicit RosBridgeClient(QObject *parent = nullptr);
    ~RosBridgeClient() override;

    // The server URL of the board at BOARDADDRESS (an IPv4 or IPv6 address or
    // a host name), or an invalid URL when the text is anything else: the
    // address comes from the device list and must not be able to pick
    // another port, path or scheme.
    static QUrl urlForBoard(const QString &boardAddress);

    QString filterConfigFile() const { return m_filterConfigFile; }
    void setFilterConfigFile(const QString &path);
    QUrl rosUrl() const { return m_rosUrl; }
    void setRosUrl(const QUrl &url);

    virtual void loadFilterConfig();
    virtual void open();
    void close();
    bool isConnected() const { return m_connected; }

    // Sends one "call_service" request; CALLBACK, when given, is called at
    // most once with the response's values and result flag.
    void callService(const QString &service, const QJsonObject &args, ServiceCallback callback);

    // The rosapi node list, without the nodes the filter hides.
    void listNodes(NodesCallback callback);
    // The ROS 2 parameter services of NODE (its full name).
    void listNodeParameters(const QString &node, NamesCallback callback);
    void getNodeParameters(const QString &node, const QList<QString> &names, ArrayCallback callback);
    void describeNodeParameters(const QString &node, const QList<QString> &names, ArrayCallback callback);
    void setNodeParameters(const QString &node, const QJsonArray &parameters, ArrayCallback callback);

    bool isNodeHidden(const QString &node) const { return m_filter.isNodeHidden(node); }
    bool isParamExcluded(const QString &node, const QString &param) const
    {
        return m_filter.isParamExcluded(node, param);
    }
    static bool matchesPattern(const QString &name, const QString &pattern)
    {
        return RosNodeFilter::matchesPattern(name, pattern);
    }

Q_SIGNALS:
    void connected();
    void closed();
    void errorOccurred(const QString &reason);
    void filterConfigFileChanged();
    void rosUrlChanged();

private Q_SLOTS:
    void onSocketConnected();
    void onSocketDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void onTextMessage(const QString &payload);

private:
    void callArrayService(const QString &service, const QJsonObject &args, const QString &key, ArrayCallback callback);
    void sendObject(const QJsonObject &object, const QString &id);
    bool socketBusy() const;
    void scheduleReconnect();
    void attemptReconnect();

    QString m_filterConfigFile;
    QUrl m_rosUrl;
    QWebSocket m_socket;
    bool m_connected = false;
    quint64 m_requestCounter = 0;
    QUrl m_reconnectTarget;
    QTimer m_reconnectTimer;
    int m_nextReconnectDelayMs;
    QHash<QString, ServiceCallback> m_pending;
    RosNodeFilter m_filter;
};
