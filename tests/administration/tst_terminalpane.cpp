#include <administration/apisession.h>
#include <administration/terminalcore.h>
#include <administration/terminalpane.h>

#include "onboardshell.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>
#include <optional>

namespace {

struct Result
{
    QString out;
    QString err;
    int code = 0;
};

// Runs CMD on PANE and waits for its completion.
std::optional<Result> run(TerminalPane *pane, const QString &cmd, const QString &sudoPassword = QString(),
                          int timeoutMs = 20000)
{
    auto result = std::make_shared<std::optional<Result>>();
    pane->sendCmd(cmd, sudoPassword, [result](QString out, QString err, int code) {
        *result = Result {out, err, code};
    });
    if (!QTest::qWaitFor([&] { return result->has_value(); }, timeoutMs))
        return std::nullopt;
    return *result;
}

// What a pane printed, frame by frame. It listens only while it lives: a
// pane of the shared core outlives the test function that read from it.
class PaneOutput : public QObject
{
public:
    explicit PaneOutput(TerminalPane *pane)
    {
        connect(pane, &TerminalPane::output, this, [this](const QString &data) { m_frames.append(data); });
    }
    QStringList &frames() { return m_frames; }
    QString text() const { return m_frames.join(QString()); }

private:
    QStringList m_frames;
};

} // namespace

// A terminal service whose output the test writes itself, frame by frame,
// for the splits and races a real shell gives only by chance.
class ScriptedTerminal : public QObject
{
public:
    ScriptedTerminal()
        : m_server(QStringLiteral("scripted"), QWebSocketServer::NonSecureMode)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            connect(m_client, &QWebSocket::textMessageReceived, this, [this](const QString &message) {
                m_inputs.append(
                    QJsonDocument::fromJson(message.toUtf8()).object().value(QStringLiteral("data")).toString());
            });
        });
    }
    // A pane on this service, once both ends are connected.
    std::unique_ptr<TerminalPane> openPane()
    {
        m_session.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())));
        auto pane = std::make_unique<TerminalPane>(&m_session, 1);
        if (!QTest::qWaitFor([&] { return pane->status() == TerminalPane::Connected && m_client; }, 10000))
            return nullptr;
        return pane;
    }
    QStringList inputs() const { return m_inputs; }
    bool peerGone() const { return !m_client || m_client->state() == QAbstractSocket::UnconnectedState; }
    void send(const QJsonObject &frame) { m_client->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson())); }
    void output(const QString &data)
    {
        send({{QStringLiteral("type"), QStringLiteral("output")}, {QStringLiteral("data"), data}});
    }
    // The markers of the last typed command line.
    QString marker() const { return capture(QStringLiteral("echo (__CMD_\\S+__);")); }
    QString sudoPrompt() const { return capture(QStringLiteral("SUDO_PROMPT=(\\S+);")); }

private:
    QString capture(const QString &pattern) const
    {
        return m_inputs.isEmpty() ? QString() : QRegularExpression(pattern).match(m_inputs.constLast()).captured(1);
    }

    QWebSocketServer m_server;
    ApiSession m_session;
    QPointer<QWebSocket> m_client;
    QStringList m_inputs;
};

// A board that accepts the terminal's connection and then goes silent, as
// one switched off does: the connection stays open, nothing answers.
class SilentBoard : public QObject
{
public:
    SilentBoard()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = m_server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [client] {
                const QByteArray request = client->readAll();
                const QByteArray key = QRegularExpression(QStringLiteral("Sec-WebSocket-Key: *(\\S+)"))
                                           .match(QString::fromLatin1(request))
                                           .captured(1)
                                           .toLatin1();
                if (key.isEmpty())
                    return;
                const QByteArray accept = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                                                   QCryptographicHash::Sha1)
                                              .toBase64();
                client->write(
                    "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: "
                    + accept + "\r\n\r\n");
                // From here on the board reads and answers nothing.
                client->disconnect();
            });
        });
    }
    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
};

class TestTerminalPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void runsCommandsInRealBash();
    void sudo_data();
    void sudo();
    void sudoTextInOutputIsNotAPrompt();
    void refusedCommands();
    void shellExit();
    void terminalNeedsTheToken();
    void splitFrames();
    void deletedWhileConnected();
    void silentBoardClosesThePane();
    void sudoPromptAnsweredOnce();
    void stripAnsi_data();
    void stripAnsi();

