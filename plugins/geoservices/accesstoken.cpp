/*
 * Reads the access token from the environment, fills it into terrain URLs and masks it, along with
 * other credentials, in text meant for logs. The token is not cached: authorize() and redact()
 * both call elevationToken(), so they apply the same check and follow a change of the variable.
 */
#include "accesstoken.h"

#include <QDebug>
#include <QRegularExpression>
#include <QUrl>

#include <atomic>

namespace AccessToken {

namespace {

const QString mask = QStringLiteral("***");
const QString terrainHost = QStringLiteral("api.mapbox.com");

// Shorter texts are too likely to occur by chance to be masked everywhere.
constexpr int shortestMaskedToken = 8;
constexpr int longestToken = 512;

bool isPlainToken(const QString &token)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._~-]+$"));
    return token.size() <= longestToken && plain.match(token).hasMatch();
}

} // namespace

QString elevationToken()
{
    const QString token = qEnvironmentVariable(environmentVariable).trimmed();
    if (token.isEmpty())
        return QString();
    if (!isPlainToken(token)) {
        static std::atomic_bool warned = false;
        if (!warned.exchange(true))
            qWarning() << "[TesseraPlugin]" << environmentVariable << "is not a plain access token; it is ignored";
        return QString();
    }
    return token;
}

QString authorize(const QString &urlTemplate)
{
    const QString token = elevationToken();
    if (token.isEmpty())
        return urlTemplate;
    // The parsed URL serves only to test scheme and host; the token goes into the original text,
    // whose {z} or %1 markers stay as they are.
    const QUrl url(urlTemplate, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().compare(terrainHost, Qt::CaseInsensitive) != 0)
        return urlTemplate;
    // The lookahead takes in no character, so the match ends right after '=': in
    // "?access_token=&a=1" the token lands before '&', while "?access_token=abc" does not match.
    static const QRegularExpression emptyMember(QStringLiteral("[?&]access_token=(?=$|[&#])"));
    const QRegularExpressionMatch match = emptyMember.match(urlTemplate);
    if (!match.hasMatch())
        return urlTemplate;
    QString authorized = urlTemplate;
    authorized.insert(match.capturedEnd(), token);
    return authorized;
}

QString redact(const QString &text)
{
    static const QRegularExpression credentialMember(
        QStringLiteral("([?&](?:access_token|token|api_key|apikey|key)=)[^&#\\s\"'<>]+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression userPassword(QStringLiteral("(//[^/\\s:@\"']+:)[^/\\s@\"']+@"));

    QString redacted = text;
    const QString token = elevationToken();
    if (token.size() >= shortestMaskedToken)
        redacted.replace(token, mask);
    redacted.replace(credentialMember, QStringLiteral("\\1") + mask);
    redacted.replace(userPassword, QStringLiteral("\\1") + mask + QLatin1Char('@'));
    return redacted;
}

QString redact(const QVariantMap &parameters)
{
    QString text;
    // The temporary stream is destroyed at the end of the statement, which flushes it into the
    // text before that is read.
    QDebug(&text) << parameters;
    return redact(text.trimmed());
}

} // namespace AccessToken
