/*
 * Runs SystemCtl queues on terminal panes of a simulated onboard computer and checks quoting, job
 * order, time limits, lost panes, service restarts and network changes. A RecordingQueue collects
 * the results, and a test usually polls that list until the expected number has arrived. What
 * really reached a command-line tool is read from the simulator's log of tool calls, with
 * arguments and user id. The simulator is shared by all tests, so they note the log's length first
 * and look only at what came after it.
 */
#include <administration/apisession.h>
#include <administration/shellquote.h>
#include <administration/systemctl.h>
#include <administration/terminalcore.h>
#include <administration/terminalpane.h>

#include "onboardshell.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One commandFinished emission. The members stand in the order of the signal's arguments, which
// the brace initialisation in RecordingQueue relies on.
struct Finished
{
    QString cmd;
    bool ok = false;
    QString out;
    QString err;
    int code = 0;
};

// Turns a logged argv into a list that QCOMPARE can print. A value that is no array gives an empty
// list, and an element that is no string an empty entry, so the other arguments keep their
// positions.
QStringList strings(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list.append(value.toString());
    return list;
}

// A queue that keeps every commandFinished it emits.
class RecordingQueue : public SystemCtl
{
public:
    explicit RecordingQueue(TerminalPane *pane)
        : SystemCtl(pane)
    {
        // Connected in the constructor, ahead of any enqueue, so that answers given inside enqueue
        // itself are recorded as well, as happens with a null pane.
        connect(this, &SystemCtl::commandFinished, this,
                [this](const QString &cmd, bool ok, const QString &out, const QString &err, int code) {
                    finished.append(Finished {cmd, ok, out, err, code});
                });
    }

    // Grows in the order of emission; the tests rely on that when they pick results by index.
    QList<Finished> finished;
};

} // namespace

class TestSystemCtl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shellQuote_data();
    void shellQuote();
    void hostileWordsReachToolsWhole_data();
    void hostileWordsReachToolsWhole();
    void jobsRunInOrderAndAnswerTheirAsker();
    void timedOutCommandIsAbandoned();
    void waitsForAPaneBusyElsewhere();
    void withoutPane();
    void restartService_data();
    void restartService();
    void configureNetwork_data();
    void configureNetwork();
    void configureNetworkPartly();

private:
    TerminalPane *connectedPane() { return m_shell.connectedPane(); }
    OnboardSimProcess &sim() { return m_shell.sim(); }

    OnboardShell m_shell;
};

void TestSystemCtl::initTestCase()
{
    // Only an unavailable shell skips the run. Any other failed start is left to the check for a
    // core below.
    if (!m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));
}

// The expected form is a single-quoted word. A quote inside it closes the word, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
void TestSystemCtl::shellQuote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << QStringLiteral("eth0") << QStringLiteral("'eth0'");
    // Without the pair of quotes an empty argument would vanish from the command line and the
    // following ones would move up.
    QTest::newRow("empty") << QString() << QStringLiteral("''");
    QTest::newRow("quote") << QStringLiteral("it's") << QStringLiteral("'it'\\''s'");
    QTest::newRow("syntax") << QStringLiteral("$(id); `x` \"y\"") << QStringLiteral("'$(id); `x` \"y\"'");
}

void TestSystemCtl::shellQuote()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    // The leading colons pick the free function; the test method of the same name hides it here.
    QCOMPARE(::shellQuote(text), quoted);
}

// Words that a shell would split, expand or execute if quoting failed at any point. The last one
// has no shell meaning and must simply arrive unchanged.
void TestSystemCtl::hostileWordsReachToolsWhole_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("quotes") << QStringLiteral("a'b\"c'");
    QTest::newRow("semicolon") << QStringLiteral("eth0; touch /tmp/owned");
    QTest::newRow("substitution") << QStringLiteral("$(touch /tmp/owned)`id`");
    // Leading, trailing and doubled spaces must all survive, which word splitting would not allow.
    QTest::newRow("spaces") << QStringLiteral("  two  words ");
    QTest::newRow("positional and glob") << QStringLiteral("$1 \\$@ * ?");
    QTest::newRow("option") << QStringLiteral("--help");
}