private:
    TerminalPane *connectedPane() { return m_shell.connectedPane(); }

    OnboardShell m_shell;
};

void TestTerminalPane::initTestCase()
{
    if (!m_shell.start() && m_shell.unavailable())
        QSKIP(qPrintable(m_shell.errorText()));
    QVERIFY2(m_shell.core(), qPrintable(m_shell.errorText()));
}

void TestTerminalPane::runsCommandsInRealBash()
{
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    QSignalSpy running(pane, &TerminalPane::commandRunningChanged);

    std::optional<Result> result = run(pane, QStringLiteral("printf abc"));
    QVERIFY(result);
    QCOMPARE(result->out, QStringLiteral("abc"));
    QCOMPARE(result->code, 0);
    QCOMPARE(running.size(), 2);
    QVERIFY(!pane->commandRunning());

    // Numbers the command prints are output; only the line after the marker
    // is its status. Indentation stays.
    result = run(pane, QStringLiteral("printf '1\\n  2\\n'; (exit 3)"));
    QVERIFY(result);
    QCOMPARE(result->out, QStringLiteral("1\n  2\n"));
    QCOMPARE(result->code, 3);

    result = run(pane, QStringLiteral("echo oops >&2; false"));
    QVERIFY(result);
    QCOMPARE(result->out, QStringLiteral("oops\n"));
    QCOMPARE(result->code, 1);
}

void TestTerminalPane::sudo_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errEnd");
    QTest::newRow("right password") << OnboardSimProcess::sudoPassword << 0 << QStringLiteral("0\n") << QString();
    QTest::newRow("wrong password") << QStringLiteral("not-it") << -4 << QString()
                                    << QStringLiteral("sudo password prompt with a bad password\n");
    QTest::newRow("no password") << QString() << -3 << QString()
                                 << QStringLiteral("sudo password prompt without password\n");
}

void TestTerminalPane::sudo()
{
    QFETCH(QString, password);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, errEnd);
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    PaneOutput screen(pane);

    std::optional<Result> result = run(pane, QStringLiteral("sudo id -u"), password);
    QVERIFY(result);
    QCOMPARE(result->code, code);
    QCOMPARE(result->out, out);
    QVERIFY2(result->err.endsWith(errEnd), qPrintable(result->err));

    // The shell is back at its prompt: the next line is a command, not a
    // password attempt.
    result = run(pane, QStringLiteral("printf next"));
    QVERIFY2(result, qPrintable(screen.text().toUtf8().toPercentEncoding(" \r\n:;$=_-?.")));
    QCOMPARE(result->out, QStringLiteral("next"));
    QCOMPARE(result->code, 0);
    if (!password.isEmpty())
        QVERIFY(!screen.text().contains(password));
}

void TestTerminalPane::sudoTextInOutputIsNotAPrompt()
{
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    PaneOutput screen(pane);
    const QString password = QStringLiteral("never-typed-secret");
    std::optional<Result> result = run(
        pane, QStringLiteral("printf '[sudo] password for talvekuser: '; sleep 0.3; echo; echo done"), password);
    QVERIFY(result);
    QCOMPARE(result->code, 0);
    QVERIFY(result->out.endsWith(QStringLiteral("done\n")));
    result = run(pane, QStringLiteral("printf after"));
    QVERIFY(result);
    QCOMPARE(result->out, QStringLiteral("after"));
    QVERIFY(!screen.text().contains(password));
}

void TestTerminalPane::refusedCommands()
{
    TerminalPane *pane = connectedPane();
    QVERIFY(pane);
    std::optional<Result> first;
    pane->sendCmd(QStringLiteral("sleep 0.5; printf first"), QString(), [&](QString out, QString err, int code) {
        first = Result {out, err, code};
    });
    QVERIFY(pane->commandRunning());

    std::optional<Result> busy = run(pane, QStringLiteral("printf second"), QString(), 0);
    QVERIFY(busy);
    QCOMPARE(busy->code, TerminalPane::alreadyRunning);
    QCOMPARE(busy->err, QStringLiteral("A command is already running"));

    QTRY_VERIFY_WITH_TIMEOUT(first.has_value(), 20000);
    QCOMPARE(first->out, QStringLiteral("first"));

    // A control character would be a key for the remote line editor.
    std::optional<Result> control = run(pane, QStringLiteral("printf a\tb"), QString(), 0);
    QVERIFY(control);
    QCOMPARE(control->code, TerminalPane::controlCharacters);
    QVERIFY(!pane->commandRunning());

    ApiSession nowhere;
    nowhere.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:1")));
    TerminalPane unconnected(&nowhere, 1);
    std::optional<Result> dead = run(&unconnected, QStringLiteral("true"), QString(), 0);
    QVERIFY(dead);
    QCOMPARE(dead->code, TerminalPane::notConnected);
    QCOMPARE(dead->err, QStringLiteral("WebSocket not connected"));
}

