#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class OverlayWidget;
class PiPSwitchWidget;
class QWidget;
class VideoCapture;
class VideoWidget;

// The capture button of the control page's command overlay and the video
// toggle beside it: in photo mode a click flashes the page and saves its
// picture, in video mode it starts and stops a local recording of the page's
// video views, with the elapsed time beside the button. What a click does
// depends on the two recording options of the settings panel; with neither
// on, the operator is sent to them.
//
// The page hands over the widgets it owns; the overlay's widgets are looked
// up by name at each use, so a rebuilt form is followed.
class CaptureControl : public QObject
{
    Q_OBJECT

public:
    // PAGE is what a photo shows, and parents this object and its dialogs.
    explicit CaptureControl(QWidget *page);

    // Holds "widgetToggleVideo", "pushButtonCapture" and "labelTime".
    void setCommandOverlay(OverlayWidget *overlay);
    // Its two slots, in order, are the views recorded.
    void setVideoSwitch(PiPSwitchWidget *videoSwitch);
    // The widget the flash covers.
    void setFlashParent(QWidget *parent);
    // The settings panel with "checkBoxRecordLocaly", "checkBoxRecordFerrolt"
    // and "menuSetting"; without it the options come from the operator's
    // saved settings.
    void setSettingsPanel(QWidget *panel);
    // Where photos and recordings go: the user's pictures and movies folders
    // unless set otherwise.
    void setPhotoFolder(const QString &folder);
    void setVideoFolder(const QString &folder);

    VideoCapture *videoCapture() const { return m_video; }

public Q_SLOTS:
    void onToggleVideoCheckedChanged(bool videoEnable);
    void onCaptureClicked();

Q_SIGNALS:
    // The page is to show its settings panel.
    void settingsPanelRequested();
    void photoSaved(const QString &path);

private:
    bool recordingOption(const char *boxName, const QString &settingsKey) const;
    QList<VideoWidget *> views() const;
    QWidget *overlayWidget(const char *name) const;
    void takePhoto();
    void startRecording();
    void stopRecording();
    void showRecordingEnded();
    void clearTimeLabel();
    void sendToRecordingOptions(bool video);
    void report(const QString &title, const QString &message);

    QPointer<QWidget> m_page;
    QPointer<OverlayWidget> m_overlay;
    QPointer<PiPSwitchWidget> m_videoSwitch;
    QPointer<QWidget> m_flashParent;
    QPointer<QWidget> m_settingsPanel;
    QString m_photoFolder;
    QString m_videoFolder;
    VideoCapture *m_video = nullptr;
    // A second failure while the operator reads the first is only logged.
    bool m_reportShown = false;
};
