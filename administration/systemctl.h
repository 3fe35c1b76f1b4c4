#pragma once

#include <administration/administration_global.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class TerminalPane;

// Runs shell commands on the onboard computer one at a time, in the order
// they were queued, through one terminal pane. Each command has its own
// time-out and ends with one commandFinished; a command that times out is
// abandoned so the next one runs. On top of the queue: restarting a system
// service and setting a network connection's IPv4 configuration.
class ADMINISTRATION_EXPORT SystemCtl : public QObject
{
    Q_OBJECT

public:
    // The answer to one queued command, for the one who queued it.
    using Completion = std::function<void(bool ok, const QString &stdoutBuf, const QString &stderrBuf, int exitCode)>;

    struct Job
    {
        QString cmd;
        QString sudoPassword;
        int timeoutMs = 0;
        Completion done;
        QPointer<const QObject> context;
        bool hasContext = false;
    };

    static constexpr int adminTimeoutMs = 15000;
    static constexpr int timedOutStatus = -100;
    static constexpr int refusedStatus = -1;

    SystemCtl(TerminalPane *pane, QObject *parent = nullptr);
    ~SystemCtl() override;

    // Null when none was given or it has been deleted.
    TerminalPane *pane() const;

    void enqueue(const QString &cmd, const QString &sudoPassword, int timeoutMs);
    // As above; DONE also receives the command's answer, while CONTEXT (when
    // given) lives, right after commandFinished.
    void enqueue(const QString &cmd, const QString &sudoPassword, int timeoutMs, const QObject *context,
                 Completion done);

    // "sudo systemctl restart UNIT"; a name that is not a systemd unit name
    // is refused without running anything.
    void restartService(const QString &service, const QString &sudoPassword, const QObject *context = nullptr,
                        Completion done = {});
    // Modifies CONNECTION with NetworkManager (each non-empty value), then
    // takes it down and up again; queues nothing when every value is empty.
    void configureNetwork(const QString &connection, const QString &address, const QString &gateway, const QString &dns,
                          const QString &sudoPassword, const QObject *context = nullptr, Completion done = {});

    static bool isValidUnitName(const QString &name);

Q_SIGNALS:
    void commandFinished(const QString &cmd, bool ok, const QString &stdoutBuf, const QString &stderrBuf, int exitCode);
    void commandTimedOut(const QString &cmd);

public Q_SLOTS:
    // Starts the oldest waiting job when the queue and its pane are free.
    void startNext();

private:
    struct Running;

    void push(Job job);
    void refuse(const Job &job, const QString &error);
    void onTimeout(const std::shared_ptr<Running> &running);
    void finish(const std::shared_ptr<Running> &running, bool timedOut, const QString &stdoutBuf,
                const QString &stderrBuf, int exitCode);
    void onPaneDestroyed();

    QPointer<TerminalPane> m_pane;
    QList<Job> m_queue;
    bool m_busy = false;
};
