#pragma once

#include <QString>

// Stream locations may carry a user and password (rtsp://user:password@host/).
// Everything that logs or shows a location, or a line that quotes one, passes
// it through here first, so that the secret stays with the connection.
namespace UrlRedaction {

// TEXT, a single location or a line that holds some, with the user
// information (user, password and the "@" after them) removed from every URL
// in it. An empty user information, as in "rtp://@239.1.2.3:5004", is kept:
// it is part of how a multicast group is written, not a secret. A password
// may hold blanks and quotes: after "user:" the user information runs to the
// last "@" before the path, the end of the line or the next URL (a URL in
// quotes ends at its closing quote).
QString withoutUserInfo(const QString &text);

} // namespace UrlRedaction
