#pragma once

#include <QMap>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

// What the tests that start the program itself share: a run of it and the
// ways they reach it while it runs.

// The program as the build made it.
QString orvantaProgram();

// How long the program may take for one step (to start, to show a window,
// to answer, to end) on a busy machine. A step done sooner goes on at once:
// this only bounds the wait for one that never comes.
constexpr int programStepMs = 90000;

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
    // Runs to the end, which must come within programStepMs.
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
// The visible top-level X windows whose title matches the regular expression
// `name`, as xdotool finds them. A search can miss a window the server is
// mapping again: tests wait until it is found (QTest::qWaitFor) rather than
// retry a check that must hold twice in a row.
QStringList visibleWindows(const QString &name);
// The size of an X window, as xdotool reads it; empty when it cannot.
QSize windowSize(const QString &id);
// The program's main window, at its first size, once it is shown; empty
// until then.
QString mainWindowId();
