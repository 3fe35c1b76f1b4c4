#pragma once

#include <QStringView>

// The network protocols a video location may use when a device gave it to us
// (discovery, device information) rather than the operator. The video
// pipeline opens such a location with exactly these, and the device list
// builds stream addresses only with these schemes, so that a device can never
// point us at local files or at a protocol we do not expect from a payload.
namespace DeviceVideoProtocols {

// As FFmpeg's "protocol_whitelist" option takes it.
inline constexpr char whitelist[] = "rtsp,rtsps,rtp,udp,tcp,tls,http,https";

// Whether SCHEME (any letter case) is one of the whitelist's protocols.
bool accepts(QStringView scheme);

} // namespace DeviceVideoProtocols
