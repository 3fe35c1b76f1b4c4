#pragma once

#include <QLoggingCategory>

// Messages of the map layer: provider discovery, engines, tiles and geocoding.
Q_DECLARE_LOGGING_CATEGORY(geokitLog)
