#include <gamepad/devices/windowsystem.h>

// Windows and macOS always have a window system for a desktop program.
bool windowSystemAvailable()
{
    return true;
}
