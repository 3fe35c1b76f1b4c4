#pragma once

#include <device/updates/updatemanifest.h>

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// Fetches the release manifest from the download server, at once and then
// periodically, with conditional requests so that the server answers "not
// modified" without a body while nothing changed. Only https locations are
// fetched: the manifest says which package the onboard computers install.
// A failed request never discards the manifest already held.
class UpdateFeed : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, Fetching = 1, Ready = 2, Error = 3 };
    Q_ENUM(State)

    // A stalled request gives up after this long, and the next poll tries
    // again.
    static constexpr int defaultTransferTimeoutMs = 30000;
    // A longer answer is no manifest, and is not read.
    static constexpr qint64 maxManifestBytes = 1024 * 1024;

    explicit UpdateFeed(QObject *parent = nullptr);
    ~UpdateFeed() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    void setTransferTimeout(int milliseconds);

    // One request at once and, with an interval above 0, one per interval.
    void start(int intervalMs);

    UpdateManifest manifest() const { return m_manifest; }
    State state() const { return m_state; }
    QString error() const { return m_error; }

    // Fills MANIFEST from a manifest file's bytes; false with ERROR set when
    // the bytes are no manifest, MANIFEST then left as it was.
    static bool parseManifest(const QByteArray &body, UpdateManifest *manifest, QString *error);

public Q_SLOTS:
    void checkNow();

Q_SIGNALS:
    void manifestChanged(UpdateManifest manifest);
    void stateChanged(UpdateFeed::State state);
    void errorChanged(QString error);
    void checked(QDateTime when);

private:
    void onReplyFinished(QNetworkReply *reply);
    void acceptBody(QNetworkReply *reply);
    void setState(State state);
    void fail(const QString &error);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_pollTimer;
    QUrl m_url;
    State m_state = Idle;
    QString m_error;
    QString m_etag;
    QDateTime m_lastModified;
    QDateTime m_lastChecked;
    UpdateManifest m_manifest;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
};
