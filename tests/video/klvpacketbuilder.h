#pragma once

#include <QByteArray>
#include <QList>

// Builds local sets and complete UAS packets for the KLV tests, the fuzz test
// and the benchmark. It frames bytes on its own rather than through the
// decoder's helpers, so a framing fault there cannot hide in the tests.
class KlvPacketBuilder
{
public:
    static QByteArray berLength(quint64 length)
    {
        if (length < 0x80)
            return QByteArray(1, char(length));
        QByteArray bytes;
        while (length) {
            bytes.prepend(char(length & 0xFF));
            length >>= 8;
        }
        return char(0x80 | bytes.size()) + bytes;
    }

    static QByteArray berOid(quint64 value)
    {
        QByteArray bytes(1, char(value & 0x7F));
        for (value >>= 7; value; value >>= 7)
            bytes.prepend(char(0x80 | (value & 0x7F)));
        return bytes;
    }

    // Tag (BER-OID), BER length and value.
    static QByteArray element(quint32 tag, const QByteArray &value)
    {
        return berOid(tag) + berLength(quint64(value.size())) + value;
    }

    static QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

    static QByteArray uasKey() { return hex("060E2B34020B01010E01030101000000"); }

    static quint16 checksum(const QByteArray &bytes)
    {
        quint16 sum = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            sum = quint16(sum + (quint8(bytes[i]) << (i % 2 == 0 ? 8 : 0)));
        return sum;
    }

    KlvPacketBuilder &add(quint32 tag, const QByteArray &value)
    {
        m_elements += element(tag, value);
        return *this;
    }

    KlvPacketBuilder &addHex(quint32 tag, const char *value) { return add(tag, hex(value)); }

    QByteArray localSet() const { return m_elements; }

    // The UAS key, the BER length and the elements followed by a correct
    // checksum element.
    QByteArray packet() const
    {
        const QByteArray value = m_elements + hex("0102");
        QByteArray bytes = uasKey() + berLength(quint64(value.size()) + 2) + value;
        const quint16 sum = checksum(bytes);
        return bytes + char(sum >> 8) + char(sum & 0xFF);
    }

    // A big-endian unsigned value of `width` bytes.
    static QByteArray bigEndian(quint64 value, int width)
    {
        QByteArray bytes(width, '\0');
        for (int i = width - 1; i >= 0; --i, value >>= 8)
            bytes[i] = char(value & 0xFF);
        return bytes;
    }

    // A VMTI set of a 1920x1080 frame with two targets; `frame` moves the
    // targets as they move from one frame to the next.
    static QByteArray typicalVmtiSet(int frame = 0)
    {
        const quint64 f = quint64(frame);
        const QByteArray target1 = berOid(1) + element(1, bigEndian(0x0FD2C0 + f, 3)) + element(2, hex("0E1000"))
                                   + element(3, bigEndian(0x11A380 + f, 3)) + element(5, hex("50"));
        const QByteArray target2 = berOid(2) + element(1, bigEndian(0x07E900 + 2 * f, 3)) + element(2, hex("07C000"))
                                   + element(3, bigEndian(0x0A2000 + 2 * f, 3)) + element(5, hex("3C"));
        const QByteArray series = berLength(quint64(target1.size())) + target1 + berLength(quint64(target2.size()))
                                  + target2;
        return element(4, hex("05")) + element(5, hex("02")) + element(6, hex("02")) + element(8, hex("0780"))
               + element(9, hex("0438")) + element(101, series);
    }

    // About 150 bytes: the values a gimbal payload sends with every frame and
    // a VMTI set with two targets. `frame` changes what changes from one
    // frame to the next (time, attitude, positions, ranges, targets); frame 0
    // holds the published example values.
    static QByteArray typicalPacket(int frame = 0)
    {
        const quint64 f = quint64(frame);
        KlvPacketBuilder b;
        b.add(2, bigEndian(0x000459F4A6AA4AA8 + 33333 * f, 8))
            .add(5, bigEndian(0x71C2 + 3 * f, 2))
            .add(6, bigEndian(0xFD3D + f, 2))
            .add(7, bigEndian(0x08B8 + f, 2))
            .add(11, "EO")
            .add(13, bigEndian(0x5595B66D + 40 * f, 4))
            .add(14, bigEndian(0x5B5360C4 + 40 * f, 4))
            .add(15, bigEndian(0xC221 + f, 2))
            .add(21, bigEndian(0x03830926 + 100 * f, 4))
            .add(23, bigEndian(0xF101A229 + 40 * f, 4))
            .add(24, bigEndian(0x14BC082B + 40 * f, 4))
            .addHex(25, "34F3")
            .addHex(65, "0D")
            .add(74, typicalVmtiSet(frame));
        return b.packet();
    }

private:
    QByteArray m_elements;
};
