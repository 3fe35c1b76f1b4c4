#pragma once

#include <administration/administration_global.h>

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class ApiSession;
class QNetworkReply;
class QTemporaryFile;

// The client of the onboard computer's media store: lists a remote folder,
// downloads, deletes, renames and uploads files, and builds direct links to
// single files. Every request goes through the API session and every reply
// gives at most one signal; no listing is kept here. A listing is read away
// from the GUI thread, and a download goes to a temporary file as it comes:
// neither a large folder nor a large file holds up the program or fills its
// memory.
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
    // A listing's entries, from the body of its reply.
    static QList<Entry> entriesFromJson(const QByteArray &body);

    // Puts the finished download held in the file PATH (as downloadReady
    // gave it) at DESTINATION, replacing a file there whole, and forgets it.
    // False when it cannot, ERROR saying why; the download is forgotten all
    // the same.
    bool keepDownload(const QString &path, const QString &destination, QString *error = nullptr);
    // Forgets the finished download held in PATH and removes its file.
    void dropDownload(const QString &path);

    // While listReady is emitted, the reply of the listing it tells (its
    // entries are read off the GUI thread, so the listings of two requests
    // may come after both replies ended); null at any other time.
    QNetworkReply *listingReply() const;

Q_SIGNALS:
    void listReady(const QList<MediaService::Entry> &entries);
    // The downloaded file is PATH, a temporary file the service holds until
    // keepDownload or dropDownload is called, or the service goes.
    void downloadReady(const QString &path, const QString &suggestedName);
    void deleteDone(bool ok);
    void renameDone(bool ok);
    void uploadDone(bool ok);
    void requestError(const QString &operation, const QString &message);

private:
    // Each reply is handled once finished, by the operation that sent it;
    // replies may overlap freely.
    QNetworkReply *track(QNetworkReply *reply, const QString &operation);
    void onReplyFinished(QNetworkReply *reply, const QString &operation);
    void readList(QNetworkReply *reply);
    // Writes what the reply holds to its download file.
    void spool(QNetworkReply *reply);
    void finishDownload(QNetworkReply *reply);

    QPointer<ApiSession> m_session;
    // The files of the downloads on their way, then of those finished and
    // not yet kept or dropped.
    QHash<QNetworkReply *, QTemporaryFile *> m_spooling;
    QHash<QString, QTemporaryFile *> m_downloads;
    QNetworkReply *m_toldListing = nullptr;
};

Q_DECLARE_METATYPE(MediaService::Entry)
