#include "programrun.h"

#include <app/instanceguard.h>
#include <app/shellprompts.h>

#include <scratchdisk.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

const QString orvanta = orvantaProgram();
const QString questionTitle = QStringLiteral("Orvanta déjà en cours");
const QString cannotClose = QStringLiteral("Impossible de fermer l'autre instance.\nDémarrage annulé.");

// A process that a lock file can name, reaped by a thread of its own as soon
// as it ends, so that it never lingers as a zombie while the guard waits.
class Holder
{
public:
    explicit Holder(const QStringList &command)
    {
        QList<QByteArray> bytes;
        for (const QString &word : command)
            bytes << word.toLocal8Bit();
        std::vector<char *> argv;
        for (QByteArray &word : bytes)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        if (m_pid > 0) {
            m_reaper = std::thread([this] {
                int status = 0;
                waitpid(m_pid, &status, 0);
                m_status = status;
                m_ended = true;
            });
        }
    }
    ~Holder()
    {
        if (m_pid > 0 && !m_ended)
            ::kill(m_pid, SIGKILL);
        if (m_reaper.joinable())
            m_reaper.join();
    }

    qint64 pid() const { return m_pid; }
    bool ended() const { return m_ended; }
    bool killed() const { return m_ended && WIFSIGNALED(m_status.load()) && WTERMSIG(m_status.load()) == SIGKILL; }
    // Running and really started (not still the spawning shell's image).
    bool runs(const QString &executable) const
    {
        return !m_ended && QFileInfo(QStringLiteral("/proc/%1/exe").arg(m_pid)).symLinkTarget() == executable;
    }

private:
    pid_t m_pid = -1;
    std::thread m_reaper;
    std::atomic<bool> m_ended {false};
    std::atomic<int> m_status {0};
};

// Writes a lock file as another process would have left it.
void writeLock(const QString &path, qint64 pid, const QString &application, const QString &host)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("%1\n%2\n%3\n").arg(pid).arg(application, host).toUtf8());
}

qint64 lockHolder(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().trimmed().toLongLong();
}

// The test's own runtime folder, named without asking Qt, which would set
// its permissions back while a test has them open.
QString runtime()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

QString runtimeLock()
{
    return QDir(runtime()).filePath(QStringLiteral("Orvanta.instance.lock"));
}

// A started program is ready for a second start once it holds the lock and
// listens.
bool holdsAndListens(const QProcess &process)
{
    return lockHolder(runtimeLock()) == process.processId() && QFileInfo::exists(runtimeSocket());
}

// Answers the question box of a second start with one key, the way an
// operator would: it waits for the box to be shown, focuses it and types.
// The box may get a new native window while it is being shown: a window
// that went away is looked up again.
bool answerQuestionBox(const QString &key)
{
    const auto answered = [&key] {
        // xdotool waits for the window itself (--sync), for a while.
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QStringLiteral("en cours$")});
        if (!search.waitForFinished(10000)) {
            search.kill();
            search.waitForFinished();
            return false;
        }
        const QByteArray id = search.readAllStandardOutput().trimmed().split('\n').last();
        return !id.isEmpty() && pressKey(QString::fromLatin1(id), key);
    };
    return waitStep(QStringLiteral("the question box, to press %1 on it").arg(key), answered);
}

// A runtime folder of the user's own (0700, as Qt wants it) on a scratch
// disk that is then made full or read-only.
QString unusableFolder(ScratchDisk &disk, bool readOnly)
{
    const QString folder = QDir(disk.path()).filePath(QStringLiteral("run"));
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    if (!(readOnly ? disk.makeReadOnly() : disk.fill()))
        return QString();
    return folder;
}

// The last visible X window whose title matches `name`, or an empty string.
QString visibleWindow(const QString &name)
{
    const QStringList found = visibleWindows(name);
    return found.isEmpty() ? QString() : found.last();
}

} // namespace

