#pragma once

#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>
#include <QTimer>

// Notices that the serial port of a link is gone (the adapter pulled, the far
// end of the line closed) and opens it again once it is back.
//
// A port whose device vanished keeps reporting errors, or data that never
// comes, as fast as the event loop turns. The first such error is the end of
// the port: the link is told, the port is no longer watched, and a timer
// tries to open a port of the same name once a second, which costs nothing
// while the device is away.
class SerialReconnector : public QObject
{
    Q_OBJECT

public:
    explicit SerialReconnector(QObject *parent = nullptr);

    // Watches port, which the link uses: its loss is reported.
    void watch(QSerialPort *port);
    // Neither watches nor tries to open anything any more.
    void stop();
    bool isRetrying() const { return m_retry.isActive(); }

Q_SIGNALS:
    // The watched port is lost. Its owner closes it (not within this signal:
    // the port is still inside its own).
    void lost(const QString &error);
    // A new open port, without parent, that the receiver takes over.
    void reopened(QSerialPort *port);

private:
    void onError(QSerialPort::SerialPortError error);
    void tryReopen();

    QPointer<QSerialPort> m_port;
    QString m_portName;
    qint32 m_baudRate = 0;
    QTimer m_retry;
};
