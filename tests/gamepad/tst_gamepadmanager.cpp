/*
 * Drives GamepadManager through a FakeJoystickBackend, so joysticks come and go on command. A test
 * plugs or unplugs slots on m_backend, lets a detection pass run through discoverDevices,
 * startPolling or the manager's own timers, then compares the gamepad list and the signals sent.
 * The manager is created by a test's first watcher() call as a child of m_owner, so joysticks
 * plugged before that call are already listed when it returns. Backend and owner are rebuilt
 * around each test, and the owner has to go first.
 */
#include "fakejoystickbackend.h"

#include <logcapture.h>

#include <gamepad/devices/gamepadmanager.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Lists the slots in list order. A null pointer gives -2, which stays distinct from the -1 that
// gamepadRemoved carries for a device already deleted.
QList<int> slotsOf(const GamepadList &gamepads)
{
    QList<int> result;
    for (const QPointer<ControlManette> &gamepad : gamepads)
        result.append(gamepad ? gamepad->deviceId() : -2);
    return result;
}

// The order of the watcher's signals, one word each.
class SignalTrace : public QObject
{
public:
    // The trace is the context object of its connections, so they end with it and no lambda can
    // append to a dead list.
    explicit SignalTrace(GamepadManager *manager)
    {
        connect(manager, &GamepadManager::gamepadsChanged, this, [this] { events.append(QStringLiteral("changed")); });
        // The slot number is read during the signal, while the device surely exists; a stored
        // pointer could dangle by the time the trace is compared.
        connect(manager, &GamepadManager::gamepadAdded, this, [this](ControlManette *gamepad) {
            events.append(QStringLiteral("added %1").arg(gamepad->deviceId()));
        });
        connect(manager, &GamepadManager::gamepadRemoved, this,
                [this](int deviceId) { events.append(QStringLiteral("removed %1").arg(deviceId)); });
    }
    QStringList events;
};

} // namespace

class tst_GamepadManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void startsWithTheJoysticksPresent();
    void unplugAndPlugAgain();
    void deviceDeletedElsewhere();
    void autoDetectSwitch();
    void startPollingKeepsARunningTimer();
    void connectionEventsCoalesce();
    void pollingFindsJoysticksWithoutEventWindow();
    void accessorFollowsTheManagersLife();

private:
    // Returns the one manager, creating it under m_owner on the first call of a test.
    GamepadManager *watcher();

    std::unique_ptr<FakeJoystickBackend> m_backend;
    std::unique_ptr<QObject> m_owner;
};

void tst_GamepadManager::init()
{
    // Only the backend and the owner are made here. The manager waits for watcher(), so that a
    // test can first set up the joysticks it should start with.
    m_backend = std::make_unique<FakeJoystickBackend>();
    m_owner = std::make_unique<QObject>();
}

void tst_GamepadManager::cleanup()
{
    // Deleting the owner deletes the manager as its child, while the backend is still there for
    // the manager's teardown. The reverse order would leave the manager alive without it.
    m_owner.reset();
    m_backend.reset();
}

GamepadManager *tst_GamepadManager::watcher()
{
    return GamepadManager::instance(m_owner.get());
}

void tst_GamepadManager::startsWithTheJoysticksPresent()
{
    // Slot 3 is plugged before slot 0, so the expected {0, 3} shows that the list follows slot
    // numbers and not the order of plugging.
    m_backend->plug(3, QStringLiteral("Second"), 0x0079, 0x0006);
    m_backend->plug(0, QStringLiteral("First"), 0x045e, 0x028e);
    GamepadManager *manager = watcher();
    QCOMPARE(manager->parent(), m_owner.get());
    QCOMPARE(slotsOf(manager->gamepads()), (QList<int> {0, 3}));
    QCOMPARE(manager->gamepads().at(1)->name(), QStringLiteral("Second"));
    QCOMPARE(manager->gamepads().at(0)->parent(), manager);
    QVERIFY(!manager->gamepads().at(0)->isPolling());
    QVERIFY(manager->isWatching());
    QCOMPARE(manager->pollInterval(), GamepadManager::DefaultPollMs);
    QCOMPARE(manager->property("gamepads").value<GamepadList>(), manager->gamepads());

    // A pass that finds nothing new says nothing.
    SignalTrace trace(manager);
    manager->discoverDevices();
    QVERIFY(trace.events.isEmpty());
}

