/*
 * Checks how ControlManette turns the readings of a joystick into published values, and which
 * profile files it picks for that joystick. A fake backend supplies the readings, and
 * connectedPad() slows the pad's own timer so far that tick() alone moves it on. A pad has to
 * calibrate its present axes at rest before dataChanged() goes out, so the publication tests first
 * spend SoftTicks ticks on that. The profile tests write folders below gamepadProfilesRoot()
 * before they create the pad, then compare the paths it reports.
 */
#include "fakejoystickbackend.h"

#include <logcapture.h>

#include <gamepad/devices/controlmanette.h>
#include <gamepad/devices/gamepadprofilelookup.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Files = QMap<QString, QByteArray>;

namespace {

// The same index is used to plug the fake joystick in and to create the pad that reads it.
constexpr int Slot = 0;
// Ticks at rest that calibrate a stick. The tests check the tick before as well, so this must
// equal the count the device uses.
constexpr int SoftTicks = 30;
// The shorter count for an axis that rests at one end of its travel, as a trigger does.
constexpr int HardTicks = 8;
// Long enough that the device's own timer never fires while a test drives
// the ticks by hand.
constexpr int FrozenMs = 3600 * 1000;

// The type is inserted last and replaces any type among the members, so a meta file of another
// type has to be written out by hand.
QByteArray meta(const QJsonObject &members)
{
    QJsonObject object = members;
    object.insert(QStringLiteral("type"), QStringLiteral("GamepadDefinderMeta"));
    return QJsonDocument(object).toJson();
}

} // namespace

class tst_ControlManette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void identificationStatusAndDescription();
    void calibration_data();
    void calibration();
    void readinessWaitsForEveryPresentAxis();
    void publicationOfAxes();
    void publicationOfButtons();
    void settings_data();
    void settings();
    void unpluggedWhilePolling();
    void pollsOnItsOwnTimer();
    void actionProfile_data();
    void actionProfile();
    void profileImage_data();
    void profileImage();

private:
    // Selected, with its timer frozen so that the test gives every tick.
    std::unique_ptr<ControlManette> connectedPad(int axisCount = 1);
    void tick(ControlManette &pad, int count = 1);
    void writeFiles(const Files &files);

    // Lives for one test or one data row. The pads are not handed a pointer to it, but it has to
    // exist before they are created.
    std::unique_ptr<FakeJoystickBackend> m_backend;
};

void tst_ControlManette::init()
{
    m_backend = std::make_unique<FakeJoystickBackend>();
    // A profile folder left by an earlier row would change which file the next pad picks.
    QDir(gamepadProfilesRoot()).removeRecursively();
}

void tst_ControlManette::cleanup()
{
    // Runs after the test function has returned, so the pads it held as locals are gone before the
    // backend is.
    m_backend.reset();
}

std::unique_ptr<ControlManette> tst_ControlManette::connectedPad(int axisCount)
{
    m_backend->plug(Slot, QStringLiteral("Manette Été"), 0x045e, 0x028e, axisCount);
    auto pad = std::make_unique<ControlManette>(Slot);
    // Has to come before the interval is set, because connecting puts the interval back to its
    // default.
    pad->comConnect(QString());
    pad->setValue(Slot, 1, QStringLiteral("pollingInterval"), FrozenMs);
    return pad;
}

// Each tick handles the state the backend holds at that moment, so set axes and buttons before
// calling this.
void tst_ControlManette::tick(ControlManette &pad, int count)
{
    for (int i = 0; i < count; ++i)
        pad.pollTick();
}

