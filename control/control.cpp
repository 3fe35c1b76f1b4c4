#include "control.h"

#include "controlconfig.h"
#include "layout/controllayoutkeeper.h"
#include "media/capturecontrol.h"
#include "media/mediaquickpanel.h"
#include "metadatadisplay.h"
#include "overlay/overlaywidget.h"
#include "sources/videosources.h"

#include <app/devicemanager.h>
#include <app/useraccess.h>
#include <automation/actionmanager.h>
#include <map/widget/geomapwidget.h>
#include <video/networkmonitor.h>
#include <video/videowidget.h>
#include <widgets/CarouselWidget/carouselwidget.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/StargateDragMenuWidget/stargatedragmenuwidget.h>
#include <widgets/StargateRingMenu/stargateringmenu.h>
#include <widgets/ZoomSlider/zoomslider.h>
#include <widgets/toggle/qtoggle.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

const QString iconFolder = QStringLiteral(":/new_icons/Ressources/new_icons/");
constexpr int overlayButtonDelayMs = 100;

QGridLayout *chainLayout(QWidget *holder, const char *name)
{
    auto *grid = new QGridLayout(holder);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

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
    ring->setAttribute(Qt::WA_MouseTracking);
    ring->setAttribute(Qt::WA_Hover);
    ring->setMouseTracking(true);
    ring->setFocusPolicy(Qt::NoFocus);
    ring->setRingThickness(40);
    ring->setContentRadiusRatio(0.5);
    ring->setRingColor(QColor(94, 123, 176, 200));
    ring->setBorderColor(QColor(38, 58, 95, 225));
    ring->setTextColor(QColor(255, 255, 255, 245));
    ring->setFixedSize(240, 240);
}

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
    const std::pair<QString, QString> spacer;
    QList<std::pair<QString, QString>> items {spacer, spacer};
    items += commands;
    items << spacer << spacer;
    for (const auto &[text, data] : items)
        ring->addRingAction(QIcon(), text, data.isEmpty() ? QVariant() : QVariant(data));
    styleRing(ring);
    return ring;
}

QPixmap fallbackNoVideo()
{
    QPixmap pixmap(640, 360);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 24));
    // Above the middle: the range finder's reticle stays over the centre of
    // the video area and would cross the text out, and the map and inset
    // panels take the bottom corners.
    painter.drawText(QRect(0, 75, 640, 45), Qt::AlignCenter, Control::tr("No camera found"));
    return pixmap;
}

} // namespace

Control::Control(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    m_metadata = std::make_unique<MetadataDisplay>(m_overlayUserInfo);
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

    m_layout = new ControlLayoutKeeper(this, m_overlayCommand, m_pipSwitch,
                                       [this] { return m_settingsPanel && m_settingsPanel->isVisible(); });
    m_layout->initLayoutPersistence();

    if (QWidget *laser = command("widgetLaserStrikerInformation"))
        laser->hide();
    m_map->setCarIcon(QUrl(QStringLiteral("qrc:/new_icons/Ressources/new_icons/navigation.png")));
    m_map->setCurrentMap(QStringLiteral("Custom URL Map"));
    m_map->installEventFilter(this);

    QTimer::singleShot(overlayButtonDelayMs, this, &Control::connectOverlayButtons);

    setUpSettingsPanel();
    setUpMedia();
    if (qApp)
        qApp->installEventFilter(this);
    setUpRings();
    onDeviceStatusChanged();
}

