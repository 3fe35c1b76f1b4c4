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
    static QByteArray element(quint32 tag, const QByteArray& value)
    {
        return berOid(tag) + berLength(quint64(value.size())) + value;
    }

    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

    static QByteArray uasKey() { return hex("060E2B34020B01010E01030101000000"); }

    static quint16 checksum(const QByteArray& bytes)
    {
        quint16 sum = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            sum = quint16(sum + (quint8(bytes[i]) << (i % 2 == 0 ? 8 : 0)));
        return sum;
    }

    KlvPacketBuilder& add(quint32 tag, const QByteArray& value)
    {
        m_elements += element(tag, value);
        return *this;
    }

    KlvPacketBuilder& addHex(quint32 tag, const char* value) { return add(tag, hex(value)); }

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

    // A VMTI set of a 1920x1080 frame with two targets.
    static QByteArray typicalVmtiSet()
    {
        const QByteArray target1 = berOid(1) + element(1, hex("0FD2C0")) + element(2, hex("0E1000"))
                                   + element(3, hex("11A380")) + element(5, hex("50"));
        const QByteArray target2 = berOid(2) + element(1, hex("07E900")) + element(2, hex("07C000"))
                                   + element(3, hex("0A2000")) + element(5, hex("3C"));
        const QByteArray series = berLength(quint64(target1.size())) + target1
                                  + berLength(quint64(target2.size())) + target2;
        return element(4, hex("05")) + element(5, hex("02")) + element(6, hex("02"))
               + element(8, hex("0780")) + element(9, hex("0438")) + element(101, series);
    }

    // About 150 bytes: the values a gimbal payload sends with every frame and
    // a VMTI set with two targets.
    static QByteArray typicalPacket()
    {
        KlvPacketBuilder b;
        b.addHex(2, "000459F4A6AA4AA8")
            .addHex(5, "71C2")
            .addHex(6, "FD3D")
            .addHex(7, "08B8")
            .add(11, "EO")
            .addHex(13, "5595B66D")
            .addHex(14, "5B5360C4")
            .addHex(15, "C221")
            .addHex(21, "03830926")
            .addHex(23, "F101A229")
            .addHex(24, "14BC082B")
            .addHex(25, "34F3")
            .addHex(65, "0D")
            .add(74, typicalVmtiSet());
        return b.packet();
    }

private:
    QByteArray m_elements;
};
