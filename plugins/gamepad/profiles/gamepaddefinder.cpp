/*
 * Runs the editor of gamepad profiles: a list of profiles, an overlay editor for the selected one,
 * and a combo box that binds it to a connected gamepad. Choosing a row saves the profile being
 * left if it was modified, loads the new one and attaches its gamepad to the listener. Changes in
 * the overlay mark the profile as modified and start a timer that saves it. Row N of the list and
 * entry N of m_profiles must stay the same profile, and m_currentIndex names the one shown in the
 * editor. Several methods block the widgets' signals so that updates made by the code are not
 * taken for the user's.
 */
#include <gamepad/profiles/gamepaddefinder.h>

#include "ui_gamepaddefinder.h"

#include <gamepad/devices/controlmanette.h>
#include <gamepad/devices/gamepadprompts.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/profiles/gamepadinputlistener.h>
#include <gamepad/profiles/gamepadprofilemeta.h>
#include <gamepad/profiles/profilefiles.h>
#include <gamepad/profiles/profilelistwidth.h>
#include <gamepad/profiles/profilethumbnail.h>

#include <QCloseEvent>
#include <QMenu>
#include <QPixmap>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Takes its own copy of the list, so the caller's order is untouched.
QStringList sortedIgnoringCase(QStringList names)
{
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace

// The order of the set-up matters: the listener and the connection to the list have to exist
// before the library is loaded, since loading selects the first row and goes through them.
GamepadDefinder::GamepadDefinder(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::GamepadDefinder>())
{
    m_ui->setupUi(this);
    QListWidget *list = m_ui->listWidget;
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(200, 140));
    list->setGridSize(QSize(220, 190));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setWrapping(true);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    ProfileListWidth::keep(list);

    createShortcuts();

    m_ui->widgetOverlay->setBackgroundScaleMode(OverlayLines::Contain);
    m_ui->widgetOverlay->setMode(InteractiveOverlay::Edit);
    // Created before loadLibrary(), because the first selection already attaches to it or detaches
    // it.
    m_listener = std::make_unique<GamepadInputListener>(m_ui->widgetOverlay, this);

    connect(list, &QListWidget::currentRowChanged, this, &GamepadDefinder::onListSelectionChanged);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QListWidget::customContextMenuRequested, this, &GamepadDefinder::showListContextMenu);

    // Runs before the overlay's dirty signal is connected, so filling the editor for the first
    // time does not start an autosave.
    loadLibrary();

    m_ui->widgetOverlay->installEventFilter(this);
    connect(m_ui->widgetOverlay, &InteractiveOverlay::dirty, this, &GamepadDefinder::onOverlayDirty);

    // One shot, restarted by each change: the save happens once the overlay has been left alone
    // for AutosaveMs, not at every step of a drag.
    m_autosaveTimer.setSingleShot(true);
    m_autosaveTimer.setInterval(AutosaveMs);
    connect(&m_autosaveTimer, &QTimer::timeout, this, [this] {
        if (isValidIndex(m_currentIndex))
            saveProfile(m_currentIndex);
    });

    // Connected after the library is loaded, so nothing done to the combo box so far could rebind
    // a profile.
    connect(m_ui->comboBoxVendorId, &QComboBox::currentTextChanged, this, &GamepadDefinder::onDeviceComboChanged);

    GamepadManager *manager = GamepadManager::instance();
    // Takes the gamepads already present; the connection below reports only later changes.
    setProperty("realGamepads", manager->property("gamepads"));
    connect(manager, &GamepadManager::gamepadsChanged, this,
            [this, manager] { setProperty("realGamepads", manager->property("gamepads")); });
}

// Last chance to keep unsaved work. It is done in the destructor's body, where the overlay that
// saveProfile reads still exists.
GamepadDefinder::~GamepadDefinder()
{
    if (isValidIndex(m_currentIndex) && m_modified)
        saveProfile(m_currentIndex);
}

InteractiveOverlay *GamepadDefinder::overlayEditor() const
{
    return m_ui->widgetOverlay;
}

