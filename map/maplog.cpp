/*
 * Defines the logging category under which the map's messages are filtered.
 */
#include "maplog.h"

Q_LOGGING_CATEGORY(lcMap, "orvanta.map")
