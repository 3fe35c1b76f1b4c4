#pragma once

#include "klvvalueformat.h"

#include <array>
#include <initializer_list>

// What the program knows of one tag of a local set: its JSON name and the
// format of its value.
struct KlvTagSpec
{
    // The JSON name; every tag without one shares KlvTagTable::emptyName.
    const char *name;
    KlvValueFormat format;
    // A raw value that is shown as text when its bytes are printable.
    bool text = false;
};

// The tags of one local set, looked up by tag number. The packet decoder
// reads values through it and the registry is filled from it, so both see
// one table.
class KlvTagTable
{
public:
    struct Row
    {
        uint32_t tag;
        const char *name;
        KlvValueFormat format;
        bool text = false;
    };

    // The name of every tag that has none, one pointer for all of them.
    static const char *const emptyName;

    KlvTagTable(uint8_t setCode, std::initializer_list<Row> rows);

    uint8_t setCode() const { return m_setCode; }

    // The spec of a tag; tags the table does not list have the empty name and
    // a raw value.
    const KlvTagSpec &spec(uint64_t tag) const { return tag < m_specs.size() ? m_specs[tag] : m_unknown; }

    // Adds a codec for every tag whose value is a number.
    void registerCodecs(KLVRegistry &registry) const;

private:
    uint8_t m_setCode;
    std::array<KlvTagSpec, 256> m_specs;
    KlvTagSpec m_unknown;
};
