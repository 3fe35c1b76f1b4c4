/*
 * Runs a settings page of controls: it dresses the range displays, ties the laser's fire button to
 * its arming toggle, hangs action menus on tool buttons and keeps one set of values per logged-in
 * user in QSettings. The constructor builds the form first, since all the set-up steps reach into
 * its widgets, and then records the form's own values as defaults before the first load. From
 * there on, a changed control saves, and a login or logout loads again. Two flags hold saving
 * back: m_loading while stored values are being put into the controls, and m_mapListReady until
 * the list of map styles has been matched against the stored choice.
 */
#include "controlconfig.h"
#include "controlconstants.h"
#include "ui_controlconfig.h"

#include "controlprompts.h"

#include <accounts/useraccess.h>
#include <automation/actionmanager.h>

#include <QAbstractItemModel>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <qtoggle.h>

Q_LOGGING_CATEGORY(lcControlConfig, "control.config")

namespace {

const char actionMenuStyle[] =
    "QMenu{  background-color: rgba(0,0,0,0.5);  color:#fff;  border:1px solid rgba(255,255,255,0.15);  "
    "border-radius:10px;  padding:6px;}QMenu::item{  padding:6px 14px;  border-radius:6px;  "
    "background:transparent;}QMenu::item:selected{  background: rgba(255,255,255,0.12);}QMenu::separator{  "
    "height:1px; margin:6px 8px;  background: rgba(255,255,255,0.18);}";

const char lcdStyle[] =
    "QLCDNumber {  background: qlineargradient(x1:0, y1:0, x2:0, y2:1,    stop:0 rgba(255,255,255,0.10), "
    "   stop:0.42 rgba(255,255,255,0.04),    stop:1 rgba(0,0,0,0.22));  border: 1px solid "
    "rgba(110,200,215,0.45);  border-radius: 10px;  padding: 4px 10px;  color: rgba(232,240,245,0.95);}";

// %1 takes the wrapper's object name, which limits the frame and gradient to the wrapper; a bare
// QWidget selector would give them to the child widgets as well.
const char wrapperStyle[] =
    "QWidget#%1 {  background: qlineargradient(x1:0, y1:0, x2:0, y2:1,    stop:0 rgba(255,255,255,0.10), "
    "   stop:0.42 rgba(255,255,255,0.04),    stop:1 rgba(0,0,0,0.22));  border: 1px solid "
    "rgba(110,200,215,0.45);  border-radius: 10px;}";

// Replaces lcdStyle once a display sits in a wrapper: the wrapper then draws the frame, and a
// second one inside it would show.
const char wrappedLcdStyle[] = "QLCDNumber {  background: transparent;  border: none;  color: rgba(232,240,245,0.95);}";

const char unitStyle[] =
    "QLabel {  background: transparent;  color: rgba(232,240,245,0.62);  font-size: 10px;  "
    "font-weight: 700;  padding-bottom: 2px;}";

// Equality of doubles that may be 0: 1 + a against 1 + b.
bool sameValue(double a, double b)
{
    // qFuzzyCompare() scales its tolerance by the smaller operand, so against 0 nothing but an
    // exact 0 passes. With 0 and 1e-13 the plain call says different, while 1 and 1 + 1e-13
    // compare as equal.
    return qFuzzyCompare(1 + a, 1 + b);
}

} // namespace

ControlConfig::ControlConfig(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ControlConfig)
{
    ui->setupUi(this);
    setUpRangeDisplay();
    setUpLaserInterlock();
    ui->menuStriker->hide();
    createActionMenus();

    // Rules naming this page's objects were read before the page existed:
    // they wait in the engine until it is asked to look again.
    QTimer::singleShot(50, [] { ActionManager::instance(QString(), nullptr)->connectPendingSignals(); });

    m_repaintTimer = new QTimer(this);
    // The overload without arguments has to be named, as update() also exists for a rectangle and
    // a region.
    connect(m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));

    ui->stackedWidget->setNavigationButtons({{ui->menuCamera, ui->pageCamera},
                                             {ui->menuNavigation, ui->pageNavigation},
                                             {ui->menuSetting, ui->pageSettings},
                                             {ui->menuMap, ui->pageMap},
                                             {ui->menuStriker, ui->pageStriker}});
    // Comes after the form and the range display are ready, because it takes the controls' present
    // values as defaults and then loads the current user's values over them.
    setUpPersistence();

    // The striker page is reached by action rules only.
    ui->menuStriker->hide();
    ui->pageStriker->hide();
}

