#pragma once

#include <administration/administration_global.h>
#include <administration/websocketliveness.h>

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWebSocket>

#include <functional>
#include <memory>

class ApiSession;
class TerminalCommand;

// One remote shell of the onboard computer over its terminal WebSocket:
// streams the shell's output, types input, and runs one command at a time on
// behalf of a program, cutting the command's output and status out of the
// interactive stream and answering sudo's password prompt.
class ADMINISTRATION_EXPORT TerminalPane : public QObject
{
    Q_OBJECT

public:
    enum Status { Connecting = 0, Connected = 1, Closed = 2, Error = 3 };
    Q_ENUM(Status)

    using Completion = std::function<void(QString stdoutBuf, QString stderrBuf, int exitCode)>;

    // Statuses of a command that did not end with its own status.
    static constexpr int notConnected = -1;
    static constexpr int alreadyRunning = -2;
    static constexpr int sudoWithoutPassword = -3;
    static constexpr int sudoBadPassword = -4;
    static constexpr int controlCharacters = -5;

    // Time before a closed or failed socket opens again.
    static constexpr int reconnectDelayMs = 4000;
    // After Ctrl-C, the longest wait for the shell to show it is back.
    static constexpr int settleLimitMs = 3000;

    TerminalPane(ApiSession *session, int number, QObject *parent = nullptr);
    ~TerminalPane() override;

    QString title() const;
    int status() const;
    bool commandRunning() const;

    // Types TEXT into the shell; dropped while the socket is not connected.
    void sendInput(const QString &text);
    // Runs one command line (shell text, sent as it is). DONE is called at
    // most once: at once when the call is refused, else when the command
    // completes; never for a command that was abandoned or whose pane died.
    void sendCmd(const QString &cmd, const QString &sudoPassword, Completion done);
    // Gives up the running command: Ctrl-C goes to the shell, and the pane
    // is free for the next command as soon as the shell is back; the
    // command's completion is never called.
    void abandonCommand();

    // Closes the socket normally (close code 1000); closed() follows.
    void closeSocket();

    // Escape sequences and carriage returns removed, white space trimmed.
    static QString stripAnsi(const QString &text);

Q_SIGNALS:
    void output(const QString &data);
    void statusChanged();
    void closed();
    // The pane took or finished a command of sendCmd.
    void commandRunningChanged(bool running);

public Q_SLOTS:
    void onConnected();
    void onClosed();
    void onError(QAbstractSocket::SocketError error);

private:
    void open();
    void setStatus(Status status);
    void onMessage(const QString &message);
    void finishCommand(int status);
    void interruptCommand();
    void settle();

    QPointer<ApiSession> m_session;
    QWebSocket m_socket;
    WebSocketLiveness m_liveness;
    QTimer m_reconnect;
    QTimer m_settleLimit;
    QString m_title;
    Status m_status = Connecting;
    std::unique_ptr<TerminalCommand> m_command;
    Completion m_done;
    // Interrupted, waiting for the shell; the status DONE gets once settled.
    bool m_settling = false;
    int m_settledStatus = 0;
};
