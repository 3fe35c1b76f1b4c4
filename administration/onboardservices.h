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

    // What the onboard computer's replies may hold and how long they may
    // take, by what they answer: a board decides the size and the pace of
    // its replies, and one that sends without end or a byte now and then
    // must not take the program's memory or hold its requests for good.
    //
    // A login or token check answers a token and a user record: a few
    // hundred bytes, a few kilobytes with a picture in the record.
    static constexpr qint64 accountReplyMaxBytes = 256 * 1024;
    static constexpr int accountReplyDeadlineMs = 60000;
    // A listing or an answer: a media folder of ten thousand files is about
    // a megabyte and a half of JSON; ten times that is still a real board.
    static constexpr qint64 jsonReplyMaxBytes = 16 * 1024 * 1024;
    // Sixteen megabytes over a slow radio link of 512 kbit/s.
    static constexpr int jsonReplyDeadlineMs = 300000;
    // The largest terminal message: a shell's output comes in the pieces a
    // pseudo-terminal reads, a few kilobytes each.
    static constexpr qint64 terminalMessageMaxBytes = 4 * 1024 * 1024;
    // What a command run through the terminal may print before the rest is
    // dropped: the tools the program runs (package, service and network
    // tools) print at most a few hundred kilobytes.
    static constexpr qsizetype commandOutputMaxChars = 4 * 1024 * 1024;

    // "http://ADDRESS:3000"; ADDRESS is an IPv4 address or a host name.
    static QUrl apiBaseUrl(const QString &boardAddress);
    // "ws://ADDRESS:5010".
    static QUrl rosBridgeUrl(const QString &boardAddress);
    // The terminal WebSocket on the API's host and port.
    static QUrl terminalUrl(const QUrl &apiBaseUrl);
};
