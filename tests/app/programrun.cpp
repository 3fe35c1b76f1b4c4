/*
 * Runs a program as a child process and reaches its windows through xdotool and its quit command
 * through a local socket. Waits for the process go through boundedStep, which cuts each one to
 * what remains of the test's own time-out and logs its start and any failure. The clock behind
 * that starts before main(), so the time spent by earlier test functions counts too. Window
 * helpers build on each other: a key is sent only after the focus has been seen on the window, and
 * the main window is picked by title and size.
 */
#include "programrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QtTest>

#include <algorithm>
#include <csignal>

namespace {

// Returns a clock already running, so that the constant below can be initialised in one
// expression.
QElapsedTimer startedClock()
{
    QElapsedTimer clock;
    clock.start();
    return clock;
}

// Started with the test program, before main(): the clock of its time-out.
const QElapsedTimer sinceTestStart = startedClock();

QString seconds(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 1);
}

// The test's own time-out, in ms; 0 when it has none (run by hand).
qint64 testTimeoutMs()
{
    return qEnvironmentVariableIntValue("ORVANTA_TEST_TIMEOUT") * qint64(1000);
}

// What the test keeps of its time-out after its last wait: the end of a
// failed step (a program killed, its output shown), the functions after it
// failing at once, and the namespaces and X server taken down.
qint64 endMarginMs(qint64 timeoutMs)
{
    // A tenth of the time-out, but at least 30 s: a time-out of 120 s keeps 30 s, one of 600 s
    // keeps 60 s.
    return std::max<qint64>(30000, timeoutMs / 10);
}

} // namespace

QString orvantaProgram()
{
    return QStringLiteral(ORVANTA_BINARY_DIR "/bin/Orvanta");
}

int stepBoundMs(int stepMs)
{
    const qint64 timeoutMs = testTimeoutMs();
    if (timeoutMs <= 0)
        return stepMs;
    // With a time-out of 600 s and 500 s gone, 600 - 60 - 500 leaves 40 s, so a step of 90 s is
    // cut to 40 s. At 560 s the result is negative and the clamp makes it 0.
    const qint64 left = timeoutMs - endMarginMs(timeoutMs) - sinceTestStart.elapsed();
    return int(std::clamp<qint64>(left, 0, stepMs));
}

bool boundedStep(const QString &what, const std::function<bool(int)> &wait, int stepMs)
{
    const int bound = stepBoundMs(stepMs);
    qInfo().noquote() << QStringLiteral("[%1 s] waiting for %2 (at most %3 s)")
                             .arg(seconds(sinceTestStart.elapsed()), what, seconds(bound));
    QElapsedTimer clock;
    clock.start();
    if (wait(bound))
        return true;
    QString why;
    // A bound below the requested one means the time-out cut this wait short, so the log tells
    // that apart from a program that used its full step.
    if (bound < stepMs)
        why = QStringLiteral(": the test's time-out of %1 s is near").arg(testTimeoutMs() / 1000);
    qWarning().noquote() << QStringLiteral("[%1 s] gave up waiting for %2 after %3 s%4")
                                .arg(seconds(sinceTestStart.elapsed()), what, seconds(clock.elapsed()), why);
    return false;
}

bool waitStep(const QString &what, const std::function<bool()> &done, int stepMs)
{
    // qWaitFor keeps the test's event loop running between checks and tests the condition before
    // waiting, so a step already done succeeds even with a bound of 0.
    return boundedStep(
        what, [&done](int bound) { return QTest::qWaitFor(done, bound); }, stepMs);
}

ProgramRun::ProgramRun(const QString &program)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProgram(program);
}

ProgramRun::~ProgramRun()
{
    // Read before the kill below; output() also returns what earlier calls had already drained
    // from the process.
    if (QTest::currentTestFailed())
        qDebug().noquote() << "program output:" << output();
    if (process.state() != QProcess::NotRunning) {
        ::kill(pid_t(process.processId()), SIGCONT);
        process.kill();
        // Gives the killed process up to 5 s to be reaped before the QProcess member is destroyed.
        process.waitForFinished(5000);
    }
}