ControlConfig::~ControlConfig()
{
    // Has to precede the deletion of ui, since the values are read from its controls. Without a
    // logged-in user nothing is written.
    saveSettings();
    delete ui;
}

void ControlConfig::on_pushButtonFocus_clicked()
{
}

void ControlConfig::on_pushButtonFocusMoins_clicked()
{
}

void ControlConfig::on_pushButtonFocusPlus_clicked()
{
}

void ControlConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // 41 ms gives about 24 repaints a second. The timer runs from show to hide, so a hidden page
    // costs no repaints.
    m_repaintTimer->start(41);
}

void ControlConfig::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_repaintTimer->stop();
}

void ControlConfig::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Puts the form's texts back in the new language, including those that code has changed since,
    // which is why the fire button is brought up to date afterwards.
    ui->retranslateUi(this);
    // The form's text of the fire button is the idle one.
    updateFireButton();
}

// Sets the slider's bounds, opens its window if it has none yet, and copies both ends to the
// displays. Styling comes before wrapping because wrapWithUnit() replaces the style sheet that
// styleLcd() sets.
void ControlConfig::setUpRangeDisplay()
{
    QWidget *slider = ui->widgetRangeSliderLrf;
    // The range slider is reached through its properties by name,
    // as the action rules reach it.
    slider->setProperty("minimum", 0.0);
    slider->setProperty("maximum", 15000.0);

    const double minimum = slider->property("minimum").toDouble();
    const double maximum = slider->property("maximum").toDouble();
    const double lower = slider->property("lowerValue").toDouble();
    const double upper = slider->property("upperValue").toDouble();
    // Both handles on the minimum count as a window not yet set, and it is opened to the full
    // range: 0 and 0 become 0 and 15000, while 0 and 4000 stay as they are. Signals are blocked so
    // that listeners do not take this for a change by the operator.
    if (sameValue(lower, minimum) && sameValue(upper, minimum) && minimum < maximum) {
        const bool blocked = slider->blockSignals(true);
        slider->setProperty("lowerValue", minimum);
        slider->setProperty("upperValue", maximum);
        slider->blockSignals(blocked);
    }
    // Written directly, as the blocked signals above tell nobody of the new window. lcdNumber_4
    // holds the lower end and lcdNumber_3 the upper one.
    ui->lcdNumber_4->display(slider->property("lowerValue").toDouble());
    ui->lcdNumber_3->display(slider->property("upperValue").toDouble());

    // Five digits are what the upper bound, 15000, needs.
    styleLcd(ui->lcdNumber_4, 5);
    styleLcd(ui->lcdNumber_3, 5);
    wrapWithUnit(ui->gridLayoutLrfWindow, 1, 0, ui->lcdNumber_4, QStringLiteral("m"));
    wrapWithUnit(ui->gridLayoutLrfWindow, 1, 2, ui->lcdNumber_3, QStringLiteral("m"));
}

void ControlConfig::styleLcd(QLCDNumber *display, int digits)
{
    display->setDigitCount(qMax(1, digits));
    display->setSegmentStyle(QLCDNumber::Flat);
    display->setFrameShape(QFrame::NoFrame);
    display->setStyleSheet(QString::fromLatin1(lcdStyle));
    QPalette palette = display->palette();
    // Colours are kept per state in a palette: setting all three groups keeps the digits the same
    // when the window loses focus or the display is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, QColor(232, 240, 245, 242));
        palette.setColor(group, QPalette::Window, Qt::transparent);
    }
    display->setPalette(palette);
}

