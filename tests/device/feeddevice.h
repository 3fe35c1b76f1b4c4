#pragma once

#include <QByteArray>
#include <QIODevice>

// A device whose incoming bytes the test hands over one read at a time: each
// feed() is one readyRead, as a socket gives them. What is written to it is
// kept for the test to look at.
class FeedDevice : public QIODevice
{
public:
    explicit FeedDevice(QObject *parent = nullptr);

    void feed(const QByteArray &bytes);
    QByteArray written() const { return m_written; }
    void clearWritten() { m_written.clear(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_pending.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QByteArray m_pending;
    QByteArray m_written;
};
