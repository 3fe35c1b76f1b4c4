#pragma once

#include "blocdescription.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QVariant>

// The wire form of bloc items: the table of item types with their sizes, and
// the little-endian encoding of item values into bloc bytes and back.
//
// Encoded bloc: LEN (bytes that follow), class code, bloc id, then the items
// at their offsets. Numbers are scaled (raw wire value x scaling = physical
// value), truncated toward zero and saturated to their type; bit fields go as
// raw bits, texts as UTF-8, byte arrays as the bytes of their hex text.
class NumericCodec
{
public:
    // Element type of a byte array that runs to the end of its bloc.
    static constexpr QLatin1String byteElement {"Uint8"};

    // The canonical name of a type spelling ("u8", "BYTE" -> "UInt8"); an
    // unknown type comes back trimmed, as written.
    static QString normalizeTypeName(const QString &type);
    // Bytes of a canonical type: -1 for "String", 0 for an unknown type.
    static int typeSize(const QString &type);

    // What an item's description says about its bytes, worked out once so
    // that encoding and decoding need not look at type names.
    struct Field
    {
        enum class Kind : uint8_t { None, Bytes, BitField, String, Numeric };
        // How the item sizes a variable-size bloc: by the bytes of its hex
        // text (dynamic arrays), by its UTF-8 text (strings), or not at all.
        enum class Variable : uint8_t { No, HexText, Utf8Text };

        Kind kind = Kind::None;
        Variable variable = Variable::No;
        uint8_t numeric = 0;
        // Bytes of a bit field (at least 1) or of a number.
        int size = 0;
        // Position in the encoded bloc counted from its length byte.
        qint64 offset = 0;
        double scaling = 1.0;
    };
    static Field field(const ItemDescription &item);

    // The value of a field from the bytes after the class and id bytes, or an
    // invalid QVariant where the bytes do not reach it.
    static QVariant decode(const Field &field, const uchar *itemBytes, qint64 length);
    // The same into value: a number or a bit field is written into a value
    // that already holds one of its type, without making a new one. False,
    // and value invalid, where the bytes do not reach the field.
    static bool decodeInto(const Field &field, const uchar *itemBytes, qint64 length, QVariant &value);

    // The bytes a variable item puts in its bloc: those of its hex text or of
    // its UTF-8 text.
    static QByteArray variableBytes(const Field &field, const QVariant &value);

    // Writes a value at the field's place in the body (class, id and items),
    // never past its end. bytes: the item's variable bytes in a variable-size
    // bloc, worked out once by the caller; null otherwise.
    static void encode(const Field &field, uchar *body, qint64 bodySize, const QVariant &value,
                       const QByteArray *bytes);
};
