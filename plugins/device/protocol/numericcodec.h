#pragma once

#include "blocdescription.h"

#include <QByteArray>
#include <QLatin1String>
#include <QMap>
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

    // The item's value from the bytes after the class and id bytes, or an
    // invalid QVariant where the bytes do not reach it.
    static QVariant decodeItem(const ItemDescription &item, const QByteArray &itemBytes);
    // The bloc with LEN, class code and id first: each item takes its value
    // from values by name, else its current value. Empty where the bloc does
    // not fit its length byte.
    static QByteArray encodeBloc(const BlocDescription &bloc, uchar classCode, uchar id,
                                 const QMap<QString, QVariant> &values);
};
