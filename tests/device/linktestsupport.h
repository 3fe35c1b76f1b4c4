#pragma once

#include "referenceframe.h"

#include <device/link/devicelinker.h>
#include <interfaces/icominterface.h>
#include <logcapture.h>
#include <payloadsimprocess.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QVariantList>

// What the device-link tests share: frames built straight from the wire
// format (referenceframe.h), a recorder of both forms of the data signal in
// the order they come, and a handshake that is over for good.

class DataRecorder : public QObject
{
    Q_OBJECT

public:
    struct Record
    {
        bool byName = false;
        int deviceId = -1;
        int catId = -1;
        QString deviceName;
        QString catName;
        QStringList names;
        QVariantList values;

        // "class:bloc" for the records by codes, "CLASS/BLOC" by names.
        QString key() const
        {
            return byName ? deviceName + QLatin1Char('/') + catName : QStringLiteral("%1:%2").arg(deviceId).arg(catId);
        }
        QVariant value(const QString &name) const { return values.value(names.indexOf(name)); }
    };

    explicit DataRecorder(IComInterface *iface, QObject *parent = nullptr)
        : QObject(parent)
    {
        connect(iface, qOverload<int, int, QStringList, QVariantList>(&IComInterface::dataChanged), this,
                [this](int deviceId, int catId, const QStringList &names, const QVariantList &values) {
                    Record record;
                    record.deviceId = deviceId;
                    record.catId = catId;
                    add(record, names, values);
                });
        connect(iface, qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged), this,
                [this](const QString &deviceName, const QString &catName, const QStringList &names,
                       const QVariantList &values) {
                    Record record;
                    record.byName = true;
                    record.deviceName = deviceName;
                    record.catName = catName;
                    add(record, names, values);
                });
    }

    QStringList keys() const
    {
        QStringList out;
        for (const Record &record : records)
            out.append(record.key());
        return out;
    }

    QList<Record> records;

Q_SIGNALS:
    void recorded();

private:
    void add(Record record, const QStringList &names, const QVariantList &values)
    {
        record.names = names;
        record.values = values;
        records.append(record);
        Q_EMIT recorded();
    }
};

// The set-up request the link sends during its handshake (REQCMD of class 0
// for bloc 0x80), as the simulator reports its payload.
inline const QString setupRequest = QStringLiteral("03004080");

// What the simulator received apart from the handshake's set-up requests.
inline QStringList commandsReceived(const PayloadSimProcess &sim)
{
    QStringList payloads = sim.receivedPayloads();
    payloads.removeAll(setupRequest);
    return payloads;
}

// Opens connection and waits until the handshake is over and everything it
// set in motion has arrived: every set-up request the link sent has reached
// the simulator and every answer has come back (a loaded machine may let the
// link ask twice). The simulator's reports are then cleared, so that what a
// test sees afterwards is its own doing.
inline bool connectAndSettle(DeviceLinker &linker, PayloadSimProcess &sim, const QString &connection,
                             int timeoutMs = 10000)
{
    const qsizetype asked = sim.receivedPayloads().count(setupRequest);
    LogCapture log;
    linker.comConnect(connection);
    const auto requestsSent = [&] {
        return log.count(QStringLiteral("Sending message for protocol setup"))
               + log.count(QStringLiteral("trying to connect with gimbal"));
    };
    if (!QTest::qWaitFor([&] { return linker.status() == IComInterface::connected; }, timeoutMs))
        return false;
    const int sent = requestsSent();
    const bool settled = QTest::qWaitFor(
        [&] {
            return sim.receivedPayloads().count(setupRequest) >= asked + sent
                   && log.count(QStringLiteral("ComTalvekProtocol::messageReceived")) >= sent;
        },
        timeoutMs);
    sim.clearEvents();
    return settled;
}

// Starts the simulator on a free UDP port and connects the link to it over
// loopback, as connectAndSettle does.
inline bool startAndConnectOverUdp(DeviceLinker &linker, PayloadSimProcess &sim)
{
    const quint16 port = PayloadSimProcess::freeUdpPort();
    return sim.startUdp(port)
           && connectAndSettle(
               linker, sim, QStringLiteral("udp:%1:%2").arg(PayloadSimProcess::payloadAddress().toString()).arg(port));
}
