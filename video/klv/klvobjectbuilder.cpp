/*
 * Gathers named values, then builds their JSON object by copying a cached object with the same
 * names and overwriting its values by position. The list of name pointers is the cache key, so the
 * same names in another order get a template of their own. Each thread has its own cache, which
 * therefore needs no lock.
 */
#include "klvobjectbuilder.h"

#include <QJsonArray>

#include <algorithm>

namespace {

struct Template
{
    // In the order the members were added; positions runs parallel to it.
    std::vector<const char *> names;
    QJsonObject object;
    // Position of each name among the object's members (sorted by key).
    std::vector<qsizetype> positions;
};

// Bounded: a stream whose set of names keeps changing only misses the cache.
constexpr size_t MaxTemplates = 64;

const Template *templateFor(const std::vector<const char *> &names)
{
    thread_local std::vector<Template> templates;
    for (const Template &t : templates) {
        // Compares the pointers, not the text they point to.
        if (t.names == names)
            return &t;
    }
    // Clearing or growing the vector invalidates pointers returned earlier, so a caller must
    // finish with its template before the next call on this thread.
    if (templates.size() >= MaxTemplates)
        templates.clear();
    Template t;
    t.names = names;
    for (const char *name : names)
        t.object.insert(QLatin1String(name), QJsonValue());
    // Two addresses of one text would share a member; the caller then builds
    // the object without a template.
    if (t.object.size() != qsizetype(names.size()))
        return nullptr;
    // Taken once all names are inserted, since an insertion shifts the members sorted after it.
    // Names "b", "a" give positions 1, 0.
    t.positions.reserve(names.size());
    for (const char *name : names)
        t.positions.push_back(t.object.constFind(QLatin1String(name)) - t.object.constBegin());
    templates.push_back(std::move(t));
    return &templates.back();
}

} // namespace

KlvObjectBuilder::Member *KlvObjectBuilder::find(const char *name)
{
    for (Member &m : m_members) {
        if (m.name == name)
            return &m;
    }
    return nullptr;
}

void KlvObjectBuilder::add(const char *name, const QJsonValue &value)
{
    Member *m = find(name);
    if (!m) {
        m_members.push_back({name, value});
    } else if (m->value.isArray()) {
        // toArray returns a separate value, so the extended array has to be stored back. Adding 1,
        // 2, 3 under one name gives 1, then [1, 2], then [1, 2, 3].
        QJsonArray values = m->value.toArray();
        values.append(value);
        m->value = values;
    } else {
        m->value = QJsonArray {m->value, value};
    }
}

void KlvObjectBuilder::set(const char *name, const QJsonValue &value)
{
    if (Member *m = find(name))
        m->value = value;
    else
        m_members.push_back({name, value});
}

QJsonObject KlvObjectBuilder::build() const
{
    if (m_members.empty())
        return QJsonObject();
    std::vector<const char *> names;
    names.reserve(m_members.size());
    for (const Member &m : m_members)
        names.push_back(m.name);
    const Template *t = templateFor(names);
    if (!t) {
        QJsonObject object;
        for (const Member &m : m_members) {
            const QLatin1String key(m.name);
            const auto it = object.find(key);
            if (it == object.end())
                object.insert(key, m.value);
            else
                *it = QJsonArray {*it, m.value};
        }
        return object;
    }
    QJsonObject object = t->object;
    // The non-const begin detaches the copy from the template, whose values stay null for the next
    // packet. Assigning values adds no members, so the positions hold throughout the loop.
    const QJsonObject::iterator first = object.begin();
    for (size_t i = 0; i < m_members.size(); ++i)
        (first + t->positions[i]).value() = m_members[i].value;
    return object;
}
