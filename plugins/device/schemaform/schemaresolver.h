#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The schema keywords the editing form reads before it chooses an editor:
// local "$ref" pointers into the schema it was given and "allOf" members
// merged into their schema. Every call takes one step, so a reference that
// leads to itself ends rather than loops.
class SchemaResolver
{
public:
    SchemaResolver() = default;
    explicit SchemaResolver(const QJsonObject &rootSchema);

    const QJsonObject &rootSchema() const { return m_rootSchema; }

    // A "$ref" of "#" followed by a pointer gives its target (the schema's
    // other members dropped); any other schema comes back unchanged.
    QJsonObject resolveRef(const QJsonObject &schema) const;
    // The schema without its "allOf", each element merged in: properties
    // replace, required names unite, other members fill only what is missing.
    QJsonObject mergeAllOf(const QJsonObject &schema) const;
    // mergeAllOf(resolveRef(...)) of a value that counts as an empty schema
    // when it is not an object.
    QJsonObject resolved(const QJsonValue &schema) const;

    // The object a JSON pointer reaches from the root; an empty object when
    // the walk misses a member or meets anything but an object.
    static QJsonObject resolvePointer(const QJsonObject &root, const QString &pointer);
    // The texts among the schema's "required".
    static QStringList requiredKeys(const QJsonObject &schema);

private:
    QJsonObject m_rootSchema;
};
