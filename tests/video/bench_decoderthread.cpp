// CPU cost of playing a 1080p H.264 file through DecoderThread (demux,
// decode, RGBA conversion, hand-off to a mailbox polled every 16 ms as the
// video view does) against the ffmpeg command line decoding the same file
// with the same single decoding thread, in the same run: decoding only, and
// decoding with the same conversion to RGBA.
//
//   bench_decoderthread [--rounds N] [FILE]
//
// Without FILE, an 8 s 1920 x 1080 30 fps H.264 MPEG-TS is made with ffmpeg.
// The file plays at its own pace, so a round takes as long as the file; only
// CPU time (user + system, all threads) is compared.

#include <video/decoding/decoderthread.h>
#include <videofixtures.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// CPU seconds of this process while a DecoderThread plays the whole file.
double decoderThreadRun(const QString &file, int frames, double durationSeconds)
{
    DecoderThread thread(file);
    auto mailbox = std::make_shared<Mailbox<RgbaFrame>>();
    thread.frameMailbox = mailbox;
    QEventLoop loop;
    int handed = 0;
    QObject::connect(&thread, &DecoderThread::positionChanged, &loop, [&] {
        if (++handed >= frames)
            loop.quit();
    });
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] { mailbox->take(); });
    QTimer::singleShot(static_cast<int>(durationSeconds * 1000) + 20000, &loop, &QEventLoop::quit);

    const double before = cpuSeconds(RUSAGE_SELF);
    poll.start(16);
    thread.start();
    loop.exec();
    const double used = cpuSeconds(RUSAGE_SELF) - before;
    thread.stop();
    thread.wait();
    if (handed < frames)
        std::fprintf(stderr, "only %d of %d frames handed over\n", handed, frames);
    return used;
}

// CPU seconds of an ffmpeg process decoding the file to the null muxer.
double ffmpegRun(const QString &file, const QStringList &decoderOptions, const QStringList &outputOptions)
{
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList {"-hide_banner", "-loglevel", "error", "-nostdin"}
                                                + decoderOptions + QStringList {"-i", file} + outputOptions
                                                + QStringList {"-f", "null", "-"});
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", process.readAllStandardError().constData());
        std::exit(1);
    }
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 3;
    if (args.size() >= 2 && args.first() == QLatin1String("--rounds")) {
        rounds = qMax(1, args.at(1).toInt());
        args = args.mid(2);
    }

    QTemporaryDir dir;
    QString file = args.value(0);
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("bench1080p.ts"));
        std::printf("making %s ...\n", qPrintable(file));
        if (!VideoFixtures::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-t", "8", "-c:v",
                                    "libx264", "-preset", "veryfast", "-bf", "0", "-g", "30", "-pix_fmt", "yuv420p",
                                    file})) {
            std::fprintf(stderr, "cannot make the input\n");
            return 1;
        }
    }
    const int frames = VideoFixtures::countVideoFrames(file);
    if (frames <= 0) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 1;
    }
    const double duration = frames / 30.0;

    // The decoder thread opens its decoder with one thread and with the loop
    // filter on key frames only, and plays a file at its own pace; pacing
    // alone costs CPU (cold caches, lower clock between frames), so ffmpeg is
    // run both flat out and paced with -re, each with its default settings
    // and with the decoder thread's.
    const QStringList settings {"-flags", "+low_delay", "-flags2", "+fast", "-skip_loop_filter", "nokey"};
    const QStringList toRgba {"-pix_fmt", "rgba", "-sws_flags", "fast_bilinear"};
    struct Variant
    {
        const char *name;
        QStringList inputOptions;
        QStringList outputOptions;
    };
    const QList<Variant> variants {
        {"ffmpeg -threads 1", {"-threads", "1"}, {}},
        {"ffmpeg -threads 1, same settings", QStringList {"-threads", "1"} + settings, {}},
        {"ffmpeg -re -threads 1", {"-re", "-threads", "1"}, {}},
        {"ffmpeg -re -threads 1, same settings", QStringList {"-re", "-threads", "1"} + settings, {}},
        // The same work as the decoder thread: every picture converted to
        // RGBA as well.
        {"ffmpeg -re -threads 1, same settings, RGBA", QStringList {"-re", "-threads", "1"} + settings, toRgba},
    };
    QList<double> ours;
    QList<QList<double>> theirs(variants.size());
    for (int round = 0; round < rounds; ++round) {
        ours << decoderThreadRun(file, frames, duration);
        std::printf("round %d: DecoderThread %.3f s", round + 1, ours.last());
        for (int v = 0; v < variants.size(); ++v) {
            theirs[v] << ffmpegRun(file, variants[v].inputOptions, variants[v].outputOptions);
            std::printf(", %s %.3f s", variants[v].name, theirs[v].last());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    const double a = median(ours);
    std::printf("%d frames of %s, median CPU time (user + system):\n", frames, qPrintable(file));
    std::printf("  DecoderThread (decode + RGBA + hand-off)       %.3f s  %.2f ms/frame\n", a, a * 1000 / frames);
    for (int v = 0; v < variants.size(); ++v) {
        const double b = median(theirs[v]);
        std::printf("  %-44s %.3f s  ratio %.2f\n", variants[v].name, b, a / b);
    }
    return 0;
}