void tst_ControlManette::writeFiles(const Files &files)
{
    const QDir root(gamepadProfilesRoot());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root.filePath(it.key());
        // Keys such as "a/meta.json" need their folder first. A failed check here leaves only this
        // function, so the calling test still runs on.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

void tst_ControlManette::identificationStatusAndDescription()
{
    // Slot 3 instead of 0 shows that the pad reads the index it was given.
    m_backend->plug(3, QStringLiteral("Manette Été"), 0x045e, 0x028e, 2);
    ControlManette pad(3);
    // Name and identifiers can be read before comConnect(), while status and polling still say
    // that nothing is connected.
    QCOMPARE(pad.name(), QStringLiteral("Manette Été"));
    QCOMPARE(pad.vendorId(), 0x045eu);
    QCOMPARE(pad.productId(), 0x028eu);
    QCOMPARE(pad.deviceType(), IComInterface::gamepade);
    QCOMPARE(pad.status(), IComInterface::noCom);
    QVERIFY(!pad.isPolling());
    QVERIFY(!pad.value(QStringLiteral("gamepad"), QStringLiteral("gamepad"), QStringLiteral("joy_0")).isValid());
    QVERIFY(pad.fonctions().isEmpty());
    QVERIFY(!pad.reserved());

    QSignalSpy status(&pad, &IComInterface::statusChanged);
    QSignalSpy finished(&pad, &IComInterface::finished);
    pad.comConnect(QStringLiteral("ignored"));
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).value<IComInterface::ComStatus>(), IComInterface::connected);
    QCOMPARE(pad.status(), IComInterface::connected);
    QVERIFY(pad.isPolling());
    QCOMPARE(pad.pollingInterval(), ControlManette::DefaultPollingMs);

    // 31 is the last of the 32 buttons reported, so this also checks the upper end of the range.
    m_backend->setButton(3, 31, true);
    pad.setValue(3, 1, QStringLiteral("pollingInterval"), FrozenMs);
    tick(pad);
    const QJsonObject info = QJsonDocument::fromJson(pad.getAllDeviceInfoAsJson().toUtf8()).object();
    QCOMPARE(info.value("deviceId").toInt(), 3);
    QCOMPARE(info.value("name").toString(), QStringLiteral("Manette Été"));
    // The identifiers are written in hexadecimal without padding: 0x045e loses its leading zero.
    QCOMPARE(info.value("vendorId").toString(), QStringLiteral("0x45e"));
    QCOMPARE(info.value("productId").toString(), QStringLiteral("0x28e"));
    QCOMPARE(info.value("connected").toBool(), true);
    // The list has a fixed length of 8, although this joystick was plugged in with 2 axes.
    QCOMPARE(info.value("axes").toArray().size(), 8);
    QCOMPARE(info.value("bias").toArray().size(), 8);
    QCOMPARE(info.value("buttons").toArray().size(), 32);
    QCOMPARE(info.value("buttons").toArray().at(31).toBool(), true);
    QVERIFY(!pad.getAllDeviceInfoAsJson().contains(QLatin1Char('\n')));

    // abort() takes the status back to noCom, emits finished() once and stops the timer.
    pad.abort();
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(1).at(0).value<IComInterface::ComStatus>(), IComInterface::noCom);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!pad.isPolling());

    // An object that stands for no joystick reads nothing and never connects.
    ControlManette none(-1);
    QVERIFY(none.name().isEmpty());
    none.comConnect(QString());
    none.pollTick();
    QCOMPARE(none.status(), IComInterface::noCom);
}

// The rest readings are repeated in turn until the axis is calibrated; "reading" is then sent once
// and "expected" is what must be published for it.
void tst_ControlManette::calibration_data()
{
    QTest::addColumn<QList<double>>("restReadings");
    QTest::addColumn<int>("ticksToCalibrate");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<double>("reading");
    QTest::addColumn<double>("expected");

    // These readings average 0.1, and the bias comes out as 0, so 50 is published unchanged.
    QTest::newRow("stick with noise") << QList<double> {0.4, -0.3, 0.2} << SoftTicks << "[calib] axis 0 SOFT bias = 0"
                                      << 50.0 << 50.0;
    // The readings average 3.05 and the bias is 3, so a reading of 53 gives 53 - 3 = 50.
    QTest::newRow("stick resting off centre")
        << QList<double> {3.2, 2.9} << SoftTicks << "[calib] axis 0 SOFT bias = 3" << 53.0 << 50.0;
    // 100 - (-5) would be 105, which is limited to 100.
    QTest::newRow("stick limited to full travel")
        << QList<double> {-5.0} << SoftTicks << "[calib] axis 0 SOFT bias = -5" << 100.0 << 100.0;
    // A trigger's travel of 200 is mapped to 0 to 100: a reading of 0 is 100 away from rest, and
    // half of that is 50.
    QTest::newRow("trigger at -100 pressed halfway")
        << QList<double> {-100.0} << HardTicks << "[calib] axis 0 HARD bias = -100 (trigger)" << 0.0 << 50.0;
    // The rest position counts as -100 although -99.7 was read; otherwise a full press would give
    // 99.85.
    QTest::newRow("trigger at -100 pressed fully")
        << QList<double> {-99.7} << HardTicks << "[calib] axis 0 HARD bias = -100 (trigger)" << 100.0 << 100.0;
    // Here the trigger rests at the upper end, so the direction is turned round and -100 is the
    // full press.
    QTest::newRow("trigger at 100 pressed fully")
        << QList<double> {100.0} << HardTicks << "[calib] axis 0 HARD bias = 100 (trigger)" << -100.0 << 100.0;
}

