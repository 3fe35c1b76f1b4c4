#pragma once

#include <icominterface.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// What the device-link tests share: frames built straight from the wire
// format, apart from the frame layer under test, and a recorder of both
// forms of the data signal in the order they come.

// CRC-16/XMODEM bit by bit.
inline quint16 referenceCrc(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char c : data) {
        crc ^= quint16(uchar(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

// AA, then LEN, the header byte, the payload and the CRC (low byte first),
// stuffed.
inline QByteArray referenceFrame(const QByteArray &payload, uchar header = 0x00)
{
    QByteArray logical;
    logical.append(char(payload.size() + 1));
    logical.append(char(header));
    logical.append(payload);
    const quint16 crc = referenceCrc(logical);
    logical.append(char(crc & 0xFF));
    logical.append(char(crc >> 8));

    QByteArray frame(1, char(0xAA));
    for (const char c : logical) {
        if (uchar(c) == 0xAA)
            frame.append("\x5A\x00", 2);
        else if (uchar(c) == 0x5A)
            frame.append("\x5A\x5A", 2);
        else
            frame.append(c);
    }
    return frame;
}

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
            return byName ? deviceName + QLatin1Char('/') + catName
                          : QStringLiteral("%1:%2").arg(deviceId).arg(catId);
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
                    record.names = names;
                    record.values = values;
                    records.append(record);
                    Q_EMIT recorded();
                });
        connect(iface, qOverload<QString, QString, QStringList, QVariantList>(&IComInterface::dataChanged), this,
                [this](const QString &deviceName, const QString &catName, const QStringList &names,
                       const QVariantList &values) {
                    Record record;
                    record.byName = true;
                    record.deviceName = deviceName;
                    record.catName = catName;
                    record.names = names;
                    record.values = values;
                    records.append(record);
                    Q_EMIT recorded();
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
};