void tst_GamepadManager::unplugAndPlugAgain()
{
    m_backend->plug(0, QStringLiteral("First"), 1, 1);
    m_backend->plug(3, QStringLiteral("Second"), 2, 2);
    GamepadManager *manager = watcher();
    // With the timers stopped, the passes traced below are only those the test asks for.
    manager->stopPolling();
    const QPointer<ControlManette> first = manager->gamepads().at(0);

    SignalTrace trace(manager);
    m_backend->unplug(0);
    manager->discoverDevices();
    // A removal is announced before its own "changed"; the second "changed" closes the pass.
    QCOMPARE(trace.events, (QStringList {"removed 0", "changed", "changed"}));
    QCOMPARE(slotsOf(manager->gamepads()), QList<int> {3});
    // Deleted later, so that a handler running on it finishes first.
    QVERIFY(first);
    // The retrying check runs the event loop, which carries out the deferred deletion and clears
    // the QPointer.
    QTRY_VERIFY(!first);

    trace.events.clear();
    m_backend->plug(5, QStringLiteral("Third"), 3, 3);
    manager->discoverDevices();
    // An addition goes the other way round: the list has changed before gamepadAdded is sent, so a
    // handler finds the new device in it.
    QCOMPARE(trace.events, (QStringList {"changed", "added 5", "changed"}));
    QCOMPARE(slotsOf(manager->gamepads()), (QList<int> {3, 5}));
    QCOMPARE(manager->gamepads().at(1)->name(), QStringLiteral("Third"));
}

void tst_GamepadManager::deviceDeletedElsewhere()
{
    m_backend->plug(2, QStringLiteral("Pad"), 1, 1);
    GamepadManager *manager = watcher();
    manager->stopPolling();
    // Deletes the device without telling the manager, whose list keeps a null entry until the next
    // pass.
    delete manager->gamepads().at(0).data();
    QCOMPARE(slotsOf(manager->gamepads()), QList<int> {-2});

    SignalTrace trace(manager);
    manager->discoverDevices();
    // Slot 2 is still plugged in but has no live device, so it is added anew first; then the null
    // entry is dropped, reported as -1 because its slot can no longer be read, and the last
    // "changed" closes the pass.
    QCOMPARE(trace.events, (QStringList {"changed", "added 2", "removed -1", "changed", "changed"}));
    QCOMPARE(slotsOf(manager->gamepads()), QList<int> {2});
}

