#pragma once

#include <QString>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QNetworkReply;
QT_END_NAMESPACE

// Holds a network reply to a size and a time, whatever its peer does. A
// transfer time-out alone ends only a silent peer: one that sends a byte now
// and then, or sends without end, would keep the reply and its memory for
// good. Each caller names the limits of what it asks for, in its own room's
// constants.
namespace ReplyLimits {

// Aborts REPLY as soon as its body is announced or found larger than
// MAXBYTES, or when it has not finished DEADLINEMS after this call. A limit
// of 0 is no limit. The body's size is what the reply holds unread: a caller
// that reads the body as it comes keeps its own count.
void apply(QNetworkReply *reply, qint64 maxBytes, int deadlineMs);

// Why REPLY was aborted by its limits, in the operator's words; empty when it
// was not.
QString failure(const QNetworkReply *reply);

// Aborts REPLY, giving WHY as the failure above (the first reason given
// stays).
void cutShort(QNetworkReply *reply, const QString &why);

// Holds what the network layer keeps of REPLY's body unread to about BYTES:
// it stops reading from the peer while that much waits, so that a peer
// faster than the reader (or the disk it writes to) fills no memory. Qt's
// HTTP layer forgets a size given before it has begun a request that sends a
// body (a POST took 200 MB in a few seconds of a busy disk): the size is
// given again once the reply's headers are in.
void holdReadBuffer(QNetworkReply *reply, qint64 bytes);

// The failure text of a body larger than MAXBYTES.
QString tooLargeText(qint64 maxBytes);

} // namespace ReplyLimits
