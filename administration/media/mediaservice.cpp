#include "mediaservice.h"

#include <administration/apisession.h>
#include <support/atomicfile.h>
#include <support/replylimits.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <cmath>
#include <memory>

namespace {

const QString listOperation = QStringLiteral("list");
const QString downloadOperation = QStringLiteral("download");
const QString deleteOperation = QStringLiteral("delete");
const QString renameOperation = QStringLiteral("rename");
const QString uploadOperation = QStringLiteral("upload");
const QString fallbackName = QStringLiteral("download");
constexpr qint64 downloadBufferBytes = 1024 * 1024;

// The last second of the year 9999: later times, like non-numbers, are no
// time at all and read as the epoch.
constexpr double latestSeconds = 253402300799.0;

QDateTime secondsToDateTime(const QJsonValue &value)
{
    // 64-bit seconds: a board that is wrong about the year 2038 or later
    // still shows its dates. A fraction of a second is dropped.
    double seconds = value.toDouble(0);
    if (!std::isfinite(seconds) || std::abs(seconds) > latestSeconds)
        seconds = 0;
    return QDateTime::fromSecsSinceEpoch(qint64(std::floor(seconds)));
}

std::unique_ptr<QTemporaryFile> newDownloadFile()
{
    return std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("media-download-XXXXXX")));
}

// A file name as a quoted string of a form-data header: a quote or a
// backslash escaped, a line end (which would end the header) a blank.
QByteArray formDataFileName(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    bytes.replace('\\', "\\\\");
    bytes.replace('"', "\\\"");
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

} // namespace

MediaService::MediaService(ApiSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    qRegisterMetaType<MediaService::Entry>();
    qRegisterMetaType<QList<MediaService::Entry>>();
}

QNetworkReply *MediaService::track(QNetworkReply *reply, const QString &operation)
{
    if (reply)
        connect(reply, &QNetworkReply::finished, this, [this, reply, operation] { onReplyFinished(reply, operation); });
    return reply;
}

QNetworkReply *MediaService::list(const QString &path)
{
    if (!m_session)
        return nullptr;
    QMap<QString, QVariant> query;
    if (!path.isEmpty())
        query.insert(QStringLiteral("path"), path);
    return track(m_session->get(QStringLiteral("/media/list"), query), listOperation);
}

QNetworkReply *MediaService::download(const QStringList &paths)
{
    if (!m_session)
        return nullptr;
    const QJsonObject body {{QStringLiteral("paths"), QJsonArray::fromStringList(paths)}};
    QNetworkReply *reply = m_session->postJson(QStringLiteral("/media/download"), body,
                                               ApiSession::ReplyKind::Download);
    if (!reply)
        return nullptr;
    // The network layer stops reading while this much waits: a board faster
    // than the disk fills no memory.
    ReplyLimits::holdReadBuffer(reply, downloadBufferBytes);
    connect(reply, &QIODevice::readyRead, this, [this, reply] { spool(reply); });
    return track(reply, downloadOperation);
}

void MediaService::spool(QNetworkReply *reply)
{
    // The explorer reads such a body itself, as it arrives; an error page is
    // no file.
    if (reply->property("externalConsumer").toBool()
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
        return;
    QTemporaryFile *file = m_spooling.value(reply);
    if (!file) {
        std::unique_ptr<QTemporaryFile> created = newDownloadFile();
        if (!created->open()) {
            ReplyLimits::cutShort(reply,
                                  tr("le fichier temporaire ne peut être créé : %1").arg(created->errorString()));
            return;
        }
        created->setParent(this);
        file = created.release();
        m_spooling.insert(reply, file);
    }
    const QByteArray bytes = reply->readAll();
    if (file->write(bytes) != bytes.size())
        ReplyLimits::cutShort(reply, tr("le fichier temporaire ne peut être écrit : %1").arg(file->errorString()));
}

QNetworkReply *MediaService::remove(const QString &path)
{
    if (!m_session)
        return nullptr;
    const QString file = QString::fromLatin1(QUrl::toPercentEncoding(path));
    return track(m_session->deleteResource(QStringLiteral("/media/delete?file=") + file), deleteOperation);
}

QNetworkReply *MediaService::rename(const QString &oldPath, const QString &newName)
{
    if (!m_session)
        return nullptr;
    const QJsonObject body {{QStringLiteral("old"), oldPath}, {QStringLiteral("new"), newName}};
    return track(m_session->postJson(QStringLiteral("/media/rename"), body), renameOperation);
}

QNetworkReply *MediaService::upload(const QStringList &localFiles, const QString &remoteDir)
{
    if (localFiles.isEmpty() || !m_session)
        return nullptr;
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const QString &path : localFiles) {
        auto *file = new QFile(path, body);
        if (!file->open(QIODevice::ReadOnly)) {
            delete file;
            continue;
        }
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          "form-data; name=\"file\"; filename=\"" + formDataFileName(QFileInfo(path).fileName()) + '"');
        part.setRawHeader("Content-Type", "application/octet-stream");
        part.setBodyDevice(file);
        body->append(part);
    }
    QMap<QString, QVariant> query;
    if (!remoteDir.isEmpty())
        query.insert(QStringLiteral("path"), remoteDir);
    QNetworkReply *reply = m_session->postMultipart(QStringLiteral("/media/upload"), body, query);
    if (!reply) {
        delete body;
        return nullptr;
    }
    body->setParent(reply);
    return track(reply, uploadOperation);
}