void tst_GamepadManager::autoDetectSwitch()
{
    GamepadManager *manager = watcher();
    QSignalSpy switched(manager, &GamepadManager::autoDetectGamePadChanged);
    // setProperty returns true only for a declared, writable property, so this also checks the
    // name that callers use.
    QVERIFY(manager->setProperty("autoDetectGamePad", false));
    QCOMPARE(switched.count(), 1);
    QVERIFY(!manager->isWatching());

    m_backend->plug(1, QStringLiteral("Late"), 1, 1);
    QSignalSpy added(manager, &GamepadManager::gamepadAdded);
    // Several poll and pump intervals go by without a pass.
    QTest::qWait(3 * GamepadManager::DetectionDelayMs);
    QCOMPARE(added.count(), 0);
    // startPolling does a pass but starts no timer while detection is off.
    manager->startPolling(GamepadManager::DefaultPollMs);
    QCOMPARE(added.count(), 1);
    QVERIFY(!manager->isWatching());

    m_backend->unplug(1);
    // Setting the value it already has sends no signal, so the count stays at 1.
    manager->setAutoDetectGamePad(false);
    QCOMPARE(switched.count(), 1);
    manager->setAutoDetectGamePad(true);
    QCOMPARE(switched.count(), 2);
    // Slot 1 was unplugged while detection was off; switching it on has dropped the device before
    // the setter returns.
    QVERIFY(manager->gamepads().isEmpty());
    QVERIFY(manager->isWatching());

    // With the timers running, a joystick plugged in is found by itself.
    m_backend->plug(4, QStringLiteral("Found"), 1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(slotsOf(manager->gamepads()), QList<int> {4}, 30000);
}

void tst_GamepadManager::startPollingKeepsARunningTimer()
{
    GamepadManager *manager = watcher();
    // The timers are told apart by their place among the manager's children: poll timer first,
    // event pump second. Creating them in another order would break this test and
    // connectionEventsCoalesce.
    auto *pollTimer = manager->findChildren<QTimer *>().constFirst();
    QCOMPARE(pollTimer->interval(), GamepadManager::DefaultPollMs);
    m_backend->plug(0, QStringLiteral("Pad"), 1, 1);
    manager->startPolling(500);
    QCOMPARE(manager->gamepads().size(), 1);
    // The new interval is stored, but a timer already running keeps its old one until it is
    // stopped and started again.
    QCOMPARE(manager->pollInterval(), 500);
    QCOMPARE(pollTimer->interval(), GamepadManager::DefaultPollMs);

    manager->stopPolling();
    QVERIFY(!manager->isWatching());
    manager->startPolling(500);
    QCOMPARE(pollTimer->interval(), 500);
    QVERIFY(manager->isWatching());
}

void tst_GamepadManager::connectionEventsCoalesce()
{
    GamepadManager *manager = watcher();
    // Only the event pump runs: a pass can come only from the events.
    manager->stopPolling();
    QTimer *pumpTimer = manager->findChildren<QTimer *>().at(1);
    QSignalSpy changed(manager, &GamepadManager::gamepadsChanged);

    // The creation of the manager has already read the backend, so only the difference from here
    // on counts.
    const int updatesBefore = m_backend->updates();
    m_backend->plug(0, QStringLiteral("A"), 1, 1);
    m_backend->plug(1, QStringLiteral("B"), 1, 1);
    m_backend->queueConnectionEvent();
    pumpTimer->start(GamepadManager::PumpMs);
    QVERIFY(changed.wait(30000));
    const qint64 passMs = m_backend->clock().elapsed();
    QCOMPARE(slotsOf(manager->gamepads()), (QList<int> {0, 1}));
    // The drain that saw the burst asked for one pass, a quarter of a second
    // later (a coarse timer may fire a little early).
    QVERIFY(m_backend->lastEventDrainMs() >= 0);
    // Nine tenths of the delay is the lower bound: for 250 ms, a pass after 225 ms or more is
    // accepted.
    QVERIFY2(passMs - m_backend->lastEventDrainMs() >= GamepadManager::DetectionDelayMs * 9 / 10,
             qPrintable(QString::number(passMs - m_backend->lastEventDrainMs())));
    // One pass: changed, added, changed, added, changed; it read the joystick
    // layer once, and each new device once.
    QTest::qWait(2 * GamepadManager::DetectionDelayMs);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(m_backend->updates() - updatesBefore, 1 + 2);
}

void tst_GamepadManager::pollingFindsJoysticksWithoutEventWindow()
{
    // Set before watcher(), so that the manager is created without an event pump and only the poll
    // timer can find the pad.
    m_backend->setEventPumpAvailable(false);
    GamepadManager *manager = watcher();
    QVERIFY(manager->isWatching());
    m_backend->plug(6, QStringLiteral("Pad"), 1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(slotsOf(manager->gamepads()), QList<int> {6}, 30000);
    QCOMPARE(m_backend->drains(), 0);
}

void tst_GamepadManager::accessorFollowsTheManagersLife()
{
    GamepadManager *manager = watcher();
    QCOMPARE(GamepadManager::instance(), manager);
    // The parent passed in is ignored once a manager exists. The spare object belongs to m_owner,
    // so it is freed in cleanup.
    QCOMPARE(GamepadManager::instance(new QObject(m_owner.get())), manager);
    // Deleting the manager directly takes it out of m_owner's children and clears the accessor, so
    // the next call makes a new one under the new parent.
    delete manager;
    QObject other;
    GamepadManager *second = GamepadManager::instance(&other);
    QCOMPARE(second->parent(), &other);
    delete second;
}

// A core application is enough: timers need an event loop, but no window is opened.
QTEST_GUILESS_MAIN(tst_GamepadManager)
#include "tst_gamepadmanager.moc"
