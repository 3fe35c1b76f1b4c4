#include "bloclayout.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

namespace {

// Every bloc is checked against its layout before each use: the texts are
// compared by their characters' address, read from the strings directly.
bool sameText(const QString &a, const QString &b)
{
    return a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size();
}

} // namespace

BlocLayout::BlocLayout(const BlocDescription &bloc)
    : m_variableSize(bloc.variableSize)
    , m_minSize(bloc.minSize)
    , m_fixedSize(bloc.fixedSize)
{
    const QList<ItemDescription> &items = bloc.items;
    m_sources.reserve(size_t(items.size()));
    m_fields.reserve(size_t(items.size()));
    for (const ItemDescription &item : items) {
        m_sources.push_back({item.name, item.type, item.elementType, item.offset, item.scaling, item.isBitField,
                             item.isString, item.isDynamicArray});
        m_fields.push_back(NumericCodec::field(item));
    }

    // Names in their order, equal names together in declaration order.
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&items](qsizetype a, qsizetype b) { return items.at(a).name < items.at(b).name; });
    for (const qsizetype index : order) {
        const QString &name = items.at(index).name;
        if (m_keys.empty() || m_keys.back().name != name) {
            Key key;
            key.name = name;
            key.dotted = name.contains(QLatin1Char('.'));
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
                    key.target = i;
                    break;
                }
            }
            m_keys.push_back(key);
        }
        m_keys.back().items.append(index);
    }
}

bool BlocLayout::matches(const BlocDescription &bloc) const
{
    if (bloc.variableSize != m_variableSize || bloc.minSize != m_minSize || bloc.fixedSize != m_fixedSize
        || size_t(bloc.items.size()) != m_sources.size())
        return false;
    for (size_t i = 0; i < m_sources.size(); ++i) {
        const ItemDescription &item = bloc.items.at(qsizetype(i));
        const Source &source = m_sources[i];
        if (!sameText(item.name, source.name) || !sameText(item.type, source.type)
            || !sameText(item.elementType, source.elementType) || item.offset != source.offset
            || std::memcmp(&item.scaling, &source.scaling, sizeof(double)) != 0 || item.isBitField != source.isBitField
            || item.isString != source.isString || item.isDynamicArray != source.isDynamicArray)
            return false;
    }
    return true;
}

QVariant BlocLayout::decodeKey(const Key &key, const uchar *data, qsizetype size) const
{
    QVariant value;
    for (qsizetype i = key.items.size(); i-- > 0 && !value.isValid();)
        value = NumericCodec::decode(m_fields[size_t(key.items.at(i))], data, size);
    return value;
}

void BlocLayout::decode(QByteArrayView itemBytes, Values &values) const
{
    const auto *data = reinterpret_cast<const uchar *>(itemBytes.data());
    values.resize(qsizetype(m_keys.size()));
    for (size_t k = 0; k < m_keys.size(); ++k)
        values[qsizetype(k)] = decodeKey(m_keys[k], data, itemBytes.size());
}

QMap<QString, QVariant> BlocLayout::decodeMap(QByteArrayView itemBytes)
{
    const auto *data = reinterpret_cast<const uchar *>(itemBytes.data());
    // The map of every name, kept from the last decode, is written in place
    // when nobody else holds it and every name has a value.
    if (!m_map.isEmpty() && m_map.isDetached()) {
        bool complete = true;
        size_t k = 0;
        for (auto it = m_map.begin(); it != m_map.end(); ++it, ++k) {
            const Key &key = m_keys[k];
            if (key.items.size() == 1)
                complete = NumericCodec::decodeInto(m_fields[size_t(key.items.front())], data, itemBytes.size(),
                                                    it.value())
                           && complete;
            else
                complete = (it.value() = decodeKey(key, data, itemBytes.size())).isValid() && complete;
        }
        if (complete)
            return m_map;
        QMap<QString, QVariant> partial;
        for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
            if (it.value().isValid())
                partial.insert(partial.cend(), it.key(), it.value());
        }
        return partial;
    }

    Values values;
    decode(itemBytes, values);
    // Keys in name order: each entry goes at the end of the map.
    std::map<QString, QVariant> entries;
    bool complete = true;
    for (size_t k = 0; k < m_keys.size(); ++k) {
        if (values[qsizetype(k)].isValid())
            entries.emplace_hint(entries.end(), m_keys[k].name, std::move(values[qsizetype(k)]));
        else
            complete = false;
    }
    QMap<QString, QVariant> map(std::move(entries));
    // A map of every name is kept for the next packet; a caller that still
    // holds the previous one keeps it unchanged.
    if (complete)
        m_map = map;
    return map;
}

QByteArray BlocLayout::encode(const BlocDescription &bloc, uchar classCode, uchar id,
                              const QMap<QString, QVariant> &values) const
{
    const auto valueOf = [&values, &bloc](qsizetype i) -> const QVariant & {
        const ItemDescription &item = bloc.items.at(i);
        if (!values.isEmpty()) {
            const auto it = values.constFind(item.name);
            if (it != values.cend())
                return *it;
        }
        return item.value;
    };

    // The bytes of the variable items are worked out once: they size the
    // body and are then copied into it.
    QVarLengthArray<QByteArray, 8> variableBytes;
    qint64 bodySize = 0;
    if (m_variableSize) {
        bodySize = m_minSize;
        variableBytes.resize(qsizetype(m_fields.size()));
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].variable == NumericCodec::Field::Variable::No)
                continue;
            variableBytes[qsizetype(i)] = NumericCodec::variableBytes(m_fields[i], valueOf(qsizetype(i)));
            bodySize += variableBytes[qsizetype(i)].size();
        }
        bodySize = qMax<qint64>(bodySize, 3);
    } else {
        bodySize = m_fixedSize;
    }

    // The length byte holds at most 255: a longer body would go out with a
    // wrapped length and be misread by the payload.
    if (bodySize > 255) {
        qWarning().noquote() << "[encodeBloc] bloc too long for its length byte: class" << int(classCode) << "id"
                             << int(id) << "size" << bodySize;
        return {};
    }

    QByteArray encoded(bodySize + 1, '\0');
    uchar *body = reinterpret_cast<uchar *>(encoded.data()) + 1;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        NumericCodec::encode(m_fields[i], body, bodySize, valueOf(qsizetype(i)),
                             m_variableSize ? &variableBytes[qsizetype(i)] : nullptr);
    }
    body[0] = classCode;
    body[1] = id;
    encoded[0] = char(uchar(bodySize));
    return encoded;
}
