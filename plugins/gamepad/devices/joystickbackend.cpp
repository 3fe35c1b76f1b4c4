/*
 * Hands out the joystick layer in use: a backend passed to install() wins, otherwise current()
 * falls back to an SFML one built on first need.
 */
#include <gamepad/devices/joystickbackend.h>

#include <gamepad/devices/sfmljoystickbackend.h>

namespace {
JoystickBackend *installedBackend = nullptr;
} // namespace

JoystickEventPump::~JoystickEventPump() = default;

JoystickBackend::~JoystickBackend() = default;

JoystickBackend &JoystickBackend::current()
{
    if (installedBackend)
        return *installedBackend;
    static SfmlJoystickBackend sfml;
    return sfml;
}

void JoystickBackend::install(JoystickBackend *backend)
{
    installedBackend = backend;
}
