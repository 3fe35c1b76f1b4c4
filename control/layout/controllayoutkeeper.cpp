/*
 * Captures, stores and restores the page layout, with m_current as the record that saves write and
 * later resizes read. initLayoutPersistence has to run first: it keeps the built layout in
 * m_initial, connects the controls, then restores. A restore lays the stored values over
 * m_initial, applies them and leaves the sizes pending until the hosts can hold them. A change by
 * the operator goes through scheduleLayoutSave, which refreshes m_current and restarts the timer
 * that ends in saveLayout. m_restored and m_applying block saves before a restore and during the
 * keeper's own changes.
 */
#include "controllayoutkeeper.h"

#include <control/controlconfig.h>
#include <control/controlconstants.h>
#include <control/overlay/overlaywidget.h>

#include <accounts/useraccess.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/toggle/qtoggle.h>

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QSettings>
#include <QTimer>

namespace {

constexpr int saveDelayMs = 250;

// A missing panel or one without a parent does not count as too small, so it cannot hold up a
// restore. One zero side is enough: a host of 0 x 480 is still too small.
bool hostTooSmall(const QWidget *panel)
{
    return panel && panel->parentWidget() && panel->parentWidget()->size().isEmpty();
}

// Runs the layout now instead of at the next layout event, so the new geometry is in place before
// the caller goes on.
void activateLayoutOf(QWidget *widget)
{
    if (widget && widget->layout())
        widget->layout()->activate();
}

} // namespace

ControlLayoutKeeper::ControlLayoutKeeper(QWidget *page, OverlayWidget *commandOverlay, PiPSwitchWidget *pipSwitch,
                                         std::function<bool()> settingsPanelVisible)
    : QObject(page)
    , m_page(page)
    , m_command(commandOverlay)
    , m_pipSwitch(pipSwitch)
    , m_settingsPanelVisible(std::move(settingsPanelVisible))
{
}

ControlLayoutKeeper::~ControlLayoutKeeper()
{
    // The guarded pointers turn null when a host is destroyed first, so only living hosts are
    // touched.
    for (QWidget *host : {m_mapHost.data(), m_pipHost.data()}) {
        if (host)
            host->removeEventFilter(this);
    }
}

QWidget *ControlLayoutKeeper::commandChild(const char *name) const
{
    return m_command ? m_command->findChildWidget(QString::fromLatin1(name)) : nullptr;
}

ResizableContainer *ControlLayoutKeeper::mapContainer() const
{
    return qobject_cast<ResizableContainer *>(commandChild("resizableMap"));
}

// Moves the event filter from the slot's former host to the new one. A null host just ends the
// watch.
void ControlLayoutKeeper::watchHost(QPointer<QWidget> &slot, QWidget *host)
{
    if (slot == host)
        return;
    if (slot)
        slot->removeEventFilter(this);
    slot = host;
    if (host)
        host->installEventFilter(this);
}

