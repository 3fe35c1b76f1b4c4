/*
 * Runs the ffmpeg program as a child process and turns what it prints into signals. Once the
 * process has started, a timer drains both output channels; the text is cut into lines, stripped
 * of user info, emitted, then searched for a recording time and for error words. When the process
 * ends, a last drain comes before the stop signal. Stopping blocks the calling thread, and the
 * flag it sets tells the error handler that a kill was asked for.
 */
#include "ffmpegrecording.h"

#include <support/urlredaction.h>

#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>

#include <cmath>

Q_LOGGING_CATEGORY(lcFfmpegRecording, "talvek.rec.ffmpeg", QtDebugMsg)

namespace {
constexpr int killWaitMs = 30000;
}

FfmpegRecording::FfmpegRecording(QObject *parent)
    : QObject(parent)
{
    m_pollTimer.setInterval(m_pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &FfmpegRecording::onReadyRead);
}

FfmpegRecording::~FfmpegRecording()
{
    // Kill while the signals are still connected: waitForFinished() delivers the last output and
    // recordingStopped() from here, and only then is the process detached.
    stopRecording(true);
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
}

QString FfmpegRecording::program() const
{
    return m_program;
}

void FfmpegRecording::setProgram(const QString &program)
{
    m_program = program;
}

int FfmpegRecording::pollIntervalMs() const
{
    return m_pollIntervalMs;
}

void FfmpegRecording::setPollIntervalMs(int ms)
{
    m_pollIntervalMs = ms;
    // A QTimer at 0 ms would fire on every pass of the event loop, so zero and negative values run
    // at 80 ms.
    m_pollTimer.setInterval(ms > 0 ? ms : 80);
}

void FfmpegRecording::setGracefulStopMs(int ms)
{
    m_gracefulStopMs = ms;
}

QString FfmpegRecording::lastError() const
{
    return m_lastError;
}

bool FfmpegRecording::isRecording() const
{
    // A process that is still starting counts as recording too, so a second start is refused from
    // the first moment.
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool FfmpegRecording::startRecording(const QString &input, const QString &outputPath, const QStringList &inputOptions,
                                     const QStringList &outputOptions)
{
    if (isRecording())
        return false;
    // A finished process is kept until the next start. It is disconnected first so that nothing it
    // still has to say reaches the new recording.
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
    }
    m_stopRequested = false;
    m_stderrBuffer = {};
    m_stdoutBuffer = {};
    m_lastError.clear();

    // An absolute path never starts with "-", so ffmpeg cannot take the
    // output for an option.
    const QString output = QFileInfo(outputPath).absoluteFilePath();
    QStringList arguments {QStringLiteral("-hide_banner"), QStringLiteral("-y")};
    // ffmpeg applies options to the next file named, so the order matters: "-re -i in -c copy out"
    // reads at native speed and copies the streams.
    arguments << inputOptions << QStringLiteral("-i") << input << outputOptions << output;

    m_process = new QProcess(this);
    // Connect before start(), so that neither a start nor a failure to start can be missed.
    connect(m_process, &QProcess::errorOccurred, this, &FfmpegRecording::onErrorOccurred);
    connect(m_process, &QProcess::finished, this, &FfmpegRecording::onFinished);
    connect(m_process, &QProcess::started, this, [this] {
        m_pollTimer.start();
        Q_EMIT recordingStarted();
    });
    qCInfo(lcFfmpegRecording).noquote() << "[FfmpegRecording] start:" << m_program
                                        << UrlRedaction::withoutUserInfo(arguments.join(QLatin1Char(' ')));
    m_process->start(m_program, arguments);
    // True only means that the launch was tried; a program that cannot be run is reported through
    // recordingError().
    return true;
}

void FfmpegRecording::onReadyRead()
{
    if (!m_process)
        return;
    drain(m_stderrBuffer, m_process->readAllStandardError(), true);
    drain(m_stdoutBuffer, m_process->readAllStandardOutput(), false);
}

void FfmpegRecording::drain(LineBuffer &buffer, const QByteArray &bytes, bool fromStderr)
{
    buffer.text += QString::fromLocal8Bit(bytes);
    // ffmpeg ends its progress line with a carriage return alone and
    // rewrites it in place: a carriage return ends a line as a line feed does,
    // and CR LF is one end of line.
    qsizetype start = 0;
    // The flag survives an empty poll, since the line feed may come later. With "a\r" in one poll
    // and "\nb\n" in the next, start becomes 1 and the lines are "a" and "b", with no empty line
    // between them.
    if (buffer.afterCarriageReturn && !buffer.text.isEmpty()) {
        if (buffer.text.startsWith(QLatin1Char('\n')))
            start = 1;
        buffer.afterCarriageReturn = false;
    }
    for (;;) {
        qsizetype end = start;
        while (end < buffer.text.size() && buffer.text.at(end) != QLatin1Char('\n')
               && buffer.text.at(end) != QLatin1Char('\r'))
            ++end;
        if (end >= buffer.text.size())
            break;
        // ffmpeg quotes its input and output locations: their user and
        // password go no further than the process.
        const QString line = UrlRedaction::withoutUserInfo(buffer.text.mid(start, end - start));
        if (buffer.text.at(end) == QLatin1Char('\r')) {
            if (end + 1 < buffer.text.size()) {
                start = buffer.text.at(end + 1) == QLatin1Char('\n') ? end + 2 : end + 1;
            } else {
                start = end + 1;
                buffer.afterCarriageReturn = true;
            }
        } else {
            start = end + 1;
        }
        if (fromStderr)
            Q_EMIT stderrLine(line);
        else
            Q_EMIT stdoutLine(line);
        handleLine(line, fromStderr);
    }
    // What follows the last line end stays here and is completed by the next poll.
    buffer.text.remove(0, start);
}

