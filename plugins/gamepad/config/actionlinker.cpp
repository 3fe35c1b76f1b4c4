/*
 * Lets the operator tie named actions to the buttons and axes of the selected gamepad and keeps
 * the result in that profile's mapping file. A click in the list makes an action pending, and the
 * next button press or wide axis move of the bound gamepad assigns it through the overlay. The
 * overlay's dirty signal starts a short timer, and the save then merges the overlay's bridges into
 * the stored profile and asks the live gamepad to republish. The profile, the device name and the
 * bound gamepad follow the library's signals, and a waiting save must be flushed before the
 * profile changes.
 */
#include <gamepad/config/actionlinker.h>

#include <gamepad/devices/controlmanette.h>
#include <gamepad/devices/gamepadmanager.h>
#include <gamepad/devices/gamepadprofilelookup.h>
#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/overlay/overlaymapping.h>
#include <gamepad/profiles/gamepaddefinder.h>
#include <gamepad/profiles/profileconstants.h>
#include <gamepad/profiles/profilefiles.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The selectors match the object names given in buildForm, so a name changed in one place must be
// changed in the other.
const QString ActionsPanelStyle = QStringLiteral(
    "#mappingActionsPanel { background: rgba(15, 26, 36, 210); border: 1px solid #2A4456; border-radius: 12px; }"
    "#mappingActionsTitle { font-weight: 600; color: #E8F0F5; }"
    "#mappingActionsHint { color: rgba(232, 240, 245, 170); }"
    "#mappingActionsList { background: rgba(12, 22, 31, 230); color: #E8F0F5; border: 1px solid #2A4456;"
    " border-radius: 10px; padding: 6px; outline: 0; }"
    "#mappingActionsList::item { padding: 6px 8px; border-radius: 8px; margin: 2px 0; }"
    "#mappingActionsList::item:hover:!selected { background: rgba(47, 79, 99, 160); }"
    "#mappingActionsList::item:selected { background: #2F7A43; border: 1px solid #3FAE49; }");

const QString Signals = QStringLiteral("signals");
const QString Bridges = QStringLiteral("bridges");

QString srcMember(const QJsonObject &bridge, const char *member)
{
    // A missing "src" or member ends as an empty string, so callers need only one test for
    // absence.
    return bridge.value(QStringLiteral("src")).toObject().value(QLatin1String(member)).toString().trimmed();
}

