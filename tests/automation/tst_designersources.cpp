// The designer's trigger sources: the devices, packets and keys interfaces
// describe, the application's named widgets and their signals.

#include <automation/actionvalues.h>
#include <automation/designer/designersources.h>
#include <device/link/devicelinker.h>
#include <fakecominterface.h>
#include <linktestsupport.h>
#include <payloadsimprocess.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

// An interface that describes itself with a given text.
class DescribedDevice : public FakeComInterface
{
public:
    // The type and the text are independent, so a test can pair any device type with any
    // description, valid or not.
    DescribedDevice(DeviceType type, const QString &description)
        : FakeComInterface(type)
        , m_description(description)
    {
    }
    // This text is what the scan parses, which puts the whole outcome under the test's control.
    QString getAllDeviceInfoAsJson() override { return m_description; }

private:
    QString m_description;
};

} // namespace

class tst_DesignerSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void descriptions();
    void unusableDescriptions_data();
    void unusableDescriptions();
    void destroyedInterfacesAreSkipped();
    void realLinkDescription();
    void widgetsSortedWithoutCase();
    void signalsInMetaObjectOrder();
};

// Five entries go in and two devices come out. "device_3" has no id, "device_4" has a negative
// one, and "other" is left out in spite of its valid id because of its key.
void tst_DesignerSources::descriptions()
{
    DescribedDevice device(IComInterface::gimbal, R"j({
        "device_2": {"id": 2, "MODE": {"id": 7, "propertyNames": [{"name": "Mode"}, {"name": ""}, 3, {"name": "Zoom"}]},
                     "STATUS": "not a packet"},
        "device_10": {"id": 10, "A": {"propertyNames": []}},
        "device_3": {"MODE": {"id": 1}},
        "device_4": {"id": -4},
        "other": {"id": 5}})j");
    const QList<DesignerSourceInterface> sources = DesignerSources::scanInterfaces({&device});
    QCOMPARE(sources.size(), 1);
    const DesignerSourceInterface &source = sources.first();
    QCOMPARE(source.typeName, QStringLiteral("gimbal"));
    QCOMPARE(source.devices.size(), 2);
    // Keys are ordered as text, so "device_10" comes before "device_2" and id 10 is first.
    QCOMPARE(source.devices.at(0).id, 10);
    QCOMPARE(source.devices.at(0).packets.size(), 1);
    // A packet without an id is kept and marked with -1, whereas a device without one is dropped.
    QCOMPARE(source.devices.at(0).packets.first().id, -1);

    const DesignerSourceDevice &second = source.devices.at(1);
    QCOMPARE(second.id, 2);
    // The device's own "id" member must not be counted as a packet, which leaves MODE and STATUS.
    QCOMPARE(second.packets.size(), 2);
    QCOMPARE(second.packets.at(0).name, QStringLiteral("MODE"));
    QCOMPARE(second.packets.at(0).id, 7);
    // The empty name and the bare 3 are skipped, and the remaining names keep their order.
    QCOMPARE(second.packets.at(0).propertyNames, (QStringList {"Mode", "Zoom"}));
    // A packet whose content isn't an object is still listed by name, with no keys.
    QCOMPARE(second.packets.at(1).name, QStringLiteral("STATUS"));
    QVERIFY(second.packets.at(1).propertyNames.isEmpty());
}

void tst_DesignerSources::unusableDescriptions_data()
{
    QTest::addColumn<QString>("description");
    QTest::newRow("empty object") << "{}";
    QTest::newRow("not JSON") << "device_1";
    // The device inside is well formed, but the root is an array, so it is not found.
    QTest::newRow("array") << R"j([{"device_1": {"id": 1}}])j";
    QTest::newRow("empty text") << QString();
}

void tst_DesignerSources::unusableDescriptions()
{
    QFETCH(QString, description);
    DescribedDevice device(IComInterface::gamepade, description);
    const QList<DesignerSourceInterface> sources = DesignerSources::scanInterfaces({&device});
    // A description that can't be used costs the interface its devices, not its place in the list.
    QCOMPARE(sources.size(), 1);
    QCOMPARE(sources.first().typeName, QStringLiteral("gamepade"));
    QVERIFY(sources.first().devices.isEmpty());
}