ControlManette *GamepadDefinder::attachedGamepad() const
{
    return m_listener->attached();
}

void GamepadDefinder::createShortcuts()
{
    // The standard keys follow the platform; the others are fixed.
    const std::pair<QKeySequence, void (GamepadDefinder::*)()> shortcuts[] = {
        {QKeySequence::New, &GamepadDefinder::actionNew},
        {QKeySequence::Save, &GamepadDefinder::actionSave},
        {QKeySequence(Qt::CTRL | Qt::Key_D), &GamepadDefinder::actionDuplicate},
        {QKeySequence::Delete, &GamepadDefinder::actionDelete},
        {QKeySequence(Qt::Key_F2), &GamepadDefinder::actionRename},
        {QKeySequence::Copy, &GamepadDefinder::actionCopy},
        {QKeySequence::Paste, &GamepadDefinder::actionPaste},
        {QKeySequence(Qt::CTRL | Qt::Key_E), &GamepadDefinder::actionExport},
    };
    for (const auto &[keys, action] : shortcuts) {
        auto *shortcut = new QShortcut(keys, this);
        // The keys work anywhere in the active window, not just while this widget has the focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

void GamepadDefinder::loadLibrary()
{
    m_profiles.clear();
    {
        // Without the blocker, emptying the list would report a change of row and run
        // onListSelectionChanged against profiles already cleared.
        const QSignalBlocker blocker(m_ui->listWidget);
        m_ui->listWidget->clear();
    }
    for (const GamepadProfile &profile : m_store.loadAll())
        addProfileEntry(profile);
    // Selecting the row is what loads the profile; an empty library selects nothing.
    if (!m_profiles.isEmpty())
        selectRow(0);
}

// Appends to the records and to the list together, which keeps their indexes equal.
void GamepadDefinder::addProfileEntry(const GamepadProfile &profile)
{
    m_profiles.append(profile);
    auto *item = new QListWidgetItem(profile.name);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    item->setSizeHint(m_ui->listWidget->gridSize());
    item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // Set on the stored copy, not on the parameter. The list owns the item once it is added, so
    // the pointer is valid only while that row exists.
    m_profiles.last().listItem = item;
    refreshProfileEntry(m_profiles.last());
    m_ui->listWidget->addItem(item);
}

// Must be called again whenever the name, the picture, the device or the set of connected gamepads
// changes, since the item holds a rendered copy of them.
void GamepadDefinder::refreshProfileEntry(GamepadProfile &profile)
{
    if (!profile.listItem)
        return;
    // An unbound profile never counts as connected. The comparison respects letter case.
    const bool connected = !profile.deviceName.isEmpty() && m_connectedNames.contains(profile.deviceName);
    profile.listItem->setText(profile.name);
    profile.listItem->setIcon(
        ProfileThumbnail::profileThumbnail(profile.imagePath, m_ui->listWidget->iconSize(), connected));
}

// Ignores a row outside the list, so -1 does not clear the selection. The change is signalled at
// once: by the time it returns, onListSelectionChanged has run, unless the row was already
// current.
void GamepadDefinder::selectRow(int row)
{
    if (row >= 0 && row < m_ui->listWidget->count())
        m_ui->listWidget->setCurrentRow(row);
}

// The one path by which a profile enters the editor. It saves the old profile while m_currentIndex
// still names it, and moves the index only after that.
void GamepadDefinder::onListSelectionChanged(int row)
{
    if (row == m_currentIndex)
        return;
    // When the save fails, the list goes back to the old row with its signals blocked, so the
    // unsaved overlay stays in the editor and the switch does not happen.
    if (isValidIndex(m_currentIndex) && m_modified && !saveProfile(m_currentIndex)) {
        const QSignalBlocker blocker(m_ui->listWidget);
        m_ui->listWidget->setCurrentRow(m_currentIndex);
        return;
    }
    // Updated before loading, so that a save or a change of device from here on concerns the new
    // profile.
    m_currentIndex = row;
    if (!isValidIndex(row)) {
        showNoProfile();
        return;
    }
    loadProfileIntoEditor(row);
    const QString deviceName = m_profiles.at(row).deviceName;
    showDeviceInCombo(deviceName);
    attachGamepadByName(deviceName);
    Q_EMIT deviceSelectionChanged(deviceName);
}

// Brings the editor to its empty state and announces it with an empty device name. The timer stops
// first, as there is nothing left to save.
void GamepadDefinder::showNoProfile()
{
    m_autosaveTimer.stop();
    m_ui->widgetOverlay->clear();
    m_ui->widgetOverlay->setBackgroundPixmap(QPixmap());
    // Reset after the overlay is emptied, so that a change reported by the emptying does not count
    // as the user's.
    m_modified = false;
    showDeviceInCombo(QString());
    m_listener->detach();
    Q_EMIT deviceSelectionChanged(QString());
}

// Reports a failure to the user and returns false; currentGamepadChanged is emitted only when the
// overlay was both read and accepted.
bool GamepadDefinder::loadProfileIntoEditor(int index)
{
    if (!isValidIndex(index))
        return false;
    const GamepadProfile &profile = m_profiles.at(index);
    InteractiveOverlay *editor = m_ui->widgetOverlay;
    editor->setBackgroundPixmap(QPixmap(profile.imagePath));
    editor->setBackgroundScaleMode(OverlayLines::Contain);
    editor->setMode(InteractiveOverlay::Edit);
    bool ok = false;
    QString error;
    const QJsonObject overlay = ProfileFiles::readJsonObjectFile(profile.overlayPath, &ok, &error);
    if (!ok) {
        GamepadPrompts::warning(this, tr("Chargement"), tr("Impossible de charger la configuration : %1").arg(error));
        return false;
    }
    if (!editor->fromJson(overlay)) {
        GamepadPrompts::warning(this, tr("Chargement"), tr("Format de configuration non reconnu."));
        return false;
    }
    // Has to follow fromJson(): filling the editor is not an edit.
    m_modified = false;
    Q_EMIT currentGamepadChanged(profile.id, profile.name, profile.deviceName, overlay, profile.imagePath);
    return true;
}

// Repeats the two selection signals, for instance for a listener connected late. The overlay comes
// from the profile's file, so unsaved edits are not included, and a file that cannot be read ends
// it without a message.
void GamepadDefinder::emitCurrentSelection()
{
    if (!isValidIndex(m_currentIndex))
        return;
    const GamepadProfile &profile = m_profiles.at(m_currentIndex);
    bool ok = false;
    const QJsonObject overlay = ProfileFiles::readJsonObjectFile(profile.overlayPath, &ok);
    if (!ok)
        return;
    Q_EMIT currentGamepadChanged(profile.id, profile.name, profile.deviceName, overlay, profile.imagePath);
    Q_EMIT deviceSelectionChanged(profile.deviceName);
}

// Clears m_modified on success only, so after a failure the next switch, close or autosave tries
// again.
bool GamepadDefinder::saveProfile(int index)
{
    // The editor shows the selected profile only: its content saved under
    // another one would overwrite that profile's overlay.
    if (!isValidIndex(index) || index != m_currentIndex)
        return false;
    QString error;
    if (!m_store.save(m_profiles.at(index), m_ui->widgetOverlay->toJsonBytes(true), &error)) {
        GamepadPrompts::critical(this, tr("Sauvegarde"), error);
        return false;
    }
    m_modified = false;
    return true;
}

// The generated setupUi() connects slots by name, so this name has to match the button's object
// name and its signal.
void GamepadDefinder::on_pushButtonAdd_clicked()
{
    actionNew();
}

QString GamepadDefinder::imageFilter()
{
    return tr("Images") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)");
}

// Builds the first overlay of a new profile in a temporary editor set up like the visible one, so
// the result has the format the real editor writes. The temporary editor is kept off the screen
// and destroyed on return.
QJsonObject GamepadDefinder::defaultOverlay() const
{
    InteractiveOverlay editor;
    editor.setAttribute(Qt::WA_DontShowOnScreen);
    editor.resize(m_ui->widgetOverlay->size());
    editor.setBackgroundScaleMode(OverlayLines::Contain);
    editor.setMode(InteractiveOverlay::Edit);
    editor.addPastille(QPoint(200, 150), QStringLiteral("Start"));
    return editor.toJson();
}

// Asks for a name, a picture and a gamepad, in that order. Cancelling either of the first two
// creates nothing, while going without a gamepad still creates an unbound profile.
void GamepadDefinder::actionNew()
{
    const GamepadPrompts::Reply name = GamepadPrompts::textInput(this, tr("Nouveau gamepad"), tr("Nom du gamepad :"),
                                                                 QStringLiteral("Gamepad"));
    if (!name.accepted)
        return;
    const QString picture = GamepadPrompts::openFile(this, tr("Choisir l’image du gamepad"), imageFilter());
    if (picture.isEmpty())
        return;
    QString deviceName = chooseUnboundGamepad();
    // -1 exempts no profile, since the new one is not in the list yet. An empty name is never
    // taken, so an unbound profile passes.
    if (isDeviceNameTaken(deviceName, -1)) {
        GamepadPrompts::warning(this, tr("Association"), tr("Cette manette est déjà associée à un autre profil."));
        deviceName.clear();
    }
    GamepadProfile profile;
    QString error;
    if (!m_store.create(name.text, picture, deviceName, defaultOverlay(), profile, &error)) {
        GamepadPrompts::warning(this, tr("Création"), error);
        return;
    }
    addProfileEntry(profile);
    // The new entry is the last one; selecting it saves the profile being left, if modified, and
    // loads this one.
    selectRow(m_profiles.size() - 1);
    if (!deviceName.isEmpty()) {
        showDeviceInCombo(deviceName);
        refreshProfileEntry(m_profiles.last());
    }
}

void GamepadDefinder::actionSave()
{
    // Saves even when nothing is marked as modified.
    if (isValidIndex(m_currentIndex))
        saveProfile(m_currentIndex);
}

void GamepadDefinder::actionRename()
{
    if (!isValidIndex(m_currentIndex))
        return;
    GamepadProfile &profile = m_profiles[m_currentIndex];
    const GamepadPrompts::Reply reply = GamepadPrompts::textInput(this, tr("Renommer"), tr("Nouveau nom :"),
                                                                  profile.name);
    const QString name = reply.text.trimmed();
    // A cancelled or blank answer keeps the old name.
    if (!reply.accepted || name.isEmpty())
        return;
    profile.name = name;
    QString error;
    if (!GamepadProfileMeta::rewrite(profile, &error)) {
        GamepadPrompts::warning(this, tr("Renommer"), tr("Impossible d’écrire meta.json : %1").arg(error));
        return;
    }
    refreshProfileEntry(profile);
}

void GamepadDefinder::actionChangeImage()
{
    if (!isValidIndex(m_currentIndex))
        return;
    const QString picture = GamepadPrompts::openFile(this, tr("Choisir une nouvelle image"), imageFilter());
    if (picture.isEmpty())
        return;
    GamepadProfile &profile = m_profiles[m_currentIndex];
    QString imagePath;
    QString error;
    if (!m_store.copyPicture(profile, picture, imagePath, &error)) {
        GamepadPrompts::warning(this, tr("Image"), error);
        return;
    }
    profile.imagePath = imagePath;
    refreshProfileEntry(profile);
    m_ui->widgetOverlay->setBackgroundPixmap(QPixmap(imagePath));
    if (!GamepadProfileMeta::rewrite(profile, &error))
        GamepadPrompts::warning(this, tr("Image"), tr("Impossible d’écrire meta.json : %1").arg(error));
}

// `newRow` is set only when the copy succeeded; the caller decides whether to select it.
bool GamepadDefinder::duplicateProfile(int index, int &newRow)
{
    if (!isValidIndex(index))
        return false;
    GamepadProfile copy;
    QString error;
    if (!m_store.duplicate(m_profiles.at(index), copy, &error)) {
        GamepadPrompts::warning(this, tr("Dupliquer"), error);
        return false;
    }
    addProfileEntry(copy);
    newRow = m_profiles.size() - 1;
    return true;
}

void GamepadDefinder::actionDuplicate()
{
    int newRow = -1;
    if (isValidIndex(m_currentIndex) && duplicateProfile(m_currentIndex, newRow))
        selectRow(newRow);
}

// Removes the list item, the stored files and the record in step, then selects a neighbour.
bool GamepadDefinder::deleteProfile(int index)
{
    if (!isValidIndex(index))
        return false;
    // A copy, because the record it comes from is removed further down.
    const GamepadProfile profile = m_profiles.at(index);
    if (!GamepadPrompts::question(this, tr("Supprimer"), tr("Supprimer « %1 » ?").arg(profile.name)))
        return false;
    {
        // The list would otherwise move its selection onto a neighbour while
        // the record is still there, and show it before its turn.
        const QSignalBlocker blocker(m_ui->listWidget);
        delete m_ui->listWidget->takeItem(index);
        // Leaves no current row, so the selection below counts as a change and is signalled.
        m_ui->listWidget->setCurrentItem(nullptr);
    }
    m_store.remove(profile);
    m_profiles.removeAt(index);
    // Forgets the deleted profile before another is selected. Otherwise, after deleting row 0,
    // selecting the new row 0 would look like no change and load nothing, and at another row the
    // old overlay could be saved under the wrong profile.
    m_currentIndex = -1;
    m_autosaveTimer.stop();
    // The same position is selected again, or the last one when the end was deleted: removing row
    // 2 of 3 leaves 2 profiles and selects min(2, 1) = 1.
    if (m_profiles.isEmpty())
        showNoProfile();
    else
        selectRow(std::min<int>(index, m_profiles.size() - 1));
    return true;
}

void GamepadDefinder::actionDelete()
{
    if (isValidIndex(m_currentIndex))
        deleteProfile(m_currentIndex);
}

void GamepadDefinder::showListContextMenu(const QPoint &pos)
{
    QListWidgetItem *item = m_ui->listWidget->itemAt(pos);
    // -1 when the click fell beside the items; the entries that need a profile are then greyed
    // out.
    const int row = item ? m_ui->listWidget->row(item) : -1;
    const bool onProfile = isValidIndex(row);

    QMenu menu(this);
    // `needsRow` marks the actions that work on the selected profile: such an entry is enabled
    // only over an item, and selects its row before it runs the action.
    const auto addEntry = [&](const QString &text, bool needsRow, void (GamepadDefinder::*action)()) {
        QAction *entry = menu.addAction(text);
        entry->setEnabled(!needsRow || onProfile);
        // The row is captured by value, as the handler runs after this helper has returned.
        connect(entry, &QAction::triggered, this, [this, row, needsRow, action] {
            if (needsRow)
                selectRow(row);
            (this->*action)();
        });
    };
    addEntry(tr("Nouveau…"), false, &GamepadDefinder::actionNew);
    addEntry(tr("Importer…"), false, &GamepadDefinder::actionImport);
    menu.addSeparator();
    addEntry(tr("Copier"), true, &GamepadDefinder::actionCopy);
    addEntry(tr("Coller"), false, &GamepadDefinder::actionPaste);
    menu.addSeparator();
    addEntry(tr("Renommer…"), true, &GamepadDefinder::actionRename);
    addEntry(tr("Dupliquer"), true, &GamepadDefinder::actionDuplicate);
    addEntry(tr("Changer l’image…"), true, &GamepadDefinder::actionChangeImage);
    addEntry(tr("Exporter…"), true, &GamepadDefinder::actionExport);
    addEntry(tr("Snapshot PNG…"), true, &GamepadDefinder::actionSnapshot);
    QAction *all = menu.addAction(tr("Snapshots PNG (tous)"));
    all->setEnabled(!m_profiles.isEmpty());
    connect(all, &QAction::triggered, this, &GamepadDefinder::actionSnapshotAll);
    addEntry(tr("Supprimer"), true, &GamepadDefinder::actionDelete);
    menu.exec(m_ui->listWidget->viewport()->mapToGlobal(pos));
}

// Only watches the overlay's input and passes it on, so the overlay still handles it.
bool GamepadDefinder::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_ui->widgetOverlay) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            // Marks the profile without starting the autosave timer, which onOverlayDirty does.
            // The mark alone makes the next switch, close or destruction save.
            m_modified = true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(object, event);
}

