#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QUdpSocket;

// Finds the network interface on which a multicast video stream arrives: it
// binds the stream's port, joins the group on one candidate interface after
// the other and reports the first one on which a datagram comes in, with that
// interface's IPv4 address (for the decoder's "localaddr"). Every location
// that is not a numeric multicast group with a port is refused at once.
class StreamInterfaceResolver : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        QString url;
        QHostAddress group;
        quint16 port = 0;
        QNetworkInterface iface;
        QHostAddress localAddress;
    };

    explicit StreamInterfaceResolver(QObject *parent = nullptr);
    ~StreamInterfaceResolver() override;

    // Starts a resolution; exactly one of the callbacks is called for it,
    // none when the resolver goes or resolve() is called again first. Errors
    // found before any interface is joined are reported inside this call.
    void resolve(const QString &url, std::function<void(const StreamInterfaceResolver::Result &)> onResolved,
                 std::function<void(const QString &)> onError, int perInterfaceTimeoutMs, int overallTimeoutMs);

    // The interface's first routable IPv4 address, else its first link-local
    // one, else a null address.
    static QHostAddress ipv4AddressOf(const QNetworkInterface &iface);

private Q_SLOTS:
    void onReadyRead();
    void onPerInterfaceTimeout();
    void onOverallTimeout();

private:
    void tryNextInterface();
    void fail(const QString &message);
    void reset();

    QString m_url;
    QHostAddress m_group;
    quint16 m_port = 0;
    std::function<void(const StreamInterfaceResolver::Result &)> m_onResolved;
    std::function<void(const QString &)> m_onError;
    QUdpSocket *m_socket = nullptr;
    QList<QNetworkInterface> m_candidates;
    int m_nextIndex = 0;
    QNetworkInterface m_current;
    QTimer m_perInterfaceTimer;
    QTimer m_overallTimer;
    int m_perInterfaceTimeoutMs = 500;
    bool m_active = false;
};
