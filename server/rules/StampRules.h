// Which stamps a player has earned: plain functions over the stamp table and
// the player's facts.
#pragma once

#include "PlayerFacts.h"
#include "StampTable.h"

#include <set>
#include <vector>

namespace floe {

class StampRules {
public:
    static bool IsMet(const StampRule& rule, const PlayerFacts& facts);

    // Stamps whose rule is met and that are not in `owned`, in stamp order.
    static std::vector<int> NewlyEarned(const StampTable& table, const PlayerFacts& facts, const std::set<int>& owned);

    // Every stamp of the page is owned.
    static bool PageFinished(const PageDefinition& page, const std::set<int>& owned);
};

}  // namespace floe