// Sends each word to a tool in two ways, quoted into the command line and as a parameter of a
// script, then compares the logged arguments with the original word.
void TestSystemCtl::hostileWordsReachToolsWhole()
{
    QFETCH(QString, word);
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    RecordingQueue ctl(pane);
    // A reference and not a copy, so it shows results the queue adds later.
    QList<Finished> &finished = ctl.finished;
    const qsizetype systemctlBefore = sim().toolCalls(QStringLiteral("systemctl")).size();
    const qsizetype resolvectlBefore = sim().toolCalls(QStringLiteral("resolvectl")).size();

    // A quoted word, and an interface name given to a script as $1.
    ctl.enqueue(QStringLiteral("systemctl is-active ") + ::shellQuote(word), QString(), 15000);
    // The script text stays fixed and the word travels beside it as a parameter, so it is never
    // parsed as script. The trailing "|| true" keeps a refusal by the tool from mattering; only
    // the logged arguments are compared.
    ctl.enqueue(shellScriptCommand(QStringLiteral("resolvectl dns \"$1\" 2>/dev/null || true"), {word}), QString(),
                15000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
    const QList<QJsonObject> systemctl = sim().toolCalls(QStringLiteral("systemctl")).mid(systemctlBefore);
    const QList<QJsonObject> resolvectl = sim().toolCalls(QStringLiteral("resolvectl")).mid(resolvectlBefore);
    // Exactly one call with exactly two arguments: a split word would lengthen the list, and a
    // lost one would shorten it.
    QCOMPARE(systemctl.size(), 1);
    QCOMPARE(strings(systemctl.at(0).value(QStringLiteral("argv"))), QStringList({QStringLiteral("is-active"), word}));
    QCOMPARE(resolvectl.size(), 1);
    QCOMPARE(strings(resolvectl.at(0).value(QStringLiteral("argv"))), QStringList({QStringLiteral("dns"), word}));
    // The semicolon and substitution rows would create this file if their text were ever executed.
    // It must not exist before the run either.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/owned")));
}

// Both jobs have the same command text, so a queue that matched answers by text could not tell
// them apart; only the differing output shows who got which.
void TestSystemCtl::jobsRunInOrderAndAnswerTheirAsker()
{
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    RecordingQueue ctl(pane);
    QList<Finished> &finished = ctl.finished;
    QStringList answers(2);
    // Two identical command lines: each answer goes to the job that asked.
    const QString cmd = QStringLiteral("echo $RANDOM$RANDOM$RANDOM");
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop is over by the time the callbacks run.
        ctl.enqueue(
            cmd, QString(), 15000, this, [&answers, &finished, i](bool ok, const QString &out, const QString &, int) {
                // Answered right after its own commandFinished.
                answers[i] = QString::number(finished.size()) + (ok ? QStringLiteral(":") : QStringLiteral("!")) + out;
            });
    }
    // The second waits while the first runs.
    QVERIFY(pane->commandRunning());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
    QVERIFY(finished.at(0).ok && finished.at(1).ok);
    QVERIFY(finished.at(0).out != finished.at(1).out);
    // The number is the length of the list when the callback ran. The first job reads "1:" because
    // its own result was already recorded; a callback running ahead of commandFinished would give
    // "0:", and a failed command "!" in place of the colon.
    QCOMPARE(answers.at(0), QStringLiteral("1:") + finished.at(0).out);
    QCOMPARE(answers.at(1), QStringLiteral("2:") + finished.at(1).out);
}

