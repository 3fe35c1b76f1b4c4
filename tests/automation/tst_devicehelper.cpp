// The device-value registry: its interfaces, its two caches and the "device"
// global that action-profile scripts read.

#include <automation/actionmanager.h>
#include <automation/devicehelper.h>
#include <fakecominterface.h>

#include <QJsonValue>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

// Each slot builds its own helper, so both caches start out empty and no value leaks from one test
// to the next. The fake interface plays two parts: its dataChanged signals push values into a
// cache, and its stored values answer when getByName() asks.
class tst_DeviceHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registration();
    void destroyedInterfaceLeaves();
    void identifierCache();
    void nameCache();
    void getByNameAsksTheInterfaces();
    void deviceWords_data();
    void deviceWords();
    void valuesOutliveTheirInterface();
    void scriptsReadTheRegistry_data();
    void scriptsReadTheRegistry();
    void metaObjectOrder();
};

void tst_DeviceHelper::registration()
{
    DeviceHelper helper(nullptr);
    // The spies have to exist before the first addDevice(), or the signal they count would be
    // missed.
    QSignalSpy added(&helper, &DeviceHelper::deviceAdded);
    QSignalSpy removed(&helper, &DeviceHelper::deviceRemoved);
    FakeComInterface device(IComInterface::gimbal);

    helper.addDevice(nullptr);
    helper.addDevice(&device);
    helper.addDevice(&device);
    // Three calls give one signal: null is ignored and the second add of the same interface does
    // nothing.
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).value<IComInterface *>(), &device);

    // Only one connection of each: one emission, one store.
    Q_EMIT device.dataChanged(1, 2, {"yaw"}, {1});
    QCOMPARE(helper.getById(IComInterface::gimbal, 1, 2, "yaw"), QVariant(1));

    helper.removeDevice(nullptr);
    QCOMPARE(removed.count(), 0);
    helper.removeDevice(&device);
    QCOMPARE(removed.count(), 1);
    Q_EMIT device.dataChanged(1, 2, {"yaw"}, {2});
    // Removal cuts the connection, so the 2 is not stored, but the 1 stored earlier stays
    // readable.
    QCOMPARE(helper.getById(IComInterface::gimbal, 1, 2, "yaw"), QVariant(1));

    // Removing one that was never added still says so.
    FakeComInterface stranger;
    helper.removeDevice(&stranger);
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(1).at(0).value<IComInterface *>(), &stranger);
}

void tst_DeviceHelper::destroyedInterfaceLeaves()
{
    DeviceHelper helper(nullptr);
    QSignalSpy removed(&helper, &DeviceHelper::deviceRemoved);
    // Created on the heap so that it can be destroyed while still registered.
    auto *device = new FakeComInterface(IComInterface::gps);
    device->setStoredValue("Nav", "Fix", "sats", 9);
    helper.addDevice(device);
    // No removeDevice() call here: destruction alone has to take the interface out and announce
    // it.
    delete device;
    QCOMPARE(removed.count(), 1);

    // A new interface, perhaps at the same address, is a new registration.
    FakeComInterface next(IComInterface::gps);
    // 4 instead of 9 shows which of the two interfaces answered.
    next.setStoredValue("Nav", "Fix", "sats", 4);
    QSignalSpy added(&helper, &DeviceHelper::deviceAdded);
    // If the dead interface were still on record, a new one at the same address would pass for a
    // duplicate. It would get no signal and would never be asked.
    helper.addDevice(&next);
    QCOMPARE(added.count(), 1);
    QCOMPARE(helper.getByName(IComInterface::gps, "Nav", "Fix", "sats"), QVariant(4));
}

