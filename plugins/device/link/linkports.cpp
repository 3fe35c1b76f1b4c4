/*
 * Accepts a port that passes two tests: 1023 fails the range, 5353 the list.
 */
#include "linkports.h"

#include <algorithm>
#include <iterator>

bool LinkPorts::isAllowed(int port)
{
    return port >= lowestPort && port <= highestPort
           && std::find(std::begin(serviceDiscoveryPorts), std::end(serviceDiscoveryPorts), port)
                  == std::end(serviceDiscoveryPorts);
}
