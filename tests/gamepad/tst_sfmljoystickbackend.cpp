#include <logcapture.h>

#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/devices/sfmljoystickbackend.h>

#include <QSignalSpy>
#include <QTest>

// The real joystick layer, on a machine that has no joystick: it must find
// none, open its event window where there is a display, and go on without one
// where there is none.
class tst_SfmlJoystickBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsNoJoystick();
    void watcherRunsOnTheRealLayer();
    void noDisplayMeansNoEventWindow();
};

void tst_SfmlJoystickBackend::findsNoJoystick()
{
    SfmlJoystickBackend backend;
    backend.update();
    for (int slot = 0; slot < JoystickBackend::SlotCount; ++slot) {
        QVERIFY(!backend.isConnected(slot));
        QCOMPARE(backend.identification(slot).vendorId, 0u);
        QVERIFY(!backend.hasAxis(slot, 0));
        QVERIFY(!backend.isButtonPressed(slot, 0));
        QCOMPARE(backend.axisPosition(slot, 0), 0.0);
    }
    // Numbers outside SFML's tables read as nothing rather than outside them.
    for (int slot : {-1, JoystickBackend::SlotCount}) {
        QVERIFY(!backend.isConnected(slot));
        QVERIFY(backend.identification(slot).name.isEmpty());
        QVERIFY(!backend.hasAxis(slot, 0));
        QVERIFY(!backend.isButtonPressed(slot, 0));
    }
    QVERIFY(!backend.hasAxis(0, JoystickBackend::AxisCount));
    QVERIFY(!backend.isButtonPressed(0, JoystickBackend::ButtonCount));
    const std::unique_ptr<JoystickEventPump> pump = backend.createEventPump();
    QVERIFY(pump);
    QVERIFY(!pump->drainConnectionEvents());
}

void tst_SfmlJoystickBackend::watcherRunsOnTheRealLayer()
{
    QObject owner;
    GamepadManager *manager = GamepadManager::instance(&owner);
    QVERIFY(manager->isWatching());
    QSignalSpy changed(manager, &GamepadManager::gamepadsChanged);
    // Several polls and drains of the event window.
    QTest::qWait(4 * GamepadManager::DefaultPollMs);
    QVERIFY(manager->gamepads().isEmpty());
    QCOMPARE(changed.count(), 0);

    // A device that stands for no joystick, as the device list keeps for a
    // remembered gamepad, on the real layer.
    ControlManette none(-1);
    none.comConnect(QString());
    none.pollTick();
    QCOMPARE(none.status(), IComInterface::noCom);
}

void tst_SfmlJoystickBackend::noDisplayMeansNoEventWindow()
{
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    LogCapture log;
    std::unique_ptr<JoystickEventPump> pump = SfmlJoystickBackend().createEventPump();
    QObject owner;
    GamepadManager *manager = GamepadManager::instance(&owner);
    qputenv("DISPLAY", display);
    QVERIFY(!pump);
    QVERIFY(log.contains(QStringLiteral("[Gamepad] no display for the joystick event window")));
    QVERIFY(manager->isWatching());
    QTest::qWait(2 * GamepadManager::DefaultPollMs);
    QVERIFY(manager->gamepads().isEmpty());
}

QTEST_MAIN(tst_SfmlJoystickBackend)
#include "tst_sfmljoystickbackend.moc"
