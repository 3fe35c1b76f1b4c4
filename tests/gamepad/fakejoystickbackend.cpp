/*
 * Keeps a joystick layer in plain memory: a test writes slots through plug, unplug, setAxis and
 * setButton, and the JoystickBackend overrides read the same slots back. Plugging and unplugging
 * also raise a pending event count, which the pump made by createEventPump empties. The pump holds
 * a reference to its backend, so it must not be used after the backend is gone.
 */
#include "fakejoystickbackend.h"

class FakeJoystickBackend::Pump : public JoystickEventPump
{
public:
    explicit Pump(FakeJoystickBackend &backend)
        : m_backend(backend)
    {
    }

    bool drainConnectionEvents() override
    {
        // Counted even when nothing is pending, whereas the drain time below moves only when
        // events were found.
        ++m_backend.m_drains;
        const bool seen = m_backend.m_pendingConnectionEvents > 0;
        if (seen)
            m_backend.m_lastEventDrainMs = m_backend.m_clock.elapsed();
        // One drain takes the whole queue: a plug and an unplug before it give one true, and the
        // next drain gives false.
        m_backend.m_pendingConnectionEvents = 0;
        return seen;
    }

private:
    FakeJoystickBackend &m_backend;
};

FakeJoystickBackend::FakeJoystickBackend()
{
    m_clock.start();
    JoystickBackend::install(this);
}

FakeJoystickBackend::~FakeJoystickBackend()
{
    JoystickBackend::install(nullptr);
}

void FakeJoystickBackend::plug(int slot, const QString &name, unsigned int vendorId, unsigned int productId,
                               int axisCount, int buttonCount)
{
    Joystick &stick = m_joysticks.at(slot);
    // Starting from a fresh slot keeps a replugged joystick from inheriting held buttons or old
    // positions.
    stick = Joystick();
    stick.connected = true;
    stick.identification = {name, vendorId, productId};
    stick.buttonCount = buttonCount;
    for (int axis = 0; axis < axisCount; ++axis)
        stick.hasAxis.at(axis) = true;
    queueConnectionEvent();
}

void FakeJoystickBackend::unplug(int slot)
{
    m_joysticks.at(slot) = Joystick();
    queueConnectionEvent();
}

void FakeJoystickBackend::setAxis(int slot, int axis, double position)
{
    // An empty slot accepts the value but still reads as 0.0, and plug wipes it, so set positions
    // after plugging.
    m_joysticks.at(slot).axes.at(axis) = position;
}

void FakeJoystickBackend::setButton(int slot, int button, bool pressed)
{
    m_joysticks.at(slot).buttons.at(button) = pressed;
}

void FakeJoystickBackend::update()
{
    ++m_updates;
}

FakeJoystickBackend::Joystick *FakeJoystickBackend::joystick(int slot)
{
    // The range test must come first, because operator[] does not check its index.
    if (slot < 0 || slot >= SlotCount || !m_joysticks[slot].connected)
        return nullptr;
    return &m_joysticks[slot];
}

bool FakeJoystickBackend::isConnected(int slot)
{
    return joystick(slot) != nullptr;
}

JoystickIdentification FakeJoystickBackend::identification(int slot)
{
    const Joystick *stick = joystick(slot);
    return stick ? stick->identification : JoystickIdentification();
}

bool FakeJoystickBackend::hasAxis(int slot, int axis)
{
    const Joystick *stick = joystick(slot);
    return stick && stick->hasAxis.at(axis);
}

double FakeJoystickBackend::axisPosition(int slot, int axis)
{
    const Joystick *stick = joystick(slot);
    return stick ? stick->axes.at(axis) : 0.0;
}

bool FakeJoystickBackend::isButtonPressed(int slot, int button)
{
    const Joystick *stick = joystick(slot);
    return stick && stick->buttons.at(button);
}

int FakeJoystickBackend::buttonCount(int slot)
{
    const Joystick *stick = joystick(slot);
    return stick ? stick->buttonCount : 0;
}

std::unique_ptr<JoystickEventPump> FakeJoystickBackend::createEventPump()
{
    if (!m_pumpAvailable)
        return nullptr;
    return std::make_unique<Pump>(*this);
}
