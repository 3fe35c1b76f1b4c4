// The control settings page as action rules and the operator meet it: every
// named object with its class and first state, the side bar, the action
// menus, the range display, the laser pointer's arm and fire interlock, the
// repaint timer, and the late connection of rules naming the page's objects.

#include <control/controlconfig.h>

#include <automation/actionmanager.h>
#include <widgets/RangeSlider/rangeslider.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <qtoggle.h>

// Builds a new ControlConfig in each case and checks it from outside: children are looked up by
// object name, then read, written through properties or clicked. Qt Test runs the private slots in
// the order declared, and a slot ending in _data fills the table for its namesake, which then runs
// once per row. The class has no members, yet the cases are not fully apart, since the pages share
// the process-wide ActionManager. Cases that simulate the mouse show the page and wait until it is
// exposed, because geometry and visibility count there; most others work on a page that is never
// shown.
class tst_ControlConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inventory_data();
    void inventory();
    void sliderRanges_data();
    void sliderRanges();
    void sideBarShowsFourPages();
    void actionMenus_data();
    void actionMenus();
    void choosingAnEntryMakesItTheDefault();
    void rangeDisplayIsWrappedWithItsUnit();
    void operatorArmsFiresAndDisarms();
    void disarmingByAPropertyWriteStopsFiring();
    void repaintTimerRunsOnlyWhileShown();
    void focusButtonsChangeNothing();
    // Declared last and so run last: it deletes the shared engine and makes one from a profile
    // path and a root object that both end with the case. A case added after it would meet that
    // engine.
    void rulesNamingThePageAreConnectedLate();
};

