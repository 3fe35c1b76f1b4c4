// decoderpeer LOCATION (--record FILE | --timeshift [--file-limit BYTES])
// A decoder thread in a process of its own, playing LOCATION and recording
// it, for the tests that kill it or let it end: the operator's recording to
// FILE, or the timeshift file. It prints, one line each:
//   "timeshift PATH"      at start, with --timeshift;
//   "recording POS_MS"    once the recording has started, at stream time POS_MS;
//   "position POS_MS"     about every 100 ms of stream time;
// and ends normally when its standard input closes.
#include <video/decoding/decoderthread.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    // The test's folders: the timeshift folder follows the application name.
    QCoreApplication::setApplicationName(qEnvironmentVariable("DECODERPEER_APP_NAME", app.applicationName()));

    DecoderThread thread(args.at(1));
    const bool timeshift = args.at(2) == QLatin1String("--timeshift");
    const QString file = timeshift ? QString() : args.value(3);
    if (timeshift) {
        const int limit = args.indexOf(QStringLiteral("--file-limit"));
        if (limit > 0)
            thread.setTimeshiftFileMaxBytes(args.value(limit + 1).toLongLong());
        thread.setDiskBufferEnabled(true);
        say(QStringLiteral("timeshift %1").arg(thread.timeshiftFilePath()));
    }

    bool recording = false;
    qint64 lastSaid = -1;
    QObject::connect(&thread, &DecoderThread::positionChanged, &app, [&](qlonglong posMs) {
        if (!timeshift && !recording) {
            recording = thread.startRecording(file);
            if (recording)
                say(QStringLiteral("recording %1").arg(posMs));
        }
        if (lastSaid < 0 || posMs - lastSaid >= 100) {
            lastSaid = posMs;
            say(QStringLiteral("position %1").arg(posMs));
        }
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            app.quit();
        }
    });

    thread.start();
    const int code = app.exec();
    thread.stop();
    thread.wait();
    return code;
}