Control::~Control()
{
    m_layout->saveNow();
    if (m_map)
        m_map->removeEventFilter(this);
    if (qApp)
        qApp->removeEventFilter(this);
}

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
    m_carousel->setObjectName(QStringLiteral("widget"));
    pageGrid->addWidget(m_carousel, 0, 0, 1, 1);
    auto *carouselGrid = chainLayout(m_carousel, "gridLayout_3");
    carouselGrid->setSpacing(0);
    carouselGrid->setContentsMargins(0, 0, 0, 0);

    // The overlays, outermost first: each holds the next one in a grid of its
    // own, and the innermost holds the video views.
    struct Link
    {
        OverlayWidget **overlay;
        const char *name;
        const char *form;
        const char *layout;
        int spacing; // -1: the style's
        bool horizontalOnly;
    };
    const Link chain[] = {
        {&m_overlayGeneralSettings, "overlayWidgetGeneralSettings", "sideControl.ui", "gridLayout_2", 6, true},
        {&m_overlayCommand, "overlayControlCommand", "controlCommandOverlay.ui", "gridLayout", -1, false},
        {&m_overlayPilote, "overlayPilote", "piloteOverlay.ui", "gridLayout_11", 0, false},
        {&m_overlaySystemInfo, "overlayWidgetSystemInfo", "systemInfoOverlay.ui", "gridLayout_7", 0, false},
        {&m_overlayUserInfo, "overlayWidgetUserInfo", "Stanag4609.ui", "gridLayout_6", 0, false},
        {&m_overlayLrf, "overlayWidgetLrf", "lrfOverly.ui", "gridLayout_14", -1, false},
    };
    QWidget *holder = m_carousel;
    QGridLayout *holderGrid = carouselGrid;
    for (const Link &link : chain) {
        *link.overlay = chainOverlay(holder, holderGrid, link.name,
                                     QStringLiteral(":/overlays/pages/Control/") + QLatin1String(link.form));
        holder = *link.overlay;
        holderGrid = chainLayout(holder, link.layout);
        holderGrid->setContentsMargins(0, 0, 0, 0);
        if (link.horizontalOnly)
            holderGrid->setHorizontalSpacing(link.spacing);
        else if (link.spacing >= 0)
            holderGrid->setSpacing(link.spacing);
    }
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
    auto *panel = qobject_cast<ResizableContainer *>(command("resizableMap"));
    if (!panel)
        return;
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setCornerRadius(6);
    panel->setFloatingEnable(true);
    panel->setResizeEnable(true);
    panel->setBorderWidth(2);
    panel->setBorderColor(QColor(255, 255, 255, 255));
    panel->setBackgroundColor(QColor(0, 0, 0, 0));
    panel->setOuterMargins(QMargins(8, 8, 8, 8));
    panel->setMargin(2);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    panel->setAnchor(ResizableContainer::BottomLeft);
    panel->setMinSize(QSize(200, 140));
    panel->setContentWidget(m_map);
    panel->placeInCorner(600, 16.0 / 9.0);
}

void Control::setUpSettingsPanel()
{
    // The overlay lets the pointer through everything it was not told to
    // keep: the panel keeps it.
    m_settingsPanel->setProperty("overlayAcceptsMouse", true);
    if (!m_overlayGeneralSettings->replaceWidget(QStringLiteral("centralWidget"), m_settingsPanel)) {
        // Without its place in the form the panel has no parent to die with.
        delete m_settingsPanel;
        return;
    }
    m_settingsPanel->hide();

    auto *maps = m_settingsPanel->findChild<QComboBox *>(QStringLiteral("comboBoxMapList"));
    if (!maps)
        return;
    connect(maps, &QComboBox::currentTextChanged, this, [this, maps](const QString &text) {
        qDebug() << "CurrentMapChanged: " << text;
        if (maps->count() > 0) {
            qDebug() << "CurrentMapChanged: " << text;
            m_map->setCurrentMap(text);
        }
    });
    connect(m_map, &GeoMapWidget::mapListChanged, maps, [this, maps] {
        maps->clear();
        maps->addItems(m_map->mapList());
    });
    maps->addItems(m_map->mapList());
}

void Control::setUpRings()
{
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
    m_mapOpener->hide();
}

