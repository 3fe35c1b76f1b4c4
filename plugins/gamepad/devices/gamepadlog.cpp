#include <gamepad/devices/gamepadlog.h>

// Calibration, publication and the joystick watcher. A held stick logs every
// value it sends, a hundred times a second: "orvanta.gamepad.debug=false"
// silences that.
Q_LOGGING_CATEGORY(lcGamepad, "orvanta.gamepad")
