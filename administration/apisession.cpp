/*
 * Sends the HTTP requests to the onboard computer and keeps the session token that goes with them.
 * The request methods build a request and pass it to dispatch(), which sends it, applies the
 * limits of its kind and returns the reply. The token comes from login() or from the credential
 * store, where restoreSession() finds it and the board confirms it. setBaseUrl() raises a
 * generation number, so that session answers meant for the former board are ignored. handleReply()
 * sees each finished reply and ends the session when the board rejects the token.
 */
#include "apisession.h"

#include "administrationlog.h"
#include "onboardservices.h"

#include <support/replylimits.h>

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSettings>

namespace {

const QString tokenKey = QStringLiteral("session_token");
const QString roleKey = QStringLiteral("session_role");

// Scheme, host and port remain, the parts that tell one board from another.
QUrl origin(const QUrl &url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

void limit(QNetworkReply *reply, ApiSession::ReplyKind kind)
{
    switch (kind) {
    case ApiSession::ReplyKind::Account:
        ReplyLimits::apply(reply, OnboardServices::accountReplyMaxBytes, OnboardServices::accountReplyDeadlineMs);
        return;
    case ApiSession::ReplyKind::Json:
        ReplyLimits::apply(reply, OnboardServices::jsonReplyMaxBytes, OnboardServices::jsonReplyDeadlineMs);
        return;
    case ApiSession::ReplyKind::Upload:
        // Sending a package takes as long as the link needs; the transfer
        // time-out still ends a board that stops taking it.
        ReplyLimits::apply(reply, OnboardServices::jsonReplyMaxBytes, 0);
        return;
    case ApiSession::ReplyKind::Download:
        // The caller streams the body to disk as it comes: its size is the
        // file's, its pace the link's.
        return;
    }
}

} // namespace

ApiSession::ApiSession(QObject *parent)
    : QObject(parent)
    , m_manager(this)
    , m_credentials(this)
{
    // The bearer header goes wherever a redirect points: a redirect is
    // followed only on the same scheme, host and port.
    m_manager.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_manager.setTransferTimeout(defaultTransferTimeoutMs);
    // The manager's signal covers the replies of all callers, so a rejected token is noticed
    // whoever sent the request.
    connect(&m_manager, &QNetworkAccessManager::finished, this, &ApiSession::handleReply);
}

void ApiSession::login(const QString &email, const QString &password)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), password);
    QNetworkReply *reply = dispatch("POST", buildRequest(endpointUrl(OnboardServices::loginPath)),
                                    Body {QJsonDocument(body).toJson(QJsonDocument::Indented)}, ReplyKind::Account);
    // Kept by value: m_generation may have moved on when the reply arrives.
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { onLoginReply(reply, generation); });
}

void ApiSession::onLoginReply(QNetworkReply *reply, quint64 generation)
{
    // Scheduled first, so that each early return below frees the reply; it stays readable until
    // control is back in the event loop.
    reply->deleteLater();
    if (!isCurrent(reply, generation))
        return;
    if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The second argument tells refused credentials from other failures: 401 gives true, while
        // 500, or 0 when no HTTP answer came, gives false.
        Q_EMIT loginFailed(errorText(reply), status == 401 || status == 403);
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    const QString token = answer.value(QStringLiteral("token")).toString();
    // Without a token there is no session, whatever the status said.
    if (token.isEmpty()) {
        Q_EMIT loginFailed(tr("invalid login reply"), false);
        return;
    }
    // User and token are set before the signals, since slots may send requests or read user() at
    // once.
    m_user = answer.value(QStringLiteral("user")).toObject();
    m_token = token;
    m_credentials.write(tokenKey, m_token);
    QSettings().setValue(roleKey, m_user.value(QStringLiteral("role")).toString());
    qCInfo(administrationLog) << "[ApiSession] Token reçu:";
    Q_EMIT authenticatedChanged(true);
    Q_EMIT loginSucceeded();
}

void ApiSession::restoreSession()
{
    const quint64 generation = m_generation;
    m_credentials.read(tokenKey, this, [this, generation](const QString &stored) {
        // The store may answer after the base URL has changed; that answer belongs to a restore
        // already replaced.
        if (generation != m_generation)
            return;
        if (stored.isEmpty()) {
            // Listeners start a login on this: it comes first.
            m_token.clear();
            m_sessionChecked = true;
            Q_EMIT sessionCheckedChanged(true);
            Q_EMIT authenticatedChanged(false);
            return;
        }
        checkToken(stored);
    });
}

void ApiSession::checkToken(const QString &storedToken)
{
    // Set before the request is built, because buildRequest() takes the header from m_token.
    // isAuthenticated() is therefore already true while the check runs.
    m_token = storedToken;
    qCInfo(administrationLog) << "[ApiSession] Token trouvé:";
    QNetworkReply *reply = dispatch("GET", buildRequest(endpointUrl(OnboardServices::mePath)), Body(),
                                    ReplyKind::Account);
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { onTokenCheckReply(reply, generation); });
}

void ApiSession::onTokenCheckReply(QNetworkReply *reply, quint64 generation)
{
    reply->deleteLater();
    if (!isCurrent(reply, generation))
        return;
    const bool ok = reply->error() == QNetworkReply::NoError;
    if (ok) {
        m_user = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("user")).toObject();
    } else {
        qCWarning(administrationLog) << "[ApiSession] Token invalide, suppression.";
        clearSession();
    }
    Q_EMIT authenticatedChanged(ok);
    m_sessionChecked = true;
    Q_EMIT sessionCheckedChanged(true);
}

// Forgets the token in the store and in memory, along with the role and the user. It emits
// nothing, so announcing the change is left to the caller.
void ApiSession::clearSession()
{
    m_credentials.remove(tokenKey);
    QSettings().remove(roleKey);
    m_token.clear();
    m_user = QJsonObject();
}

