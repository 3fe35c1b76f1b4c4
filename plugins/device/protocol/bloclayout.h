#pragma once

#include "blocdescription.h"
#include "numericcodec.h"

#include <QByteArrayView>
#include <QMap>
#include <QVarLengthArray>

#include <vector>

// A bloc compiled for the codec: every item's field worked out once, the
// item names in name order with the items that give each its value, and the
// map that decoding returns, built once and written in place while no caller
// holds the previous one. A layout is used only while its bloc still has the
// items it was compiled from (names, types, offsets, scalings, kinds, sizes):
// an item changed through the model's pointers is never read through a stale
// layout.
class BlocLayout
{
public:
    // One name of the bloc's items; the decoded value of a name is that of
    // the last declared of its items that has one.
    struct Key
    {
        QString name;
        QList<qsizetype> items;
        // The item that a write by this name reaches: the first whose name
        // matches without regard to case.
        qsizetype target = 0;
        // A name with a dot addresses a part of a bit field when written.
        bool dotted = false;
    };

    using Values = QVarLengthArray<QVariant, 16>;

    explicit BlocLayout(const BlocDescription &bloc);

    bool matches(const BlocDescription &bloc) const;

    const std::vector<Key> &keys() const { return m_keys; }

    // The value of every key, in key order; invalid where the bytes do not
    // reach any of its items.
    void decode(QByteArrayView itemBytes, Values &values) const;

    // Name to value for every key that has a value.
    QMap<QString, QVariant> decodeMap(QByteArrayView itemBytes);

private:
    QVariant decodeKey(const Key &key, const uchar *data, qsizetype size) const;

public:
    // The encoded bloc, LEN first: each item takes its value from values by
    // its name, else its current value. Empty where the body does not fit
    // its length byte.
    QByteArray encode(const BlocDescription &bloc, uchar classCode, uchar id,
                      const QMap<QString, QVariant> &values) const;

private:
    // What the layout was compiled from, per item: copies of the texts (a
    // changed text no longer shares their characters) and the plain fields.
    struct Source
    {
        QString name;
        QString type;
        QString elementType;
        quint32 offset;
        double scaling;
        bool isBitField;
        bool isString;
        bool isDynamicArray;
    };

    std::vector<Source> m_sources;
    bool m_variableSize;
    quint32 m_minSize;
    quint32 m_fixedSize;
    std::vector<NumericCodec::Field> m_fields;
    std::vector<Key> m_keys;
    QMap<QString, QVariant> m_map;
};
