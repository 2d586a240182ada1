// The latest value from one writer thread to one reader thread, without locks and without
// either side waiting: the writer always has a free slot, the reader always a whole value.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace floe {

template <class T>
class TripleBuffer {
public:
    // Writer side: fill Back(), then Publish().
    T& Back() { return slots[backIndex]; }
    void Publish() {
        uint8_t old = middle.exchange(uint8_t(backIndex | FRESH), std::memory_order_acq_rel);
        backIndex = old & INDEX_MASK;
    }

    // Reader side: takes the newest published value if there is one; true when it changed.
    bool Fetch() {
        if (!(middle.load(std::memory_order_relaxed) & FRESH)) return false;
        uint8_t old = middle.exchange(frontIndex, std::memory_order_acq_rel);
        frontIndex = old & INDEX_MASK;
        return true;
    }
    const T& Front() const { return slots[frontIndex]; }

private:
    static constexpr uint8_t FRESH = 4;
    static constexpr uint8_t INDEX_MASK = 3;
    std::array<T, 3> slots{};
    uint8_t backIndex = 0;
    uint8_t frontIndex = 1;
    std::atomic<uint8_t> middle{2};
};

}  // namespace floe