void ProgramRun::setEnvironment(const QMap<QString, QString> &values)
{
    // Each call starts again from the test's environment, so values of an earlier call are
    // dropped. QProcess reads it at start, so call this before start().
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
}

bool ProgramRun::start(const QStringList &arguments)
{
    process.setArguments(arguments);
    process.start();
    return boundedStep(QStringLiteral("%1 to start").arg(QFileInfo(process.program()).fileName()),
                       [this](int bound) { return process.waitForStarted(bound); });
}

bool ProgramRun::waitForEnd(int stepMs)
{
    // The state is checked first because waitForFinished returns false for a process that has
    // already ended.
    return boundedStep(
        QStringLiteral("%1 to end").arg(QFileInfo(process.program()).fileName()),
        [this](int bound) { return process.state() == QProcess::NotRunning || process.waitForFinished(bound); },
        stepMs);
}

bool ProgramRun::runToEnd(const QStringList &arguments)
{
    return start(arguments) && waitForEnd();
}

QString ProgramRun::output()
{
    // readAll hands out each byte once, so new text is appended to the log. Positions taken in an
    // earlier result stay valid in later ones.
    log += QString::fromUtf8(process.readAll());
    return log;
}

// The runtime folder is named without asking Qt, which would set its
// permissions back while a test has them open.
QString runtimeSocket()
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("IPC_Orvanta"));
}

bool sendQuit()
{
    QLocalSocket socket;
    socket.connectToServer(runtimeSocket(), QIODevice::WriteOnly);
    if (!socket.waitForConnected(2000))
        return false;
    socket.write("QUIT\n");
    socket.flush();
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    // True means that the program accepted the connection, not that it has quit; waitForEnd tells
    // that.
    return true;
}

namespace {

QString focusedWindow()
{
    QProcess focus;
    focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!focus.waitForFinished(10000))
        return QString();
    return QString::fromLatin1(focus.readAllStandardOutput()).trimmed();
}

} // namespace

bool focusWindow(const QString &window)
{
    // The ids are compared as text, so `window` must be written as xdotool prints it, which is how
    // visibleWindows returns it. This 10 s limit does not shrink with the test's time-out.
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), window}) == 0
           && QTest::qWaitFor([&] { return focusedWindow() == window; }, 10000);
}

bool raiseWindow(const QString &window)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), window}) == 0
           && focusWindow(window);
}

bool pressKey(const QString &window, const QString &key)
{
    // Without a window manager the focus goes only where it is put: put it
    // on the window, see it there, and only then type, once (a second key
    // would undo what a toggling first one did).
    return focusWindow(window) && QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}) == 0;
}

QStringList visibleWindows(const QString &name)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name});
    search.waitForFinished(10000);
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QSize windowSize(const QString &id)
{
    return windowGeometry(id).size();
}

QRect windowGeometry(const QString &id)
{
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    geometry.waitForFinished(10000);
    QRect rect;
    // The output has one NAME=value per line. Moving an edge keeps the size and setting the size
    // keeps the top-left corner, so the lines may come in any order: X=100 and WIDTH=1077 give
    // columns 100 to 1176.
    for (const QString &line : QString::fromLatin1(geometry.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X=")))
            rect.moveLeft(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("Y=")))
            rect.moveTop(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("WIDTH=")))
            rect.setWidth(line.mid(6).toInt());
        if (line.startsWith(QLatin1String("HEIGHT=")))
            rect.setHeight(line.mid(7).toInt());
    }
    return rect;
}

QString mainWindowId()
{
    for (const QString &id : visibleWindows(QStringLiteral("^Orvanta$"))) {
        // Other windows with the same title are passed over by size, and so is the main window
        // itself once it has been resized.
        if (windowSize(id) == QSize(1077, 825))
            return id;
    }
    return QString();
}