// Puts the display and a unit label into a new framed wrapper, which takes over the grid cell. Row
// and column must be the cell the display stands in, as they are not looked up. The wrapper
// belongs to the grid's parent widget, and the display then belongs to the wrapper.
void ControlConfig::wrapWithUnit(QGridLayout *layout, int row, int column, QLCDNumber *display, const QString &unit)
{
    // The property marks a display that is already wrapped, so a second call does not nest it in
    // another frame. A layout without a parent widget is refused because the wrapper would have no
    // owner.
    if (!layout || !display || unit.isEmpty() || display->property("_unit_wrapped").toBool() || !layout->parentWidget())
        return;
    auto *wrapper = new QWidget(layout->parentWidget());
    // Must be set before the style sheet is composed, which selects by this name: lcdNumber_4
    // gives lcdNumber_4_wrap and the selector QWidget#lcdNumber_4_wrap.
    wrapper->setObjectName(display->objectName() + QStringLiteral("_wrap"));
    wrapper->setAttribute(Qt::WA_StyledBackground);
    wrapper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    wrapper->setStyleSheet(QString::fromLatin1(wrapperStyle).arg(wrapper->objectName()));

    auto *row_layout = new QHBoxLayout(wrapper);
    row_layout->setContentsMargins(10, 4, 10, 4);
    row_layout->setSpacing(4);

    layout->removeWidget(display);
    display->setParent(wrapper);
    display->setStyleSheet(QString::fromLatin1(wrappedLcdStyle));
    row_layout->addWidget(display, 1);

    auto *unitLabel = new QLabel(unit, wrapper);
    unitLabel->setObjectName(display->objectName() + QStringLiteral("_unit"));
    // Lets clicks on the unit pass to the wrapper beneath instead of stopping at the label.
    unitLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    unitLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    unitLabel->setFixedWidth(12);
    unitLabel->setStyleSheet(QString::fromLatin1(unitStyle));
    row_layout->addWidget(unitLabel, 0);

    layout->addWidget(wrapper, row, column);
    display->setProperty("_unit_wrapped", true);
    // setParent() hides a widget, so the display must be shown again after its move.
    display->show();
}

// Links the two controls both ways: a change of the arming toggle updates the fire button and,
// when disarming, releases it; a change of the fire button updates its own text and state.
// disarmLaser() may be reached twice for one click, which is harmless as it acts on a pressed fire
// button and finds it released the second time.
void ControlConfig::setUpLaserInterlock()
{
    QToggle *arm = ui->checkBoxEnableLaserPointer;
    connect(arm, &QToggle::clicked, this, &ControlConfig::disarmLaser);
    // Disarming by any path stops the laser, a property write from a rule or
    // a device as much as the operator's click.
    connect(arm, &QToggle::checkedChanged, this, [this](bool checked) {
        // Runs while the fire button may still be pressed, which keeps it enabled for the click
        // that disarmLaser() sends next.
        updateFireButton();
        disarmLaser(checked);
    });
    connect(ui->pushButtonFireLaserPointer, &QPushButton::toggled, this, &ControlConfig::updateFireButton);
    updateFireButton();
}

void ControlConfig::updateFireButton()
{
    QPushButton *fire = ui->pushButtonFireLaserPointer;
    // A pressed button stays enabled even when disarmed, because click() does nothing on a
    // disabled button and the laser could then not be stopped from here. Disarming while firing
    // goes: still enabled, clicked, toggled off, then this method again, which now disables it and
    // shows FIRE.
    fire->setEnabled(ui->checkBoxEnableLaserPointer->isChecked() || fire->isChecked());
    fire->setText(fire->isChecked() ? tr("STOP") : tr("FIRE"));
}

void ControlConfig::disarmLaser(bool checked)
{
    // A click rather than a state change, so that the rules bound to the fire
    // button's clicked and toggled signals stop the laser on the payload.
    if (!checked && ui->pushButtonFireLaserPointer->isChecked())
        ui->pushButtonFireLaserPointer->click();
}