void ApiSession::setBaseUrl(const QUrl &url)
{
    // The same URL again changes nothing, so the session is not dropped for it.
    if (url == m_baseUrl || !url.isValid())
        return;
    m_baseUrl = url;
    ++m_generation;
    Q_EMIT baseUrlChanged(m_baseUrl);
    clearSession();
    restoreSession();
}

QUrl ApiSession::baseUrl() const
{
    return m_baseUrl;
}

bool ApiSession::isAuthenticated() const
{
    return !m_token.isEmpty();
}

bool ApiSession::sessionChecked() const
{
    return m_sessionChecked;
}

QString ApiSession::token() const
{
    return m_token;
}

QJsonObject ApiSession::user() const
{
    return m_user;
}

int ApiSession::transferTimeout() const
{
    return m_manager.transferTimeout();
}

void ApiSession::setTransferTimeout(int milliseconds)
{
    m_manager.setTransferTimeout(milliseconds);
}

QUrl ApiSession::endpointUrl(const QString &path) const
{
    if (m_baseUrl.isEmpty())
        return QUrl();
    // A path with a leading slash replaces the base path: "/me" on a base ending in "/api/v1"
    // gives "/me", while "me" gives "/api/me".
    return m_baseUrl.resolved(QUrl(path));
}

QUrl ApiSession::endpointUrl(const QString &path, const QMap<QString, QVariant> &query) const
{
    QUrl url = endpointUrl(path);
    if (query.isEmpty() || url.isEmpty())
        return url;
    QByteArrayList items;
    // Encoding keys and values separately keeps their own '&' and '=' from splitting the query:
    // the value "a&b c" becomes "a%26b%20c".
    for (auto it = query.constBegin(); it != query.constEnd(); ++it)
        items.append(QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString()));
    url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return url;
}

QNetworkRequest ApiSession::buildRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Without a token no header is sent, as at a first login.
    if (!m_token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    return request;
}

QNetworkReply *ApiSession::get(const QString &path, const QMap<QString, QVariant> &query, ReplyKind kind)
{
    return dispatch("GET", buildRequest(endpointUrl(path, query)), Body(), kind);
}

QNetworkReply *ApiSession::postJson(const QString &path, const QJsonObject &body, ReplyKind kind)
{
    return dispatch("POST", buildRequest(endpointUrl(path)), Body {QJsonDocument(body).toJson(QJsonDocument::Indented)},
                    kind);
}

// BODY is read while the transfer runs: it must be open and stay alive until the reply has
// finished. SIZE must be its exact length, as it is announced in the header.
QNetworkReply *ApiSession::postStream(const QString &path, QIODevice *body, qint64 size)
{
    QNetworkRequest request = buildRequest(endpointUrl(path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, QByteArray::number(size));
    return dispatch("POST", request, Body {{}, body}, ReplyKind::Upload);
}

QNetworkReply *ApiSession::postMultipart(const QString &path, QHttpMultiPart *body,
                                         const QMap<QString, QVariant> &query)
{
    // The multipart body brings its own content type and boundary.
    QNetworkRequest request(endpointUrl(path, query));
    if (!m_token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    // The multipart object is read during the transfer and must live until the reply has finished.
    return dispatch("POST", request, Body {{}, nullptr, body}, ReplyKind::Upload);
}

QNetworkReply *ApiSession::deleteResource(const QString &path)
{
    return dispatch("DELETE", buildRequest(endpointUrl(path)), Body(), ReplyKind::Json);
}

QString ApiSession::errorText(const QNetworkReply *reply)
{
    const QString limit = ReplyLimits::failure(reply);
    return limit.isEmpty() ? reply->errorString() : limit;
}

QNetworkReply *ApiSession::dispatch(const QByteArray &verb, const QNetworkRequest &request, const Body &body,
                                    ReplyKind kind)
{
    QNetworkReply *reply = send(verb, request, body);
    // send() returns null for a verb it does not know.
    if (reply)
        limit(reply, kind);
    return reply;
}

QNetworkReply *ApiSession::send(const QByteArray &verb, const QNetworkRequest &request, const Body &body)
{
    if (verb == "GET")
        return m_manager.get(request);
    if (verb == "POST") {
        // Multipart goes first, then a device, then plain bytes: a Body is expected to fill one of
        // them, and an empty one posts no content.
        if (body.multiPart)
            return m_manager.post(request, body.multiPart);
        if (body.device)
            return m_manager.post(request, body.device);
        return m_manager.post(request, body.bytes);
    }
    if (verb == "DELETE")
        return m_manager.sendCustomRequest(request, verb, body.bytes);
    return nullptr;
}

bool ApiSession::isCurrent(QNetworkReply *reply, quint64 generation) const
{
    // Going from one board to another and back raises the generation from, say, 5 to 7: the origin
    // matches again, but the old reply is still refused.
    return generation == m_generation && origin(reply->request().url()) == origin(m_baseUrl);
}

void ApiSession::handleReply(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A network failure without an HTTP answer has status 0 and leaves the session alone.
    if (status != 401 && status != 403)
        return;
    // A rejection by another board than the current one says nothing about
    // this session's token.
    if (origin(reply->request().url()) != origin(m_baseUrl))
        return;
    const QString path = reply->request().url().path();
    // On the login path a 401 means wrong credentials, and on the other path onTokenCheckReply()
    // clears the session itself; acting here too would announce the loss twice.
    if (path == OnboardServices::loginPath || path == OnboardServices::mePath)
        return;
    // Cleared before the signals, so slots that ask isAuthenticated() get false.
    clearSession();
    Q_EMIT sessionExpired();
    Q_EMIT authenticatedChanged(false);
}
