/*
 * Defines the category object that the overlay's log messages go through.
 */
#include "overlaylog.h"

Q_LOGGING_CATEGORY(lcGamepadOverlay, "orvanta.gamepad.overlay")
