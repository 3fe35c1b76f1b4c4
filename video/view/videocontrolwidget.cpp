/*
 * A playback bar for a video view, with a pause or play button, a position slider, a delay label
 * and a close button. The view's signals drive the display: onTimelineChanged stores the times and
 * moves the slider, onStateChanged sets the button and shows or hides the bar. User actions go the
 * other way, as calls on the view. The slider handlers work from the times last stored, and a drag
 * suspends slider updates until release.
 */
#include "videocontrolwidget.h"

#include "videowidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace {
// DecoderThread::Paused
constexpr int pausedState = 2;
} // namespace

VideoControlWidget::VideoControlWidget(QWidget *parent)
    : QWidget(parent)
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_playPause(new QToolButton(this))
    , m_close(new QToolButton(this))
    , m_label(new QLabel(this))
{
    hide();

    m_playPause->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_playPause->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    m_playPause->setText(QStringLiteral("Pause"));

    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setToolTip(QStringLiteral("Fermer et revenir au direct"));

    // The slider counts thousandths of the span from head to tail, not milliseconds, so its range
    // need not follow the timeline.
    m_slider->setRange(0, 1000);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(10);

    m_label->setText(QStringLiteral("Live"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    layout->addWidget(m_playPause);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_label);
    layout->addWidget(m_close);

    connect(m_playPause, &QToolButton::clicked, this, &VideoControlWidget::onPlayPause);
    connect(m_close, &QToolButton::clicked, this, &VideoControlWidget::onClose);
    // Seeking waits for the release, so a drag leads to one jump instead of one for each step.
    connect(m_slider, &QSlider::sliderReleased, this, &VideoControlWidget::onSliderReleased);
    connect(m_slider, &QSlider::sliderPressed, this, &VideoControlWidget::onSliderPressed);

    m_slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal {  height: 6px;  background: #444;  border-radius: 3px;}"
        "QSlider::handle:horizontal {  background: #ffd000;  width: 14px;  margin: -5px 0;  border-radius: 7px;}"
        "QSlider::sub-page:horizontal {  background: #ffd000;  border-radius: 3px;}"
        "QSlider::add-page:horizontal {  background: #7a001a;  border-radius: 3px;}"));
    m_label->setStyleSheet(QStringLiteral("color: #cfa800; font-weight: bold;"));
}

void VideoControlWidget::setVideoWidget(VideoWidget *view)
{
    // Returning early for the same view avoids connecting twice, which would run each handler
    // twice per signal. A null view just detaches the bar.
    if (m_view == view)
        return;
    if (m_view)
        m_view->disconnect(this);
    m_view = view;
    if (m_view) {
        connect(m_view, &VideoWidget::timelineChanged, this, &VideoControlWidget::onTimelineChanged);
        connect(m_view, &VideoWidget::stateChanged, this, &VideoControlWidget::onStateChanged);
    }
}

VideoWidget *VideoControlWidget::videoWidget() const
{
    return m_view;
}

void VideoControlWidget::onTimelineChanged(qlonglong headMs, qlonglong posMs, qlonglong tailMs, qlonglong durationMs,
                                           bool isLive)
{
    m_headMs = headMs;
    m_posMs = posMs;
    m_tailMs = tailMs;
    m_durationMs = durationMs;
    m_isLive = isLive;
    // A view without a decoder reads live.
    m_seekable = m_view && !m_view->live() && durationMs >= 0;

    // While the user holds the handle, updates must not pull it away. A negative time counts as
    // unknown and parks the slider at the end.
    if (!m_dragging) {
        if (headMs < 0 || tailMs < 0 || posMs < 0) {
            m_slider->setValue(m_slider->maximum());
        } else {
            // With head 10000, tail 20000 and position 15000 the fraction is 0.5 and the slider
            // goes to 500. The minimum span of 1 avoids a division by zero when head and tail
            // coincide.
            const double fraction = qBound(0.0, double(posMs - headMs) / double(qMax<qint64>(tailMs - headMs, 1)), 1.0);
            m_slider->setValue(int(m_slider->maximum() * fraction));
        }
    }

    if (isLive)
        m_label->setText(QStringLiteral("Live"));
    else if (tailMs >= 0 && posMs >= 0)
        m_label->setText(QStringLiteral("Delay %1s").arg((tailMs - posMs) / 1000));
}

void VideoControlWidget::onStateChanged(int state)
{
    if (state == pausedState) {
        m_playPause->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        m_playPause->setText(QStringLiteral("Play"));
        show();
        // Once paused, the bar stays up through later state changes, so resuming does not hide it;
        // onClose clears this.
        m_keepVisible = true;
    } else {
        m_playPause->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        m_playPause->setText(QStringLiteral("Pause"));
        if (!m_keepVisible)
            hide();
    }
}

void VideoControlWidget::onPlayPause()
{
    if (!m_view)
        return;
    // The button text doubles as the play state: onStateChanged writes it and this test reads it,
    // so changing one wording means changing the other.
    if (m_playPause->text().startsWith(QLatin1String("Pause"), Qt::CaseInsensitive))
        m_view->pause();
    else
        m_view->play();
}

void VideoControlWidget::onClose()
{
    if (m_view)
        m_view->goLive();
    // Cleared after goLive, so that the next state change other than paused leaves the bar hidden.
    m_keepVisible = false;
    hide();
    Q_EMIT closed();
}

void VideoControlWidget::onSliderPressed()
{
    m_dragging = true;
}

void VideoControlWidget::onSliderReleased()
{
    if (m_view && m_headMs >= 0 && m_tailMs >= 0) {
        // Reverses the mapping in onTimelineChanged: value 250 with head 10000 and tail 20000
        // gives an offset of 2500, hence a seek to 12500.
        const double offset = double(qMax<qint64>(m_tailMs - m_headMs, 1))
                              * (double(m_slider->value()) / double(m_slider->maximum()));
        const qint64 wholeOffset = qint64(std::trunc(offset));
        if (m_seekable) {
            m_view->seekMs(m_headMs + wholeOffset);
            m_view->play();
        } else {
            // A view that cannot seek is switched to timeshift and addressed by its distance
            // behind the tail: the same example gives a delay of 7500.
            m_view->setTimeshift(true);
            const qint64 delay = m_tailMs - (m_headMs + wholeOffset);
            m_view->playFromDelay(delay < 1 ? 0 : delay);
        }
    }
    // Cleared last, so a timeline signal emitted during the calls above does not move the handle.
    m_dragging = false;
}