// The text arrives marked with QT_TR_NOOP, which lets the translation tools find it, and is
// translated here. The object name is what the action can be looked up by, so renaming one breaks
// whatever refers to it. The page owns the action.
QAction *ControlConfig::createAction(const char *objectName, const char *text)
{
    auto *action = new QAction(tr(text), this);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

void ControlConfig::createActionMenus()
{
    const QList<QAction *> nuc {createAction("ActionNucILensGimbal", QT_TR_NOOP("Nuc IR lens + Gimbal")),
                                createAction("ActionNucILens", QT_TR_NOOP("Nuc IR lens")),
                                createAction("ActionNucGimbal", QT_TR_NOOP("Nuc Gimbal"))};
    const QList<QAction *> lrf {
        createAction("actionLrfDisable", QT_TR_NOOP("off")), createAction("actionLrf1Hz", QT_TR_NOOP("Auto 1hz")),
        createAction("actionLrf4Hz", QT_TR_NOOP("Auto 4hz")), createAction("actionLrf10Hz", QT_TR_NOOP("Auto 10hz")),
        createAction("actionLrf20Hz", QT_TR_NOOP("Auto 20hz"))};
    const QList<QAction *> fire {
        createAction("actionFire15s", QT_TR_NOOP("Fire 15s")), createAction("actionFire25s", QT_TR_NOOP("Fire 25s")),
        createAction("actionFire35s", QT_TR_NOOP("Fire 35s")), createAction("actionFire50s", QT_TR_NOOP("Fire 50s"))};
    // Index 0 makes the first entry of each list both the checked one and the button's default.
    buildActionMenu(ui->toolButtonNuc, nuc, 0, true);
    buildActionMenu(ui->toolButtonLrf, lrf, 0, true);
    buildActionMenu(ui->toolButtonStartLaserStriker, fire, 0, true);
}

// Gives the button a menu of actions and makes the one at index its default. With exclusive set,
// the actions are checkable and checking one unchecks the others. An index outside the list leaves
// the button without a default until an entry is chosen. Group and menu belong to the button,
// while the actions keep their own owner.
void ControlConfig::buildActionMenu(QToolButton *button, const QList<QAction *> &actions, int index, bool exclusive)
{
    auto *group = new QActionGroup(button);
    group->setExclusive(exclusive);
    for (QAction *action : actions) {
        action->setCheckable(exclusive);
        group->addAction(action);
    }
    const bool inside = index >= 0 && index < actions.size();
    if (exclusive && inside)
        actions.at(index)->setChecked(true);

    auto *menu = new QMenu(button);
    menu->addActions(actions);
    menu->setAutoFillBackground(true);
    menu->setStyleSheet(QString::fromLatin1(actionMenuStyle));
    button->setMenu(menu);
    // The button's main part triggers the default action and its arrow opens the menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    if (inside)
        button->setDefaultAction(actions.at(index));
    // The chosen entry becomes the default, so the next press on the button repeats it: after
    // "Auto 4hz" is picked, the button shows and triggers that one.
    connect(menu, &QMenu::triggered, button, [button](QAction *action) { button->setDefaultAction(action); });
}

// Turns a pseudo into one level of a settings path. Slashes would otherwise open sub-groups: "
// Ops/A " becomes "ops/a" and then "ops%2Fa", whereas a pseudo typed as "ops%2Fa" becomes
// "ops%2fa" and stays apart. Pseudos that differ just in case or outer spaces share a key.
QString ControlConfig::userKey(const QString &pseudo)
{
    // Lower-casing first leaves no upper-case letter in a key, so the encoded
    // separators cannot meet a pseudo that holds the same text.
    QString key = pseudo.trimmed().toLower();
    key.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    key.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return key;
}

// Gives the section followed by the current user's key, or an empty string when nobody is logged
// in or the pseudo is blank. Callers take the empty string as a sign to store and read nothing.
QString ControlConfig::operatorGroup(const QString &section)
{
    const User *user = UserAccess::instance()->currentUser();
    const QString key = user ? userKey(user->pseudo) : QString();
    return key.isEmpty() ? QString() : QStringLiteral("%1/%2").arg(section, key);
}

void ControlConfig::setUpPersistence()
{
    // Taken before the first load, while the controls still hold the form's values; taken later,
    // one user's settings would become the defaults for the others.
    m_snapshot = currentValues();
    for (QSlider *slider : {ui->horizontalSliderVeloPan, ui->horizontalSliderVeloTilt, ui->horizontalSliderBBoxWidth,
                            ui->horizontalSliderBBoxHeight})
        connect(slider, &QSlider::valueChanged, this, &ControlConfig::saveSettings);
    for (QCheckBox *box : {ui->checkBoxReverseJoystickCommand, ui->checkBoxRecordLocaly, ui->checkBoxRecordFerrolt})
        connect(box, &QCheckBox::toggled, this, &ControlConfig::saveSettings);
    UserAccess *access = UserAccess::instance();
    connect(access, &UserAccess::userLoggedIn, this, &ControlConfig::loadSettings);
    connect(access, &UserAccess::userLoggedOut, this, &ControlConfig::loadSettings);
    loadSettings();

    QComboBox *mapList = ui->comboBoxMapList;
    connect(mapList, &QComboBox::currentTextChanged, this, &ControlConfig::saveMapStyle);
    if (QAbstractItemModel *model = mapList->model()) {
        // Once rows have gone, the current text may no longer be the user's choice, so it is not
        // saved until restoreMapStyle() has matched the list again.
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { m_mapListReady = false; });
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            m_mapListReady = false;
            // The zero delay puts the look-up after the handlers of this signal, when the combo
            // box has caught up with its model.
            QTimer::singleShot(0, this, &ControlConfig::restoreMapStyle);
        });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this] { QTimer::singleShot(0, this, &ControlConfig::restoreMapStyle); });
    }
    // Another user may have another stored style: the flag is dropped first, so that with an empty
    // list saving stays off until rows arrive.
    const auto rematch = [this] {
        m_mapListReady = false;
        restoreMapStyle();
    };
    connect(access, &UserAccess::userLoggedIn, this, rematch);
    connect(access, &UserAccess::userLoggedOut, this, rematch);
    restoreMapStyle();
}

