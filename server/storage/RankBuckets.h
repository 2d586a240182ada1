// Energy buckets for ranking without scanning: every ranked player (energy
// above 0) is counted in the bucket of their energy, so a rank is the count
// of the buckets above plus a short index range inside one bucket. Below
// 1024 each energy is its own bucket; above, each power of two is split in
// 64 equal slices (at most 4416 buckets for all 64-bit energies).
// Below 1024 many players share one energy, so those buckets are counted
// once more per block of 1024 player ids: players of one energy are ordered
// by id, and a block count skips whole blocks.
#pragma once

#include <cstdint>

namespace floe {

class RankBuckets {
public:
    static std::int64_t Bucket(std::int64_t energy);
    // The highest energy that falls in `bucket`.
    static std::int64_t Highest(std::int64_t bucket);

    static constexpr std::int64_t BLOCK_IDS = 1024;
    // Energies whose bucket holds that energy alone, counted by id blocks too.
    static bool IsExact(std::int64_t energy) { return energy > 0 && energy < BLOCK_IDS; }
    static std::int64_t Block(std::int64_t uid) { return uid / BLOCK_IDS; }
};

}  // namespace floe
