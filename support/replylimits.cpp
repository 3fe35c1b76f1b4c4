#include "replylimits.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace ReplyLimits {

namespace {

const char failureProperty[] = "replyLimitsFailure";

QString tooLateText(int deadlineMs)
{
    return QCoreApplication::translate("ReplyLimits", "réponse refusée : toujours pas finie après %1 s")
        .arg(double(deadlineMs) / 1000.0, 0, 'g', 3);
}

} // namespace

QString tooLargeText(qint64 maxBytes)
{
    return QCoreApplication::translate("ReplyLimits", "réponse refusée : plus de %1 octets").arg(maxBytes);
}

void cutShort(QNetworkReply *reply, const QString &why)
{
    if (!reply || reply->isFinished() || !failure(reply).isEmpty())
        return;
    reply->setProperty(failureProperty, why);
    reply->abort();
}

QString failure(const QNetworkReply *reply)
{
    return reply ? reply->property(failureProperty).toString() : QString();
}

void apply(QNetworkReply *reply, qint64 maxBytes, int deadlineMs)
{
    if (!reply || reply->isFinished())
        return;
    if (maxBytes > 0) {
        const auto check = [reply, maxBytes](qint64 bytes) {
            if (bytes > maxBytes)
                cutShort(reply, tooLargeText(maxBytes));
        };
        // An announced length is refused before any byte of it is kept.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, check] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                check(length.toLongLong());
        });
        // Every chunk is looked at as it comes: the network layer reports
        // its progress only every tenth of a second, time enough for a fast
        // peer to send hundreds of megabytes.
        QObject::connect(reply, &QIODevice::readyRead, reply, [reply, check] { check(reply->bytesAvailable()); });
        // And the network layer stops reading once one byte more than the
        // bound waits: a body it lets through fits whole, and a peer faster
        // than this thread cannot pile up more before the check sees it.
        if (reply->readBufferSize() == 0 || reply->readBufferSize() > maxBytes + 1)
            reply->setReadBufferSize(maxBytes + 1);
    }
    if (deadlineMs > 0) {
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply,
                         [reply, deadlineMs] { cutShort(reply, tooLateText(deadlineMs)); });
        QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(deadlineMs);
    }
}

} // namespace ReplyLimits