// A job over its time limit is reported as failed, and the next one still runs on the same pane.
void TestSystemCtl::timedOutCommandIsAbandoned()
{
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    RecordingQueue ctl(pane);
    QList<Finished> &finished = ctl.finished;
    QStringList timedOut;
    // The time-out is announced before the commandFinished of the same job, hence the list must
    // still be empty. A failing QVERIFY leaves only this lambda, but still marks the test as
    // failed.
    connect(&ctl, &SystemCtl::commandTimedOut, this, [&](const QString &cmd) {
        timedOut << cmd;
        QVERIFY(finished.isEmpty());
    });
    // The limit of 1000 ms runs out long before the sleep ends, while the second job has ample
    // time.
    ctl.enqueue(QStringLiteral("sleep 60"), QString(), 1000);
    ctl.enqueue(QStringLiteral("printf ok"), QString(), 15000);

    // Far below the 60 s of the first command: the pane was given back.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
    QCOMPARE(timedOut, QStringList {QStringLiteral("sleep 60")});
    QCOMPARE(finished.at(0).cmd, QStringLiteral("sleep 60"));
    QCOMPARE(finished.at(0).ok, false);
    QCOMPARE(finished.at(0).err, QStringLiteral("timeout\n"));
    QCOMPARE(finished.at(0).code, SystemCtl::timedOutStatus);
    QCOMPARE(finished.at(1).cmd, QStringLiteral("printf ok"));
    QVERIFY(finished.at(1).ok);
    QCOMPARE(finished.at(1).out, QStringLiteral("ok"));
}