void TestTerminalPane::shellExit()
{
    QPointer<TerminalPane> pane = connectedPane();
    QVERIFY(pane);
    QSignalSpy closed(pane, &TerminalPane::closed);
    std::optional<Result> result = run(pane, QStringLiteral("exit 7"));
    QVERIFY(result);
    QCOMPARE(result->code, 7);
    QVERIFY(closed.size() == 1 || closed.wait(10000));
    // The core deletes a pane whose socket closed.
    QTRY_VERIFY(pane.isNull());
}

void TestTerminalPane::terminalNeedsTheToken()
{
    ApiSession anonymous;
    anonymous.setBaseUrl(m_shell.sim().baseUrl());
    TerminalPane pane(&anonymous, 1);
    QTRY_VERIFY_WITH_TIMEOUT(pane.status() == TerminalPane::Error || pane.status() == TerminalPane::Closed, 10000);
    QVERIFY(m_shell.sim()
                .requests(QStringLiteral("/terminal"))
                .constLast()
                .value(QStringLiteral("authorization"))
                .toString()
                .isEmpty());
}

void TestTerminalPane::splitFrames()
{
    ScriptedTerminal terminal;
    std::unique_ptr<TerminalPane> pane = terminal.openPane();
    QVERIFY(pane);

    std::optional<Result> result;
    PaneOutput output(pane.get());
    QStringList &read = output.frames();
    pane->sendCmd(QStringLiteral("work"), QString(), [&](QString out, QString err, int code) {
        result = Result {out, err, code};
    });
    QTRY_VERIFY(!terminal.marker().isEmpty());
    const QString marker = terminal.marker();
    const QString echo = terminal.inputs().constLast().trimmed();

    // A stray number before the echo, the echo cut inside the marker, a
    // colour sequence cut in two, an error frame without text, then output
    // without a final line feed before the marker.
    terminal.output(QStringLiteral("5\r\nuser@board:~$ ") + echo.left(echo.indexOf(marker) + 5));
    terminal.output(echo.mid(echo.indexOf(marker) + 5) + QStringLiteral("\r\n\x1b[?2004l\r\x1b[3"));
    terminal.output(QStringLiteral("1mred\x1b[0m\r\n7\r\n"));
    terminal.send({{QStringLiteral("type"), QStringLiteral("error")}, {QStringLiteral("data"), QString()}});
    terminal.output(QStringLiteral("abc") + marker);
    QTRY_COMPARE(read.value(read.size() - 1), QStringLiteral("abc") + marker);
    QVERIFY(!result);
    terminal.output(QStringLiteral("\r\n0\r\nuser@board:~$ "));
    QTRY_VERIFY(result.has_value());
    QCOMPARE(result->out, QStringLiteral("red\n7\nabc"));
    QCOMPARE(result->err, QStringLiteral("\n"));
    QCOMPARE(result->code, 0);
}

void TestTerminalPane::deletedWhileConnected()
{
    ScriptedTerminal terminal;
    std::unique_ptr<TerminalPane> pane = terminal.openPane();
    QVERIFY(pane);
    QSignalSpy closed(pane.get(), &TerminalPane::closed);
    QSignalSpy status(pane.get(), &TerminalPane::statusChanged);
    // The socket closes as the pane goes; the pane, half destroyed, must not
    // hear of it (it would restart its reconnect timer, already deleted).
    pane.reset();
    QCOMPARE(closed.size(), 0);
    QCOMPARE(status.size(), 0);
    QTRY_VERIFY(terminal.peerGone());
}

