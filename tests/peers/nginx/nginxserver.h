#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// Debian's nginx run by a test, in the foreground, on a loopback address and
// port of its own, over https with a self-signed certificate made for that
// address. It serves the files the test writes under its root; files under
// "noetag/" are served without an entity tag, "/status/304" and
// "/status/300" answer that status to every request, and "/redirect/plain"
// sends the client to "/redirect/target.json" over plain http. Every request
// is logged with its conditional headers and the status it got.
class NginxServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString method;
        QString uri;
        int status = 0;
        QString ifNoneMatch;
        QString ifModifiedSince;
        QString userAgent;
        QString accept;
        QString etag;
        QString lastModified;
    };

    explicit NginxServer(QObject *parent = nullptr);
    ~NginxServer() override;

    // Makes the certificate, starts nginx and waits until it accepts
    // connections. False with errorText() when it could not.
    bool start(int timeoutMs = 20000);
    QString errorText() const { return m_error; }

    QString host() const { return m_host; }
    int port() const { return m_port; }
    // "host:port", as a deployment would name the server.
    QString authority() const;
    QUrl url(const QString &path) const;

    // The certificate, PEM. Tests trust it with trustInThisProcess(), never by
    // turning verification off.
    QString certificatePath() const;
    // Adds the certificate to the trusted authorities of this process's
    // default TLS configuration, which new requests take.
    void trustInThisProcess() const;

    // Writes a file under the root (folders made as needed). With MODIFIED
    // set the file gets that modification time, which with its size makes
    // nginx's entity tag.
    bool writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = QDateTime());
    bool removeFile(const QString &path);

    // The requests logged so far, for PATH only when given.
    QList<Request> requests(const QString &path = QString()) const;
    bool waitForRequests(const QString &path, int count, int timeoutMs = 10000) const;

private:
    bool makeCertificate();
    bool writeConfig();
    bool launch(int timeoutMs);

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_host;
    int m_port = 0;
    QString m_error;
};