void tst_DesignerSources::destroyedInterfacesAreSkipped()
{
    auto *gone = new DescribedDevice(IComInterface::gps, "{}");
    DescribedDevice kept(IComInterface::motor, "{}");
    // The list must be built before the delete: a QPointer becomes null only if it was already
    // watching the object when it died.
    const QList<QPointer<IComInterface>> held {gone, &kept};
    delete gone;
    const QList<DesignerSourceInterface> sources = DesignerSources::scanInterfaces(held);
    QCOMPARE(sources.size(), 1);
    QCOMPARE(sources.first().typeName, QStringLiteral("motor"));
    QVERIFY(DesignerSources::scanInterfaces({}).isEmpty());
}

void tst_DesignerSources::realLinkDescription()
{
    // Declared before the linker, so the simulator is destroyed after it and outlives the
    // connection.
    PayloadSimProcess sim;
    DeviceLinker linker;
    QVERIFY(startAndConnectOverUdp(linker, sim));

    const DesignerSourceInterface source = DesignerSources::describe(&linker);
    // The expected name is derived from the linker's own type, so the test doesn't fix which type
    // the link reports.
    QCOMPARE(source.typeName, ActionValues::deviceTypeName(linker.deviceType()));
    QVERIFY(!source.devices.isEmpty());
    // Keys are summed over all packets, since a single packet may have none.
    int keys = 0;
    for (const DesignerSourceDevice &device : source.devices) {
        QVERIFY(device.id >= 0);
        for (const DesignerSourcePacket &packet : device.packets)
            keys += int(packet.propertyNames.size());
    }
    QVERIFY(keys > 0);
}

void tst_DesignerSources::widgetsSortedWithoutCase()
{
    // The page owns the buttons and boxes below and takes them along when the test ends. That
    // matters because scanWidgets() takes no parent, and a named widget left over elsewhere would
    // upset the exact list.
    QWidget page;
    auto *unnamed = new QPushButton(&page);
    Q_UNUSED(unnamed);
    // Chosen so that a case-sensitive sort would fail: it would give Alpha2, Beta, Page, Zeta,
    // alpha, bravo.
    const QStringList names {"Zeta", "alpha", "Beta", "bravo", "Alpha2"};
    for (const QString &name : names) {
        auto *widget = new QCheckBox(&page);
        widget->setObjectName(name);
    }
    // A top-level widget is listed like its children once it has a name.
    page.setObjectName("Page");

    QStringList scanned;
    for (const DesignerWidgetEntry &entry : DesignerSources::scanWidgets()) {
        QVERIFY(!entry.objectName.isEmpty());
        QCOMPARE(entry.widget->objectName(), entry.objectName);
        scanned.append(entry.objectName);
    }
    QCOMPARE(scanned, (QStringList {"alpha", "Alpha2", "Beta", "bravo", "Page", "Zeta"}));
}

void tst_DesignerSources::signalsInMetaObjectOrder()
{
    QSlider slider;
    const QList<DesignerSignal> signalList = DesignerSources::signalsOf(&slider);
    QVERIFY(signalList.size() > 4);
    // The spy name is the signature with a leading "2", the form the SIGNAL() macro produces.
    // QObject's destroyed signal is first because QObject is the root of the class chain.
    QCOMPARE(signalList.at(0).spyName, QStringLiteral("2destroyed(QObject*)"));
    QCOMPARE(signalList.at(0).signature, QStringLiteral("destroyed(QObject*)"));
    QStringList spyNames;
    for (const DesignerSignal &signal : signalList)
        spyNames.append(signal.spyName);
    QVERIFY(spyNames.contains("2objectNameChanged(QString)"));
    // Base classes first: a slider's own signals come after its widget ones.
    QVERIFY(spyNames.indexOf("2windowTitleChanged(QString)") < spyNames.indexOf("2valueChanged(int)"));
    QVERIFY(DesignerSources::signalsOf(nullptr).isEmpty());
}

// Widgets can't be created without a QApplication, so the GUI variant of the main macro is needed
// here.
QTEST_MAIN(tst_DesignerSources)
#include "tst_designersources.moc"
