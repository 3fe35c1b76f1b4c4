/*
 * Defines the logging category behind tesseraPluginLog, named "tessera.plugin" in filter rules.
 */
#include "tesseralog.h"

Q_LOGGING_CATEGORY(tesseraPluginLog, "tessera.plugin")
