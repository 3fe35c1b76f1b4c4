#include "logcapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex mutex;
QList<QPair<QtMsgType, QString>> captured;
QtMessageHandler previousHandler = nullptr;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&mutex);
    captured.clear();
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
        QMutexLocker lock(&mutex);
        captured.append({type, message});
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&mutex);
    QStringList out;
    for (const auto &entry : captured)
        out.append(entry.second);
    return out;
}

QStringList LogCapture::messages(QtMsgType type) const
{
    QMutexLocker lock(&mutex);
    QStringList out;
    for (const auto &entry : captured) {
        if (entry.first == type)
            out.append(entry.second);
    }
    return out;
}

bool LogCapture::contains(const QString &text) const
{
    return count(text) > 0;
}

int LogCapture::count(const QString &text) const
{
    int n = 0;
    for (const QString &message : messages()) {
        if (message.contains(text))
            ++n;
    }
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&mutex);
    captured.clear();
}
