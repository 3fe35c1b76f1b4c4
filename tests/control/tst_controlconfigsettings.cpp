// The control settings page's values follow the logged-in operator through
// the settings file: log-in, log-out, a second operator, a restart of the
// page, the map style matched against the map list, and a full disk.

#include <control/controlconfig.h>
#include <control/controlprompts.h>

#include <accounts/useraccess.h>

#include <logcapture.h>
#include <scratchdisk.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

namespace {

// Fills in the pseudo alone, since the settings groups are named after it; the other fields keep
// their defaults.
User user(const QString &pseudo)
{
    User u;
    u.pseudo = pseudo;
    return u;
}

// The callers dereference the result unchecked, so the name must be the exact object name of a
// slider in the page.
QSlider *slider(ControlConfig &page, const char *name)
{
    return page.findChild<QSlider *>(QString::fromLatin1(name));
}

QCheckBox *box(ControlConfig &page, const char *name)
{
    return page.findChild<QCheckBox *>(QString::fromLatin1(name));
}

// The order is pan, tilt, box width, box height, the same as in defaultSliders: {35, 20, 55, 70}
// means that only the pan speed was moved.
QList<int> sliderValues(ControlConfig &page)
{
    return {slider(page, "horizontalSliderVeloPan")->value(), slider(page, "horizontalSliderVeloTilt")->value(),
            slider(page, "horizontalSliderBBoxWidth")->value(), slider(page, "horizontalSliderBBoxHeight")->value()};
}

// The order is reverse joystick, record "localy", record "ferrolt", the same as in defaultBoxes.
QList<bool> boxValues(ControlConfig &page)
{
    return {box(page, "checkBoxReverseJoystickCommand")->isChecked(), box(page, "checkBoxRecordLocaly")->isChecked(),
            box(page, "checkBoxRecordFerrolt")->isChecked()};
}

// A file that cannot be opened gives an empty array, so a check that some text is absent proves
// something only next to one that finds other text.
QByteArray fileContent(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the page shows while nobody is logged in, and for an operator with nothing stored. If the
// form's defaults change, these change with them, as do the mixed lists in the tests, which repeat
// 20, 55 and 70 for untouched sliders.
const QList<int> defaultSliders {20, 20, 55, 70};
const QList<bool> defaultBoxes {false, false, false};

} // namespace

// Two things outlive a single test: the operator logged in to UserAccess and the settings file. A
// test therefore builds its own page, and whether it logs in before or after doing so decides if
// the values are loaded by the constructor or by the log-in.
class tst_ControlConfigSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void userKey_data();
    void userKey();
    void nothingIsStoredWhileNobodyIsLoggedIn();
    void valuesFollowTheOperatorAcrossARestart();
    void loadingFiresNoRules();
    void twoOperatorsKeepTheirOwnValues();
    void storedValuesOfAnotherTypeAreConverted();
    void mapStyleIsMatchedIgnoringCase();
    void firstFillingOfTheMapListKeepsTheStoredStyle();
    void fullDiskLosesNothingAndSaysSo();
};