// The first old bridge of the same input (and, when both say one, the same
// device type).
QJsonObject matchingOldBridge(const QJsonArray &oldBridges, const QString &key, const QString &deviceType)
{
    // The first match in file order wins, and an empty object means that none was found.
    for (const QJsonValue &value : oldBridges) {
        const QJsonObject old = value.toObject();
        if (!value.isObject() || srcMember(old, "stringKey").compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QString oldType = srcMember(old, "deviceType");
        if (oldType.isEmpty() || deviceType.isEmpty() || oldType.compare(deviceType, Qt::CaseInsensitive) == 0)
            return old;
    }
    return {};
}

// Fresh bridges without an action of their own keep the further tasks the
// former bridge of their input carried.
QJsonArray mergeFormerTasks(const QJsonArray &fresh, const QJsonArray &oldBridges)
{
    if (oldBridges.isEmpty())
        return fresh;
    QJsonArray merged;
    for (const QJsonValue &value : fresh) {
        QJsonObject bridge = value.toObject();
        const QString key = srcMember(bridge, "stringKey");
        // Entries without a usable input key pass through untouched, so the number and order of
        // the bridges stay the same.
        if (!value.isObject() || key.isEmpty()) {
            merged.append(value);
            continue;
        }
        const QJsonObject old = matchingOldBridge(oldBridges, key, srcMember(bridge, "deviceType"));
        const QJsonArray oldTasks = old.value(QStringLiteral("dst")).toArray();
        // Only a bridge without its own action inherits tasks, and only when the former one had
        // more than its first.
        if (!old.isEmpty() && bridge.value(QStringLiteral("action")).toString().trimmed().isEmpty()
            && oldTasks.size() > 1) {
            QJsonArray tasks = bridge.value(QStringLiteral("dst")).toArray();
            // The first former task is left out because the fresh bridge brings its own. Fresh
            // tasks [A] and former tasks [X, Y, Z] give [A, Y, Z].
            for (qsizetype i = 1; i < oldTasks.size(); ++i)
                tasks.append(oldTasks.at(i));
            bridge.insert(QStringLiteral("dst"), tasks);
        }
        merged.append(bridge);
    }
    return merged;
}

// The bridge rewritten for the current definition of its named action; the
// bridge itself when nothing applies.
QJsonValue refreshedBridge(const QJsonValue &value, const QJsonArray &actions, bool &changed)
{
    if (!value.isObject())
        return value;
    QJsonObject bridge = value.toObject();
    const QString name = ActionLinker::bridgeActionName(bridge);
    if (name.isEmpty())
        return value;
    const QJsonObject definition = findRefDefinition(actions, name);
    // An action that is no longer defined leaves its bridges as they are, so they keep the tasks
    // they were last given.
    if (definition.isEmpty())
        return value;
    const QJsonObject args = bridge.value(QStringLiteral("args")).toObject();
    const QJsonArray tasks = expandRefTasks(definition, args);
    // An expansion without tasks is treated as not applicable, so a working bridge is not emptied.
    if (tasks.isEmpty())
        return value;
    bridge.insert(QStringLiteral("dst"), tasks);
    // The name is written on the bridge itself because its tasks have just been replaced; the next
    // refresh then finds it without relying on what the tasks contain.
    bridge.insert(QStringLiteral("action"), name);
    if (args.isEmpty())
        bridge.remove(QStringLiteral("args"));
    // The flag is only ever raised, so one variable can collect the outcome over a whole list of
    // bridges. A rewrite that gives the same content does not count as a change.
    if (bridge != value.toObject())
        changed = true;
    return bridge;
}

QString mappingFileName(const QString &folder)
{
    bool ok = false;
    const QJsonObject meta = ProfileFiles::readJsonObjectFile(folder + QLatin1Char('/') + ProfileConstants::MetaFile,
                                                              &ok);
    // An unreadable meta file and one without a "config" entry both lead to the default file name.
    const QString config = meta.value(QStringLiteral("config")).toString();
    if (!ok || config.trimmed().isEmpty())
        return ProfileConstants::ActionProfileFile;
    // A meta.json from outside names a file inside its own folder only.
    return plainProfileFileName(config, ProfileConstants::ActionProfileFile);
}

} // namespace

ActionLinker::ActionLinker(QWidget *parent)
    : QWidget(parent)
{
    // The form comes first, since the connections and updates below use its list, hint and
    // overlay.
    buildForm();

    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelayMs);

    connect(m_list, &QListWidget::itemClicked, this, &ActionLinker::startMapping);
    m_overlay->setExternalServices(m_externalServices);
    // Listening to its own signal keeps the overlay and the list in step with the services,
    // whoever calls the setter.
    connect(this, &ActionLinker::externalServicesChanged, this, [this] {
        m_overlay->setExternalServices(m_externalServices);
        rebuildActionList();
    });
    connect(m_overlay, &InteractiveOverlay::dirty, this, &ActionLinker::onOverlayDirty);
    connect(&m_saveTimer, &QTimer::timeout, this, &ActionLinker::saveMapping);
    m_watcher = GamepadManager::instance();
    // Without a manager no live gamepad is ever found, so the actions panel stays hidden and
    // nothing is bound.
    if (m_watcher) {
        connect(m_watcher, &GamepadManager::gamepadsChanged, this, [this] {
            updatePanel();
            bindSelectedGamepad();
        });
    }
    rebuildActionList();
    updatePanel();
    // The filter sits on the application because a click on a child widget is delivered to that
    // child and not to this one.
    qApp->installEventFilter(this);
}