void FfmpegRecording::handleLine(const QString &line, bool fromStderr)
{
    static const QRegularExpression progress(QStringLiteral("time=(\\d{2}):(\\d{2}):(\\d{2})(?:[.,](\\d+))?"));
    const QRegularExpressionMatch match = progress.match(line);
    if (match.hasMatch()) {
        // "time=00:01:02.50" gives 0 + 60 + 2, plus 50 / 10^2, so 62.5 seconds. Dividing by the
        // number of digits makes ".5" and ".50" equal. "time=N/A" does not match and emits
        // nothing.
        double seconds = match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60
                         + match.captured(3).toDouble();
        const QString fraction = match.captured(4);
        if (!fraction.isEmpty())
            seconds += fraction.toDouble() / std::pow(10.0, fraction.size());
        Q_EMIT recordingTimeChanged(seconds);
    }

    const QString lower = line.toLower();
    const char *tag = fromStderr ? "[ffmpeg stderr]" : "[ffmpeg stdout]";
    static const char *const errorWords[] = {
        "error", "failed", "invalid", "no such file", "connection refused", "permission denied"};
    // The first word found decides: the line is logged as an error, replaces the last error and
    // skips the warning test below.
    for (const char *word : errorWords) {
        if (lower.contains(QLatin1String(word))) {
            qCCritical(lcFfmpegRecording).noquote() << tag << line;
            m_lastError = line;
            return;
        }
    }
    if (lower.contains(QLatin1String("warning")))
        qCWarning(lcFfmpegRecording).noquote() << tag << line;
    else
        qCDebug(lcFfmpegRecording).noquote() << tag << line;
}

void FfmpegRecording::onErrorOccurred(QProcess::ProcessError err)
{
    // The kill of a stop that we asked for is not a crash.
    if (err == QProcess::Crashed && m_stopRequested) {
        qCDebug(lcFfmpegRecording) << "[FfmpegRecording] killed on request";
        return;
    }
    QString message;
    switch (err) {
    // QProcess emits no finished() after a failed start, so recordingStopped() does not follow
    // this error.
    case QProcess::FailedToStart:
        message = QStringLiteral("ffmpeg n'a pas pu démarrer (binaire introuvable ? Chemin: %1)").arg(m_program);
        break;
    case QProcess::Crashed:
        message = QStringLiteral("ffmpeg a crashé pendant l'enregistrement");
        break;
    case QProcess::Timedout:
        message = QStringLiteral("ffmpeg a expiré (timeout)");
        break;
    case QProcess::ReadError:
        message = QStringLiteral("Erreur de lecture des sorties ffmpeg");
        break;
    case QProcess::WriteError:
        message = QStringLiteral("Erreur d'écriture vers ffmpeg (stdin)");
        break;
    default:
        message = QStringLiteral("Erreur inconnue du processus ffmpeg");
        break;
    }
    m_lastError = message;
    qCCritical(lcFfmpegRecording).noquote() << "[FfmpegRecording] errorOccurred:" << message
                                            << "/ QProcess:" << (m_process ? m_process->errorString() : QString());
    Q_EMIT recordingError(message);
}

void FfmpegRecording::onFinished(int exitCode, QProcess::ExitStatus status)
{
    // Read what is left before announcing the stop, so that listeners have the last lines and
    // lastError() takes them into account.
    m_pollTimer.stop();
    onReadyRead();
    qCInfo(lcFfmpegRecording).noquote() << "[FfmpegRecording] finished. exitCode=" << exitCode
                                        << "status=" << QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(status);
    Q_EMIT recordingStopped(exitCode, status);
}

void FfmpegRecording::stopRecording(bool force)
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    qCInfo(lcFfmpegRecording).noquote() << "[FfmpegRecording] stopRecording()" << (force ? "(force)" : "(graceful)");
    // Set before the kill, because waitForFinished() can call onErrorOccurred() before it returns.
    m_stopRequested = true;
    if (force) {
        m_process->kill();
        m_process->waitForFinished(killWaitMs);
        return;
    }
    // "q" is ffmpeg's own quit key: it lets ffmpeg finish the file, which a kill does not. With
    // the default 1500 ms, the caller can be blocked for up to 31.5 seconds if the kill is slow as
    // well.
    m_process->write("q\n");
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(m_gracefulStopMs)) {
        qCWarning(lcFfmpegRecording) << "[FfmpegRecording] Arrêt gracieux timeout. kill()";
        m_process->kill();
        m_process->waitForFinished(killWaitMs);
    }
}
