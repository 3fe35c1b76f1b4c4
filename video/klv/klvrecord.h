#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One decoded packet, flat: the members of the JSON result as a list of
// events in stream order (values, and the beginning and end of nested objects
// and arrays), with raw values as views into the packet. The decoder fills it
// without building anything, and the JSON is then made from it in one pass.
// Names are the tag tables' static texts.
class KlvRecord
{
public:
    enum class Type : uint8_t { Number, Bool, Raw, BeginObject, BeginArray, End };

    struct Event
    {
        Type type;
        // A raw value shown as text when its bytes are printable.
        bool text;
        bool flag;
        // The member's name; null for the elements of an array.
        const char *name;
        double number;
        const uint8_t *data;
        size_t size;

        bool isValue() const { return type <= Type::Raw; }
    };

    void clear()
    {
        m_count = 0;
        m_error = nullptr;
    }

    // A packet that could not be framed: the record holds only this message.
    void setError(const char *message)
    {
        clear();
        m_error = message;
    }
    const char *error() const { return m_error; }

    // Where the record stands, to take back what was added after it (a
    // series found malformed half-way).
    using Mark = size_t;
    Mark mark() const { return m_count; }
    void rollBack(Mark mark) { m_count = mark; }

    void addNumber(const char *name, double value) { add(Type::Number, name).number = value; }
    void addBool(const char *name, bool value) { add(Type::Bool, name).flag = value; }
    void addRaw(const char *name, std::span<const uint8_t> bytes, bool text)
    {
        Event &event = add(Type::Raw, name);
        event.text = text;
        event.data = bytes.data();
        event.size = bytes.size();
    }
    void beginObject(const char *name) { add(Type::BeginObject, name); }
    void beginArray(const char *name) { add(Type::BeginArray, name); }
    void end() { add(Type::End, nullptr); }

    std::span<const Event> events() const { return {m_events.data(), m_count}; }

    // The record's shape: the name and type of each event, whatever its
    // value, laid out so that two shapes compare as one block of memory.
    struct ShapeEntry
    {
        const char *name;
        uintptr_t type;
    };
    std::span<const ShapeEntry> shape() const { return {m_shape.data(), m_count}; }

private:
    // The event is filled field by field where it lies: copying a whole
    // event built just before stalls on its partial writes. Events are kept
    // from one packet to the next and overwritten, not made again: a reader
    // looks only at the fields of its event's type.
    Event &add(Type type, const char *name)
    {
        if (m_count == m_events.size()) {
            const size_t size = std::max<size_t>(64, 2 * m_count);
            m_events.resize(size);
            m_shape.resize(size);
        }
        m_shape[m_count] = {name, static_cast<uintptr_t>(type)};
        Event &event = m_events[m_count++];
        event.type = type;
        event.name = name;
        return event;
    }

    std::vector<Event> m_events;
    size_t m_count = 0;
    const char *m_error = nullptr;
    std::vector<ShapeEntry> m_shape;
};