void ControlLayoutKeeper::initLayoutPersistence()
{
    // The timer doubles as the "already initialised" mark: a second call would connect every
    // signal twice.
    if (m_saveTimer)
        return;
    if (m_pipSwitch)
        m_pipContainer = m_pipSwitch->findChild<ResizableContainer *>(QStringLiteral("pipContainer"));

    m_saveTimer = new QTimer(this);
    m_saveTimer->setSingleShot(true);
    connect(m_saveTimer, &QTimer::timeout, this, &ControlLayoutKeeper::saveLayout);

    // Has to come after the picture-in-picture container is found, or its size would be missed,
    // and before restoreLayout changes anything. This is the layout used when no operator is
    // logged in.
    m_initial = captureLayoutState();

    if (ResizableContainer *map = mapContainer()) {
        watchHost(m_mapHost, map->parentWidget());
        // The size goes into m_current before the save is scheduled, because
        // scheduleLayoutSave(true) prefers m_current over what the panel measures.
        connect(map, &ResizableContainer::userResizeFinished, this, [this](QSize size) {
            if (usable(size))
                m_current.mapSize = size;
            scheduleLayoutSave(true);
        });
    }
    if (m_pipContainer) {
        watchHost(m_pipHost, m_pipContainer->parentWidget());
        connect(m_pipContainer, &ResizableContainer::userResizeFinished, this, [this](QSize size) {
            if (usable(size)) {
                m_current.pipSize = size;
                if (m_pipSwitch)
                    m_pipSwitch->setCustomPipSize(size);
            }
            scheduleLayoutSave(true);
        });
    }
    // These buttons are watched through clicked, which setChecked does not emit, so restoring
    // their state does not look like a change by the operator.
    for (const char *name : {"toolButtonPip", "toolButtonMap", "toolButtonJoystik"}) {
        if (auto *button = qobject_cast<QAbstractButton *>(commandChild(name)))
            connect(button, &QAbstractButton::clicked, this, [this] { scheduleLayoutSave(false); });
    }
    if (auto *toggle = qobject_cast<QToggle *>(commandChild("widgetToggleVideo")))
        connect(toggle, &QToggle::checkedChanged, this, [this] { scheduleLayoutSave(false); });

    UserAccess *access = UserAccess::instance();
    connect(access, &UserAccess::userLoggedIn, this, &ControlLayoutKeeper::onUserChanged);
    connect(access, &UserAccess::userLoggedOut, this, &ControlLayoutKeeper::onUserChanged);

    restoreLayout();
}

// The timer is stopped first: the settings group is looked up at write time, so a save still
// waiting would put the previous operator's layout under the new one's name. Clearing m_restored
// keeps saves blocked if the restore has to wait for the hosts.
void ControlLayoutKeeper::onUserChanged()
{
    m_saveTimer->stop();
    m_current = LayoutState();
    m_restored = false;
    restoreLayout();
}

QString ControlLayoutKeeper::layoutSettingsGroup()
{
    return ControlConfig::operatorGroup(QLatin1String(ControlConstants::layoutGroup));
}

// Starts from m_current and overwrites what can be read from the widgets, so a value whose widget
// is missing keeps its last known state. Unusable sizes fall back to m_initial first.
LayoutState ControlLayoutKeeper::captureLayoutState() const
{
    LayoutState s = m_current;
    if (!usable(s.mapSize))
        s.mapSize = m_initial.mapSize;
    if (!usable(s.pipSize))
        s.pipSize = m_initial.pipSize;

    ResizableContainer *map = mapContainer();
    if (map) {
        // A floating panel's size is not its docked size, so the last known one is kept while it
        // floats.
        if (!map->isFloating() && usable(map->size()))
            s.mapSize = map->size();
        // Asks whether the map would show if its parent did; plain visibility would be false
        // whenever the page is hidden. The map button, when present, overrides this below.
        s.mapVisible = map->isVisibleTo(map->parentWidget());
    }
    if (m_pipContainer && !m_pipContainer->isFloating() && usable(m_pipContainer->size()))
        s.pipSize = m_pipContainer->size();

    auto *pipButton = qobject_cast<QAbstractButton *>(commandChild("toolButtonPip"));
    // The switch holds the real picture-in-picture state; the button is asked only when there is
    // no switch.
    if (m_pipSwitch)
        s.pipEnabled = m_pipSwitch->pipEnabled();
    else if (pipButton)
        s.pipEnabled = pipButton->isChecked();
    if (auto *mapButton = qobject_cast<QAbstractButton *>(commandChild("toolButtonMap")))
        s.mapVisible = mapButton->isChecked();
    if (auto *joystickButton = qobject_cast<QAbstractButton *>(commandChild("toolButtonJoystik")))
        s.joystickVisible = joystickButton->isChecked();
    if (auto *toggle = qobject_cast<QToggle *>(commandChild("widgetToggleVideo")))
        s.videoEnabled = toggle->isChecked();
    return s;
}

