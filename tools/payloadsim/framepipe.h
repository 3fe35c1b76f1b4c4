#pragma once

#include <QByteArray>
#include <QIODevice>

#include <functional>

// An in-memory device between a transport and the frame layer: bytes taken
// from the transport are fed in, each feed one readyRead as a socket gives
// them, and read by the frame layer; what the frame layer writes is handed to
// the sink. The payload simulator talks through it to see every byte as it
// travels, whatever the transport; the frame-layer tests feed it read by read.
class FramePipe : public QIODevice
{
    Q_OBJECT

public:
    using Sink = std::function<void(const QByteArray &bytes)>;

    // Without a sink, what is written goes nowhere.
    explicit FramePipe(Sink sink = {}, QObject *parent = nullptr);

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
