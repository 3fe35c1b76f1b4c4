#pragma once

#include "systemmetrics.h"

#include <administration/terminalpane.h>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

// The onboard computer's load report as it streams through a terminal pane:
// runs "tegrastats --interval 200" on the pane (again each time the pane
// connects anew, so the stream resumes after a reconnection), cuts the
// output into lines and hands each line that holds a figure on as one sample.
// Lines without any (the echo of the command, a prompt, a garbled line) are
// skipped, a partial line that never ends is given up past a bound, as is
// one cut off by a lost connection, and a chunk that brings a flood of lines
// is read from its newest lines only.
//
// The system tab wires it to its two pages: started() to
// LoadChartsWidget::resetSparklines, setStreaming(true) and
// LoadTimelineWidget::resetTimeline; sample() to showSample and
// appendTimeline; at the session end detach(), then the same resets and
// setStreaming(false).
class LoadStream : public QObject
{
    Q_OBJECT

public:
    static inline const QString command = QStringLiteral("tegrastats --interval 200");
    // Longest partial line kept; a report line is a few hundred characters.
    static constexpr int maxPartialLine = 16 * 1024;
    // Most lines read from one chunk, the newest: a report comes every
    // 200 ms, so more says a peer is flooding, and reading them all would
    // hold the window still for seconds.
    static constexpr int maxLinesPerChunk = 64;

    explicit LoadStream(QObject *parent = nullptr);
    ~LoadStream() override;

    // Streams from PANE from now on, after forgetting any earlier pane and
    // partial line; started() tells it.
    void attach(TerminalPane *pane);
    // Stops listening to the pane, so output it still delivers reaches
    // nothing, and forgets the partial line.
    void detach();
    TerminalPane *pane() const { return m_pane; }

    // One chunk of the terminal's output, as the pane's output() gives it.
    void onStatsOutput(const QString &chunk);
    // The partial line waiting for its end.
    QString loadBuffer() const { return m_loadBuffer; }

Q_SIGNALS:
    // A pane was attached: what showed the previous stream starts again.
    void started();
    void sample(const SystemMetrics &metrics, const QList<double> &cores);

private:
    void sendCommand();
    // A pane that loses its socket comes back with a new shell: what the
    // old one left half written would only corrupt the new first line.
    void forgetPartialLine();
    void handleLine(const QString &line);

    QPointer<TerminalPane> m_pane;
    QList<QMetaObject::Connection> m_connections;
    QString m_loadBuffer;
    // The rest of an overlong line is dropped up to its line feed.
    bool m_discarding = false;
};
