#include "klvjsonbuilder.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Shapes kept for reuse, and the largest record whose shape is kept: a
// hostile packet of thousands of elements is built once and let go.
constexpr size_t MaxShapes = 16;
constexpr size_t MaxCachedEvents = 4096;

using Type = KlvRecord::Type;
using Event = KlvRecord::Event;
using Events = std::span<const Event>;

QString hexText(const uint8_t *data, size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text(2 + 2 * qsizetype(size), Qt::Uninitialized);
    QChar *out = text.data();
    *out++ = QLatin1Char('0');
    *out++ = QLatin1Char('x');
    for (size_t i = 0; i < size; ++i) {
        *out++ = QLatin1Char(digits[data[i] >> 4]);
        *out++ = QLatin1Char(digits[data[i] & 0x0F]);
    }
    return text;
}

// Text tags hold printable Latin-1 (NUL, tab and line breaks allowed); any
// other byte shows the value as hexadecimal instead.
QJsonValue rawValue(const Event &event)
{
    if (event.text) {
        const bool printable = std::all_of(event.data, event.data + event.size, [](uint8_t b) {
            return b == 0x00 || b == 0x09 || b == 0x0A || b == 0x0D || (b >= 0x20 && b <= 0x7E);
        });
        if (printable)
            return QString::fromLatin1(reinterpret_cast<const char *>(event.data), qsizetype(event.size));
    }
    return hexText(event.data, event.size);
}

QJsonValue valueOf(const Event &event)
{
    switch (event.type) {
    case Type::Number:
        return event.number;
    case Type::Bool:
        return event.flag;
    default:
        return rawValue(event);
    }
}

struct Item
{
    size_t begin;
    size_t end; // the item's last event
};

// The events of an object grouped by member: a name that comes once holds
// its value or nested container, a name that comes again an array of them in
// stream order.
struct Member
{
    const char *name;
    std::vector<Item> items;
};

// For each event that begins an object or an array, the event that ends it.
std::vector<size_t> matchingEnds(Events events)
{
    std::vector<size_t> endOf(events.size(), 0);
    std::vector<size_t> open;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].type == Type::BeginObject || events[i].type == Type::BeginArray) {
            open.push_back(i);
        } else if (events[i].type == Type::End && !open.empty()) {
            endOf[open.back()] = i;
            open.pop_back();
        }
    }
    return endOf;
}

// The items between begin and end, one per value or nested container.
std::vector<Item> itemsOf(Events events, const std::vector<size_t> &endOf, size_t begin, size_t end)
{
    std::vector<Item> items;
    for (size_t i = begin; i < end;) {
        const size_t last = events[i].isValue() ? i : endOf[i];
        items.push_back({i, last});
        i = last + 1;
    }
    return items;
}

std::vector<Member> membersOf(Events events, const std::vector<size_t> &endOf, size_t begin, size_t end)
{
    std::vector<Member> members;
    std::unordered_map<std::string_view, size_t> memberOf;
    for (const Item &item : itemsOf(events, endOf, begin, end)) {
        const char *name = events[item.begin].name ? events[item.begin].name : "";
        const auto found = memberOf.try_emplace(std::string_view(name), members.size());
        if (found.second)
            members.push_back({name, {}});
        members[found.first->second].items.push_back(item);
    }
    return members;
}

QJsonValue directValue(Events events, const std::vector<size_t> &endOf, const Item &item);

// Builds an object directly, for a record whose shape is not kept.
QJsonObject directObject(Events events, const std::vector<size_t> &endOf, size_t begin, size_t end)
{
    QJsonObject object;
    for (const Member &member : membersOf(events, endOf, begin, end)) {
        if (member.items.size() == 1) {
            object.insert(QLatin1String(member.name), directValue(events, endOf, member.items.front()));
            continue;
        }
        QJsonArray array;
        for (const Item &element : member.items)
            array.append(directValue(events, endOf, element));
        object.insert(QLatin1String(member.name), array);
    }
    return object;
}

QJsonValue directValue(Events events, const std::vector<size_t> &endOf, const Item &item)
{
    const Event &event = events[item.begin];
    if (event.isValue())
        return valueOf(event);
    if (event.type == Type::BeginObject)
        return directObject(events, endOf, item.begin + 1, item.end);
    QJsonArray array;
    for (const Item &element : itemsOf(events, endOf, item.begin + 1, item.end))
        array.append(directValue(events, endOf, element));
    return array;
}

} // namespace