ActionLinker::~ActionLinker()
{
    qApp->removeEventFilter(this);
    // The save reads its bridges from the overlay, a child widget that still exists here and is
    // deleted only after this body, in the QWidget destructor.
    flushPendingSave();
    unbindGamepad();
}

void ActionLinker::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ActionLinker"));
    resize(514, 405);
    setWindowTitle(tr("Form"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("mappingActionsPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    auto *title = new QLabel(tr("Actions disponibles"), m_panel);
    title->setObjectName(QStringLiteral("mappingActionsTitle"));
    m_list = new QListWidget(m_panel);
    m_list->setObjectName(QStringLiteral("mappingActionsList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_hint = new QLabel(tr("Cliquez une action puis appuyez sur un bouton."), m_panel);
    m_hint->setObjectName(QStringLiteral("mappingActionsHint"));
    m_hint->setWordWrap(true);
    column->addWidget(title, 0);
    column->addWidget(m_list, 1);
    column->addWidget(m_hint, 0);
    m_panel->setStyleSheet(ActionsPanelStyle);
    // The panel appears only once updatePanel finds the selected gamepad connected.
    m_panel->hide();

    m_overlay = new InteractiveOverlay(this);
    m_overlay->setObjectName(QStringLiteral("iteractiveoverlay"));
    m_overlay->setBackgroundScaleMode(OverlayLines::Contain);
    m_overlay->setMode(InteractiveOverlay::Normal);
    m_overlay->setKeepExternalServices(true);

    grid->addWidget(m_panel, 0, 0);
    grid->addWidget(m_overlay, 0, 1);
    // All spare width goes to the overlay, and the panel keeps the width it asks for.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
}

void ActionLinker::setExternalServices(const QJsonArray &services)
{
    // Setting equal services again must do nothing, because rebuilding the list would drop an
    // action that is waiting for its button.
    if (m_externalServices == services)
        return;
    m_externalServices = services;
    Q_EMIT externalServicesChanged();
}

void ActionLinker::setGamepadDefinder(GamepadDefinder *library)
{
    // The former library is disconnected first, so that only one feeds the selection. A null
    // library therefore just detaches.
    disconnect(m_librarySelection);
    disconnect(m_libraryDevice);
    if (!library)
        return;
    m_librarySelection = connect(library, &GamepadDefinder::currentGamepadChanged, this,
                                 &ActionLinker::loadGamepadSnapshot);
    m_libraryDevice = connect(library, &GamepadDefinder::deviceSelectionChanged, this,
                              &ActionLinker::onDeviceSelectionChanged);
    m_profilesRootCache = library->profilesRoot();
    // This comes after the connections and the root: a selection announced here is received at
    // once, and its mapping file is looked up under that root.
    library->emitCurrentSelection();
}

void ActionLinker::setKeepExternalServices(bool keep)
{
    m_overlay->setKeepExternalServices(keep);
}

void ActionLinker::updatePanel()
{
    const bool connected = isSelectedGamepadConnected();
    m_panel->setVisible(connected);
    // With the gamepad gone no input can complete the assignment, so the waiting action is dropped
    // along with the panel.
    if (!connected)
        cancelPendingMapping();
}

// Names are compared without regard to case and the first match wins. Entries whose gamepad has
// been destroyed are null and are skipped.
ControlManette *ActionLinker::liveGamepadNamed(const QString &name) const
{
    if (!m_watcher || name.isEmpty())
        return nullptr;
    for (const QPointer<ControlManette> &gamepad : m_watcher->gamepads()) {
        if (gamepad && gamepad->name().compare(name, Qt::CaseInsensitive) == 0)
            return gamepad;
    }
    return nullptr;
}

bool ActionLinker::isSelectedGamepadConnected() const
{
    const QString name = m_selectedDeviceName.trimmed();
    return !name.isEmpty() && liveGamepadNamed(name);
}

void ActionLinker::bindSelectedGamepad()
{
    if (!isSelectedGamepadConnected() || !m_watcher) {
        unbindGamepad();
        return;
    }
    ControlManette *found = liveGamepadNamed(m_selectedDeviceName);
    // The manager may report a change that does not concern this gamepad; its connections are then
    // kept as they are.
    if (found == m_boundGamepad.data())
        return;
    unbindGamepad();
    if (!found)
        return;
    m_boundGamepad = found;
    m_gamepadButton = connect(found, &ControlManette::buttonChanged, this, &ActionLinker::onInputButtonChanged);
    m_gamepadAxis = connect(found, &ControlManette::axisChanged, this, &ActionLinker::onInputAxisChanged);
    // QPointers to an object are already null when destroyed is emitted, so updatePanel no longer
    // finds this gamepad and hides the panel, unless another of the same name is present.
    m_gamepadGone = connect(found, &QObject::destroyed, this, [this] {
        unbindGamepad();
        updatePanel();
    });
}

void ActionLinker::unbindGamepad()
{
    // Disconnecting a handle that was never set or is already broken does nothing, so this can be
    // called at any time.
    disconnect(m_gamepadButton);
    disconnect(m_gamepadAxis);
    disconnect(m_gamepadGone);
    m_boundGamepad = nullptr;
}

void ActionLinker::republishSelectedGamepad()
{
    if (ControlManette *gamepad = liveGamepadNamed(m_selectedDeviceName))
        gamepad->republishNoCodeApp();
}

QString ActionLinker::profilesRoot()
{
    // The root given by the library is preferred, and the general one is looked up only if none
    // has been stored.
    if (m_profilesRootCache.isEmpty())
        m_profilesRootCache = gamepadProfilesRoot();
    // The folder is made on each call, so one removed while the program runs comes back.
    QDir().mkpath(m_profilesRootCache);
    return m_profilesRootCache;
}

QString ActionLinker::mappingFilePath(const QUuid &id)
{
    // No profile means no path, and callers take the empty string as a sign to stop.
    if (id.isNull())
        return {};
    const QString folder = profilesRoot() + QLatin1Char('/') + id.toString(QUuid::WithoutBraces);
    return folder + QLatin1Char('/') + mappingFileName(folder);
}

void ActionLinker::rebuildActionList()
{
    // A waiting action may not be in the new list, and clearing the list loses its highlight
    // anyway, so the choice is dropped first.
    cancelPendingMapping();
    m_list->clear();
    QStringList listed;
    for (const QJsonValue &entry : std::as_const(m_externalServices)) {
        if (!entry.isObject())
            continue;
        const QString name = entry.toObject().value(QStringLiteral("name")).toString().trimmed();
        // Names that differ only in case or outer spaces are listed once, in the first spelling:
        // "Fire" and "fire " give one entry, "Fire".
        if (name.isEmpty() || listed.contains(name.toLower()))
            continue;
        listed.append(name.toLower());
        auto *item = new QListWidgetItem(name, m_list);
        item->setData(Qt::UserRole, name);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    if (listed.isEmpty()) {
        auto *none = new QListWidgetItem(tr("Aucune action"), m_list);
        // Without flags the placeholder can be neither selected nor taken by startMapping, which
        // checks that an item is enabled.
        none->setFlags(Qt::NoItemFlags);
    }
}

void ActionLinker::startMapping(QListWidgetItem *item)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    const QString name = item->data(Qt::UserRole).toString();
    if (name.isEmpty())
        return;
    // A second click on the waiting action cancels it, while a click on another one replaces it.
    if (name.compare(m_pendingAction, Qt::CaseInsensitive) == 0) {
        cancelPendingMapping();
        return;
    }
    m_pendingAction = name;
    m_hint->setText(tr("Appuyez sur un bouton pour mapper \"%1\".").arg(name));
}

void ActionLinker::cancelPendingMapping()
{
    m_pendingAction.clear();
    {
        // Signals are blocked so that clearing the highlight is not seen as a choice by the
        // operator.
        const QSignalBlocker blocker(m_list);
        m_list->clearSelection();
    }
    m_hint->setText(tr("Cliquez une action puis appuyez sur un bouton."));
}

// Drops the waiting action when the operator clicks elsewhere in this widget. The filter only
// watches: it returns false in each case, so the click still reaches its target. Clicks outside
// this widget are ignored.
bool ActionLinker::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pendingAction.isEmpty() || event->type() != QEvent::MouseButtonPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return false;
    // Clicks in the list are left to startMapping. If the press cleared the action here, the click
    // that follows would choose it again instead of cancelling it.
    if (widget == m_list || widget == m_list->viewport() || m_list->isAncestorOf(widget))
        return false;
    cancelPendingMapping();
    return false;
}

void ActionLinker::onInputAxisChanged(int axis, double value)
{
    // The absolute value lets both directions of an axis count, while a stick resting slightly off
    // centre is ignored. Axis 2 gives the key "joy_2".
    if (m_pendingAction.isEmpty() || std::abs(value) < AxisThreshold)
        return;
    assignPending(QStringLiteral("joy_%1").arg(axis));
}

void ActionLinker::onInputButtonChanged(int button, bool pressed)
{
    // Only the press assigns. The release that follows must not take an action chosen in between.
    // Button 3 gives the key "but_3".
    if (m_pendingAction.isEmpty() || !pressed)
        return;
    assignPending(QStringLiteral("but_%1").arg(button));
}

void ActionLinker::assignPending(const QString &key)
{
    const QString action = m_pendingAction;
    m_overlay->assignActionToKey(action, key);
    // One input takes one action. An axis held past the threshold goes on reporting values, and
    // without this each of them would assign again.
    cancelPendingMapping();
}

void ActionLinker::loadGamepadSnapshot(QUuid id, QString name, QString deviceName, QJsonObject overlay,
                                       QString imagePath)
{
    Q_UNUSED(name)
    // A change made just before the operator picked another profile belongs
    // to the former profile: it is written now rather than lost.
    flushPendingSave();
    // Raised only after the flush, because saveMapping returns at once while it is set. From here
    // on it keeps changes reported by the overlay during loading from being saved as the
    // operator's own.
    m_loading = true;
    m_profileId = id;
    m_selectedDeviceName = deviceName;
    m_overlay->setBackgroundPixmap(QPixmap(imagePath));
    m_overlay->fromJson(overlay);
    const QString path = mappingFilePath(id);
    // A profile without a mapping file is a normal case and gives no warning.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        bool ok = false;
        QString error;
        const QJsonObject mapping = ProfileFiles::readJsonObjectFile(path, &ok, &error);
        if (ok)
            m_overlay->loadMapping(mapping);
        else
            qWarning().noquote() << "[ActionLinker] mapping load failed:" << error;
    }
    updatePanel();
    bindSelectedGamepad();
    m_loading = false;
}

// Only the device changes here; the profile and its overlay stay loaded.
void ActionLinker::onDeviceSelectionChanged(QString deviceName)
{
    m_selectedDeviceName = deviceName;
    updatePanel();
    bindSelectedGamepad();
}

void ActionLinker::onOverlayDirty()
{
    // The timer is not restarted: a burst of changes is saved a quarter of a
    // second after its first one.
    if (m_loading || m_profileId.isNull() || m_saveTimer.isActive())
        return;
    m_saveTimer.start();
}

void ActionLinker::flushPendingSave()
{
    // An active timer is the only sign of an unsaved change, so without one there is nothing to
    // write.
    if (!m_saveTimer.isActive())
        return;
    // Stopped first, so the same change is not saved a second time when the delay runs out.
    m_saveTimer.stop();
    saveMapping();
}

void ActionLinker::saveMapping()
{
    if (m_loading || m_profileId.isNull())
        return;
    const QString path = mappingFilePath(m_profileId);
    if (path.isEmpty())
        return;

    bool ok = false;
    // The stored profile is the starting point, so members that this class does not handle survive
    // the save. A profile without a file starts from an empty object.
    QJsonObject profile = QFileInfo::exists(path) ? ProfileFiles::readJsonObjectFile(path, &ok) : QJsonObject();
    if (!ok)
        profile = {};
    for (const QString &member :
         {Signals, QStringLiteral("onStartup"), QStringLiteral("onClose"), QStringLiteral("timers")}) {
        // Only missing members are added, so existing signals, timers and start or close entries
        // are kept.
        if (!profile.contains(member))
            profile.insert(member, QJsonArray());
    }
    const QJsonArray fresh = m_overlay->buildBridges().value(Bridges).toArray();
    // The former bridges are still in the profile at this point and are read for the merge before
    // the result replaces them.
    profile.insert(Bridges, mergeFormerTasks(fresh, profile.value(Bridges).toArray()));

    QString error;
    // The folder is made first, since a profile saved for the first time may not have one.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !ProfileFiles::writeJsonFile(path, profile, &error)) {
        qWarning().noquote() << "[ActionLinker] mapping save failed:" << error;
        // The pastilles show the binding already: the operator must learn
        // that it was not kept, and the gamepad still runs the former one.
        m_hint->setText(tr("Mapping non enregistré : %1").arg(error));
        return;
    }
    // Reached only after a successful write, so the gamepad is not asked to republish a mapping
    // that was not kept.
    republishSelectedGamepad();
}

// The bridge's own action comes first, then the first task that names one, where "ref" goes before
// "action". With no action on the bridge and tasks [{}, {"action": "Fire"}] the result is "Fire".
QString ActionLinker::bridgeActionName(const QJsonObject &bridge)
{
    const QString action = bridge.value(QStringLiteral("action")).toString().trimmed();
    if (!action.isEmpty())
        return action;
    for (const QJsonValue &value : bridge.value(QStringLiteral("dst")).toArray()) {
        const QJsonObject task = value.toObject();
        const QString ref = task.value(QStringLiteral("ref")).toString().trimmed();
        if (!ref.isEmpty())
            return ref;
        const QString named = task.value(QStringLiteral("action")).toString().trimmed();
        if (!named.isEmpty())
            return named;
    }
    return {};
}

// Brings the stored bridges of all profiles under the root up to the given definitions, not just
// those of the selected one.
void ActionLinker::refreshProfileBridges(const QJsonArray &actions)
{
    if (actions.isEmpty())
        return;
    const QString root = profilesRoot();
    if (root.isEmpty())
        return;
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : folders) {
        const QString folder = root + QLatin1Char('/') + entry;
        bool ok = false;
        ProfileFiles::readJsonObjectFile(folder + QLatin1Char('/') + ProfileConstants::MetaFile, &ok);
        // A folder counts as a profile only if its meta file can be read; others are passed over.
        if (!ok)
            continue;
        const QString path = folder + QLatin1Char('/') + mappingFileName(folder);
        QJsonObject profile = ProfileFiles::readJsonObjectFile(path, &ok);
        const QJsonArray bridges = profile.value(Bridges).toArray();
        if (!ok || bridges.isEmpty())
            continue;
        bool changed = false;
        QJsonArray refreshed;
        // Each bridge is copied over in order, including those that refreshedBridge returns
        // unchanged, because the new array replaces the whole list.
        for (const QJsonValue &bridge : bridges)
            refreshed.append(refreshedBridge(bridge, actions, changed));
        // Profiles whose bridges already match are not written, so their files stay untouched.
        if (!changed)
            continue;
        profile.insert(Bridges, refreshed);
        // A failed write is tried again at the next change of the actions.
        ProfileFiles::writeJsonFile(path, profile);
    }
    republishSelectedGamepad();
}
