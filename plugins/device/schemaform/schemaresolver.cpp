/*
 * Reduces a schema to the members an editor can be chosen from, working on copies so that the root
 * schema stays as given. resolved follows a local reference first and merges "allOf" afterwards,
 * so an "allOf" in the target is merged too. The elements pass through resolveRef on the way, and
 * local pointers are walked from the root schema held by the object.
 */
#include "schemaresolver.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

SchemaResolver::SchemaResolver(const QJsonObject &rootSchema)
    : m_rootSchema(rootSchema)
{
}

QJsonObject SchemaResolver::resolveRef(const QJsonObject &schema) const
{
    const QJsonValue ref = schema.value("$ref"_L1);
    if (!ref.isString() || !ref.toString().startsWith(u'#'))
        return schema;
    // A bare "#" leaves an empty pointer, which gives the root itself.
    return resolvePointer(m_rootSchema, ref.toString().mid(1));
}

QJsonObject SchemaResolver::mergeAllOf(const QJsonObject &schema) const
{
    if (!schema.contains("allOf"_L1))
        return schema;
    QJsonObject merged = schema;
    merged.remove("allOf"_L1);
    const QJsonArray elements = schema.value("allOf"_L1).toArray();
    for (const QJsonValue &elementValue : elements) {
        const QJsonObject element = resolveRef(elementValue.toObject());
        for (auto it = element.begin(); it != element.end(); ++it) {
            // Properties and other members follow opposite rules: when two elements define
            // property "a" the later one wins, while of two titles the earlier stays, and the
            // schema's own title beats both.
            if (it.key() == "properties"_L1) {
                QJsonObject properties = merged.value("properties"_L1).toObject();
                const QJsonObject added = it.value().toObject();
                for (auto p = added.begin(); p != added.end(); ++p)
                    properties.insert(p.key(), p.value());
                merged.insert("properties"_L1, properties);
            } else if (it.key() == "required"_L1) {
                QJsonArray required = merged.value("required"_L1).toArray();
                const QJsonArray added = it.value().toArray();
                for (const QJsonValue &name : added) {
                    if (!required.contains(name))
                        required.append(name);
                }
                merged.insert("required"_L1, required);
            } else if (!merged.contains(it.key())) {
                merged.insert(it.key(), it.value());
            }
        }
    }
    return merged;
}

QJsonObject SchemaResolver::resolved(const QJsonValue &schema) const
{
    return mergeAllOf(resolveRef(schema.toObject()));
}

QJsonObject SchemaResolver::resolvePointer(const QJsonObject &root, const QString &pointer)
{
    const QStringList segments = pointer.split(u'/', Qt::SkipEmptyParts);
    QJsonObject current = root;
    for (QString segment : segments) {
        // The order matters: "~01" stands for "~1", and replacing "~0" first would turn it into
        // "/".
        segment.replace("~1"_L1, "/"_L1).replace("~0"_L1, "~"_L1);
        const QJsonValue next = current.value(segment);
        // Arrays are not entered, so a pointer that leads through one, such as "/allOf/0", gives
        // an empty object.
        if (!next.isObject())
            return {};
        current = next.toObject();
    }
    return current;
}

QStringList SchemaResolver::requiredKeys(const QJsonObject &schema)
{
    QStringList keys;
    const QJsonArray required = schema.value("required"_L1).toArray();
    for (const QJsonValue &name : required) {
        if (name.isString())
            keys.append(name.toString());
    }
    return keys;
}
