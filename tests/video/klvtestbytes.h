#pragma once

#include <QByteArray>

#include <cstdint>
#include <limits>
#include <vector>

// The byte form the KLV codecs read and write, to and from the hexadecimal
// text the tests' tables hold.
inline std::vector<uint8_t> bytes(const QByteArray &hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    return std::vector<uint8_t>(b.begin(), b.end());
}

// Upper-case hexadecimal, as the tables write it.
inline QByteArray toHex(const std::vector<uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), qsizetype(v.size())).toHex().toUpper();
}

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
