#include "waitingdatagrams.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {

// Room for any datagram, for the read made when none seems to wait.
constexpr qint64 largestDatagramBytes = 65536;

} // namespace

void WaitingDatagrams::take(QUdpSocket *socket, int maxCount, qint64 maxBytes,
                            const std::function<bool(const QNetworkDatagram &)> &take)
{
    for (int taken = 0; taken < maxCount; ++taken) {
        if (taken > 0 && !socket->hasPendingDatagrams())
            return;
        qint64 room = maxBytes >= 0 ? maxBytes : socket->pendingDatagramSize();
        if (room < 0)
            room = largestDatagramBytes;
        const QNetworkDatagram datagram = socket->receiveDatagram(room);
        // Nothing was there after all: the read has told the socket so.
        if (!datagram.isValid())
            return;
        if (!take(datagram))
            return;
    }
}
