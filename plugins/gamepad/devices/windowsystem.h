#pragma once

// Whether a window can be opened at all. SFML ends the process when it cannot
// reach the display, so the joystick layer asks first.
bool windowSystemAvailable();
