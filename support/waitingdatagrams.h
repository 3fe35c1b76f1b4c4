#pragma once

#include <QtGlobal>

#include <functional>

QT_BEGIN_NAMESPACE
class QNetworkDatagram;
class QUdpSocket;
QT_END_NAMESPACE

// One turn's share of the datagrams waiting on a UDP socket, for a readyRead
// handler.
//
// Qt's UDP socket tells of a readable socket once, then waits to be read
// before it tells again. A datagram that the kernel drops only as it is read
// (its checksum is wrong, or it was put together from two other datagrams'
// fragments under a flood) leaves the socket readable when it tells, and
// empty when asked whether a datagram waits: a handler that reads only while
// one waits then never reads, and the socket, still waiting to be read,
// never tells of another datagram. The turn therefore always reads once.
namespace WaitingDatagrams {

// Reads up to MAXCOUNT datagrams, each into at most MAXBYTES (-1: its own
// size), and hands every one read to TAKE, which answers whether the turn
// goes on. The turn also ends once nothing waits.
void take(QUdpSocket *socket, int maxCount, qint64 maxBytes, const std::function<bool(const QNetworkDatagram &)> &take);

} // namespace WaitingDatagrams