// A board that went silent is not left shown as connected: past the silence
// limit the pane closes, as it does when the board ends the shell.
void TestTerminalPane::silentBoardClosesThePane()
{
    SilentBoard board;
    ApiSession session;
    session.setBaseUrl(board.baseUrl());
    TerminalPane pane(&session, 1);
    QTRY_COMPARE_WITH_TIMEOUT(pane.status(), int(TerminalPane::Connected), 10000);
    QSignalSpy closed(&pane, &TerminalPane::closed);
    QElapsedTimer silence;
    silence.start();
    QVERIFY(closed.wait(WebSocketLiveness::silenceLimitMs + 2 * WebSocketLiveness::pingEveryMs + 10000));
    QCOMPARE_GE(silence.elapsed(), qint64(WebSocketLiveness::silenceLimitMs - WebSocketLiveness::pingEveryMs));
    QCOMPARE(pane.status(), int(TerminalPane::Closed));
}

void TestTerminalPane::sudoPromptAnsweredOnce()
{
    ScriptedTerminal terminal;
    std::unique_ptr<TerminalPane> pane = terminal.openPane();
    QVERIFY(pane);

    std::optional<Result> result;
    PaneOutput output(pane.get());
    QStringList &read = output.frames();
    pane->sendCmd(QStringLiteral("sudo work"), QStringLiteral("pw"), [&](QString out, QString err, int code) {
        result = Result {out, err, code};
        read.append(QStringLiteral("(answered)"));
    });
    QTRY_VERIFY(!terminal.sudoPrompt().isEmpty());
    const QString prompt = terminal.sudoPrompt();
    const QString marker = terminal.marker();
    terminal.output(terminal.inputs().constLast().trimmed() + QStringLiteral("\r\n"));
    // The prompt in two pieces, then again: one answer only.
    terminal.output(prompt.left(4));
    terminal.output(prompt.mid(4));
    QTRY_COMPARE(terminal.inputs().size(), 2);
    QCOMPARE(terminal.inputs().constLast(), QStringLiteral("pw\n"));
    terminal.output(QStringLiteral("\r\n") + prompt);
    terminal.output(QStringLiteral("\r\nSorry, try again.\r\n"));
    // Ctrl-C leaves sudo's next prompt; the password went out once.
    QTRY_COMPARE(terminal.inputs().size(), 3);
    QCOMPARE(terminal.inputs().constLast(), QStringLiteral("\x03"));
    // The answer waits until the shell is back, so that the caller's next
    // command cannot reach a prompt that is still reading.
    QTRY_COMPARE(read.value(read.size() - 1), QStringLiteral("\r\nSorry, try again.\r\n"));
    QVERIFY(!result);
    QVERIFY(pane->commandRunning());
    terminal.output(QStringLiteral("sudo: 1 incorrect password attempt\r\n") + marker);
    terminal.output(QStringLiteral("\r\n1\r\n"));
    terminal.output(QStringLiteral("later"));
    // With the shell's line, not after the longest wait for the shell: the
    // answer comes before the frame that follows it.
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value() && read.contains(QStringLiteral("later")), 30000);
    QCOMPARE(read.mid(read.indexOf(QStringLiteral("\r\n1\r\n"))),
             QStringList({QStringLiteral("\r\n1\r\n"), QStringLiteral("(answered)"), QStringLiteral("later")}));
    QCOMPARE(result->code, TerminalPane::sudoBadPassword);
    QVERIFY(!pane->commandRunning());
}

void TestTerminalPane::stripAnsi_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("clean");
    QTest::newRow("colour") << QStringLiteral("\x1b[01;32mok\x1b[0m") << QStringLiteral("ok");
    QTest::newRow("title") << QStringLiteral("\x1b]0;user@board: ~\x07$ ") << QStringLiteral("$");
    QTest::newRow("bracketed paste") << QStringLiteral("\x1b[?2004hline\r") << QStringLiteral("line");
    QTest::newRow("two-character escape") << QStringLiteral("\x1b=text  ") << QStringLiteral("text");
    QTest::newRow("device control string") << QStringLiteral("a\x1bPq#0\x1b\\b") << QStringLiteral("ab");
}

void TestTerminalPane::stripAnsi()
{
    QFETCH(QString, raw);
    QFETCH(QString, clean);
    QCOMPARE(TerminalPane::stripAnsi(raw), clean);
}

QTEST_MAIN(TestTerminalPane)
#include "tst_terminalpane.moc"