// The objects and arrays of one shape, and where each value of a record of
// that shape goes. Containers are listed parents first; each nested one is
// also held by its parent. To write into a container without copying it, the
// containers that change are first taken out of their parents (top down), so
// that only this shape holds them, written, and put back (bottom up).
class KlvJsonBuilder::Shape
{
public:
    explicit Shape(const KlvRecord &record);

    bool matches(const KlvRecord &record) const;
    QJsonObject fill(const KlvRecord &record);

private:
    struct Container
    {
        bool isArray = false;
        bool dirty = true;
        int parent = -1;
        qsizetype position = 0;
        QJsonObject object;
        QJsonArray array;
    };

    // Where a value goes and what was written there last.
    struct Slot
    {
        // The value's event in a record of this shape.
        size_t event = 0;
        int container = 0;
        qsizetype position = 0;
        bool written = false;
        Type type = Type::Number;
        bool text = false;
        bool flag = false;
        uint64_t numberBits = 0;
        std::vector<uint8_t> bytes;

        bool holds(const Event &event) const;
        void remember(const Event &event);
    };

    int addContainer(bool isArray, int parent, qsizetype position);
    void buildObject(Events events, const std::vector<size_t> &endOf, size_t begin, size_t end, int container);
    void buildArray(Events events, const std::vector<size_t> &endOf, size_t begin, size_t end, int container);
    void place(Events events, const std::vector<size_t> &endOf, const Item &item, int container, qsizetype position);
    void set(int container, qsizetype position, const QJsonValue &value);
    void markDirty(int container);

    std::vector<KlvRecord::ShapeEntry> m_signature;
    std::vector<Container> m_containers;
    std::vector<Slot> m_slots;
    // The slots whose value changed, in slot order.
    std::vector<size_t> m_changed;
};

inline bool KlvJsonBuilder::Shape::Slot::holds(const Event &event) const
{
    if (!written || type != event.type)
        return false;
    switch (event.type) {
    case Type::Number: {
        uint64_t bits;
        std::memcpy(&bits, &event.number, sizeof bits);
        return bits == numberBits;
    }
    case Type::Bool:
        return flag == event.flag;
    default:
        return text == event.text && bytes.size() == event.size
               && (event.size == 0 || std::memcmp(bytes.data(), event.data, event.size) == 0);
    }
}

void KlvJsonBuilder::Shape::Slot::remember(const Event &event)
{
    written = true;
    type = event.type;
    text = event.text;
    flag = event.flag;
    std::memcpy(&numberBits, &event.number, sizeof numberBits);
    if (event.type == Type::Raw)
        bytes.assign(event.data, event.data + event.size);
}

KlvJsonBuilder::Shape::Shape(const KlvRecord &record)
    : m_signature(record.shape().begin(), record.shape().end())
{
    Events events = record.events();
    size_t values = 0;
    for (const Event &event : events)
        values += event.isValue() ? 1 : 0;
    m_slots.reserve(values);
    // A repeated name adds an array for its values: at most one per value.
    m_containers.reserve(events.size() - values + values + 1);
    addContainer(false, -1, 0);
    buildObject(events, matchingEnds(events), 0, events.size(), 0);
}

// Both shapes are arrays of plain pairs without padding: they compare as
// bytes.
bool KlvJsonBuilder::Shape::matches(const KlvRecord &record) const
{
    static_assert(sizeof(KlvRecord::ShapeEntry) == sizeof(const char *) + sizeof(uintptr_t));
    const std::span<const KlvRecord::ShapeEntry> shape = record.shape();
    return shape.size() == m_signature.size()
           && (shape.empty() || std::memcmp(shape.data(), m_signature.data(), shape.size_bytes()) == 0);
}

int KlvJsonBuilder::Shape::addContainer(bool isArray, int parent, qsizetype position)
{
    Container container;
    container.isArray = isArray;
    container.parent = parent;
    container.position = position;
    m_containers.push_back(container);
    return int(m_containers.size() - 1);
}

void KlvJsonBuilder::Shape::buildObject(Events events, const std::vector<size_t> &endOf, size_t begin, size_t end,
                                        int container)
{
    const std::vector<Member> members = membersOf(events, endOf, begin, end);
    QJsonObject object;
    for (const Member &member : members) {
        QJsonValue placeholder;
        if (member.items.size() > 1) {
            QJsonArray nulls;
            for (size_t k = 0; k < member.items.size(); ++k)
                nulls.append(QJsonValue());
            placeholder = nulls;
        }
        object.insert(QLatin1String(member.name), placeholder);
    }
    m_containers[size_t(container)].object = object;

    for (const Member &member : members) {
        const qsizetype position = object.constFind(QLatin1String(member.name)) - object.constBegin();
        if (member.items.size() == 1) {
            place(events, endOf, member.items.front(), container, position);
            continue;
        }
        const int array = addContainer(true, container, position);
        m_containers[size_t(array)].array = object.value(QLatin1String(member.name)).toArray();
        for (size_t k = 0; k < member.items.size(); ++k)
            place(events, endOf, member.items[k], array, qsizetype(k));
    }
}

