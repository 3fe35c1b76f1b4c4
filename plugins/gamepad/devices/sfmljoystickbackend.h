#pragma once

#include <gamepad/devices/joystickbackend.h>

// The joystick layer of SFML (2.5 and 3): joysticks by slot, and a hidden
// 1 x 1 window whose event queue brings the connection events.
class SfmlJoystickBackend : public JoystickBackend
{
public:
    void update() override;
    bool isConnected(int slot) override;
    JoystickIdentification identification(int slot) override;
    bool hasAxis(int slot, int axis) override;
    double axisPosition(int slot, int axis) override;
    bool isButtonPressed(int slot, int button) override;
    int buttonCount(int slot) override;
    std::unique_ptr<JoystickEventPump> createEventPump() override;
};