void tst_DeviceHelper::identifierCache()
{
    DeviceHelper helper(nullptr);
    FakeComInterface device(IComInterface::gimbal);
    helper.addDevice(&device);

    // Three names, two values: two stored.
    Q_EMIT device.dataChanged(3, 12, {"Yaw", "pitch", "roll"}, {10, 20});
    QCOMPARE(helper.getById(IComInterface::gimbal, 3, 12, "Yaw"), QVariant(10));
    QCOMPARE(helper.getById(IComInterface::gimbal, 3, 12, "pitch"), QVariant(20));
    // Names and values are paired by position up to the shorter list, so "roll" was never stored
    // and the default -1 comes back.
    QCOMPARE(helper.getById(IComInterface::gimbal, 3, 12, "roll", -1), QVariant(-1));
    // Identifier keys keep the letter case and the type.
    QVERIFY(!helper.getById(IComInterface::gimbal, 3, 12, "yaw").isValid());
    QVERIFY(!helper.getById(IComInterface::gps, 3, 12, "Yaw").isValid());
    // An invalid value is stored as it came.
    Q_EMIT device.dataChanged(3, 12, {"Yaw"}, {QVariant()});
    // A stored entry wins over the default even when its value is invalid: the result is an empty
    // QVariant and not 5.
    QCOMPARE(helper.getById(IComInterface::gimbal, 3, 12, "Yaw", 5), QVariant());
    // Identifier data never fills the name cache.
    QVERIFY(!helper.getByName(IComInterface::gimbal, "3", "12", "pitch").isValid());
}

void tst_DeviceHelper::nameCache()
{
    DeviceHelper helper(nullptr);
    FakeComInterface camera(IComInterface::videoprocessing);
    helper.addDevice(&camera);

    // The trailing blank and the mixed case are deliberate. Names are trimmed and compared without
    // case, both when stored and when looked up, so "CameraA " is found as "cameraa " and
    // "CAMERAA".
    Q_EMIT camera.dataChanged(QStringLiteral("CameraA "), QStringLiteral("Controls"), {"Zoom", "100%"}, {4, "full"});
    QCOMPARE(helper.getByName(IComInterface::videoprocessing, "cameraa ", "controls", " zoom"), QVariant(4));
    // A percent sign in a name is kept as it is.
    QCOMPARE(helper.getByName(IComInterface::videoprocessing, "CAMERAA", "CONTROLS", "100%"), QVariant("full"));
    // The device type is part of the key, so equal names under another type find nothing.
    QVERIFY(!helper.getByName(IComInterface::gimbal, "CameraA", "Controls", "Zoom").isValid());
}

// A value is looked for in the name cache first. On a miss the registered interfaces of the right
// type are asked, and a valid answer is put into the cache.
void tst_DeviceHelper::getByNameAsksTheInterfaces()
{
    DeviceHelper helper(nullptr);
    FakeComInterface gimbal(IComInterface::gimbal);
    FakeComInterface first(IComInterface::gps);
    FakeComInterface second(IComInterface::gps);
    // The same names under another type, with a value of its own: a result of 1 would mean that
    // the type was not respected.
    gimbal.setStoredValue("Nav", "Fix", "sats", 1);
    second.setStoredValue("Nav", "Fix", "sats", 12);
    helper.addDevice(&gimbal);
    helper.addDevice(&first);
    helper.addDevice(&second);

    // Asked with the names as passed; the first valid answer is cached.
    QVERIFY(!helper.getByName(IComInterface::gps, "nav", "fix", "sats").isValid());
    // The lower-case miss above must not have been cached, as it shares its normalised key with
    // this call. The first GPS interface has nothing stored, so the search goes on to the second
    // one and finds 12.
    QCOMPARE(helper.getByName(IComInterface::gps, "Nav", "Fix", "sats", 0), QVariant(12));
    second.setStoredValue("Nav", "Fix", "sats", 13);
    // The interface now holds 13, but the cached 12 is returned without asking again.
    QCOMPARE(helper.getByName(IComInterface::gps, "Nav", "Fix", "sats"), QVariant(12));
    // The cached key is the normalised one.
    QCOMPARE(helper.getByName(IComInterface::gps, " NAV", "fix", "SATS"), QVariant(12));

    // Identifier data does not refresh it; name data does.
    Q_EMIT second.dataChanged(1, 1, {"sats"}, {20});
    // The 20 went into the identifier cache under 1/1 and left the name entry alone.
    QCOMPARE(helper.getByName(IComInterface::gps, "Nav", "Fix", "sats"), QVariant(12));
    Q_EMIT first.dataChanged(QStringLiteral("Nav"), QStringLiteral("Fix"), {"sats"}, {30});
    // The entry came from the second interface and is replaced by the first. The key holds type
    // and names but not the sender, so the latest emission wins.
    QCOMPARE(helper.getByName(IComInterface::gps, "Nav", "Fix", "sats"), QVariant(30));

    // Nothing valid anywhere: the default, and nothing is cached.
    QCOMPARE(helper.getByName(IComInterface::gps, "Nav", "Fix", "hdop", 99), QVariant(99));
    // Had the default 99 been cached by the call before, this new value would stay hidden.
    second.setStoredValue("Nav", "Fix", "hdop", 0.8);
    QCOMPARE(helper.getByName(IComInterface::gps, "Nav", "Fix", "hdop", 99), QVariant(0.8));
}