// The command overlay's media button opens the onboard computer's newest
// files; its capture button and video toggle take photos and recordings of
// the views, flashing over the system information.
void Control::setUpMedia()
{
    if (auto *mediaButton = qobject_cast<QToolButton *>(command("toolButtonMedia")))
        m_mediaPanel = new MediaQuickPanel(mediaButton, this);
    m_capture = new CaptureControl(this);
    m_capture->setCommandOverlay(m_overlayCommand);
    m_capture->setVideoSwitch(m_pipSwitch);
    m_capture->setFlashParent(m_overlaySystemInfo);
    m_capture->setSettingsPanel(m_settingsPanel);
    connect(m_capture, &CaptureControl::settingsPanelRequested, this, [this] { setSettingsPanelVisible(true); });
}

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
    if (auto *infra = qobject_cast<QAbstractButton *>(command("toolButtonCamInfra")))
        connect(infra, &QAbstractButton::clicked, this, &Control::selectMainView);
    if (auto *pip = qobject_cast<QAbstractButton *>(command("toolButtonPip")))
        connect(pip, &QAbstractButton::clicked, m_pipSwitch, &PiPSwitchWidget::setPipEnabled);
    if (auto *joystickButton = qobject_cast<QAbstractButton *>(command("toolButtonJoystik"))) {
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
        connect(menu, &QAbstractButton::clicked, this,
                [this] { setSettingsPanelVisible(!m_settingsPanel || m_settingsPanel->isHidden()); });
    }
    if (auto *zoom = qobject_cast<ZoomSlider *>(command("zoomSliderVideo")))
        zoom->setRange(10, 330);
}

void Control::followDeviceManager()
{
    DeviceManager *manager = DeviceManager::instance();
    connect(manager, &DeviceManager::infoChanged, this, &Control::updateDeviceVideo, Qt::UniqueConnection);
    connect(manager, &DeviceManager::selectedInterfacesChanged, this, &Control::onSelectedInterfacesChanged,
            Qt::UniqueConnection);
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
    auto *joystickButton = qobject_cast<QAbstractButton *>(command("toolButtonJoystik"));
    if (QWidget *joystick = command("joystickPanTile"))
        joystick->setVisible(!visible && joystickButton && joystickButton->isChecked());
}

// Properties that the action engine's rules write.

void Control::setModeGimbal(int mode)
{
    if (mode == m_modeGimbal)
        return;
    m_modeGimbal = mode;
    Q_EMIT modeGimbalChanged();
    onModeGimbalChanged();
}

void Control::setDeviceStatus(IComInterface::ComStatus status)
{
    if (status == m_deviceStatus)
        return;
    m_deviceStatus = status;
    Q_EMIT deviceStatusChanged();
    onDeviceStatusChanged();
}

void Control::setOpenStarRingMenu(bool open)
{
    if (open == m_openStarRingMenu)
        return;
    m_openStarRingMenu = open;
    Q_EMIT openStarRingMenuChanged();
    onOpenStarRingMenuChanged();
}

void Control::setSelectXStarRingMenu(double x)
{
    if (x == m_selectX && !std::isnan(x))
        return;
    m_selectX = x;
    Q_EMIT selectXStarRingMenuChanged();
    onSelectXStarRingMenuChanged();
}

void Control::setSelectYStarRingMenu(double y)
{
    if (y == m_selectY && !std::isnan(y))
        return;
    m_selectY = y;
    Q_EMIT selectYStarRingMenuChanged();
    onSelectYStarRingMenuChanged();
}

void Control::onOpenStarRingMenuChanged()
{
    if (m_openStarRingMenu)
        m_videoOpener->startStargateMenu(rect().center());
    else
        m_videoOpener->selectMenu();
}

void Control::onSelectXStarRingMenuChanged()
{
    m_videoOpener->moveSelector(m_selectX, m_selectY);
}

void Control::onSelectYStarRingMenuChanged()
{
    m_videoOpener->moveSelector(m_selectX, m_selectY);
}

