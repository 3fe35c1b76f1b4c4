#pragma once

#include <QJsonObject>
#include <QObject>

// The decoded metadata of one KLV packet: either {"error": message} or
// {"ST0601": set object}.
using KlvMetadataObject = QJsonObject;

// Turns the payload of one KLV data-stream packet (an ST 0601 local set with
// its ST 0903 VMTI set) into a KlvMetadataObject. Keeps no state between
// packets; the codecs live in the process-wide KLVRegistry. Never throws:
// malformed input gives an error object or drops the malformed part.
class KlvDecoder : public QObject
{
    Q_OBJECT

public:
    explicit KlvDecoder(QObject *parent = nullptr);

    KlvMetadataObject decode(const QByteArray &payload) const;
};
