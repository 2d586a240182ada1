// A fixed-size queue between exactly one producer thread and one consumer thread, without
// locks: how the main thread hands commands to the audio callback and gets timings back.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace floe {

template <class T, size_t CAPACITY>
class SpscRing {
    static_assert((CAPACITY & (CAPACITY - 1)) == 0, "capacity must be a power of two");

public:
    // Producer side; false when full (the item is not taken).
    bool Push(const T& item) {
        size_t tail = tailIndex.load(std::memory_order_relaxed);
        if (tail - headIndex.load(std::memory_order_acquire) == CAPACITY) return false;
        slots[tail & (CAPACITY - 1)] = item;
        tailIndex.store(tail + 1, std::memory_order_release);
        return true;
    }
    // Consumer side.
    std::optional<T> Pop() {
        size_t head = headIndex.load(std::memory_order_relaxed);
        if (head == tailIndex.load(std::memory_order_acquire)) return std::nullopt;
        T item = slots[head & (CAPACITY - 1)];
        headIndex.store(head + 1, std::memory_order_release);
        return item;
    }

private:
    std::array<T, CAPACITY> slots{};
    alignas(64) std::atomic<size_t> headIndex{0};
    alignas(64) std::atomic<size_t> tailIndex{0};
};

}  // namespace floe