void KlvJsonBuilder::Shape::buildArray(Events events, const std::vector<size_t> &endOf, size_t begin, size_t end,
                                       int container)
{
    const std::vector<Item> items = itemsOf(events, endOf, begin, end);
    QJsonArray array;
    for (size_t k = 0; k < items.size(); ++k)
        array.append(QJsonValue());
    m_containers[size_t(container)].array = array;
    for (size_t k = 0; k < items.size(); ++k)
        place(events, endOf, items[k], container, qsizetype(k));
}

// A value gets a slot; a nested object or array gets a container of its own.
void KlvJsonBuilder::Shape::place(Events events, const std::vector<size_t> &endOf, const Item &item, int container,
                                  qsizetype position)
{
    const Event &event = events[item.begin];
    if (event.isValue()) {
        Slot slot;
        slot.event = item.begin;
        slot.container = container;
        slot.position = position;
        m_slots.push_back(std::move(slot));
        return;
    }
    const bool isArray = event.type == Type::BeginArray;
    const int child = addContainer(isArray, container, position);
    if (isArray)
        buildArray(events, endOf, item.begin + 1, item.end, child);
    else
        buildObject(events, endOf, item.begin + 1, item.end, child);
}

void KlvJsonBuilder::Shape::set(int container, qsizetype position, const QJsonValue &value)
{
    Container &c = m_containers[size_t(container)];
    if (c.isArray)
        c.array[position] = value;
    else
        (c.object.begin() + position).value() = value;
}

void KlvJsonBuilder::Shape::markDirty(int container)
{
    while (container >= 0 && !m_containers[size_t(container)].dirty) {
        m_containers[size_t(container)].dirty = true;
        container = m_containers[size_t(container)].parent;
    }
}

QJsonObject KlvJsonBuilder::Shape::fill(const KlvRecord &record)
{
    Events events = record.events();
    m_changed.clear();
    for (size_t s = 0; s < m_slots.size(); ++s) {
        const Slot &slot = m_slots[s];
        if (slot.holds(events[slot.event]))
            continue;
        m_changed.push_back(s);
        markDirty(slot.container);
    }

    // Parents first: a container taken out of its parent is held by this
    // shape alone, unless a caller still holds an earlier result.
    for (size_t c = 1; c < m_containers.size(); ++c) {
        if (m_containers[c].dirty)
            set(m_containers[c].parent, m_containers[c].position, QJsonValue());
    }
    for (const size_t s : m_changed) {
        Slot &slot = m_slots[s];
        const Event &event = events[slot.event];
        set(slot.container, slot.position, valueOf(event));
        slot.remember(event);
    }
    for (size_t c = m_containers.size(); c-- > 1;) {
        Container &container = m_containers[c];
        if (!container.dirty)
            continue;
        set(container.parent, container.position,
            container.isArray ? QJsonValue(container.array) : QJsonValue(container.object));
        container.dirty = false;
    }
    m_containers.front().dirty = false;
    return m_containers.front().object;
}

KlvJsonBuilder::KlvJsonBuilder() = default;
KlvJsonBuilder::~KlvJsonBuilder() = default;

QJsonObject KlvJsonBuilder::build(const KlvRecord &record)
{
    if (record.error())
        return QJsonObject {{QLatin1String("error"), QLatin1String(record.error())}};

    for (size_t i = m_shapes.size(); i-- > 0;) {
        if (!m_shapes[i]->matches(record))
            continue;
        // The most recently used shape goes last.
        std::rotate(m_shapes.begin() + qsizetype(i), m_shapes.begin() + qsizetype(i) + 1, m_shapes.end());
        return m_shapes.back()->fill(record);
    }
    Events events = record.events();
    if (events.size() > MaxCachedEvents)
        return directObject(events, matchingEnds(events), 0, events.size());
    if (m_shapes.size() >= MaxShapes)
        m_shapes.erase(m_shapes.begin());
    m_shapes.push_back(std::make_unique<Shape>(record));
    return m_shapes.back()->fill(record);
}