void ControlLayoutKeeper::applyPipLayout(const LayoutState &s)
{
    if (auto *pipButton = qobject_cast<QAbstractButton *>(commandChild("toolButtonPip")))
        pipButton->setChecked(s.pipEnabled);
    if (m_pipSwitch) {
        m_pipSwitch->setPipEnabled(s.pipEnabled);
        // A size left from an earlier layout would otherwise stay in the switch when this one has
        // none.
        if (usable(s.pipSize))
            m_pipSwitch->setCustomPipSize(s.pipSize);
        else
            m_pipSwitch->clearCustomPipSize();
    }
    if (m_pipContainer && usable(s.pipSize)) {
        m_pipContainer->resizeKeepingAnchor(s.pipSize);
        activateLayoutOf(m_pipContainer->parentWidget());
    }
}

void ControlLayoutKeeper::applyLayoutState(const LayoutState &s)
{
    if (ResizableContainer *map = mapContainer()) {
        if (usable(s.mapSize))
            map->resizeKeepingAnchor(s.mapSize);
        else
            map->placeInCorner(600, 16.0 / 9.0);
        map->setVisible(s.mapVisible);
        activateLayoutOf(map->parentWidget());
    }
    if (auto *mapButton = qobject_cast<QAbstractButton *>(commandChild("toolButtonMap")))
        mapButton->setChecked(s.mapVisible);
    applyPipLayout(s);
    if (auto *joystickButton = qobject_cast<QAbstractButton *>(commandChild("toolButtonJoystik")))
        joystickButton->setChecked(s.joystickVisible);
    // The button keeps the operator's choice even while the settings panel hides the tile, so
    // captures still record the joystick as shown.
    if (QWidget *joystick = commandChild("joystickPanTile"))
        joystick->setVisible(s.joystickVisible && !m_settingsPanelVisible());
    if (auto *toggle = qobject_cast<QToggle *>(commandChild("widgetToggleVideo"))) {
        if (toggle->isChecked() != s.videoEnabled) {
            toggle->setChecked(s.videoEnabled);
            toggle->update();
        }
    }
}

void ControlLayoutKeeper::restoreLayout()
{
    if (hostTooSmall(mapContainer()) || hostTooSmall(m_pipContainer)) {
        // Not laid out yet: the hosts' next resize, show or layout event
        // brings the restore back.
        m_restoreWaiting = true;
        return;
    }
    m_restoreWaiting = false;
    // Without an operator the group is empty and this copy of the built layout is applied as it
    // stands.
    LayoutState rec = m_initial;
    const QString group = layoutSettingsGroup();
    if (!group.isEmpty()) {
        QSettings settings;
        settings.beginGroup(group);
        rec.pipEnabled = settings.value(QLatin1String(ControlConstants::pipEnabledKey), m_initial.pipEnabled).toBool();
        rec.mapVisible = settings.value(QLatin1String(ControlConstants::mapVisibleKey), m_initial.mapVisible).toBool();
        rec.joystickVisible =
            settings.value(QLatin1String(ControlConstants::joystickVisibleKey), m_initial.joystickVisible).toBool();
        rec.videoEnabled =
            settings.value(QLatin1String(ControlConstants::videoEnabledKey), m_initial.videoEnabled).toBool();
        // A missing or unreadable entry gives an invalid size, which is then replaced by the built
        // one.
        const QSize mapSize = settings.value(QLatin1String(ControlConstants::mapSizeKey)).toSize();
        rec.mapSize = usable(mapSize) ? mapSize : m_initial.mapSize;
        const QSize pipSize = settings.value(QLatin1String(ControlConstants::pipSizeKey)).toSize();
        rec.pipSize = usable(pipSize) ? pipSize : m_initial.pipSize;
    }
    // Applying the layout can fire the video toggle's signal and host events; the flag makes the
    // save and resize paths ignore them.
    m_applying = true;
    applyLayoutState(rec);
    m_restored = true;
    m_applying = false;
    // Keeps the wanted sizes rather than the ones the panels got, since a small host may not have
    // held them yet.
    m_current = rec;
    m_sizesPending = true;
    // Runs once control is back in the event loop, when layout work queued by the restore has had
    // a chance to finish.
    QTimer::singleShot(0, this, &ControlLayoutKeeper::applyPendingSizes);
}