void Control::onModeGimbalChanged()
{
    auto *label = qobject_cast<QLabel *>(command("labelGimbalMode"));
    if (!label)
        return;
    static const QHash<int, QString> icons {
        {2, QStringLiteral("sommeil.png")}, {3, QStringLiteral("geo.png")}, {4, QStringLiteral("route.png")}};
    const QString icon = icons.value(m_modeGimbal);
    label->setPixmap(icon.isEmpty() ? QPixmap() : QPixmap(iconFolder + icon));
    label->setScaledContents(true);
}

void Control::onDeviceStatusChanged()
{
    auto *label = qobject_cast<QLabel *>(command("labelCommunicationStatus"));
    if (!label)
        return;
    static const QHash<int, QString> icons {{IComInterface::noCom, QStringLiteral("noCom.png")},
                                            {IComInterface::waitingForEngagment, QStringLiteral("waitingForCom.png")},
                                            {IComInterface::degraded, QStringLiteral("degraded.png")},
                                            {IComInterface::connected, QStringLiteral("connected.png")}};
    const QString icon = icons.value(int(m_deviceStatus));
    label->setPixmap(icon.isEmpty() ? QPixmap() : QPixmap(iconFolder + icon));
    label->setScaledContents(true);
}

// The device selection and its status.

QList<IComInterface *> Control::selectedInterfaces() const
{
    QList<IComInterface *> list;
    for (const QPointer<IComInterface> &iface : m_selected) {
        if (iface)
            list.append(iface);
    }
    return list;
}

void Control::onSelectedInterfacesChanged(QList<IComInterface *> interfaces)
{
    if (interfaces == selectedInterfaces() && interfaces.size() == m_selected.size())
        return;
    if (m_selectionContext)
        m_selectionContext->deleteLater();
    m_selectionContext = new QObject(this);
    m_selected.clear();
    for (IComInterface *iface : interfaces)
        m_selected.append(iface);
    qDebug() << "Selected inteface changed: " << interfaces;
    for (IComInterface *iface : interfaces) {
        if (!iface)
            continue;
        connect(iface, &IComInterface::statusChanged, m_selectionContext, [this] { updateDeviceStatus(); });
        connect(iface, &QObject::destroyed, m_selectionContext, [this] {
            // The guarded pointer of the destroyed interface reads null now.
            m_selected.removeAll(QPointer<IComInterface>());
            updateDeviceStatus();
        });
    }
    updateDeviceStatus();
}

void Control::updateDeviceStatus()
{
    const QList<IComInterface *> interfaces = selectedInterfaces();
    // Nothing selected is no connection, not a connected one.
    IComInterface::ComStatus worst = interfaces.isEmpty() ? IComInterface::noCom : IComInterface::connected;
    for (IComInterface *iface : interfaces) {
        const IComInterface::ComStatus status = iface->status();
        if (status < worst)
            worst = status;
    }
    setDeviceStatus(worst);
}

// What the main view shows, and the network throughput.

VideoWidget *Control::mainView() const
{
    return qobject_cast<VideoWidget *>(m_pipSwitch->view(m_pipSwitch->mainViewIndex()));
}

void Control::selectMainView(bool second)
{
    const int index = second ? 1 : 0;
    if (index != m_pipSwitch->mainViewIndex()) {
        // The box showed the other stream's metadata: the new main view's
        // own comes with its next packet, and a stream without metadata
        // leaves the box empty.
        m_metadata->clear();
        m_pipSwitch->setMainViewIndex(index);
    }
    showMainViewLabels(mainView());
}

void Control::showMainViewLabels(VideoWidget *view)
{
    // A view that shows no stream (none yet, or lost) has nothing true to
    // show: its codec is unknown and its size is that of its placeholder.
    const bool live = view && view->connected();
    if (auto *codec = qobject_cast<QLabel *>(command("labelCodecName")))
        codec->setText(live ? view->codecName() : QString());
    const QSize image = live ? view->imageSize() : QSize();
    if (auto *size = qobject_cast<QLabel *>(command("labelImageSize")))
        size->setText(image.isValid() ? QStringLiteral("%1X%2").arg(image.width()).arg(image.height()) : QString());
    if (auto *fps = qobject_cast<QLabel *>(command("labelFps")))
        fps->setText(live ? QStringLiteral("%1fps").arg(view->fps(), 0, 'g', 6) : QString());
}

