/*
 * Turns a press of the capture button into a photo, the start or stop of a local recording, or a
 * trip to the recording options when none is enabled. The video toggle picks the mode and the two
 * record options pick the target. VideoCapture does the recording and reports back through signals
 * for the elapsed time, failures and the end of recording, which update the time label and the
 * button. Widgets are looked up by name at each use, so the overlay and panel have to be set
 * before their controls can respond.
 */
#include "capturecontrol.h"

#include "photocapture.h"
#include "videocapture.h"

#include <control/controlconfig.h>
#include <control/controlconstants.h>
#include <control/controlprompts.h>
#include <control/overlay/overlaywidget.h>
#include <support/sharedicons.h>
#include <video/view/videowidget.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QToolButton>

#include <pipswitchwidget.h>
#include <qtoggle.h>

Q_LOGGING_CATEGORY(lcCapture, "control.capture")

namespace {

// Created on first use, since icons need the running application, and then shared by later calls.
const QIcon &readyIcon()
{
    static const QIcon icon(SharedIcons::path(QLatin1String("point.png")));
    return icon;
}

const QIcon &recordingIcon()
{
    static const QIcon icon(SharedIcons::path(QLatin1String("carre.png")));
    return icon;
}

const QIcon &photoIcon()
{
    static const QIcon icon(SharedIcons::path(QLatin1String("point_blanc.png")));
    return icon;
}

} // namespace

CaptureControl::CaptureControl(QWidget *page)
    : QObject(page)
    , m_page(page)
    , m_photoFolder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
    , m_videoFolder(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation))
    , m_video(new VideoCapture(this))
{
    // The label is looked up at each tick, so a replaced or missing overlay does no harm.
    connect(m_video, &VideoCapture::elapsedChanged, this, [this](const QString &text) {
        if (auto *label = qobject_cast<QLabel *>(overlayWidget("labelTime")))
            label->setText(text);
    });
    connect(m_video, &VideoCapture::recordingFailed, this,
            [this](const QString &message) { report(QCoreApplication::translate("Control", "Recording"), message); });
    connect(m_video, &VideoCapture::recordingEnded, this, &CaptureControl::showRecordingEnded);
}

void CaptureControl::setCommandOverlay(OverlayWidget *overlay)
{
    m_overlay = overlay;
}

void CaptureControl::setVideoSwitch(PiPSwitchWidget *videoSwitch)
{
    m_videoSwitch = videoSwitch;
}

void CaptureControl::setFlashParent(QWidget *parent)
{
    m_flashParent = parent;
}

void CaptureControl::setSettingsPanel(QWidget *panel)
{
    m_settingsPanel = panel;
}

void CaptureControl::setPhotoFolder(const QString &folder)
{
    m_photoFolder = folder;
}

void CaptureControl::setVideoFolder(const QString &folder)
{
    m_videoFolder = folder;
}

QWidget *CaptureControl::overlayWidget(const char *name) const
{
    return m_overlay ? m_overlay->findChildWidget(QLatin1String(name)) : nullptr;
}

// The check box wins because it shows the operator's present choice. The stored value is read only
// when the panel or the box is missing, and without a logged-in operator the option counts as off.
bool CaptureControl::recordingOption(const char *boxName, const QString &settingsKey) const
{
    if (m_settingsPanel) {
        if (const auto *box = m_settingsPanel->findChild<QCheckBox *>(QLatin1String(boxName)))
            return box->isChecked();
    }
    const QString group = ControlConfig::operatorGroup(QLatin1String(ControlConstants::pageSettingsGroup));
    if (group.isEmpty())
        return false;
    return QSettings().value(group + QLatin1Char('/') + settingsKey, false).toBool();
}

QList<VideoWidget *> CaptureControl::views() const
{
    // The picture-in-picture slot holds an idle view, with no location, when
    // the payload has a single camera: there is nothing in it to record.
    QList<VideoWidget *> found;
    for (int slot = 0; m_videoSwitch && slot < 2; ++slot) {
        if (auto *view = qobject_cast<VideoWidget *>(m_videoSwitch->view(slot)); view && !view->url().isEmpty())
            found << view;
    }
    return found;
}

// Sets the button up for the chosen mode: a plain push button for photos, a two-state one for
// video.
void CaptureControl::onToggleVideoCheckedChanged(bool videoEnable)
{
    auto *button = qobject_cast<QAbstractButton *>(overlayWidget("pushButtonCapture"));
    if (!button)
        return;
    button->setIcon(videoEnable ? readyIcon() : photoIcon());
    // This comes before setChecked, which has no effect on a button that is not checkable.
    button->setCheckable(videoEnable);
    if (!videoEnable)
        return;
    // A recording outlives a switch to photo mode; back in video mode the
    // button shows it again.
    const bool recording = m_video->isRecording();
    button->setIcon(recording ? recordingIcon() : readyIcon());
    button->setChecked(recording);
}

