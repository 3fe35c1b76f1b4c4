/*
 * Defines the "geokit" category, the name that logging rules such as geokit.debug=false refer to.
 */
#include "geokitlog.h"

Q_LOGGING_CATEGORY(geokitLog, "geokit")
