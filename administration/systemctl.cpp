#include "systemctl.h"

#include "shellquote.h"
#include "terminalpane.h"

#include <QRegularExpression>
#include <QTimer>

// A job from its start to its end: the first of completion and time-out
// finishes it, the other then does nothing.
struct SystemCtl::Running
{
    Job job;
    QPointer<QTimer> timer;
    bool finished = false;
};

namespace {

const QString noPane = QStringLiteral("no TerminalPane");

void answer(const SystemCtl::Job &job, bool ok, const QString &stdoutBuf, const QString &stderrBuf, int exitCode)
{
    if (!job.done || (job.hasContext && !job.context))
        return;
    job.done(ok, stdoutBuf, stderrBuf, exitCode);
}

} // namespace

SystemCtl::SystemCtl(TerminalPane *pane, QObject *parent)
    : QObject(parent)
    , m_pane(pane)
{
    if (!pane)
        return;
    // A command of the pane's own, or one abandoned, leaves the pane later
    // than this queue's own jobs: the waiting job starts when it is free.
    connect(pane, &TerminalPane::commandRunningChanged, this, [this](bool running) {
        if (!running)
            QMetaObject::invokeMethod(this, &SystemCtl::startNext, Qt::QueuedConnection);
    });
    connect(pane, &QObject::destroyed, this, &SystemCtl::onPaneDestroyed);
}

SystemCtl::~SystemCtl() = default;

TerminalPane *SystemCtl::pane() const
{
    return m_pane;
}

void SystemCtl::enqueue(const QString &cmd, const QString &sudoPassword, int timeoutMs)
{
    push(Job {cmd, sudoPassword, timeoutMs, {}, {}, false});
}

void SystemCtl::enqueue(const QString &cmd, const QString &sudoPassword, int timeoutMs, const QObject *context,
                        Completion done)
{
    push(Job {cmd, sudoPassword, timeoutMs, std::move(done), context, context != nullptr});
}

void SystemCtl::push(Job job)
{
    if (!m_pane) {
        refuse(job, noPane);
        return;
    }
    m_queue.append(std::move(job));
    startNext();
}

void SystemCtl::refuse(const Job &job, const QString &error)
{
    Q_EMIT commandFinished(job.cmd, false, QString(), error, refusedStatus);
    answer(job, false, QString(), error, refusedStatus);
}

void SystemCtl::startNext()
{
    if (m_busy || m_queue.isEmpty() || !m_pane || m_pane->commandRunning())
        return;
    auto running = std::make_shared<Running>();
    running->job = m_queue.takeFirst();
    m_busy = true;

    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    running->timer = timer;
    connect(timer, &QTimer::timeout, this, [this, running] { onTimeout(running); });
    timer->start(running->job.timeoutMs);

    QPointer<SystemCtl> self(this);
    m_pane->sendCmd(running->job.cmd, running->job.sudoPassword,
                    [self, running](const QString &stdoutBuf, const QString &stderrBuf, int exitCode) {
                        if (self)
                            self->finish(running, false, stdoutBuf, stderrBuf, exitCode);
                    });
}

void SystemCtl::onTimeout(const std::shared_ptr<Running> &running)
{
    if (running->finished)
        return;
    // The pane still runs this job's command: Ctrl-C ends it on the board and
    // the pane takes the next one.
    if (m_pane)
        m_pane->abandonCommand();
    QPointer<SystemCtl> self(this);
    Q_EMIT commandTimedOut(running->job.cmd);
    if (self)
        finish(running, true, QString(), QStringLiteral("timeout\n"), timedOutStatus);
}

void SystemCtl::finish(const std::shared_ptr<Running> &running, bool timedOut, const QString &stdoutBuf,
                       const QString &stderrBuf, int exitCode)
{
    if (running->finished)
        return;
    running->finished = true;
    if (running->timer) {
        running->timer->stop();
        running->timer->deleteLater();
    }
    m_busy = false;
    const bool ok = exitCode == 0 && !timedOut;
    QPointer<SystemCtl> self(this);
    Q_EMIT commandFinished(running->job.cmd, ok, stdoutBuf, stderrBuf, exitCode);
    answer(running->job, ok, stdoutBuf, stderrBuf, exitCode);
    if (self)
        QMetaObject::invokeMethod(this, &SystemCtl::startNext, Qt::QueuedConnection);
}

void SystemCtl::onPaneDestroyed()
{
    // Without a pane the waiting jobs would never run: each gets its answer.
    const QList<Job> waiting = std::exchange(m_queue, {});
    QPointer<SystemCtl> self(this);
    for (const Job &job : waiting) {
        if (!self)
            return;
        refuse(job, noPane);
    }
}

bool SystemCtl::isValidUnitName(const QString &name)
{
    // systemd's unit name characters, an optional template instance and an
    // optional type suffix; never a leading dash, which systemctl would read
    // as an option.
    static const QRegularExpression unit(
        QStringLiteral("^[A-Za-z0-9:_\\\\][A-Za-z0-9:_.\\\\-]*(@[A-Za-z0-9:_.\\\\-]+)?"
                       "(\\.(service|socket|device|mount|automount|swap|target|path|timer|slice|scope))?$"));
    return name.size() <= 255 && unit.match(name).hasMatch();
}

void SystemCtl::restartService(const QString &service, const QString &sudoPassword, const QObject *context,
                               Completion done)
{
    Job job {QStringLiteral("sudo systemctl restart ") + shellQuote(service),
             sudoPassword,
             adminTimeoutMs,
             std::move(done),
             context,
             context != nullptr};
    if (!isValidUnitName(service)) {
        refuse(job, QStringLiteral("invalid service name\n"));
        return;
    }
    push(std::move(job));
}

void SystemCtl::configureNetwork(const QString &connection, const QString &address, const QString &gateway,
                                 const QString &dns, const QString &sudoPassword, const QObject *context,
                                 Completion done)
{
    // The script names the values by position only ($1 is the connection),
    // so no name or value is ever part of the script's text.
    QStringList arguments {connection};
    QString settings;
    const auto setting = [&](const QString &key, const QString &value) {
        arguments.append(value);
        settings += QStringLiteral(" %1 \"$%2\"").arg(key).arg(arguments.size());
    };
    if (!address.isEmpty()) {
        settings += QStringLiteral(" ipv4.method manual");
        setting(QStringLiteral("ipv4.addresses"), address);
    }
    if (!gateway.isEmpty())
        setting(QStringLiteral("ipv4.gateway"), gateway);
    if (!dns.isEmpty())
        setting(QStringLiteral("ipv4.dns"), dns);
    if (arguments.size() == 1)
        return;

    const QString script = QStringLiteral("nmcli connection modify id \"$1\"") + settings
                           + QStringLiteral(" && nmcli connection down id \"$1\" && nmcli connection up id \"$1\"");
    push(Job {QStringLiteral("sudo ") + shellScriptCommand(script, arguments), sudoPassword, adminTimeoutMs,
              std::move(done), context, context != nullptr});
}