void GamepadDefinder::onOverlayDirty()
{
    m_modified = true;
    // start() on a running timer begins the delay again.
    if (isValidIndex(m_currentIndex))
        m_autosaveTimer.start();
}

void GamepadDefinder::closeEvent(QCloseEvent *event)
{
    // A failed save refuses the close, so the user can still act on the unsaved overlay.
    if (isValidIndex(m_currentIndex) && m_modified && !saveProfile(m_currentIndex)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// An equal list is dropped here, which spares a redraw of the thumbnails. The list is stored
// before the signal, so slots already see it.
void GamepadDefinder::setRealGamepads(const GamepadList &gamepads)
{
    if (gamepads == m_realGamepads)
        return;
    m_realGamepads = gamepads;
    Q_EMIT realGamepadsChanged();
    applyRealGamepads(m_realGamepads);
}

void GamepadDefinder::applyRealGamepads(const GamepadList &gamepads)
{
    Q_UNUSED(gamepads)
    refreshDeviceCombo();
    // Has to come before the entries are refreshed and the coverage is checked, as both read
    // m_connectedNames.
    rebuildConnectedNames();
    for (GamepadProfile &profile : m_profiles)
        refreshProfileEntry(profile);
    checkCoverage();
}

// Fills the combo box with the names of the connected gamepads, one entry for those sharing a
// name, while trying to keep the choice shown.
void GamepadDefinder::refreshDeviceCombo()
{
    QStringList names;
    for (const QPointer<ControlManette> &gamepad : std::as_const(m_realGamepads)) {
        if (gamepad && !names.contains(gamepad->name()))
            names.append(gamepad->name());
    }
    names = sortedIgnoringCase(names);
    QComboBox *combo = m_ui->comboBoxVendorId;
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemText(i));
    // An unchanged list is left alone, so an open or focused combo box is not disturbed.
    if (shown == names)
        return;
    // Clearing the box changes its text; unblocked, that would reach onDeviceComboChanged and
    // unbind the current profile.
    const QSignalBlocker blocker(combo);
    const QString remembered = combo->currentText();
    combo->setUpdatesEnabled(false);
    combo->clear();
    combo->addItems(names);
    combo->setUpdatesEnabled(true);
    // Tries the text shown before, then the current profile's device. With neither present the
    // index is -1 and the box shows no choice, while the profile keeps its binding.
    int index = combo->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && isValidIndex(m_currentIndex))
        index = combo->findText(m_profiles.at(m_currentIndex).deviceName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index);
}

