#pragma once

#include <QString>
#include <QUrl>

// Where the onboard computer's releases are published. The server belongs to
// the deployment: its host (a name or an address, with a port when it is not
// 443) is read from the environment variable OV_UPDATE_HOST and never built
// in; only the manifest's path on it is fixed. Without a usable host nothing
// is fetched and every device shows an unknown update state.
namespace DownloadServer {

inline constexpr char environmentVariable[] = "OV_UPDATE_HOST";
inline constexpr char manifestPath[] = "/Ferrolt/latest/manifest.json";

// "https://HOST/Ferrolt/latest/manifest.json", or an empty URL when HOST is
// empty or more than a host and a port.
QUrl manifestUrlFor(const QString &host);
// The same for the configured host.
QUrl manifestUrl();

} // namespace DownloadServer