ControlSettingsValues ControlConfig::currentValues() const
{
    ControlSettingsValues values;
    values.velocityPan = ui->horizontalSliderVeloPan->value();
    values.velocityTilt = ui->horizontalSliderVeloTilt->value();
    values.reverseCommand = ui->checkBoxReverseJoystickCommand->isChecked();
    values.bboxWidth = ui->horizontalSliderBBoxWidth->value();
    values.bboxHeight = ui->horizontalSliderBBoxHeight->value();
    values.recordLocaly = ui->checkBoxRecordLocaly->isChecked();
    values.recordFerrolt = ui->checkBoxRecordFerrolt->isChecked();
    return values;
}

// The sliders clamp what they are given, so a stored number outside a slider's range ends up at
// the nearest bound. With signals blocked, saveSettings() is not triggered by these changes
// either.
void ControlConfig::applyValues(const ControlSettingsValues &values)
{
    // Signals stay blocked so that the rules bound to these controls do not
    // fire while a user's values are put back.
    const auto setSlider = [](QSlider *slider, int value) {
        const bool blocked = slider->blockSignals(true);
        slider->setValue(value);
        slider->blockSignals(blocked);
    };
    const auto setBox = [](QCheckBox *box, bool checked) {
        const bool blocked = box->blockSignals(true);
        box->setChecked(checked);
        box->blockSignals(blocked);
    };
    setSlider(ui->horizontalSliderVeloPan, values.velocityPan);
    setSlider(ui->horizontalSliderVeloTilt, values.velocityTilt);
    setBox(ui->checkBoxReverseJoystickCommand, values.reverseCommand);
    setSlider(ui->horizontalSliderBBoxWidth, values.bboxWidth);
    setSlider(ui->horizontalSliderBBoxHeight, values.bboxHeight);
    setBox(ui->checkBoxRecordLocaly, values.recordLocaly);
    setBox(ui->checkBoxRecordFerrolt, values.recordFerrolt);
}

void ControlConfig::loadSettings()
{
    // Starting from the defaults means that a missing key, or no user at all, gives the form's
    // value and not the one left by the previous user. If the form starts a slider at 50 and a
    // user moves it to 80, logging out puts it back to 50.
    ControlSettingsValues values = m_snapshot;
    const QString group = operatorGroup(QLatin1String(ControlConstants::pageSettingsGroup));
    if (!group.isEmpty()) {
        QSettings settings;
        settings.beginGroup(group);
        values.velocityPan =
            settings.value(QLatin1String(ControlConstants::velocityPanKey), values.velocityPan).toInt();
        values.velocityTilt =
            settings.value(QLatin1String(ControlConstants::velocityTiltKey), values.velocityTilt).toInt();
        values.reverseCommand =
            settings.value(QLatin1String(ControlConstants::reverseCommandKey), values.reverseCommand).toBool();
        values.bboxWidth = settings.value(QLatin1String(ControlConstants::bboxWidthKey), values.bboxWidth).toInt();
        values.bboxHeight = settings.value(QLatin1String(ControlConstants::bboxHeightKey), values.bboxHeight).toInt();
        values.recordLocaly =
            settings.value(QLatin1String(ControlConstants::recordLocalKey), values.recordLocaly).toBool();
        values.recordFerrolt =
            settings.value(QLatin1String(ControlConstants::recordOnboardKey), values.recordFerrolt).toBool();
    }
    m_loading = true;
    applyValues(values);
    m_loading = false;
}

