#include "videocapture.h"

#include "capturefiles.h"

#include <video/videowidget.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

VideoCapture::VideoCapture(QObject *parent)
    : QObject(parent)
{
}

QStringList VideoCapture::start(const QList<VideoWidget *> &views, const QString &folder, QString *error)
{
    QStringList paths;
    m_elapsed.restart();
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(100);
        connect(m_timer, &QTimer::timeout, this, [this] { Q_EMIT elapsedChanged(elapsedText(m_elapsed.elapsed())); });
    }
    m_timer->start();
    m_recording.clear();
    for (VideoWidget *view : views) {
        const QString stem =
            QStringLiteral("video_%1_%2").arg(view->objectName(), CaptureFiles::stamp(QDateTime::currentDateTime()));
        const QString path = CaptureFiles::freePath(folder, stem, QStringLiteral(".ts"), error);
        if (path.isEmpty())
            break;
        connect(view, &VideoWidget::recordingFailed, this, &VideoCapture::recordingFailed, Qt::UniqueConnection);
        connect(view, &VideoWidget::recordingStopped, this, &VideoCapture::onViewStopped, Qt::UniqueConnection);
        if (!view->startRecording(path)) {
            if (error)
                *error = QCoreApplication::translate("Control", "The video %1 has no picture yet: it is not recorded.")
                             .arg(view->objectName());
            continue;
        }
        m_recording.append(view);
        paths << path;
    }
    return paths;
}

void VideoCapture::stop(const QList<VideoWidget *> &views)
{
    // Forgotten first: the stops asked for here are no unexpected end.
    m_recording.clear();
    for (VideoWidget *view : views)
        view->stopRecording();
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
    const qint64 minutes = ms / 60000;
    const qint64 seconds = ms / 1000 - 60 * minutes;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

void VideoCapture::onViewStopped()
{
    const auto *view = qobject_cast<VideoWidget *>(sender());
    const qsizetype before = m_recording.size();
    m_recording.removeIf([view](const QPointer<VideoWidget> &known) { return !known || known == view; });
    if (before > 0 && m_recording.isEmpty() && isRecording())
        Q_EMIT recordingEnded();
}
