/*
 * Gives each view its own file and keeps guarded pointers to the views that accepted, while a
 * timer reports the elapsed time. A view that stops or is destroyed goes through forget(), which
 * announces the end when the last one leaves with the clock still running. stop() empties the list
 * before it asks the views, so the stops it causes are not announced.
 */
#include "videocapture.h"

#include "capturefiles.h"

#include <video/view/videowidget.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <utility>

VideoCapture::VideoCapture(QObject *parent)
    : QObject(parent)
{
}

QStringList VideoCapture::start(const QList<VideoWidget *> &views, const QString &folder, QString *error)
{
    QStringList paths;
    m_recording.clear();
    for (VideoWidget *view : views) {
        const QString stem =
            QStringLiteral("video_%1_%2").arg(view->objectName(), CaptureFiles::stamp(QDateTime::currentDateTime()));
        const QString path = CaptureFiles::freePath(folder, stem, QStringLiteral(".ts"), error);
        // Without a path the loop ends, but views already started keep recording and are returned.
        if (path.isEmpty())
            break;
        // Connected before the start, so a signal sent during that call is heard. Unique, because
        // the same view may be started again and would otherwise report twice.
        connect(view, &VideoWidget::recordingFailed, this, &VideoCapture::recordingFailed, Qt::UniqueConnection);
        connect(view, &VideoWidget::recordingStopped, this, &VideoCapture::onViewStopped, Qt::UniqueConnection);
        if (!view->startRecording(path)) {
            if (error)
                *error = QCoreApplication::translate(
                             "Control",
                             "The video %1 shows no picture yet, so it is not recorded. "
                             "Check that the camera is streaming, then start the recording again.")
                             .arg(view->objectName());
            continue;
        }
        // A view deleted while it records (the views are rebuilt when the
        // device's streams change) says nothing more: it is forgotten here.
        connect(view, &QObject::destroyed, this, &VideoCapture::forget, Qt::UniqueConnection);
        m_recording.append(view);
        paths << path;
    }
    // The clock runs only for a recording that is under way.
    if (paths.isEmpty())
        return paths;
    // Made once and reused: a later start() only restarts the count from 0.
    m_elapsed.restart();
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(100);
        connect(m_timer, &QTimer::timeout, this, [this] { Q_EMIT elapsedChanged(elapsedText(m_elapsed.elapsed())); });
    }
    m_timer->start();
    return paths;
}

void VideoCapture::stop()
{
    // Forgotten first: the stops asked for here are no unexpected end.
    const QList<QPointer<VideoWidget>> recording = std::exchange(m_recording, {});
    for (const QPointer<VideoWidget> &view : recording) {
        if (view)
            view->stopRecording();
    }
    stopClock();
}

void VideoCapture::stopClock()
{
    if (m_timer)
        m_timer->stop();
}

bool VideoCapture::isRecording() const
{
    return m_timer && m_timer->isActive();
}

QString VideoCapture::elapsedText(qint64 ms)
{
    // 3,725,000 ms gives 62 minutes and 3725 - 3720 = 5 seconds, shown as "62:05".
    const qint64 minutes = ms / 60000;
    const qint64 seconds = ms / 1000 - 60 * minutes;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

void VideoCapture::onViewStopped()
{
    forget(sender());
}

void VideoCapture::forget(QObject *view)
{
    const qsizetype before = m_recording.size();
    // Qt clears guarded pointers before it emits destroyed(), so a deleted view is found by its
    // null entry, not by its address.
    m_recording.removeIf([view](const QPointer<VideoWidget> &known) { return !known || known == view; });
    // A late stop on an empty list stays silent. The clock keeps running after the signal until
    // stop() or stopClock().
    if (before > 0 && m_recording.isEmpty() && isRecording())
        Q_EMIT recordingEnded();
}
