#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWebSocket;

// Keeps watch over an open WebSocket whose peer may vanish without a word (a
// board switched off, a cable pulled): the connection then stays open for
// ever as far as the socket knows. While connected the peer is pinged; once
// it has answered nothing (no pong, no message) for the silence limit, the
// socket is aborted, which its owner hears as a disconnection.
class WebSocketLiveness : public QObject
{
    Q_OBJECT

public:
    static constexpr int pingEveryMs = 5000;
    static constexpr int silenceLimitMs = 15000;

    explicit WebSocketLiveness(QWebSocket *socket, QObject *parent = nullptr);

private:
    void heard();
    void check();

    QWebSocket *m_socket;
    QTimer m_ping;
    QElapsedTimer m_lastHeard;
};
