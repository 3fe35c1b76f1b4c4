#include "serialreconnector.h"

namespace {

constexpr int kRetryMs = 1000;

// The errors after which the port will give nothing more: its device went
// away (a pseudo-terminal whose far end closed reads as end of file, which the
// port reports as a read error; an adapter pulled, as a resource error).
bool endsThePort(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::DeviceNotFoundError:
        return true;
    default:
        return false;
    }
}

} // namespace

SerialReconnector::SerialReconnector(QObject *parent)
    : QObject(parent)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &SerialReconnector::tryReopen);
}

void SerialReconnector::watch(QSerialPort *port)
{
    stop();
    m_port = port;
    m_portName = port->portName();
    m_baudRate = port->baudRate();
    connect(port, &QSerialPort::errorOccurred, this, &SerialReconnector::onError);
}

void SerialReconnector::stop()
{
    m_retry.stop();
    if (m_port)
        disconnect(m_port, nullptr, this, nullptr);
    m_port = nullptr;
}

void SerialReconnector::onError(QSerialPort::SerialPortError error)
{
    if (!m_port || !endsThePort(error))
        return;
    const QString text = m_port->errorString();
    disconnect(m_port, nullptr, this, nullptr);
    m_port = nullptr;
    m_retry.start();
    Q_EMIT lost(text);
}

void SerialReconnector::tryReopen()
{
    auto *port = new QSerialPort(m_portName);
    port->setBaudRate(m_baudRate, QSerialPort::AllDirections);
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return;
    }
    m_retry.stop();
    Q_EMIT reopened(port);
}
