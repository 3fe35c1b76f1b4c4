#pragma once

#include <administration/administration_global.h>
#include <administration/credentialstore.h>

#include <QJsonObject>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>
#include <QVariant>

class QHttpMultiPart;
class QIODevice;
class QNetworkReply;

// One login session with the HTTP API of a payload's onboard computer: logs
// in, keeps the bearer token and the user record, adds the token to every
// request sent through it and ends the session when the server rejects the
// token. The media and code-project clients send their requests through it so
// that they share its headers and its rejection check.
class ADMINISTRATION_EXPORT ApiSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl baseUrl READ baseUrl WRITE setBaseUrl NOTIFY baseUrlChanged)
    Q_PROPERTY(bool sessionChecked READ sessionChecked NOTIFY sessionCheckedChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedChanged)

public:
    // A request that moves no byte for this long is aborted.
    static constexpr int defaultTransferTimeoutMs = 30000;

    // What a request's reply may hold and how long it may take
    // (OnboardServices holds the figures).
    enum class ReplyKind {
        Account,  // a login or token check
        Json,     // a listing or an answer, whole in memory
        Upload,   // the answer to an upload, which may take long to send
        Download, // a file's bytes, which the caller streams to disk
    };

    explicit ApiSession(QObject *parent = nullptr);

    void login(const QString &email, const QString &password);
    // Checks a persisted token with "/api/me"; always ends with
    // sessionCheckedChanged(true).
    void restoreSession();
    // Forgets the token and the user record, here and in storage; no signal.
    void clearSession();

    void setBaseUrl(const QUrl &url);
    QUrl baseUrl() const;
    bool isAuthenticated() const;
    bool sessionChecked() const;
    QString token() const;
    QJsonObject user() const;

    int transferTimeout() const;
    void setTransferTimeout(int milliseconds);

    // The base URL resolved with an absolute API path; empty without a base URL.
    QUrl endpointUrl(const QString &path) const;
    // As above, with QUERY's items in key order, each key and value encoded
    // whole: every character but letters, digits and - . _ ~ is written as
    // %XX, so that "+", "&" or "%" in a value reach the server as they are.
    QUrl endpointUrl(const QString &path, const QMap<QString, QVariant> &query) const;
    // A JSON request on URL with the bearer header while a token is held.
    QNetworkRequest buildRequest(const QUrl &url) const;

    // The replies belong to the caller. A reply that runs past its kind's
    // limits is aborted; errorText() says why.
    QNetworkReply *get(const QString &path, const QMap<QString, QVariant> &query = {},
                       ReplyKind kind = ReplyKind::Json);
    QNetworkReply *postJson(const QString &path, const QJsonObject &body, ReplyKind kind = ReplyKind::Json);
    QNetworkReply *postStream(const QString &path, QIODevice *body, qint64 size);
    QNetworkReply *postMultipart(const QString &path, QHttpMultiPart *body, const QMap<QString, QVariant> &query = {});
    QNetworkReply *deleteResource(const QString &path);

    // Why REPLY failed, in the operator's words: the limit it ran past, else
    // the network layer's text.
    static QString errorText(const QNetworkReply *reply);

public Q_SLOTS:
    // Sees every finished reply of the session: a 401 or 403 outside the
    // login and the token check ends the session.
    void handleReply(QNetworkReply *reply);

Q_SIGNALS:
    void baseUrlChanged(const QUrl &url);
    void authenticatedChanged(bool authenticated);
    void sessionCheckedChanged(bool checked);
    void loginSucceeded();
    // REFUSED: the board answered that it does not take the e-mail and
    // password (401 or 403); otherwise it did not answer, or not as a board.
    void loginFailed(const QString &msg, bool refused);
    void sessionExpired();
    // Kept for listeners of a check against a locally generated token;
    // nothing generates such a token, so it is never emitted.
    void securityAlert(const QString &msg);

private:
    struct Body
    {
        QByteArray bytes;
        QIODevice *device = nullptr;
        QHttpMultiPart *multiPart = nullptr;
    };

    QNetworkReply *dispatch(const QByteArray &verb, const QNetworkRequest &request, const Body &body, ReplyKind kind);
    QNetworkReply *send(const QByteArray &verb, const QNetworkRequest &request, const Body &body);
    bool isCurrent(QNetworkReply *reply, quint64 generation) const;
    void onLoginReply(QNetworkReply *reply, quint64 generation);
    void onTokenCheckReply(QNetworkReply *reply, quint64 generation);
    void checkToken(const QString &storedToken);

    QNetworkAccessManager m_manager;
    CredentialStore m_credentials;
    QUrl m_baseUrl;
    QString m_token;
    QJsonObject m_user;
    bool m_sessionChecked = false;
    // Counts base URL changes: a login or check answered for an earlier
    // address is dropped, so a token never outlives its board.
    quint64 m_generation = 0;
};
