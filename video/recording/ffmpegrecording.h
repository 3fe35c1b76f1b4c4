#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcFfmpegRecording)

// Records by running the ffmpeg command-line program as a child process and
// following what it prints: progress lines become a recording time, other
// lines error, warning or debug log entries. Stops it gracefully with "q" on
// its standard input before killing it. Arguments go to the program as a
// list, never through a shell.
class FfmpegRecording : public QObject
{
    Q_OBJECT

public:
    explicit FfmpegRecording(QObject *parent = nullptr);
    ~FfmpegRecording() override;

    QString program() const;
    void setProgram(const QString &program);
    int pollIntervalMs() const;
    void setPollIntervalMs(int ms);
    void setGracefulStopMs(int ms);
    QString lastError() const;
    bool isRecording() const;

    // Starts ffmpeg reading `input` (after `inputOptions`, e.g. "-re") and
    // writing `outputPath` with `outputOptions` (stream copy by default); the
    // container follows the file's extension and an existing file is
    // replaced. False when a recording is still running.
    bool startRecording(const QString &input, const QString &outputPath, const QStringList &inputOptions = {},
                        const QStringList &outputOptions = {QStringLiteral("-c"), QStringLiteral("copy")});
    void stopRecording(bool force);

    void handleLine(const QString &line, bool fromStderr);

Q_SIGNALS:
    void recordingStarted();
    void recordingStopped(int exitCode, QProcess::ExitStatus status);
    void recordingError(QString message);
    void recordingTimeChanged(double seconds);
    void stderrLine(QString line);
    void stdoutLine(QString line);

public Q_SLOTS:
    void onReadyRead();
    void onErrorOccurred(QProcess::ProcessError err);
    void onFinished(int exitCode, QProcess::ExitStatus status);

private:
    struct LineBuffer
    {
        QString text;
        // The last piece ended on a carriage return: a line feed that opens
        // the next piece belongs to that line.
        bool afterCarriageReturn = false;
    };
    void drain(LineBuffer &buffer, const QByteArray &bytes, bool fromStderr);

    QString m_program = QStringLiteral("ffmpeg");
    int m_pollIntervalMs = 80;
    int m_gracefulStopMs = 1500;
    QProcess *m_process = nullptr;
    LineBuffer m_stderrBuffer;
    LineBuffer m_stdoutBuffer;
    QString m_lastError;
    QTimer m_pollTimer;
    bool m_stopRequested = false;
};
