#pragma once

#include "referenceframe.h"

#include <interfaces/icominterface.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// What the device-link tests share: frames built straight from the wire
// format (referenceframe.h), and a recorder of both forms of the data signal
// in the order they come.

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
