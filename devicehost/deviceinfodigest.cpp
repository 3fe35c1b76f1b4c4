/*
 * Reduces a device description to a hash that stays equal while nothing but time stamps or
 * ordering changes. digest() has normalizeInfo() rebuild the whole tree without the volatile
 * members and with sorted arrays, then hashes the compact JSON text.
 */
#include "deviceinfodigest.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace DeviceInfoDigest {

namespace {

const QSet<QString> &volatileInfoKeys()
{
    // Spellings must be lower case here, because isVolatileKey() lowers the key before the lookup.
    static const QSet<QString> keys {
        QStringLiteral("updatedatetime"), QStringLiteral("lastseen"), QStringLiteral("last_seen"),
        QStringLiteral("seenat"),         QStringLiteral("seen_at"),
    };
    return keys;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

bool isVolatileKey(const QString &key)
{
    return volatileInfoKeys().contains(key.toLower());
}

QJsonValue normalizeInfo(const QJsonValue &value)
{
    if (value.isObject()) {
        const QJsonObject in = value.toObject();
        QJsonObject out;
        for (auto it = in.begin(); it != in.end(); ++it) {
            if (!isVolatileKey(it.key()))
                out.insert(it.key(), normalizeInfo(it.value()));
        }
        return out;
    }
    if (value.isArray()) {
        struct Keyed
        {
            QByteArray key;
            QJsonValue value;
        };
        // Only objects are sorted by content. Every other element gets the same key, and the
        // stable sort keeps those in their given order, so [3,1] and [1,3] differ. Objects with
        // members come first, as a quote sorts before "}": [3,{"b":1},1] becomes [{"b":1},3,1].
        static const QByteArray nonObjectKey = QByteArrayLiteral("{}");
        QList<Keyed> elements;
        for (const QJsonValue &element : value.toArray()) {
            QJsonValue normalized = normalizeInfo(element);
            QByteArray key = normalized.isObject() ? compact(normalized.toObject()) : nonObjectKey;
            elements.append({std::move(key), std::move(normalized)});
        }
        // QByteArray compares as unsigned bytes.
        std::stable_sort(elements.begin(), elements.end(),
                         [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
        QJsonArray out;
        for (const Keyed &element : elements)
            out.append(element.value);
        return out;
    }
    return value;
}

QByteArray digest(const QJsonArray &info)
{
    const QJsonArray normalized = normalizeInfo(info).toArray();
    const QByteArray text = QJsonDocument(normalized).toJson(QJsonDocument::Compact);
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1);
}

} // namespace DeviceInfoDigest