void tst_ControlConfigSettings::initTestCase()
{
    // Without an organisation QSettings refuses every write.
    QCoreApplication::setOrganizationName(QStringLiteral("Talvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
}

// Logs out before clearing, so that a test starts with no operator and no stored value. The sync()
// writes the emptied settings to the file, which some tests read directly.
void tst_ControlConfigSettings::init()
{
    UserAccess::instance()->logout();
    QSettings settings;
    settings.clear();
    settings.sync();
}

// Runs after a failed check as well, so an operator left logged in by a test that stopped early is
// logged out here.
void tst_ControlConfigSettings::cleanup()
{
    UserAccess::instance()->logout();
}

// Each row gives a pseudo as typed and the group name made from it: trimmed, lower-cased, and with
// both kinds of slash escaped, since QSettings takes them as separators between groups.
void tst_ControlConfigSettings::userKey_data()
{
    QTest::addColumn<QString>("pseudo");
    QTest::addColumn<QString>("key");

    QTest::newRow("blanks and capitals") << " Alice "
                                         << "alice";
    QTest::newRow("plain") << "bob"
                           << "bob";
    QTest::newRow("slash") << "a/b"
                           << "a%2Fb";
    // The escape keeps its capital C while the letters around it are lower-cased, so lower-casing
    // has to come before escaping.
    QTest::newRow("backslash") << "A\\B"
                               << "a%5Cb";
    // The dots stay as they are; escaping the slash is enough to make the whole pseudo a single
    // group name.
    QTest::newRow("climbing out") << "../x"
                                  << "..%2Fx";
    // A percent sign that was typed is not escaped, only the F is lower-cased. The key a%2fb thus
    // still differs from a%2Fb, the key of the pseudo "a/b".
    QTest::newRow("encoded text kept") << "a%2Fb"
                                       << "a%2fb";
    // A pseudo of blanks alone trims to an empty key.
    QTest::newRow("empty") << "  "
                           << "";
}

void tst_ControlConfigSettings::userKey()
{
    QFETCH(QString, pseudo);
    QFETCH(QString, key);
    QCOMPARE(ControlConfig::userKey(pseudo), key);
}

void tst_ControlConfigSettings::nothingIsStoredWhileNobodyIsLoggedIn()
{
    ControlConfig page;
    slider(page, "horizontalSliderVeloPan")->setValue(33);
    box(page, "checkBoxRecordLocaly")->setChecked(true);
    // Both changes above were made without an operator, and init() emptied the file, so one key
    // found here would come from them.
    QVERIFY(QSettings().allKeys().isEmpty());

    // Logging out puts the form defaults back, without storing them.
    UserAccess::instance()->login(user(QStringLiteral("carol")));
    UserAccess::instance()->logout();
    QCOMPARE(sliderValues(page), defaultSliders);
    QCOMPARE(boxValues(page), defaultBoxes);
    QSettings settings;
    // Passes when there is no control group at all or when carol has no pan speed. The 33 set
    // before her log-in must not end up as her value.
    QVERIFY(settings.childGroups().contains(QStringLiteral("control")) == false
            || settings.value(QStringLiteral("control/pageSettings/carol/joystick/velocityPan")).isNull());
}

void tst_ControlConfigSettings::valuesFollowTheOperatorAcrossARestart()
{
    // The blanks and the capital are deliberate: this log-in and the later one as "alice" must
    // reach the same group.
    UserAccess::instance()->login(user(QStringLiteral(" Alice ")));
    {
        ControlConfig page;
        QCOMPARE(sliderValues(page), defaultSliders);
        slider(page, "horizontalSliderVeloPan")->setValue(35);
        box(page, "checkBoxRecordFerrolt")->setChecked(true);

        QSettings settings;
        settings.beginGroup(QStringLiteral("control/pageSettings/alice"));
        // Only two widgets were moved, yet all seven values are stored, four sliders and three
        // boxes. That is why the untouched box height can be read back as 70 below.
        QCOMPARE(settings.allKeys().size(), 7);
        QCOMPARE(settings.value(QStringLiteral("joystick/velocityPan")).toInt(), 35);
        QCOMPARE(settings.value(QStringLiteral("tracking/bboxHeight")).toInt(), 70);
        QCOMPARE(settings.value(QStringLiteral("record/ferrolt")).toBool(), true);

        // The page is still alive, so it has to follow the log-out and the new log-in by itself:
        // first back to the defaults, then to the stored 35 and the ticked box.
        UserAccess::instance()->logout();
        QCOMPARE(sliderValues(page), defaultSliders);
        QCOMPARE(boxValues(page), defaultBoxes);
        UserAccess::instance()->login(user(QStringLiteral("alice")));
        QCOMPARE(sliderValues(page), (QList<int> {35, 20, 55, 70}));
        QCOMPARE(boxValues(page), (QList<bool> {false, false, true}));
        // The last change before the block ends and the page is destroyed; the test itself asks
        // for no save.
        slider(page, "horizontalSliderBBoxWidth")->setValue(90);
    }

    // The file on disk, read afresh, holds what the destroyed page had.
    const QString fileName = QSettings().fileName();
    QVERIFY(QFile::exists(fileName));
    QSettings onDisk(fileName, QSettings::IniFormat);
    QCOMPARE(onDisk.value(QStringLiteral("control/pageSettings/alice/tracking/bboxWidth")).toInt(), 90);

    // Built while alice is still logged in, so no log-in follows that could load the values: the
    // constructor has to. The 35 was stored before the log-out, the 90 after it.
    ControlConfig restarted;
    QCOMPARE(sliderValues(restarted), (QList<int> {35, 20, 90, 70}));
    QCOMPARE(boxValues(restarted), (QList<bool> {false, false, true}));
}

void tst_ControlConfigSettings::loadingFiresNoRules()
{
    {
        // The group is written as "dave", the key that the log-in as "Dave" leads to.
        QSettings settings;
        settings.setValue(QStringLiteral("control/pageSettings/dave/joystick/velocityTilt"), 7);
        settings.setValue(QStringLiteral("control/pageSettings/dave/joystick/reverseCommand"), true);
    }
    ControlConfig page;
    // The spies are attached once the page stands, so they count only what log-in and log-out
    // cause. Tilt goes from 20 to 7 and back to 20, and neither step may emit valueChanged.
    QSignalSpy tilt(slider(page, "horizontalSliderVeloTilt"), &QSlider::valueChanged);
    QSignalSpy reverse(box(page, "checkBoxReverseJoystickCommand"), &QCheckBox::toggled);
    UserAccess::instance()->login(user(QStringLiteral("Dave")));
    QCOMPARE(slider(page, "horizontalSliderVeloTilt")->value(), 7);
    QVERIFY(box(page, "checkBoxReverseJoystickCommand")->isChecked());
    UserAccess::instance()->logout();
    QCOMPARE(slider(page, "horizontalSliderVeloTilt")->value(), 20);
    QCOMPARE(tilt.count(), 0);
    QCOMPARE(reverse.count(), 0);
    // The operator's own moves still reach the rules.
    slider(page, "horizontalSliderVeloTilt")->setValue(9);
    // 9 differs from the 20 shown, so the slider emits exactly one signal. A count of 0 would mean
    // that signals stayed blocked after loading.
    QCOMPARE(tilt.count(), 1);
}

void tst_ControlConfigSettings::twoOperatorsKeepTheirOwnValues()
{
    ControlConfig page;
    UserAccess::instance()->login(user(QStringLiteral("alice")));
    slider(page, "horizontalSliderVeloPan")->setValue(11);
    UserAccess::instance()->logout();
    UserAccess::instance()->login(user(QStringLiteral("bob")));
    // Nothing is stored for bob yet, so he gets the defaults and not the 11 that alice left on the
    // same page.
    QCOMPARE(sliderValues(page), defaultSliders);
    slider(page, "horizontalSliderVeloPan")->setValue(39);
    box(page, "checkBoxRecordLocaly")->setChecked(true);
    UserAccess::instance()->logout();

    // A pseudo made to look like a path stays inside its own group.
    UserAccess::instance()->login(user(QStringLiteral("../alice")));
    QCOMPARE(sliderValues(page), defaultSliders);
    slider(page, "horizontalSliderVeloPan")->setValue(1);
    UserAccess::instance()->logout();

    UserAccess::instance()->login(user(QStringLiteral("alice")));
    // Neither bob's 39 nor the 1 stored for "../alice" has reached alice's group.
    QCOMPARE(sliderValues(page), (QList<int> {11, 20, 55, 70}));
    QCOMPARE(boxValues(page), defaultBoxes);
    UserAccess::instance()->logout();
    UserAccess::instance()->login(user(QStringLiteral("bob")));
    QCOMPARE(sliderValues(page), (QList<int> {39, 20, 55, 70}));
    QCOMPARE(boxValues(page), (QList<bool> {false, true, false}));
    // With the slash escaped, "..%2Falice" is one group beside alice's, and the 1 is found there.
    QCOMPARE(QSettings().value(QStringLiteral("control/pageSettings/..%2Falice/joystick/velocityPan")).toInt(), 1);
}

void tst_ControlConfigSettings::storedValuesOfAnotherTypeAreConverted()
{
    {
        QSettings settings;
        // Text without a number converts to 0, and the slider is expected to show that 0, not the
        // default 20. "60" and "true" convert to 60 and a ticked box, and the two sliders without
        // a stored value stay at 20 and 70.
        settings.setValue(QStringLiteral("control/pageSettings/erin/joystick/velocityPan"), QStringLiteral("thirty"));
        settings.setValue(QStringLiteral("control/pageSettings/erin/tracking/bboxWidth"), QStringLiteral("60"));
        settings.setValue(QStringLiteral("control/pageSettings/erin/record/localy"), QStringLiteral("true"));
    }
    UserAccess::instance()->login(user(QStringLiteral("erin")));
    ControlConfig page;
    QCOMPARE(sliderValues(page), (QList<int> {0, 20, 60, 70}));
    QVERIFY(box(page, "checkBoxRecordLocaly")->isChecked());
}

void tst_ControlConfigSettings::mapStyleIsMatchedIgnoringCase()
{
    // The capital differs from the "satellite" in the list below, so an exact comparison would not
    // find it.
    QSettings().setValue(QStringLiteral("control/pageMap/alice"), QStringLiteral("Satellite"));
    UserAccess::instance()->login(user(QStringLiteral("Alice")));
    ControlConfig page;
    auto *maps = page.findChild<QComboBox *>(QStringLiteral("comboBoxMapList"));
    maps->addItems({QStringLiteral("streets"), QStringLiteral("satellite"), QStringLiteral("terrain")});
    // Waits with the event loop running, so the match may be made after addItems() has returned.
    QTRY_COMPARE(maps->currentText(), QStringLiteral("satellite"));
    // A selection made by matching must not be stored as if the operator had chosen it: the file
    // keeps its capital S.
    QCOMPARE(QSettings().value(QStringLiteral("control/pageMap/alice")).toString(), QStringLiteral("Satellite"));

    // The operator's choice is stored, trimmed.
    maps->setItemText(2, QStringLiteral(" terrain "));
    maps->setCurrentIndex(2);
    QCOMPARE(QSettings().value(QStringLiteral("control/pageMap/alice")).toString(), QStringLiteral("terrain"));

    // Another operator's style that the list lacks leaves the selection.
    QSettings().setValue(QStringLiteral("control/pageMap/bob"), QStringLiteral("night"));
    UserAccess::instance()->logout();
    UserAccess::instance()->login(user(QStringLiteral("bob")));
    // "night" is not in the list, so the entry at index 2 stays selected, and it must not replace
    // bob's stored style either.
    QCOMPARE(maps->currentIndex(), 2);
    QCOMPARE(QSettings().value(QStringLiteral("control/pageMap/bob")).toString(), QStringLiteral("night"));
}

void tst_ControlConfigSettings::firstFillingOfTheMapListKeepsTheStoredStyle()
{
    QSettings().setValue(QStringLiteral("control/pageMap/alice"), QStringLiteral("terrain"));
    UserAccess::instance()->login(user(QStringLiteral("alice")));
    ControlConfig page;
    auto *maps = page.findChild<QComboBox *>(QStringLiteral("comboBoxMapList"));
    // The first entry becomes current as it is inserted, before the list was
    // matched against the stored style: that is no choice of the operator.
    maps->addItem(QStringLiteral("streets"));
    // Checked before the event loop runs again. Had the automatic selection been stored, "streets"
    // would stand here and the later match would look for the wrong style.
    QCOMPARE(QSettings().value(QStringLiteral("control/pageMap/alice")).toString(), QStringLiteral("terrain"));
    maps->addItem(QStringLiteral("terrain"));
    QTRY_COMPARE(maps->currentText(), QStringLiteral("terrain"));
    QCOMPARE(QSettings().value(QStringLiteral("control/pageMap/alice")).toString(), QStringLiteral("terrain"));

    // Emptied and filled again by the control page: matched again.
    maps->clear();
    maps->addItems({QStringLiteral("streets"), QStringLiteral("TERRAIN")});
    // The refilled list spells the style in capitals; the match ignores that, and the stored
    // spelling stays in lower case.
    QTRY_COMPARE(maps->currentText(), QStringLiteral("TERRAIN"));
    QCOMPARE(QSettings().value(QStringLiteral("control/pageMap/alice")).toString(), QStringLiteral("terrain"));
}

// The settings file lives on a disk that fills up: the values already saved
// stay in the file, the page tells why the new ones were not saved, and they
// are saved once there is room again.
void tst_ControlConfigSettings::fullDiskLosesNothingAndSaysSo()
{
    // Declared before the page, so it is destroyed after it: the page's settings file lies on this
    // disk.
    ScratchDisk disk(256 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    // Affects only QSettings objects created from here on, so it comes before the first one in
    // this test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, disk.path());
    const QString fileName = QSettings().fileName();
    // On a platform where setPath() has no effect on the native format, the test stops here and
    // does not go on with the usual settings file.
    QVERIFY2(fileName.startsWith(disk.path()), qPrintable(fileName));

    UserAccess::instance()->login(user(QStringLiteral("alice")));
    {
        // The block ends the object's life, which saves both values while the disk still has room.
        QSettings settings;
        settings.setValue(QStringLiteral("session/other"), QStringLiteral("kept"));
        settings.setValue(QStringLiteral("control/pageSettings/alice/joystick/velocityPan"), 31);
    }
    ControlConfig page;
    QCOMPARE(slider(page, "horizontalSliderVeloPan")->value(), 31);

    QVERIFY(disk.fill());
    QStringList told;
    // Records the prompt's text and answers at once with an empty reply, so that nothing waits for
    // a person.
    ControlPrompts::setHandler([&told](const ControlPrompts::Request &request, const ControlPrompts::Answer &answer) {
        told << request.text;
        answer({});
    });
    LogCapture log;
    slider(page, "horizontalSliderVeloPan")->setValue(12);
    box(page, "checkBoxRecordLocaly")->setChecked(true);
    slider(page, "horizontalSliderVeloPan")->setValue(13);
    const QString message = QStringLiteral("The control settings could not be saved to %1").arg(fileName);
    // Three changes in a row could not be saved, but the operator is told once and the log has one
    // line.
    QCOMPARE(log.count(message), 1);
    QCOMPARE(told.size(), 1);
    // Only the beginning is compared, as the prompt may go on after the file name.
    QVERIFY2(told.first().startsWith(message), qPrintable(told.first()));
    // The handler holds a reference to the local list told, so it is removed before the list is
    // gone.
    ControlPrompts::setHandler({});

    // Read as bytes: a QSettings of this process would show the values it
    // still holds in memory.
    const QByteArray onDisk = fileContent(fileName);
    // The old content must survive whole: the value of another part of the program, the pan speed
    // as 31 and not 12 or 13, and no trace of the new box value.
    QVERIFY2(onDisk.contains("other=kept"), onDisk.constData());
    QVERIFY2(onDisk.contains("velocityPan=31"), onDisk.constData());
    QVERIFY2(!onDisk.contains("localy=true"), onDisk.constData());
    // The page keeps showing the operator's last value although it was not saved.
    QCOMPARE(slider(page, "horizontalSliderVeloPan")->value(), 13);

    // Deleting the filler gives the disk its room back.
    QVERIFY(QFile::remove(QDir(disk.path()).filePath(QStringLiteral(".filler"))));
    // This one change must also save what failed before: the box ticked while the disk was full is
    // expected in the file next to the new 14.
    slider(page, "horizontalSliderVeloPan")->setValue(14);
    const QByteArray afterwards = fileContent(fileName);
    QVERIFY2(afterwards.contains("velocityPan=14"), afterwards.constData());
    QVERIFY2(afterwards.contains("localy=true"), afterwards.constData());
    QVERIFY2(afterwards.contains("other=kept"), afterwards.constData());
    // The path holds for the whole process, so it is set back to the user's configuration folder
    // before disk goes out of scope.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QTEST_MAIN(tst_ControlConfigSettings)
#include "tst_controlconfigsettings.moc"