void tst_DeviceHelper::deviceWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("catName");
    QTest::addColumn<QVariant>("expected");

    // The registry holds: GPS (2) identifiers 1/2 "alt" = 100, names
    // Nav/Fix "alt" = 200; userType (6) identifiers 1/2 "alt" = 600.
    QTest::newRow("GPS in capitals") << "GPS" << QString() << QString() << QVariant(100);
    QTest::newRow("word with blanks") << " gps " << QString() << QString() << QVariant(100);
    QTest::newRow("userType") << "UserType" << QString() << QString() << QVariant(600);
    // A word that names no type gives the caller's default, which is 5 in this test.
    QTest::newRow("unknown word") << "camera" << QString() << QString() << QVariant(5);
    // Names are used only when both are given, and then they win over the identifiers. The next
    // two rows give one name each and get 100, the identifier value.
    QTest::newRow("both names") << "gps"
                                << "nav"
                                << "FIX" << QVariant(200);
    QTest::newRow("device name alone reads identifiers") << "gps"
                                                         << "Nav" << QString() << QVariant(100);
    QTest::newRow("category name alone reads identifiers") << "gps" << QString() << "Fix" << QVariant(100);
}

void tst_DeviceHelper::deviceWords()
{
    QFETCH(QString, word);
    QFETCH(QString, deviceName);
    QFETCH(QString, catName);
    QFETCH(QVariant, expected);

    DeviceHelper helper(nullptr);
    FakeComInterface gps(IComInterface::gps);
    FakeComInterface user(IComInterface::userType);
    helper.addDevice(&gps);
    helper.addDevice(&user);
    // Each source gets a number of its own, so the result tells which cache and which type it came
    // from.
    Q_EMIT gps.dataChanged(1, 2, {"alt"}, {100});
    Q_EMIT gps.dataChanged(QStringLiteral("Nav"), QStringLiteral("Fix"), {"alt"}, {200});
    Q_EMIT user.dataChanged(1, 2, {"alt"}, {600});

    // The identifiers 1 and 2 are passed in every row, so there is always something to fall back
    // on when a name is missing.
    QCOMPARE(helper.device(word, 1, 2, "alt", deviceName, catName, 5), expected);
}

void tst_DeviceHelper::valuesOutliveTheirInterface()
{
    DeviceHelper helper(nullptr);
    FakeComInterface gimbal(IComInterface::gimbal);
    // Nobody asks for this value before the removal, so it never reaches the name cache.
    gimbal.setStoredValue("G", "S", "mode", 3);
    helper.addDevice(&gimbal);
    Q_EMIT gimbal.dataChanged(4, 5, {"temp"}, {41});
    helper.removeDevice(&gimbal);

    // Removing an interface doesn't clear what it had already sent.
    QCOMPARE(helper.getById(IComInterface::gimbal, 4, 5, "temp"), QVariant(41));
    // No longer asked.
    QVERIFY(!helper.getByName(IComInterface::gimbal, "G", "S", "mode").isValid());
}

