/*
 * Answers the joystick questions of the backend interface from SFML's static joystick functions.
 * Each query about a slot checks its numbers first and gives false, zero or an empty result when
 * they are out of range, so callers may pass the id of a device without a joystick. Connection
 * events take a separate path: createEventPump() makes a hidden window, and draining its queue
 * tells whether a joystick came or went. The preprocessor branches cover the differing window and
 * event types of SFML 2 and 3.
 */
#include <gamepad/devices/sfmljoystickbackend.h>

#include <gamepad/devices/gamepadlog.h>
#include <gamepad/devices/windowsystem.h>

#include <SFML/Config.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Window.hpp>

#if SFML_VERSION_MAJOR >= 3
#include <optional>
#endif

namespace {

// A plain cast is enough because SFML numbers its axes from 0 to 7, the same range validAxis()
// lets through.
sf::Joystick::Axis sfmlAxis(int axis)
{
    return static_cast<sf::Joystick::Axis>(axis);
}

// SFML indexes its tables with the numbers it is given, unchecked: a device
// that stands for no joystick (slot -1) would read outside them.
bool validSlot(int slot)
{
    return slot >= 0 && slot < JoystickBackend::SlotCount;
}

// Both numbers must fit: slot 0 with axis 7 passes, slot 0 with axis 8 and slot -1 with any axis
// do not.
bool validAxis(int slot, int axis)
{
    return validSlot(slot) && axis >= 0 && axis < JoystickBackend::AxisCount;
}

// The pump window is never shown nor drawn: only its event queue counts.
class SfmlEventPump : public JoystickEventPump
{
public:
    SfmlEventPump()
#if SFML_VERSION_MAJOR >= 3
        : m_window(sf::VideoMode({1u, 1u}, 32), "sfml-joy-pump", sf::Style::None, sf::State::Windowed,
                   sf::ContextSettings {})
#else
        : m_window(sf::VideoMode(1, 1, 32), "sfml-joy-pump", sf::Style::None, sf::ContextSettings())
#endif
    {
        // A window is visible once created, so it is hidden at once. Its OpenGL context is
        // released as well, leaving none of its own active on this thread.
        m_window.setVisible(false);
        (void)m_window.setActive(false);
    }

    bool drainConnectionEvents() override
    {
        // Finding a joystick event does not end the loop: the queue is emptied in full, so old
        // events are not reported again by the next call.
        bool seen = false;
#if SFML_VERSION_MAJOR >= 3
        while (const std::optional<sf::Event> event = m_window.pollEvent()) {
            if (event->is<sf::Event::JoystickConnected>() || event->is<sf::Event::JoystickDisconnected>())
                seen = true;
        }
#else
        sf::Event event;
        while (m_window.pollEvent(event)) {
            if (event.type == sf::Event::JoystickConnected || event.type == sf::Event::JoystickDisconnected)
                seen = true;
        }
#endif
        return seen;
    }

private:
    sf::Window m_window;
};

} // namespace

// SFML refreshes joystick states by itself only while a window polls its events; this call does it
// when there is no pump window.
void SfmlJoystickBackend::update()
{
    sf::Joystick::update();
}

bool SfmlJoystickBackend::isConnected(int slot)
{
    return validSlot(slot) && sf::Joystick::isConnected(static_cast<unsigned int>(slot));
}

JoystickIdentification SfmlJoystickBackend::identification(int slot)
{
    if (!validSlot(slot))
        return {};
    const sf::Joystick::Identification id = sf::Joystick::getIdentification(static_cast<unsigned int>(slot));
    // The converted name is held in a variable because fromUtf8() reads from its buffer. The cast
    // is needed as SFML's UTF-8 character type is not char.
    const auto utf8 = id.name.toUtf8();
    JoystickIdentification result;
    result.name = QString::fromUtf8(reinterpret_cast<const char *>(utf8.data()), static_cast<qsizetype>(utf8.size()));
    result.vendorId = id.vendorId;
    result.productId = id.productId;
    return result;
}

bool SfmlJoystickBackend::hasAxis(int slot, int axis)
{
    return validAxis(slot, axis) && sf::Joystick::hasAxis(static_cast<unsigned int>(slot), sfmlAxis(axis));
}

double SfmlJoystickBackend::axisPosition(int slot, int axis)
{
    if (!validAxis(slot, axis))
        return 0.0;
    return static_cast<double>(sf::Joystick::getAxisPosition(static_cast<unsigned int>(slot), sfmlAxis(axis)));
}

bool SfmlJoystickBackend::isButtonPressed(int slot, int button)
{
    return validSlot(slot) && button >= 0 && button < ButtonCount
           && sf::Joystick::isButtonPressed(static_cast<unsigned int>(slot), static_cast<unsigned int>(button));
}

int SfmlJoystickBackend::buttonCount(int slot)
{
    if (!validSlot(slot))
        return 0;
    return static_cast<int>(sf::Joystick::getButtonCount(static_cast<unsigned int>(slot)));
}

std::unique_ptr<JoystickEventPump> SfmlJoystickBackend::createEventPump()
{
    // The check comes before the window is constructed, since a failure inside SFML could no
    // longer be turned into a null result.
    if (!windowSystemAvailable()) {
        qCWarning(lcGamepad)
            << "[Gamepad] no display for the joystick event window: joysticks are found by polling only";
        return nullptr;
    }
    return std::make_unique<SfmlEventPump>();
}
