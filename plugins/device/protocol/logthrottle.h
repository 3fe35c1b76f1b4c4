#pragma once

#include <QString>
#include <QTimer>

// Writes one kind of log line at most BURST times per interval: the first
// occurrences at once, those that follow within the interval counted and told
// in one summary line when it ends. A flood of malformed input then costs a
// few lines a second instead of a line per byte.
class LogThrottle
{
public:
    // text: the line's fixed words, which the summary repeats; type: debug
    // or warning lines.
    explicit LogThrottle(const QString &text, int intervalMs = 1000, QtMsgType type = QtDebugMsg, int burst = 1);

    // One occurrence; line is what is written when it is written at once.
    void hit(const QString &line);

private:
    void summarise();
    void write(const QString &line) const;

    QString m_text;
    QtMsgType m_type;
    QTimer m_timer;
    int m_burst;
    int m_written = 0;
    qint64 m_suppressed = 0;
};
