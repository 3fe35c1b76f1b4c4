#pragma once

#include <QJsonObject>
#include <QObject>

#include <memory>

// The decoded metadata of one KLV packet: either {"error": message} or
// {"ST0601": set object}.
using KlvMetadataObject = QJsonObject;

// Turns the payload of one KLV data-stream packet (an ST 0601 local set with
// its ST 0903 VMTI set) into a KlvMetadataObject. The result depends on the
// payload alone; what the decoder keeps between packets only spares the work
// of building objects of a shape it has seen. The codecs of the process-wide
// KLVRegistry are filled from the same tag tables the decoder reads. Never
// throws: malformed input gives an error object or drops the malformed part.
// One decoder is used by one thread at a time.
class KlvDecoder : public QObject
{
    Q_OBJECT

public:
    explicit KlvDecoder(QObject *parent = nullptr);
    ~KlvDecoder() override;

    KlvMetadataObject decode(const QByteArray &payload) const;

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};
