/*
 * Builds a frame in two passes: the plain bytes with their checksum first, then the stuffed copy
 * behind the marker.
 */
#include "referenceframe.h"

quint16 referenceCrc(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char c : data) {
        crc ^= quint16(uchar(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

QByteArray referenceFrame(const QByteArray &payload, uchar header)
{
    QByteArray logical;
    // LEN counts the header byte too: a payload of 3 bytes gives 4.
    logical.append(char(payload.size() + 1));
    logical.append(char(header));
    logical.append(payload);
    const quint16 crc = referenceCrc(logical);
    logical.append(char(crc & 0xFF));
    logical.append(char(crc >> 8));

    QByteArray frame(1, char(0xAA));
    for (const char c : logical) {
        // Stuffing leaves AA nowhere but in the frame's first byte.
        if (uchar(c) == 0xAA)
            frame.append("\x5A\x00", 2);
        else if (uchar(c) == 0x5A)
            frame.append("\x5A\x5A", 2);
        else
            frame.append(c);
    }
    return frame;
}