void tst_ControlManette::calibration()
{
    QFETCH(QList<double>, restReadings);
    QFETCH(int, ticksToCalibrate);
    QFETCH(QString, logLine);
    QFETCH(double, reading);
    QFETCH(double, expected);

    LogCapture log;
    auto pad = connectedPad();
    // dataChanged() has two overloads, one with numeric ids and one with names, so the spy has to
    // say which one it means.
    QSignalSpy data(pad.get(), qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged));
    for (int i = 0; i < ticksToCalibrate; ++i) {
        // Checked before each tick, so the pad must become ready on exactly the last one.
        QVERIFY2(!pad->isReady(), qPrintable(QString::number(i)));
        m_backend->setAxis(Slot, 0, restReadings.at(i % restReadings.size()));
        tick(*pad);
    }
    QVERIFY(pad->isReady());
    QCOMPARE(log.count(logLine), 1);
    QVERIFY(log.contains(QStringLiteral("[ready] all present axes calibrated → start publishing")));
    // The tick that completes the calibration publishes nothing itself; the first values go out
    // with the next one.
    QCOMPARE(data.count(), 0);

    m_backend->setAxis(Slot, 0, reading);
    tick(*pad);
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(2).toStringList(), QStringList {"joy_0"});
    QCOMPARE(data.at(0).at(3).toList().at(0).toDouble(), expected);
    QCOMPARE(pad->axes().at(0).toDouble(), expected);
}

void tst_ControlManette::readinessWaitsForEveryPresentAxis()
{
    auto pad = connectedPad(2);
    QSignalSpy data(pad.get(), qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged));
    // The second axis does not rest for a while: no input goes out, not even
    // a button.
    for (int i = 0; i < 3 * SoftTicks; ++i) {
        // The axis jumps by 12 from tick to tick for three times the usual calibration time, so
        // only its unrest can hold the pad back.
        m_backend->setAxis(Slot, 1, (i % 2) ? 6.0 : -6.0);
        m_backend->setButton(Slot, 0, i % 3 == 0);
        tick(*pad);
    }
    QVERIFY(!pad->isReady());
    QCOMPARE(data.count(), 0);

    m_backend->setAxis(Slot, 1, 0.0);
    m_backend->setButton(Slot, 0, true);
    // The count starts afresh once the axis rests: after 29 quiet ticks the pad is still not
    // ready, and the 30th makes it so.
    tick(*pad, SoftTicks - 1);
    QVERIFY(!pad->isReady());
    tick(*pad);
    QVERIFY(pad->isReady());
    QCOMPARE(data.count(), 0);

    // A button held through the calibration is reported at its release.
    m_backend->setButton(Slot, 0, false);
    tick(*pad);
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(2).toStringList(), QStringList {"but_0"});
    // The press itself was not published, so the release is the first and only message.
    QCOMPARE(data.at(0).at(3).toList(), QVariantList {false});
}