class tst_InstanceGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Orvanta"));
        QVERIFY(QFileInfo::exists(orvanta));
    }

    void cleanup()
    {
        ShellPrompts::setHandler({});
        QFile::remove(runtimeLock());
    }

    void firstStartTakesTheLockInTheRuntimeFolder()
    {
        ShellPrompts::setHandler([](auto...) { qFatal("nothing is asked on a first start"); });
        const QString runtime = ::runtime();
        QVERIFY(!runtime.isEmpty());
        {
            InstanceGuard guard(QStringLiteral("Orvanta"));
            QCOMPARE(guard.lockFilePath(), QDir(runtime).filePath(QStringLiteral("Orvanta.instance.lock")));
            QVERIFY(guard.acquire(nullptr, 7000));
            QVERIFY(QFile::exists(guard.lockFilePath()));
            QCOMPARE(lockHolder(guard.lockFilePath()), QCoreApplication::applicationPid());
            QCOMPARE(guard.serverAddress(), QDir(runtime).filePath(QStringLiteral("IPC_Orvanta")));
            QVERIFY(QFileInfo(guard.serverAddress()).exists());
            // Only the owner may reach the socket.
            QCOMPARE(QFileInfo(guard.serverAddress()).permissions() & (QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
            QVERIFY(QFileInfo(runtime).permissions()
                    == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                        | QFile::ExeUser));
        }
        QVERIFY(!QFile::exists(runtimeLock()));
        QVERIFY(!QFileInfo::exists(runtimeSocket()));

        InstanceGuard spaced(QStringLiteral("My App"));
        QVERIFY(spaced.lockFilePath().endsWith(QStringLiteral("/My App.instance.lock")));
        QVERIFY(spaced.serverAddress().endsWith(QStringLiteral("/IPC_My_App")));
    }

    void lockLeftByAnEndedProcessIsTakenOver()
    {
        Holder gone({QStringLiteral("/bin/true")});
        QVERIFY(waitStep(QStringLiteral("the holder to end"), [&gone] { return gone.ended(); }));
        writeLock(runtimeLock(), gone.pid(), QStringLiteral("true"), QSysInfo::machineHostName());
        ShellPrompts::setHandler([](auto...) { qFatal("a stale lock asks nothing"); });
        InstanceGuard guard(QStringLiteral("Orvanta"));
        QVERIFY(guard.acquire(nullptr, 7000));
        QCOMPARE(lockHolder(runtimeLock()), QCoreApplication::applicationPid());
    }

    void holderIsEndedOnlyWhenItIsThisProgramOfThisUser_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("acquired");

        const int yes = QMessageBox::Yes;
        QTest::newRow("this program, this user, yes") << "self"
                                                      << "" << yes << true;
        QTest::newRow("answer no") << "self"
                                   << "" << int(QMessageBox::No) << false;
        QTest::newRow("box dismissed") << "self"
                                       << "" << int(QMessageBox::NoButton) << false;
        QTest::newRow("another host") << "self"
                                      << "elsewhere.example" << yes << false;
        QTest::newRow("another program of the same name") << "impostor"
                                                          << "" << yes << false;
        QTest::newRow("this program, another user") << "nobody"
                                                    << "" << yes << false;
    }

    void holderIsEndedOnlyWhenItIsThisProgramOfThisUser()
    {
        QFETCH(QString, holder);
        QFETCH(QString, host);
        QFETCH(int, answer);
        QFETCH(bool, acquired);

        const QString self = QCoreApplication::applicationFilePath();
        QTemporaryDir folder;
        QString executable = self;
        QStringList command {self, QStringLiteral("--hold")};
        if (holder == QLatin1String("impostor")) {
            // Another program, under this program's file name.
            executable = folder.filePath(QFileInfo(self).fileName());
            QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), executable));
            command = {executable, QStringLiteral("300")};
        } else if (holder == QLatin1String("nobody")) {
            QFile::setPermissions(self, QFile::permissions(self) | QFile::ExeOther | QFile::ReadOther);
            command = QStringList {QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=65534"),
                                   QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")}
                      + command;
        }
        Holder process(command);
        QVERIFY(process.pid() > 0);
        QVERIFY(waitStep(QStringLiteral("the holder to run"), [&] { return process.runs(executable); }));
        writeLock(runtimeLock(), process.pid(), QFileInfo(executable).fileName(),
                  host.isEmpty() ? QSysInfo::machineHostName() : host);

        int questions = 0;
        QStringList warnings;
        ShellPrompts::setHandler([&](const ShellPrompts::Request &request, const ShellPrompts::Answer &reply) {
            if (request.kind == ShellPrompts::Kind::Question) {
                ++questions;
                QCOMPARE(request.title, questionTitle);
                QCOMPARE(request.text, QStringLiteral("Une autre instance de Orvanta est en cours d'exécution.\n"
                                                      "Voulez-vous la fermer et démarrer cette instance ?"));
                QCOMPARE(request.buttons, QMessageBox::Yes | QMessageBox::No);
                QCOMPARE(request.defaultButton, QMessageBox::Yes);
                reply({QMessageBox::StandardButton(answer), QString()});
                return;
            }
            QCOMPARE(request.icon, QMessageBox::Warning);
            QCOMPARE(request.title, QStringLiteral("Orvanta"));
            warnings << request.text;
            reply({});
        });

        InstanceGuard guard(QStringLiteral("Orvanta"));
        QCOMPARE(guard.acquire(nullptr, 3000), acquired);
        QCOMPARE(questions, 1);
        if (acquired) {
            QVERIFY(waitStep(QStringLiteral("the holder to be killed"), [&process] { return process.killed(); }));
            QVERIFY(warnings.isEmpty());
            QCOMPARE(lockHolder(runtimeLock()), QCoreApplication::applicationPid());
        } else {
            QVERIFY(process.runs(executable));
            const bool saidNo = answer != QMessageBox::Yes;
            QCOMPARE(warnings, saidNo ? QStringList() : QStringList {cannotClose});
            QCOMPARE(lockHolder(runtimeLock()), process.pid());
        }
    }

    // A killed holder that takes longer to go than the guard waits for a
    // quitting one (a large program on a busy machine: the kernel frees its
    // memory before it closes its files) is awaited, and the start goes on.
    void killedHolderSlowToGoIsAwaited()
    {
        QTemporaryDir folder;
        const QString ready = folder.filePath(QStringLiteral("ready"));
        Holder process(
            {QCoreApplication::applicationFilePath(), QStringLiteral("--hold"), QStringLiteral("256"), ready});
        QVERIFY(process.pid() > 0);
        QVERIFY(waitStep(QStringLiteral("the holder to fill its memory"),
                         [&] { return QFileInfo::exists(ready) || process.ended(); }));
        QVERIFY(!process.ended());
        writeLock(runtimeLock(), process.pid(), QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                  QSysInfo::machineHostName());

        QStringList warnings;
        ShellPrompts::setHandler([&](const ShellPrompts::Request &request, const ShellPrompts::Answer &reply) {
            if (request.kind == ShellPrompts::Kind::Question) {
                reply({QMessageBox::Yes, QString()});
                return;
            }
            warnings << request.text;
            reply({});
        });
        // A millisecond: far less than the holder needs to be gone.
        InstanceGuard guard(QStringLiteral("Orvanta"));
        QVERIFY(guard.acquire(nullptr, 1));
        QCOMPARE(warnings, QStringList());
        QVERIFY(waitStep(QStringLiteral("the holder to be killed"), [&process] { return process.killed(); }));
        QCOMPARE(lockHolder(runtimeLock()), QCoreApplication::applicationPid());
    }

    // Two real starts of the program: the second asks the operator, who
    // answers with the keyboard on the real question box.
    void secondStart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes, the first quits") << "Return" << false << true;
        QTest::newRow("yes, the first is frozen and ended") << "Return" << true << true;
        QTest::newRow("no") << "n" << false << false;
        QTest::newRow("box dismissed") << "Escape" << false << false;
    }

    void secondStart()
    {
        QFETCH(QString, key);
        QFETCH(bool, frozen);
        QFETCH(bool, replaced);

        ProgramRun first;
        QVERIFY(first.start());
        QVERIFY(waitStep(QStringLiteral("the first instance to hold the lock and listen"),
                         [&first] { return holdsAndListens(first.process); }));
        // Started to the end: a first instance still building its window on
        // a busy machine may take longer than the guard waits to quit.
        QVERIFY(waitStep(QStringLiteral("the first instance's main window"), [] { return !mainWindowId().isEmpty(); }));
        if (frozen)
            QCOMPARE(::kill(pid_t(first.process.processId()), SIGSTOP), 0);

        ProgramRun second;
        QVERIFY(second.start());
        QVERIFY(answerQuestionBox(key));

        if (replaced) {
            QVERIFY(first.waitForEnd());
            if (frozen) {
                QCOMPARE(first.process.exitStatus(), QProcess::CrashExit);
            } else {
                QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
                QCOMPARE(first.process.exitCode(), 0);
            }
            QVERIFY(waitStep(QStringLiteral("the second instance to hold the lock"),
                             [&second] { return lockHolder(runtimeLock()) == second.process.processId(); }));
            QVERIFY(!second.output().contains(QStringLiteral("Impossible de fermer")));
            QCOMPARE(second.process.state(), QProcess::Running);
            QVERIFY(waitStep(QStringLiteral("the second instance to hear the quit message"), sendQuit));
            QVERIFY(second.waitForEnd());
            QCOMPARE(second.process.exitCode(), 0);
        } else {
            QVERIFY(second.waitForEnd());
            QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.process.exitCode(), 0);
            QCOMPARE(first.process.state(), QProcess::Running);
            QCOMPARE(lockHolder(runtimeLock()), first.process.processId());
            QVERIFY(sendQuit());
            QVERIFY(first.waitForEnd());
            QCOMPARE(first.process.exitCode(), 0);
        }
        QVERIFY(waitStep(
            QStringLiteral("the lock file to go"), [] { return !QFile::exists(runtimeLock()); }, 5000));
    }

    // A runtime folder where no lock can be made says what is wrong with it,
    // and asks nothing about another instance.
    void unusableRuntimeFolder_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("words");
        QTest::newRow("full") << false << QStringLiteral("Le disque du dossier %1 est plein.");
        QTest::newRow("read-only") << true << QStringLiteral("Le dossier %1 est en lecture seule.");
    }

    void unusableRuntimeFolder()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, words);
        ScratchDisk disk(128 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        const QString folder = unusableFolder(disk, readOnly);
        QVERIFY(!folder.isEmpty());
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());

        QList<ShellPrompts::Request> asked;
        ShellPrompts::setHandler([&](const ShellPrompts::Request &request, const ShellPrompts::Answer &answer) {
            asked << request;
            answer({});
        });
        {
            InstanceGuard guard(QStringLiteral("Orvanta"));
            QVERIFY(!guard.acquire(nullptr, 3000));
        }
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);

        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().kind, ShellPrompts::Kind::Message);
        QCOMPARE(asked.first().icon, QMessageBox::Warning);
        QCOMPARE(asked.first().title, QStringLiteral("Orvanta"));
        QVERIFY2(asked.first().text.startsWith(words.arg(QDir::toNativeSeparators(folder))),
                 qPrintable(asked.first().text));
        QVERIFY(asked.first().text.endsWith(QStringLiteral("Démarrage annulé.")));
    }

    // The same, for a real start: a warning box, never the question.
    void programStartOnReadOnlyRuntimeFolder()
    {
        ScratchDisk disk(128 * 1024);
        if (!disk.isValid())
            QSKIP(qPrintable(disk.why()));
        const QString folder = unusableFolder(disk, true);
        ProgramRun program;
        program.setEnvironment({{QStringLiteral("XDG_RUNTIME_DIR"), folder}});
        QVERIFY(program.start());
        QString box;
        QVERIFY(waitStep(QStringLiteral("the warning box"),
                         [&box] { return !(box = visibleWindow(QStringLiteral("^Orvanta$"))).isEmpty(); }));
        QVERIFY(visibleWindow(QStringLiteral("en cours$")).isEmpty());
        QVERIFY(pressKey(box, QStringLiteral("Return")));
        QVERIFY(program.waitForEnd());
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        // The program speaks English here (the test's locale has no
        // translation of its own).
        const QString log = program.output();
        QVERIFY2(log.contains(QStringLiteral("[InstanceGuard] The folder %1 is read-only.").arg(folder)),
                 qPrintable(log));
    }

    // --help and --version answer at once, even while an instance runs.
    void helpAndVersionBesideARunningInstance_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("answer");
        QTest::newRow("--help") << "--help"
                                << "--logui";
        QTest::newRow("--version") << "--version"
                                   << "Orvanta 1.0.28";
    }

    void helpAndVersionBesideARunningInstance()
    {
        QFETCH(QString, option);
        QFETCH(QString, answer);
        ProgramRun first;
        QVERIFY(first.start());
        QVERIFY(waitStep(QStringLiteral("the first instance to hold the lock and listen"),
                         [&first] { return holdsAndListens(first.process); }));

        ProgramRun second;
        QVERIFY(second.runToEnd({option}));
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(second.output().contains(answer), qPrintable(second.output()));
        QVERIFY(visibleWindow(QStringLiteral("en cours$")).isEmpty());
        QCOMPARE(first.process.state(), QProcess::Running);
        QCOMPARE(lockHolder(runtimeLock()), first.process.processId());
        QVERIFY(sendQuit());
        QVERIFY(first.waitForEnd());
    }

    void serverHearsOnlyItsOwnUser()
    {
        ProgramRun running;
        QVERIFY(running.start());
        QVERIFY(waitStep(QStringLiteral("the program to hold the lock and listen"),
                         [&running] { return holdsAndListens(running.process); }));

        // Open the way to the socket, so that only the server's own check
        // stands between another user and the quit message.
        const QFile::Permissions opened = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(QFileInfo(runtime()).absolutePath(), opened));
        QVERIFY(QFile::setPermissions(runtime(), opened));
        QVERIFY(QFile::setPermissions(runtimeSocket(), QFile::Permissions(0x7777)));

        QProcess stranger;
        stranger.start(QStringLiteral("/usr/bin/setpriv"),
                       {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                        QStringLiteral("--clear-groups"), QStringLiteral("socat"), QStringLiteral("-u"),
                        QStringLiteral("STDIN"), QStringLiteral("UNIX-CONNECT:") + runtimeSocket()});
        QVERIFY(stranger.waitForStarted());
        stranger.write("QUIT\n");
        stranger.closeWriteChannel();
        QVERIFY(waitStep(QStringLiteral("the other user's client to end"),
                         [&stranger] { return stranger.state() == QProcess::NotRunning; }));
        QVERIFY(waitStep(QStringLiteral("the program to refuse the other user"), [&running] {
            return running.output().contains(QStringLiteral("[InstanceGuard] Connexion refusée"));
        }));
        QCOMPARE(running.process.state(), QProcess::Running);

        // The same user's message is heard.
        QVERIFY(sendQuit());
        QVERIFY(running.waitForEnd());
        QCOMPARE(running.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.process.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    // Stands for a process that a lock file names: it only waits to be ended.
    // With "--hold MEGABYTES READY_FILE" it first fills that much memory, in
    // small pages (the kernel frees each one when the process ends), then
    // makes READY_FILE.
    if (argc > 1 && qstrcmp(argv[1], "--hold") == 0) {
        if (argc > 3) {
            const size_t bytes = size_t(atoi(argv[2])) << 20;
            void *memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory == MAP_FAILED || madvise(memory, bytes, MADV_NOHUGEPAGE) != 0)
                return 1;
            for (size_t offset = 0; offset < bytes; offset += 4096)
                static_cast<char *>(memory)[offset] = 1;
            QFile ready(QString::fromLocal8Bit(argv[3]));
            if (!ready.open(QIODevice::WriteOnly))
                return 1;
        }
        for (;;)
            pause();
    }
    QApplication app(argc, argv);
    tst_InstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instanceguard.moc"
