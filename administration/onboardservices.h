#pragma once

#include <administration/administration_global.h>

#include <QString>
#include <QUrl>

// Where the services of a payload's onboard computer live, given its address:
// the HTTP API and the terminal WebSocket share one port, the rosbridge server
// has its own. Every client of the board builds its addresses here.
class ADMINISTRATION_EXPORT OnboardServices
{
public:
    static constexpr quint16 apiPort = 3000;
    static constexpr quint16 rosBridgePort = 5010;

    static inline const QString loginPath = QStringLiteral("/api/login");
    static inline const QString mePath = QStringLiteral("/api/me");
    static inline const QString terminalPath = QStringLiteral("/terminal");
    static inline const QString tmpSavePath = QStringLiteral("/api/codeproject/tmp/save");
    // The temporary file store keeps a file sent with the "path" /tmp/x.deb
    // at this folder followed directly by that path.
    static inline const QString remoteWorkFolder = QStringLiteral("/home/talvekuser/Documents/WS_QRB/tmp");

    // "http://ADDRESS:3000"; ADDRESS is an IPv4 address or a host name.
    static QUrl apiBaseUrl(const QString &boardAddress);
    // "ws://ADDRESS:5010".
    static QUrl rosBridgeUrl(const QString &boardAddress);
    // The terminal WebSocket on the API's host and port.
    static QUrl terminalUrl(const QUrl &apiBaseUrl);
};
