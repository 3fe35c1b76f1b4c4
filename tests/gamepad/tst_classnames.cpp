#include <device/cards/deviceitemdelegate.h>
#include <device/devicelist/linkerdevicemodel.h>
#include <gamepad/actions/actiontoolbox.h>
#include <gamepad/cards/deviceitemdelegate.h>
#include <gamepad/devices/linkerdevicemodel.h>
#include <widgets/ActionToolBox/actiontoolbox.h>

#include <QMetaType>
#include <QTest>

// The classes that the program and the two device plug-ins each have under a
// name another one uses: one process holds all of them, so each must be a
// class of its own, with a meta-object and a meta-type name of its own. (The
// overlay's two forms cannot share a test: tst_hostoverlay checks the
// program's.)
class tst_ClassNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachClassHasItsOwnName_data();
    void eachClassHasItsOwnName();
};

void tst_ClassNames::eachClassHasItsOwnName_data()
{
    QTest::addColumn<const QMetaObject *>("first");
    QTest::addColumn<const QMetaObject *>("second");
    QTest::addColumn<QMetaType>("firstType");
    QTest::addColumn<QMetaType>("secondType");

    QTest::newRow("action tool box") << &ActionToolBox::staticMetaObject << &Gamepad::ActionToolBox::staticMetaObject
                                     << QMetaType::fromType<ActionToolBox *>()
                                     << QMetaType::fromType<Gamepad::ActionToolBox *>();
    QTest::newRow("device list") << &LinkerDeviceModel::staticMetaObject
                                 << &Gamepad::LinkerDeviceModel::staticMetaObject
                                 << QMetaType::fromType<LinkerDeviceModel *>()
                                 << QMetaType::fromType<Gamepad::LinkerDeviceModel *>();
    QTest::newRow("device cards") << &DeviceItemDelegate::staticMetaObject
                                  << &Gamepad::DeviceItemDelegate::staticMetaObject
                                  << QMetaType::fromType<DeviceItemDelegate *>()
                                  << QMetaType::fromType<Gamepad::DeviceItemDelegate *>();
}

void tst_ClassNames::eachClassHasItsOwnName()
{
    QFETCH(const QMetaObject *, first);
    QFETCH(const QMetaObject *, second);
    QFETCH(QMetaType, firstType);
    QFETCH(QMetaType, secondType);

    QVERIFY(first != second);
    QVERIFY(qstrcmp(first->className(), second->className()) != 0);

    // Looked up by name, as overlay files and queued signals do, each name
    // finds its own class.
    firstType.id();
    secondType.id();
    QVERIFY(qstrcmp(firstType.name(), secondType.name()) != 0);
    QCOMPARE(QMetaType::fromName(firstType.name()).metaObject(), first);
    QCOMPARE(QMetaType::fromName(secondType.name()).metaObject(), second);
}

QTEST_MAIN(tst_ClassNames)
#include "tst_classnames.moc"
