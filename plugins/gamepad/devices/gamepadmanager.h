#pragma once

#include <gamepad/devices/controlmanette.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class JoystickEventPump;
class QTimer;

using GamepadList = QList<QPointer<ControlManette>>;

// The one watcher of the joystick slots in the process: one ControlManette
// per slot that has a joystick, deleted when the joystick goes. Slots are
// checked by a poll timer, and soon after the joystick layer reports a
// connection or a disconnection.
class GamepadManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(GamepadList gamepads READ gamepads WRITE setGamepads NOTIFY gamepadsChanged)
    Q_PROPERTY(bool autoDetectGamePad READ autoDetectGamePad WRITE setAutoDetectGamePad NOTIFY autoDetectGamePadChanged)

public:
    static constexpr int DefaultPollMs = 100;
    static constexpr int PumpMs = 50;
    static constexpr int DetectionDelayMs = 250;

    // The first call makes the watcher, child of `parent`, finds the
    // joysticks and starts watching; later calls return it and ignore
    // `parent`. After the watcher is destroyed the next call makes a new one.
    static GamepadManager *instance(QObject *parent = nullptr);
    ~GamepadManager() override;

    GamepadList gamepads() const { return m_gamepads; }
    void setGamepads(const GamepadList &gamepads);
    bool autoDetectGamePad() const { return m_autoDetectGamePad; }
    void setAutoDetectGamePad(bool autoDetect);

    // A running timer keeps its interval until it is started again.
    void startPolling(int intervalMs);
    void stopPolling();

    int pollInterval() const { return m_pollInterval; }
    bool isWatching() const;

public Q_SLOTS:
    void poll();
    void discoverDevices();

Q_SIGNALS:
    void gamepadsChanged();
    void gamepadAdded(ControlManette *gamepad);
    void gamepadRemoved(int deviceId);
    void autoDetectGamePadChanged();

private:
    explicit GamepadManager(QObject *parent);
    void pumpEvents();
    void onAutoDetectGamePadChanged();
    void startTimers();

    GamepadList m_gamepads;
    bool m_autoDetectGamePad = true;
    int m_pollInterval = DefaultPollMs;
    QTimer *m_pollTimer;
    QTimer *m_pumpTimer;
    std::unique_ptr<JoystickEventPump> m_pump;
};