void tst_ControlConfig::inventory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // The text a user would read at first: a group box's title, a combo box's current entry, or
    // the text of a button or label. It is empty for other kinds of object and for a tool button
    // that has a default action.
    QTest::addColumn<QString>("text");

    // Object name, class and first text. The class is tested with inherits(), so a row may name a
    // base class, and a "QWidget" row accepts any widget.
    const QList<std::array<const char *, 3>> rows {
        {"widget_3", "QWidget", ""},
        {"centralWidget", "QWidget", ""},
        {"widgetSideBare", "QWidget", ""},
        {"menuCamera", "QToolButton", "..."},
        {"menuNavigation", "QToolButton", "..."},
        {"menuSetting", "QToolButton", "..."},
        {"menuMap", "QToolButton", "..."},
        {"menuStriker", "QToolButton", "..."},
        {"backgroundWidget", "QWidget", ""},
        {"stackedWidget", "HistoryStackedWidget", ""},
        {"pageCamera", "QWidget", ""},
        {"pageMap", "QWidget", ""},
        {"pageNavigation", "QWidget", ""},
        {"pageStriker", "QWidget", ""},
        {"pageSettings", "QWidget", ""},
        {"scrollArea", "QScrollArea", ""},
        {"scrollAreaWidgetContents", "QWidget", ""},
        {"groupBox_5", "QGroupBox", "Gimball"},
        {"pushButtonDriftKill", "QPushButton", "Drift kill"},
        {"checkBoxForceDriftKill", "QCheckBox", "Forced"},
        {"checkBoxLinkedZoom", "QCheckBox", "Linked Zoom"},
        {"groupBoxLaserPointer", "QGroupBox", "Laser pointer"},
        {"widgetLaserPointerArm", "QWidget", ""},
        {"labelLaserPointerArm", "QLabel", "Arm laser"},
        {"checkBoxEnableLaserPointer", "QToggle", ""},
        {"pushButtonFireLaserPointer", "QPushButton", "FIRE"},
        {"groupBoxLrf", "QGroupBox", "Laser Range Finder"},
        {"toolButtonLrf", "IndexedToolButton", ""},
        {"label_13", "QLabel", "min"},
        {"label_14", "QLabel", "max"},
        {"lcdNumber_4", "QLCDNumber", ""},
        {"widgetRangeSliderLrf", "RangeSlider", ""},
        {"lcdNumber_3", "QLCDNumber", ""},
        {"groupBox_11", "QGroupBox", "Camera settings"},
        {"pushButtonFocusMoins", "QPushButton", "-"},
        {"pushButtonFocus", "QPushButton", "Focus"},
        {"pushButtonFocusPlus", "QPushButton", "+"},
        {"groupBox_3", "QGroupBox", "Day cam"},
        {"comboBoxFocus", "QComboBox", "Manual"},
        {"pushButtonDynamiqueWhite", "QPushButton", "Wide Dynamic"},
        {"pushButtonIcrFilter", "QPushButton", "Icr filter"},
        {"groupBox_4", "QGroupBox", "Night Cam"},
        {"toolButtonNuc", "IndexedToolButton", ""},
        {"radioButtonWhiteHot", "QRadioButton", "white hot"},
        {"radioButtonBlackHot", "QRadioButton", "Black hot"},
        {"radioButtonCustumPalette", "QRadioButton", "Custum palette"},
        {"spinBoxCustumPalette", "QSpinBox", ""},
        {"groupBox_6", "QGroupBox", "Video Processing"},
        {"groupBox", "QGroupBox", "Stabilization"},
        {"checkBoxDayStab", "QCheckBox", "Day"},
        {"checkBoxNightStab", "QCheckBox", "Night"},
        {"groupBoxMapStyles", "QGroupBox", "Styles"},
        {"comboBoxMapList", "QComboBox", ""},
        {"groupBox_9", "QGroupBox", "Navigation settings"},
        {"label_10", "QLabel", "Navigation mode: "},
        {"label", "QLabel", "NavBox  "},
        {"label_2", "QLabel", "  Other"},
        {"toggleNavBoxMode", "QToggle", ""},
        {"groupBox_10", "QGroupBox", "Laser Striker"},
        {"label_5", "QLabel", "Pulse code:"},
        {"labelValidation", "QLabel", ""},
        {"spinBoxPulseCode", "QSpinBox", ""},
        {"pushButtonArmLaserStriker", "QPushButton", "Arm"},
        {"widget_4", "QWidget", ""},
        {"widgetLaserStrikerInformationControlConfig", "QWidget", ""},
        {"label_11", "QLabel", ""},
        {"labelRemainingTimeLaserStrikerSideBar", "QLabel", "30s"},
        {"toolButtonLaserStrikerAdd10sSideBar", "QToolButton", "+10s"},
        {"toolButtonStartLaserStriker", "QToolButton", ""},
        {"toolButtonStopLaserStriker", "QToolButton", "Stop"},
        {"labelErrorLaserStrikerValue", "QLabel", ""},
        {"groupBox_2", "QGroupBox", "Joystick"},
        {"label_3", "QLabel", "Velocity pan"},
        {"horizontalSliderVeloPan", "QSlider", ""},
        {"label_4", "QLabel", "Velocity tilt"},
        {"horizontalSliderVeloTilt", "QSlider", ""},
        {"checkBoxReverseJoystickCommand", "QCheckBox", "Reverse command"},
        {"groupBox_7", "QGroupBox", "Tracking"},
        {"label_7", "QLabel", "BBox Width"},
        {"horizontalSliderBBoxWidth", "QSlider", ""},
        {"label_8", "QLabel", "BBox Height"},
        {"horizontalSliderBBoxHeight", "QSlider", ""},
        {"groupBoxRecord", "QGroupBox", "Record"},
        {"checkBoxRecordLocaly", "QCheckBox", "Localy"},
        {"checkBoxRecordFerrolt", "QCheckBox", "On Ferrolt"},
    };
    // The object name doubles as the row's tag, so a failure report names the object at fault.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]);
}

