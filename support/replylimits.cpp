#include "replylimits.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace ReplyLimits {

namespace {

const char failureProperty[] = "replyLimitsFailure";

// What the network layer may read past a reply's bound before it stops: more
// than the few of its reads it may fall short of the size it is given.
constexpr qint64 readSlackBytes = 1024 * 1024;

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

void holdReadBuffer(QNetworkReply *reply, qint64 bytes)
{
    if (!reply || reply->isFinished())
        return;
    reply->setReadBufferSize(bytes);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [reply, bytes] { reply->setReadBufferSize(bytes); });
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
        // And the network layer stops reading a little past the bound: a
        // peer faster than this thread cannot pile up more before the check
        // sees it. Its throttle stops up to a network read short of the size
        // it is given, so the size leaves that room above the bound: given
        // the bound itself, a body without end would wait there unseen until
        // the deadline.
        if (reply->readBufferSize() == 0 || reply->readBufferSize() > maxBytes + readSlackBytes)
            holdReadBuffer(reply, maxBytes + readSlackBytes);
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
