/*
 * Creates the page's widgets and joins them up, in steps that the constructor calls one after
 * another. buildForm nests the overlays from a table and puts the video switch in the innermost
 * one; the other steps then find their places by widget name in the command overlay and pass over
 * what the form lacks. The map must exist before its panel and its ring are set up, and the
 * capture flow before the buttons are connected. That last step runs from a timer, after the
 * constructor has returned.
 */
#include "control.h"

#include "controlconfig.h"
#include "controlconstants.h"
#include "media/capturecontrol.h"
#include "media/mediaquickpanel.h"
#include "overlay/overlaywidget.h"

#include <map/widget/geomapwidget.h>
#include <widgets/CarouselWidget/carouselwidget.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>
#include <widgets/ZoomSlider/zoomslider.h>
#include <widgets/toggle/qtoggle.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

// How the page is put together: the chain of overlay forms over the video,
// the map and settings panels, the star rings and the media panel, and the
// wiring of the overlays' buttons.

namespace {

// Built with the holder as its parent, the grid becomes the holder's layout. A widget takes only
// one, so this is called once for each holder.
QGridLayout *chainLayout(QWidget *holder, const char *name)
{
    auto *grid = new QGridLayout(holder);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

// Loads a form into a new overlay and puts it in cell (0, 0) of the parent's grid. As the only
// item there, it fills the parent and follows its size.
OverlayWidget *chainOverlay(QWidget *parent, QGridLayout *parentLayout, const char *name, const QString &form)
{
    auto *overlay = new OverlayWidget(parent);
    overlay->setObjectName(QString::fromLatin1(name));
    // Where a form has nothing, or only display widgets, the pointer reaches
    // the overlays and the video below; the forms mark their controls.
    overlay->setOverlayChildrenClickThrough(true);
    overlay->setOverlayUi(form);
    parentLayout->addWidget(overlay, 0, 0, 1, 1);
    return overlay;
}

void styleRing(StargateRingMenu *ring)
{
    // The ring has to hear of pointer moves while no button is pressed.
    ring->setAttribute(Qt::WA_MouseTracking);
    ring->setAttribute(Qt::WA_Hover);
    ring->setMouseTracking(true);
    // A click on the ring leaves the keyboard focus where it was.
    ring->setFocusPolicy(Qt::NoFocus);
    ring->setRingThickness(40);
    ring->setContentRadiusRatio(0.5);
    ring->setRingColor(QColor(94, 123, 176, 200));
    ring->setBorderColor(QColor(38, 58, 95, 225));
    ring->setTextColor(QColor(255, 255, 255, 245));
    ring->setFixedSize(240, 240);
}

// One style for both openers, so that the video's and the map's cables look alike.
CableStyle cableStyle()
{
    CableStyle style;
    style.color = QColor(QStringLiteral("#3A4D6E"));
    style.glowColor = QColor(170, 205, 255, 180);
    style.highlightColor = QColor(240, 246, 255, 220);
    style.width = 8.0;
    style.curvature = 0.0;
    style.glowLayers = 4;
    style.glowWidth = 16.0;
    style.dashLength = 10.0;
    style.gapLength = 7.0;
    return style;
}

// Ring items: two spacers, three commands, two spacers.
StargateRingMenu *makeRing(const QList<std::pair<QString, QString>> &commands)
{
    auto *ring = new StargateRingMenu;
    // Two empty texts: an item without a label or data that only takes up room on the ring.
    const std::pair<QString, QString> spacer;
    QList<std::pair<QString, QString>> items {spacer, spacer};
    items += commands;
    items << spacer << spacer;
    // Three commands give seven items, with the commands at positions 2, 3 and 4. Empty data
    // becomes an invalid QVariant, so a spacer cannot be mistaken for a command with an empty
    // name.
    for (const auto &[text, data] : items)
        ring->addRingAction(QIcon(), text, data.isEmpty() ? QVariant() : QVariant(data));
    styleRing(ring);
    return ring;
}

} // namespace

void Control::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Control"));
    setWindowTitle(tr("Form"));
    resize(1263, 626);
    auto *pageGrid = chainLayout(this, "gridLayout_5");
    pageGrid->setSpacing(0);
    pageGrid->setContentsMargins(0, 0, 0, 0);

