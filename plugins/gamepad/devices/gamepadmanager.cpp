/*
 * Keeps a ControlManette for each connected joystick slot and signals listeners as joysticks come
 * and go. Both timers lead to discoverDevices(), which compares the backend's slots with the list:
 * the poll timer at each tick, the pump timer through a delayed call after a connection event. The
 * auto-detect flag decides whether the timers are started, while instance() and startPolling()
 * scan once whatever its value.
 */
#include <gamepad/devices/gamepadmanager.h>

#include <gamepad/devices/joystickbackend.h>

#include <QTimer>

#include <algorithm>

namespace {
GamepadManager *theManager = nullptr;
} // namespace

GamepadManager *GamepadManager::instance(QObject *parent)
{
    if (theManager)
        return theManager;
    // The pointer is set before the scan, whose signals can run other code: a call to instance()
    // from there gets this manager instead of making a second one.
    theManager = new GamepadManager(parent);
    theManager->m_pollInterval = DefaultPollMs;
    theManager->discoverDevices();
    if (theManager->m_autoDetectGamePad)
        theManager->startTimers();
    return theManager;
}

GamepadManager::GamepadManager(QObject *parent)
    : QObject(parent)
    , m_pollTimer(new QTimer(this))
    , m_pumpTimer(new QTimer(this))
    , m_pump(JoystickBackend::current().createEventPump())
{
    qRegisterMetaType<GamepadList>("QList<QPointer<ControlManette>>");
    connect(m_pollTimer, &QTimer::timeout, this, &GamepadManager::poll);
    connect(m_pumpTimer, &QTimer::timeout, this, &GamepadManager::pumpEvents);
    connect(this, &GamepadManager::autoDetectGamePadChanged, this, &GamepadManager::onAutoDetectGamePadChanged);
}

GamepadManager::~GamepadManager()
{
    // The timers, the event window and the gamepads go with the manager; a
    // call made meanwhile must not get the manager that is going.
    if (theManager == this)
        theManager = nullptr;
}

void GamepadManager::setGamepads(const GamepadList &gamepads)
{
    if (m_gamepads == gamepads)
        return;
    m_gamepads = gamepads;
    Q_EMIT gamepadsChanged();
}

void GamepadManager::setAutoDetectGamePad(bool autoDetect)
{
    if (m_autoDetectGamePad == autoDetect)
        return;
    // The flag is stored before the signal because onAutoDetectGamePadChanged() reads the member
    // to choose between starting and stopping.
    m_autoDetectGamePad = autoDetect;
    Q_EMIT autoDetectGamePadChanged();
}

void GamepadManager::startPolling(int intervalMs)
{
    m_pollInterval = intervalMs;
    discoverDevices();
    if (m_autoDetectGamePad)
        startTimers();
}

void GamepadManager::stopPolling()
{
    m_pollTimer->stop();
    m_pumpTimer->stop();
}

bool GamepadManager::isWatching() const
{
    return m_pollTimer->isActive() && m_pumpTimer->isActive();
}

void GamepadManager::poll()
{
    JoystickBackend::current().update();
    discoverDevices();
}

void GamepadManager::discoverDevices()
{
    JoystickBackend &backend = JoystickBackend::current();
    backend.update();
    bool changed = false;

    for (int slot = 0; slot < JoystickBackend::SlotCount; ++slot) {
        if (!backend.isConnected(slot))
            continue;
        // An entry whose gamepad was deleted elsewhere is a null QPointer; it matches no slot here
        // and is dropped by the second loop.
        const bool known = std::any_of(m_gamepads.cbegin(), m_gamepads.cend(),
                                       [slot](const auto &gamepad) { return gamepad && gamepad->deviceId() == slot; });
        if (known)
            continue;
        auto *gamepad = new ControlManette(slot, this);
        // The list is set before gamepadAdded, so a listener that reads gamepads() in that signal
        // already finds the newcomer.
        GamepadList grown = m_gamepads;
        grown.append(gamepad);
        setGamepads(grown);
        Q_EMIT gamepadAdded(gamepad);
        changed = true;
    }

    GamepadList kept;
    // The loop runs over a copy because a listener of gamepadRemoved may change m_gamepads. With
    // slots 0 and 2 listed and 2 unplugged, kept ends as slot 0 alone, and the shorter list is set
    // only after gamepadRemoved(2) was sent.
    for (const QPointer<ControlManette> &gamepad : GamepadList(m_gamepads)) {
        if (gamepad && backend.isConnected(gamepad->deviceId())) {
            kept.append(gamepad);
            continue;
        }
        // Listeners get -1 when the object is already gone and its id can no longer be read.
        int removedId = -1;
        if (gamepad) {
            removedId = gamepad->deviceId();
            // Deletion waits for the event loop, so the object still exists while gamepadRemoved
            // is delivered directly.
            gamepad->deleteLater();
        }
        Q_EMIT gamepadRemoved(removedId);
        changed = true;
    }

    if (changed) {
        setGamepads(kept);
        // Listeners rebuild from the list on this signal and take repeats.
        Q_EMIT gamepadsChanged();
    }
}

void GamepadManager::pumpEvents()
{
    if (!m_pump || !m_pump->drainConnectionEvents())
        return;
    // The scan waits DetectionDelayMs after the event is drained: with a 50 ms pump, about 300 ms
    // at most after the event in an idle event loop. Having the manager as context cancels a
    // pending call when it is destroyed.
    QTimer::singleShot(DetectionDelayMs, this, &GamepadManager::discoverDevices);
}

void GamepadManager::onAutoDetectGamePadChanged()
{
    if (!m_autoDetectGamePad) {
        stopPolling();
        return;
    }
    discoverDevices();
    // The flag is read again because a listener may have switched detection off during the scan's
    // signals.
    if (m_autoDetectGamePad)
        startTimers();
}

void GamepadManager::startTimers()
{
    // start() on a running QTimer would begin its countdown afresh, so a running one is left
    // alone.
    if (!m_pollTimer->isActive())
        m_pollTimer->start(m_pollInterval);
    if (!m_pumpTimer->isActive())
        m_pumpTimer->start(PumpMs);
}
