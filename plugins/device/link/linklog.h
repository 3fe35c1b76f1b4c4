#pragma once

#include <QLoggingCategory>

// The device link's log category, "com.talvek.skelvane.DeviceLinker", shared
// by the linker and its helpers.
Q_DECLARE_LOGGING_CATEGORY(lcDeviceLinker)
