#pragma once

#include <QStringList>
#include <QtMessageHandler>

// Records every log message while it lives (and still passes them on), so a
// test can check the texts a component logs, and when it logged them.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList messages() const;
    QStringList messages(QtMsgType type) const;
    bool contains(const QString &text) const;
    int count(const QString &text) const;
    // When each message containing `text` came, in order, on the clock of
    // elapsed().
    QList<qint64> timesOf(const QString &text) const;
    // Milliseconds since the capture began.
    qint64 elapsed() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QtMessageHandler m_previous;
};
