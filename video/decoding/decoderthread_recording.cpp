#include "decoderthread.h"

#include <video/recording/hardrecording.h>

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

// The recordings the decoder feeds: the operator's and the timeshift file,
// made by one recorder that copies the input's packets.

bool DecoderThread::startRecording(const QString &path)
{
    QMutexLocker lock(&m_inputMutex);
    if (!m_formatContext) {
        qWarning("[DecoderThread] cannot start recording: input not ready");
        return false;
    }
    if (m_recorder->isRecording()) {
        qWarning("[DecoderThread] recording already in progress");
        return false;
    }
    if (!startRecorder(path, RecordingKind::Operator)) {
        qWarning("[DecoderThread] HardRecording::startRecording() failed");
        return false;
    }
    m_recordingActive = true;
    return true;
}

bool DecoderThread::startRecorder(const QString &path, RecordingKind kind)
{
    if (m_recorder->isRecording())
        return false;
    // The recording that ended may still be sending its last signals, which
    // read the kind: it changes only once they are out.
    m_recorder->wait();
    m_recordingKind = kind;
    m_recorder->setMaxFileBytes(kind == RecordingKind::Timeshift ? m_timeshiftFileMaxBytes.load() : 0);
    return m_recorder->startRecording(path, m_formatContext);
}

void DecoderThread::onRecorderFailed(const QString &message)
{
    if (m_recordingKind == RecordingKind::Operator) {
        Q_EMIT recordingFailed(message);
        return;
    }
    // A timeshift file that cannot be written (full disk) gives its space
    // back; the next open of the input tries again.
    QFile::remove(m_timeshiftFile.path());
    qWarning().noquote() << "[DecoderThread] timeshift file removed:" << message;
}

void DecoderThread::onRecorderStopped()
{
    if (m_recordingKind == RecordingKind::Operator)
        Q_EMIT recordingStopped();
}

void DecoderThread::stopRecording()
{
    m_recorder->requestStop();
    m_recorder->wait();
    m_recordingActive = false;
}
