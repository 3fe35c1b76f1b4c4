#pragma once

#include <interfaces/icominterface.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CaptureControl;
class CarouselWidget;
class ControlConfig;
class ControlLayoutKeeper;
class GeoMapWidget;
class MediaQuickPanel;
class MetadataDisplay;
class NetworkMonitor;
class OverlayWidget;
class PiPSwitchWidget;
class StargateDragMenuWidget;
class StargateRingMenu;
class VideoWidget;

// The operator's main page: the payload's video (a main view and a
// picture-in-picture view) under a stack of transparent overlays loaded from
// form files, a resizable map panel, a command ring over the video and one
// over the map, and the settings panel over the overlays.
//
// The page sends no device command itself: its buttons, ring actions,
// joystick and sliders are named objects that the action engine's rules bind,
// and the rules write its five properties. The page follows the device
// manager's announcements (status of the selected interfaces, video streams
// of the selected devices) and keeps its layout per operator.
class Control : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int modeGimbal READ modeGimbal WRITE setModeGimbal NOTIFY modeGimbalChanged)
    Q_PROPERTY(IComInterface::ComStatus deviceStatus READ deviceStatus WRITE setDeviceStatus NOTIFY deviceStatusChanged)
    Q_PROPERTY(bool openStarRingMenu READ openStarRingMenu WRITE setOpenStarRingMenu NOTIFY openStarRingMenuChanged)
    Q_PROPERTY(double selectXStarRingMenu READ selectXStarRingMenu WRITE setSelectXStarRingMenu NOTIFY
                   selectXStarRingMenuChanged)
    Q_PROPERTY(double selectYStarRingMenu READ selectYStarRingMenu WRITE setSelectYStarRingMenu NOTIFY
                   selectYStarRingMenuChanged)

public:
    explicit Control(QWidget *parent = nullptr);
    ~Control() override;

    int modeGimbal() const { return m_modeGimbal; }
    void setModeGimbal(int mode);
    IComInterface::ComStatus deviceStatus() const { return m_deviceStatus; }
    void setDeviceStatus(IComInterface::ComStatus status);
    bool openStarRingMenu() const { return m_openStarRingMenu; }
    void setOpenStarRingMenu(bool open);
    double selectXStarRingMenu() const { return m_selectX; }
    void setSelectXStarRingMenu(double x);
    double selectYStarRingMenu() const { return m_selectY; }
    void setSelectYStarRingMenu(double y);

    void setSettingsPanelVisible(bool visible);

    // The overlay that holds the operator's controls (header, side bar, video
    // column with "toolButtonMedia" and "pushButtonCapture", map panel): the
    // media quick panel and the capture flow are attached to its widgets.
    OverlayWidget *commandOverlay() const { return m_overlayCommand; }
    PiPSwitchWidget *pipSwitch() const { return m_pipSwitch; }
    GeoMapWidget *map() const { return m_map; }
    ControlConfig *settingsPanel() const;
    StargateDragMenuWidget *videoRingOpener() const { return m_videoOpener; }
    StargateDragMenuWidget *mapRingOpener() const { return m_mapOpener; }
    // The view at the switch's main-view index, when it is a video view.
    VideoWidget *mainView() const;
    QList<IComInterface *> selectedInterfaces() const;

Q_SIGNALS:
    void back();
    void modeGimbalChanged();
    void deviceStatusChanged();
    void openStarRingMenuChanged();
    void selectXStarRingMenuChanged();
    void selectYStarRingMenuChanged();

public Q_SLOTS:
    void updateDeviceVideo(QString type, QJsonArray infos);
    void onSelectedInterfacesChanged(QList<IComInterface *> interfaces);
    void selectMainView(bool second);
    void showBandwidth(double rx, double tx);

protected Q_SLOTS:
    virtual void onModeGimbalChanged();
    virtual void onDeviceStatusChanged();
    virtual void onOpenStarRingMenuChanged();
    virtual void onSelectXStarRingMenuChanged();
    virtual void onSelectYStarRingMenuChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void setUpMapPanel();
    void setUpSettingsPanel();
    void setUpRings();
    void setUpMedia();
    void connectOverlayButtons();
    void followDeviceManager();
    bool filterSettingsPanelEvent(QEvent *event);

    QWidget *command(const char *name) const;
    void updateDeviceStatus();
    void resetTelemetryLabels();
    void showMainViewLabels(VideoWidget *view);
    VideoWidget *createVideoView(const QString &url);
    void showPlaceholder();
    void onViewKlvChanged(VideoWidget *view, bool night);
    void onViewMouseMove(VideoWidget *view, QPoint point);

    int m_modeGimbal = 0;
    IComInterface::ComStatus m_deviceStatus = IComInterface::noCom;
    bool m_openStarRingMenu = false;
    double m_selectX = 0.0;
    double m_selectY = 0.0;

    CarouselWidget *m_carousel = nullptr;
    OverlayWidget *m_overlayGeneralSettings = nullptr;
    OverlayWidget *m_overlayCommand = nullptr;
    OverlayWidget *m_overlayPilote = nullptr;
    OverlayWidget *m_overlaySystemInfo = nullptr;
    OverlayWidget *m_overlayUserInfo = nullptr;
    OverlayWidget *m_overlayLrf = nullptr;
    PiPSwitchWidget *m_pipSwitch = nullptr;
    // The streams the views were made for.
    QStringList m_viewUrls;

    GeoMapWidget *m_map = nullptr;
    NetworkMonitor *m_networkMonitor = nullptr;
    QPointer<ControlConfig> m_settingsPanel;
    StargateRingMenu *m_videoRing = nullptr;
    StargateRingMenu *m_mapRing = nullptr;
    StargateDragMenuWidget *m_videoOpener = nullptr;
    StargateDragMenuWidget *m_mapOpener = nullptr;
    ControlLayoutKeeper *m_layout = nullptr;
    MediaQuickPanel *m_mediaPanel = nullptr;
    CaptureControl *m_capture = nullptr;
    std::unique_ptr<MetadataDisplay> m_metadata;

    QList<QPointer<IComInterface>> m_selected;
    QPointer<QObject> m_selectionContext;
};