// The queue is not the pane's only user. A command sent directly to the pane occupies it, and the
// queue has to hold its job back until the pane is free and then start it unprompted.
void TestSystemCtl::waitsForAPaneBusyElsewhere()
{
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    bool directDone = false;
    pane->sendCmd(QStringLiteral("sleep 0.5"), QString(), [&](QString, QString, int) { directDone = true; });
    RecordingQueue ctl(pane);
    QList<Finished> &finished = ctl.finished;
    ctl.enqueue(QStringLiteral("printf queued"), QString(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    // With the queued result in hand, the direct command must have answered already, so the job
    // did not overtake it.
    QVERIFY(directDone);
    QVERIFY(finished.at(0).ok);
    QCOMPARE(finished.at(0).out, QStringLiteral("queued"));
}

// Covers a queue that never had a pane and one that loses its pane with jobs still waiting. Both
// answer each job with an error.
void TestSystemCtl::withoutPane()
{
    RecordingQueue none(nullptr);
    none.enqueue(QStringLiteral("true"), QString(), 1000);
    // Checked without waiting, since the answer is given before enqueue returns. Its code of -1
    // cannot be confused with a shell's exit status, which lies between 0 and 255.
    QCOMPARE(none.finished.size(), 1);
    QCOMPARE(none.finished.at(0).err, QStringLiteral("no TerminalPane"));
    QCOMPARE(none.finished.at(0).code, -1);

    // Jobs waiting on a pane that goes away are answered, not forgotten.
    QPointer<TerminalPane> pane = connectedPane();
    QVERIFY(pane);
    // Keeps the pane busy from outside the queue; otherwise the first job would start at once and
    // not be waiting when the pane closes.
    pane->sendCmd(QStringLiteral("sleep 5"), QString(), [](QString, QString, int) {});
    RecordingQueue ctl(pane);
    const QList<Finished> &waiting = ctl.finished;
    ctl.enqueue(QStringLiteral("printf a"), QString(), 15000);
    ctl.enqueue(QStringLiteral("printf b"), QString(), 15000);
    QVERIFY(waiting.isEmpty());
    m_shell.core()->closePane(pane);
    QTRY_VERIFY_WITH_TIMEOUT(pane.isNull(), 10000);
    // No polling here: once the pane is destroyed, both jobs must have been answered, and in the
    // order they were queued.
    QCOMPARE(waiting.size(), 2);
    QCOMPARE(waiting.at(1).cmd, QStringLiteral("printf b"));
    QCOMPARE(waiting.at(1).err, QStringLiteral("no TerminalPane"));
    QVERIFY(!ctl.pane());
}

// The valid column is the expected verdict on the name, code the expected result. Rows with 5 pass
// the name check and reach systemctl, but the restart fails; rows with -1 are turned down before
// any tool runs.
void TestSystemCtl::restartService_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("code");
    QTest::newRow("start-up service") << QStringLiteral("corvane-startup.service") << true << 0;
    QTest::newRow("without suffix") << QStringLiteral("ssh") << true << 0;
    QTest::newRow("template instance") << QStringLiteral("getty@tty1.service") << true << 5;
    // The name holds a single backslash, which has to pass the name check and then survive quoting
    // on its way to the tool.
    QTest::newRow("escaped character") << QStringLiteral("dev-disk-by\\x2dlabel-data.device") << true << 5;
    QTest::newRow("quote") << QStringLiteral("corvane'.service") << false << -1;
    QTest::newRow("semicolon") << QStringLiteral("ssh; reboot") << false << -1;
    QTest::newRow("substitution") << QStringLiteral("$(reboot).service") << false << -1;
    QTest::newRow("space") << QStringLiteral("two words.service") << false << -1;
    // No character here is special to a shell, yet systemctl would read the word as an option and
    // not as a unit, so quoting alone would not help.
    QTest::newRow("option") << QStringLiteral("--force") << false << -1;
    QTest::newRow("empty") << QString() << false << -1;
}

void TestSystemCtl::restartService()
{
    QFETCH(QString, service);
    QFETCH(bool, valid);
    QFETCH(int, code);
    QCOMPARE(SystemCtl::isValidUnitName(service), valid);
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    RecordingQueue ctl(pane);
    QList<Finished> &finished = ctl.finished;
    const qsizetype callsBefore = sim().toolCalls(QStringLiteral("systemctl")).size();
    // Starts empty, so a callback that never ran is distinguishable from one that delivered a
    // code.
    std::optional<int> answered;
    ctl.restartService(service, OnboardSimProcess::sudoPassword, this,
                       [&](bool, const QString &, const QString &, int exitCode) { answered = exitCode; });
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(finished.at(0).code, code);
    QCOMPARE(answered, std::optional<int>(code));
    QCOMPARE(finished.at(0).ok, code == 0);
    // The reported command holds the quoted name even when the name is refused, for example sudo
    // systemctl restart 'ssh'.
    QCOMPARE(finished.at(0).cmd, QStringLiteral("sudo systemctl restart ") + ::shellQuote(service));
    const QList<QJsonObject> calls = sim().toolCalls(QStringLiteral("systemctl")).mid(callsBefore);
    if (!valid) {
        QCOMPARE(finished.at(0).err, QStringLiteral("invalid service name\n"));
        QVERIFY(calls.isEmpty());
        return;
    }
    QCOMPARE(calls.size(), 1);
    QCOMPARE(strings(calls.at(0).value(QStringLiteral("argv"))), QStringList({QStringLiteral("restart"), service}));
    // User id 0 shows that the tool ran as root, so sudo accepted the password.
    QCOMPARE(calls.at(0).value(QStringLiteral("uid")).toInt(), 0);
}

// Unlike service names, these values are not refused for odd characters; they must reach nmcli
// exactly as given. The positional row would come out altered if a value were expanded a second
// time as script parameters.
void TestSystemCtl::configureNetwork_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("dns");
    QTest::newRow("spaces") << QStringLiteral("Wired connection 1") << QStringLiteral("1.1.1.1,8.8.8.8");
    QTest::newRow("quotes") << QStringLiteral("it's \"mine\"") << QStringLiteral("1.1.1.1");
    QTest::newRow("semicolon") << QStringLiteral("lan; reboot") << QStringLiteral("1.1.1.1; reboot");
    QTest::newRow("substitution") << QStringLiteral("$(touch /tmp/owned) `id`") << QStringLiteral("$(id)");
    QTest::newRow("positional") << QStringLiteral("$1 $2 \\ ${3}") << QStringLiteral("\"$@\"");
}

