#pragma once

#include <QByteArray>
#include <QIODevice>

#include <functional>

// The device the simulator's frame layer talks through: bytes taken from the
// real transport are fed in and read by the frame layer; what the frame
// layer writes is handed to the transport. The simulator thus sees every byte
// as it travels, whatever the transport.
class FramePipe : public QIODevice
{
    Q_OBJECT

public:
    using Sink = std::function<void(const QByteArray &bytes)>;

    explicit FramePipe(Sink sink, QObject *parent = nullptr);

    // Bytes from the transport, read next by the frame layer.
    void feed(const QByteArray &bytes);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_inbound.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    Sink m_sink;
    QByteArray m_inbound;
};
