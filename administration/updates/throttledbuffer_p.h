#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QTimer>

// An upload body that the network may read only one chunk at a time, one
// chunk per tick: the upload then advances in visible steps instead of
// vanishing into the socket's buffers at once, and its progress means
// something to the operator.
class ThrottledBuffer : public QIODevice
{
    Q_OBJECT

public:
    ThrottledBuffer(QByteArray data, qint64 chunk, int intervalMs, QObject *parent = nullptr);

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    void release();

    QByteArray m_data;
    qint64 m_pos = 0;
    qint64 m_allowance = 0;
    qint64 m_chunk = 1;
    QTimer m_timer;
};