QUrl MediaService::rawUrl(const QString &path) const
{
    if (!m_session)
        return QUrl();
    return m_session->endpointUrl(QStringLiteral("/media/raw"), {{QStringLiteral("file"), path}});
}

QString MediaService::plainFileName(const QString &serverName)
{
    if (serverName.isEmpty() || serverName == QLatin1String(".") || serverName == QLatin1String("..")
        || serverName.contains(QLatin1Char('/')) || serverName.contains(QLatin1Char('\\'))
        || serverName.contains(QChar(0)))
        return fallbackName;
    return serverName;
}

QString MediaService::suggestedName(const QByteArray &contentDisposition)
{
    const qsizetype at = contentDisposition.indexOf("filename=");
    if (at < 0)
        return fallbackName;
    const QString value = QString::fromUtf8(contentDisposition.mid(at + 9)).trimmed();
    QString name;
    if (value.startsWith(QLatin1Char('"'))) {
        // A quoted string ends at its closing quote; a backslash takes the
        // next character as it is. What follows is other parameters.
        for (qsizetype i = 1; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('"'))
                break;
            if (c == QLatin1Char('\\') && i + 1 < value.size())
                name += value.at(++i);
            else
                name += c;
        }
    } else {
        name = value.section(QLatin1Char(';'), 0, 0);
    }
    return plainFileName(name.trimmed());
}

QList<MediaService::Entry> MediaService::entriesFromJson(const QByteArray &body)
{
    QList<Entry> entries;
    const QJsonArray array = QJsonDocument::fromJson(body).array();
    entries.reserve(array.size());
    for (const QJsonValue &value : array)
        entries.append(entryFromJson(value.toObject()));
    return entries;
}

bool MediaService::keepDownload(const QString &path, const QString &destination, QString *error)
{
    std::unique_ptr<QTemporaryFile> file(m_downloads.take(path));
    if (!file) {
        if (error)
            *error = tr("aucun téléchargement dans %1").arg(path);
        return false;
    }
    file->close();
    return AtomicFile::copy(file->fileName(), destination, error);
}

void MediaService::dropDownload(const QString &path)
{
    delete m_downloads.take(path);
}

MediaService::Entry MediaService::entryFromJson(const QJsonObject &object)
{
    Entry entry;
    entry.name = object.value(QStringLiteral("name")).toString();
    entry.isDir = object.value(QStringLiteral("type")).toString() == QLatin1String("dir");
    entry.size = object.value(QStringLiteral("size")).toVariant().toLongLong();
    entry.mtime = secondsToDateTime(object.value(QStringLiteral("mtime")));
    entry.thumbUrl = object.value(QStringLiteral("thumbUrl")).toString();
    return entry;
}

QNetworkReply *MediaService::listingReply() const
{
    return m_toldListing;
}

void MediaService::onReplyFinished(QNetworkReply *reply, const QString &operation)
{
    // A listing's reply stays until its entries are told (readList): its
    // receivers know the answer to their latest request by it.
    if (operation != listOperation || reply->error() != QNetworkReply::NoError)
        reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        delete m_spooling.take(reply);
        Q_EMIT requestError(operation, ApiSession::errorText(reply));
        return;
    }
    if (operation == listOperation) {
        readList(reply);
    } else if (operation == downloadOperation) {
        finishDownload(reply);
    } else if (operation == deleteOperation) {
        Q_EMIT deleteDone(true);
    } else if (operation == renameOperation) {
        Q_EMIT renameDone(true);
    } else if (operation == uploadOperation) {
        Q_EMIT uploadDone(true);
    }
}

// A listing of thousands of entries takes a while to read: the GUI thread
// goes on meanwhile, and the service that goes first hears nothing of it.
void MediaService::readList(QNetworkReply *reply)
{
    auto *reading = new QFutureWatcher<QList<Entry>>(this);
    // The reply goes with the watcher, once its entries are told.
    reply->setParent(reading);
    connect(reading, &QFutureWatcher<QList<Entry>>::finished, this, [this, reading, reply] {
        reading->deleteLater();
        m_toldListing = reply;
        Q_EMIT listReady(reading->result());
        m_toldListing = nullptr;
    });
    reading->setFuture(QtConcurrent::run(&MediaService::entriesFromJson, reply->readAll()));
}

void MediaService::finishDownload(QNetworkReply *reply)
{
    // The explorer reads such a body itself, as it arrives.
    if (reply->property("externalConsumer").toBool())
        return;
    spool(reply);
    std::unique_ptr<QTemporaryFile> file(m_spooling.take(reply));
    if (!file) {
        // An empty body: an empty file all the same.
        file = newDownloadFile();
        if (!file->open()) {
            Q_EMIT requestError(downloadOperation, file->errorString());
            return;
        }
    }
    if (!file->flush()) {
        Q_EMIT requestError(downloadOperation, file->errorString());
        return;
    }
    file->setParent(this);
    const QString path = file->fileName();
    m_downloads.insert(path, file.release());
    Q_EMIT downloadReady(path, suggestedName(reply->rawHeader("Content-Disposition")));
}