void tst_ControlManette::publicationOfAxes()
{
    LogCapture log;
    auto pad = connectedPad();
    tick(*pad, SoftTicks);
    QVERIFY(pad->isReady());
    QSignalSpy byIds(pad.get(), qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged));
    QSignalSpy byNames(pad.get(), qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged));
    QSignalSpy axis(pad.get(), &ControlManette::axisChanged);
    QSignalSpy axes(pad.get(), &ControlManette::axesChanged);

    // Noise at rest is not sent.
    for (double noise : {0.4, -0.5, 0.3, 0.0}) {
        // None of these readings is more than 0.5 away from the calibrated rest position.
        m_backend->setAxis(Slot, 0, noise);
        tick(*pad);
    }
    QCOMPARE(byIds.count(), 0);

    m_backend->setAxis(Slot, 0, 3.0);
    tick(*pad);
    QCOMPARE(byIds.count(), 1);
    // The first argument is the slot and the second is 1; names and values follow as two lists in
    // matching order.
    QCOMPARE(byIds.at(0).at(0).toInt(), 0);
    QCOMPARE(byIds.at(0).at(1).toInt(), 1);
    QCOMPARE(byIds.at(0).at(2).toStringList(), QStringList {"joy_0"});
    QCOMPARE(byIds.at(0).at(3).toList(), QVariantList {3.0});
    QCOMPARE(byNames.count(), 1);
    QCOMPARE(byNames.at(0), (QVariantList {QStringLiteral("gamepad"), QStringLiteral("gamepad"), QStringList {"joy_0"},
                                           QVariantList {3.0}}));
    QCOMPARE(axis.count(), 1);
    QCOMPARE(axes.count(), 1);
    QVERIFY(log.contains(QStringLiteral("[flush] \"joy_0=3\"")));

    // A stick held outside the band is sent on every tick.
    m_backend->setAxis(Slot, 0, 50.0);
    tick(*pad, 3);
    // One message from the reading of 3 and three from the held stick. An axis is sent again even
    // when its value has not changed.
    QCOMPARE(byIds.count(), 4);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(byIds.at(i).at(3).toList(), QVariantList {50.0});
}

void tst_ControlManette::publicationOfButtons()
{
    auto pad = connectedPad();
    tick(*pad, SoftTicks);
    QSignalSpy byIds(pad.get(), qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged));
    QSignalSpy byNames(pad.get(), qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged));
    QSignalSpy button(pad.get(), &ControlManette::buttonChanged);

    m_backend->setButton(Slot, 5, true);
    // The button is held for two ticks but reported once: unlike an axis off centre, a button is
    // sent only when it changes.
    tick(*pad, 2);
    m_backend->setButton(Slot, 5, false);
    tick(*pad);
    QCOMPARE(byIds.count(), 2);
    QCOMPARE(byNames.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(byIds.at(i).at(2).toStringList(), QStringList {"but_5"});
        // The first message is the press and the second the release, so the expected value is true
        // for i = 0 and false for i = 1.
        QCOMPARE(byIds.at(i).at(3).toList(), QVariantList {i == 0});
        QCOMPARE(byNames.at(i).at(3).toList(), QVariantList {i == 0});
    }
    QCOMPARE(button.count(), 2);
    QCOMPARE(button.at(0), (QVariantList {5, true}));
    QCOMPARE(pad->buttons().at(5).toBool(), false);

    // Axes first, then buttons, each in index order.
    m_backend->setButton(Slot, 31, true);
    // Button 31 is set before button 2, so the order in the message must come from the index and
    // not from the order of the presses.
    m_backend->setButton(Slot, 2, true);
    m_backend->setAxis(Slot, 0, -40.0);
    tick(*pad);
    // All the changes of one tick travel in a single message.
    QCOMPARE(byIds.last().at(2).toStringList(), (QStringList {"joy_0", "but_2", "but_31"}));
    QCOMPARE(byIds.last().at(3).toList(), (QVariantList {-40.0, true, true}));
}

// An interval of 10 in a row means that the setting was refused and the default is still in force.
void tst_ControlManette::settings_data()
{
    QTest::addColumn<int>("deviceId");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expectedInterval");

    QTest::newRow("own device") << Slot << "pollingInterval" << QVariant(20) << 20;
    // Text that reads as a number is accepted as one.
    QTest::newRow("as text") << Slot << "pollingInterval" << QVariant("25") << 25;
    // A setting addressed to another device leaves this pad alone.
    QTest::newRow("other device") << Slot + 2 << "pollingInterval" << QVariant(20) << 10;
    QTest::newRow("not a number") << Slot << "pollingInterval" << QVariant("vite") << 10;
    QTest::newRow("zero would spin") << Slot << "pollingInterval" << QVariant(0) << 10;
    QTest::newRow("negative") << Slot << "pollingInterval" << QVariant(-5) << 10;
    QTest::newRow("letter case counts") << Slot << "PollingInterval" << QVariant(20) << 10;
}

