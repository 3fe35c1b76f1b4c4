#pragma once

#include <gamepad/devices/joystickbackend.h>

#include <QElapsedTimer>

#include <array>

// Joysticks played by a test: installed as the joystick layer while it lives.
// Plugging and unplugging queue a connection event, as the real layer does.
class FakeJoystickBackend : public JoystickBackend
{
public:
    FakeJoystickBackend();
    ~FakeJoystickBackend() override;

    // A joystick whose first `axisCount` axes exist, all resting at 0.
    void plug(int slot, const QString &name, unsigned int vendorId, unsigned int productId, int axisCount = 2,
              int buttonCount = 12);
    void unplug(int slot);
    void setAxis(int slot, int axis, double position);
    void setButton(int slot, int button, bool pressed);
    void queueConnectionEvent() { ++m_pendingConnectionEvents; }
    // Whether the platform can give an event pump (false: no display).
    void setEventPumpAvailable(bool available) { m_pumpAvailable = available; }
    int drains() const { return m_drains; }
    // When a drain last found connection events, on the clock of `clock()`.
    qint64 lastEventDrainMs() const { return m_lastEventDrainMs; }
    const QElapsedTimer &clock() const { return m_clock; }
    int updates() const { return m_updates; }

    void update() override;
    bool isConnected(int slot) override;
    JoystickIdentification identification(int slot) override;
    bool hasAxis(int slot, int axis) override;
    double axisPosition(int slot, int axis) override;
    bool isButtonPressed(int slot, int button) override;
    int buttonCount(int slot) override;
    std::unique_ptr<JoystickEventPump> createEventPump() override;

private:
    struct Joystick
    {
        bool connected = false;
        JoystickIdentification identification;
        std::array<bool, AxisCount> hasAxis {};
        std::array<double, AxisCount> axes {};
        std::array<bool, ButtonCount> buttons {};
        int buttonCount = 0;
    };
    class Pump;

    Joystick *joystick(int slot);

    std::array<Joystick, SlotCount> m_joysticks {};
    int m_pendingConnectionEvents = 0;
    int m_drains = 0;
    qint64 m_lastEventDrainMs = -1;
    QElapsedTimer m_clock;
    int m_updates = 0;
    bool m_pumpAvailable = true;
};