void Control::showBandwidth(double rx, double tx)
{
    if (auto *down = qobject_cast<QLabel *>(command("labelSpeedDown")))
        down->setText(QStringLiteral("%1").arg(rx, 0, 'f', 2));
    if (auto *up = qobject_cast<QLabel *>(command("labelSpeedUp")))
        up->setText(QStringLiteral("%1").arg(tx, 0, 'f', 2));
}

void Control::resetTelemetryLabels()
{
    for (const char *name : {"labelTempEoValue", "labelTempPanValue", "labelSatelliteValue"}) {
        if (auto *label = qobject_cast<QLabel *>(command(name)))
            label->setText(QStringLiteral("-1"));
    }
}

void Control::onViewKlvChanged(VideoWidget *view, bool night)
{
    if (view != mainView())
        return;
    // The view drops its metadata when its stream is lost or replaced: what
    // the box shows is no longer current. A packet that did not decode
    // (no "ST0601") leaves the box as it is.
    if (view->klv().isEmpty()) {
        m_metadata->clear();
        return;
    }
    const QJsonObject st = view->klv().value(QLatin1String("ST0601")).toObject();
    if (st.isEmpty())
        return;
    m_metadata->show(st);

    const QJsonObject vmti = st.value(QLatin1String("VMTI_LOCAL_SET")).toObject();
    if (night && vmti != m_map->nightVmti())
        m_map->setNightVmti(vmti);
    else if (!night && vmti != m_map->dayVmti())
        m_map->setDayVmti(vmti);
}

void Control::onViewMouseMove(VideoWidget *view, QPoint point)
{
    if (point.isNull()) {
        m_map->setMousePos(QGeoCoordinate());
        return;
    }
    m_map->setMousePos(
        m_map->geoAtImagePixel(view->imageSize().width(), view->imageSize().height(), point.x(), point.y()));
}

// The video views, from the device information of the selection.

void Control::updateDeviceVideo(QString type, QJsonArray infos)
{
    if (type.compare(QLatin1String("video"), Qt::CaseInsensitive) != 0)
        return;
    const VideoSourceList sources = VideoSources::collect(infos);
    if (m_mediaPanel)
        m_mediaPanel->setMediaBoardAddress(sources.boardAddress);
    const QStringList urls = sources.urls();
    qDebug() << urls;

    for (int slot : {0, 1})
        delete m_pipSwitch->view(slot);
    m_metadata->clear();
    resetTelemetryLabels();
    m_pipSwitch->clearViews();
    showMainViewLabels(nullptr);

    QWidget *infra = command("toolButtonCamInfra");
    QWidget *pipButton = command("toolButtonPip");
    if (urls.isEmpty()) {
        for (QWidget *button : {infra, pipButton}) {
            if (button)
                button->hide();
        }
        showPlaceholder();
        return;
    }

    for (const char *name : {"toolButtonTacking", "toolButtonFollowMe", "toolButtonDetection"}) {
        if (auto *button = qobject_cast<QAbstractButton *>(command(name)))
            button->setChecked(false);
    }
    QList<VideoWidget *> views;
    for (const QString &url : urls) {
        VideoWidget *view = createVideoView(url);
        if (!view)
            continue;
        view->setObjectName(QStringLiteral("camera%1_RtspServer").arg(views.size()));
        views.append(view);
        if (views.size() == 2)
            break;
    }
    for (QWidget *button : {infra, pipButton}) {
        if (button)
            button->setVisible(views.size() == 2);
    }
    if (views.isEmpty())
        return;
    // The picture-in-picture slot always holds a view: an idle one when the
    // selection has a single camera.
    QWidget *second = views.size() == 2 ? views.at(1) : new VideoWidget(m_pipSwitch);
    m_pipSwitch->setViews(views.at(0), second);
    m_pipSwitch->setPipRatio(30);
    m_layout->reapplyPipLayout();
    showMainViewLabels(mainView());
    ActionManager::instance(QString())->connectPendingSignals();
}

