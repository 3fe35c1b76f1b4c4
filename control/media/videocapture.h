#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTimer;
class VideoWidget;

// The operator's local recording of the page's video views: one MPEG-TS file
// per view, "video_" with the view's name and the time stamp, written by each
// view's own recorder, and the elapsed time while it runs.
class VideoCapture : public QObject
{
    Q_OBJECT

public:
    explicit VideoCapture(QObject *parent = nullptr);

    // Starts a recording of each view into FOLDER (created first) and, when
    // at least one view took it, the elapsed time from 0; returns the paths
    // of the recordings the views took. ERROR says why a view records
    // nothing: the folder cannot be made, or the view has no stream yet.
    QStringList start(const QList<VideoWidget *> &views, const QString &folder, QString *error = nullptr);
    // Stops the recording of each view that still records, each waiting
    // until its file is written, and the elapsed time.
    void stop();
    // Stops counting without touching the views.
    void stopClock();

    // A local recording is under way: the clock runs.
    bool isRecording() const;

    // "mm:ss", minutes not capped.
    static QString elapsedText(qint64 ms);

Q_SIGNALS:
    void elapsedChanged(const QString &text);
    // A view's recording failed (disk full, file refused); MESSAGE says why
    // in the operator's words.
    void recordingFailed(const QString &message);
    // Every view recording since start() has stopped without being asked,
    // or was deleted.
    void recordingEnded();

private Q_SLOTS:
    void onViewStopped();
    void forget(QObject *view);

private:
    QTimer *m_timer = nullptr;
    QElapsedTimer m_elapsed;
    QList<QPointer<VideoWidget>> m_recording;
};
