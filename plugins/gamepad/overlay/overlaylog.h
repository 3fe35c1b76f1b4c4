#pragma once

#include <QLoggingCategory>

// The overlay room's log category: the mapping files it reads and writes.
Q_DECLARE_LOGGING_CATEGORY(lcGamepadOverlay)
