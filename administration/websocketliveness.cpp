/*
 * Restarts one silence clock at connection and at each pong or incoming frame, while a timer that
 * runs only between connected and disconnected compares that clock with the limit.
 */
#include "websocketliveness.h"

#include <QWebSocket>

WebSocketLiveness::WebSocketLiveness(QWebSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_ping.setInterval(pingEveryMs);
    connect(&m_ping, &QTimer::timeout, this, &WebSocketLiveness::check);
    connect(socket, &QWebSocket::connected, this, [this] {
        heard();
        m_ping.start();
    });
    connect(socket, &QWebSocket::disconnected, &m_ping, &QTimer::stop);
    connect(socket, &QWebSocket::pong, this, &WebSocketLiveness::heard);
    connect(socket, &QWebSocket::textFrameReceived, this, &WebSocketLiveness::heard);
    connect(socket, &QWebSocket::binaryFrameReceived, this, &WebSocketLiveness::heard);
}

void WebSocketLiveness::heard()
{
    m_lastHeard.start();
}

void WebSocketLiveness::check()
{
    // Silence is only noticed on a tick, so the abort comes roughly 15 to 20 seconds after the
    // last sign of life.
    if (m_lastHeard.elapsed() >= silenceLimitMs) {
        m_ping.stop();
        m_socket->abort();
        return;
    }
    m_socket->ping();
}
