// The one random source of the game; seeded, a headless run repeats exactly.
#pragma once

#include <cstdint>

namespace floe {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform int in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
};

}  // namespace floe