void tst_ControlManette::settings()
{
    QFETCH(int, deviceId);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, expectedInterval);

    m_backend->plug(Slot, QStringLiteral("Pad"), 1, 2);
    ControlManette pad(Slot);
    pad.comConnect(QString());
    // The second argument is 7 here and 1 elsewhere; it has no influence on whether the setting is
    // taken.
    pad.setValue(deviceId, 7, property, value);
    QCOMPARE(pad.pollingInterval(), expectedInterval);
    QVERIFY(pad.isPolling());
    // Selecting again goes back to the usual pace.
    pad.comConnect(QString());
    QCOMPARE(pad.pollingInterval(), ControlManette::DefaultPollingMs);
}

void tst_ControlManette::unpluggedWhilePolling()
{
    auto pad = connectedPad();
    tick(*pad, SoftTicks);
    QVERIFY(pad->isReady());

    // "resetBias" starts the calibration over: nothing goes out meanwhile.
    QSignalSpy data(pad.get(), qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged));
    // The property works as a command: an invalid QVariant is enough to trigger it.
    pad->setValue(Slot, 1, QStringLiteral("resetBias"), QVariant());
    QVERIFY(!pad->isReady());
    m_backend->setButton(Slot, 1, true);
    tick(*pad);
    // The button was pressed while the pad was calibrating, so the press is not published, not
    // even when the pad is ready again.
    QCOMPARE(data.count(), 0);
    tick(*pad, SoftTicks);
    QVERIFY(pad->isReady());

    QSignalSpy status(pad.get(), &IComInterface::statusChanged);
    QSignalSpy connectedChanged(pad.get(), &ControlManette::connectedChanged);
    m_backend->unplug(Slot);
    // The second tick shows that the loss is announced once and not on each tick. status() changes
    // to noCom, yet statusChanged() is not emitted for it.
    tick(*pad, 2);
    QCOMPARE(pad->status(), IComInterface::noCom);
    QCOMPARE(connectedChanged.count(), 1);
    QCOMPARE(status.count(), 0);
    QCOMPARE(data.count(), 0);

    // Nothing to disconnect any more: no status, the timer runs on until the
    // watcher drops the object.
    pad->comDisconnect();
    QCOMPARE(status.count(), 0);
    QVERIFY(pad->isPolling());
}

// The one test that leaves the pace to the pad's timer. At 10 ms a tick the 30 calibration ticks
// take about 0.3 s; the long timeouts only allow for a slow machine.
void tst_ControlManette::pollsOnItsOwnTimer()
{
    m_backend->plug(Slot, QStringLiteral("Pad"), 1, 2, 2);
    ControlManette pad(Slot);
    QSignalSpy data(&pad, qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged));
    pad.comConnect(QString());
    QTRY_VERIFY_WITH_TIMEOUT(pad.isReady(), 30000);
    m_backend->setButton(Slot, 7, true);
    QVERIFY(data.wait(30000));
    QCOMPARE(data.at(0).at(2).toStringList(), QStringList {"but_7"});
}