void CaptureControl::onCaptureClicked()
{
    const auto *toggle = qobject_cast<QToggle *>(overlayWidget("widgetToggleVideo"));
    // Without the toggle the page counts as being in photo mode.
    const bool video = toggle && toggle->isChecked();
    const bool local = recordingOption("checkBoxRecordLocaly", QLatin1String(ControlConstants::recordLocalKey));
    const bool ferrolt = recordingOption("checkBoxRecordFerrolt", QLatin1String(ControlConstants::recordOnboardKey));
    // This also covers a press meant to stop a recording after both options were switched off:
    // sendToRecordingOptions stops it.
    if (!local && !ferrolt) {
        sendToRecordingOptions(video);
        return;
    }
    if (!video) {
        // Nothing is taken on the onboard computer: a photo is local only.
        if (local)
            takePhoto();
        return;
    }
    auto *button = qobject_cast<QAbstractButton *>(overlayWidget("pushButtonCapture"));
    // The click has already toggled the button.
    const bool checked = button && button->isChecked();
    if (button)
        button->setIcon(checked ? recordingIcon() : readyIcon());
    if (checked && local) {
        startRecording();
    } else if (checked) {
        // Onboard recording alone starts nothing here, so the local clock and its label are
        // cleared and only the button shows the state.
        m_video->stopClock();
        clearTimeLabel();
    } else {
        stopRecording();
    }
}

void CaptureControl::takePhoto()
{
    QString error;
    const QString path = PhotoCapture::take(m_page, m_flashParent, m_photoFolder, &error);
    // An empty path is the sign of failure; the error text is then shown instead of emitting
    // photoSaved.
    if (path.isEmpty())
        report(QCoreApplication::translate("Control", "Photo"), error);
    else
        Q_EMIT photoSaved(path);
}

void CaptureControl::startRecording()
{
    const QList<VideoWidget *> recorded = views();
    // Preset for the case without views, where start is not called and could not give a reason.
    QString error = QCoreApplication::translate(
        "Control", "There is no video to record. Start the recording again once a camera shows a picture.");
    const QStringList started = recorded.isEmpty() ? QStringList() : m_video->start(recorded, m_videoFolder, &error);
    if (!started.isEmpty()) {
        if (auto *label = qobject_cast<QLabel *>(overlayWidget("labelTime"))) {
            label->setText(VideoCapture::elapsedText(0));
            label->show();
        }
    }
    // Both tests are needed: with no views the counts match at 0 and 0, yet nothing records. With
    // one of two views started, the error is reported but the recording goes on and the button
    // stays checked.
    if (started.size() == recorded.size() && !started.isEmpty())
        return;
    report(QCoreApplication::translate("Control", "Recording"), error);
    // Nothing records: the button must not claim a recording.
    if (started.isEmpty())
        showRecordingEnded();
}

void CaptureControl::stopRecording()
{
    m_video->stop();
    clearTimeLabel();
}

void CaptureControl::showRecordingEnded()
{
    // Every view stopped on its own (lost stream, full disk): the button
    // tells the operator that nothing records any more.
    m_video->stopClock();
    clearTimeLabel();
    // In photo mode the button is not checkable and keeps its photo icon; only the clock and the
    // label are reset then.
    if (auto *button = qobject_cast<QAbstractButton *>(overlayWidget("pushButtonCapture"));
        button && button->isCheckable()) {
        button->setChecked(false);
        button->setIcon(readyIcon());
    }
}

void CaptureControl::clearTimeLabel()
{
    if (auto *label = qobject_cast<QLabel *>(overlayWidget("labelTime"))) {
        label->clear();
        label->hide();
    }
}

void CaptureControl::sendToRecordingOptions(bool video)
{
    if (video) {
        if (auto *button = qobject_cast<QAbstractButton *>(overlayWidget("pushButtonCapture"))) {
            // Undoes the toggle made by the click itself. setChecked does not emit clicked, so
            // onCaptureClicked is not entered again.
            button->setChecked(false);
            button->setIcon(readyIcon());
        }
        stopRecording();
    }
    // Emitted before the menu click and the focus change, so a directly connected slot can bring
    // the panel up first.
    Q_EMIT settingsPanelRequested();
    if (m_settingsPanel) {
        if (auto *menu = m_settingsPanel->findChild<QToolButton *>(QStringLiteral("menuSetting")))
            menu->click();
        if (auto *box = m_settingsPanel->findChild<QCheckBox *>(QStringLiteral("checkBoxRecordLocaly")))
            box->setFocus(Qt::OtherFocusReason);
    }
    ControlPrompts::open(ControlPrompts::warning(
        m_page, QCoreApplication::translate("Control", "Recording"),
        QCoreApplication::translate("Control",
                                    "No recording mode is enabled.\nEnable Local or Ferrolt recording in Settings.")));
}

// Each message is logged, but one prompt at most is open: two views failing together give two log
// lines and one prompt.
void CaptureControl::report(const QString &title, const QString &message)
{
    qCWarning(lcCapture).noquote() << "[Control]" << message;
    if (m_reportShown)
        return;
    // Set before the prompt opens, so a failure that arrives while it is up is only logged.
    m_reportShown = true;
    // The answer may come after this object is gone; the guarded pointer is then null and the
    // reply is ignored.
    QPointer<CaptureControl> self(this);
    ControlPrompts::open(ControlPrompts::warning(m_page, title, message), [self](const ControlPrompts::Reply &) {
        if (self)
            self->m_reportShown = false;
    });
}