    m_carousel = new CarouselWidget(this);
    // Rules and scripts look objects up by name. The names given here and in the table below are
    // therefore part of the page's interface, and renaming one cuts off whatever refers to it.
    m_carousel->setObjectName(QStringLiteral("widget"));
    pageGrid->addWidget(m_carousel, 0, 0, 1, 1);
    auto *carouselGrid = chainLayout(m_carousel, "gridLayout_3");
    carouselGrid->setSpacing(0);
    carouselGrid->setContentsMargins(0, 0, 0, 0);

    // The overlays, outermost first: each holds the next one in a grid of its
    // own, and the innermost holds the video views.
    struct Link
    {
        // The address of the page's member that receives the overlay, so that one loop can fill
        // all six.
        OverlayWidget **overlay;
        const char *name;
        // The file name within the folder of overlay forms.
        const char *form;
        const char *layout;
        int spacing; // -1: the style's
        // The spacing applies between columns alone; the one between rows stays the style's.
        bool horizontalOnly;
    };
    // The order of the rows is the nesting: each overlay becomes the parent of the one in the next
    // row.
    const Link chain[] = {
        {&m_overlayGeneralSettings, "overlayWidgetGeneralSettings", "sideControl.ui", "gridLayout_2", 6, true},
        {&m_overlayCommand, "overlayControlCommand", "controlCommandOverlay.ui", "gridLayout", -1, false},
        {&m_overlayPilote, "overlayPilote", "piloteOverlay.ui", "gridLayout_11", 0, false},
        {&m_overlaySystemInfo, "overlayWidgetSystemInfo", "systemInfoOverlay.ui", "gridLayout_7", 0, false},
        {&m_overlayUserInfo, "overlayWidgetUserInfo", "Stanag4609.ui", "gridLayout_6", 0, false},
        {&m_overlayLrf, "overlayWidgetLrf", "lrfOverly.ui", "gridLayout_14", -1, false},
    };
    // These two step inwards together. The first row goes into the carousel's grid; its overlay
    // and that overlay's new grid then take the second row, and so on.
    QWidget *holder = m_carousel;
    QGridLayout *holderGrid = carouselGrid;
    for (const Link &link : chain) {
        *link.overlay = chainOverlay(holder, holderGrid, link.name,
                                     QLatin1String(ControlConstants::overlayFormFolder) + QLatin1String(link.form));
        holder = *link.overlay;
        holderGrid = chainLayout(holder, link.layout);
        holderGrid->setContentsMargins(0, 0, 0, 0);
        // The first row sets 6 between columns, the rows with 0 close both gaps, and the rows with
        // -1 pass both tests and keep the style's spacing.
        if (link.horizontalOnly)
            holderGrid->setHorizontalSpacing(link.spacing);
        else if (link.spacing >= 0)
            holderGrid->setSpacing(link.spacing);
    }
    // After the loop this is the grid of the last row's overlay. The switch below is made as a
    // child of m_overlayLrf, so that row has to stay last for parent and grid to match.
    QGridLayout *lrfGrid = holderGrid;

    m_pipSwitch = new PiPSwitchWidget(m_overlayLrf);
    m_pipSwitch->setObjectName(QStringLiteral("piPSwitchWidgetVideo"));
    lrfGrid->addWidget(m_pipSwitch, 0, 0, 1, 1);
    auto *pipGrid = chainLayout(m_pipSwitch, "gridLayout_4");
    pipGrid->setSpacing(6);
    pipGrid->setContentsMargins(0, 0, 0, 0);
}