// Action rules find these objects by name and bind their signals and
// properties: a renamed or retyped one silently breaks a deployed profile.
void tst_ControlConfig::inventory()
{
    // QFETCH finds the column by the variable's name and checks its type, so both must agree with
    // the addColumn() calls in the _data slot.
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);

    // A new page for each row, so no row sees state left by another.
    ControlConfig page;
    QCOMPARE(page.objectName(), QStringLiteral("ControlConfig"));
    QObject *object = page.findChild<QObject *>(name);
    // QVERIFY2 leaves the slot on failure, so a missing object never reaches the calls on it
    // below.
    QVERIFY2(object, qPrintable(name));
    QVERIFY2(object->inherits(className.toLatin1().constData()), object->metaObject()->className());

    // The order of the branches matters: a QToolButton is also a QAbstractButton, so the default
    // action test must come before the general one. toolButtonNuc shows "Nuc IR lens + Gimbal"
    // from its first action, but is recorded here as empty; its text is checked in actionMenus()
    // instead.
    QString shown;
    if (auto *group = qobject_cast<QGroupBox *>(object))
        shown = group->title();
    else if (auto *combo = qobject_cast<QComboBox *>(object))
        shown = combo->currentText();
    else if (qobject_cast<QToolButton *>(object) && qobject_cast<QToolButton *>(object)->defaultAction())
        shown.clear();
    else if (qobject_cast<QAbstractButton *>(object) || qobject_cast<QLabel *>(object))
        shown = object->property("text").toString();
    // An object that matches no branch, such as spinBoxPulseCode, leaves a null QString, which
    // compares equal to the row's empty one.
    QCOMPARE(shown, text);

    // Every checkable control starts off, but the side bar's first button
    // (menu buttons show their checked first entry).
    auto *button = qobject_cast<QAbstractButton *>(object);
    // Labels, sliders and other non-buttons cast to null and skip this. For the rest the name
    // decides the expected state: pushButtonDriftKill must be off, menuCamera on.
    if (button && !(qobject_cast<QToolButton *>(button) && qobject_cast<QToolButton *>(button)->defaultAction()))
        QCOMPARE(button->isChecked(), name == QLatin1String("menuCamera"));
}

void tst_ControlConfig::sliderRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    QTest::newRow("pan") << "horizontalSliderVeloPan" << 0 << 40 << 20;
    // The lower end is 1 here, against 0 for pan.
    QTest::newRow("tilt") << "horizontalSliderVeloTilt" << 1 << 40 << 20;
    QTest::newRow("bbox width") << "horizontalSliderBBoxWidth" << 40 << 100 << 55;
    QTest::newRow("bbox height") << "horizontalSliderBBoxHeight" << 40 << 150 << 70;
    QTest::newRow("palette") << "spinBoxCustumPalette" << 0 << 9 << 0;
    // The spin box starts at its lower end. QSpinBox keeps its value within the range, so it
    // cannot show less than 900000.
    QTest::newRow("pulse code") << "spinBoxPulseCode" << 900000 << 2250000 << 900000;
}

// Reads through the property system, so one body serves both QSlider and QSpinBox, which use the
// same three property names without sharing a base class that declares them.
void tst_ControlConfig::sliderRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);

    ControlConfig page;
    QObject *control = page.findChild<QObject *>(name);
    QVERIFY(control);
    QCOMPARE(control->property("minimum").toInt(), minimum);
    // A property that does not exist would read as 0, which no row has as its maximum.
    QCOMPARE(control->property("maximum").toInt(), maximum);
    QCOMPARE(control->property("value").toInt(), value);
}

void tst_ControlConfig::sideBarShowsFourPages()
{
    ControlConfig page;
    page.resize(1366, 768);
    page.show();
    // isVisible() is true only once the page itself is shown, and the clicks below need a laid out
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto *stack = page.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // The index of each page counts, not just its presence: index 0 must be pageCamera and index 4
    // pageSettings.
    const QStringList order {QStringLiteral("pageCamera"), QStringLiteral("pageMap"), QStringLiteral("pageNavigation"),
                             QStringLiteral("pageStriker"), QStringLiteral("pageSettings")};
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(stack->widget(i)->objectName(), order.at(i));
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageCamera"));

    // Camera comes last on purpose of the check: the stack starts on pageCamera, so a first click
    // on menuCamera would move nothing, while from pageNavigation it must.
    const QList<std::pair<QString, QString>> pairs {
        {QStringLiteral("menuSetting"), QStringLiteral("pageSettings")},
        {QStringLiteral("menuMap"), QStringLiteral("pageMap")},
        {QStringLiteral("menuNavigation"), QStringLiteral("pageNavigation")},
        {QStringLiteral("menuCamera"), QStringLiteral("pageCamera")}};
    for (const auto &[button, target] : pairs) {
        auto *menu = page.findChild<QToolButton *>(button);
        QVERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton);
        QCOMPARE(stack->currentWidget()->objectName(), target);
        QVERIFY(menu->isChecked());
    }
    // The page is on screen by now, so false means that this button is hidden, not merely that
    // nothing has been shown yet. Its page is still in the stack, at index 3.
    QVERIFY(!page.findChild<QToolButton *>(QStringLiteral("menuStriker"))->isVisible());
}

