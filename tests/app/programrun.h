#pragma once

#include <QMap>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// What the tests that start the program itself share: a run of it and the
// ways they reach it while it runs.

// The program as the build made it.
QString orvantaProgram();

// How long the program may take for one step (to start, to show a window,
// to answer, to end) on a busy machine. A step done sooner goes on at once:
// this only bounds the wait for one that never comes.
constexpr int programStepMs = 90000;

// What a wait of one step may take: at most `stepMs`, and no more than what
// is left of the test's own time-out (ORVANTA_TEST_TIMEOUT seconds, which
// CTest gives, from the test's start, less a margin for the test's end);
// 0 once that is spent. Without the time-out, `stepMs`.
int stepBoundMs(int stepMs = programStepMs);
// Waits for `done` for at most stepBoundMs(stepMs). Says on the test's log
// what it waits for as it begins, and when it gives up: a run that CTest's
// time-out ends still shows where it stood, and the waits of a test end
// inside that time-out.
bool waitStep(const QString &what, const std::function<bool()> &done, int stepMs = programStepMs);
// The same for a call that waits by itself: `wait` is given the bound in ms
// and answers whether what it waited for came.
bool boundedStep(const QString &what, const std::function<bool(int)> &wait, int stepMs = programStepMs);

// One run of a program (the built one unless told otherwise), its merged
// output kept for the test to read and shown when the test has failed. A run
// still going at the end is woken (a test may have stopped it) and killed.
class ProgramRun
{
public:
    explicit ProgramRun(const QString &program = orvantaProgram());
    ~ProgramRun();

    // The run's environment: the test's own, with these values added.
    void setEnvironment(const QMap<QString, QString> &values);
    // Starts the program with `arguments`; waiting for it to have started
    // is a step of the test (waitStep), and so is waiting for its end.
    bool start(const QStringList &arguments = {});
    bool waitForEnd(int stepMs = programStepMs);
    // Starts the program and waits for it to end.
    bool runToEnd(const QStringList &arguments = {});
    QString output();

    QProcess process;
    QString log;
};

// The local socket a running program listens on, in the test's runtime folder.
QString runtimeSocket();
// Sends the quit message to the running program; false when none listens.
bool sendQuit();
// Focuses the X window and, once the focus is there, presses the key once,
// as an operator would.
bool pressKey(const QString &window, const QString &key);
// Puts the focus on the X window and waits until it is there: without a
// window manager, what is typed next goes to the window that has it.
bool focusWindow(const QString &window);
// Raises the X window above the others and focuses it, as a window manager
// does with the window an operator clicks: without one, a window mapped
// later stays above it.
bool raiseWindow(const QString &window);
// The visible top-level X windows whose title matches the regular expression
// `name`, as xdotool finds them. A search can miss a window the server is
// mapping again: tests wait until it is found (QTest::qWaitFor) rather than
// retry a check that must hold twice in a row.
QStringList visibleWindows(const QString &name);
// The size of an X window, as xdotool reads it; empty when it cannot.
QSize windowSize(const QString &id);
// Where an X window lies on the screen, as xdotool reads it; null when it
// cannot.
QRect windowGeometry(const QString &id);
// The program's main window, at its first size, once it is shown; empty
// until then.
QString mainWindowId();
