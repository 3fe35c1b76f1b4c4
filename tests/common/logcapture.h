#pragma once

#include <QStringList>
#include <QtMessageHandler>

// Records every log message while it lives (and still passes them on), so a
// test can check the texts a component logs.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList messages() const;
    QStringList messages(QtMsgType type) const;
    bool contains(const QString &text) const;
    int count(const QString &text) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QtMessageHandler m_previous;
};
