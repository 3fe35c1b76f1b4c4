#pragma once

#include <atomic>
#include <memory>

// A single-slot hand-off between one producer thread and one consumer thread.
// The newest value wins: put replaces whatever the consumer has not taken
// yet, and take empties the slot. Nothing queues up behind a slow consumer.
template<typename T>
class Mailbox
{
public:
    void put(std::shared_ptr<T> value) { m_slot.store(std::move(value)); }

    // The value put since the last take, or an empty pointer.
    std::shared_ptr<T> take() { return m_slot.exchange(nullptr); }

private:
    std::atomic<std::shared_ptr<T>> m_slot;
};
