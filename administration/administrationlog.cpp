/*
 * Defines the logging category that filter rules address as "administration".
 */
#include "administrationlog.h"

Q_LOGGING_CATEGORY(administrationLog, "administration")