void Control::setUpMapPanel()
{
    // Without the container in the form, the map stays a plain child of the page, where the
    // constructor made it.
    auto *panel = qobject_cast<ResizableContainer *>(command("resizableMap"));
    if (!panel)
        return;
    // Lets a plain widget draw the background that a style sheet gives it.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setCornerRadius(6);
    panel->setFloatingEnable(true);
    panel->setResizeEnable(true);
    panel->setBorderWidth(2);
    // Opaque white for the border and full transparency for the background, by the fourth number.
    panel->setBorderColor(QColor(255, 255, 255, 255));
    panel->setBackgroundColor(QColor(0, 0, 0, 0));
    panel->setOuterMargins(QMargins(8, 8, 8, 8));
    panel->setMargin(2);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    panel->setAnchor(ResizableContainer::BottomLeft);
    panel->setMinSize(QSize(200, 140));
    panel->setContentWidget(m_map);
    // The ratio is written with doubles: 16.0 / 9.0 is about 1.78, while 16 / 9 in integers would
    // be 1.
    panel->placeInCorner(600, 16.0 / 9.0);
}

void Control::setUpSettingsPanel()
{
    // The overlay lets the pointer through everything it was not told to
    // keep: the panel keeps it.
    m_settingsPanel->setProperty("overlayAcceptsMouse", true);
    // Swaps the form's placeholder for the panel. The constructor has already hidden that
    // placeholder through its visible property.
    if (!m_overlayGeneralSettings->replaceWidget(QStringLiteral("centralWidget"), m_settingsPanel)) {
        // Without its place in the form the panel has no parent to die with.
        delete m_settingsPanel;
        // The guarded pointer is null from here on, so setSettingsPanelVisible and the event
        // filter skip the panel.
        return;
    }
    // The page starts with the panel closed, whatever the swap did to its visibility.
    m_settingsPanel->hide();

    auto *maps = m_settingsPanel->findChild<QComboBox *>(QStringLiteral("comboBoxMapList"));
    if (!maps)
        return;
    connect(maps, &QComboBox::currentTextChanged, this, [this, maps](const QString &text) {
        qDebug() << "CurrentMapChanged: " << text;
        // Clearing the box also reports a change, to an empty text. The count is 0 at that moment,
        // so the map is not sent an empty name.
        if (maps->count() > 0) {
            qDebug() << "CurrentMapChanged: " << text;
            m_map->setCurrentMap(text);
        }
    });
    // For a new list of A and B, clear reports an empty text, which is ignored; addItems then
    // makes A current, and the map switches to A. With maps as the context, the connection ends
    // with the box.
    connect(m_map, &GeoMapWidget::mapListChanged, maps, [this, maps] {
        maps->clear();
        maps->addItems(m_map->mapList());
    });
    // Filled after connecting, so that the entry an empty box picks as its first choice reaches
    // the map as well.
    maps->addItems(m_map->mapList());
}

void Control::setUpRings()
{
    // In each pair the first text is the item's label and the second its data, which names the
    // command apart from what is displayed.
    m_videoRing = makeRing({{QStringLiteral("Stow"), QStringLiteral("ActionStow")},
                            {QStringLiteral("Pilot"), QStringLiteral("ActionPilot")},
                            {QStringLiteral("Flip"), QStringLiteral("ActionFlipGimbal")}});
    m_videoOpener = new StargateDragMenuWidget(m_pipSwitch);
    m_videoOpener->setRingMenu(m_videoRing);
    m_videoOpener->setCableStyle(cableStyle());

    m_mapRing = makeRing({{QStringLiteral("AddPoint"), QStringLiteral("MapAddPoint")},
                          {QStringLiteral("GeoTrack"), QStringLiteral("MapGeoTrack")},
                          {QStringLiteral("Target"), QStringLiteral("MapRallyTarget")}});
    m_mapOpener = new StargateDragMenuWidget(m_map);
    m_mapOpener->setRingMenu(m_mapRing);
    m_mapOpener->setCableStyle(cableStyle());
    // The map's opener starts hidden, unlike the video's.
    m_mapOpener->hide();
}