// Writes all the values at any change, under the current user's group. It returns at once during a
// load or without a user.
void ControlConfig::saveSettings()
{
    const QString group = operatorGroup(QLatin1String(ControlConstants::pageSettingsGroup));
    if (m_loading || group.isEmpty())
        return;
    const ControlSettingsValues values = currentValues();
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QLatin1String(ControlConstants::velocityPanKey), values.velocityPan);
    settings.setValue(QLatin1String(ControlConstants::velocityTiltKey), values.velocityTilt);
    settings.setValue(QLatin1String(ControlConstants::reverseCommandKey), values.reverseCommand);
    settings.setValue(QLatin1String(ControlConstants::bboxWidthKey), values.bboxWidth);
    settings.setValue(QLatin1String(ControlConstants::bboxHeightKey), values.bboxHeight);
    settings.setValue(QLatin1String(ControlConstants::recordLocalKey), values.recordLocaly);
    settings.setValue(QLatin1String(ControlConstants::recordOnboardKey), values.recordFerrolt);
    settings.endGroup();
    // Forces the write now, so that status() reports a full disk or a read-only file here rather
    // than after the object is gone.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        reportUnsavedSettings();
    else
        m_saveFailureShown = false;
}

// Shared by both save methods. The flag that silences repeats is cleared by the next successful
// saveSettings(), not by a saved map style, so a failure after that is told again.
void ControlConfig::reportUnsavedSettings()
{
    // Every slider step saves again: the operator is told once per failure,
    // and the values stay in the controls for the next save.
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    const QString text = tr("The control settings could not be saved to %1. Free some disk space or make the file "
                            "writable; the values stay in the controls and are saved at the next change.")
                             .arg(QSettings().fileName());
    qCWarning(lcControlConfig).noquote() << text;
    ControlPrompts::open(ControlPrompts::warning(this, tr("Settings"), text));
}

// Stores the selected style as a single value per user, apart from the page's other settings.
// Until the list has been matched, the current text may just be the first row loaded, and saving
// it would overwrite the user's choice.
void ControlConfig::saveMapStyle()
{
    const QString key = operatorGroup(QLatin1String(ControlConstants::mapStyleKey));
    if (m_loading || !m_mapListReady || key.isEmpty())
        return;
    const QString style = ui->comboBoxMapList->currentText().trimmed();
    if (style.isEmpty())
        return;
    QSettings settings;
    settings.setValue(key, style);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        reportUnsavedSettings();
}

void ControlConfig::restoreMapStyle()
{
    QComboBox *mapList = ui->comboBoxMapList;
    // An empty list leaves the ready flag untouched: the inserted rows will call this method
    // again.
    if (mapList->count() == 0)
        return;
    const QString key = operatorGroup(QLatin1String(ControlConstants::mapStyleKey));
    const QString stored = key.isEmpty() ? QString() : QSettings().value(key).toString();
    // Set before the look-up, so that a user with no stored style, or one the list does not hold,
    // can still have the next pick saved.
    m_mapListReady = true;
    if (stored.isEmpty())
        return;
    // Compares the whole text without regard to case. A style not found stays in the settings and
    // is tried again when more rows come in.
    const int index = mapList->findText(stored, Qt::MatchFixedString);
    if (index < 0)
        return;
    // Signals are not blocked here, unlike in applyValues(), so listeners to the list learn of the
    // restored style; the flag just keeps saveMapStyle() from writing it back.
    m_loading = true;
    mapList->setCurrentIndex(index);
    m_loading = false;
}
