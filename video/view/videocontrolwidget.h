#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;
class VideoWidget;

// A small transport bar for one video view's timeshift: play/pause, a
// timeline slider over the decoder's frame buffer, a label reading "Live" or
// the current delay, and a button that closes the bar and returns to live.
// It shows itself when playback pauses.
class VideoControlWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VideoControlWidget(QWidget *parent = nullptr);

    // The view the bar drives; its timelineChanged and stateChanged are
    // connected to the bar (and those of a previous view disconnected).
    void setVideoWidget(VideoWidget *view);
    VideoWidget *videoWidget() const;

Q_SIGNALS:
    void closed();

public Q_SLOTS:
    void onPlayPause();
    void onClose();
    void onTimelineChanged(qlonglong headMs, qlonglong posMs, qlonglong tailMs, qlonglong durationMs, bool isLive);
    void onStateChanged(int state);
    void onSliderReleased();
    void onSliderPressed();

private:
    QPointer<VideoWidget> m_view;
    QSlider *m_slider = nullptr;
    QToolButton *m_playPause = nullptr;
    QToolButton *m_close = nullptr;
    QLabel *m_label = nullptr;
    bool m_dragging = false;
    bool m_keepVisible = false;
    qint64 m_headMs = -1;
    qint64 m_posMs = -1;
    qint64 m_tailMs = -1;
    qint64 m_durationMs = -1;
    bool m_isLive = true;
    bool m_seekable = false;
};
