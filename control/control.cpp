/*
 * Builds the page in a fixed order, then reacts to events of the whole application. The
 * constructor makes the overlays first, since later steps look widgets up in them, and puts the
 * settings panel in place before the capture flow receives it. An event filter on the application
 * keeps double-clicks from the map and, while the settings panel is open, decides whether a press,
 * wheel turn, touch or key closes it. The destructor saves the layout while the widgets still
 * exist.
 */
#include "control.h"

#include "controlconfig.h"
#include "layout/controllayoutkeeper.h"
#include "metadatadisplay.h"
#include "overlay/overlaywidget.h"

#include <accounts/useraccess.h>
#include <devicehost/devicemanager.h>
#include <map/widget/geomapwidget.h>
#include <support/sharedicons.h>
#include <video/bandwidth/networkmonitor.h>
#include <video/view/videowidget.h>
#include <widgets/CarouselWidget/carouselwidget.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>
#include <widgets/ZoomSlider/zoomslider.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int overlayButtonDelayMs = 100;

} // namespace

Control::Control(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    m_metadata = std::make_unique<MetadataDisplay>(m_overlayUserInfo);
    // Made without a parent: setUpSettingsPanel later gives it a place in the form or deletes it,
    // and the guarded pointer then reads null.
    m_settingsPanel = new ControlConfig;
    m_overlayGeneralSettings->setChildProperty(QStringLiteral("centralWidget"), QStringLiteral("visible"), false);

    followDeviceManager();
    // The device manager goes at log-out and the next one is made for the
    // new operator: the page follows it once the main window has made it.
    connect(UserAccess::instance(), &UserAccess::userLoggedIn, this,
            [this] { QTimer::singleShot(0, this, &Control::followDeviceManager); });

    m_networkMonitor = new NetworkMonitor(this);
    connect(m_networkMonitor, &NetworkMonitor::bandwidthUpdated, this, &Control::showBandwidth);

    m_map = new GeoMapWidget(this);
    m_map->setObjectName(QStringLiteral("controlMap"));
    setUpMapPanel();

    // The keeper gets a function rather than a value, because the panel's visibility changes and
    // the panel itself may be deleted further down.
    m_layout = new ControlLayoutKeeper(this, m_overlayCommand, m_pipSwitch,
                                       [this] { return m_settingsPanel && m_settingsPanel->isVisible(); });
    m_layout->initLayoutPersistence();

    if (QWidget *laser = command("widgetLaserStrikerInformation"))
        laser->hide();
    m_map->setCarIcon(QUrl(QStringLiteral("qrc") + SharedIcons::path(QLatin1String("navigation.png"))));
    m_map->setCurrentMap(QStringLiteral("Custom URL Map"));
    m_map->installEventFilter(this);

    // Kept on purpose: the overlays' buttons are wired 100 ms after the page
    // is built, not at once; in between they do nothing, which callers and
    // tests rely on.
    QTimer::singleShot(overlayButtonDelayMs, this, &Control::connectOverlayButtons);

    setUpSettingsPanel();
    setUpMedia();
    // On the application the filter sees the clicks on other widgets too, which is how a click
    // outside the settings panel is noticed.
    if (qApp)
        qApp->installEventFilter(this);
    setUpRings();
    // The status starts at noCom and setDeviceStatus ignores an unchanged value, so the first icon
    // needs this direct call.
    onDeviceStatusChanged();
}

Control::~Control()
{
    // Saved first, while the child widgets are alive: they go in the base destructor. With the
    // filters removed, their teardown no longer reaches eventFilter.
    m_layout->saveNow();
    if (m_map)
        m_map->removeEventFilter(this);
    if (qApp)
        qApp->removeEventFilter(this);
}

QWidget *Control::command(const char *name) const
{
    return m_overlayCommand->findChildWidget(QString::fromLatin1(name));
}

ControlConfig *Control::settingsPanel() const
{
    return m_settingsPanel;
}

void Control::setSettingsPanelVisible(bool visible)
{
    if (m_settingsPanel)
        m_settingsPanel->setVisible(visible);
    for (const char *name : {"widgetVideoControl", "zoomSliderVideo", "widgetZoomBox"}) {
        if (QWidget *widget = command(name))
            widget->setVisible(!visible);
    }
    // The joystick comes back only when its button is checked: one that the operator had turned
    // off stays hidden when the panel closes.
    auto *joystickButton = qobject_cast<QAbstractButton *>(command("toolButtonJoystik"));
    if (QWidget *joystick = command("joystickPanTile"))
        joystick->setVisible(!visible && joystickButton && joystickButton->isChecked());
}

// Events.

bool Control::eventFilter(QObject *watched, QEvent *event)
{
    // The map's own widgets (its Quick view) get the clicks: a double-click
    // anywhere on the map is kept from all of them.
    if (event->type() == QEvent::MouseButtonDblClick && watched->isWidgetType()
        && (watched == m_map || m_map->isAncestorOf(static_cast<QWidget *>(watched))))
        return true;
    if (m_settingsPanel && m_settingsPanel->isVisible())
        return filterSettingsPanelEvent(event);
    return QWidget::eventFilter(watched, event);
}

// True swallows the event, false lets it go on to its receiver. Escape and a press on the panel's
// bare background close the panel and are swallowed; a press outside closes it and still reaches
// what was pressed.
bool Control::filterSettingsPanelEvent(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        setSettingsPanelVisible(false);
        return true;
    }
    // Screen coordinates, because the filter gets the events of many receivers, each with local
    // coordinates of its own.
    QPointF global;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        global = static_cast<QMouseEvent *>(event)->globalPosition();
        break;
    case QEvent::Wheel:
        global = static_cast<QWheelEvent *>(event)->globalPosition();
        break;
    case QEvent::TouchBegin: {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            return false;
        global = touch->points().first().globalPosition();
        break;
    }
    default:
        return false;
    }
    const QPoint p = global.toPoint();
    QWidget *w = QApplication::widgetAt(p);
    // A combo box's open list is a window of its own: without this test, choosing an entry would
    // count as a press outside the panel.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && w && (w == popup || popup->isAncestorOf(w)))
        return false;
    QWidget *panel = m_settingsPanel;
    // childAt is null where no child lies, that is on the panel's own background.
    if (w == panel && !panel->childAt(panel->mapFromGlobal(p))) {
        setSettingsPanelVisible(false);
        return true;
    }
    // w is null when the point is on none of the application's widgets; that closes the panel as
    // well.
    if (!w || (w != panel && !panel->isAncestorOf(w)))
        setSettingsPanelVisible(false);
    return false;
}

void Control::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The constructor makes the keeper partway through, so a resize before that finds none.
    if (m_layout)
        m_layout->hostChanged();
}

void Control::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        if (m_settingsPanel) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(m_settingsPanel, &change);
        }
        // findChildren searches at all depths, so the overlays nested in each other are each
        // reached. sendEvent delivers before it returns, so an event on the stack is enough.
        for (OverlayWidget *overlay : findChildren<OverlayWidget *>()) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(overlay, &change);
        }
    }
    QWidget::changeEvent(event);
}
