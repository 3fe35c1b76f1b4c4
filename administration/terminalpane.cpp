#include "terminalpane.h"

#include "apisession.h"
#include "onboardservices.h"
#include "terminalcommand_p.h"
#include "websocketcompat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>

namespace {

// Room for a frame's header beside the largest message.
constexpr qint64 readSlackBytes = 64 * 1024;

bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

TerminalPane::TerminalPane(ApiSession *session, int number, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_socket(QString(), QWebSocketProtocol::Version13, this)
    , m_liveness(&m_socket)
    , m_title(QStringLiteral("Terminal %1").arg(number))
{
    m_reconnect.setSingleShot(true);
    m_reconnect.setInterval(reconnectDelayMs);
    connect(&m_reconnect, &QTimer::timeout, this, [this] {
        if (m_status == Closed || m_status == Error) {
            setStatus(Connecting);
            open();
        }
    });
    // A larger message closes the socket (which then reconnects) instead of
    // growing the program's memory without bound; the frame's bound refuses
    // one large frame from its header on, before its body is read.
    m_socket.setMaxAllowedIncomingMessageSize(quint64(OnboardServices::terminalMessageMaxBytes));
    m_socket.setMaxAllowedIncomingFrameSize(quint64(OnboardServices::terminalMessageMaxBytes));
    // What the socket takes in at once, a little more than the largest
    // message: a shell that prints faster than the program reads waits in
    // the network instead of in memory, and one turn of the event loop reads
    // a bounded share of it.
    m_socket.setReadBufferSize(OnboardServices::terminalMessageMaxBytes + readSlackBytes);
    m_settleLimit.setSingleShot(true);
    m_settleLimit.setInterval(settleLimitMs);
    connect(&m_settleLimit, &QTimer::timeout, this, &TerminalPane::settle);
    connect(&m_socket, &QWebSocket::connected, this, &TerminalPane::onConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &TerminalPane::onClosed);
    connectWebSocketError(&m_socket, this, &TerminalPane::onError);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &TerminalPane::onMessage);
    open();
}

TerminalPane::~TerminalPane()
{
    // The socket outlives the timers (members go in reverse order) and says
    // goodbye to the board as it goes: that close must not reach a pane that
    // is being destroyed, or it would restart a timer already gone and tell
    // the core of a close it is not to act on.
    m_socket.disconnect(this);
}

void TerminalPane::open()
{
    if (!m_session)
        return;
    QNetworkRequest request(OnboardServices::terminalUrl(m_session->baseUrl()));
    // The terminal service takes the token of the user record the login
    // returned, or the session's bearer token when the record has none; no
    // header at all rather than an empty bearer.
    QString bearer = m_session->user().value(QStringLiteral("token")).toString();
    if (bearer.isEmpty())
        bearer = m_session->token();
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    m_socket.open(request);
}

QString TerminalPane::title() const
{
    return m_title;
}

int TerminalPane::status() const
{
    return m_status;
}

bool TerminalPane::commandRunning() const
{
    return m_command != nullptr;
}

void TerminalPane::setStatus(Status status)
{
    m_status = status;
    Q_EMIT statusChanged();
}

void TerminalPane::onConnected()
{
    setStatus(Connected);
}

void TerminalPane::onClosed()
{
    setStatus(Closed);
    Q_EMIT closed();
    m_reconnect.start();
}

void TerminalPane::onError(QAbstractSocket::SocketError)
{
    setStatus(Error);
    m_reconnect.start();
}

void TerminalPane::sendInput(const QString &text)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    QJsonObject message;
    message.insert(QStringLiteral("type"), QStringLiteral("input"));
    message.insert(QStringLiteral("data"), text);
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void TerminalPane::sendCmd(const QString &cmd, const QString &sudoPassword, Completion done)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        done(QString(), QStringLiteral("WebSocket not connected"), notConnected);
        return;
    }
    if (m_command) {
        done(QString(), QStringLiteral("A command is already running"), alreadyRunning);
        return;
    }
    // The line is typed into a line editor: a control character in it would
    // be read as a key (interrupt, completion, end of line), not as text.
    if (hasControlCharacters(cmd)) {
        done(QString(), QStringLiteral("Command contains control characters"), controlCharacters);
        return;
    }
    m_command = std::make_unique<TerminalCommand>(sudoPassword);
    m_done = std::move(done);
    Q_EMIT commandRunningChanged(true);
    sendInput(m_command->typedLine(cmd));
}

void TerminalPane::abandonCommand()
{
    if (!m_command || m_settling)
        return;
    m_done = nullptr;
    interruptCommand();
}

void TerminalPane::interruptCommand()
{
    m_settling = true;
    m_command->interrupt();
    sendInput(QStringLiteral("\x03"));
    m_settleLimit.start();
}

void TerminalPane::onMessage(const QString &message)
{
    const QJsonObject frame = QJsonDocument::fromJson(message.toUtf8()).object();
    const QString type = frame.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("output"))
        Q_EMIT output(frame.value(QStringLiteral("data")).toString());

    if (!m_command)
        return;
    if (type == QLatin1String("output")) {
        const TerminalCommand::Step step = m_command->readOutput(frame.value(QStringLiteral("data")).toString());
        if (m_settling) {
            if (step.settled)
                settle();
            return;
        }
        if (!step.input.isEmpty())
            sendInput(step.input);
        if (step.interrupt) {
            // Ctrl-C leaves the prompt that got no answer; the caller hears
            // of it once the shell is back, ready for its next command.
            m_settledStatus = step.status;
            interruptCommand();
        } else if (step.complete) {
            finishCommand(step.status);
        }
    } else if (type == QLatin1String("error")) {
        m_command->readError(frame.value(QStringLiteral("data")).toString());
    } else if (type == QLatin1String("exit")) {
        const QJsonValue code = frame.value(QStringLiteral("code"));
        finishCommand(m_settling ? m_settledStatus : code.isDouble() ? code.toInt() : -1);
    }
}

void TerminalPane::settle()
{
    if (m_command)
        finishCommand(m_settledStatus);
}

void TerminalPane::finishCommand(int status)
{
    const QString stdoutBuf = m_command->stdoutBuf();
    const QString stderrBuf = m_command->stderrBuf();
    Completion done = std::move(m_done);
    m_command.reset();
    m_done = nullptr;
    m_settling = false;
    m_settleLimit.stop();
    // Free before the caller hears of it, so its answer may start the next
    // command at once.
    QPointer<TerminalPane> self(this);
    Q_EMIT commandRunningChanged(false);
    if (self && done)
        done(stdoutBuf, stderrBuf, status);
}

void TerminalPane::closeSocket()
{
    m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}

QString TerminalPane::stripAnsi(const QString &text)
{
    return TerminalCommand::withoutEscapes(text).trimmed();
}
