/*
 * Matches a glob against a whole key by recursion over pairs of positions. Each call of matches
 * makes one Matcher and starts it at the beginning of both strings; match checks the table of
 * failed pairs, and step handles one pattern element and hands the rest back to match. The Matcher
 * holds references to both strings and must not outlive them.
 */
#include "descriptorpattern.h"

#include <vector>

namespace {

constexpr QChar separator = u'/';

// Where the set opened at OPEN ends (the index of its `]`), or -1.
qsizetype setEnd(const QString &pattern, qsizetype open)
{
    // A leading `!` and then a `]` are stepped over before the search, so `[]a]` ends at index 3,
    // not at 1.
    qsizetype i = open + 1;
    if (i < pattern.size() && pattern.at(i) == u'!')
        ++i;
    if (i < pattern.size() && pattern.at(i) == u']')
        ++i;
    return pattern.indexOf(u']', i);
}

bool inSet(const QString &pattern, qsizetype open, qsizetype close, QChar c)
{
    qsizetype i = open + 1;
    const bool negated = pattern.at(i) == u'!';
    if (negated)
        ++i;
    bool found = false;
    for (; i < close; ++i) {
        const QChar low = pattern.at(i);
        // A range needs a character on both sides inside the set: in `[a-]` the dash has none
        // after it, so the set holds "a" and "-".
        if (i + 2 < close && pattern.at(i + 1) == u'-') {
            const QChar high = pattern.at(i + 2);
            found = found || (c >= low && c <= high);
            i += 2;
        } else {
            found = found || c == low;
        }
    }
    return found != negated;
}

// A pattern position and a key position that failed once fail again: the
// table keeps a long key with many stars from being tried over and over.
class Matcher
{
public:
    Matcher(const QString &pattern, const QString &key)
        : m_pattern(pattern)
        , m_key(key)
        , m_failed(size_t((pattern.size() + 1) * (key.size() + 1)), false)
    {
    }

    bool match(qsizetype p, qsizetype k)
    {
        // Rows are one longer than the key because K may stand at its end. Only failures are
        // recorded, since a success ends the whole search.
        const size_t cell = size_t(p * (m_key.size() + 1) + k);
        if (m_failed[cell])
            return false;
        const bool matched = step(p, k);
        if (!matched)
            m_failed[cell] = true;
        return matched;
    }

private:
    bool step(qsizetype p, qsizetype k)
    {
        if (p == m_pattern.size())
            return k == m_key.size();
        const QChar c = m_pattern.at(p);
        if (c == u'*') {
            for (qsizetype end = k;; ++end) {
                if (match(p + 1, end))
                    return true;
                if (end == m_key.size() || m_key.at(end) == separator)
                    return false;
            }
        }
        // Comes after the star, which may still match nothing at the end of the key; the other
        // elements need a character.
        if (k == m_key.size())
            return false;
        const QChar here = m_key.at(k);
        if (c == u'?')
            return here != separator && match(p + 1, k + 1);
        if (c == u'[') {
            const qsizetype close = setEnd(m_pattern, p);
            if (close >= 0)
                return here != separator && inSet(m_pattern, p, close, here) && match(close + 1, k + 1);
        }
        return here == c && match(p + 1, k + 1);
    }

    const QString &m_pattern;
    const QString &m_key;
    std::vector<bool> m_failed;
};

} // namespace

bool DescriptorPattern::matches(const QString &pattern, const QString &key)
{
    return Matcher(pattern, key).match(0, 0);
}