void tst_DeviceHelper::scriptsReadTheRegistry_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    // The type is passed to scripts as a number; 0 selects the gimbal registered in the test.
    QTest::newRow("getById") << "device.getById(0, 3, 12, 'yaw')" << QVariant(15);
    QTest::newRow("getById with default") << "device.getById(0, 3, 12, 'roll', -1)" << QVariant(-1);
    QTest::newRow("device by word") << "device.device('gimbal', 3, 12, 'yaw')" << QVariant(15);
    // The identifiers 0/0 match nothing, so the 2 can only come from the names. They are lower
    // case here and upper case in the emission.
    QTest::newRow("device by names") << "device.device('gimbal', 0, 0, 'mode', 'genpayload', 'status2')" << QVariant(2);
    QTest::newRow("getByName asks the interface") << "device.getByName(0, 'G', 'P', 'stored')" << QVariant("kept");
    // The comparison is made inside the script, since a missing value has to be undefined there
    // and not merely empty once it is back in C++.
    QTest::newRow("missing is undefined") << "device.getById(0, 9, 9, 'x') === undefined" << QVariant(true);
}

void tst_DeviceHelper::scriptsReadTheRegistry()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);

    ActionManager engine(QString(), {});
    FakeComInterface gimbal(IComInterface::gimbal);
    gimbal.setStoredValue("G", "P", "stored", "kept");
    // The interface has to be added before it emits, because the registry hears only signals sent
    // after it has connected.
    engine.addInterface(&gimbal);
    Q_EMIT gimbal.dataChanged(3, 12, {"yaw"}, {15});
    Q_EMIT gimbal.dataChanged(QStringLiteral("GENPAYLOAD"), QStringLiteral("STATUS2"), {"mode"}, {2});

    // The row's expression is wrapped as a profile would hold it, for example
    // "transform(device.getById(0, 3, 12, 'yaw'))", which evaluates to 15. The empty second
    // argument means the expressions get no trigger arguments.
    QCOMPARE(engine.evaluateValue(QJsonValue(QStringLiteral("transform(%1)").arg(expression)), {}), expected);
}

void tst_DeviceHelper::metaObjectOrder()
{
    // Scripts and the designer see the members in this order.
    const QMetaObject &meta = DeviceHelper::staticMetaObject;
    QStringList signatures;
    // Starting at methodOffset() leaves out the members inherited from QObject.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        signatures.append(QString::fromLatin1(meta.method(i).methodSignature()));
    // The meta-object lists signals first, then slots, then invokable methods, each group in order
    // of declaration. A default argument adds a shorter signature after the full one, which is why
    // device() appears four times, with seven down to four parameters. Reordering declarations or
    // changing defaults in DeviceHelper changes this list.
    QCOMPARE(signatures, QStringList({"deviceAdded(IComInterface*)", "deviceRemoved(IComInterface*)",
                                      "onDataChangedId(IComInterface*,int,int,QStringList,QVariantList)",
                                      "onDataChangedName(IComInterface*,QString,QString,QStringList,QVariantList)",
                                      "addDevice(IComInterface*)", "removeDevice(IComInterface*)",
                                      "getById(IComInterface::DeviceType,int,int,QString,QVariant)",
                                      "getById(IComInterface::DeviceType,int,int,QString)",
                                      "getByName(IComInterface::DeviceType,QString,QString,QString,QVariant)",
                                      "getByName(IComInterface::DeviceType,QString,QString,QString)",
                                      "device(QString,int,int,QString,QString,QString,QVariant)",
                                      "device(QString,int,int,QString,QString,QString)",
                                      "device(QString,int,int,QString,QString)", "device(QString,int,int,QString)"}));
}

QTEST_MAIN(tst_DeviceHelper)
#include "tst_devicehelper.moc"