// The command overlay's media button opens the onboard computer's newest
// files; its capture button and video toggle take photos and recordings of
// the views, flashing over the system information.
void Control::setUpMedia()
{
    // The quick panel hangs on its button: without the button in the form there is none, and
    // m_mediaPanel stays null.
    if (auto *mediaButton = qobject_cast<QToolButton *>(command("toolButtonMedia")))
        m_mediaPanel = new MediaQuickPanel(mediaButton, this);
    // Made whatever the form contains, because connectOverlayButtons uses it without a test.
    m_capture = new CaptureControl(this);
    m_capture->setCommandOverlay(m_overlayCommand);
    m_capture->setVideoSwitch(m_pipSwitch);
    m_capture->setFlashParent(m_overlaySystemInfo);
    // This has to follow setUpSettingsPanel, which may delete the panel; any earlier, the capture
    // flow could be handed one that is about to go.
    m_capture->setSettingsPanel(m_settingsPanel);
    connect(m_capture, &CaptureControl::settingsPanelRequested, this, [this] { setSettingsPanelVisible(true); });
}

// Meant to run once: a second run would connect the lambdas again, and the menu button would then
// open and close the panel in one click. The buttons are connected by clicked, which setChecked
// does not emit, so setting a button's state from code does not act as a press.
void Control::connectOverlayButtons()
{
    if (auto *capture = qobject_cast<QAbstractButton *>(command("pushButtonCapture")))
        connect(capture, &QAbstractButton::clicked, m_capture, &CaptureControl::onCaptureClicked);
    if (auto *videoToggle = qobject_cast<QToggle *>(command("widgetToggleVideo"))) {
        connect(videoToggle, &QToggle::checkedChanged, m_capture, &CaptureControl::onToggleVideoCheckedChanged);
        // The operator's layout has been restored by now, the video toggle
        // with it, before this connection existed: the capture button learns
        // the mode it missed.
        m_capture->onToggleVideoCheckedChanged(videoToggle->isChecked());
    }
    if (auto *backButton = qobject_cast<QAbstractButton *>(command("pushButtonBackP1")))
        connect(backButton, &QAbstractButton::clicked, this, &Control::back);
    // clicked carries the button's checked state, which becomes the slot's argument: checked asks
    // for the second view, unchecked for the first.
    if (auto *infra = qobject_cast<QAbstractButton *>(command("toolButtonCamInfra")))
        connect(infra, &QAbstractButton::clicked, this, &Control::selectMainView);
    if (auto *pip = qobject_cast<QAbstractButton *>(command("toolButtonPip")))
        connect(pip, &QAbstractButton::clicked, m_pipSwitch, &PiPSwitchWidget::setPipEnabled);
    if (auto *joystickButton = qobject_cast<QAbstractButton *>(command("toolButtonJoystik"))) {
        // The joystick is looked up at each click, so a form without it is harmless. The checked
        // state matters later too: setSettingsPanelVisible reads it to decide whether the joystick
        // returns.
        connect(joystickButton, &QAbstractButton::clicked, this, [this](bool checked) {
            if (QWidget *joystick = command("joystickPanTile"))
                joystick->setVisible(checked);
        });
    }
    if (auto *mapButton = qobject_cast<QAbstractButton *>(command("toolButtonMap"))) {
        connect(mapButton, &QAbstractButton::clicked, this, [this](bool checked) {
            if (QWidget *panel = command("resizableMap"))
                panel->setVisible(checked);
        });
    }
    if (auto *menu = qobject_cast<QAbstractButton *>(command("toolButtonTalvekMenu"))) {
        // isHidden tells whether the panel itself was hidden, while isVisible would also be false
        // when only a parent is not shown.
        connect(menu, &QAbstractButton::clicked, this,
                [this] { setSettingsPanelVisible(!m_settingsPanel || m_settingsPanel->isHidden()); });
    }
    // The range arrives with the same delay as the wiring; until then the slider has the one it
    // was created with.
    if (auto *zoom = qobject_cast<ZoomSlider *>(command("zoomSliderVideo")))
        zoom->setRange(10, 330);
}
