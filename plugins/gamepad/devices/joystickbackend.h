#pragma once

#include <QString>

#include <memory>

// What a joystick slot says of itself.
struct JoystickIdentification
{
    QString name;
    unsigned int vendorId = 0;
    unsigned int productId = 0;
};

// The queue of connection events of the joystick layer. With SFML it is the
// event queue of a hidden window, drained on a timer.
class JoystickEventPump
{
public:
    virtual ~JoystickEventPump();

    // Takes every waiting event; true when one of them was a joystick being
    // connected or disconnected.
    virtual bool drainConnectionEvents() = 0;
};

// Every call the gamepad devices make into the joystick layer goes through
// here, so that the machines that have no joystick can play one. SFML's is the
// default; a test installs its own.
class JoystickBackend
{
public:
    static constexpr int SlotCount = 8;
    static constexpr int AxisCount = 8;
    static constexpr int ButtonCount = 32;

    virtual ~JoystickBackend();

    virtual void update() = 0;
    virtual bool isConnected(int slot) = 0;
    virtual JoystickIdentification identification(int slot) = 0;
    virtual bool hasAxis(int slot, int axis) = 0;
    virtual double axisPosition(int slot, int axis) = 0;
    virtual bool isButtonPressed(int slot, int button) = 0;
    virtual int buttonCount(int slot) = 0;
    // Null when the platform cannot give one (no display): connections are
    // then found by polling alone.
    virtual std::unique_ptr<JoystickEventPump> createEventPump() = 0;

    // The installed backend, else SFML's.
    static JoystickBackend &current();
    // Null puts SFML's back. The caller keeps ownership.
    static void install(JoystickBackend *backend);
};
