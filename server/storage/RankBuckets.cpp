/*
 * Maps an energy to its ranking bucket and a bucket back to its highest energy, by arithmetic
 * alone; the two functions must change together.
 */
#include "RankBuckets.h"

#include <bit>

namespace floe {

namespace {
constexpr std::int64_t EXACT = RankBuckets::BLOCK_IDS;
constexpr int EXACT_BITS = 10;
constexpr int SLICE_BITS = 6;
constexpr std::int64_t SLICES = std::int64_t{1} << SLICE_BITS;
}  // namespace

std::int64_t RankBuckets::Bucket(std::int64_t energy) {
    if (energy < EXACT) {
        return energy;
    }
    // 1500 has top 10 and slice 29, giving bucket 1053; Highest turns 1053 into 1503.
    const int top = 63 - std::countl_zero(static_cast<std::uint64_t>(energy));
    const std::int64_t slice = (energy >> (top - SLICE_BITS)) & (SLICES - 1);
    return EXACT + static_cast<std::int64_t>(top - EXACT_BITS) * SLICES + slice;
}

std::int64_t RankBuckets::Highest(std::int64_t bucket) {
    if (bucket < EXACT) {
        return bucket;
    }
    const int top = EXACT_BITS + static_cast<int>((bucket - EXACT) / SLICES);
    const std::int64_t slice = (bucket - EXACT) % SLICES;
    const std::int64_t width = std::int64_t{1} << (top - SLICE_BITS);
    const std::int64_t lowest = (SLICES + slice) << (top - SLICE_BITS);
    // Adding the full width first would overflow in the last bucket, whose highest energy is the
    // int64 maximum.
    return lowest + (width - 1);
}

}  // namespace floe
