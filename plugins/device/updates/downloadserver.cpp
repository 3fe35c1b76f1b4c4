#include "downloadserver.h"

#include <QDebug>

namespace DownloadServer {

QUrl manifestUrlFor(const QString &host)
{
    const QString trimmed = host.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    const QUrl url(QStringLiteral("https://") + trimmed + QLatin1String(manifestPath), QUrl::StrictMode);
    // Anything beyond a host and a port (a path, a query, credentials) would
    // change what is fetched, or from where.
    const bool hostOnly = url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty()
                          && url.path() == QLatin1String(manifestPath) && !url.hasQuery() && !url.hasFragment();
    return hostOnly ? url : QUrl();
}

QUrl manifestUrl()
{
    const QString host = qEnvironmentVariable(environmentVariable);
    const QUrl url = manifestUrlFor(host);
    if (url.isEmpty() && !host.trimmed().isEmpty())
        qWarning().noquote() << QStringLiteral(
                                    "[DownloadServer] %1 is not a host name with an optional port: "
                                    "no update check")
                                    .arg(QLatin1String(environmentVariable));
    return url;
}

} // namespace DownloadServer