void tst_ControlConfig::actionMenus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");

    // The lists follow the menu's order, and the first entry is the one expected to start as the
    // button's default.
    QTest::newRow("nuc") << "toolButtonNuc" << QStringList {"ActionNucILensGimbal", "ActionNucILens", "ActionNucGimbal"}
                         << QStringList {"Nuc IR lens + Gimbal", "Nuc IR lens", "Nuc Gimbal"};
    QTest::newRow("lrf") << "toolButtonLrf"
                         << QStringList {"actionLrfDisable", "actionLrf1Hz", "actionLrf4Hz", "actionLrf10Hz",
                                         "actionLrf20Hz"}
                         << QStringList {"off", "Auto 1hz", "Auto 4hz", "Auto 10hz", "Auto 20hz"};
    QTest::newRow("fire") << "toolButtonStartLaserStriker"
                          << QStringList {"actionFire15s", "actionFire25s", "actionFire35s", "actionFire50s"}
                          << QStringList {"Fire 15s", "Fire 25s", "Fire 35s", "Fire 50s"};
}

void tst_ControlConfig::actionMenus()
{
    QFETCH(QString, button);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);

    ControlConfig page;
    auto *tool = page.findChild<QToolButton *>(button);
    // Both the button and its menu are checked before the menu is used.
    QVERIFY(tool && tool->menu());
    // In this mode a click on the button's body triggers the default action, and only the arrow
    // beside it opens the menu.
    QCOMPARE(tool->popupMode(), QToolButton::MenuButtonPopup);
    const QList<QAction *> actions = tool->menu()->actions();
    // Comparing the sizes first keeps names.at(i) and texts.at(i) within bounds in the loop.
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->objectName(), names.at(i));
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        // The actions belong to the page, not to the button or the menu that lists them, and are
        // found by name from the page below.
        QCOMPARE(actions.at(i)->parent(), &page);
        QVERIFY(actions.at(i)->isCheckable());
        QCOMPARE(actions.at(i)->isChecked(), i == 0);
        QCOMPARE(page.findChild<QAction *>(names.at(i)), actions.at(i));
    }
    QCOMPARE(tool->defaultAction(), actions.first());
    // A QToolButton takes its text from its default action, so this follows from the line before
    // unless the text is set separately.
    QCOMPARE(tool->text(), texts.first());
}

void tst_ControlConfig::choosingAnEntryMakesItTheDefault()
{
    ControlConfig page;
    auto *lrf = page.findChild<QToolButton *>(QStringLiteral("toolButtonLrf"));
    QAction *fourHz = page.findChild<QAction *>(QStringLiteral("actionLrf4Hz"));
    // trigger() acts as if the entry had been chosen in the menu, without opening it.
    fourHz->trigger();
    QCOMPARE(lrf->defaultAction(), fourHz);
    QCOMPARE(lrf->text(), QStringLiteral("Auto 4hz"));
    // Each bool adds 0 or 1, so a sum of 1 shows that choosing 4hz also cleared the entry checked
    // at the start, "off".
    int checked = 0;
    for (QAction *action : lrf->menu()->actions())
        checked += action->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(fourHz->isChecked());
    // The recorded index moves only through its property.
    QCOMPARE(lrf->property("defaultActionIndex").toInt(), 0);

    // Counting from 0 through off, 1hz, 4hz and 10hz, index 3 is "Auto 10hz". setProperty()
    // returns true only for a property the class declares, so the check also fails if
    // defaultActionIndex were merely a dynamic one.
    QVERIFY(lrf->setProperty("defaultActionIndex", 3));
    QCOMPARE(lrf->text(), QStringLiteral("Auto 10hz"));
    QVERIFY(page.findChild<QAction *>(QStringLiteral("actionLrf10Hz"))->isChecked());
    QVERIFY(!fourHz->isChecked());
}