void TestSystemCtl::configureNetwork()
{
    QFETCH(QString, connection);
    QFETCH(QString, dns);
    // Reads the stub's state, appends a connection of the tested name and writes the whole back,
    // so the entries already there are kept. This must precede the command that modifies the
    // connection.
    QJsonObject state = sim().stubState();
    QJsonArray connections = state.value(QStringLiteral("connections")).toArray();
    connections.append(
        QJsonObject {{QStringLiteral("name"), connection}, {QStringLiteral("device"), QStringLiteral("eth1")}});
    state.insert(QStringLiteral("connections"), connections);
    QVERIFY(sim().setStubState(state));

    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    RecordingQueue ctl(pane);
    QList<Finished> &finished = ctl.finished;
    const qsizetype callsBefore = sim().toolCalls(QStringLiteral("nmcli")).size();
    ctl.configureNetwork(connection, QStringLiteral("10.0.0.5/24"), QStringLiteral("10.0.0.1"), dns,
                         OnboardSimProcess::sudoPassword);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QVERIFY2(finished.at(0).ok, qPrintable(finished.at(0).out + finished.at(0).err));
    QVERIFY(finished.at(0).cmd.contains(QStringLiteral("nmcli connection modify")));

    // Every name and value reaches the tool as one exact argument.
    const QList<QJsonObject> calls = sim().toolCalls(QStringLiteral("nmcli")).mid(callsBefore);
    // One change makes three calls: modify alters the stored profile, and down followed by up
    // activates it again with the new values.
    QCOMPARE(calls.size(), 3);
    const QString id = QStringLiteral("id");
    // The word id makes nmcli take the next argument as a connection name, whatever it looks like.
    // The DNS list stays one argument, commas included.
    QCOMPARE(strings(calls.at(0).value(QStringLiteral("argv"))),
             QStringList({QStringLiteral("connection"), QStringLiteral("modify"), id, connection,
                          QStringLiteral("ipv4.method"), QStringLiteral("manual"), QStringLiteral("ipv4.addresses"),
                          QStringLiteral("10.0.0.5/24"), QStringLiteral("ipv4.gateway"), QStringLiteral("10.0.0.1"),
                          QStringLiteral("ipv4.dns"), dns}));
    QCOMPARE(strings(calls.at(1).value(QStringLiteral("argv"))),
             QStringList({QStringLiteral("connection"), QStringLiteral("down"), id, connection}));
    QCOMPARE(strings(calls.at(2).value(QStringLiteral("argv"))),
             QStringList({QStringLiteral("connection"), QStringLiteral("up"), id, connection}));
    for (const QJsonObject &call : calls)
        QCOMPARE(call.value(QStringLiteral("uid")).toInt(), 0);
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/owned")));
}

// Empty settings are left out of the nmcli command and do not clear the stored value.
void TestSystemCtl::configureNetworkPartly()
{
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    RecordingQueue ctl(pane);
    QList<Finished> &finished = ctl.finished;

    ctl.configureNetwork(QStringLiteral("Wired connection 1"), QString(), QString(), QString(),
                         OnboardSimProcess::sudoPassword);
    // With nothing to set, no job is queued: the call emits no commandFinished and leaves the pane
    // idle.
    QVERIFY(finished.isEmpty());
    QVERIFY(!pane->commandRunning());

    // Only a gateway: the addressing method stays as it is.
    qsizetype callsBefore = sim().toolCalls(QStringLiteral("nmcli")).size();
    ctl.configureNetwork(QStringLiteral("Wired connection 1"), QString(), QStringLiteral("192.168.10.254"), QString(),
                         OnboardSimProcess::sudoPassword);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QVERIFY(finished.at(0).ok);
    // The earlier log length is the index of the first new call, here the modify. It lacks
    // ipv4.method, which configureNetwork() above sees sent along with an address.
    QCOMPARE(strings(sim().toolCalls(QStringLiteral("nmcli")).at(callsBefore).value(QStringLiteral("argv"))),
             QStringList({QStringLiteral("connection"), QStringLiteral("modify"), QStringLiteral("id"),
                          QStringLiteral("Wired connection 1"), QStringLiteral("ipv4.gateway"),
                          QStringLiteral("192.168.10.254")}));

    // A wrong sudo password changes nothing.
    callsBefore = sim().toolCalls(QStringLiteral("nmcli")).size();
    ctl.configureNetwork(QStringLiteral("Wired connection 1"), QStringLiteral("10.9.9.9/8"), QString(), QString(),
                         QStringLiteral("wrong"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
    // A rejected password has a code of its own, which separates it from a failure of nmcli
    // itself.
    QCOMPARE(finished.at(1).code, TerminalPane::sudoBadPassword);
    QCOMPARE(sim().toolCalls(QStringLiteral("nmcli")).size(), callsBefore);
}

QTEST_MAIN(TestSystemCtl)
#include "tst_systemctl.moc"
