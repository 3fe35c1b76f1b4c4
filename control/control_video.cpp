#include "control.h"

#include "controlconstants.h"
#include "layout/controllayoutkeeper.h"
#include "media/mediaquickpanel.h"
#include "metadatadisplay.h"
#include "overlay/overlaywidget.h"
#include "sources/videosources.h"

#include <automation/actionmanager.h>
#include <map/widget/geomapwidget.h>
#include <video/bandwidth/networkmonitor.h>
#include <video/view/videowidget.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ZoomSlider/zoomslider.h>

#include <QAbstractButton>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QTimer>

// The page's video views: the sources a device names, the main view and its
// inset, their labels and telemetry, and the placeholder without a camera.

namespace {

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
    // The selection is told again whenever the payload's record changes
    // (heard again after a silence, its link state, facts beside its
    // streams): views of the same streams keep playing, with their metadata
    // and what the operator started on them.
    if (!urls.isEmpty() && urls == m_viewUrls)
        return;
    m_viewUrls = urls;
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
            // Followed however the button changes: the profiles check it
            // (a target picked from the metadata) and uncheck it (a tracker
            // refused while the view shows no stream).
            connect(button, &QAbstractButton::toggled, view,
                    [view](bool checked) { view->setProperty("enableClickInteraction", checked); });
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
    QPixmap picture(QLatin1String(ControlConstants::noVideoPicture));
    placeholder->setPixmap(picture.isNull() ? fallbackNoVideo() : picture);
    // The inset, when the operator keeps it on, shows black rather than the
    // theme's window colour.
    auto *emptyInset = new QLabel;
    emptyInset->setStyleSheet(QStringLiteral("background:#000;"));
    m_pipSwitch->setViews(placeholder, emptyInset);
}
