#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <vector>

// Collects the members of one decoded JSON object in stream order and builds
// the object. Names are static strings (the tag tables) compared by address:
// each name must always be passed through the same pointer. Inserting members one
// by one into a QJsonObject costs an allocation or more per member; packets of
// one stream have the same members packet after packet, so the builder keeps,
// per thread, a few member-less templates keyed by the list of names and only
// copies one and assigns the values.
class KlvObjectBuilder
{
public:
    KlvObjectBuilder() { m_members.reserve(32); }

    // Adds a value; a name already present collects its values in an array,
    // in the order they were added.
    void add(const char *name, const QJsonValue &value);

    // Sets a value, replacing the value of a name already present.
    void set(const char *name, const QJsonValue &value);

    QJsonObject build() const;

private:
    struct Member
    {
        const char *name;
        QJsonValue value;
    };

    Member *find(const char *name);

    std::vector<Member> m_members;
};
