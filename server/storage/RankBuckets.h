// Energy buckets for ranking without scanning: every ranked player (energy
// above 0) is counted in the bucket of their energy, so a rank is the count
// of the buckets above plus a short index range inside one bucket. Below
// 1024 each energy is its own bucket; above, each power of two is split in
// 64 equal slices (at most 4416 buckets for all 64-bit energies).
#pragma once

#include <cstdint>

class RankBuckets {
public:
    static std::int64_t Bucket(std::int64_t energy);
    // The highest energy that falls in `bucket`.
    static std::int64_t Highest(std::int64_t bucket);
};
