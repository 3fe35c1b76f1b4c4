#pragma once

#include <device/discovery/discoveryrules.h>

// The local UDP ports a payload's link may bind. The link binds the port the
// payload names in its discovery data, and offers to end whatever local
// program holds it: a port named by the network must never lead the operator
// to end a system service. Payload links use registered or private ports
// (5001 by default, 14550 and its neighbours); none uses a system port or the
// port of a discovery service.
namespace LinkPorts {

inline constexpr int lowestPort = 1024;
inline constexpr int highestPort = 65535;

// The ports of the discovery services a ground station runs beside the
// program: SSDP, WS-Discovery, mDNS, LLMNR, and the program's own beacon
// port.
inline constexpr int serviceDiscoveryPorts[] = {1900, 3702, 5353, 5355, Discovery::beaconPort};

// True for a port from lowestPort to highestPort that is none of the above.
bool isAllowed(int port);

} // namespace LinkPorts
