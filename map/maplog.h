#pragma once

#include <QLoggingCategory>

// Messages of the operator's map: controller, geocoding, track files, terrain
// tiles and their prefetch.
Q_DECLARE_LOGGING_CATEGORY(lcMap)
