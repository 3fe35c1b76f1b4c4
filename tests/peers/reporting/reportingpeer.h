#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>

// A peer program run by a test that reports what it does as JSON lines on
// its standard output ({"event": KIND, ...}) and ends when its standard input
// closes: the simulators of the payload and of the onboard computer.
class ReportingPeer : public QObject
{
    Q_OBJECT

public:
    ~ReportingPeer() override;

    // Every report so far, or those of one kind.
    QList<QJsonObject> events(const QString &kind = QString()) const;
    void clearEvents();
    // What the peer wrote on its error output.
    QString errorText() const { return m_error; }

    // Runs the event loop until CONDITION holds; false after TIMEOUTMS. The
    // time-out only bounds the wait for what never comes: a busy machine may
    // take many times longer than an idle one.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000);
    bool waitForEvents(const QString &kind, int count, int timeoutMs = 30000);

Q_SIGNALS:
    void eventReported(const QJsonObject &event);

protected:
    // STOPMS: how long the peer may take to end once its input closes.
    explicit ReportingPeer(int stopMs, QObject *parent = nullptr);

    // Starts the process as set up and waits until it reports "listening";
    // false when it could not start or ended first.
    bool startAndWaitUntilListening(int timeoutMs);
    // Writes LINE and a newline to the peer, and waits for the "command"
    // report that answers it: false after TIMEOUTMS or when it failed.
    bool commandLine(const QByteArray &line, int timeoutMs);
    // The last "listening" report: that of the latest start.
    QJsonObject listening() const;

    QProcess m_process;
    QString m_error;

private:
    void readReports();

    QByteArray m_pending;
    QList<QJsonObject> m_events;
    int m_stopMs;
};