void ControlLayoutKeeper::applyPendingSizes()
{
    if (!m_restored || !m_sizesPending || m_applying)
        return;
    bool ok = true;
    ResizableContainer *map = mapContainer();
    if (map && !map->isFloating() && usable(m_current.mapSize) && map->parentWidget()) {
        QWidget *host = map->parentWidget();
        // Both sides must fit. A saved map of 800 x 450 in a host of 640 x 700 stays pending
        // because 640 is less than 800, and the next host event tries again.
        if (host->width() >= m_current.mapSize.width() && host->height() >= m_current.mapSize.height()) {
            m_applying = true;
            map->resizeKeepingAnchor(m_current.mapSize);
            activateLayoutOf(host);
            m_applying = false;
        } else {
            ok = false;
        }
    }
    if (m_pipContainer && !m_pipContainer->isFloating() && usable(m_current.pipSize)
        && m_pipContainer->parentWidget()) {
        QWidget *host = m_pipContainer->parentWidget();
        // Returning here leaves m_sizesPending set, so the next try goes through the map again as
        // well as this panel.
        if (host->width() < m_current.pipSize.width() || host->height() < m_current.pipSize.height())
            return;
        m_applying = true;
        if (m_pipSwitch)
            m_pipSwitch->setCustomPipSize(m_current.pipSize);
        m_pipContainer->resizeKeepingAnchor(m_current.pipSize);
        activateLayoutOf(host);
        m_applying = false;
    }
    // Cleared only when no docked panel was refused; from then on, host resizes no longer force
    // the saved sizes back.
    if (ok)
        m_sizesPending = false;
}

void ControlLayoutKeeper::scheduleLayoutSave(bool sizeChanged)
{
    if (!m_restored || m_applying || layoutSettingsGroup().isEmpty())
        return;
    LayoutState rec = captureLayoutState();
    // Example: 800 x 450 is pending and the map measures 500 x 280. A click on the joystick button
    // must store 800 x 450, or the small window would replace the operator's size for good.
    if (sizeChanged || m_sizesPending) {
        // The sizes the operator set, or restored ones not applied yet, win
        // over what the panels measure now.
        if (usable(m_current.mapSize))
            rec.mapSize = m_current.mapSize;
        if (usable(m_current.pipSize))
            rec.pipSize = m_current.pipSize;
    }
    m_current = rec;
    // Starting a running timer restarts it: changes at 0 and 200 ms give one write at 450 ms.
    m_saveTimer->start(saveDelayMs);
}

void ControlLayoutKeeper::saveLayout()
{
    const QString group = layoutSettingsGroup();
    if (!m_restored || m_applying || group.isEmpty())
        return;
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(QLatin1String(ControlConstants::pipEnabledKey), m_current.pipEnabled);
    settings.setValue(QLatin1String(ControlConstants::mapVisibleKey), m_current.mapVisible);
    settings.setValue(QLatin1String(ControlConstants::joystickVisibleKey), m_current.joystickVisible);
    settings.setValue(QLatin1String(ControlConstants::videoEnabledKey), m_current.videoEnabled);
    // An unusable size is not written, so the stored one survives.
    if (usable(m_current.mapSize))
        settings.setValue(QLatin1String(ControlConstants::mapSizeKey), m_current.mapSize);
    if (usable(m_current.pipSize))
        settings.setValue(QLatin1String(ControlConstants::pipSizeKey), m_current.pipSize);
}

void ControlLayoutKeeper::reapplyPipLayout()
{
    if (!m_restored)
        return;
    // Puts back the earlier value rather than false, so a call made while a layout is being
    // applied does not end that protection early.
    const bool before = m_applying;
    m_applying = true;
    applyPipLayout(m_current);
    m_applying = before;
}

void ControlLayoutKeeper::saveNow()
{
    // Before a restore the widgets do not show the operator's layout, and writing them would
    // replace the stored one.
    if (!m_restored)
        return;
    m_current = captureLayoutState();
    saveLayout();
}

void ControlLayoutKeeper::hostChanged()
{
    if (m_restoreWaiting)
        restoreLayout();
    else
        applyPendingSizes();
}

bool ControlLayoutKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_mapHost || watched == m_pipHost)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        hostChanged();
    // The filter only observes; the host still gets its event.
    return QObject::eventFilter(watched, event);
}
