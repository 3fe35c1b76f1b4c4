/*
 * Tells whether an X server answers, by opening a connection and closing it.
 */
#include <gamepad/devices/windowsystem.h>

#include <X11/Xlib.h>

bool windowSystemAvailable()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}