void tst_ControlConfig::rangeDisplayIsWrappedWithItsUnit()
{
    ControlConfig page;
    for (const QString &name : {QStringLiteral("lcdNumber_4"), QStringLiteral("lcdNumber_3")}) {
        auto *display = page.findChild<QLCDNumber *>(name);
        QVERIFY(display);
        // The display sits in a wrapper named after it, such as lcdNumber_4_wrap, which also holds
        // the unit label lcdNumber_4_unit. Looking the display up by its own name still works.
        QCOMPARE(display->parentWidget()->objectName(), name + QStringLiteral("_wrap"));
        QVERIFY(display->property("_unit_wrapped").toBool());
        QCOMPARE(display->digitCount(), 5);
        QCOMPARE(display->segmentStyle(), QLCDNumber::Flat);
        auto *unit = page.findChild<QLabel *>(name + QStringLiteral("_unit"));
        QVERIFY(unit);
        QCOMPARE(unit->text(), QStringLiteral("m"));
        QCOMPARE(unit->parentWidget(), display->parentWidget());
    }
    auto *slider = page.findChild<RangeSlider *>(QStringLiteral("widgetRangeSliderLrf"));
    QVERIFY(slider);
    QCOMPARE(slider->minimum(), 0.0);
    QCOMPARE(slider->maximum(), 15000.0);
    // The slider's own 25 and 75 survive the new scale and are shown.
    auto *lower = page.findChild<QLCDNumber *>(QStringLiteral("lcdNumber_4"));
    auto *upper = page.findChild<QLCDNumber *>(QStringLiteral("lcdNumber_3"));
    QCOMPARE(lower->value(), 25.0);
    QCOMPARE(upper->value(), 75.0);

    // The operator drags each handle and its display follows.
    page.resize(1366, 768);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int y = slider->height() / 2;
    // On a scale of 0 to 15000 the handles at 25 and 75 both lie within half a percent of the left
    // end. A press near the right edge must bring the upper one all the way to the maximum.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, y));
    QCOMPARE(slider->upperValue(), 15000.0);
    QCOMPARE(upper->value(), 15000.0);
    // The upper handle was moved away first, which leaves the lower one room to reach the middle
    // without meeting it.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(1, y));
    QTest::mouseMove(slider, QPoint(slider->width() / 2, y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, y));
    // Halfway along an even scale is 7500; the check accepts the middle third, so it does not
    // depend on exact pixel positions.
    QVERIFY(slider->lowerValue() > 5000 && slider->lowerValue() < 10000);
    QCOMPARE(lower->value(), slider->lowerValue());
}

void tst_ControlConfig::operatorArmsFiresAndDisarms()
{
    ControlConfig page;
    page.resize(1366, 768);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *arm = page.findChild<QToggle *>(QStringLiteral("checkBoxEnableLaserPointer"));
    auto *fire = page.findChild<QPushButton *>(QStringLiteral("pushButtonFireLaserPointer"));
    QCOMPARE(arm->size(), QSize(46, 24));

    QVERIFY(!fire->isEnabled());
    QCOMPARE(fire->text(), QStringLiteral("FIRE"));

    QTest::mouseClick(arm, Qt::LeftButton);
    QVERIFY(arm->isChecked());
    QVERIFY(fire->isEnabled());

    // The fire button is checkable: this click leaves it down, and its text then offers the
    // opposite action.
    QTest::mouseClick(fire, Qt::LeftButton);
    QVERIFY(fire->isChecked());
    QCOMPARE(fire->text(), QStringLiteral("STOP"));

    // The spy is made after the firing click, so it records only the click that disarming causes.
    QSignalSpy fireClicks(fire, &QPushButton::clicked);
    QTest::mouseClick(arm, Qt::LeftButton);
    QVERIFY(!arm->isChecked());
    QCOMPARE(fireClicks.count(), 1);
    // clicked() carries the state after the click, so false means that the button was released by
    // it.
    QCOMPARE(fireClicks.first().first().toBool(), false);
    QVERIFY(!fire->isChecked());
    // A disabled button ignores click(), so the page must click it before disabling it. In the
    // other order the spy would stay empty and the button would remain checked.
    QVERIFY(!fire->isEnabled());
    QCOMPARE(fire->text(), QStringLiteral("FIRE"));
}

