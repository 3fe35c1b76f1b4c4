#include "joystickbackend.h"

#include "sfmljoystickbackend.h"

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