VideoWidget *Control::createVideoView(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme.isEmpty()) {
        qDebug() << "[Video] invalid url:" << url;
        return nullptr;
    }
    static const QStringList schemes {QStringLiteral("rtsp"), QStringLiteral("http"), QStringLiteral("https"),
                                      QStringLiteral("rtp"), QStringLiteral("udp")};
    if (!schemes.contains(scheme)) {
        qWarning() << "[Video] unsupported scheme:" << scheme << url;
        return nullptr;
    }
    auto *view = new VideoWidget(m_pipSwitch);
    view->setCenterCrossVisible(true);
    view->setScalingMode(VideoWidget::KeepAspectRatio);
    const bool night = VideoSources::isNightUrl(url);

    connect(view, &VideoWidget::mouseMove, this, [this, view](QPoint point) { onViewMouseMove(view, point); });
    for (const auto signal : {&VideoWidget::fpsChanged, &VideoWidget::imageSizeChanged, &VideoWidget::codecNameChanged,
                              &VideoWidget::connectedChanged}) {
        connect(view, signal, this, [this, view] {
            if (view == mainView())
                showMainViewLabels(view);
        });
    }
    connect(view, &VideoWidget::scrollEvent, this, [this, view](int delta) {
        if (view != mainView())
            return;
        if (auto *zoom = qobject_cast<ZoomSlider *>(command("zoomSliderVideo")))
            zoom->setValue(delta / 15 + zoom->value());
    });
    connect(view, &VideoWidget::klvChanged, this, [this, view, night] { onViewKlvChanged(view, night); });

    if (QWidget *tracking = command("toolButtonTacking")) {
        view->setProperty("enableClickInteraction", tracking->property("checked"));
        if (auto *button = qobject_cast<QAbstractButton *>(tracking)) {
            connect(button, &QAbstractButton::clicked, view,
                    [view, button] { view->setProperty("enableClickInteraction", button->property("checked")); });
        }
    }
    qDebug() << "Refresh cam for:" << url;
    // The location comes from the payload: it is opened with network
    // protocols only, never as a local file.
    view->setLocationFromDevice(true);
    view->setUrl(url);
    return view;
}

void Control::showPlaceholder()
{
    auto *placeholder = new QLabel(m_pipSwitch);
    placeholder->setObjectName(QStringLiteral("pipPlaceholder"));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(QStringLiteral("background:#000;"));
    placeholder->setScaledContents(true);
    QPixmap picture(QStringLiteral(":/images/no-video.png"));
    placeholder->setPixmap(picture.isNull() ? fallbackNoVideo() : picture);
    // The inset, when the operator keeps it on, shows black rather than the
    // theme's window colour.
    auto *emptyInset = new QLabel;
    emptyInset->setStyleSheet(QStringLiteral("background:#000;"));
    m_pipSwitch->setViews(placeholder, emptyInset);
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

bool Control::filterSettingsPanelEvent(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        setSettingsPanelVisible(false);
        return true;
    }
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
    if (QWidget *popup = QApplication::activePopupWidget(); popup && w && (w == popup || popup->isAncestorOf(w)))
        return false;
    QWidget *panel = m_settingsPanel;
    if (w == panel && !panel->childAt(panel->mapFromGlobal(p))) {
        setSettingsPanelVisible(false);
        return true;
    }
    if (!w || (w != panel && !panel->isAncestorOf(w)))
        setSettingsPanelVisible(false);
    return false;
}

void Control::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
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
        for (OverlayWidget *overlay : findChildren<OverlayWidget *>()) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(overlay, &change);
        }
    }
    QWidget::changeEvent(event);
}