void GamepadDefinder::rebuildConnectedNames()
{
    m_connectedNames.clear();
    for (const QPointer<ControlManette> &gamepad : std::as_const(m_realGamepads)) {
        // The list holds guarded pointers, so a gamepad already deleted reads as null and is
        // skipped.
        if (gamepad)
            m_connectedNames.insert(gamepad->name());
    }
}

// Tells the user once per widget that each connected gamepad has a profile.
void GamepadDefinder::checkCoverage()
{
    // Returning while hidden or with no gamepad leaves the flag unset, so a later change of the
    // gamepads can still show the message.
    if (m_coverageShown || m_connectedNames.isEmpty() || !isVisible())
        return;
    for (const QString &name : std::as_const(m_connectedNames)) {
        const bool held = std::any_of(m_profiles.cbegin(), m_profiles.cend(),
                                      [&name](const GamepadProfile &profile) { return profile.deviceName == name; });
        if (!held)
            return;
    }
    // Set before the dialog opens, so a gamepad change handled while it is up does not open a
    // second one.
    m_coverageShown = true;
    GamepadPrompts::information(this, tr("Couverture complète"),
                                tr("Toutes les manettes actuellement connectées sont déjà associées à des profils."));
}

// Compares without regard to letter case. `exceptIndex` exempts the profile being edited, whose
// own device is no conflict; -1 exempts none.
bool GamepadDefinder::isDeviceNameTaken(const QString &name, int exceptIndex) const
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < m_profiles.size(); ++i) {
        if (i != exceptIndex && m_profiles.at(i).deviceName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Runs for a user's choice, since the code changes the box with its signals blocked. Without a
// selected profile there is nothing to bind.
void GamepadDefinder::onDeviceComboChanged(const QString &deviceName)
{
    if (!isValidIndex(m_currentIndex))
        return;
    GamepadProfile &profile = m_profiles[m_currentIndex];
    if (isDeviceNameTaken(deviceName, m_currentIndex)) {
        GamepadPrompts::warning(this, tr("Association"),
                                tr("« %1 » est déjà associé à un autre profil.").arg(deviceName));
        // Puts the former device back; as that emits no signal, this method is not entered again.
        showDeviceInCombo(profile.deviceName);
        return;
    }
    if (deviceName == profile.deviceName)
        return;
    // The record changes first, because the thumbnail, the save and the slots of the signal all go
    // by it.
    profile.deviceName = deviceName;
    refreshProfileEntry(profile);
    saveProfile(m_currentIndex);
    attachGamepadByName(deviceName);
    Q_EMIT deviceSelectionChanged(deviceName);
}

// A name that is not in the box, such as that of an unplugged gamepad, gives index -1 and shows no
// choice; the profile's own binding is not touched.
void GamepadDefinder::showDeviceInCombo(const QString &name)
{
    QComboBox *combo = m_ui->comboBoxVendorId;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Offers the connected gamepads that no profile holds. The result is empty both when none is left
// and when the user cancels, and actionNew then creates the profile unbound.
QString GamepadDefinder::chooseUnboundGamepad()
{
    QStringList candidates;
    for (const QString &name : std::as_const(m_connectedNames)) {
        const bool held = std::any_of(m_profiles.cbegin(), m_profiles.cend(), [&name](const GamepadProfile &profile) {
            return !profile.deviceName.isEmpty() && profile.deviceName == name;
        });
        if (!held)
            candidates.append(name);
    }
    if (candidates.isEmpty()) {
        GamepadPrompts::information(nullptr, tr("Association manette"),
                                    tr("Toutes les manettes connectées sont déjà associées.\nVous pouvez créer un "
                                       "profil sans liaison et l’associer plus tard."));
        return {};
    }
    // The names come from a set, whose order means nothing, so they are sorted before being shown.
    candidates = sortedIgnoringCase(candidates);
    const GamepadPrompts::Reply reply = GamepadPrompts::itemChoice(
        nullptr, tr("Association manette"), tr("Choisir la manette à lier :"), candidates, candidates.constFirst());
    return reply.accepted ? reply.text : QString();
}

// The first match wins when several gamepads share a name. The result may be null, and the caller
// does not own it.
ControlManette *GamepadDefinder::findRealGamepad(const QString &name) const
{
    for (const QPointer<ControlManette> &gamepad : m_realGamepads) {
        if (gamepad && gamepad->name().compare(name, Qt::CaseInsensitive) == 0)
            return gamepad;
    }
    return nullptr;
}

// Ends with the listener either attached to the named gamepad or detached, so it never goes on
// following the previous profile's one.
void GamepadDefinder::attachGamepadByName(const QString &name)
{
    ControlManette *gamepad = nullptr;
    if (!name.isEmpty() && m_connectedNames.contains(name))
        gamepad = findRealGamepad(name);
    if (gamepad)
        m_listener->attach(gamepad);
    else
        m_listener->detach();
}
