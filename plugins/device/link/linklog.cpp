/*
 * Defines the log category that the link's sources write to.
 */
#include "linklog.h"

Q_LOGGING_CATEGORY(lcDeviceLinker, "com.talvek.skelvane.DeviceLinker")