// Expected paths are relative to the profiles root.
void tst_ControlManette::actionProfile_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("expected");

    const QByteArray action = "{}";
    const QString fallback = QStringLiteral("configActionGamepad.json");

    // The fallback path is reported even though no such file exists.
    QTest::newRow("empty profile folder") << Files {} << fallback;
    // The name is compared without regard to letter case, accented letters included.
    QTest::newRow("name in another letter case")
        << Files {{"b/meta.json", meta({{"deviceName", "MANETTE été"}})}, {"b/configActionGamepad.json", action}}
        << "b/configActionGamepad.json";
    // Identifiers are read as hexadecimal with or without "0x" and in either letter case, and
    // "config" replaces the usual file name.
    QTest::newRow("by identifiers, own config file")
        << Files {{"a/meta.json", meta({{"vendorId", "0x045E"}, {"productId", "028e"}, {"config", "mine.json"}})},
                  {"a/mine.json", action}}
        << "a/mine.json";
    // Zero is not a wildcard that would fit any joystick.
    QTest::newRow("zero identifiers do not match")
        << Files {{"a/meta.json", meta({{"vendorId", "0"}, {"productId", "0"}})},
                  {"a/configActionGamepad.json", action}}
        << fallback;
    // Folder "A" matches the joystick but has no action file, so the search moves on to "b".
    QTest::newRow("first folder without its file gives way")
        << Files {{"A/meta.json", meta({{"deviceName", "Manette Été"}})},
                  {"b/meta.json", meta({{"deviceName", "Manette Été"}})},
                  {"b/configActionGamepad.json", action}}
        << "b/configActionGamepad.json";
    // Both folders match. A plain character sort would put "B" before "a", so the result shows
    // that letter case is ignored.
    QTest::newRow("folders in name order, letter case aside")
        << Files {{"B/meta.json", meta({{"deviceName", "Manette Été"}})},
                  {"B/configActionGamepad.json", action},
                  {"a/meta.json", meta({{"deviceName", "Manette Été"}})},
                  {"a/configActionGamepad.json", action}}
        << "a/configActionGamepad.json";
    QTest::newRow("other meta type skipped")
        << Files {{"a/meta.json", R"({"type":"Other","deviceName":"Manette Été"})"},
                  {"a/configActionGamepad.json", action}}
        << fallback;
    QTest::newRow("unreadable meta skipped")
        << Files {{"a/meta.json", "{not json"}, {"a/configActionGamepad.json", action}} << fallback;
    // Without any meta file, a folder named after the two identifiers, four lower-case digits
    // each, is enough.
    QTest::newRow("identifiers folder") << Files {{"045e_028e/configActionGamepad.json", action}}
                                        << "045e_028e/configActionGamepad.json";
    QTest::newRow("profile folder's own file")
        << Files {{"configActionGamepad.json", action}} << "configActionGamepad.json";
    // The file named by "config" does exist here, so it is its place outside the profile folder
    // that rules it out.
    QTest::newRow("config outside the profile refused")
        << Files {{"a/meta.json", meta({{"deviceName", "Manette Été"}, {"config", "../secret.json"}})},
                  {"secret.json", action}}
        << fallback;
}

void tst_ControlManette::actionProfile()
{
    QFETCH(Files, files);
    QFETCH(QString, expected);
    // The files have to be in place before the pad is created, so that it finds them whenever it
    // looks them up.
    writeFiles(files);

    auto pad = connectedPad();
    const QString path = QDir(gamepadProfilesRoot()).filePath(expected);
    QCOMPARE(pad->noCodeApp(), QStringList {path});

    QSignalSpy republished(pad.get(), &IComInterface::noCodeAppChanged);
    // Emits the same list once more although nothing has changed.
    pad->republishNoCodeApp();
    QCOMPARE(republished.count(), 1);
    QCOMPARE(republished.at(0).at(0).toStringList(), QStringList {path});
}

void tst_ControlManette::profileImage_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("expected");

    const QString stock = QStringLiteral(":/new/prefix1/ressources/menette_id_654.png");
    QTest::newRow("no profile") << Files {} << stock;
    // The meta file names no picture, so image.png in the same folder is used.
    QTest::newRow("default picture") << Files {{"p/meta.json", meta({{"deviceName", "manette été"}})},
                                               {"p/image.png", "png"}}
                                     << "p/image.png";
    QTest::newRow("named picture") << Files {
        {"p/meta.json", meta({{"deviceName", "Manette Été"}, {"image", "pad.jpg"}})},
        {"p/pad.jpg", "jpg"}} << "p/pad.jpg";
    // The profile matches but its folder has no picture, which leads to the same stock image as
    // having no profile.
    QTest::newRow("missing picture") << Files {{"p/meta.json", meta({{"deviceName", "Manette Été"}})}} << stock;
    QTest::newRow("picture outside the profile refused")
        << Files {{"p/meta.json", meta({{"deviceName", "Manette Été"}, {"image", "../x.png"}})}, {"x.png", "png"}}
        << stock;
}

void tst_ControlManette::profileImage()
{
    QFETCH(Files, files);
    QFETCH(QString, expected);
    writeFiles(files);

    auto pad = connectedPad();
    // A leading colon marks a path in the Qt resources, which must not be joined to the profiles
    // root.
    const QString path = expected.startsWith(QLatin1Char(':')) ? expected
                                                               : QDir(gamepadProfilesRoot()).filePath(expected);
    QCOMPARE(pad->imagePath(), path);
    // For an empty name the lookup returns an empty path, not the stock picture.
    QVERIFY(findProfileImage(QString()).isEmpty());
}

// The pad needs an event loop for its timer but no windows, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(tst_ControlManette)
#include "tst_controlmanette.moc"