// A rule or a device that disarms the laser by writing the toggle's property
// must stop the firing as the operator's click does, through the fire
// button's own click so that the stop rules run.
void tst_ControlConfig::disarmingByAPropertyWriteStopsFiring()
{
    ControlConfig page;
    auto *arm = page.findChild<QToggle *>(QStringLiteral("checkBoxEnableLaserPointer"));
    auto *fire = page.findChild<QPushButton *>(QStringLiteral("pushButtonFireLaserPointer"));

    // On a Qt button, writing "checked" emits toggled() but not clicked(), so the interlock has to
    // follow the state and not the mouse.
    QVERIFY(arm->setProperty("checked", true));
    QVERIFY(fire->isEnabled());
    fire->click();
    QVERIFY(fire->isChecked());

    QSignalSpy fireClicks(fire, &QPushButton::clicked);
    QSignalSpy fireToggles(fire, &QPushButton::toggled);
    QVERIFY(arm->setProperty("checked", false));
    QCOMPARE(fireClicks.count(), 1);
    // One toggle means that the button's state changed once, through the click, with no separate
    // write to it before or after.
    QCOMPARE(fireToggles.count(), 1);
    QVERIFY(!fire->isChecked());
    QVERIFY(!fire->isEnabled());
    QCOMPARE(fire->text(), QStringLiteral("FIRE"));

    // Disarmed and idle: a further write changes nothing and clicks nothing.
    QVERIFY(arm->setProperty("checked", false));
    // The spy still holds the entry from the first disarming, so a count of 1 means no new click.
    QCOMPARE(fireClicks.count(), 1);
}

void tst_ControlConfig::repaintTimerRunsOnlyWhileShown()
{
    ControlConfig page;
    QTimer *repaint = nullptr;
    // Only the page's direct children are searched, which leaves out timers that belong to widgets
    // inside it.
    for (QTimer *timer : page.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        repaint = timer;
    QVERIFY(repaint);
    QVERIFY(!repaint->isActive());
    page.show();
    // show() and hide() deliver their events before they return, so the timer's state can be read
    // at once, without running the event loop.
    QVERIFY(repaint->isActive());
    // 41 ms gives about 24 repaints a second.
    QCOMPARE(repaint->interval(), 41);
    page.hide();
    QVERIFY(!repaint->isActive());
}

void tst_ControlConfig::focusButtonsChangeNothing()
{
    ControlConfig page;
    // grab() renders the page even though it is not shown, so two pictures can be compared without
    // a window.
    const QPixmap before = page.grab();
    for (const QString &name : {QStringLiteral("pushButtonFocusMoins"), QStringLiteral("pushButtonFocus"),
                                QStringLiteral("pushButtonFocusPlus")})
        page.findChild<QPushButton *>(name)->click();
    // Compared as images, pixel by pixel: a button that stayed down or a value that changed on
    // screen would make them differ.
    QCOMPARE(page.grab().toImage(), before.toImage());
}

// The profiles are read before the page exists: a rule on one of its objects
// waits and is connected by the page 50 ms after it was built.
void tst_ControlConfig::rulesNamingThePageAreConnectedLate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The leading 2 is the code Qt's SIGNAL() macro puts before a signature. The rule sets the
    // check box to a fixed true rather than toggling it, which the repeated clicks below rely on.
    file.write(R"json({"signals": [{"objectName": "pushButtonDriftKill", "signalName": "2clicked(bool)",
                   "tasks": [{"prop": "checkBoxLinkedZoom.checked", "value": true}]}]})json");
    // Closing writes out the buffered text, so the engine finds the whole profile when it opens
    // the path.
    file.close();

    // Pages of the earlier cases made the process-wide engine without a
    // profile: this case needs one that read its profile first.
    delete ActionManager::instance();
    // Declared before the page, so it is destroyed after it: locals go in reverse order.
    QObject root;
    ActionManager *engine = ActionManager::instance(path, &root);
    QVERIFY(engine);

    // A top-level page: the engine finds it among the application's widgets.
    ControlConfig page;
    auto *linked = page.findChild<QCheckBox *>(QStringLiteral("checkBoxLinkedZoom"));
    // The macro evaluates the expression again until it is true or 10 seconds have passed, so each
    // attempt clicks once more. Clicks made before the rule is connected have no effect, and the
    // first one after it checks the box. Waiting this way avoids depending on the exact delay.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            page.findChild<QPushButton *>(QStringLiteral("pushButtonDriftKill"))->click();
            QCoreApplication::processEvents();
            return linked->isChecked();
        }(),
        10000);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_ControlConfig)
#include "tst_controlconfig.moc"
