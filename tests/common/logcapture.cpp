/*
 * Collects log messages through a Qt message handler. The handler is a plain function without an
 * object, so the list, the clock and the handler to pass on to live at file level, shared by every
 * LogCapture. The mutex guards the list because messages may come from other threads.
 */
#include "logcapture.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

namespace {
struct Entry
{
    QtMsgType type;
    QString message;
    qint64 atMs;
};
QMutex mutex;
QList<Entry> captured;
QElapsedTimer sinceStart;
QtMessageHandler previousHandler = nullptr;
} // namespace

LogCapture::LogCapture()
{
    // Held across the installation: a message from another thread waits in handler() until
    // previousHandler is set.
    QMutexLocker lock(&mutex);
    captured.clear();
    sinceStart.start();
    m_previous = qInstallMessageHandler(&LogCapture::handler);
    previousHandler = m_previous;
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // Released before the message is passed on, so the previous handler runs without the lock.
        QMutexLocker lock(&mutex);
        captured.append({type, message, sinceStart.elapsed()});
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&mutex);
    QStringList out;
    for (const Entry &entry : captured)
        out.append(entry.message);
    return out;
}

QStringList LogCapture::messages(QtMsgType type) const
{
    QMutexLocker lock(&mutex);
    QStringList out;
    for (const Entry &entry : captured) {
        if (entry.type == type)
            out.append(entry.message);
    }
    return out;
}

bool LogCapture::contains(const QString &text) const
{
    return count(text) > 0;
}

int LogCapture::count(const QString &text) const
{
    // Counts messages, not occurrences: one message holding the text twice adds one.
    int n = 0;
    for (const QString &message : messages()) {
        if (message.contains(text))
            ++n;
    }
    return n;
}

QList<qint64> LogCapture::timesOf(const QString &text) const
{
    QMutexLocker lock(&mutex);
    QList<qint64> out;
    for (const Entry &entry : captured) {
        if (entry.message.contains(text))
            out.append(entry.atMs);
    }
    return out;
}

qint64 LogCapture::elapsed() const
{
    QMutexLocker lock(&mutex);
    return sinceStart.elapsed();
}

void LogCapture::clear()
{
    QMutexLocker lock(&mutex);
    // The clock runs on, so later times still count from the construction.
    captured.clear();
}
