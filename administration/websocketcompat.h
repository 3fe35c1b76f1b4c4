#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QWebSocket>

// Connects the socket's error notification to SLOT: QWebSocket names it
// errorOccurred from Qt 6.5 on and error before, and the old name is
// deprecated in the new versions.
template<typename Receiver, typename Slot>
QMetaObject::Connection connectWebSocketError(QWebSocket *socket, const Receiver *receiver, Slot slot)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QObject::connect(socket, &QWebSocket::errorOccurred, receiver, slot);
#else
    return QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), receiver, slot);
#endif
}
