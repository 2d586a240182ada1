// The stamp pages and how each stamp is won, read from configuration.
#pragma once

#include "Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace floe {

enum class StampRuleKind { CLEAR_LEVELS, ENERGY, SHARES, RUNS, CLEARS, DEATHS };

struct StampRule {
    StampRuleKind kind = StampRuleKind::ENERGY;
    std::vector<std::string> levels;  // CLEAR_LEVELS: every one of these cleared
    std::int64_t target = 0;          // counters: reached at least this
};

struct StampDefinition {
    int number = 0;
    std::string name;
    std::string hint;
    StampRule rule;
};

struct PageDefinition {
    int modeNumber = 0;
    int reward = 0;            // energy paid once when the finished page is claimed
    int shareEnergyBonus = 0;  // added to the player's share reward by the claim
    int roleId = 0;            // role granted by the claim, 0 for none
    std::string effect;
    std::vector<StampDefinition> stamps;
};

class StampTable {
public:
    static constexpr int PAGE_COUNT = 10;
    static constexpr int STAMP_COUNT = 32;

    // Checks the layout too: pages 1..10 in order holding 4,4,4,4,4,4,3,3,1,1
    // stamps numbered 1..32 in order.
    static Result<StampTable> Parse(const nlohmann::json& pages);

    const std::vector<PageDefinition>& Pages() const { return pages; }
    const PageDefinition* Page(int modeNumber) const;

private:
    std::vector<PageDefinition> pages;
};

}  // namespace floe
