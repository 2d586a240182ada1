// What the award rules may look at: a player's counters and the levels the
// player has cleared at least once.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace floe {

struct PlayerFacts {
    std::int64_t energy = 0;
    std::int64_t runs = 0;
    std::int64_t clears = 0;
    std::int64_t shares = 0;
    std::set<std::string> clearedLevels;

    // A run that did not reach the end ended with the bear in the water.
    std::int64_t Deaths() const { return runs - clears; }
};

}  // namespace floe
