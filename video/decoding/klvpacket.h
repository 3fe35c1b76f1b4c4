#pragma once

#include <QByteArray>
#include <QtGlobal>

// One packet of a stream's KLV data stream, bytes unchanged.
struct KlvPacket
{
    QByteArray payload;
    qint64 ptsMs = -1; // pts, else dts, in milliseconds; -1 when it had neither
};
