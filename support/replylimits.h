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

// The failure text of a body larger than MAXBYTES.
QString tooLargeText(qint64 maxBytes);

} // namespace ReplyLimits
