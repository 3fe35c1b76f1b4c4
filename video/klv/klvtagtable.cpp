/*
 * Builds a 256-entry table from the listed rows, so a spec is found by indexing, and registers
 * codecs for the tags whose format is not raw.
 */
#include "klvtagtable.h"

const char *const KlvTagTable::emptyName = "";

KlvTagTable::KlvTagTable(uint8_t setCode, std::initializer_list<Row> rows)
    : m_setCode(setCode)
    , m_unknown {emptyName, KlvValueFormat::raw(), false}
{
    m_specs.fill(m_unknown);
    for (const Row &row : rows) {
        // A later row for the same tag replaces the earlier one.
        if (row.tag < m_specs.size())
            m_specs[row.tag] = {*row.name ? row.name : emptyName, row.format, row.text};
    }
}

void KlvTagTable::registerCodecs(KLVRegistry &registry) const
{
    for (size_t tag = 0; tag < m_specs.size(); ++tag) {
        if (!m_specs[tag].format.isRaw())
            registry.add(KLVBer::syntheticKey(m_setCode, static_cast<uint32_t>(tag)), m_specs[tag].format.codec());
    }
}
