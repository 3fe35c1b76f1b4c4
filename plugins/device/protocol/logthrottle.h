#pragma once

#include <QString>
#include <QTimer>

// Writes one kind of debug line at most once per interval: the first
// occurrence at once, those that follow within the interval counted and told
// in one summary line when it ends. A flood of malformed input then costs a
// line a second instead of a line per byte.
class LogThrottle
{
public:
    // text: the line's fixed words, which the summary repeats.
    explicit LogThrottle(const QString &text, int intervalMs = 1000);

    // One occurrence; line is what is written when it is written at once.
    void hit(const QString &line);

private:
    void summarise();

    QString m_text;
    QTimer m_timer;
    qint64 m_suppressed = 0;
};
