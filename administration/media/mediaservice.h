#pragma once

#include <administration/administration_global.h>

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class ApiSession;
class QNetworkReply;

// The client of the onboard computer's media store: lists a remote folder,
// downloads, deletes, renames and uploads files, and builds direct links to
// single files. Every request goes through the API session and every reply
// gives at most one signal; no listing is kept here.
//
// The system-control client replaces its media service on every new board
// and deletes the old one later: hold it through a QPointer.
class ADMINISTRATION_EXPORT MediaService : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString name;
        bool isDir = false;
        qint64 size = 0;
        QDateTime mtime;
        QString thumbUrl;
    };

    MediaService(ApiSession *session, QObject *parent = nullptr);

    // Each returns the reply, which belongs to the service (null, and nothing
    // sent, when the session is gone or there is nothing to send).
    QNetworkReply *list(const QString &path);
    QNetworkReply *download(const QStringList &paths);
    QNetworkReply *remove(const QString &path);
    QNetworkReply *rename(const QString &oldPath, const QString &newName);
    QNetworkReply *upload(const QStringList &localFiles, const QString &remoteDir);

    // A direct link to the raw bytes of one remote file; sends nothing.
    QUrl rawUrl(const QString &path) const;

    // A name the server chose for a file, made safe to create beside others
    // on this computer: "download" when it is empty, "." or "..", or holds a
    // path separator.
    static QString plainFileName(const QString &serverName);
    // The file name that a download reply's Content-Disposition suggests.
    static QString suggestedName(const QByteArray &contentDisposition);
    // One element of a listing.
    static Entry entryFromJson(const QJsonObject &object);

Q_SIGNALS:
    void listReady(const QList<MediaService::Entry> &entries);
    void downloadReady(const QByteArray &data, const QString &suggestedName);
    void deleteDone(bool ok);
    void renameDone(bool ok);
    void uploadDone(bool ok);
    void requestError(const QString &operation, const QString &message);

private:
    // Each reply is handled once finished, by the operation that sent it;
    // replies may overlap freely.
    QNetworkReply *track(QNetworkReply *reply, const QString &operation);
    void onReplyFinished(QNetworkReply *reply, const QString &operation);

    QPointer<ApiSession> m_session;
};

Q_DECLARE_METATYPE(MediaService::Entry)
