/*
 * Builds the board's HTTP and WebSocket addresses as plain values, without connecting or checking
 * that the address is valid.
 */
#include "onboardservices.h"

QUrl OnboardServices::apiBaseUrl(const QString &boardAddress)
{
    return QUrl(QStringLiteral("http://%1:%2").arg(boardAddress).arg(apiPort), QUrl::TolerantMode);
}

QUrl OnboardServices::rosBridgeUrl(const QString &boardAddress)
{
    return QUrl(QStringLiteral("ws://%1:%2").arg(boardAddress).arg(rosBridgePort), QUrl::TolerantMode);
}

QUrl OnboardServices::terminalUrl(const QUrl &apiBaseUrl)
{
    QUrl url = apiBaseUrl;
    url.setScheme(QStringLiteral("ws"));
    url.setPath(terminalPath);
    // A query or fragment of the API address would otherwise carry over.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}
